#pragma once

#include "host/core/Date.h"
#include "model/Country.h"
#include "model/IListData.h"
#include "model/PlayStyle.h"
#include "model/PlayerSearchRequest.h"
#include "model/PlayingPosition.h"
#include "model/StaffType.h"

#include <cstdint>
#include <string>
#include <vector>

class Club;
class Player;

// Which pool the transfer screen searches.
enum class PlayerFilterStatus : int32_t {
    All = 0,
    Listed = 1,
    Free = 2,
    Loanable = 3,
};

// The stage of one of the user's approaches to a player.
enum class PlayerBidState : int32_t {
    none = 0,
    feeAccepted = 1,
    wagesProposed = 2,
};

// One club's offer for a player; the user's carry request id -1 and no request.
struct PlayerTransferOffer {
    int32_t _linkedRequestID = 0;
    PlayerSearchRequestPtr _linkedRequest;
    int32_t _clubID = 0;
    Club* _club = nullptr;
    int32_t _wageAmount = 0;

    static constexpr const char* JsonTypeName = "PlayerTransferOffer";
    template <class V>
    void Visit(V& v)
    {
        v("_linkedRequestID", _linkedRequestID);
        v("_clubID", _clubID);
        v("_wageAmount", _wageAmount);
    }
};

// The offers for one player, in the order they came.
struct PlayerOfferList {
    Player* offeree = nullptr;
    std::vector<PlayerTransferOffer> offers;

    static constexpr const char* JsonTypeName = "PlayerOfferList";
    // The player is the entry's key.
    template <class V>
    void Visit(V& v)
    {
        v("offers", offers);
    }
};

// The user's open approach to one player.
struct PlayerBidDetails {
    PlayerBidState state = PlayerBidState::none;
    // The last fee bid or wage proposal; the lapse counts from it.
    host::Date timeStamp;
    int32_t fee = 0;
    // Bids this window; 3 accepts no more.
    int32_t numBids = 0;

    static constexpr const char* JsonTypeName = "PlayerBidDetails";
    template <class V>
    void Visit(V& v)
    {
        v("state", state);
        v("timeStamp", timeStamp);
        v("fee", fee);
        v("numBids", numBids);
    }
};

// A scout report on a player: running while days remain, finished at 0 or less.
struct PlayerScoutReport {
    int32_t playerID = 0;
    int32_t daysRemaining = 0;

    static constexpr const char* JsonTypeName = "PlayerScoutReport";
    template <class V>
    void Visit(V& v)
    {
        v("playerID", playerID);
        v("daysRemaining", daysRemaining);
    }
};

// One recommendation of the manager to the user; player id -1 when there is none.
struct SearchRequest {
    int32_t playerID = -1;
    TransferPrio priority = TransferPrio::FirstString;

    static constexpr const char* JsonTypeName = "SearchRequest";
    template <class V>
    void Visit(V& v)
    {
        v("playerID", playerID);
        v("priority", priority);
    }
};

// What the transfer and shortlist screens search for; the defaults bound nothing.
struct PlayerFilter {
    std::string _name;
    bool _interested = true;
    // 0 and 100 are no bound.
    int32_t _minAge = 0;
    int32_t _maxAge = 100;
    int32_t _minRating = 0;
    int32_t _maxRating = 100;
    PlayingPosition _playingPosition = PlayingPosition::None;
    PlayerFilterStatus _status = PlayerFilterStatus::All;
    PlayStyle _playStyle = PlayStyle::max;
    Country region = Country::Max;
    int32_t sortOrder = 0;
    // The role who shortlisted the player, -1 for anybody.
    int32_t shortlistedBy = -1;
    bool transferWindowNotShortlist = true;
};

// Who put a player on the user's shortlist, and when.
struct ShortlistInfo {
    StaffType listedBy = StaffType::Manager;
    host::Date timeStamp;

    void AddShortlist(StaffType staffType, const host::Date& date)
    {
        listedBy = staffType;
        timeStamp = date;
    }

    static constexpr const char* JsonTypeName = "ShortlistInfo";
    template <class V>
    void Visit(V& v)
    {
        v("listedBy", listedBy);
        v("timeStamp", timeStamp);
    }
};

// One completed transfer. The ids (-1 for no club) are what the save keeps; the player's name,
// face and role are kept as they were at the move.
struct TransferHistory : IListData {
    int32_t playerID = 0;
    Player* player = nullptr;
    host::Date timeStamp;
    int32_t fromClubID = 0;
    Club* from = nullptr;
    int32_t toClubID = 0;
    Club* to = nullptr;
    // Above 0 a fee, 0 a free move, -1 a loan (a renewal of the global history: the new wage).
    int32_t fee = 0;
    int32_t playerAvatar = 0;
    std::string playerName;
    std::string playerRole;

    void AddTransfer(Player& transferPlayer, const host::Date& date, Club* transferFrom, Club* transferTo,
                     int32_t transferFee);

    static constexpr const char* JsonTypeName = "TransferHistory";
    template <class V>
    void Visit(V& v)
    {
        v("playerID", playerID);
        v("timeStamp", timeStamp);
        v("fromClubID", fromClubID);
        v("toClubID", toClubID);
        v("fee", fee);
        v("playerAvatar", playerAvatar);
        v("playerName", playerName);
        v("playerRole", playerRole);
    }
};
