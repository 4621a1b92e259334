#pragma once

#include "model/Country.h"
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

// A club's search for a player, or one of the user's scout searches. The club and the transfer
// market share it, so a search one side has dropped stays valid for the other.
struct PlayerSearchRequest {
    // Every field at zero: what the save file's reader fills.
    PlayerSearchRequest() = default;
    // A club's search; a new id from the market, active.
    PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup, TransferPrio prio,
                        int32_t minRating, int32_t targetRating, int32_t maxPrice);
    // One of the user's scout searches; a new id from the market, active, not sped up.
    PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup, bool transferNotLoan,
                        int32_t minRating, int32_t targetRating, int32_t maxWage, int32_t maxPrice,
                        int32_t contractStatus, Country country);

    // None searches for an under-23 player of any position; the key the request is filed under.
    PlayingPosition _position = PlayingPosition::GK;
    // Where the search moves when it finds nobody; equal to _position when there is nowhere.
    PlayingPosition _backupPosition = PlayingPosition::GK;
    TransferPrio _requestPriority = TransferPrio::FirstString;
    int32_t _minRating = 0;
    int32_t _targetRating = 0;
    // Below 1 a club search only counts its days.
    int32_t _maxPrice = 0;
    int32_t _requestID = 0;
    int32_t _requesteeID = 0;
    Club* _requestee = nullptr;
    int32_t _searchDuration = 0;
    bool _active = false;
    // The scout searches' own conditions.
    bool _transferNotLoan = false;
    int32_t _contractStatus = 0;
    int32_t _maxWage = 0;
    Country _country = static_cast<Country>(0);
    bool expedited = false;

    static constexpr const char* JsonTypeName = "PlayerSearchRequest";
    // The club is found again from its id.
    template <class V>
    void Visit(V& v)
    {
        v("_position", _position);
        v("_backupPosition", _backupPosition);
        v("_requestPriority", _requestPriority);
        v("_minRating", _minRating);
        v("_targetRating", _targetRating);
        v("_maxPrice", _maxPrice);
        v("_requestID", _requestID);
        v("_requesteeID", _requesteeID);
        v("_searchDuration", _searchDuration);
        v("_active", _active);
        v("_transferNotLoan", _transferNotLoan);
        v("_contractStatus", _contractStatus);
        v("_maxWage", _maxWage);
        v("_country", _country);
        v("expedited", expedited);
    }
};

using PlayerSearchRequestPtr = std::shared_ptr<PlayerSearchRequest>;
