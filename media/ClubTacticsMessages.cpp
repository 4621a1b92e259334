// The manager's own changes of tactics at the start and in the middle of a season, and the players
// who come round to the coach's playing style.
#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MessageCounts.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/FormationID.h"
#include "model/PlayStyle.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Type = TickerTapePanelType;
using F = FormationID;

constexpr const char* kOkay = "ButtonOkay";
constexpr const char* kProfile = "ManagerProfile";
// Both formation tables below are indexed by the enumerator's value, so their entries must follow
// the order of FormationID. A formation added before Count without a matching entry still
// compiles, and its slot silently becomes the formation of value 0.
constexpr int kFormations = static_cast<int>(F::Count);

// After a promotion a weaker, poorer side sits deeper; formations not named stay.
constexpr std::array<F, kFormations> kPromotionFormation = {
    F::_541, F::_541, F::_532, F::_3412, F::_4321, F::_451, F::_4411, F::_442D,
    F::_442, F::_451, F::_4231, F::_4321, F::_4411, F::_4141, F::_532, F::_541,
};

// Well short of the target the manager tries another shape; `_3421` stays.
constexpr std::array<F, kFormations> kBehindTargetFormation = {
    F::_532, F::_541, F::_442, F::_4321, F::_3421, F::_433, F::_4411, F::_3421,
    F::_451, F::_4141, F::_451, F::_3412, F::_442, F::_433, F::_352, F::_343,
};
// By mentality and by tactic value: cautious to balanced to attacking to cautious; drop-off and
// balanced swap, high pressing calms to balanced.
constexpr std::array<int8_t, 3> kBehindTargetMentality = {1, 2, 0};
constexpr std::array<int8_t, 3> kBehindTargetTactic = {1, 0, 1};

// A value outside the table comes back as it went in. Callers rely on this: they compare the
// result with the input, and equality means that there is no change to announce.
F FromTable(const std::array<F, kFormations>& table, F formation)
{
    const int i = static_cast<int>(formation);
    return i >= 0 && i < kFormations ? table[static_cast<size_t>(i)] : formation;
}

// The same lookup for mentality and tactic, where values outside 0 to 2 pass through untouched.
int8_t FromTable(const std::array<int8_t, 3>& table, int8_t value)
{
    return value >= 0 && value <= 2 ? table[static_cast<size_t>(value)] : value;
}

// A proposal kept apart from the manager's own fields, so that a caller can still take back the
// formation after a random draw before Adopt writes anything.
struct Tactics {
    F formation;
    int8_t mentality;
    int8_t tactic;
};

// Reads the manager without changing him. When applied repeatedly, mentality cycles 0, 1, 2, 0,
// while tactic 2 goes to 1 and from then on alternates between 1 and 0.
Tactics BehindTarget(const Staff& manager)
{
    return {FromTable(kBehindTargetFormation, manager._preferredFormation), FromTable(kBehindTargetMentality, manager._mentality),
            FromTable(kBehindTargetTactic, manager._tactic)};
}

void Adopt(Staff& manager, const Tactics& tactics)
{
    manager._preferredFormation = tactics.formation;
    manager._mentality = tactics.mentality;
    manager._tactic = tactics.tactic;
}

// The order formation, mentality, tactic is what the message receives by position, so it has to
// agree with the message's text.
ClubMessages::Params ParamsOf(const Tactics& tactics)
{
    return {static_cast<int32_t>(tactics.formation), tactics.mentality, tactics.tactic};
}

// The club's 1-based place in the table by a measure, highest first, ties in table order.
template <typename Measure>
int PlaceBy(const std::vector<Club*>& table, Club& club, Measure measure)
{
    const auto own = measure(club);
    int place = 1;
    // Stays true until the loop reaches the club itself, which is how ties go to the earlier row.
    // With ratings 70, 65, 65 and the club in the last row, the 70 and the earlier 65 both count,
    // giving place 3; from the middle row it would be place 2.
    bool before = true;
    for (Club* other : table) {
        if (other == &club) before = false;
        if (!other || other == &club) continue;
        const auto theirs = measure(*other);
        if (theirs > own || (before && theirs == own)) ++place;
    }
    return place;
}

// In the lower half of the new league both by the clubs' ratings and by their wage budgets.
bool OutclassedInNewLeague(Club& club)
{
    const League* league = club.GetCurrentLeague();
    if (!league || league->_teams.empty()) return false;
    const std::vector<Club*>& table = league->_teams;
    // Integer division, with the place having to exceed the result: among 20 clubs places 11 to 20
    // qualify, among 19 clubs places 10 to 19.
    const int half = static_cast<int>(table.size()) / 2;
    const int byRating = PlaceBy(table, club, [](Club& c) { return c.GetClubRating(); });
    const int byWages = PlaceBy(table, club, [](Club& c) { return c.GetFinanceController().GetTotalWageBudget(); });
    return byRating > half && byWages > half;
}

// Days worked under the present terms, counted from the game's start for contracts older than it.
int DaysInJob(const host::Date& contractStart, int timeInJob)
{
    const host::Date start = DateManager::GetGameStartDate();
    return contractStart < start ? host::Date::DaysBetween(start, DateManager::gameDate) : timeInJob;
}

// Direct and Counter players take up whatever style the coach has, so the caller must rule out an
// unknown coach style first. The other two are choosier: a LongBall player does not turn to
// Possession, nor a Possession player to LongBall or Direct.
bool AdoptsStyle(int8_t own, int8_t coach)
{
    switch (static_cast<PlayStyle>(own)) {
    case PlayStyle::Direct:
    case PlayStyle::Counter: return true;
    case PlayStyle::LongBall: return coach == static_cast<int8_t>(PlayStyle::Direct) || coach == static_cast<int8_t>(PlayStyle::Counter);
    case PlayStyle::Possession: return coach == static_cast<int8_t>(PlayStyle::Counter);
    default: return false;
    }
}

// A coach with a style outside 1 to 4 changes nobody, and a player with one is left as he is.
bool KnownStyle(int8_t style) { return style >= 1 && style <= 4; }

} // namespace

// Works down a list of cases and stops at the first that fits, sending at most one message. The
// order matters: stubbornness comes before promotion, promotion before a met target, and the
// shortfall is looked at last.
void Club::CheckManagersTacticsStartOfSeason()
{
    Staff* manager = GetStaffMember(StaffType::Manager);
    const TRVUser* user = World::CurrentUser();
    if (!manager || !user) {
        host::Log::Info("Season start: no manager to review the tactics");
        return;
    }
    // Managers of personality 3 or lower keep their tactics whatever last season brought, and no
    // random number is drawn for them.
    if (manager->_personality <= 3) {
        ClubMessages::FromStaff(*manager, Type::ManagerSameTactics, kProfile, 0, {}, kOkay);
        return;
    }
    // A smaller tier number is a higher division, so this is a promoted club. Its manager may
    // change formation, but his mentality and tactic are left alone.
    if (_tier < _lastTier) {
        F formation = manager->_preferredFormation;
        if (OutclassedInNewLeague(*this)) formation = FromTable(kPromotionFormation, formation);
        // One time in four he drops the switch. The comparison stands first so that a random
        // number is drawn just when there is a switch to drop; swapping the operands would shift
        // the later draws of the game.
        if (formation != manager->_preferredFormation && host::Random::Range(0, 100) < 25) formation = manager->_preferredFormation;
        if (formation != manager->_preferredFormation) {
            ClubMessages::FromStaff(*manager, Type::ManagerNewTacticsAfterPromotion, kOkay, 0, {static_cast<int32_t>(formation)});
            manager->_preferredFormation = formation;
        } else {
            ClubMessages::FromStaff(*manager, Type::ManagerSameGoodTactics, kOkay, 0);
        }
        return;
    }
    if (user->HitTargets || _lastSeasonRank == 1) {
        ClubMessages::FromStaff(*manager, Type::ManagerSameGoodTactics, kProfile, 0, {}, kOkay);
        return;
    }
    // Promotion has already returned above, so differing tiers here mean relegation, which passes
    // without a message.
    if (_lastTier != _tier) return;
    // Four places short of the target is still tolerated; at -5 the manager considers a change.
    if (user->LastSeasonTargetRankDiff >= -4) {
        ClubMessages::FromStaff(*manager, Type::ManagerSameTactics, kProfile, 0, {}, kOkay);
        return;
    }
    Tactics next = BehindTarget(*manager);
    // Taking back the formation, at even odds, cancels the whole proposal: the new mentality and
    // tactic are adopted only together with a new formation. A formation that the table maps to
    // itself therefore ends in the same-tactics message, without a draw.
    if (next.formation != manager->_preferredFormation && host::Random::Range(0, 100) < 50) next.formation = manager->_preferredFormation;
    if (next.formation != manager->_preferredFormation) {
        ClubMessages::FromStaff(*manager, Type::ManagerNewTacticsToImprove, kProfile, 0, ParamsOf(next), kOkay);
        Adopt(*manager, next);
    } else {
        ClubMessages::FromStaff(*manager, Type::ManagerSameTactics, kProfile, 0, {}, kOkay);
    }
}

void Club::CheckManagersTacticsMidSeason()
{
    Staff* manager = GetStaffMember(StaffType::Manager);
    if (!manager) {
        host::Log::Info("Mid-season: no manager to review the tactics");
        return;
    }
    // The club must be more than eight places below the lower bound of its expected finish. With a
    // bound of 10, rank 18 returns silently and rank 19 goes on.
    if (_leagueRank <= GetExpectedFinishLowerBound() + 8) return;
    const Tactics next = BehindTarget(*manager);
    // Personality 3 may change here, unlike at the start of the season. Below that no number is
    // drawn; otherwise the draw comes before the formation check and lets a change through one
    // time in five.
    if (manager->_personality < 3 || host::Random::Range(0, 100) >= 20 || next.formation == manager->_preferredFormation) {
        ClubMessages::FromStaff(*manager, Type::ManagerNoNewTacticsBehindTarget, kOkay, 0);
        return;
    }
    ClubMessages::FromStaff(*manager, Type::ManagerNewTacticsBehindTarget, kOkay, 0, ParamsOf(next));
    Adopt(*manager, next);
}

void Club::CheckPlayerPlayStylesAgainstCoach()
{
    const Staff* coach = GetStaffMember(StaffType::Coach);
    if (!coach) return;
    const int m = daysTakenToChangePlayStyleMultiplier;
    const int coachDays = DaysInJob(coach->ContractStartDate(), coach->GetTimeInJob());
    // Half the multiplier is the threshold of a 16-year-old, (16 - 14) * 0.25 * m, so for squads
    // of that age and older this skips the loop without missing a change. A younger player has to
    // wait for it too.
    if (coachDays < m / 2) return;
    const int8_t style = coach->GetPreferredPlaystyle(false);
    if (!KnownStyle(style)) return;
    // Styles change at every club this is called for; this flag limits just the ticker messages.
    const bool announce = IsUsersClub() && coach->_staffID != -1;
    for (Player* player : _squadController->GetFirstTeamSquad()) {
        if (!player) continue;
        // The style first: most players have the coach's or keep their own, and that is known
        // without reading their birth date and contract.
        const int8_t own = player->_preferredPlaystyle;
        if (own == style || !KnownStyle(own) || !AdoptsStyle(own, style)) continue;
        // Older players take longer. With a multiplier of 120 the threshold is 180 days at age 20
        // and 480 at age 30, and both the coach and the player must have been in place that long.
        const int threshold = static_cast<int>((player->GetAge() - 14) * 0.25 * m);
        if (coachDays < threshold || DaysInJob(player->ContractStartDate(), player->GetTimeInJob()) < threshold) continue;
        // From now on the player's style equals the coach's, so later calls skip him and he is not
        // counted or announced twice for the same coach's style.
        player->_preferredPlaystyle = style;
        ++MessageCounts::playStyleChanges;
        if (announce) TickerTapeList::NewMessage(player, Type::PlayerChangePlaystyle, std::nullopt, kOkay, 0, style);
    }
}
