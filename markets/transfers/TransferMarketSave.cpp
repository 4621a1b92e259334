// "PlayerTransfers.txt": the registry written whole, and read back whole after a check of every
// value, so that a damaged file changes nothing and goes to the data store's recovery.
#include "markets/transfers/TransferMarket.h"

#include "host/core/JsonTextReader.h"
#include "markets/SaveChecks.h"
#include "host/core/Log.h"
#include "markets/transfers/TransferMarketPart.h"
#include "markets/transfers/TransferSaveData.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace SaveChecks;

constexpr const char* kFileName = "PlayerTransfers.txt";

// The index is the enum value: PositionKey and PositionFromKey both cast between the two, so this
// order must match PlayingPosition. Renaming or reordering an entry changes what existing saves
// mean.
constexpr std::array<const char*, 10> kPositionNames{"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF", "None"};

// A value beyond the table is written as its number, for example 10 as "10". PositionFromKey
// accepts names only, so a new position needs an entry in the table before its key can be read
// back.
std::string PositionKey(PlayingPosition position)
{
    const auto index = static_cast<size_t>(position);
    return index < kPositionNames.size() ? kPositionNames[index] : std::to_string(index);
}

// The match is exact, upper and lower case included. The function has no return after Damaged, so
// it relies on that call never coming back. Check puts every position key through here first, so
// the restore functions meet only names that match.
PlayingPosition PositionFromKey(const std::string& key)
{
    for (size_t i = 0; i < kPositionNames.size(); ++i)
        if (key == kPositionNames[i]) return static_cast<PlayingPosition>(i);
    Damaged("the key '" + key + "' names no position");
}

// Zero passes. The parameter is 64 bits wide so that narrower counters reach the test without
// losing their sign.
void CheckNotNegative(int64_t value, const char* what)
{
    if (value < 0) Damaged(std::string(what) + " " + std::to_string(value) + " is negative");
}

// Serves both the clubs' searches and the scout's. It looks at the values alone; whether the club
// still exists is settled later by Attached, which drops the one search instead of refusing the
// file.
void CheckRequest(const PlayerSearchRequest& request)
{
    CheckEnum(request._position, PlayingPosition::None, "_position");
    // In a scout search this field carries an age band from 0 to 3, which lies within the enum's
    // range, so one check fits both uses.
    CheckEnum(request._backupPosition, PlayingPosition::None, "_backupPosition");
    CheckEnum(request._requestPriority, TransferPrio::U23Squad, "_requestPriority");
    // Country::Max is a legal value here, since a scout search uses it for "anywhere".
    CheckEnum(request._country, Country::Max, "_country");
    CheckNotNegative(request._searchDuration, "_searchDuration");
    CheckID(request._requesteeID, "_requesteeID");
}

// Only the ids are examined. An id that no longer names anyone is no damage: RestoreHistory keeps
// the entry and leaves its pointer null.
void CheckHistory(const std::vector<TransferHistory>& history)
{
    for (const TransferHistory& entry : history) {
        CheckID(entry.playerID, "playerID");
        CheckID(entry.fromClubID, "fromClubID");
        CheckID(entry.toClubID, "toClubID");
    }
}

// Every value the registry could not hold is refused here, before anything is restored.
void Check(const TransferSaveData& data)
{
    CheckNotNegative(data.IDIter, "IDIter");
    CheckNotNegative(data.searchDay, "searchDay");
    for (const auto& [key, requests] : data._searchRequests) {
        const PlayingPosition position = PositionFromKey(key);
        for (const PlayerSearchRequest& request : requests) {
            CheckRequest(request);
            // Filed under another position, it could never be taken off its list.
            if (request._position != position) Damaged("a search filed under '" + key + "' is for another position");
        }
    }
    for (const auto& [key, list] : data._activeOffers) {
        // Called for its check alone and the result is thrown away. RestoreOffers converts the
        // same key again, by which time the registry has been reset and a refusal would come too
        // late.
        IdFromKey(key);
        for (const PlayerTransferOffer& offer : list.offers) CheckID(offer._clubID, "_clubID");
    }
    for (const auto& [key, bid] : data._openPlayerBids) {
        IdFromKey(key);
        CheckEnum(bid.state, PlayerBidState::wagesProposed, "state");
        CheckNotNegative(bid.numBids, "numBids");
    }
    for (const SearchRequest& request : data.searchRequests) {
        CheckID(request.playerID, "playerID");
        CheckEnum(request.priority, TransferPrio::U23Squad, "priority");
    }
    for (const auto& [key, request] : data._scoutSearches) {
        PositionFromKey(key);
        CheckRequest(request);
    }
    CheckHistory(data.transferHistory);
    CheckHistory(data.globalTransferHistory);
    for (const auto& [key, info] : data.playerShortlist) {
        IdFromKey(key);
        CheckEnum(info.listedBy, StaffType::Max, "listedBy");
    }
    for (const PlayerScoutReport& report : data.scoutReports) {
        CheckID(report.playerID, "playerID");
        CheckNotNegative(report.daysRemaining, "daysRemaining");
    }
}

TransferSaveData Parse(const std::string& text) { return ReadChecked<TransferSaveData>(text, kFileName, Check); }

// For references that lead nowhere in the current world: the one record is left out and logged,
// while the rest of the file is still restored.
void Dropped(const std::string& what, int32_t id) { SaveChecks::Dropped(kFileName, what, id); }

// An id of -1 stands for no club and is not looked up. Callers get null both for that and for a
// club that is gone.
Club* ClubOrNone(int32_t clubID) { return clubID == -1 ? nullptr : World::ClubByID(clubID); }

// A saved search with its club found again; none, logged, when the id names no club.
PlayerSearchRequestPtr Attached(const PlayerSearchRequest& saved)
{
    Club* club = World::ClubByID(saved._requesteeID);
    if (!club) {
        Dropped("the search's club", saved._requesteeID);
        return nullptr;
    }
    // The parsed data is const and short-lived, so the registry gets its own shared copy. The club
    // pointer has to be set from the saved id before anyone uses the request.
    auto request = std::make_shared<PlayerSearchRequest>(saved);
    request->_requestee = club;
    return request;
}

// Must run before RestoreOffers, which links offers to the searches filed here. The saved order
// within each position is kept.
void RestoreClubSearches(const TransferSaveData& data)
{
    for (const auto& [key, requests] : data._searchRequests) {
        auto& filed = TransferMarket::s_searchRequests[PositionFromKey(key)];
        for (const PlayerSearchRequest& saved : requests) {
            PlayerSearchRequestPtr request = Attached(saved);
            if (!request) continue;
            // A club's first request wins.
            request->_requestee->_squadController->SetActiveSearch(request);
            // Moved last, because the call above still needs the pointer.
            filed.push_back(std::move(request));
        }
    }
}

// The map is keyed by position, so a position holds one search at most. A search whose club is not
// found has been logged by Attached and is skipped.
void RestoreScoutSearches(const TransferSaveData& data)
{
    for (const auto& [key, saved] : data._scoutSearches)
        if (PlayerSearchRequestPtr request = Attached(saved))
            TransferMarket::s_scoutSearches.emplace(PositionFromKey(key), std::move(request));
}

// Request ids are unique within a window, so an offer finds its search in whichever list it is.
PlayerSearchRequestPtr FindRequest(int32_t requestID)
{
    // A negative id means the offer is linked to no search, so it must not be compared with the
    // requests' ids.
    if (requestID < 0) return nullptr;
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        for (const PlayerSearchRequestPtr& request : requests)
            if (request->_requestID == requestID) return request;
    return nullptr;
}

// An unknown player drops all of his offers, while an unknown club drops only its own offer. Each
// offer is taken by value in the inner loop because its pointers are filled in before it is filed.
void RestoreOffers(const TransferSaveData& data)
{
    for (const auto& [key, saved] : data._activeOffers) {
        const int32_t playerID = IdFromKey(key);
        Player* offeree = World::PlayerByID(playerID);
        if (!offeree) {
            Dropped("the offers' player", playerID);
            continue;
        }
        PlayerOfferList list{offeree, {}};
        for (PlayerTransferOffer offer : saved.offers) {
            offer._club = World::ClubByID(offer._clubID);
            if (!offer._club) {
                Dropped("the offer's club", offer._clubID);
                continue;
            }
            // Null when the offer had no search or its search was dropped; the offer itself is
            // kept either way.
            offer._linkedRequest = FindRequest(offer._linkedRequestID);
            list.offers.push_back(std::move(offer));
        }
        // The entry is made even if every offer in it was dropped, so the key's presence does not
        // prove that the list holds an offer.
        TransferMarket::s_activeOffers.emplace(playerID, std::move(list));
    }
}

// The records that name a player by id alone: kept while the player is in the world.
template <typename Record>
void RestoreByPlayer(const host::JsonMap<Record>& saved, host::InsertionMap<int32_t, Record>& into, const char* what)
{
    for (const auto& [key, record] : saved) {
        const int32_t playerID = IdFromKey(key);
        if (World::PlayerByID(playerID)) into.emplace(playerID, record);
        else Dropped(what, playerID);
    }
}

// The counterpart of RestoreByPlayer for records kept in a vector. The order stays as saved, and
// several records for one player are all kept.
template <typename Record>
std::vector<Record> OfKnownPlayers(const std::vector<Record>& saved, const char* what)
{
    std::vector<Record> kept;
    for (const Record& record : saved) {
        if (World::PlayerByID(record.playerID)) kept.push_back(record);
        else Dropped(what, record.playerID);
    }
    return kept;
}

// Copies the entries whole and then replaces the three pointers, which cannot come from a file.
// Readers of the history must expect any of them to be null.
void RestoreHistory(const std::vector<TransferHistory>& saved, std::vector<TransferHistory>& into)
{
    into = saved;
    // Entries keep their texts even when the player or a club has left the world.
    for (TransferHistory& entry : into) {
        entry.player = World::PlayerByID(entry.playerID);
        entry.from = ClubOrNone(entry.fromClubID);
        entry.to = ClubOrNone(entry.toClubID);
    }
}

// The order matters: the reset precedes everything that fills the registry, and the clubs'
// searches precede the offers, which FindRequest links by id. By this point the data has passed
// Check, so what remains is dropping records whose player or club is gone.
void Restore(const TransferSaveData& data)
{
    TransferMarket::HardReset();
    RestoreClubSearches(data);
    RestoreScoutSearches(data);
    RestoreOffers(data);
    RestoreByPlayer(data._openPlayerBids, TransferMarket::openPlayerBids, "the bid's player");
    // Numbering continues where the save left off: with 12 saved, GetNextRequestID hands out 12
    // next, so new requests do not reuse the ids that saved offers refer to.
    TransferMarket::s_IDIter = data.IDIter;
    TransferMarket::s_searchDay = data.searchDay;
    // A past recommendation may name no player (-1) and is only compared by id.
    TransferMarket::_prevManagerRequests = data.searchRequests;
    RestoreHistory(data.transferHistory, TransferMarket::transferHistory);
    RestoreHistory(data.globalTransferHistory, TransferMarket::globalTransferHistory);
    RestoreByPlayer(data.playerShortlist, TransferMarket::playerShortlist, "the shortlisted player");
    TransferMarket::scoutReports = OfKnownPlayers(data.scoutReports, "the report's player");
}

// Copies a map into its saved form, with the key function turning each key into text. It takes the
// value type unchanged, so maps that hold pointers need their own loop in SaveText.
template <typename K, typename V, typename Key>
void Keyed(const host::InsertionMap<K, V>& from, host::JsonMap<V>& into, Key key)
{
    for (const auto& [k, value] : from) into.emplace(key(k), value);
}

std::string IdKey(int32_t id) { return std::to_string(id); }

} // namespace

// The mirror of Restore: a field added to one needs its line in the other and, if its range
// matters, in Check. Searches are held by shared pointer but saved by value; the functions that
// file them refuse null, which is why the loops dereference without a test.
std::string TransferMarket::SaveText()
{
    TransferSaveData data;
    for (const auto& [position, requests] : s_searchRequests) {
        auto& saved = data._searchRequests[PositionKey(position)];
        saved.reserve(requests.size());
        for (const PlayerSearchRequestPtr& request : requests) saved.push_back(*request);
    }
    Keyed(s_activeOffers, data._activeOffers, IdKey);
    Keyed(openPlayerBids, data._openPlayerBids, IdKey);
    data.IDIter = s_IDIter;
    data.searchDay = s_searchDay;
    data.searchRequests = _prevManagerRequests;
    for (const auto& [position, request] : s_scoutSearches) data._scoutSearches.emplace(PositionKey(position), *request);
    data.transferHistory = transferHistory;
    data.globalTransferHistory = globalTransferHistory;
    Keyed(playerShortlist, data.playerShortlist, IdKey);
    data.scoutReports = scoutReports;
    return host::Json::ToJSON(data);
}

// Parse finishes before Restore starts, and Restore begins by wiping the registry. Merging the two
// steps would let a bad value stop the load halfway.
void TransferMarket::LoadText(const std::string& text) { Restore(Parse(text)); }

// The list is not saved but derived from each player's own flag. It holds bare pointers to players
// that World owns, so it has to be rebuilt whenever those players are replaced.
void TransferMarket::RebuildTransferList()
{
    s_transferList.clear();
    for (const auto& player : World::Players())
        if (player && player->IsTransferListed()) s_transferList.push_back(player.get());
}

// ---- The saved part.

void TransferMarketPart::HardReset() { TransferMarket::HardReset(); }

std::string TransferMarketPart::Text() { return TransferMarket::SaveText(); }

void TransferMarketPart::Read(const std::string& text) { TransferMarket::LoadText(text); }

void TransferMarketPart::SetComplete(bool complete)
{
    // The load's last word: with or without a file the transfer list follows the players.
    if (complete) TransferMarket::RebuildTransferList();
    // Raised after the rebuild, so that code which waits for the flag finds the list already
    // filled.
    TransferMarket::loadComplete = complete;
}

bool TransferMarketPart::Complete() const { return TransferMarket::loadComplete; }
