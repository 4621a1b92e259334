/*
 * Plays the fixtures of a generated season up to a fixed day, keeps a snapshot of the league
 * tables and playoff ties, then wipes the competition state and rebuilds it from the serialised
 * fixtures alone. The managers and the calendar are static, so both halves share them, and the
 * reset has to come after the snapshot and before the load. The rebuilt state must equal the
 * snapshot although the calendar was moved to another season in between. A second test loads a
 * fixture of a competition nobody knows and expects an exception and no fixtures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "CompetitionsTestWorld.h"
#include "competitions/FixtureGenerator.h"
#include "host/core/Random.h"

namespace {

using Row = std::tuple<int, int, int, int, int>;

// Copies the rows out as plain values in table order, so a snapshot survives the reset and
// comparing two of them checks the ranking as well as the numbers.
std::vector<std::vector<Row>> Tables()
{
    std::vector<std::vector<Row>> tables;
    for (const auto& league : CompetitionManager::Leagues) {
        std::vector<Row>& rows = tables.emplace_back();
        for (const Club* c : league->GetLeagueTable())
            rows.emplace_back(c->_clubID, c->_leagueRank, c->_leagueInfo.points, c->_leagueInfo.goalDiff, c->_leagueInfo.played);
    }
    return tables;
}

// A game saved after week 30 of 2020/21 and loaded in a run whose calendar is another season's.
TEST(SeasonReload, AGameSavedInMidSeasonReloadsItsTablesPlayoffsAndCalendar)
{
    CompetitionsTestWorld world;
    world.AddLeagueClubs();
    world.AddBelowLeagueClubs();
    world.AddContinentalClubs();
    CompetitionManager::InitialiseLoadedGame(true);
    DateManager::SetDate(host::Date(2020, 6, 7));
    // A fixed seed makes the scores drawn below repeatable.
    host::Random::InitState(3);
    FixtureManager::GenerateFixtures(true);

    const host::Date week31 = FixtureGenerator::GetGameDateFromTargetDate({31, 2, 1, 1});
    DateManager::SetDate(week31);
    // Day by day, as the season plays: a cup's draw and its replays make fixtures of later days.
    host::Date day = week31;
    // Starts at the earliest fixture before week31; with none earlier, the loop below plays
    // nothing.
    for (const auto& f : FixtureManager::AllFixtures) day = std::min(day, f->_matchDate);
    for (; day < week31; day = day.AddDays(1)) {
        for (Fixture* f : FixtureManager::GetFixturesForDate(day)) {
            // A tie without a home team cannot be played yet, and a played one must not be
            // reported twice.
            if (!f->_homeTeam || f->_played) continue;
            f->_homeScore = static_cast<uint8_t>(host::Random::Range(0, 4));
            f->_awayScore = static_cast<uint8_t>(host::Random::Range(0, 3));
            // A tie settled now goes to a shoot-out, its goals counted in the score.
            const bool mayBeLevel = f->_homeScore == f->_awayScore || f->_replay >= 0;
            if (mayBeLevel && CompetitionManager::GoToExtraTime(*f)) {
                f->_homePenalties = 5;
                f->_awayPenalties = 4;
                // The shoot-out is added to the score, so a 2-2 becomes 7-6.
                f->_homeScore = static_cast<uint8_t>(f->_homeScore + 5);
                f->_awayScore = static_cast<uint8_t>(f->_awayScore + 4);
            }
            f->_played = true;
            CompetitionManager::ReportMatchResult(*f);
        }
    }
    const auto tables = Tables();
    const host::Date weekOne = FixtureGenerator::weekOne;
    // The fixtures stand back to back, with no count or separator between them.
    std::vector<uint8_t> file;
    for (const auto& f : FixtureManager::AllFixtures) {
        const std::vector<uint8_t> bytes = f->Serialize();
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    const std::vector<const Fixture*> playoffs = [] {
        std::vector<const Fixture*> list;
        for (const auto& f : FixtureManager::AllFixtures)
            if (f->_fixtureType == FixtureType::Playoffs) list.push_back(f.get());
        return list;
    }();
    std::vector<std::tuple<std::string, int, int, std::string>> playoffState;
    for (const Fixture* f : playoffs) playoffState.emplace_back(f->_compID, f->_homeTeamID, f->_awayTeamID, f->_dateString);

    CompetitionManager::HardReset();
    // League figures are stored on the clubs themselves, so they are cleared separately; otherwise
    // old numbers could pass for reloaded ones.
    for (const auto& club : World::Clubs()) club->ClearLeagueInfo();
    // A different season, so weekOne can only match below if the load sets it back.
    FixtureGenerator::SetSeason(2025);
    FixtureManager::LoadFixtures(file);
    CompetitionManager::InitialiseLoadedGame(false);

    EXPECT_EQ(FixtureGenerator::weekOne, weekOne);
    EXPECT_EQ(Tables(), tables);
    std::vector<std::tuple<std::string, int, int, std::string>> reloaded;
    for (const auto& f : FixtureManager::AllFixtures)
        if (f->_fixtureType == FixtureType::Playoffs)
            reloaded.emplace_back(f->_compID, f->_homeTeamID, f->_awayTeamID, f->_dateString);
    // Both lists are sorted because only their content has to match, not the order of the
    // fixtures.
    std::sort(reloaded.begin(), reloaded.end());
    std::sort(playoffState.begin(), playoffState.end());
    EXPECT_EQ(reloaded, playoffState);

    // A played fixture of the file has been counted: reporting it again changes no table.
    for (const auto& f : FixtureManager::AllFixtures) {
        if (!f->_played) continue;
        CompetitionManager::ReportMatchResult(*f);
        break;
    }
    EXPECT_EQ(Tables(), tables);
}

TEST(SeasonReload, AFixtureOfAnUnknownCompetitionFailsTheLoad)
{
    CompetitionsTestWorld world;
    Fixture stray;
    stray._compID = "X_9";
    stray._dateString = "9/1/2020";
    EXPECT_THROW(FixtureManager::LoadFixtures(stray.Serialize()), std::runtime_error);
    EXPECT_TRUE(FixtureManager::AllFixtures.empty());
}

} // namespace
