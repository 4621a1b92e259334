// Players the user's staff bring to his attention unasked, and the youth pool's teenagers handed
// out at each window's close.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>

namespace {

using transfer_rules::CanSign;
using transfer_rules::kSellerSquadFloor;

constexpr int32_t kMailExpiry = 7;
// The overseas scout's interval never drops below this many days, however highly he is rated.
constexpr int kMinOverseasPeriod = 10;
constexpr int kOldestU23 = 23;
constexpr int kOldestYouth = 17;
constexpr int kYouthContractDays = 364;
// The club whose young players are handed out, and who may have them.
constexpr int16_t kYouthPoolClub = 159;
constexpr int kOldestHandedOut = 22;
// Both limits are the last value still allowed: a club with 7 prospects may join the hand-out, and
// one with 36 players stays in it until the next signing.
constexpr size_t kMostProspects = 7;
constexpr int kMostPlayers = 36;

// The ratings the overseas scout and the under-23 manager look between (both ends excluded below,
// the under-23 manager's top included).
struct Band {
    int minimum = 0;
    int target = 0;
};

// The three ratings are averaged, raised by 6 and held within 3 below and 5 above the club's own.
// Club 70, recommender 72 and manager 74 give 78, cut to 75, so the band is 68 to 75. A missing
// manager counts as 0, which usually pulls the target down to the lower limit.
Band TargetBand(Club& club, const Staff& recommender)
{
    const int rating = club.GetClubRating();
    const Staff* manager = club.GetStaffMember(StaffType::Manager);
    const int managerRating = manager ? manager->_rating : 0;
    int target = (rating + recommender._rating + managerRating) / 3 + 6;
    target = std::clamp(target, rating - 3, rating + 5);
    // At the top the band is widened rather than moved: a target of 85 becomes 100 while the
    // minimum is held at 80, where target - 7 alone would ask for 93.
    if (target > 80) target += 15;
    return {std::min(target - 7, 80), target};
}

int32_t TransferBudget(const Club& club) { return club.GetFinanceController().GetRemainingTransferBudget(true); }

// The list must not be empty, so callers return before this when they found nobody. The index
// relies on Range leaving out its upper bound.
template <typename T>
T& PickOne(const std::vector<T*>& from)
{
    return *from[static_cast<size_t>(host::Random::Range(0, static_cast<int>(from.size())))];
}

// Judges by current rating, unlike the under-23 and youth checks, which go by potential.
bool IsOverseasCandidate(Player& player, Club& myClub, const Band& band, int32_t budget)
{
    const Club* club = player.GetClub();
    if (!player.IsPoachable() || player._clubID <= 0 || player._clubID == Club::FREE_AGENT || !club) return false;
    if (club->_countryID == myClub._countryID) return false;
    const int rating = player.GetRoundedOverallRating();
    if (rating <= band.minimum || rating >= band.target || player.GetListedValue() >= budget) return false;
    // A player whose last club was the user's is not suggested back to him.
    if (player._clubID == myClub._clubID || player._lastClubID == myClub._clubID) return false;
    if (club->_squadController->GetPlayerCount() <= kSellerSquadFloor) return false;
    // The listed value must also lie below what he is worth to the user's club, so an affordable
    // but overpriced player is dropped.
    if (player.GetListedValue() >= player.GetBaseValueToClub(&myClub)) return false;
    return player.IsPlayerAttractedToClub(&myClub) && !TransferMarket::IsShortlisted(player) && CanSign(myClub, player);
}

// The country a player counts for: his club's, or his own without a club.
Country HomeOf(const Player& player) { return player.GetClub() ? player.GetClub()->_countryID : player._countryID; }

bool IsU23Candidate(Player& player, Club& myClub, const Band& band, int32_t budget, bool inWindow,
                    const std::vector<PlayingPosition>& needs)
{
    // Only a club's player or the pool's: the retired and the academy's scholars are nobody's to sign.
    if (player._clubID <= 0 || player.IsOnLoan()) return false;
    // In the window anyone outside the user's club may come up; outside it only free agents do.
    if (inWindow ? player.GetClub() == &myClub : player._clubID != Club::FREE_AGENT) return false;
    if (player._potential <= band.minimum || player._potential > band.target) return false;
    if (std::find(needs.begin(), needs.end(), player._position) == needs.end()) return false;
    if (TransferMarket::WasU23ManagerRequest(player._pID) || player.GetAge() > kOldestU23) return false;
    // Without an overseas scout the search stays in the user's country; a player without a club is
    // judged by his own country.
    if (!myClub.GetStaffMember(StaffType::OverseasScout) && HomeOf(player) != myClub._countryID) return false;
    if (player.GetGenericPlayerValuation() >= budget) return false;
    return player.IsPlayerAttractedToClub(&myClub) && CanSign(myClub, player);
}

// Potential must lie from 5 below to 2 above the scout's rating, both ends included: a scout of 70
// finds 65 to 72. The contract must have no more than 364 days left. Neither the player's interest
// nor CanSign is tested here.
bool IsYouthCandidate(Player& player, const Club& myClub, int scoutRating, int32_t budget)
{
    const Club* club = player.GetClub();
    if (player._clubID <= 0 || !club || club == &myClub || player.IsOnLoan()) return false;
    if (player._potential < scoutRating - 5 || player._potential > scoutRating + 2) return false;
    if (player.GetAge() > kOldestYouth || player.GetRemainingContractDays() > kYouthContractDays) return false;
    return player.GetGenericPlayerValuation() < budget;
}

bool CanTakeYouth(Club& club)
{
    return club.GetStaffMember(StaffType::U23Manager) &&
           club._squadController->GetProspectPlayers().size() <= kMostProspects &&
           club.GetFinanceController().GetRemainingWageBudget(true) > 0;
}

// Asked after each signing, and not the reverse of CanTakeYouth: a wage budget of exactly 0 keeps
// a club in the round, and its prospects are not counted again.
bool IsFull(Club& club)
{
    return club.GetFinanceController().GetRemainingWageBudget(true) < 0 ||
           club._squadController->GetPlayerCount() > kMostPlayers;
}

} // namespace

void TransferMarket::RecommendOverseasPlayer()
{
    Club* myClub = World::MyClub();
    Staff* overseas = myClub ? myClub->GetStaffMember(StaffType::OverseasScout) : nullptr;
    if (!overseas) return;
    // A better scout reports more often: at club rating 70 a scout of 60 gives 35 days, while one
    // of 90 would give 5 and is held at 10.
    const int period = std::max(myClub->GetClubRating() + 25 - overseas->_rating, kMinOverseasPeriod);
    const int32_t day = DateManager::GetDayIndex();
    // Day 0 divides evenly by any period, so it is ruled out separately.
    if (day <= 0 || day % period != 0) return;
    const Band band = TargetBand(*myClub, *overseas);
    const int32_t budget = TransferBudget(*myClub);
    std::vector<Player*> candidates;
    for (const auto& held : World::Players())
        if (IsOverseasCandidate(*held, *myClub, band, budget)) candidates.push_back(held.get());
    if (candidates.empty()) return;
    Utils::Shuffle(candidates);
    Player& player = PickOne(candidates);
    MailManager::AddMail(MailType::ScoutPlayerRecommend, overseas->_name, kMailExpiry, 0, -1, &player);
    AddScoutReport(player._pID, 0);
    // Being shortlisted also keeps him out of this search for as long as he stays on the list.
    AddShortlistedPlayer(player, StaffType::OverseasScout);
}

void TransferMarket::FindU23PlayerToRecommend(bool inTransferWindow)
{
    Club* myClub = World::MyClub();
    Staff* u23Manager = myClub ? myClub->GetStaffMember(StaffType::U23Manager) : nullptr;
    if (!u23Manager) return;
    const std::vector<PlayingPosition> needs = myClub->_squadController->GetU23Requirements();
    // With no position to fill nobody could pass, so the walk over all players is spared.
    if (needs.empty()) return;
    const int32_t budget = TransferBudget(*myClub);
    const Band band = TargetBand(*myClub, *u23Manager);
    std::vector<Player*> candidates;
    for (const auto& held : World::Players())
        if (IsU23Candidate(*held, *myClub, band, budget, inTransferWindow, needs)) candidates.push_back(held.get());
    if (candidates.empty()) return;
    Player& player = PickOne(candidates);
    // The mail for a player from abroad can only arise with an overseas scout employed, since
    // IsU23Candidate drops such players otherwise.
    const bool home = HomeOf(player) == myClub->_countryID;
    MailManager::AddMail(home ? MailType::U23ManagerSigningReq : MailType::U23ManagerSigningReqSS, u23Manager->_name,
                         kMailExpiry, 0, -1, &player);
    _prevManagerRequests.push_back({player._pID, TransferPrio::U23Squad});
}

void TransferMarket::FindYouthPlayerToRecommend()
{
    Club* myClub = World::MyClub();
    Staff* scout = myClub ? myClub->GetStaffMember(StaffType::Scout) : nullptr;
    if (!scout) return;
    const int32_t budget = TransferBudget(*myClub);
    std::vector<Player*> candidates;
    for (const auto& held : World::Players())
        if (IsYouthCandidate(*held, *myClub, scout->_rating, budget)) candidates.push_back(held.get());
    if (candidates.empty()) return;
    MailManager::AddMail(MailType::ScoutYouthPlayerRecommend2, scout->_name, kMailExpiry, 0, 0, &PickOne(candidates));
}

// Deals the pool's players out one at a time, going round the clubs that have room. Both lists are
// gathered before the first signing, because Hire changes the club ids and squads they are chosen
// by.
void TransferMarket::DistributeFreeYouth()
{
    std::vector<Player*> youth;
    // Players the user has an open approach to are left in the pool.
    for (const auto& held : World::Players())
        if (held->_clubID == kYouthPoolClub && !openPlayerBids.contains(held->_pID) &&
            held->GetAge() <= kOldestHandedOut)
            youth.push_back(held.get());
    std::vector<Club*> clubs;
    for (const auto& held : World::Clubs())
        if (held->_clubID != kYouthPoolClub && CanTakeYouth(*held)) clubs.push_back(held.get());
    if (youth.empty() || clubs.empty()) return;
    // With fewer players than clubs only the first in line get one, so the order is drawn afresh
    // on each call.
    Utils::Shuffle(clubs);
    size_t turn = 0;
    for (Player* player : youth) {
        Club& club = *clubs[turn];
        club._squadController->Hire(player, player->GetWageEstimateForClub(&club), 0, -1, -1);
        if (IsFull(club)) {
            clubs.erase(clubs.begin() + static_cast<std::ptrdiff_t>(turn));
            // Leaving here also keeps the remainder below from dividing by zero. With clubs A, B
            // and C, if A fills up on turn 0, B moves to 0 and the turn goes on to 1, which is C.
            if (clubs.empty()) return;
            // The club moving into the leaver's place waits for the next round.
        }
        turn = (turn + 1) % clubs.size();
    }
}
