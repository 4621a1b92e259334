// The seed world's first season as the generator makes it: the friendlies' pots match, every
// cup draws its first round and the seven super cups with initial winners are played.
#include "tools/LoadedSeed.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Builds the whole first season anew for each test, from the installed club file through leagues
// and cups to the fixture list, so the tests share no changed state.
class SeedSeason : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<uint8_t>& clubsFile = LoadedSeed::Installed().clubsFile;
        // The file holds clubs back to back: Deserialize returns the index after the club it read,
        // and the loop ends when that reaches the file's size.
        for (int index = 0; index < static_cast<int>(clubsFile.size());) {
            auto club = std::make_unique<Club>();
            index = club->Deserialize(clubsFile, index, 6);
            store.world.AddClub(std::move(club));
        }
        store.CurrentUser = std::make_unique<TRVUser>();
        // The managers work on static state and find the clubs through this pointer, so it is set
        // before leagues and cups are built; the resets clear what an earlier test left behind.
        DataManager::Instance = &store;
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DateManager::SetDate(host::Date(2020, 6, 7));
        CompetitionManager::InitialiseLeagues();
        CompetitionManager::InitialiseCups();
        // Reset after the set-up, so that the warnings counted later come from generating fixtures
        // alone.
        host::Log::ResetCounts();
        fixtures = generator.GenerateFixtures(true);
    }
    void TearDown() override
    {
        // The managers are emptied and the pointer cleared while the store still exists; it dies
        // with the fixture object right after.
        CompetitionManager::HardReset();
        DataManager::Instance = nullptr;
    }

    // Declared first and so destroyed last, after the generator and the fixtures that were made
    // from its clubs.
    DataManager store;
    FixtureGenerator generator;
    FixtureGenerator::FixtureList fixtures;
};

TEST_F(SeedSeason, FriendlyPotsMatchSoEveryLeagueClubPlaysEachRound)
{
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 0) << host::Log::LastMessage(host::Log::Level::Warning);
    // Round, then club id, then the number of friendlies that club plays in the round, home or
    // away.
    std::map<int, std::map<int32_t, int>> games;
    for (const auto& f : fixtures) {
        if (f->_fixtureType != FixtureType::Friendly) continue;
        ++games[f->_round][f->_homeTeamID];
        ++games[f->_round][f->_awayTeamID];
    }
    // Friendlies expected per round. Each puts two clubs on the pitch, so 383 pairs make 766
    // appearances and 379 make 758.
    const std::map<int, size_t> pairs = {{1, 383}, {2, 383}, {3, 379}};
    for (const auto& [round, count] : pairs) {
        size_t played = 0;
        for (const auto& [club, n] : games[round]) played += static_cast<size_t>(n);
        EXPECT_EQ(played, 2 * count) << "round " << round;
        for (const auto& club : store.Clubs) {
            if (!club->GetCurrentLeague()) continue;
            // Exactly one game: 0 means that a club was left over, 2 that it was drawn twice.
            EXPECT_EQ(games[round][club->_clubID], 1) << "round " << round << " club " << club->_clubID;
        }
    }
}

TEST_F(SeedSeason, EveryCupDrawsItsFirstRoundAndSevenSuperCupsArePlayed)
{
    std::map<std::string, int> drawnTies;
    std::set<std::string> superCups;
    size_t cupFixtures = 0, continental = 0;
    for (const auto& f : fixtures) {
        switch (f->_fixtureType) {
        case FixtureType::DomCup:
            ++cupFixtures;
            // Only ties with both teams known count as drawn; later rounds add to cupFixtures
            // alone.
            if (f->_round == 1 && f->_homeTeam && f->_awayTeam) ++drawnTies[f->_compID];
            break;
        case FixtureType::WinnersCup:
            superCups.insert(f->_compID);
            break;
        case FixtureType::Champs:
        case FixtureType::Euro:
        case FixtureType::Copa:
            ++continental;
            break;
        default:
            break;
        }
    }
    ASSERT_EQ(drawnTies.size(), 17u);
    // Each cup must have as many drawn ties as its first round has matches, so one tie with an
    // open side is enough to fail.
    for (const auto& cup : CompetitionManager::Cups) EXPECT_EQ(drawnTies[cup->_compID], cup->GetRound(1)->_matchCount) << cup->_compID;
    EXPECT_EQ(cupFixtures, 963u);
    EXPECT_EQ(superCups, (std::set<std::string>{"AS", "BS", "ES", "FS", "GS", "IS", "SS"}));
    EXPECT_EQ(continental, 475u);
    // The 1145 are the friendlies, 383 + 383 + 379; the next three terms repeat the counts above,
    // and 14299 is left for the types the switch passes over. The sum is 16889, so a change to any
    // competition's size must be carried over here.
    EXPECT_EQ(fixtures.size(), 14299u + 1145u + 7u + 475u + 963u);
}

} // namespace
