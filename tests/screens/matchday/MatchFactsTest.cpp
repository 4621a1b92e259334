// The facts around the match: round names by the competition id's length, the shoot-out scores,
// and the post-match table's rotation through the world's leagues.
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "model/Club.h"
#include "screens/matchday/MatchFacts.h"
#include "screens/matchday/PMLeagueTable_Panel.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MatchFactsTest, OnlyCupsAndContinentalMatchesNameTheirRound)
{
    struct Case {
        const char* id;
        bool round;
    };
    // The length decides: ids of 1, 3 and 5 characters show no round, those of 4 and 6 do. "E_2_P"
    // has 5 and so counts with the leagues, although it is longer than the cup's "E_1C".
    const Case cases[] = {{"F", false}, {"E_1", false}, {"U23", false}, {"E_2_P", false}, {"E_1C", true}, {"UEFA_1", true}};
    for (const Case& c : cases) EXPECT_EQ(MatchFacts::ShowsRound(c.id), c.round) << c.id;

    Fixture league;
    league._compID = "E_1";
    EXPECT_EQ(MatchFacts::CompetitionLine(league), CompetitionManager::GetCompetitionName("E_1"));
    EXPECT_EQ(MatchFacts::RoundName(league), "");
}

TEST(MatchFactsTest, TheResultsTitleNamesTheCupRoundButNeverAnEmptyOne)
{
    // The competitions are static state. The cups must be set up before a round of "E_1C" can have
    // a name, and the reset at the end keeps them out of later tests.
    CompetitionManager::HardReset();
    CompetitionManager::InitialiseCups();
    struct Case {
        const char* id;
        int round;
        std::string line;
    };
    // "UEFA_1" is long enough to show a round, but its round 4 has no name here, so the line must
    // end after the competition and not in a bare " - ". Round 9 of "E_1C" does have one and gets
    // it appended.
    const Case cases[] = {
        {"E_1", 1, CompetitionManager::GetCompetitionName("E_1")},
        {"E_2_P", 2, CompetitionManager::GetCompetitionName("E_2_P")},
        {"E_1C", 9, CompetitionManager::GetCompetitionName("E_1C") + " - Semi Final"},
        {"UEFA_1", 4, CompetitionManager::GetCompetitionName("UEFA_1")},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture._compID = c.id;
        fixture._round = static_cast<uint8_t>(c.round);
        EXPECT_EQ(MatchFacts::CompetitionLine(fixture), c.line) << c.id;
    }
    CompetitionManager::HardReset();
}

TEST(MatchFactsTest, TheFullTimeLineLeavesTheShootOutOut)
{
    Club home;
    home._clubName = "Home";
    Fixture fixture;
    fixture._homeTeam = &home;
    // 1-1, then 4-3 on penalties: the scores hold the shoot-out goals. The away club is missing.
    fixture._homeScore = 5;
    fixture._awayScore = 4;
    fixture._homePenalties = 4;
    fixture._awayPenalties = 3;
    EXPECT_EQ(MatchFacts::FullTimeLine(fixture), "Full time: Home 1-1 ???");
}

class LeagueRotationTest : public HostFixture {
protected:
    static int32_t Leagues(int32_t country) { return CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(country)); }

    // Countries with leagues, in number order.
    static std::vector<int32_t> CountriesWithLeagues()
    {
        std::vector<int32_t> countries;
        // Country::Max is the end of the range and not a country itself. Counting upwards makes
        // front() and back() the two ends between which the rotation wraps.
        for (int32_t c = 0; c < static_cast<int32_t>(Country::Max); ++c)
            if (Leagues(c) > 0) countries.push_back(c);
        return countries;
    }

    // Puts the panel straight into the middle of a rotation. The start values have to match the
    // current ones, because they mark where the tour of our own leagues began, and tableSetUp is
    // set by hand since no table is opened here.
    PMLeagueTable_Panel* Start(int32_t country, int32_t tier)
    {
        auto* panel = host::GameObject::Create("Tables")->AddComponent<PMLeagueTable_Panel>();
        panel->startCountry = panel->currentCountry = country;
        panel->startTier = panel->currentTier = tier;
        panel->tableSetUp = true;
        return panel;
    }
};

TEST_F(LeagueRotationTest, OurLowerLeaguesThenTheHigherOnesThenTheNextCountry)
{
    const std::vector<int32_t> countries = CountriesWithLeagues();
    ASSERT_GE(countries.size(), 2u);
    int32_t ours = countries.front();
    // Picks the country with the most leagues; on a tie the first one stays. At least 3 are needed
    // so that a start at tier 2 has both a lower and a higher league left to visit.
    for (int32_t c : countries)
        if (Leagues(c) > Leagues(ours)) ours = c;
    const int32_t count = Leagues(ours);
    ASSERT_GE(count, 3);
    // From tier 2: the lower leagues, then the top one.
    std::vector<int32_t> expected;
    // With 4 leagues, for example, the expected order after tier 2 is 3, 4, 1.
    for (int32_t tier = 3; tier <= count; ++tier) expected.push_back(tier);
    expected.push_back(1);
    PMLeagueTable_Panel* panel = Start(ours, 2);
    std::vector<int32_t> tiers;
    for (size_t i = 0; i < expected.size(); ++i) {
        // A step of the full viewing time turns the table by exactly one league.
        panel->Step(panel->viewLeagueDuration);
        EXPECT_EQ(panel->currentCountry, ours);
        tiers.push_back(panel->currentTier);
    }
    EXPECT_EQ(tiers, expected);
    // Half the viewing time changes nothing, but it is kept: the second half completes it and
    // moves on to another country's top league.
    panel->Step(panel->viewLeagueDuration / 2);
    EXPECT_EQ(panel->currentTier, 1);
    panel->Step(panel->viewLeagueDuration / 2);
    EXPECT_NE(panel->currentCountry, ours);
    EXPECT_EQ(panel->currentTier, 1);
    EXPECT_TRUE(panel->seenAllOurLeaguesOnce);

    // From the last country round to the first; our own country is then shown from the top.
    panel->currentCountry = countries.back();
    panel->currentTier = Leagues(countries.back());
    // Called directly, the change of league does not wait for the viewing time. The last tier of
    // the last country is the point where the rotation has to wrap.
    panel->GetNextLeague();
    EXPECT_EQ(panel->currentCountry, countries.front());
    EXPECT_EQ(panel->currentTier, 1);
    panel->currentCountry = ours;
    panel->currentTier = 1;
    // The tour of our own leagues is done, so tier 1 is now followed by 2, the league the rotation
    // started from.
    panel->GetNextLeague();
    EXPECT_EQ(panel->currentTier, 2);

    // A disabled table stops turning.
    panel->gameObject()->SetActive(false);
    // Deactivating the object clears the flag that Start had set by hand.
    EXPECT_FALSE(panel->tableSetUp);
}

} // namespace
