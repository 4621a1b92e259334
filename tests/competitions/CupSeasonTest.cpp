/*
 * Plays whole built-in cups from first draw to final, with a save and reload on the way, to show
 * that the fixtures carry enough to restore a cup's progress. MakeCalendar lays out empty fixtures
 * for all rounds, RoundComplete draws the first, and then NextMatch and PlayOut alternate until no
 * drawn match is left. Each reported result may add a replay or fill the next round's empty
 * fixtures, which NextMatch then picks up. Cups and fixtures are static state and are discarded at
 * the reload, so they are looked up afresh by id.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "CupTestKit.h"
#include "host/core/Random.h"

namespace {

// The calendar's fixtures of a cup: empty ones for every round, a second leg after each first
// leg of a two-legged round.
void MakeCalendar(CupKit& kit, CupData& cup)
{
    for (const auto& round : cup._rounds) {
        const bool twoLeg = round->_roundType == CupData::RoundType::TwoLeg;
        for (int i = 0; i < round->_matchCount; ++i) {
            kit.Add(round->_roundIndex, nullptr, nullptr, FixtureGenerator::GetGameDateFromTargetDate(round->_targetDates[0]));
            if (twoLeg)
                kit.Add(round->_roundIndex, nullptr, nullptr,
                        FixtureGenerator::GetGameDateFromTargetDate(round->_targetDates[1]));
        }
    }
}

// The next fixture of the cup with its clubs drawn, earliest first.
Fixture* NextMatch(const std::string& cupID)
{
    Fixture* next = nullptr;
    for (const auto& f : FixtureManager::AllFixtures)
        if (f->_compID == cupID && !f->_played && f->_homeTeam && (!next || f->_matchDate < next->_matchDate))
            next = f.get();
    return next;
}

// A result as the match end leaves it: a tie that must be settled now goes to a shoot-out
// whose goals count in the score.
void PlayOut(Fixture& fixture)
{
    DateManager::SetDate(fixture._matchDate);
    fixture._homeScore = static_cast<uint8_t>(host::Random::Range(0, 3));
    fixture._awayScore = static_cast<uint8_t>(host::Random::Range(0, 3));
    // A second leg may be level on aggregate without being level itself, so any fixture with a
    // linked match is put to GoToExtraTime too.
    const bool mayBeLevel = fixture._homeScore == fixture._awayScore || fixture._replay >= 0;
    if (mayBeLevel && CompetitionManager::GoToExtraTime(fixture)) {
        fixture._homePenalties = 5;
        fixture._awayPenalties = 4;
        // The shoot-out goals are added to the score, so a 1-1 draw is reported as 6-5 with
        // penalties of 5-4. The home side wins each shoot-out.
        fixture._homeScore = static_cast<uint8_t>(fixture._homeScore + 5);
        fixture._awayScore = static_cast<uint8_t>(fixture._awayScore + 4);
    }
    // Marked as played before reporting, so NextMatch cannot return it again.
    fixture._played = true;
    CompetitionManager::ReportMatchResult(fixture);
}

// Lists the open ties round by round, giving one value to compare before and after the reload.
std::vector<int32_t> OpenTies(const CupData& cup)
{
    std::vector<int32_t> open;
    for (const auto& round : cup._rounds) open.push_back(round->_matchesRemaining);
    return open;
}

std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Draw(const std::string& cupID, int round)
{
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> rows;
    for (const auto& f : FixtureManager::AllFixtures)
        if (f->_compID == cupID && f->_round == round) rows.emplace_back(f->_gameID, f->_homeTeamID, f->_awayTeamID, f->_replay);
    // Sorting by game id makes the comparison independent of the order in which fixtures are
    // stored.
    std::sort(rows.begin(), rows.end());
    return rows;
}

CupData& Cup(const std::string& id) { return static_cast<CupData&>(*CompetitionManager::GetCompetition(id)); }

// A built-in cup played from its first draw to its final, saved and loaded again between the
// last tie of round 2 and the first match of round 3.
TEST(CupSeason, ACupSavedBetweenRoundsReloadsItsDrawAndPlaysOnToTheFinal)
{
    for (const char* id : {"E_C3", "R_1C", "E_C2"}) {
        SCOPED_TRACE(id);
        CupKit kit;
        kit.world.AddLeagueClubs();
        kit.world.user.competitionHistoryManager.InitialiseCupWinners(
            kit.world.user.competitionHistoryManager.GetNumManageableCups());
        // A fixed seed makes draws and scores the same on every run.
        host::Random::InitState(7);
        CompetitionManager::InitialiseCups();
        // Set before MakeCalendar, whose Add calls name a round but no cup.
        kit.cup = std::static_pointer_cast<CupData>(CompetitionManager::GetCompetition(id));
        MakeCalendar(kit, Cup(id));
        Cup(id).RoundComplete(nullptr, true);

        bool reloaded = false;
        int replays = 0;
        while (Fixture* match = NextMatch(id)) {
            PlayOut(*match);
            // Second legs also set _replay, so the round type is needed to count true replays
            // only.
            replays += match->_replay >= 0 && Cup(id).GetRound(match->_round)->_roundType == CupData::RoundType::ReplayOnDraw;
            // Saves once, at the first moment round 2 has no open ties; after that the loop simply
            // plays on.
            if (reloaded || Cup(id).GetRound(2)->_matchesRemaining != 0) continue;
            const std::vector<int32_t> open = OpenTies(Cup(id));
            const auto round3 = Draw(id, 3);
            // Fixtures are written back to back into one buffer, which LoadFixtures has to split
            // again. The numbers of open ties are not written separately.
            std::vector<uint8_t> file;
            for (const auto& f : FixtureManager::AllFixtures) {
                const std::vector<uint8_t> bytes = f->Serialize();
                file.insert(file.end(), bytes.begin(), bytes.end());
            }
            // Both static lists are emptied, so match must not be used from here on. The fixtures
            // are loaded before the cups are built, and the checks below expect the open ties to
            // be right as soon as InitialiseCups returns.
            CompetitionManager::HardReset();
            FixtureManager::HardReset();
            FixtureManager::LoadFixtures(file);
            CompetitionManager::InitialiseCups();
            EXPECT_EQ(OpenTies(Cup(id)), open);
            EXPECT_EQ(Draw(id, 3), round3);
            EXPECT_NE(std::get<1>(round3.front()), -1) << "round 3 was drawn before the save";
            reloaded = true;
        }
        EXPECT_TRUE(reloaded);
        CupData& cup = Cup(id);
        for (int32_t open : OpenTies(cup)) EXPECT_EQ(open, 0);
        // Includes the replays added along the way, so no tie may be left behind unplayed.
        for (const auto& f : FixtureManager::AllFixtures) EXPECT_TRUE(f->_played) << f->_round;
        Club* winner = cup.GetCupWinner();
        ASSERT_NE(winner, nullptr);
        const auto* history = kit.world.user.competitionHistoryManager.GetCupWinners(id);
        ASSERT_TRUE(history && !history->empty());
        // The winner has to be recorded as the newest entry in the history, not just be known to
        // the cup.
        EXPECT_EQ(history->back(), winner->_clubID);
        // Proves that the run really went through the replay path for this cup.
        if (std::string(id) == "R_1C") {
            EXPECT_GT(replays, 0);
        }
    }
}

} // namespace
