// The user's approaches to players: the fee stage with the selling club, the wage stage with the
// player, the lapse of idle approaches and the fee an offer stands for when offers are resolved.
#include "markets/transfers/TransferMarket.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

// An approach idle this many days fails.
constexpr int kLapseDays = 4;
// No more bids this window.
constexpr int32_t kBidsPerWindow = 3;
// The share of draws 0..99 from which the manager speaks up (59 %).
constexpr int kReactionFrom = 41;

// Null when the user has no entry for the player. The pointer leads into the map itself, so
// callers look it up again after adding an entry.
PlayerBidDetails* Find(const Player& player)
{
    const auto it = TransferMarket::openPlayerBids.find(player._pID);
    return it == TransferMarket::openPlayerBids.end() ? nullptr : &it->second;
}

// An entry in state none is not open but still counts: it remembers the number of bids and the
// last fee.
bool Open(const PlayerBidDetails& bid)
{
    return bid.state == PlayerBidState::feeAccepted || bid.state == PlayerBidState::wagesProposed;
}

// The manager lets the user know he wanted the player who got away; `checkClub` skips a player
// already at the user's club.
void ManagerReaction(const Player& player, int32_t delay, bool checkClub)
{
    Club* myClub = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    if (!myClub || !user || user->PlayingInManagerRole) return;
    if (checkClub && player.GetClub() == myClub) return;
    // The draw comes before the request is looked up, so it is spent even on a player the manager
    // never asked for. Moving it would shift the random numbers that follow.
    if (host::Random::Range(0, 100) < kReactionFrom) return;
    const std::optional<TransferPrio> wanted = TransferMarket::WasPlayerRecentManagerRequest(player._pID);
    if (!wanted) return;
    Staff* manager = myClub->GetStaffMember(StaffType::Manager);
    if (!manager) return;
    const bool firstTeam = *wanted == TransferPrio::FirstString || *wanted == TransferPrio::FirstStringUpgrade;
    TickerTapeList::NewMessage(manager,
                               firstTeam ? TickerTapePanelType::ManagerUnhappyNoSigning
                                         : TickerTapePanelType::ManagerDisapointedNoSigning,
                               std::nullopt, "ButtonOkay", delay, player._pID);
}

// The four days have run out on an approach to a player of another club: the board says so.
void Lapse(Player& player)
{
    MailManager::AddMail(MailType::YourTransferFailed, Utils::StringFormat(host::Localisation::Get("The_Board")), 7, 0,
                         -2, &player);
    // The mail about the player's interest in a contract goes together with the approach it
    // belongs to.
    MailManager::ClearMailForPlayer(MailType::ContractOfferInterested, &player);
}

// What the daily update does with one idle approach: true when it goes.
bool LapseIfIdle(int32_t playerID, const PlayerBidDetails& bid)
{
    // An approach dated the 10th stays through the 13th, three days on, and is due on the 14th.
    // Moving from the fee to the wage stage does not renew the date, so both stages share the four
    // days.
    if (!Open(bid) || host::Date::DaysBetween(bid.timeStamp, DateManager::gameDate) < kLapseDays) return false;
    Player* player = World::PlayerByID(playerID);
    if (!player) return true;
    // An offer awaiting its resolution keeps the entry however old it is, because GetBidAmount
    // reads the user's fee from it; without the entry that fee would be 0.
    if (TransferMarket::HasOfferBeenMadeForPlayer(player)) return false;
    // A player who has joined the user's club loses the entry without a failure mail. The next
    // line keeps a free agent's approach, which has no selling club to run out of patience.
    if (player->GetClub() == World::MyClub()) return true;
    if (!player->GetClub()) return false;
    Lapse(*player);
    return true;
}

} // namespace

// A first bid starts the count at 1 whatever newBid says. After that, newBid false only replaces
// the fee, date and state, as for an improved offer, while true raises the count to 2, then 3. A
// refused bid returns the state to none but keeps the entry.
void TransferMarket::PlayerTransferBidMade(Player& player, int32_t fee, bool accepted, bool newBid)
{
    PlayerBidDetails* bid = Find(player);
    if (!bid) {
        openPlayerBids.emplace(player._pID, PlayerBidDetails{PlayerBidState::none, {}, 0, 1});
        bid = Find(player);
    } else if (newBid) {
        ++bid->numBids;
    }
    bid->state = accepted ? PlayerBidState::feeAccepted : PlayerBidState::none;
    bid->timeStamp = DateManager::gameDate;
    bid->fee = fee;
}

void TransferMarket::StopPlayerTransferBidsThisWindow(const Player& player)
{
    // Sets the count straight to the limit instead of adding to it. Nothing is refused here; the
    // count is read back through GetNumPlayerBids.
    if (PlayerBidDetails* bid = Find(player)) bid->numBids = kBidsPerWindow;
}

void TransferMarket::PlayerWagesProposed(Player& player, bool rejectedOutright)
{
    PlayerBidDetails* bid = Find(player);
    if (!bid) {
        openPlayerBids.emplace(player._pID, PlayerBidDetails{});
        bid = Find(player);
    }
    switch (bid->state) {
    case PlayerBidState::none:
        // Wage talks with no accepted fee behind them start an approach of their own: dated today,
        // fee 0 and counted as a bid. An outright rejection is counted too, but leaves the state
        // at none.
        bid->timeStamp = DateManager::gameDate;
        bid->fee = 0;
        ++bid->numBids;
        if (!rejectedOutright) bid->state = PlayerBidState::wagesProposed;
        break;
    // The accepted fee and its date stay, and rejectedOutright plays no part here.
    case PlayerBidState::feeAccepted: bid->state = PlayerBidState::wagesProposed; break;
    case PlayerBidState::wagesProposed: break;
    }
}

void TransferMarket::PlayerWagesRejected(const Player& player)
{
    PlayerBidDetails* bid = Find(player);
    if (!bid || bid->state != PlayerBidState::wagesProposed) return;
    // With a selling club the agreed fee still stands, so the approach falls back one stage and
    // new wages can be proposed. A free agent has no fee stage to return to.
    bid->state = player.GetClub() ? PlayerBidState::feeAccepted : PlayerBidState::none;
}

int32_t TransferMarket::GetNumPlayerBids(const Player& player)
{
    const PlayerBidDetails* bid = Find(player);
    return bid ? bid->numBids : 0;
}

// Also true for a free agent in wage talks, for whom no fee was ever agreed.
bool TransferMarket::HasHadBidAccepted(const Player& player)
{
    const PlayerBidDetails* bid = Find(player);
    return bid && Open(*bid);
}

// 0 can mean no entry at all, or an approach that began with wages.
int32_t TransferMarket::GetLastPlayerBidAmount(const Player& player)
{
    const PlayerBidDetails* bid = Find(player);
    return bid ? bid->fee : 0;
}

bool TransferMarket::IsPlayerBidOpen(const Player& player, PlayerBidState& bidState)
{
    const PlayerBidDetails* bid = Find(player);
    // Written on every path, so the caller can read bidState even when the answer is false.
    bidState = bid ? bid->state : PlayerBidState::none;
    return bid && bid->state != PlayerBidState::none;
}

// Only the state is cleared; the number of bids and the fee survive, unlike in ClearPlayerBids.
// The club check keeps the manager from complaining about a player the user has just signed.
void TransferMarket::ClearPlayerBid(Player& player)
{
    PlayerBidDetails* bid = Find(player);
    if (!bid) return;
    bid->state = PlayerBidState::none;
    ManagerReaction(player, 1, true);
}

void TransferMarket::ClearPlayerBids()
{
    // Erasing the entry also forgets its bid count. An open entry whose id finds no player is kept
    // here and goes in LapseIfIdle once it is four days old.
    openPlayerBids.erase_if([](const auto& entry) {
        if (!Open(entry.second)) return true;
        const Player* player = World::PlayerByID(entry.first);
        return player != nullptr && player->GetClub() != nullptr;
    });
}

void TransferMarket::UpdatePlayerBids()
{
    // Walks by index because entries are erased on the way. When the second of three goes, the
    // third moves into its place, so i advances only past an entry that stays.
    for (size_t i = 0; i < openPlayerBids.size();) {
        const auto& [playerID, bid] = *(openPlayerBids.begin() + static_cast<std::ptrdiff_t>(i));
        // Copied because the reference points into the entry about to be erased, and the id is
        // needed afterwards.
        const int32_t id = playerID;
        if (!LapseIfIdle(id, bid)) {
            ++i;
            continue;
        }
        openPlayerBids.erase(id);
        // LapseIfIdle also returns true for an unknown player and for one now at the user's club;
        // neither calls for a reaction. The club is settled here, so ManagerReaction need not
        // check it again.
        if (Player* player = World::PlayerByID(id); player && player->GetClub() && player->GetClub() != World::MyClub())
            ManagerReaction(*player, 0, false);
    }
}

bool TransferMarket::HasOfferBeenMadeForPlayer(const Player* player)
{
    return player != nullptr && s_activeOffers.contains(player->_pID);
}

int32_t TransferMarket::GetBidAmount(Player& player, const PlayerTransferOffer& offer, int32_t numBids)
{
    const Club* myClub = World::MyClub();
    // The user's own bid counts exactly as he made it, without the cap, the raise or the rounding
    // below.
    if (myClub && offer._club == myClub) return GetLastPlayerBidAmount(player);
    const int32_t m = player.GetMinTransferFee(false);
    const int32_t v = player.GetBaseValueToClub(offer._club);
    // The minimum fee plus a tenth of his worth to the club.
    int32_t b = ToMoney(static_cast<float>(m) + static_cast<float>(v) / 10.0f);
    // The cap comes before the raise, so a contested fee can pass _maxPrice. With a minimum fee of
    // 1,000,000 and a worth of 2,000,000, b is 1,200,000; a _maxPrice of 1,100,000 cuts it to
    // that, and a second offer lifts it to about 1,265,000 before rounding.
    if (offer._linkedRequest) b = std::min(b, offer._linkedRequest->_maxPrice);
    if (numBids >= 2) b = ToMoney(static_cast<float>(b) * 1.15f);
    return ToMoney(Utils::RoundToSignificantFigure(b));
}

void TransferMarket::MakeDebugPlayerBid()
{
    Club* myClub = World::MyClub();
    Club* bidder = World::ClubByID(2);
    // The empty squad is ruled out here because the draw below needs at least one player to index.
    if (!myClub || !bidder || myClub->_squad._allPlayers.empty()) {
        host::Log::Warning("No debug bid: no user's squad or no club 2");
        return;
    }
    const auto& squad = myClub->_squad._allPlayers;
    Player* player = squad[static_cast<size_t>(host::Random::Range(0, static_cast<int>(squad.size())))];
    if (!player) return;
    PlayerTransferOffer offer;
    offer._linkedRequestID = -1;
    offer._clubID = bidder->_clubID;
    // GetBidAmount values the player for this club when the offer is resolved, so no fee is filled
    // in here.
    offer._club = bidder;
    offer._wageAmount = player->GetWageEstimateForClub(bidder);
    MakeOffer(*player, offer);
}
