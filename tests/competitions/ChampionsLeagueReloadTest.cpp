/*
 * Saves a Champions League at several stages and checks that a load restores its round, open
 * matches and group tables, with nothing carried over from the game loaded before. The kit plays
 * the competition forward, and snapshots taken beside each save serve as the expected values. The
 * later tests cover the repair of a club named in two groups: first through a whole save and load,
 * then by calling the replacement search directly with a made-up fixture list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ContinentalKit.h"
#include "ContinentalReload.h"
#include "host/core/Log.h"

namespace {

// Plays the round's fixtures in date order until `count` of them are played.
void PlaySome(ContinentalKit& kit, int round, size_t count)
{
    // Fixtures already played count too, so `count` is a total for the round and not a number of
    // further matches.
    size_t played = 0;
    for (Fixture* f : kit.Round(round)) {
        if (played == count) return;
        if (!f->_played) ContinentalKit::Play(*f, reload::Varied(*f).first, reload::Varied(*f).second);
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
    reload::SaveList saves;
    std::map<std::string, reload::State> states;
    // The save and the snapshot must be taken at the same moment, as the name is all that links
    // them. The order of the calls matters as well: saves[0] and saves[1] are read by index at the
    // end.
    const auto keep = [&](const std::string& name) {
        saves.emplace_back(name, reload::Save());
        states[name] = reload::Snapshot(kit.champions());
    };
    keep("qualifying");
    EXPECT_EQ(states["qualifying"].round, 2);
    // Round 2 has 6 ties, and a tie closes with its second leg: 8 matches are 6 first legs and 2
    // second legs, which leaves 6 - 2 = 4.
    EXPECT_EQ(states["qualifying"].remaining, 4);
    kit.PlayRound(2, reload::Varied);
    PlaySome(kit, 3, 40);
    keep("groups");
    kit.PlayRound(3, reload::Varied);
    PlaySome(kit, 4, 11);
    keep("knock-outs");
    kit.PlayRound(4, reload::Varied);
    kit.PlayRound(5, reload::Varied);
    kit.PlayRound(6, reload::Varied);
    kit.PlayRound(7, [](const Fixture&) { return std::pair{2, 1}; });
    keep("finished");
    // The group stage has 96 matches, and 96 - 40 = 56. In round 4 the 11 matches played are 8
    // first legs and 3 second legs, so 8 - 3 = 5 ties stay open.
    EXPECT_EQ(states["groups"].remaining, 56);
    EXPECT_EQ(states["knock-outs"].round, 4);
    EXPECT_EQ(states["knock-outs"].remaining, 5);
    EXPECT_EQ(states["finished"].round, 7);
    EXPECT_EQ(states["finished"].remaining, 0);

    reload::ExpectEachReloadsAfterAnyOther(saves, states, kit.champions(), "Champions League", "LCha");
    // Before the group draw a reload shows no groups, whatever was loaded before.
    reload::Load(saves[1].second);
    reload::Load(saves[0].second);
    EXPECT_TRUE(kit.champions().GetGroup(0).empty());
}

TEST(ChampionsLeagueReload, TheRegistrysResetForgetsTheLastGamesCompetition)
{
    ContinentalKit kit;
    // Playing on to round 4 fills the group tables, so an empty group after the reset shows that
    // it was cleared.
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
    // One matchday of 8 groups is 16 matches. In order of date and id, the first two fixtures
    // belong to group 0 and the third opens group 1.
    PlaySome(kit, 3, 16);
    std::vector<Fixture*> groupFixtures = ContinentalDraw::ByDateThenID(kit.Round(3));
    // Group 1's first club also named in the place of group 0's second: group 1 gets a stand-in.
    Club* twice = groupFixtures[2]->_homeTeam;
    Club* dropped = groupFixtures[0]->_awayTeam;
    // The whole round is rewritten, not one match, so that the dropped club is gone from group 0
    // and the other club stands in both groups when the load rebuilds them.
    for (Fixture* f : kit.Round(3)) {
        if (f->_homeTeam == dropped) ContinentalDraw::SetClubs(*f, twice, f->_awayTeam, -1);
        if (f->_awayTeam == dropped) ContinentalDraw::SetClubs(*f, f->_homeTeam, twice, -1);
    }
    host::Log::ResetCounts();
    reload::Load(reload::Save());
    ChampionsLeague& league = kit.champions();
    std::vector<Club*> group0;
    std::vector<Club*> group1;
    for (const CupEntry& e : league.GetGroup(0)) group0.push_back(e._club);
    for (const CupEntry& e : league.GetGroup(1)) group1.push_back(e._club);
    // The club keeps its place in the earlier group and loses the one in the later group.
    EXPECT_EQ(std::count(group0.begin(), group0.end(), twice), 1);
    EXPECT_EQ(std::count(group1.begin(), group1.end(), twice), 0);
    // The replacement enters the table but gets no fixtures, which is how it is told from the
    // other clubs of group 1.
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
        // The search goes by club ids, so these fixtures need no club pointers. The list holds raw
        // pointers while `fakes` owns the objects, so `fakes` must outlive the last search.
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
    // Wales has no league and its clubs are now all taken, so the search widens to the world and
    // takes the first club there.
    Club* anyone = kit.champions().ReplaceDuplicateClub(compFixtures, *wales[0]);
    ASSERT_NE(anyone, nullptr);
    EXPECT_EQ(anyone, World::Clubs().front().get());
}
