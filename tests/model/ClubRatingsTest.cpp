/*
 * Checks the figures a club derives from its state: staff and academy ratings, healing,
 * attractiveness, ticket demand, signing limits, season and league totals, recent form and target
 * bands. The tests write the club's fields directly, call a getter or updater and compare the
 * result with hand-worked numbers. A new fixture is built for each test, but inside a test the
 * steps build on each other: cached ratings, running totals and queued messages stay until
 * something resets them.
 */
#include "ClubTestWorld.h"

#include "host/core/GameObject.h"
#include "model/Player.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

namespace {

class ClubRatingsTest : public ::testing::Test {
protected:
    ClubWorld world;
    Club& club = *world.club;

    // Makes a squad member with just an ID and a country. The ID is the number of stored records
    // plus one, so it stays distinct even after a test has emptied the squad: the store owns the
    // player, and the squad holds a plain pointer.
    Player& Sign(Country country)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(world.store.world.PlayerRecords().size() + 1);
        player->_countryID = country;
        Player* held = world.store.world.AddPlayer(std::move(player));
        club._squad._allPlayers.push_back(held);
        return *held;
    }
    // Returns one static player whose country is overwritten at each call, so a reference from an
    // earlier call shows the latest country. He is in neither the store nor the squad and does not
    // count toward the limit under test.
    Player& Candidate(Country country)
    {
        static Player candidate;
        candidate._countryID = country;
        return candidate;
    }
};

TEST_F(ClubRatingsTest, StaffRatingIsTheMeanOfTheOccupiedPostsAndClearsTheDifficulty)
{
    world.Hire(StaffType::Manager, 70);
    world.Hire(StaffType::Scout, 55);
    // A value other than -1 is needed to see that working out the staff rating throws it away. The
    // rating itself is (70 + 55) / 2 = 62.5, cut to 62.
    club.caclulatedJobDifficulty = 30;
    EXPECT_EQ(club.GetStaffRating(), 62);
    EXPECT_EQ(club.caclulatedJobDifficulty, -1);
    world.Hire(StaffType::Coach, 90);
    EXPECT_EQ(club.GetStaffRating(), 62) << "cached until updated";
    // Hiring does not drop the cached rating; it takes this call to work it out again: (70 + 55 +
    // 90) / 3 = 71.67, cut to 71.
    club.UpdateStaffRating();
    EXPECT_EQ(club.GetStaffRating(), 71);
}

TEST_F(ClubRatingsTest, SizeAcademyHealingAndFinancialTier)
{
    struct SizeCase {
        int32_t rating;
        float size;
    };
    for (const SizeCase& c : {SizeCase{60, 67.5f}, SizeCase{50, 64.0f}, SizeCase{70, 68.0f}}) {
        club._clubRating = c.rating;
        EXPECT_FLOAT_EQ(club.GetClubSizeRating(), c.size) << c.rating;
    }

    club._youthLevel = 3;
    EXPECT_EQ(club.GetAcademyRating(), 58) << "(24 + 152) / 3 without an academy manager";
    world.Hire(StaffType::AcademyManager, 70);
    EXPECT_EQ(club.GetAcademyRating(), 72);

    club._medicalLevel = 2;
    EXPECT_FLOAT_EQ(club.GetHealingModifier(), 0.7f * 0.98f);
    world.Hire(StaffType::Physiotherapist, 80);
    EXPECT_FLOAT_EQ(club.GetHealingModifier(), 1.1f * 0.98f);
    // Training intensity belongs to the user, so it has no part in the two checks above. From here
    // on, 0 adds 0.05 and 2 takes 0.05 away, after the product and not multiplied into it.
    world.ManagedByUser();
    world.user().trainingIntensity = 0;
    EXPECT_FLOAT_EQ(club.GetHealingModifier(), 1.1f * 0.98f + 0.05f);
    world.user().trainingIntensity = 2;
    EXPECT_FLOAT_EQ(club.GetHealingModifier(), 1.1f * 0.98f - 0.05f);

    for (auto [tier, financial] : {std::pair{1, 1}, {5, 5}, {8, 5}}) {
        club._tier = static_cast<int8_t>(tier);
        EXPECT_EQ(club.GetFinancialTier(), financial);
    }
}

TEST_F(ClubRatingsTest, AttractivenessMovesWithTheMonthTheRankAndLastSeason)
{
    club._clubRating = 60;
    club._tier = 1;
    club._lastSeasonRank = 10;
    // The date is global and the rank is a field of the club, so both are set before the figure is
    // asked for. Comparing with a base keeps the unchanging parts out of the expected numbers.
    auto at = [&](int month, int rank) {
        DateManager::SetDate(host::Date(2022, month, 10));
        club._leagueRank = static_cast<int8_t>(rank);
        return club.GetClubAttractiveness();
    };
    const float base = at(6, 1);
    EXPECT_FLOAT_EQ(at(1, 1), base + 1.0f);
    EXPECT_FLOAT_EQ(at(5, 2), base);
    EXPECT_FLOAT_EQ(at(3, 4), base - 0.5f);
    EXPECT_FLOAT_EQ(at(3, 0), base) << "a rank below 1 adds nothing";

    // At a last-season rank of 10 the term was zero and not (8 - 10) x 0.5 = -1, or the difference
    // here would be 4 instead of 3.
    club._lastSeasonRank = 2;
    EXPECT_FLOAT_EQ(at(6, 1), base + 3.0f) << "a major country: (8 - 2) x 0.5";
    club._countryID = Country::Netherlands;
    // Taken while last season's rank is still 2, so that the subtraction leaves that term alone.
    // The tolerance is there because subtracting two floats loses their last digits.
    const float dutch = at(6, 1);
    club._lastSeasonRank = 10;
    EXPECT_NEAR(dutch - at(6, 1), 2.0f / 1.5f, 1e-4);

    club._clubRating = 200;
    EXPECT_FLOAT_EQ(at(6, 1), 97.0f);
}

TEST_F(ClubRatingsTest, FanDesireAndTickets)
{
    club._seasonStats.won = 20;
    club._seasonStats.drawn = 5;
    club._seasonStats.lost = 5;
    EXPECT_FLOAT_EQ(club.FanDesire(), 0.0225f * 1.05f);
    club._seasonStats.won = 0;
    club._seasonStats.lost = 40;
    EXPECT_FLOAT_EQ(club.FanDesire(), 0.0225f * 0.85f);
    EXPECT_EQ(club.GetTicketDemand(), static_cast<int32_t>(0.0225f * 0.85f * 1000000));

    world.ManagedByUser();
    // A confidence of 40 leaves the shares in the table as they are. The 100 set further down
    // multiplies them by 1.3, so a price of 120 gives 0.017 x 1.3 x 1,000,000 = 22,100 tickets.
    world.user().userMoraleData.FansConfidenceInManager(40.0f);
    struct PriceCase {
        int32_t price;
        float share;
    };
    // The 95 lies between two steps and gets the share of 100, not a value between 0.025 and
    // 0.0225.
    for (const PriceCase& c : {PriceCase{80, 0.028f}, PriceCase{90, 0.025f}, PriceCase{100, 0.0225f},
                               PriceCase{110, 0.020f}, PriceCase{120, 0.017f}, PriceCase{95, 0.0225f}}) {
        EXPECT_FLOAT_EQ(club.GetFanDesireForPlayerClub(c.price), c.share) << c.price;
    }
    world.user().SetGatePrice(110);
    // At the user's club the gate price decides: 110 gives 0.020, and the poor results set above
    // no longer take off their 15 percent.
    EXPECT_FLOAT_EQ(club.FanDesire(), 0.020f);
    world.user().userMoraleData.FansConfidenceInManager(100.0f);
    EXPECT_EQ(club.GetTicketDemand(120), static_cast<int32_t>(0.017f * 1.3f * 1000000));
    EXPECT_EQ(club.GetOptimalTicketPrice(), 80);
    // Without fans the demand is zero at every price, and the lowest price of the table still
    // comes back.
    club._fanbase = 0;
    EXPECT_EQ(club.GetOptimalTicketPrice(), 80);
}

TEST_F(ClubRatingsTest, EveryForeignPolicyRow)
{
    // A squad of one nationality makes the counts plain. The limit is measured before the signing:
    // in France five Brazilians let a sixth in, and six keep out a seventh but not a Portuguese.
    // Germany asks for 12 nationals instead, so a German may join even when the squad has none.
    struct Case {
        Country league;
        Country squadCountry;
        int squadSize;
        Country candidate;
        Utils::ForeignPlayerPolicy expected;
    };
    using P = Utils::ForeignPlayerPolicy;
    const Case cases[] = {
        {Country::Germany, Country::Brazil, 5, Country::Brazil, P::Min12NationalPlayers},
        {Country::Germany, Country::Germany, 12, Country::Brazil, P::NoRestriction},
        {Country::Germany, Country::Brazil, 5, Country::Germany, P::NoRestriction},
        {Country::France, Country::Brazil, 6, Country::Brazil, P::Max6NonEU},
        {Country::France, Country::Brazil, 5, Country::Brazil, P::NoRestriction},
        {Country::France, Country::Brazil, 6, Country::Portugal, P::NoRestriction},
        // In France Africans count as neither: six Nigerians leave room for a Brazilian.
        {Country::France, Country::Nigeria, 6, Country::Brazil, P::NoRestriction},
        {Country::Spain, Country::Nigeria, 8, Country::Brazil, P::Max8NonEU},
        {Country::Spain, Country::Nigeria, 7, Country::Japan, P::NoRestriction},
        {Country::Brazil, Country::Portugal, 8, Country::Portugal, P::Max8Foreign},
        {Country::Brazil, Country::Portugal, 8, Country::Brazil, P::NoRestriction},
        {Country::Brazil, Country::Portugal, 7, Country::Portugal, P::NoRestriction},
        {Country::Russia, Country::Brazil, 10, Country::Brazil, P::Max10Foreign},
        {Country::Turkey, Country::Brazil, 14, Country::Brazil, P::Max14Foreign},
        {Country::Turkey, Country::Brazil, 13, Country::Brazil, P::NoRestriction},
        {Country::Netherlands, Country::Brazil, 30, Country::Brazil, P::NoRestriction},
        {Country::England, Country::Brazil, 0, Country::Portugal, P::NoRestriction},
    };
    for (const Case& c : cases) {
        club._squad._allPlayers.clear();
        club._countryID = c.league;
        club._tier = 1;
        for (int i = 0; i < c.squadSize; ++i) Sign(c.squadCountry);
        EXPECT_EQ(club.CanClubSignPlayer(Candidate(c.candidate)), c.expected)
            << static_cast<int>(c.league) << " " << static_cast<int>(c.candidate);
    }
    // One player of each kind under the French rules: the Nigerian counts as foreign but not as
    // non-EU, the Brazilian as both, the Frenchman as national.
    club._countryID = Country::France;
    club._squad._allPlayers.clear();
    Sign(Country::Nigeria);
    Sign(Country::Brazil);
    Sign(Country::France);
    EXPECT_EQ(club.GetNumNonEUPlayers(), 1);
    EXPECT_EQ(club.GetNumForeignPlayers(), 2);
    EXPECT_EQ(club.GetNumNationalPlayers(), 1);
}

TEST_F(ClubRatingsTest, SeasonStatsCountMatchesAttendancesAndGoalsPerCompetition)
{
    // The first home crowd sets both the highest and the lowest figure; a lowest that started from
    // zero would stay there.
    club.UpdateSeasonStats(1, 12000, true, 3, "E_1");
    EXPECT_EQ(club._seasonStats.highestAttendance, 12000);
    EXPECT_EQ(club._seasonStats.lowestAttendance, 12000);
    club.UpdateSeasonStats(0, 30000, false, 1, "E_1C");
    EXPECT_EQ(club._seasonStats.highestAttendance, 12000) << "away matches leave the attendances";
    club.UpdateSeasonStats(-1, 9000, true, 2, "E_1");
    // A result of 5 is none of 1, 0 and -1: the match and its crowd count, but it is neither won,
    // drawn nor lost. Hence 4 played against 1 + 1 + 1.
    club.UpdateSeasonStats(5, 15000, true, 0, "E_1");
    const Club::SeasonStats& stats = club._seasonStats;
    EXPECT_EQ(stats.played, 4);
    EXPECT_EQ(stats.won, 1);
    EXPECT_EQ(stats.drawn, 1);
    EXPECT_EQ(stats.lost, 1);
    EXPECT_EQ(stats.highestAttendance, 15000);
    EXPECT_EQ(stats.lowestAttendance, 9000);
    using Goals = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(stats.goalsScored, (Goals{{"E_1", 5}, {"E_1C", 1}}));
    club.ResetSeasonStats();
    EXPECT_EQ(club._seasonStats, Club::SeasonStats());
}

TEST_F(ClubRatingsTest, TheLeagueRowAndTheManagersHalfwayWarning)
{
    struct Case {
        int goalsFor;
        int goalsAgainst;
        LeagueInfo row;
    };
    // The rows are running totals, so their order matters. After the 3-1 and the 2-2 the goals are
    // 5 to 3, the difference 2 and the points 3 + 1 = 4; the 0-1 then cuts the difference to 1 and
    // leaves the points.
    const Case cases[] = {
        {3, 1, {1, 1, 0, 0, 3, 1, 2, 3}},
        {2, 2, {2, 1, 1, 0, 5, 3, 2, 4}},
        {0, 1, {3, 1, 1, 1, 5, 4, 1, 4}},
    };
    for (const Case& c : cases) {
        club.AddLeagueResult(c.goalsFor, c.goalsAgainst);
        EXPECT_EQ(club.GetLeagueInfo(), c.row) << c.goalsFor << "-" << c.goalsAgainst;
    }

    // The user's club of a 20-team top division, a manager rated well above the squad, and the
    // club far below its target.
    world.ManagedByUser();
    club._tier = 1;
    club._expectedRank = 4;
    club._leagueRank = 9;
    club._clubRating = 60;
    const Staff& manager = world.Hire(StaffType::Manager, 70);
    auto warnings = [] { return QueuedTickers(); };

    club.ClearLeagueInfo();
    for (int match = 1; match <= 10; ++match) club.AddLeagueResult(0, 1);
    EXPECT_TRUE(warnings().empty()) << "while loading there is no game controller";

    StartCareer(world.user(), &club);
    club.ClearLeagueInfo();
    // The warning comes with the tenth match, and the ten after it must not repeat it.
    for (int match = 1; match <= 20; ++match) {
        club.AddLeagueResult(0, 1);
        EXPECT_EQ(warnings().size(), match >= 10 ? 1u : 0u) << match;
    }
    const QueuedTicker ticker = warnings().front();
    EXPECT_EQ(ticker.panelType, static_cast<int32_t>(TickerTapePanelType::ManagerTargetsToHard));
    EXPECT_EQ(ticker.subject, TickerSubject::Staff);
    EXPECT_EQ(ticker.subjectID, manager._staffID);
    EXPECT_EQ(ticker.backBtnText, "ButtonOkay");
    EXPECT_EQ(ticker.advanceBtnText, "ViewExpectations");
    EXPECT_EQ(ticker.delay, 1);
    EXPECT_EQ(ticker.param1, -1);

    club._leagueRank = 7;  // within three of the lowest accepted position
    club.ClearLeagueInfo();
    for (int match = 1; match <= 10; ++match) club.AddLeagueResult(0, 1);
    // The queue has not been emptied since the loop above, so a size of one means that nothing was
    // added.
    EXPECT_EQ(warnings().size(), 1u);
    host::GameObject::DestroyAll();
}

TEST_F(ClubRatingsTest, FormHistoryAndPoints)
{
    World& clubs = world.store.world;
    Club& rival = AddClubInTier(clubs, 3, Country::England, 3);
    const host::Date day(2022, 4, 30);
    // Newest first: a win, a draw, a defeat and a win, all in cups; the one league match, a
    // draw, is older; a match not played yet counts for nothing.
    AddPlayedFixture("E_1C", club, rival, day, 2, 0);
    AddPlayedFixture("E_1C", AddClubInTier(clubs, 4, Country::England, 3), club, day.AddDays(-3), 1, 1);
    AddPlayedFixture("E_1C", club, AddClubInTier(clubs, 5, Country::England, 3), day.AddDays(-6), 0, 2);
    AddPlayedFixture("E_1C", AddClubInTier(clubs, 6, Country::England, 3), club, day.AddDays(-9), 0, 1);
    AddPlayedFixture("E_2", club, rival, day.AddDays(-12), 1, 1);
    AddFixture("E_1C", club, rival, day.AddDays(7));
    EXPECT_EQ(club.GetMatchHistory(3), "W   D   L") << "the terms' texts, newest first";
    // The four cup matches bring 3 + 1 + 0 + 3 = 7. Five matches have been played, so a request
    // for six gives -1 rather than the points of five.
    EXPECT_EQ(club.GetPointsEarnedInLastXGames(4, false), 7);
    EXPECT_EQ(club.GetPointsEarnedInLastXGames(6, false), -1);

    EXPECT_EQ(club.GetPointsEarnedInLastXGames(1, true), 3) << "no current league: all competitions";
    // With a league the cups drop out: the draw of twelve days earlier becomes the latest match,
    // and as there is no second one, asking for two gives -1.
    AddBuiltInLeague(Country::England, 2, {&club});
    EXPECT_EQ(club.GetPointsEarnedInLastXGames(1, true), 1) << "the league's own match";
    EXPECT_EQ(club.GetPointsEarnedInLastXGames(2, true), -1);
}

TEST_F(ClubRatingsTest, OrdinalsAndTheNextBands)
{
    struct Ordinal {
        int pos;
        const char* term;
    };
    const Ordinal ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"}, {11, "11th"},
                                {12, "12th"}, {13, "13th"}, {19, "19th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"},
                                {111, "111th"}};
    for (const Ordinal& o : ordinals) EXPECT_EQ(Club::GetPositionString(o.pos), o.term);

    // England's top division of 20 (3 down) and Germany's second of 18 (2 up, 2 down and a
    // relegation play-off).
    struct Next {
        Country country;
        int tier;
        int expected;
        int up;
        int down;
    };
    const Country E = Country::England;
    const Country G = Country::Germany;
    // The expected values are edges of the neighbouring bands, not steps of one place. England's
    // edges here are 1, 4, 7, 12 and 16: a target of 8 lies in 8 to 12, so the next better is 7
    // and the next worse 16. At the ends there is nowhere to go: 1 stays 1 going up, and 17 gives
    // 16 both ways.
    const Next cases[] = {
        {E, 1, 1, 1, 4},   {E, 1, 4, 1, 7},   {E, 1, 5, 4, 12},   {E, 1, 7, 4, 12},  {E, 1, 8, 7, 16},
        {E, 1, 12, 7, 16}, {E, 1, 13, 12, 16}, {E, 1, 17, 16, 16},
        {G, 2, 2, 1, 6},   {G, 2, 6, 2, 7},   {G, 2, 7, 6, 11},  {G, 2, 11, 7, 14}, {G, 2, 14, 11, 14},
        {G, 2, 15, 14, 14},
        {E, 9, 5, 1, 1},   // outside the pyramid
    };
    for (const Next& c : cases) {
        club._countryID = c.country;
        club._tier = static_cast<int8_t>(c.tier);
        club._expectedRank = static_cast<int8_t>(c.expected);
        EXPECT_EQ(club.GetNextHighestExpectedRank(), c.up) << c.tier << "/" << c.expected;
        EXPECT_EQ(club.GetNextLowestExpectedRank(), c.down) << c.tier << "/" << c.expected;
    }
    // The country is still England from the table's last row, so this is England's second
    // division.
    club._tier = 2;
    club._expectedRank = 10;
    EXPECT_EQ(club.GetNextHighestExpectedFinish(), ExpectedFinish::Playoffs);
}

} // namespace
