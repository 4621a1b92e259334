/*
 * Runs the stages a continental competition goes through after its clubs are known, working on
 * fixtures, group tables and clubs that its callers own. The competition's fixtures are the record
 * everything is derived from: group tables, current round and open match count are all recomputed
 * from them, and a draw is made by writing clubs into fixtures that already exist. Finishing a
 * knock-out round goes from played legs to decided ties to winners to the next round's fixtures,
 * with the checks done first and a throw on failure. The final hands out honours and prizes, with
 * extra rewards when the user's own club wins.
 */
#include "competitions/ContinentalCup.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"
#include "simulation/MoraleManager.h"

namespace continental {

namespace {

std::string RoundText(const std::string& name, int32_t round)
{
    return name + " round " + std::to_string(round);
}

bool PlaysIn(const std::vector<Fixture*>& fixtures, int32_t clubID)
{
    return std::any_of(fixtures.begin(), fixtures.end(), [&](const Fixture* f) { return f->InvolvesClub(clubID); });
}

} // namespace

// A fixture with a negative _replay is a first leg or a single match, so it needs extra time only
// when level in the final round. Otherwise _replay holds the first leg's game id and both legs
// decide. After 2-1 and then 2-1, each side has 3 goals and 1 away goal, so play goes on; after
// 1-0 and then 2-1 the aggregate is 2-2, but away goals are 1 to 0 and the tie is settled.
bool GoToExtraTime(const Fixture& fixture, int32_t finalRound)
{
    if (fixture._replay < 0) return fixture._round == finalRound && fixture._homeScore == fixture._awayScore;
    const Fixture* first = ContinentalDraw::FirstLegOf(FixtureManager::GetAllFixturesForCompetition(fixture._compID), fixture);
    // A missing first leg, or a fixture that names itself as its first leg, means no extra time.
    return first && first != &fixture && ContinentalDraw::TieLevel(*first, fixture);
}

// The pointer leads into the group's own vector, so use it before the group is sorted or grows;
// afterwards it may show another club's row. When nothing matches, groupIndex is left unwritten.
CupEntry* FindEntry(std::vector<Group*>& groups, const Club* club, size_t* groupIndex)
{
    for (size_t g = 0; g < groups.size(); ++g)
        for (CupEntry& entry : *groups[g])
            if (club && entry._club == club) {
                if (groupIndex) *groupIndex = g;
                return &entry;
            }
    return nullptr;
}

Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate,
                           const std::vector<const Club*>& placed)
{
    auto free = [&](const Club* club) {
        return !PlaysIn(compFixtures, club->_clubID) && std::find(placed.begin(), placed.end(), club) == placed.end();
    };
    std::vector<Club*> candidates;
    if (const League* league = CompetitionManager::GetLeague(duplicate.GetCountry(), 1)) {
        // This is a copy, so sorting by rating leaves the league's own table order alone.
        candidates = league->GetLeagueTable();
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    }
    for (Club* club : candidates)
        if (free(club)) return club;
    for (const auto& club : World::Clubs())
        if (club->_countryID == duplicate._countryID && free(club.get())) return club.get();
    for (const auto& club : World::Clubs())
        if (free(club.get())) return club.get();
    return nullptr;
}

// Works greedily and never revisits an earlier tie. unseeded must be at least as long as seeded,
// and index k in both lists stands for the same group.
void DrawSeededTies(const std::vector<Club*>& seeded, const std::vector<Club*>& unseeded,
                    const std::vector<Fixture*>& fixtures, int32_t prize)
{
    const size_t n = seeded.size();
    std::vector<bool> drawn(n, false);
    for (size_t k = 0; k < n; ++k) {
        size_t pick = n;
        for (size_t m = 0; m < n && pick == n; ++m)
            if (m != k && !drawn[m] && unseeded[m]->_countryID != seeded[k]->_countryID) pick = m;
        // Fallback that drops both the group and the country rule. With three groups and no shared
        // countries, k=0 takes 1 and k=1 takes 0, so k=2 is left with unseeded club 2 from its own
        // group. One club is still undrawn at each step, so pick ends below n.
        for (size_t m = 0; m < n && pick == n; ++m)
            if (!drawn[m]) pick = m;
        drawn[pick] = true;
        ContinentalDraw::LayTie(fixtures, k, seeded[k], unseeded[pick]);
        Pay(seeded[k], prize);
        Pay(unseeded[pick], prize);
    }
}

// groupFixtures must be in the order the matchdays were laid out, because group g is read from
// fixtures 2g and 2g+1: group 1 comes from fixtures 2 and 3.
std::vector<Group> RebuildGroups(const std::vector<Fixture*>& groupFixtures, size_t groupCount,
                                 const std::vector<Fixture*>& compFixtures)
{
    std::vector<Group> groups(groupCount);
    std::unordered_map<int32_t, size_t> groupOf;
    std::vector<const Club*> placed;
    auto place = [&](size_t g, Club* club) {
        if (!club) return;
        if (groupOf.count(club->_clubID)) {
            host::Log::Info("Replacing " + club->_clubName + " ... ");
            club = ReplaceDuplicateClub(compFixtures, *club, placed);
            if (!club) return;
            host::Log::Info("... with " + club->_clubName);
        }
        groupOf.emplace(club->_clubID, g);
        // A replacement has no fixture in the competition, so only this list stops a second
        // duplicate from getting the same club.
        placed.push_back(club);
        groups[g].emplace_back(club);
    };
    // Home then away of both matches gives back draw positions 0 to 3, which is the order that
    // rows level on everything keep when sorted.
    for (size_t g = 0; g < groupCount && 2 * g + 1 < groupFixtures.size(); ++g) {
        const Fixture& first = *groupFixtures[2 * g];
        const Fixture& second = *groupFixtures[2 * g + 1];
        place(g, first._homeTeam);
        place(g, first._awayTeam);
        place(g, second._homeTeam);
        place(g, second._awayTeam);
    }
    auto entry = [&](int32_t clubID) -> CupEntry* {
        auto found = groupOf.find(clubID);
        if (found == groupOf.end()) return nullptr;
        for (CupEntry& row : groups[found->second])
            if (row._club->_clubID == clubID) return &row;
        return nullptr;
    };
    for (const Fixture* fixture : groupFixtures) {
        // Relies on date order: nothing after the first unplayed match is counted.
        if (!fixture->_played) break;
        CupEntry* home = entry(fixture->_homeTeamID);
        CupEntry* away = entry(fixture->_awayTeamID);
        if (home && away) ContinentalDraw::AddGroupResult(home->_info, away->_info, *fixture);
    }
    for (Group& group : groups) ContinentalDraw::SortGroup(group);
    return groups;
}

// With no fixtures currentRound keeps the value passed in and matchesRemaining becomes 0; it is
// also 0 once all are played.
void DeriveCounters(const std::vector<Fixture*>& byDate, int32_t& currentRound, int32_t& matchesRemaining)
{
    auto open = std::find_if(byDate.begin(), byDate.end(), [](const Fixture* f) { return !f->_played; });
    if (open != byDate.end())
        currentRound = (*open)->_round;
    else if (!byDate.empty())
        currentRound = std::max_element(byDate.begin(), byDate.end(), [](const Fixture* a, const Fixture* b) {
                           return a->_round < b->_round;
                       })[0]->_round;
    matchesRemaining = ContinentalDraw::OpenMatches(byDate, currentRound);
}

std::vector<ContinentalDraw::Tie> CompletedTies(std::string_view compID, const std::string& name, int32_t round)
{
    std::vector<Fixture*> played;
    std::vector<Fixture*> secondLegs;
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(compID)) {
        if (fixture->_round != round || !fixture->_played) continue;
        played.push_back(fixture);
        if (fixture->_replay >= 0) secondLegs.push_back(fixture);
    }
    // Half of the played matches must be second legs: 8 played need 4.
    if (secondLegs.size() != played.size() / 2)
        throw std::runtime_error("Leg count does not match up in " + RoundText(name, round));
    std::vector<ContinentalDraw::Tie> ties;
    for (const Fixture* second : secondLegs) {
        // Searching only the played matches makes an unplayed first leg count as missing.
        const Fixture* first = ContinentalDraw::FirstLegOf(played, *second);
        if (!first || first->_replay >= 0)
            throw std::runtime_error("Corresponding first leg doesn't exist in " + RoundText(name, round));
        const ContinentalDraw::Tie tie = ContinentalDraw::TieWinner(*first, *second);
        if (!tie.winner || !tie.loser) throw std::runtime_error("Winner not decided in a leg of " + RoundText(name, round));
        ties.push_back(tie);
    }
    return ties;
}

KnockOutDraw CompleteKnockOutRound(std::string_view compID, const std::string& name, int32_t round)
{
    KnockOutDraw draw;
    for (const ContinentalDraw::Tie& tie : CompletedTies(compID, name, round)) draw.winners.push_back(tie.winner);
    const std::vector<Fixture*> next = ContinentalDraw::RoundFixtures(compID, round + 1);
    const size_t n = next.size();
    // With 4 winners, 4 fixtures mean two ties over two legs, while 2 fixtures mean two single
    // matches; any other number is refused.
    const bool twoLegs = n == draw.winners.size();
    if (!twoLegs && n * 2 != draw.winners.size())
        throw std::runtime_error("Incorrect number of fixtures found for " + RoundText(name, round + 1));
    // Shuffling a copy keeps draw.winners in the order of the decided ties.
    std::vector<Club*> drawn = draw.winners;
    Utils::Shuffle(drawn);
    if (twoLegs) {
        for (size_t t = 0; t < n / 2; ++t) {
            // Fixtures come sorted by date, so the earlier half holds the first legs and the later
            // half the returns.
            ContinentalDraw::LayTie(next, t, drawn[2 * t], drawn[2 * t + 1]);
        }
        // Only second legs are counted, matching how OpenMatches counts a two-legged round.
        draw.matchesRemaining = static_cast<int32_t>(n / 2);
    } else {
        for (size_t j = 0; j < n; ++j) ContinentalDraw::SetClubs(*next[j], drawn[2 * j], drawn[2 * j + 1], -1);
        draw.matchesRemaining = static_cast<int32_t>(n);
    }
    return draw;
}

Club* CrownWinner(const Fixture& final, const std::string& name, int32_t& holder, const FinalHonours& honours)
{
    Club* winner = final.GetWinner();
    Club* loser = final.GetLoser();
    // Checked before the holder, history or money is touched, so a throw here changes nothing.
    if (!winner || !loser) throw std::runtime_error("Winner not decided in the final of " + name);
    holder = winner->_clubID;
    TRVUser* user = CompetitionManager::CurrentUser();
    if (user) user->competitionHistoryManager.AddCupWinner(final._compID, winner->_clubID, true);
    Pay(winner, honours.winnerPrize);
    Pay(loser, honours.loserPrize);
    Club* mine = World::MyClub();
    // A final the user's club played in, even one it lost, sets no headline here.
    if (!final.InvolvesClub(mine))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TeamWinsCups, winner->_clubID, final._compID, -1, -1, 1);
    // The winner is not null, so having no user club also returns here and mine is valid below.
    if (mine != winner) return winner;
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition(false, 1, final._compID);
    if (user) user->IncreaseCupWins(final._compID, DateManager::GetDate().Year());
    RewardsList::NewReward(honours.reward, 0);
    AchievementManager::UnlockAchievement(honours.achievement);
    // The treble is tested inside the double, so a domestic cup without the league unlocks
    // neither.
    if (winner->HasWonLeague()) {
        AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
        if (winner->HasWonDomesticCup()) AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
    }
    RateAppManager::RateOurApp();
    return winner;
}

void Pay(Club* club, int32_t amount)
{
    if (club && amount != 0) club->GetFinanceController().GrantAwardMoney(amount);
}

// The groups must already be sorted, as a row's index is taken as its finishing place.
void PostGroupFinish(const std::vector<Group*>& groups)
{
    const Club* mine = World::MyClub();
    if (!mine) return;
    constexpr std::array<TickerTapePanelType, 4> ByPosition = {
        TickerTapePanelType::ChampLeagueKnockOutQual, TickerTapePanelType::ChampLeagueKnockOutQual,
        TickerTapePanelType::ChampLeagueKnockoutFailUEFAQual, TickerTapePanelType::ChampLeagueKnockoutFail};
    for (const Group* group : groups)
        for (size_t position = 0; position < group->size() && position < ByPosition.size(); ++position)
            if ((*group)[position]._club == mine)
                TickerTapeList::NewMessage(mine, ByPosition[position], std::nullopt, "ButtonOkay", 0);
}

} // namespace continental
