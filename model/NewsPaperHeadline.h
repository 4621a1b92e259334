#pragma once

#include <cstdint>

// The saved kinds of newspaper headline (Newspaper::NewsPaperHeadline); the values are stored
// with the pending headlines and must not change.
enum class NewsPaperHeadline : int32_t {
    TeamwinsLeague = 18,
    TeamPromoted = 19,
    Squadnotgoodenough = 24,
    ManagerofMonth = 25,
    CupFinalLoss = 28,
    AvoidRelegation = 34,
    TournamentWin = 95,
    ManagertoLeave = 97,
    PlayerRumour = 98,
};
