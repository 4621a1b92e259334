// The transfer histories (the user's club's moves, recent moves of interest elsewhere) and the
// user's shortlist.
#include "markets/transfers/TransferMarket.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>

namespace {

// Global entries older than this many days go.
constexpr int kGlobalDays = 7;
// The manager's shortlist entries older than this go.
constexpr int kManagerShortlistDays = 14;
// A move fewer days ago than this counts for this season and window.
constexpr int kSeasonDays = 220;

// Age in days on the game's calendar, so history and shortlist entries age as game days pass.
int DaysAgo(const host::Date& date) { return host::Date::DaysBetween(date, DateManager::gameDate); }

// Lets an entry be stored for a move with no club on one side; such a side gets -1.
int32_t IdOf(const Club* club) { return club ? club->_clubID : -1; }

// A fee above the record replaces it with the player's name and face.
void RaiseRecord(int32_t& recordFee, int32_t& recordAvatar, std::string& recordName, const Player& player, int32_t fee)
{
    // An equal fee leaves the earlier record holder in place.
    if (recordFee >= fee) return;
    recordFee = fee;
    recordAvatar = player._avatarID;
    recordName = player._playerName;
}

// Changes one record book; the caller applies it to each book the user keeps.
void RecordSale(TRVUserClubRecord& record, const Player& player, int32_t fee)
{
    AddToMoneyTotal(record.transfersOutValue, fee, "transfersOutValue");
    RaiseRecord(record.recordSaleFee, record.recordSaleAvatar, record.recordSaleName, player, fee);
}

// The mirror of `RecordSale` for fees the user's club pays.
void RecordSigning(TRVUserClubRecord& record, const Player& player, int32_t fee)
{
    AddToMoneyTotal(record.transfersInValue, fee, "transfersInValue");
    RaiseRecord(record.recordSigningFee, record.recordSigningAvatar, record.recordSigningName, player, fee);
}

// The user's two record books, each when he keeps it.
template <typename Update>
void ForEachRecord(TRVUser& user, Update update)
{
    // Either book may be absent, and the update then simply skips it.
    if (user._currentClubRecords) update(*user._currentClubRecords);
    if (user._currentManagerRecords) update(*user._currentManagerRecords);
}

// Moves without a fee change neither the totals nor the records, and they do not count towards the
// user's targets either.
void UpdateUserRecords(const Player& player, const Club* from, const Club* to, int32_t fee)
{
    TRVUser* user = World::CurrentUser();
    const Club* myClub = World::MyClub();
    if (!user || !myClub || fee <= 0) return;
    if (from == myClub) {
        ForEachRecord(*user, [&](TRVUserClubRecord& record) { RecordSale(record, player, fee); });
    } else if (to == myClub) {
        ForEachRecord(*user, [&](TRVUserClubRecord& record) { RecordSigning(record, player, fee); });
        // Outside the loop over the books, so the targets hear of a signing once even when both
        // books are updated.
        user->targets.OnSignPlayer(fee);
    }
}

// True for a club in any league of the given country or in a first-tier league anywhere. No club,
// or a club without a league, is of no interest.
bool OfInterest(const Club* club, Country country)
{
    const League* league = club ? club->GetCurrentLeague() : nullptr;
    return league && (league->_country == country || league->_tier == 1);
}

} // namespace

// Fills an entry that was just appended. Player and clubs are stored both as pointers and as IDs,
// and the history queries below compare the IDs. Name, avatar and role are taken as they stand at
// the move.
void TransferHistory::AddTransfer(Player& transferPlayer, const host::Date& date, Club* transferFrom, Club* transferTo,
                                  int32_t transferFee)
{
    playerID = transferPlayer._pID;
    player = &transferPlayer;
    timeStamp = date;
    fromClubID = IdOf(transferFrom);
    from = transferFrom;
    toClubID = IdOf(transferTo);
    to = transferTo;
    fee = transferFee;
    playerAvatar = transferPlayer._avatarID;
    playerName = transferPlayer._playerName;
    playerRole = transferPlayer.GetRoleString();
}

// Books the fee in the user's records and then files the move. It does not check that the user's
// club took part; that is left to the caller.
void TransferMarket::AddToTransferHistory(Player& transferPlayer, const host::Date& transferDate, Club* transferFrom,
                                          Club* transferTo, int32_t transferFee)
{
    UpdateUserRecords(transferPlayer, transferFrom, transferTo, transferFee);
    transferHistory.emplace_back().AddTransfer(transferPlayer, transferDate, transferFrom, transferTo, transferFee);
}

// Files a move for the recent list only, without touching the user's records. One interesting side
// is enough: for a user in England, a move between two second-tier Spanish clubs is dropped, but
// one from a first-tier Spanish club is kept.
void TransferMarket::AddToGlobalTransferHistory(Player& transferPlayer, const host::Date& transferDate,
                                                Club* transferFrom, Club* transferTo, int32_t transferFee)
{
    // A player who leaves without a new club makes no entry here.
    if (!transferTo) return;
    const Club* myClub = World::MyClub();
    // Without a club of the user's, a league looked up for England decides which country counts.
    const League* reference = myClub ? myClub->GetCurrentLeague() : CompetitionManager::GetLeague(Country::England, 1);
    if (!reference) return;
    if (!OfInterest(transferTo, reference->_country) && !OfInterest(transferFrom, reference->_country)) return;
    globalTransferHistory.emplace_back().AddTransfer(transferPlayer, transferDate, transferFrom, transferTo, transferFee);
}

// An entry exactly 7 days old stays; at 8 days it goes.
void TransferMarket::UpdateGlobalTransferHistory()
{
    std::erase_if(globalTransferHistory, [](const TransferHistory& entry) { return DaysAgo(entry.timeStamp) > kGlobalDays; });
}

// Checks no dates itself: "recently" lasts as long as the entry does, so it relies on
// `UpdateGlobalTransferHistory` being run. A move that `AddToGlobalTransferHistory` turned away is
// not seen here.
bool TransferMarket::HasPlayerJoinedAClubRecently(const Player& player)
{
    return std::any_of(globalTransferHistory.begin(), globalTransferHistory.end(),
                       [&player](const TransferHistory& entry) { return entry.playerID == player._pID; });
}

// The season is measured as a span of days rather than by its calendar: a sale 219 days ago
// counts, one 220 days ago does not. The club is compared by ID, so sales by another club do not
// count.
bool TransferMarket::HasPlayerBeenSoldByUsThisSeason(const Player& transferPlayer)
{
    const Club* myClub = World::MyClub();
    if (!myClub) return false;
    return std::any_of(transferHistory.begin(), transferHistory.end(), [&](const TransferHistory& entry) {
        return entry.playerID == transferPlayer._pID && entry.fromClubID == myClub->_clubID &&
               DaysAgo(entry.timeStamp) < kSeasonDays;
    });
}

// Counts moves, not players, so someone bought twice within the span counts twice. It uses the
// same 220 days as the sale check above.
int32_t TransferMarket::GetNumPlayersBoughtByUsThisWindow()
{
    const Club* myClub = World::MyClub();
    if (!myClub) return 0;
    return static_cast<int32_t>(std::count_if(transferHistory.begin(), transferHistory.end(), [&](const TransferHistory& entry) {
        return entry.toClubID == myClub->_clubID && DaysAgo(entry.timeStamp) < kSeasonDays;
    }));
}

void TransferMarket::ClearTransferHistory() { transferHistory.clear(); }

void TransferMarket::ClearGlobalTransferHistory() { globalTransferHistory.clear(); }

void TransferMarket::AddShortlistedPlayer(const Player& player, StaffType staff)
{
    ShortlistInfo info;
    // The date is what `UpdateShortListedPlayers` later measures the entry's age from.
    info.AddShortlist(staff, DateManager::gameDate);
    playerShortlist.emplace(player._pID, info);
}

void TransferMarket::RemoveShortlistedPlayer(const Player& player) { playerShortlist.erase(player._pID); }

bool TransferMarket::IsShortlisted(const Player& player) { return playerShortlist.contains(player._pID); }

// `StaffType::Max` stands for "not on the shortlist", so callers need no separate check first.
StaffType TransferMarket::GetShortlistedBy(const Player& player)
{
    const auto it = playerShortlist.find(player._pID);
    return it == playerShortlist.end() ? StaffType::Max : it->second.listedBy;
}

std::vector<int32_t> TransferMarket::GetShortlistedPlayerIDs()
{
    std::vector<int32_t> ids;
    ids.reserve(playerShortlist.size());
    for (const auto& [id, info] : playerShortlist) ids.push_back(id);
    return ids;
}

// Only entries made by the manager run out: his go from the 15th day, while those of other staff
// stay until they are removed or the list is cleared.
void TransferMarket::UpdateShortListedPlayers()
{
    playerShortlist.erase_if([](const auto& entry) {
        return entry.second.listedBy == StaffType::Manager && DaysAgo(entry.second.timeStamp) > kManagerShortlistDays;
    });
}

void TransferMarket::ClearShortlistedPlayers() { playerShortlist.clear(); }
