#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "ContinentalKit.h"
#include "host/core/Log.h"

namespace {

using Row = std::tuple<int, int, int, int, int>;  // points, goal difference, goals for, played, club id

struct State {
    int round = 0;
    int remaining = 0;
    std::vector<std::vector<Row>> groups;
    bool operator==(const State&) const = default;
};

State Snapshot(const ChampionsLeague& league)
{
    State state{league.GetCurrentRound(), league.GetMatchesRemaining(), {}};
    for (int g = 0; g < ChampionsLeague::GroupCount; ++g) {
        std::vector<Row>& rows = state.groups.emplace_back();
        for (const CupEntry& e : league.GetGroup(g))
            rows.emplace_back(e._info.points, e._info.goalDiff, e._info.goalsFor, e._info.played, e._club->_clubID);
        // Rows level on every key may stand either way round after a rebuild.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
            if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
            if (std::get<2>(a) != std::get<2>(b)) return std::get<2>(a) > std::get<2>(b);
            return std::get<4>(a) < std::get<4>(b);
        });
    }
    return state;
}

std::vector<uint8_t> Save()
{
    std::vector<uint8_t> file;
    for (const auto& f : FixtureManager::AllFixtures) {
        const std::vector<uint8_t> bytes = f->Serialize();
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

void Reload(const std::vector<uint8_t>& file)
{
    CompetitionManager::HardReset();
    FixtureManager::LoadFixtures(file);
    CompetitionManager::InitialiseLoadedGame(false);
}

std::pair<int, int> Varied(const Fixture& f)
{
    return {f._gameID % 3, (f._gameID / 3) % 2};
}

// Plays the round's fixtures in date order until `count` of them are played.
void PlaySome(ContinentalKit& kit, int round, size_t count)
{
    size_t played = 0;
    for (Fixture* f : kit.Round(round)) {
        if (played == count) return;
        if (!f->_played) ContinentalKit::Play(*f, Varied(*f).first, Varied(*f).second);
        ++played;
    }
}

} // namespace

TEST(ChampionsLeagueReload, EveryStageReloadsItsRoundTablesAndOpenMatchesAfterAnyOtherSave)
{
    ContinentalKit kit;
    kit.PlayTo(2);
    // Round 2's first legs and two second legs.
    PlaySome(kit, 2, 8);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> saves;
    std::map<std::string, State> states;
    const auto keep = [&](const std::string& name) {
        saves.emplace_back(name, Save());
        states[name] = Snapshot(kit.champions());
    };
    keep("qualifying");
    EXPECT_EQ(states["qualifying"].round, 2);
    EXPECT_EQ(states["qualifying"].remaining, 4);
    kit.PlayRound(2, Varied);
    PlaySome(kit, 3, 40);
    keep("groups");
    kit.PlayRound(3, Varied);
    PlaySome(kit, 4, 11);
    keep("knock-outs");
    kit.PlayRound(4, Varied);
    kit.PlayRound(5, Varied);
    kit.PlayRound(6, Varied);
    kit.PlayRound(7, [](const Fixture&) { return std::pair{2, 1}; });
    keep("finished");
    EXPECT_EQ(states["groups"].remaining, 56);
    EXPECT_EQ(states["knock-outs"].round, 4);
    EXPECT_EQ(states["knock-outs"].remaining, 5);
    EXPECT_EQ(states["finished"].round, 7);
    EXPECT_EQ(states["finished"].remaining, 0);

    for (const auto& [first, firstFile] : saves) {
        for (const auto& [name, file] : saves) {
            Reload(firstFile);
            Reload(file);
            const State loaded = Snapshot(kit.champions());
            EXPECT_EQ(loaded.round, states[name].round) << first << " then " << name;
            EXPECT_EQ(loaded.remaining, states[name].remaining) << first << " then " << name;
            EXPECT_EQ(loaded.groups, states[name].groups) << first << " then " << name;
            EXPECT_EQ(kit.champions().Name(), "Champions League");
            EXPECT_EQ(kit.champions().ShortName(), "LCha");
        }
    }
    // Before the group draw a reload shows no groups, whatever was loaded before.
    Reload(saves[1].second);
    Reload(saves[0].second);
    EXPECT_TRUE(kit.champions().GetGroup(0).empty());
}

TEST(ChampionsLeagueReload, TheRegistrysResetForgetsTheLastGamesCompetition)
{
    ContinentalKit kit;
    kit.PlayTo(4);
    CompetitionManager::HardReset();
    EXPECT_EQ(kit.champions().GetCurrentRound(), 0);
    EXPECT_EQ(kit.champions().GetMatchesRemaining(), 0);
    EXPECT_TRUE(kit.champions().GetGroup(3).empty());
    EXPECT_TRUE(kit.champions().Name().empty());
}

TEST(ChampionsLeagueReload, AClubMetTwiceInTheGroupsIsReplacedByAClubPlayingNoFixture)
{
    ContinentalKit kit;
    kit.PlayTo(3);
    PlaySome(kit, 3, 16);
    std::vector<Fixture*> groupFixtures = ContinentalDraw::ByDateThenID(kit.Round(3));
    // Group 1's first club also named in the place of group 0's second: group 1 gets a stand-in.
    Club* twice = groupFixtures[2]->_homeTeam;
    Club* dropped = groupFixtures[0]->_awayTeam;
    for (Fixture* f : kit.Round(3)) {
        if (f->_homeTeam == dropped) ContinentalDraw::SetClubs(*f, twice, f->_awayTeam, -1);
        if (f->_awayTeam == dropped) ContinentalDraw::SetClubs(*f, f->_homeTeam, twice, -1);
    }
    host::Log::ResetCounts();
    Reload(Save());
    ChampionsLeague& league = kit.champions();
    std::vector<Club*> group0;
    std::vector<Club*> group1;
    for (const CupEntry& e : league.GetGroup(0)) group0.push_back(e._club);
    for (const CupEntry& e : league.GetGroup(1)) group1.push_back(e._club);
    EXPECT_EQ(std::count(group0.begin(), group0.end(), twice), 1);
    EXPECT_EQ(std::count(group1.begin(), group1.end(), twice), 0);
    Club* stand = nullptr;
    for (Club* club : group1)
        if (FixtureManager::GetAllFixturesForClubInCompetition(club->_clubID, "UEFA_1").empty()) stand = club;
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Info), "... with " + stand->_clubName);
    // Its country's best-rated free top-league club, when the country has a league.
    if (CompetitionManager::GetLeague(twice->_countryID, 1)) {
        EXPECT_EQ(stand->_countryID, twice->_countryID);
    }
}

TEST(ChampionsLeagueReload, WithNoFreeTopLeagueClubTheReplacementComesFromTheCountryThenTheWorld)
{
    ContinentalKit kit;
    std::vector<Fixture*> all = FixtureManager::GetAllFixturesForCompetition("UEFA_1");
    const std::vector<Club*> spain = CompetitionManager::GetLeague(Country::Spain, 1)->GetLeagueTable();
    // Every Spanish top-flight club "plays": a replacement is a lower Spanish club.
    std::vector<std::unique_ptr<Fixture>> fakes;
    std::vector<Fixture*> compFixtures = all;
    for (Club* club : spain) {
        auto f = std::make_unique<Fixture>();
        f->_homeTeamID = club->_clubID;
        f->_awayTeamID = -1;
        compFixtures.push_back(f.get());
        fakes.push_back(std::move(f));
    }
    Club* stand = kit.champions().ReplaceDuplicateClub(compFixtures, *spain[0]);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->_countryID, Country::Spain);
    EXPECT_NE(stand->_tier, 1);

    std::vector<Club*> wales;
    for (const auto& club : World::Clubs())
        if (club->_countryID == Country::Wales) wales.push_back(club.get());
    for (Club* club : wales) {
        auto f = std::make_unique<Fixture>();
        f->_homeTeamID = club->_clubID;
        compFixtures.push_back(f.get());
        fakes.push_back(std::move(f));
    }
    Club* anyone = kit.champions().ReplaceDuplicateClub(compFixtures, *wales[0]);
    ASSERT_NE(anyone, nullptr);
    EXPECT_EQ(anyone, World::Clubs().front().get());
}
