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
    TVMoney = 271,
    TVMoneyAwarded = 274,
    EndOfYearFinance = 290,
    PromotionWageRise = 311,
    RelegationWageFall = 312,
    InternationalCallups = 318,
    WorldCup = 319,
    AfricanCupOfNations = 320,
    EuropeanChampionships = 321,
    CopaAmerica = 322,
    SquadAnnounced = 323,
    SquadAnnouncedQ = 324,
    PlayersReturn = 325,
    QualifiedTeams = 326,
    CupGameTV = 328,
    CupGameAutoTV = 329,
    MonthlyAwards = 340,
};
