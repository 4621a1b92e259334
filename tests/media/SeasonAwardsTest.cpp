/*
 * Drives the end-of-season awards from the intro to the outro and checks the cards and lines they
 * show. Prepare sets the opening state, then each OnNext moves on through the own country's pages
 * and the other countries' pages; PageCompetitions gives the competition IDs of the current page,
 * and SetCompetition turns such an ID into a card. The ranking tests fill squads with chosen
 * goals, stars, ratings and birthdays, then compare who was picked. Competitions and fixtures live
 * in static managers, so the fixture resets them before and after a test.
 */
#include "messages/MessagesWorld.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "media/MonthlyAwardLines.h"
#include "media/SeasonAwards.h"
#include "host/core/Localisation.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using State = SeasonAwards::AwardState;

// England's first, second and fifth tiers and Spain's first, two clubs each; the season ends
// in June 2021.
class SeasonAwardsTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DateManager::SetDate(host::Date(2021, 6, 3));
        // The order fixes the roles used below: 0 and 1 English first tier, 2 and 3 second, 4 and
        // 5 fifth, 6 and 7 Spanish first tier.
        for (int i = 0; i < 8; ++i) clubs.push_back(&AddClub());
        AddBuiltInLeague(Country::England, 1, {clubs[0], clubs[1]});
        AddBuiltInLeague(Country::England, 2, {clubs[2], clubs[3]});
        AddBuiltInLeague(Country::England, 5, {clubs[4], clubs[5]});
        AddBuiltInLeague(Country::Spain, 1, {clubs[6], clubs[7]});
        // Must follow the AddBuiltInLeague calls, because the lookup finds a league by the club's
        // country and tier.
        for (Club* club : clubs) club->_currentLeague = CompetitionManager::GetLeague(club->_countryID, club->_tier);
        World::SetMyClub(clubs[0]);
    }
    void TearDown() override
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        MessagesWorld::TearDown();
    }

    // Makes a player with the season figures the rankings read and enters him in the club's squad
    // list. The default birthday makes him 31 in June 2021, too old for the young player award.
    // Stars are stored in eight bits, so keep them at 255 or below.
    Player& Squad(Club& club, int leagueGoals, int stars, float overall, const char* born = "1/1/1990")
    {
        Player& player = AddPlayer(&club);
        player._seasonStats._leagueGoals = static_cast<uint16_t>(leagueGoals);
        player._seasonStats._starPlayer = static_cast<uint8_t>(stars);
        player._seasonStats._matchesPlayed = 30;
        player._overall = overall;
        player._dateOfBirth = born;
        club._squad._allPlayers.push_back(&player);
        return player;
    }

    // Builds the expected text with the same PersonLine the cards use, so a comparison tests who
    // was chosen and not how the line is formatted.
    static std::string Line(const Player& player) { return SeasonAwards::PersonLine(player._playerName, player.GetClub()->_clubName); }

    struct Page {
        State state;
        Country country;
        int32_t page;
    };
    // Every page from the intro to the end.
    static std::vector<Page> Walk(SeasonAwards& awards)
    {
        // Records the page on show before moving on, so the intro is in the list and the outro is
        // not. The guard stops after 1000 steps if the outro is never reached; the caller then
        // sees it in the final awardState.
        std::vector<Page> pages;
        awards.Prepare();
        for (int guard = 0; awards.awardState != State::Outro && guard < 1000; ++guard) {
            // The own country's pages take their country from startCountry, the remaining states
            // from currentCountry.
            const Country shown = awards.awardState == State::YourCountryAwards ? awards.startCountry : awards.currentCountry;
            pages.push_back({awards.awardState, shown, awards.countryPageNum});
            awards.OnNext();
        }
        return pages;
    }
    static int PagesOf(const std::vector<Page>& pages, Country country, State state)
    {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of matching pages.
        for (const Page& p : pages) n += p.country == country && p.state == state;
        return n;
    }

    std::vector<Club*> clubs;
};

TEST_F(SeasonAwardsTest, EnglandHasThreePagesAsOwnOrOtherCountryAndTheOwnIsNotShownAgain)
{
    // Covers both sides: with clubs[0] England is home with three pages and Spain has one, with
    // clubs[6] Spain is home with one page and England has three.
    for (Club* own : {clubs[0], clubs[6]}) {
        World::SetMyClub(own);
        const Country home = own->_countryID;
        const Country other = home == Country::England ? Country::Spain : Country::England;
        SeasonAwards awards;
        const std::vector<Page> pages = Walk(awards);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages.front().state, State::Intro);
        EXPECT_EQ(PagesOf(pages, home, State::YourCountryAwards), home == Country::England ? 3 : 1);
        EXPECT_EQ(PagesOf(pages, home, State::OtherCountryAwards), 0);
        EXPECT_EQ(PagesOf(pages, other, State::OtherCountryAwards), other == Country::England ? 3 : 1);
        // The other countries come in rising order, each once (England's three pages together).
        int32_t last = -1;
        // Looking at page 0 alone lets England's three pages count as one visit. The strict
        // comparison then fails on a country that comes out of order or a second time.
        for (const Page& p : pages) {
            if (p.state != State::OtherCountryAwards || p.page != 0) continue;
            EXPECT_GT(static_cast<int32_t>(p.country), last);
            last = static_cast<int32_t>(p.country);
        }
        EXPECT_EQ(awards.awardState, State::Outro);
    }
}

TEST_F(SeasonAwardsTest, AnUnemployedUserSeesHisPreferredCountryFirst)
{
    // Unemployment is set in both places, the world's club and the user's own record, and the
    // preferred country differs from England so that it cannot be picked by chance.
    World::SetMyClub(nullptr);
    store.CurrentUser->_club = TRVUser::Unemployed;
    store.CurrentUser->_prefCountry = Country::Spain;
    SeasonAwards awards;
    awards.Prepare();
    EXPECT_EQ(awards.startCountry, Country::Spain);
    awards.OnNext();
    EXPECT_EQ(awards.awardState, State::YourCountryAwards);
    const std::vector<std::string> page = awards.PageCompetitions();
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front(), CompetitionManager::GetLeagueID(Country::Spain, 1)) << "one page: the leagues, then the cups";
    EXPECT_EQ(page.size(), 1u + static_cast<size_t>(CompetitionManager::GetCupCountForCountry(Country::Spain)));
}

TEST_F(SeasonAwardsTest, EnglandsPagesHoldTheTopTiersTheLowerTiersAndTheCups)
{
    SeasonAwards awards;
    awards.Prepare();
    // Before the first OnNext the intro page lists the international cups, with no league among
    // them.
    EXPECT_EQ(awards.PageCompetitions(), (std::vector<std::string>{"UEFA_1", "UEFA_2", "COPA_1"}));
    EXPECT_EQ(awards.GetDisplayText(), host::Localisation::Get("AwardsIntro"));
    awards.OnNext();
    EXPECT_EQ(awards.PageCompetitions(), (std::vector<std::string>{CompetitionManager::GetLeagueID(Country::England, 1),
                                                                   CompetitionManager::GetLeagueID(Country::England, 2)}));
    EXPECT_EQ(awards.GetDisplayText(), Utils::StringFormat(host::Localisation::Get("AwardsCountryIntro"), "England"));
    awards.OnNext();
    // The second page takes the tiers below the second; of those the fixture has just the fifth.
    EXPECT_EQ(awards.PageCompetitions(), (std::vector<std::string>{CompetitionManager::GetLeagueID(Country::England, 5)}));
    EXPECT_EQ(awards.GetDisplayText(), "") << "only a country's first page is introduced";
    awards.OnNext();
    std::vector<std::string> cups;
    for (int32_t tier = 1; tier <= CompetitionManager::GetCupCountForCountry(Country::England); ++tier)
        cups.push_back(CompetitionManager::GetCupID(Country::England, tier));
    ASSERT_FALSE(cups.empty());
    EXPECT_EQ(awards.PageCompetitions(), cups);
    // The largest page must have room for England's cups, or some of them would have no card.
    EXPECT_GE(SeasonAwards::LargestPage(), static_cast<int32_t>(cups.size()));
}

TEST_F(SeasonAwardsTest, TheLastCountryGoesToTheEnd)
{
    SeasonAwards awards;
    awards.Prepare();
    // Searches downwards for the last country that has a league. Made the current one, it leaves
    // no later country for OnNext to find.
    int32_t last = 909;
    while (CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(last)) == 0) --last;
    awards.currentCountry = static_cast<Country>(last);
    // Jumps straight into the state, so the test needs no walk through the countries before it.
    awards.SetState(State::OtherCountryAwards);
    awards.OnNext();
    EXPECT_EQ(awards.awardState, State::Outro);
}

TEST_F(SeasonAwardsTest, LeagueCardNamesTheSeasonsBest)
{
    League& league = *CompetitionManager::GetLeague(Country::England, 1);
    Player& scorer = Squad(*clubs[0], 20, 2, 70.0f);
    Squad(*clubs[1], 20, 1, 80.0f); // level on goals, met later
    // Nine stars beat the scorer's two, although he has the lowest rating so far: stars decide
    // this award, goals the other.
    Player& star = Squad(*clubs[1], 3, 9, 60.0f);
    // Aged 19, he meets an 18-year-old rated 74. Neither has a star, so 75 against 74 settles it;
    // the 31-year-old rated 80 does not count.
    Player& youngLowStar = Squad(*clubs[1], 0, 0, 75.0f, "1/1/2002");
    Squad(*clubs[0], 0, 0, 74.0f, "1/1/2003");
    SeasonAwards::Card card;
    ASSERT_TRUE(SeasonAwards::SetCompetition(league._compID, card));
    EXPECT_TRUE(card.league);
    EXPECT_EQ(card.winnerTxt, league.GetLeagueTable().front()->_clubName);
    EXPECT_EQ(card.topScorerTxt, Line(scorer));
    EXPECT_EQ(card.playerOTYTxt, Line(star));
    EXPECT_EQ(card.youngPlayerOTYTxt, Line(youngLowStar)) << "no young star: the best rated young player";
    EXPECT_EQ(card.trophyCountry, Country::England);
    EXPECT_TRUE(card.trophyLeague);
    EXPECT_EQ(card.trophyTier, 1);

    // A young star beats the better rated young player.
    Player& youngStar = Squad(*clubs[0], 0, 1, 50.0f, "1/1/2004");
    ASSERT_TRUE(SeasonAwards::SetCompetition(league._compID, card));
    EXPECT_EQ(card.youngPlayerOTYTxt, Line(youngStar));
}

TEST_F(SeasonAwardsTest, AnEmptyRankingEmptiesItsLineOnAReusedCard)
{
    Squad(*clubs[0], 12, 3, 70.0f);
    SeasonAwards::Card card;
    ASSERT_TRUE(SeasonAwards::SetCompetition(CompetitionManager::GetLeagueID(Country::England, 1), card));
    // Makes sure the card really held a scorer, otherwise the empty line expected below would
    // prove nothing.
    ASSERT_FALSE(card.topScorerTxt.empty());
    Squad(*clubs[2], 0, 0, 70.0f);
    ASSERT_TRUE(SeasonAwards::SetCompetition(CompetitionManager::GetLeagueID(Country::England, 2), card));
    EXPECT_EQ(card.topScorerTxt, "") << "no league goals: nobody, not the last league's scorer";
    EXPECT_EQ(card.playerOTYTxt, "");
}

TEST_F(SeasonAwardsTest, CupAndUnknownCards)
{
    CompetitionManager::InitialiseCups();
    const std::string cup = CompetitionManager::GetCupID(Country::England, 1);
    // The winner comes first: a second-tier club beats the user's own, so the card cannot pass by
    // naming the user's club.
    AddWonFinal(cup, *clubs[3], *clubs[0]);
    SeasonAwards::Card card;
    ASSERT_TRUE(SeasonAwards::SetCompetition(cup, card));
    EXPECT_FALSE(card.league);
    EXPECT_EQ(card.winnerTxt, clubs[3]->_clubName);
    // Kept as a copy to show that a failed lookup returns false and leaves the card's ID and
    // winner as they were.
    const SeasonAwards::Card before = card;
    EXPECT_FALSE(SeasonAwards::SetCompetition("NO_SUCH_CUP", card));
    EXPECT_EQ(card.competitionID, before.competitionID);
    EXPECT_EQ(card.winnerTxt, before.winnerTxt);
    ASSERT_TRUE(SeasonAwards::SetCompetition("UEFA_2", card));
    // An international cup belongs to no single country, so its trophy carries Country::Max
    // together with the cup's own tier.
    EXPECT_EQ(card.trophyCountry, Country::Max);
    EXPECT_EQ(card.trophyTier, 2);
    EXPECT_EQ(card.winnerTxt, "") << "no final played";
}

TEST_F(SeasonAwardsTest, WorldPlayerOfTheYearIsTheMostStarredOfTheTopTen)
{
    EXPECT_EQ(SeasonAwards::GetPlayerOfTheYear(), nullptr);
    // Rated 90 down to 81 with two stars each, spread over both first-tier clubs.
    for (int i = 0; i < 10; ++i) Squad(*clubs[i % 2], 0, 2, 90.0f - i);
    // At 85.5 he is sixth by rating, inside the ten, and his four stars beat their two. The three
    // players added after him each break one condition; the nine and twenty stars among them would
    // win if rating or tier were ignored.
    Player& best = Squad(*clubs[1], 0, 4, 85.5f);
    Squad(*clubs[0], 0, 9, 50.0f);  // eleventh by rating
    Squad(*clubs[6], 0, 0, 99.0f);  // no star award
    Squad(*clubs[2], 0, 20, 99.0f); // second tier
    EXPECT_EQ(SeasonAwards::GetPlayerOfTheYear(), &best);
}

TEST_F(SeasonAwardsTest, MonthlyLines)
{
    Staff& manager = AddStaff(*clubs[0], StaffType::Manager);
    Staff& caretaker = AddStaff(*clubs[1], StaffType::Manager, -1);
    Staff& clubless = AddStaff(*clubs[2], StaffType::Manager);
    // Both the pointer and the ID are cleared, so he counts as having no club and his line is the
    // bare name without brackets.
    clubless._currentClub = nullptr;
    clubless._clubID = Club::FREE_AGENT;
    (void)caretaker;
    struct Case {
        int32_t id;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{{manager._staffID, manager._name + " (Club 1)"},
                                           {-1, ""},
                                           {clubless._staffID, clubless._name},
                                           {999, ""}})
        EXPECT_EQ(MonthlyAwardLines::ManagerLine(c.id), c.line) << c.id;

    Player& scorer = Squad(*clubs[0], 9, 0, 70.0f);
    // In an entry the last number is printed first and the middle one in brackets: {9, 12} becomes
    // "12 (9)". The second entry names the same player with 1 and 1, showing that the goals come
    // from the entry and not from his season stats. ID 4000 matches no player, which blanks both
    // his name and his goals.
    TRVUser::MonthlyLeagueAwards awards(CompetitionManager::GetLeagueID(Country::England, 1), manager._staffID,
                                        {{scorer._pID, 9, 12}, {scorer._pID, 1, 1}, {4000, 1, 1}});
    const MonthlyAwardLines lines = MonthlyAwardLines::For(awards);
    EXPECT_EQ(lines.scorerNames[0], scorer._playerName + " (Club 1)");
    EXPECT_EQ(lines.scorerGoals[0], "12 (9)");
    EXPECT_EQ(lines.scorerGoals[1], "1 (1)");
    EXPECT_EQ(lines.scorerNames[2], "") << "a player who left the game";
    EXPECT_EQ(lines.scorerGoals[2], "");
    // Three entries were given, so the fourth slot stays empty.
    EXPECT_EQ(lines.scorerNames[3], "");
    EXPECT_EQ(lines.competitionName, CompetitionManager::GetCompetitionName(awards.competitionId));
}

} // namespace
