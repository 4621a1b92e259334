#pragma once

#include "host/core/Date.h"
#include "model/PlayerSearchRequest.h"

#include <cstdint>
#include <string>

class Club;
class Player;

// One recommendation of the manager to the user; player id -1 when there is none.
struct SearchRequest {
    int32_t playerID = -1;
    TransferPrio priority = TransferPrio::FirstString;
};

// A scout report on a player: running while days remain, finished at 0 or less.
struct PlayerScoutReport {
    int32_t playerID = 0;
    int32_t daysRemaining = 0;
};

// One completed transfer. The ids (-1 for no club) are what the save keeps; the player's name,
// face and role are kept as they were at the move.
struct TransferHistory {
    int32_t playerID = 0;
    Player* player = nullptr;
    host::Date timeStamp;
    int32_t fromClubID = -1;
    Club* from = nullptr;
    int32_t toClubID = -1;
    Club* to = nullptr;
    // Above 0 a fee, 0 a free move, -1 a loan.
    int32_t fee = 0;
    int32_t playerAvatar = 0;
    std::string playerName;
    std::string playerRole;
};
