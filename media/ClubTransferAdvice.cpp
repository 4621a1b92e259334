// The transfer advisers of the user's club: the manager's surplus players at the winter window, his
// targets before the summer window, and the agent's players at three month ends. The needed
// positions come from the manager's squad analysis itself, so a window met on any screen, or
// headless, still gets its targets.
#include "host/core/Log.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/ManagerAdvice.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Serves both as the squad size below which no request is made and as the floor checked again
// before each further request.
constexpr int kMinSquadForReleases = 20;
constexpr int kReleaseWithinMonths = 11;
// Must agree with the list numbers 0 to 6 used in FillTargetLists, whose sort also singles out
// lists 2 and 3 by number.
constexpr int kTargetListCount = 7;
constexpr int kTargetsMailExpiry = 60;
constexpr int kAgentMailExpiry = 7;

// What the target lists compare, worked out once for the club.
struct Buyer {
    Club* club = nullptr;
    int rating = 0;
    int tier = 0;
    int health = 0;
    int style = 0;
    double funds = 0.0;
    double highestWage = 0.0;
};

// One candidate in a list, with the keys it is ordered by.
struct Candidate {
    // Points at a player held by World::Players(); the candidate does not own him.
    Player* player = nullptr;
    int rating = 0;
    // Filled in for lists 2 and 3 only; elsewhere it stays 0 and the ordering ignores it.
    int contractDays = 0;
};

using TargetLists = std::array<std::vector<Candidate>, kTargetListCount>;

bool SameCountryAsClubsOf(const Player& player, const Buyer& buyer)
{
    const Club* club = player.GetClub();
    // A contracted player counts by his club's country, a free one by his own.
    return (club ? club->_countryID : player._countryID) == buyer.club->_countryID;
}

// One pass over the world's players of the position: each goes into every list whose conditions
// he meets; the dearer rules are asked only of those that pass the cheap ones.
void FillTargetLists(const Buyer& buyer, PlayingPosition position, TargetLists& lists)
{
    // The caller reuses the same lists for each position, so leftovers from the previous one must
    // go first.
    for (auto& list : lists) list.clear();
    const int r = buyer.rating;
    // Buyers in tiers 1 and 2 may look abroad in lists 1 to 3; lower ones are held to their own
    // country there.
    const bool countryRuleApplies = buyer.tier > 2;
    for (const auto& held : World::Players()) {
        Player* p = held.get();
        if (!p || p->_position != position || p->GetClub() == buyer.club) continue;
        const int rating = p->GetRoundedOverallRating();
        const int age = p->GetAge();
        const bool free = p->GetClub() == nullptr;
        const bool countryRule = !countryRuleApplies || SameCountryAsClubsOf(*p, buyer);
        const bool ownCountry = p->_countryID == buyer.club->_countryID;
        const bool retiring = p->IsRetiring();
        const double wage = p->_wage();
        const float personality = p->_personality;
        const bool styled = p->_preferredPlaystyle == buyer.style;
        // A negative value means not yet worked out. The valuation is fetched at the first rule
        // that needs it and shared by the later ones.
        double value = -1.0;
        // The comparison is strict, so with no funds even a player valued at zero fails.
        const auto valueBelow = [&](double factor) {
            if (value < 0.0) value = static_cast<double>(p->GetGenericPlayerValuation());
            return value < factor * buyer.funds;
        };
        // Three states: -1 not asked, 0 no, 1 yes. The answer is reused by the later lists.
        int attracted = -1;
        const auto isAttracted = [&] {
            if (attracted < 0) attracted = p->IsPlayerAttractedToClub(buyer.club) ? 1 : 0;
            return attracted == 1;
        };
        const auto add = [&](size_t list, bool byContract) {
            lists[list].push_back(Candidate{p, rating, byContract ? p->GetRemainingContractDays() : 0});
        };

        // List 0 is the only one open to players of another style, so it has to stand before the
        // style check that follows.
        if (buyer.health <= 2 && rating <= r + 6 && age < 30 && wage < 2 * buyer.highestWage && valueBelow(2.0)) add(0, false);
        if (!styled) continue;
        // Health 3 is enough only in tiers 1 and 2; elsewhere the list needs 2 or less.
        if ((buyer.health <= 2 || (buyer.health == 3 && buyer.tier <= 2)) && age < 32 && personality > 60 && !retiring &&
            countryRule && wage < 1.5 * buyer.highestWage && valueBelow(1.5) && isAttracted())
            add(1, false);
        // Looks for a modest step up: a club rated 70 gets players from 71 to 74.
        if (rating > r && rating <= r + 4 && countryRule && wage < 1.5 * buyer.highestWage && personality > 50 && !retiring &&
            age <= 32 && valueBelow(2.0))
            add(2, true);
        // Has no upper rating limit, unlike list 2, but asks for more personality, a lower price
        // and attraction to the club. A club rated 70 starts at 68.
        if (rating > r - 3 && age <= 32 && !retiring && countryRule && personality > 60 && wage < 1.5 * buyer.highestWage &&
            valueBelow(1.5) && isAttracted())
            add(3, true);
        // The remaining three lists are for free agents of the club's own nationality, so they
        // have no wage or value rule.
        if (!free || !ownCountry) continue;
        if (rating > r - 3 && age <= 32 && personality > 40 && !retiring && isAttracted()) add(4, false);
        // Youngsters are judged by potential, not present rating: at a club rated 70, a potential
        // of 69 is enough.
        if (buyer.tier > 1 && age <= 20 && p->_potential >= static_cast<float>(r - 1) && isAttracted()) add(5, false);
        if (rating > r - 4 && age <= 33 && !retiring && buyer.tier > 1 && isAttracted()) add(6, false);
    }
    const auto byRating = [](const Candidate& a, const Candidate& b) { return a.rating > b.rating; };
    // The contract nearest its end comes first, whatever the rating: 30 days at 65 precedes 200
    // days at 72. Rating decides only between equal days.
    const auto byContract = [](const Candidate& a, const Candidate& b) {
        return a.contractDays != b.contractDays ? a.contractDays < b.contractDays : a.rating > b.rating;
    };
    // The unary plus turns each captureless lambda into a plain function pointer, so both branches
    // have one type. The stable sort keeps full ties in the order of World::Players().
    for (size_t i = 0; i < lists.size(); ++i)
        std::stable_sort(lists[i].begin(), lists[i].end(), i == 2 || i == 3 ? +byContract : +byRating);
}

// One player from each list in turn, until the position has its share or a whole pass finds no one.
void PickRoundRobin(TargetLists& lists, int perPosition, std::vector<Player*>& targets)
{
    // Targets already holds the picks for earlier positions, so this position's share is counted
    // from here.
    const size_t first = targets.size();
    std::array<size_t, kTargetListCount> heads{};
    const auto picked = [&](const Player* p) { return std::find(targets.begin() + static_cast<std::ptrdiff_t>(first), targets.end(), p) != targets.end(); };
    bool tookAny = true;
    // The share may exceed what the lists hold; tookAny ends the loop once a pass adds no one.
    while (tookAny && static_cast<int>(targets.size() - first) < perPosition) {
        tookAny = false;
        for (size_t i = 0; i < lists.size() && static_cast<int>(targets.size() - first) < perPosition; ++i) {
            const std::vector<Candidate>& list = lists[i];
            // A head only moves forward, past players another list has supplied. With A, B in the
            // first list and A, C in the second, the passes take A, C and then B.
            size_t& head = heads[i];
            while (head < list.size() && picked(list[head].player)) ++head;
            if (head == list.size()) continue;
            targets.push_back(list[head++].player);
            tookAny = true;
        }
    }
}

// Both callers stop when this is empty. Sorting by enum value fixes the order in which positions
// are served, and so the order of players in the targets mail.
std::vector<PlayingPosition> NeededPositions()
{
    std::vector<PlayingPosition> needed = ManagerAdvice::InitialiseDisplay(true).rolesNeedFilling;
    std::stable_sort(needed.begin(), needed.end());
    return needed;
}

struct AgentMonth {
    int month;
    MailType type;
    int limit;
};

// The months must match the cases in AgentMonthCandidate. A row for a new month without its own
// case would fall into the default rule for unhappy players.
constexpr AgentMonth kAgentMonths[] = {
    {6, MailType::AgentPlayerOffers, 8},
    {4, MailType::AgentplayersExpiring, 8},
    {12, MailType::AgentplayersUnhappy, 6},
};

// The month's own rule beside the common ones.
bool AgentMonthCandidate(const Player& p, int month, int year)
{
    switch (month) {
    case 6: return p.IsUnattached();
    case 4: return p.GetContractExpiryYear() == year || p.GetWontRenewContract();
    default: {
        const Club* club = p.GetClub();
        // The half is rounded down: after 15 club games it is 7, so a player with 6 matches
        // qualifies and one with 7 does not.
        return club && p._morale < 50 && p._seasonStats._matchesPlayed < club->GetGamesPlayed() / 2;
    }
    }
}

} // namespace

// Despite returning text, this can also change the transfer market through the two flags. IDs 12
// and 7 give "12,7"; a limit of zero or less means no limit, and null entries do not use it up.
std::string Club::GetPlayersStringFromPlayerList(const std::vector<Player*>& allPotentialCandidates, bool shortlistPlayers,
                                                 bool soutReportPlayers, int playerLimit)
{
    std::string text;
    int taken = 0;
    for (Player* player : allPotentialCandidates) {
        if (playerLimit > 0 && taken == playerLimit) break;
        if (!player) continue;
        // Placed after the limit check, so players cut off by the limit are neither shortlisted
        // nor reported on.
        if (shortlistPlayers) TransferMarket::AddShortlistedPlayer(*player, StaffType::Manager);
        if (soutReportPlayers) TransferMarket::AddScoutReport(player->_pID, 0);
        if (taken > 0) text += ',';
        text += std::to_string(player->_pID);
        ++taken;
    }
    return text;
}

void Club::TransferWindowOpenCheckSquad()
{
    const TRVUser* user = World::CurrentUser();
    // Taken once before the loop; requests are subtracted from it below as if each had been
    // granted. A squad of 22 allows three requests, at 22, 21 and 20.
    const int squadSize = static_cast<int>(_squad._allPlayers.size());
    if (!user || squadSize < kMinSquadForReleases || user->PlayingInManagerRole) return;
    Staff* manager = GetStaffMember(StaffType::Manager);
    if (!manager) {
        host::Log::Info("Winter window: no manager to ask for releases");
        return;
    }
    int requests = 0;
    for (Player* player : _squad._allPlayers) {
        if (!player || player->IsOnLoan() || player->_squadStatus != SquadStatus::Surplus ||
            player->GetRemainingContractMonths() > kReleaseWithinMonths || squadSize - requests < kMinSquadForReleases)
            continue;
        // A player already on the list keeps his existing terms; others are listed at their
        // minimum fee before the user is asked.
        if (!player->IsTransferListed()) player->TransferListPlayer(player->GetMinTransferFee(true));
        ClubMessages::FromStaff(*manager, TickerTapePanelType::ManagerPlayerTerminateRequest, "PROCEED", 0,
                                {player->_pID, SquadController::GetDefaultSeverence(player)}, "Decline");
        ++requests;
    }
}

void Club::TransferWindowOpenCheckManagersThoughts()
{
    const std::vector<PlayingPosition> needed = NeededPositions();
    if (needed.empty()) return;
    Staff* manager = GetStaffMember(StaffType::Manager);
    const Staff* scout = GetStaffMember(StaffType::Scout);
    if (!manager || !scout) {
        host::Log::Info("Summer window: no manager or scout to name targets");
        return;
    }
    Buyer buyer;
    buyer.club = this;
    buyer.rating = GetClubRating();
    buyer.tier = GetTier(true);
    buyer.health = GetFinanceController()._financialHealth;
    // The style comes from the manager, whereas the players' own change of style follows the
    // coach.
    buyer.style = manager->GetPreferredPlaystyle(false);
    buyer.funds = GetFinanceController().GetRemainingTransferBudget(true);
    buyer.highestWage = _squadController->GetHighestWage();
    // A better scout names more players. At club rating 70, a scout rated 70 gives 6 per position,
    // one rated 75 reaches 11 and is capped at 8, and one rated 60 is raised to 4.
    const int perPosition = std::clamp(scout->_rating - buyer.rating + 6, 4, 8);

    TargetLists lists;
    std::vector<Player*> targets;
    for (PlayingPosition position : needed) {
        FillTargetLists(buyer, position, lists);
        PickRoundRobin(lists, perPosition, targets);
    }
    if (targets.empty()) return;
    NewMail mail;
    mail.mailType = MailType::TransferTargets;
    mail.sender = manager->_name;
    mail.expiry = kTargetsMailExpiry;
    mail.actionFlag = -1;
    mail.clubID = _clubID;
    // Here each target is both shortlisted and given a scout report, and -1 lifts the limit
    // because the share per position has already bounded the list.
    mail.fixedText = GetPlayersStringFromPlayerList(targets, true, true, -1);
    MailManager::AddMail(mail);
}

// Only the month is tested, not the day, so a second call in the same month would build another
// mail. The caller has to see to it that it runs once.
void Club::CheckAgentRecommendations(const host::Date& today)
{
    const TRVUser* user = World::CurrentUser();
    if (!user || user->currentAgent == -1) return;
    const AgentMonth* kind = nullptr;
    for (const AgentMonth& each : kAgentMonths)
        if (each.month == today.Month()) kind = &each;
    if (!kind) return;
    const std::vector<PlayingPosition> needed = NeededPositions();
    if (needed.empty()) return;

    const int rating = GetClubRating();
    // A club in tier 1 is offered players of any nationality, others only their own.
    const bool ownCountryOnly = _tier != 1;
    std::vector<Player*> candidates;
    for (const auto& held : World::Players()) {
        Player* p = held.get();
        if (!p || std::find(needed.begin(), needed.end(), p->_position) == needed.end()) continue;
        // At a club rated 70, a player rated 66 is rejected and one rated 67 accepted.
        if (p->GetRoundedOverallRating() <= rating - 4 || (ownCountryOnly && p->_countryID != _countryID)) continue;
        if (!AgentMonthCandidate(*p, kind->month, today.Year())) continue;
        if (!p->IsPlayerAttractedToClub(this) || CanClubSignPlayer(*p) != Utils::ForeignPlayerPolicy::NoRestriction) continue;
        candidates.push_back(p);
    }
    // The mail takes players from the front up to its limit, so without the shuffle it would
    // favour those early in World::Players().
    Utils::Shuffle(candidates);
    if (candidates.empty()) return;
    NewMail mail;
    mail.mailType = kind->type;
    mail.sender = Utils::GetAgentName(user->currentAgent);
    mail.expiry = kAgentMailExpiry;
    mail.actionFlag = -1;
    mail.clubID = _clubID;
    mail.value1 = user->currentAgent;
    // The offered players are shortlisted but get no scout report, unlike the manager's targets.
    mail.fixedText = GetPlayersStringFromPlayerList(candidates, true, false, kind->limit);
    MailManager::AddMail(mail);
}
