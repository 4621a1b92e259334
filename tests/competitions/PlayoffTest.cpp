/*
 * Builds small league pyramids, ends each season with a chosen table, plays the play-off ties and
 * checks in which tier clubs land. Build puts clubs, leagues and generated fixtures into shared
 * registries, and Finish reports a league's last match, which puts clubs into the play-off
 * fixtures. Legs then returns those fixtures by date, Play reports a score for one, and
 * HandlePromotionRelegation moves the clubs. The order matters: play-off fixtures have no clubs
 * until the leagues end, and the turnover reads the play-off results.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "CompetitionsTestWorld.h"
#include "competitions/FixtureGenerator.h"

namespace {

using PlayoffType = League::PlayoffType;

// Small synthetic pyramids of one country: each league's clubs are named by the final table
// position they are given ("2.3" is third in tier 2), and its fixtures come from the generator.
class Playoffs : public ::testing::Test {
protected:
    // The relegation and promotion fields hold the direct places only; a play-off place comes on
    // top, so promotion 2 with a Standard play-off gives a promotion count of 3.
    struct Shape {
        int tier, teams, relegation, promotion;
        PlayoffType playoffs;
        bool bottom;
        bool split = false;
    };

    // Clubs come first, then leagues, then fixtures, and only then the season ends. Leagues finish
    // in the order of the shapes, so with tiers given from the top the lowest league ends last.
    void Build(Country country, const std::vector<Shape>& shapes, int outsideClubs = 0)
    {
        DateManager::SetDate(host::Date(2020, 6, 7));
        for (const Shape& s : shapes)
            for (int i = 1; i <= s.teams; ++i)
                world.AddClub(country, s.tier, std::to_string(s.tier) + "." + std::to_string(i));
        for (int i = 1; i <= outsideClubs; ++i)
            world.AddClub(country, OutsideTier(country), "out." + std::to_string(i));
        for (const Shape& s : shapes) {
            const std::string id = "E_" + std::to_string(s.tier);
            // These two types get no play-off id; tier 2 with another type gets E_2_P.
            const std::string playoffID = s.playoffs == PlayoffType::None || s.playoffs == PlayoffType::OneUpOneDown ? "" : id + "_P";
            CompetitionManager::Leagues.push_back(std::make_shared<League>(id, "League " + std::to_string(s.tier), id, country,
                                                                           s.tier, s.teams, s.relegation, s.promotion,
                                                                           playoffID, s.playoffs, s.bottom, s.split));
        }
        FixtureManager::AddFixtures(generator.GenerateFixtures(true));
        for (const auto& league : CompetitionManager::Leagues) Finish(*league);
    }

    // The clubs' points follow their names; the league's last match ends its season.
    void Finish(League& league)
    {
        for (Club* club : league.GetLeagueTable()) {
            // The number after the dot is the place: 2.3 gets 1000 - 30 = 970 points and 2.4 gets
            // 960, so no two clubs of a league are level and no tie-break is needed.
            const int position = std::stoi(club->_clubName.substr(club->_clubName.find('.') + 1));
            club->_leagueInfo.points = 1000 - 10 * position;
        }
        league.SetClubRanks();
        // With one match left, the single report below ends the season, and the generated league
        // fixtures need not be played.
        league.matchesRemaining = 1;
        Fixture last;
        last._compID = league._compID;
        last._fixtureType = FixtureType::League;
        league.ReportMatchResult(last);
    }

    // Clubs outside the leagues sit one tier below the country's built-in pyramid.
    static int OutsideTier(Country country) { return CompetitionManager::GetLeagueCountForCountry(country) + 1; }

    static std::vector<Fixture*> Legs(const std::string& playoffID)
    {
        std::vector<Fixture*> legs = FixtureManager::GetAllFixturesForCompetition(playoffID);
        // The sort is stable so that legs on the same date keep their stored order. The tests rely
        // on fixed positions: in a Standard play-off 0 and 1 are first legs, 2 and 3 the returns.
        std::stable_sort(legs.begin(), legs.end(), [](auto* a, auto* b) { return a->_matchDate < b->_matchDate; });
        return legs;
    }
    static std::string Pairing(const Fixture& f)
    {
        return (f._homeTeam ? f._homeTeam->_clubName : "-") + " v " + (f._awayTeam ? f._awayTeam->_clubName : "-");
    }
    static void Play(Fixture& f, int home, int away)
    {
        f._homeScore = static_cast<uint8_t>(home);
        f._awayScore = static_cast<uint8_t>(away);
        f._played = true;
        CompetitionManager::ReportMatchResult(f);
    }
    Club& Named(const std::string& name)
    {
        // The first match wins, so names must be unique where this is used; an unknown name throws
        // and fails the test.
        for (const auto& club : World::Clubs())
            if (club->_clubName == name) return *club;
        throw std::runtime_error("no club " + name);
    }
    std::string TierOf(const std::string& name) { return std::to_string(Named(name).GetTier(false)); }

    CompetitionsTestWorld world;
    FixtureGenerator generator;
};

TEST_F(Playoffs, StandardSemiFinalsFinalAndTurnover)
{
    // Tier 1 sends down three, and tier 2 sends up two directly plus the play-off winner, so the
    // sizes balance. Three outside clubs are more than the two that tier 2 needs.
    Build(Country::England, {{1, 6, 3, 0, PlayoffType::None, false}, {2, 8, 2, 2, PlayoffType::Standard, true}}, 3);
    League& second = *CompetitionManager::GetLeagueByID("E_2");
    EXPECT_EQ(second.GetPromotionCount(false), 3);
    EXPECT_EQ(second.GetRelegationCount(false), 2);

    std::vector<Fixture*> s = Legs("E_2_P");
    ASSERT_EQ(s.size(), 5u);
    // Third meets sixth and fourth meets fifth, with the lower club at home in the first leg. The
    // final comes last and is still empty.
    const std::vector<std::string> pairings = {"2.6 v 2.3", "2.5 v 2.4", "2.3 v 2.6", "2.4 v 2.5", "- v -"};
    for (size_t i = 0; i < s.size(); ++i) EXPECT_EQ(Pairing(*s[i]), pairings[i]) << i;
    EXPECT_EQ(s[2]->_replay, s[0]->_gameID);
    EXPECT_EQ(s[3]->_replay, s[1]->_gameID);

    Play(*s[0], 1, 0);
    EXPECT_FALSE(CompetitionManager::GoToExtraTime(*s[0])); // a first leg never goes to extra time
    // 2.6 won the first leg 1-0, so a 1-0 lead for 2.3 here makes it 1-1 over both legs, though
    // this match alone is not level.
    s[2]->_homeScore = 1;
    EXPECT_TRUE(CompetitionManager::GoToExtraTime(*s[2])); // level on aggregate
    // Lost on penalties: the shoot-out goals in the score decide the tie.
    Play(*s[2], 1 + 4, 0 + 5);
    Play(*s[1], 0, 2);
    EXPECT_EQ(Pairing(*s[4]), "- v -"); // the final waits for the fourth semi-final leg
    Play(*s[3], 0, 0);
    // 2.6 goes through 6-5, from 1 + 5 against 0 + 5, and 2.4 goes through 2-0. The winner of the
    // first pairing takes the home side.
    EXPECT_EQ(Pairing(*s[4]), "2.6 v 2.4");

    EXPECT_EQ(CompetitionManager::GetRevenueType(*s[4]), 2);
    EXPECT_EQ(CompetitionManager::GetRevenueType(*s[0]), 0);
    EXPECT_TRUE(CompetitionManager::GoToExtraTime(*s[4]));
    EXPECT_EQ(second.PromotionPlayoffWinner(), nullptr);
    Play(*s[4], 1, 2);
    EXPECT_EQ(second.PromotionPlayoffWinner(), &Named("2.4"));

    CompetitionManager::HandlePromotionRelegation();
    for (const char* up : {"2.1", "2.2", "2.4"}) EXPECT_EQ(TierOf(up), "1") << up;
    for (const char* down : {"1.4", "1.5", "1.6", "2.3", "2.5", "2.6"}) EXPECT_EQ(TierOf(down), "2") << down;
    const std::string outside = std::to_string(OutsideTier(Country::England));
    for (const char* out : {"2.7", "2.8"}) EXPECT_EQ(TierOf(out), outside) << out;
    // Which outside clubs come up is left open, so the test counts them: three less the two that
    // replace 2.7 and 2.8 leaves one.
    int outsideLeft = 0;
    for (const auto& club : World::Clubs())
        outsideLeft += club->_clubName.rfind("out.", 0) == 0 && club->GetTier(false) == OutsideTier(Country::England);
    EXPECT_EQ(outsideLeft, 1);
    EXPECT_EQ(second.GetTeamCount(), 8);
    EXPECT_EQ(CompetitionManager::GetLeagueByID("E_1")->GetTeamCount(), 6);
}

TEST_F(Playoffs, SharedRelegationPlayoffIsFilledByTheLeagueEndingLast)
{
    // Tier 1 relegation play-off against tier 2's third; tier 2 also plays the outside clubs.
    DateManager::SetDate(host::Date(2020, 6, 7));
    // With one direct place each way, second-placed 2.2 meets fifth-placed 1.5, while 2.5 defends
    // its place against an outside club. Both leagues must have ended before the two clubs of the
    // top tie are known.
    Build(Country::Germany, {{1, 6, 1, 0, PlayoffType::OneDownOneUp, false},
                             {2, 6, 1, 1, PlayoffType::OneUpAndOneDown, true}},
          4);
    std::vector<Fixture*> top = Legs("E_1_P");
    std::vector<Fixture*> bottom = Legs("E_2_P");
    ASSERT_EQ(top.size(), 2u);
    // Tier 2 finished after tier 1 (built in that order), so it filled both play-offs.
    EXPECT_EQ(Pairing(*top[0]), "2.2 v 1.5");
    EXPECT_EQ(Pairing(*top[1]), "1.5 v 2.2");
    EXPECT_EQ(bottom[0]->_awayTeam, &Named("2.5"));
    EXPECT_EQ(bottom[0]->_homeTeam->_clubName.rfind("out.", 0), 0u);
    EXPECT_EQ(top[1]->_replay, top[0]->_gameID);

    Play(*top[0], 2, 1);
    top[1]->_homeScore = 1;
    // 1.5 has 1 + 1 goals and 2.2 has 2 + 0, so the tie is level; the goal 1.5 scored away does
    // not break it.
    EXPECT_TRUE(CompetitionManager::GoToExtraTime(*top[1]));
    // The tie is left at 2-2 with no shoot-out goals added, which gives neither a winner nor a
    // loser.
    Play(*top[1], 1, 0);
    Play(*bottom[0], 0, 0);
    Play(*bottom[1], 3, 0); // the tier-2 club stays up
    League& first = *CompetitionManager::GetLeagueByID("E_1");
    League& second = *CompetitionManager::GetLeagueByID("E_2");
    EXPECT_TRUE(first.HasRelegationPlayoff());
    EXPECT_EQ(first.RelegationPlayoffLoser(), nullptr); // level: no decision read
    EXPECT_EQ(second.PromotionPlayoffWinner(), nullptr);
    EXPECT_EQ(first.GetRelegationCount(false), 2);
}

TEST_F(Playoffs, RelegationAlternatesBetweenSplitLeaguesBelow)
{
    // Four clubs go down and two come up from each lower league, so all three leagues can keep
    // their size.
    Build(Country::England, {{1, 8, 4, 0, PlayoffType::None, false},
                             {2, 6, 0, 2, PlayoffType::None, true, true},
                             {3, 6, 0, 2, PlayoffType::None, true, true}});
    CompetitionManager::HandlePromotionRelegation();
    // Going up from the last place, clubs drop in turn to tier 2 and tier 3: 1.8 to 2, 1.7 to 3,
    // 1.6 to 2, 1.5 to 3. Tier 3 clubs rise straight to tier 1.
    const std::map<std::string, std::string> tiers = {{"1.8", "2"}, {"1.7", "3"}, {"1.6", "2"}, {"1.5", "3"},
                                                      {"2.1", "1"}, {"2.2", "1"}, {"3.1", "1"}, {"3.2", "1"}};
    for (const auto& [club, tier] : tiers) EXPECT_EQ(TierOf(club), tier) << club;
}

TEST_F(Playoffs, ADecidedRelegationPlayoffNamesItsWinnerAndLoserAndSwapsThem)
{
    Build(Country::Germany, {{1, 6, 2, 0, PlayoffType::OneDownOneUp, false},
                             {2, 6, 1, 2, PlayoffType::OneUpAndOneDown, true}},
          4);
    League& first = *CompetitionManager::GetLeagueByID("E_1");
    League& second = *CompetitionManager::GetLeagueByID("E_2");
    EXPECT_EQ(first.GetRelegationCount(false), 3);
    EXPECT_EQ(second.GetPromotionCount(false), 3);

    std::vector<Fixture*> top = Legs("E_1_P");
    std::vector<Fixture*> bottom = Legs("E_2_P");
    ASSERT_EQ(Pairing(*top[0]), "2.3 v 1.4");
    Play(*top[0], 2, 0);
    Play(*top[1], 1, 0); // 2.3 through on aggregate, 2-1
    Play(*bottom[0], 0, 1);
    Play(*bottom[1], 0, 0); // the tier-2 club keeps its place
    // One tie answers both leagues: tier 1 reads its loser from it and tier 2 its winner.
    EXPECT_EQ(first.RelegationPlayoffLoser(), &Named("1.4"));
    EXPECT_EQ(second.PromotionPlayoffWinner(), &Named("2.3"));
    // Null here means that no club goes down through the play-off, since 2.5 beat the outside club
    // 1-0 over two legs.
    EXPECT_EQ(second.RelegationPlayoffLoser(), nullptr);

    CompetitionManager::HandlePromotionRelegation();
    for (const char* up : {"2.1", "2.2", "2.3"}) EXPECT_EQ(TierOf(up), "1") << up;
    for (const char* down : {"1.4", "1.5", "1.6", "2.5"}) EXPECT_EQ(TierOf(down), "2") << down;
    EXPECT_EQ(TierOf("2.6"), std::to_string(OutsideTier(Country::Germany)));
    for (const auto& league : CompetitionManager::Leagues) EXPECT_EQ(league->GetTeamCount(), 6) << league->_compID;
}

TEST_F(Playoffs, AnUnplayedTwoLeggedPlayoffSwapsNobody)
{
    Build(Country::Germany, {{1, 6, 1, 0, PlayoffType::OneDownOneUp, false},
                             {2, 6, 1, 1, PlayoffType::OneUpAndOneDown, true}},
          4);
    // No leg has been played, so only direct places change hands, such as 2.1 for 1.6, and no
    // error is raised. A Standard play-off without a winner throws instead, as the next test
    // shows.
    CompetitionManager::HandlePromotionRelegation();
    EXPECT_EQ(TierOf("1.5"), "1");
    EXPECT_EQ(TierOf("2.2"), "2");
    EXPECT_EQ(TierOf("2.5"), "2");
    EXPECT_EQ(TierOf("2.1"), "1");
    EXPECT_EQ(TierOf("1.6"), "2");
    for (const auto& league : CompetitionManager::Leagues) EXPECT_EQ(league->GetTeamCount(), 6) << league->_compID;
}

TEST_F(Playoffs, ATurnoverThatCannotBeSettledMovesNoClub)
{
    // The second league's final is never played, and the bottom league lacks outside clubs.
    const struct {
        const char* name;
        bool playFinal;
        int outside;
        const char* message;
    } cases[] = {
        {"final missing a winner", false, 3, "Playoff final has no winner League 2"},
        {"too few outside clubs", true, 1, "Not enough dummy clubs to promote: England 2"},
    };
    for (const auto& c : cases) {
        CompetitionsTestWorld fresh;
        // Leagues and fixtures are static, so they are cleared here to keep one case out of the
        // next.
        FixtureManager::HardReset();
        CompetitionManager::Leagues.clear();
        DateManager::SetDate(host::Date(2020, 6, 7));
        std::vector<Club*> all;
        for (int i = 1; i <= 6; ++i) all.push_back(&fresh.AddClub(Country::England, 1, "1." + std::to_string(i)));
        for (int i = 1; i <= 8; ++i) all.push_back(&fresh.AddClub(Country::England, 2, "2." + std::to_string(i)));
        for (int i = 1; i <= c.outside; ++i) all.push_back(&fresh.AddClub(Country::England, OutsideTier(Country::England), "out"));
        CompetitionManager::Leagues.push_back(std::make_shared<League>("E_1", "League 1", "E_1", Country::England, 1, 6, 3, 0,
                                                                       "", PlayoffType::None, false, false));
        CompetitionManager::Leagues.push_back(std::make_shared<League>("E_2", "League 2", "E_2", Country::England, 2, 8, 2, 2,
                                                                       "E_2_P", PlayoffType::Standard, true, false));
        FixtureManager::AddFixtures(generator.GenerateFixtures(true));
        for (const auto& league : CompetitionManager::Leagues) Finish(*league);
        std::vector<Fixture*> s = Legs("E_2_P");
        for (int i = 0; i < 4; ++i) Play(*s[static_cast<size_t>(i)], 1, 0);
        if (c.playFinal) Play(*s[4], 2, 0);

        // The tiers are noted after the play-offs and before the turnover, so a turnover that
        // stopped halfway would leave some club different from this list.
        std::vector<int> tiers;
        for (Club* club : all) tiers.push_back(club->GetTier(false));
        try {
            CompetitionManager::HandlePromotionRelegation();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->GetTier(false), tiers[i]) << c.name << " club " << i;
    }
}

TEST_F(Playoffs, APlayoffWithTheWrongPlaceholdersFailsNamingTheLeagueAndFillsNothing)
{
    DateManager::SetDate(host::Date(2020, 6, 7));
    for (int i = 1; i <= 8; ++i) world.AddClub(Country::England, 2, "2." + std::to_string(i));
    auto league = std::make_shared<League>("E_2", "League 2", "E_2", Country::England, 2, 8, 2, 2, "E_2_P",
                                           PlayoffType::Standard, true, false);
    CompetitionManager::Leagues.push_back(league);
    FixtureManager::AddFixtures(generator.GenerateFixtures(true));
    // One semi-final leg lost.
    auto& all = FixtureManager::AllFixtures;
    all.erase(std::find_if(all.begin(), all.end(), [](const auto& f) { return f->_compID == "E_2_P"; }));
    try {
        // Filling happens as the league ends, so the error comes out of this call.
        Finish(*league);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("League 2"), std::string::npos) << e.what();
    }
    // The mismatch must be found before a club is placed; otherwise some of the remaining fixtures
    // would have a home club here.
    for (Fixture* f : FixtureManager::GetAllFixturesForCompetition("E_2_P")) EXPECT_EQ(f->_homeTeam, nullptr);
}

} // namespace
