#pragma once

#include "model/PlayingPosition.h"

#include <cstdint>
#include <memory>

class Club;

// What a club's player search is for: a first-team or a reserve place, an upgrade on one, or an
// under-23 player of any position.
enum class TransferPrio : int32_t {
    FirstString = 0,
    Reserve = 1,
    FirstStringUpgrade = 2,
    ReserveUpgrade = 3,
    U23Squad = 4,
};

// A club's search for a player. The club and the transfer market share it, so a search one side
// has dropped stays valid for the other; the market's own fields join these when it is built.
struct PlayerSearchRequest {
    PlayerSearchRequest() = default;
    PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup, TransferPrio prio,
                        int32_t minRating, int32_t targetRating, int32_t maxPrice);

    Club* _requestee = nullptr;
    int32_t _requesteeID = -1;
    // A signing or a loan for the backup position makes it the searched one.
    PlayingPosition _position = PlayingPosition::None;
    PlayingPosition _backupPosition = PlayingPosition::None;
    TransferPrio _priority = TransferPrio::FirstString;
    int32_t _minRating = 0;
    int32_t _targetRating = 0;
    int32_t _maxPrice = 0;
};

using PlayerSearchRequestPtr = std::shared_ptr<PlayerSearchRequest>;
