#pragma once

#include <cstdint>

// The saved kinds of mail (Mail::MailType once the mail record has its class); the values are
// stored in the mail files and must not change.
enum class MailType : int32_t {
    TransferWindowOpenSummer = 225,
    TransferWindowOpenWinter = 226,
    TransferWindowClosing = 235,
    TransferWindowClosed = 236,
    TVMoney = 271,
    TVMoneyAwarded = 274,
    EndOfYearFinance = 290,
    PromotionWageRise = 311,
    RelegationWageFall = 312,
    MonthlyAwards = 340,
};
