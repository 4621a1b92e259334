#pragma once

#include <cstdint>

// The saved kinds of mail (Mail::MailType once the mail record has its class); the values are
// stored in the mail files and must not change.
enum class MailType : int32_t {
    TransferWindowOpenSummer = 225,
    TransferWindowOpenWinter = 226,
    TransferWindowClosing = 235,
    TransferWindowClosed = 236,
    CupDraw = 257,
    CupDrawFinal = 258,
    EndOfYearFinance = 290,
    CupGameTV = 328,
    CupGameAutoTV = 329,
    MonthlyAwards = 340,
};
