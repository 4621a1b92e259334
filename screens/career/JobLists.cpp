/*
 * Builds the ordered club lists behind the job rows. PopulateJobsList picks a route from the
 * request: a league's clubs by name, the open vacancies with some unreachable clubs added, an
 * agent's search, or a themed list. A themed list filters the clubs, splits them into four groups
 * by whether the user can apply and whether the country is preferred, orders each group and merges
 * them by quota. The lists hold plain pointers to clubs owned by the caller's vector, so they must
 * not outlive it.
 */
#include "screens/career/JobLists.h"

#include "competitions/League.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/Utils.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace {

using Selection = JobLists::CareerModeSelection;

// Accepts null, so the loops here can test a club pointer and its league in one step before they
// dereference it.
bool HasLeague(const Club* club) { return club && club->GetCurrentLeague(); }

bool Contains(const std::vector<Club*>& list, const Club* club)
{
    return std::find(list.begin(), list.end(), club) != list.end();
}

// The en-US culture's order of names: letters compared without case first, lower case before
// upper case only when that is all that differs.
bool CultureLess(const std::string& a, const std::string& b)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which bytes of accented names can be where char is signed.
    const auto folded = [](unsigned char c) { return std::tolower(c); };
    // The comparison is run in both directions because two false results are what shows that the
    // names are equal apart from case.
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return folded(x) < folded(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return folded(x) < folded(y); });
    // "ajax" against "Boca" is settled here, since less is true and greater is false. "ajax"
    // against "Ajax" gives false twice and falls through to the case rule, which puts "ajax"
    // first.
    if (less != greater) return less;
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::islower(static_cast<unsigned char>(x)) && std::isupper(static_cast<unsigned char>(y));
    });
}

// A thematic list's rule: which clubs it holds and the key its groups are ordered by, largest
// first (an ascending key is negated). The board lists are shuffled instead.
struct Theme {
    // An empty filter marks a selection that has no theme. PopulateJobsList tests for that before
    // use, as calling an empty std::function throws.
    std::function<bool(Club&)> filter;
    std::function<double(Club&)> key;
    // Compared only when two keys are equal, again largest first.
    std::function<double(Club&)> tieKey;
    bool shuffled = false;
};

// An unweighted sum, so one level of youth facilities counts as much as one stadium tier.
int FacilitiesScore(Club& club)
{
    return club.GetStadiumTier() + club.GetSeatingTier() + club._facilitiesLevel + club._trainingLevel +
           club._youthLevel + club._fitnessLevel + club._medicalLevel;
}

bool Always(Club&) { return true; }
double None(Club&) { return 0.0; }

Theme ThemeOf(Selection selection)
{
    constexpr int8_t kErraticBoard = 5;
    constexpr int8_t kSupportiveBoard = 2;
    constexpr int8_t kWeakFinances = 3;
    switch (selection) {
    case Selection::Easy:
        // The negated key puts the lowest difficulty first: 20 and 60 become -20 and -60, and -20
        // is the larger. The Easy and Hard ranges overlap, so a club at 55 passes both filters.
        return {[](Club& c) { return c.GetJobDifficulty() < 70; }, [](Club& c) { return -c.GetJobDifficulty(); },
                None};
    case Selection::Hard:
        return {[](Club& c) { return c.GetJobDifficulty() > 40; }, [](Club& c) { return c.GetJobDifficulty(); }, None};
    case Selection::CashStrapped:
        // A higher health value ranks first here, and the filter starts at values above 3. Among
        // clubs of equal health the smaller remaining transfer budget comes first, because the tie
        // key is negated.
        return {[](Club& c) { return c.GetFinanceController()._financialHealth > kWeakFinances; },
                [](Club& c) { return c.GetFinanceController()._financialHealth; },
                [](Club& c) { return -static_cast<double>(c.GetFinanceController().GetRemainingTransferBudget(false)); }};
    case Selection::StrongSquad: return {Always, [](Club& c) { return c.GetClubRating(); }, None};
    // With shuffled set, OrderGroup returns before it reads the keys, so None serves as a
    // placeholder for both.
    case Selection::ErraticBoards: return {[](Club& c) { return c._boardStyle == kErraticBoard; }, None, None, true};
    case Selection::SupportiveBoards:
        return {[](Club& c) { return c._boardStyle == kSupportiveBoard; }, None, None, true};
    case Selection::HighestPaid: return {Always, [](Club& c) { return c.GetMonthlyWageCalc(); }, None};
    case Selection::GoodFacilities: return {Always, [](Club& c) { return FacilitiesScore(c); }, None};
    default: return {};
    }
}

// Stable, with each key read once per club.
void OrderGroup(std::vector<Club*>& group, const Theme& theme)
{
    if (theme.shuffled) {
        Utils::Shuffle(group);
        return;
    }
    struct Keyed {
        double key;
        double tie;
        Club* club;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(group.size());
    // Computing the keys up front keeps the club getters out of the comparator, which the sort
    // calls many times.
    for (Club* club : group) keyed.push_back({theme.key(*club), theme.tieKey(*club), club});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Clubs equal in both key and tie compare as equivalent, and the stable sort leaves them
        // in the order of the world's club list.
        return a.key != b.key ? a.key > b.key : a.tie > b.tie;
    });
    for (size_t i = 0; i < keyed.size(); ++i) group[i] = keyed[i].club;
}

std::vector<Club*> ThematicList(const Theme& theme, const std::vector<std::unique_ptr<Club>>& clubs, TRVUser& user)
{
    std::vector<Club*> groups[4];
    for (const auto& owned : clubs) {
        Club* club = owned.get();
        if (!HasLeague(club) || !theme.filter(*club)) continue;
        const bool canApply = user.CanApplyForJob(club);
        const bool preferred = club->_countryID == user._prefCountry;
        // The index encodes both answers: 0 can apply and preferred, 1 can apply elsewhere, 2
        // cannot apply but preferred, 3 neither. A club out of reach in the preferred country gets
        // 2 + 0 = 2. GetJobsFromLists expects its arguments in this same order.
        groups[(canApply ? 0 : 2) + (preferred ? 0 : 1)].push_back(club);
    }
    // Ordering has to precede the merge, which takes clubs from the fronts. The merged list is
    // therefore ordered within a group's share, not from top to bottom.
    for (auto& group : groups) OrderGroup(group, theme);
    return JobLists::GetJobsFromLists(groups[0], groups[1], groups[2], groups[3]);
}

std::vector<Club*> Vacancies(const JobManager::Slots& jobs)
{
    std::vector<Club*> listed;
    // Empty slots and clubs without a league are passed over. A club that fills two slots would be
    // listed twice, unlike in RotatedVacancies.
    for (const auto& job : jobs)
        if (job && HasLeague(job->_club)) listed.push_back(job->_club);
    return listed;
}

void ByRatingDescending(std::vector<Club*>& list)
{
    std::stable_sort(list.begin(), list.end(), [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
}

std::vector<Club*> AgentSearch(const JobLists::Request& request, const std::vector<std::unique_ptr<Club>>& clubs,
                               const JobManager::Slots& jobs, TRVUser& user, const Club* myClub)
{
    const std::vector<Club*> vacancies = Vacancies(jobs);
    // With no current club, -1 stands in so that the comparison below needs no separate null test.
    const int32_t myClubID = myClub ? myClub->_clubID : -1;
    const float highest = user.MaxRatedJobYouCanApplyFor();
    constexpr float kAboveReach = 6.0f;
    std::vector<Club*> eligible;
    for (const auto& owned : clubs) {
        Club* club = owned.get();
        if (!HasLeague(club) || club->_clubID == myClubID || user.HasManangedClubInTheLastYear(*club)) continue;
        // With a highest reachable rating of 70, a club rated 75 stays and one rated 76 is
        // dropped, even if CanApplyForJob accepts it.
        if (!user.CanApplyForJob(club) || static_cast<float>(club->GetClubRating()) - highest >= kAboveReach) continue;
        // Clubs with an open vacancy are left out, as the standard list already shows them.
        if (Contains(vacancies, club)) continue;
        eligible.push_back(club);
    }
    ByRatingDescending(eligible);

    std::vector<Club*> list;
    if (request.agentSearchPrefferedCountry) {
        for (Club* club : eligible)
            if (club->_countryID == user._prefCountry) list.push_back(club);
        // The top-up adds the best-rated clubs of other countries until there are 12 rows. With 5
        // preferred clubs, up to 7 others follow them, so the list is then two rating runs, one
        // after the other. With 12 or more preferred clubs nothing is added.
        if (list.size() < static_cast<size_t>(JobLists::kAgentPreferredTopUp)) {
            for (Club* club : eligible) {
                if (list.size() >= static_cast<size_t>(JobLists::kAgentPreferredTopUp)) break;
                if (!Contains(list, club)) list.push_back(club);
            }
        }
    } else {
        list = eligible;
    }

    if (request.agentSearchHigherRated) {
        if (list.size() > static_cast<size_t>(JobLists::kAgentHigherRows)) list.resize(JobLists::kAgentHigherRows);
        return list;
    }
    std::vector<Club*> lowest;
    // Walks from the back, so the lowest rated come first and at most 31 are kept. After a top-up
    // the added clubs stand at the back and so lead this list.
    for (auto it = list.rbegin(); it != list.rend() && lowest.size() < static_cast<size_t>(JobLists::kAgentLowerRows); ++it)
        lowest.push_back(*it);
    return lowest;
}

std::vector<Club*> AnyClubList(const League* league)
{
    if (!league) return {};
    std::vector<Club*> table = league->GetLeagueTable();
    // Null entries go too, which the comparator below depends on because it dereferences both
    // clubs.
    std::erase_if(table, [](Club* club) { return !HasLeague(club); });
    std::stable_sort(table.begin(), table.end(), [](Club* a, Club* b) { return CultureLess(a->_clubName, b->_clubName); });
    return table;
}

// The first club of a group, taken from it.
void TakeFront(std::vector<Club*>& from, std::vector<Club*>& to)
{
    // The group must not be empty; both calls in the merge check that first.
    to.push_back(from.front());
    from.erase(from.begin());
}

void TakeUpTo(std::vector<Club*>& from, size_t count, std::vector<Club*>& to)
{
    // Clamping to the group's size lets a short group give what it has; the shortfall is made up
    // by the turns in GetJobsFromLists.
    const size_t taken = std::min(count, from.size());
    to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(taken));
    from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(taken));
}

} // namespace

std::vector<Club*> JobLists::GetJobsFromLists(std::vector<Club*>& clubsCanApplyPrefCountry,
                                              std::vector<Club*>& clubsCanApplyNotPrefCountry,
                                              std::vector<Club*>& clubsCannotApplyPrefCountry,
                                              std::vector<Club*>& clubsCannotApplyNotPrefCountry)
{
    std::vector<Club*> list;
    TakeUpTo(clubsCanApplyPrefCountry, 8, list);
    TakeUpTo(clubsCanApplyNotPrefCountry, 4, list);
    TakeUpTo(clubsCannotApplyPrefCountry, 8, list);
    TakeUpTo(clubsCannotApplyNotPrefCountry, 4, list);
    // The order of this array is the order of preference for the second club of a turn: applicable
    // clubs abroad, then unreachable home clubs, then the remainder.
    std::vector<Club*>* rest[] = {&clubsCanApplyNotPrefCountry, &clubsCannotApplyPrefCountry,
                                  &clubsCannotApplyNotPrefCountry};
    // A turn takes one applicable home club and one of the first other group with clubs left; it
    // may pass 24 by one, as the turn is not cut short.
    while (list.size() < static_cast<size_t>(kMergeTarget)) {
        if (!clubsCanApplyPrefCountry.empty()) TakeFront(clubsCanApplyPrefCountry, list);
        auto other = std::find_if(std::begin(rest), std::end(rest), [](auto* group) { return !group->empty(); });
        // Once these three groups are empty the merge ends, so the list can be shorter than 24.
        // With groups of 20, 1, 20 and 2 the quotas give 19, and the turns then lead to 21, 23 and
        // 25.
        if (other == std::end(rest)) break;
        TakeFront(**other, list);
    }
    return list;
}

std::vector<Club*> JobLists::PopulateJobsList(const Request& request, const std::vector<std::unique_ptr<Club>>& clubs,
                                              const JobManager::Slots& jobs, TRVUser& user, const Club* myClub)
{
    // Tested before the career selection, which may still hold the last career list chosen and has
    // no effect in this mode.
    if (request.gameMode == GameMode::AnyClub) return AnyClubList(request.anyClubLeague);
    if (request.gameMode != GameMode::Career) return {};
    switch (request.careerModeSelection) {
    case CareerModeSelection::Standard: {
        std::vector<Club*> listed = Vacancies(jobs);
        // Runs after the vacancies are collected, because the helper uses that list to avoid
        // adding a club twice.
        if (request.fakeJobs) JobLists::AddOutOfReachClubs(listed, clubs, user, myClub, JobLists::kOutOfReachJobs);
        return listed;
    }
    case CareerModeSelection::AgentSearch: return AgentSearch(request, clubs, jobs, user, myClub);
    default: {
        const Theme theme = ThemeOf(request.careerModeSelection);
        if (!theme.filter) return {};
        return ThematicList(theme, clubs, user);
    }
    }
}

std::vector<Club*> JobLists::RotatedVacancies(const JobManager::Slots& jobs, int32_t latestJob)
{
    std::vector<Club*> rows;
    const int count = static_cast<int>(jobs.size());
    // The second modulo handles a negative latestJob, for which % gives a negative result: with 10
    // slots, -1 becomes -1, then 9. There must be at least one slot, as count is the divisor.
    const int start = ((latestJob % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        // The walk wraps round: with 10 slots and start 7 it visits 7, 8, 9 and then 0 to 6. A
        // repeated club keeps the place of its first visit.
        const auto& job = jobs[static_cast<size_t>((i + start) % count)];
        if (job && HasLeague(job->_club) && !Contains(rows, job->_club)) rows.push_back(job->_club);
    }
    return rows;
}

void JobLists::AddOutOfReachClubs(std::vector<Club*>& listed, const std::vector<std::unique_ptr<Club>>& clubs, TRVUser& user,
                                  const Club* myClub, int count)
{
    std::vector<Club*> candidates;
    for (const auto& owned : clubs) {
        Club* club = owned.get();
        if (club == myClub || !HasLeague(club) || club->_countryID != user._prefCountry) continue;
        if (user.CanApplyForJob(club) || Contains(listed, club)) continue;
        candidates.push_back(club);
    }
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        // The draw is used as an index, so it has to stay below the number of candidates. The
        // erase then makes this drawing without replacement: no candidate is drawn twice, and the
        // loop ends early when they run out.
        const int drawn = host::Random::Range(0, static_cast<int>(candidates.size()));
        listed.push_back(candidates[drawn]);
        candidates.erase(candidates.begin() + drawn);
    }
}
