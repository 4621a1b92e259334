// The user's scout searches: their duration, the retries, what a transfer and a loan search may
// propose, and the searches refused.
#include "MarketWorld.h"

#include "model/CountryTable.h"
#include "model/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

// Runs the user's scout searches day by day and checks who ends up on the shortlist. SetUp makes
// the club attractive enough for the goalkeepers that Keeper creates, and Search asks for just
// their range of ratings. RunToEnd files a search and calls UpdateScoutSearches, one call for a
// day, until the search is gone; the tests then read the shortlist and the tickers. The shortlist
// outlives a search, so the tables of searches clear it before each case.
class ScoutSearchTest : public MarketWorld {
protected:
    void SetUp() override
    {
        // Has to run first, because it provides the clubs and staff changed below.
        MarketWorld::SetUp();
        // Rated well above the fixture's squads, and so as attractive as the band's players need.
        myClub->_clubRating = 90;
        // Equal to the club's rating, which gives a search its middle length of five days. The
        // step counts expected further down rest on this.
        scout->_rating = 90;
        // Big enough that the band's young players would come on loan.
        myClub->_fanbase = 10000000;
        manager->_rating = 95;
        seller = &Other(1);
        // Well above 18, the squad size at which a player is not proposed. The added players are
        // forwards rated 50, so they match none of the goalkeeper searches.
        TopUp(*seller, 24);
    }

    // Enough players at the club that it can sell.
    void TopUp(Club& club, size_t count)
    {
        while (club._squad._allPlayers.size() < count) MakePlayer(&club, PlayingPosition::CF, 50.0f);
    }

    // A search of the goalkeepers rated 81 to 85: above every player of the fixture.
    PlayerSearchRequestPtr Search(bool transfer, int band = 0, Country country = Country::Max, int32_t maxPrice = -1)
    {
        // The age band travels in the parameter for a second position, hence the cast. Band 0 sets
        // no age limit, and a maxPrice of -1 sets no limit on value.
        return std::make_shared<PlayerSearchRequest>(myClub, PlayingPosition::GK, static_cast<PlayingPosition>(band),
                                                     transfer, 81, 85, -1, maxPrice, 0, country);
    }

    Player& Keeper(float overall, int age = 26, bool listed = false, Club* club = nullptr)
    {
        // A null club means the default seller, so this helper cannot make a free agent.
        Player& player = MakePlayer(club ? club : seller, PlayingPosition::GK, overall, age);
        if (listed) player.TransferListPlayer(player.GetMinTransferFee(true));
        return player;
    }

    static size_t Tickers(TickerTapePanelType kind) { return TickersOf(kind).size(); }
    static bool Shortlisted(const Player& player) { return TransferMarket::IsShortlisted(player); }

    // Files the search and runs the daily step until it is gone; the steps it took.
    static int RunToEnd(const PlayerSearchRequestPtr& search, int limit = 20)
    {
        // Returns the number of daily steps, at least 1, or -1 if the search is still there after
        // the limit. A search refused on filing also gives 1 when its position has no other, so
        // the tests look at the shortlist or tickers as well.
        TransferMarket::AddScoutSearch(search);
        for (int step = 1; step <= limit; ++step) {
            TransferMarket::UpdateScoutSearches();
            // Asks by position, which is enough because a position holds one search at a time.
            if (!TransferMarket::DoesScoutSearchAlreadyExist(search->_position)) return step;
        }
        return -1;
    }

    Club* seller = nullptr;
};

// The cases agree with five days plus half the gap, cut to a whole number and never below 1. A
// club of 70 with a scout of 62 gives 5 + 4 = 9; with a scout of 81 it gives 5 - 5 = 0, raised to
// 1; 71 and 70 give 5 + 0.
TEST_F(ScoutSearchTest, TheDurationFollowsTheGapBetweenClubAndScout)
{
    struct Case {
        int club, scout, days;
    };
    for (const Case c : {Case{70, 62, 9}, Case{70, 81, 1}, Case{70, 79, 1}, Case{70, 70, 5}, Case{71, 70, 5}}) {
        myClub->_clubRating = c.club;
        scout->_rating = static_cast<int8_t>(c.scout);
        EXPECT_EQ(TransferMarket::GetSearchDuration(), c.days) << c.club << "/" << c.scout;
    }
    scout->_rating = 65;
    EXPECT_EQ(TransferMarket::GetMaxScoutSearches(), 2);
}

// No player is rated 81 to 85 here. The search takes its five days, finds nobody and gets three
// more, so it is still filed after step 7 and gone after step 8.
TEST_F(ScoutSearchTest, AFruitlessSearchRetriesThreeDaysThenReportsNothing)
{
    // Club and scout are lowered together. Only the gap between them sets the duration, and it
    // stays at 0.
    myClub->_clubRating = 60;
    scout->_rating = 60;
    const PlayerSearchRequestPtr search = Search(true);
    TransferMarket::AddScoutSearch(search);
    for (int step = 1; step <= 7; ++step) {
        TransferMarket::UpdateScoutSearches();
        ASSERT_TRUE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK)) << "step " << step;
    }
    TransferMarket::UpdateScoutSearches();
    EXPECT_FALSE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK));
    const std::vector<QueuedTicker> tickers = TickersOf(TickerTapePanelType::ScoutSearchNoResults);
    ASSERT_EQ(tickers.size(), 1u);
    // The ticker names the position searched, so the user can tell which search came to nothing.
    EXPECT_EQ(tickers[0].param1, static_cast<int32_t>(PlayingPosition::GK));
    EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
    EXPECT_EQ(tickers[0].backBtnText, "");
}

// Both orders end after two daily steps. Sped up before its first step, the search survives that
// step and ends on the next; sped up after one step, it ends on the following one. Neither gets
// the three extra days.
TEST_F(ScoutSearchTest, ASpedUpSearchLooksOnceMoreWhenSpedUpOnFilingAndNotWhenLater)
{
    myClub->_clubRating = 60;
    scout->_rating = 60;
    TransferMarket::AddScoutSearch(Search(true));
    TransferMarket::OptimizeScoutSearch(PlayingPosition::GK);
    TransferMarket::UpdateScoutSearches();
    EXPECT_TRUE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK)) << "filed and sped up: one more day";
    TransferMarket::UpdateScoutSearches();
    EXPECT_FALSE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK));

    TransferMarket::AddScoutSearch(Search(true));
    TransferMarket::UpdateScoutSearches();
    TransferMarket::OptimizeScoutSearch(PlayingPosition::GK);
    TransferMarket::UpdateScoutSearches();
    EXPECT_FALSE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK)) << "sped up later: done at once";
    // One ticker for each search, so speeding a search up does not swallow its report.
    EXPECT_EQ(Tickers(TickerTapePanelType::ScoutSearchNoResults), 2u);
}

// Three keepers of the same rating differ only in age and listing, and the two kinds of search
// divide them up. The settled listed player is proposed by neither.
TEST_F(ScoutSearchTest, ATransferSearchSkipsTheListAndALoanSearchTakesOnlyLoanableListedPlayers)
{
    Player& unlisted = Keeper(83);
    Player& listedYoung = Keeper(83, 19, true);
    Player& listedSettled = Keeper(83, 26, true);
    // Five steps is the plain duration without the three extra days: a search that finds somebody
    // ends at once.
    EXPECT_EQ(RunToEnd(Search(true)), 5);
    EXPECT_TRUE(Shortlisted(unlisted));
    EXPECT_FALSE(Shortlisted(listedYoung));
    EXPECT_FALSE(Shortlisted(listedSettled));
    const std::vector<QueuedTicker> results = TickersOf(TickerTapePanelType::ScoutSearchResults);
    ASSERT_EQ(results.size(), 1u);
    // With results the ticker offers two ways on, and the advance button is the one that names the
    // shortlists. Without results it has a single button.
    EXPECT_EQ(results[0].backBtnText, "ButtonOkay");
    EXPECT_EQ(results[0].advanceBtnText, "PlayerShortlists");
    EXPECT_EQ(TransferMarket::GetShortlistedBy(unlisted), StaffType::Scout);

    // Otherwise the unlisted keeper would still be on the shortlist from the first search and the
    // check below would fail.
    TransferMarket::ClearShortlistedPlayers();
    EXPECT_EQ(RunToEnd(Search(false)), 5);
    EXPECT_FALSE(Shortlisted(unlisted));
    EXPECT_TRUE(Shortlisted(listedYoung)) << "listed and 20 or under: loanable";
    EXPECT_FALSE(Shortlisted(listedSettled)) << "listed with more than a year left at 26: not loanable";
}

// Band 1 takes the player of 27 but not the one of 20, band 2 starts above 28 and band 3 takes the
// youngest. A player of 28 falls between the first two and is found only without a band.
TEST_F(ScoutSearchTest, TheAgeBandsOfATransferSearchLeaveOutTheTwentyEightYearOld)
{
    Player& aged27 = Keeper(83, 27);
    Player& aged28 = Keeper(83, 28);
    Player& aged29 = Keeper(83, 29);
    Player& aged20 = Keeper(83, 20);
    struct Case {
        int band;
        bool p27, p28, p29, p20;
    };
    for (const Case c : {Case{1, true, false, false, false}, Case{2, false, false, true, false},
                         Case{3, false, false, false, true}, Case{0, true, true, true, true}}) {
        TransferMarket::ClearShortlistedPlayers();
        RunToEnd(Search(true, c.band));
        EXPECT_EQ(Shortlisted(aged27), c.p27) << "band " << c.band;
        EXPECT_EQ(Shortlisted(aged28), c.p28) << "band " << c.band;
        EXPECT_EQ(Shortlisted(aged29), c.p29) << "band " << c.band;
        EXPECT_EQ(Shortlisted(aged20), c.p20) << "band " << c.band;
    }
}

// The keeper would be proposed inside a window, so the date alone makes the search fail. It then
// runs like any fruitless one: 5 days and 3 more make 8.
TEST_F(ScoutSearchTest, ALoanSearchOutsideAWindowFindsNobodyAndReportsThreeDaysLater)
{
    Keeper(83, 19, true);
    DateManager::SetDate(host::Date(2021, 10, 10));
    EXPECT_EQ(RunToEnd(Search(false)), 8);
    EXPECT_EQ(Tickers(TickerTapePanelType::ScoutSearchNoResults), 1u);
}

// A value limit also caps the wage, at less than five times the limit. With a limit of 4000000 a
// wage of 10000000 passes and one of 20000000 does not; without a limit even 50000000 is no
// obstacle.
TEST_F(ScoutSearchTest, ALoanSearchWithAValueLimitKeepsWagesBelowFiveTimesIt)
{
    Player& keeper = Keeper(83, 19, true);
    // Whole millions, so that the wages below stay as set.
    const int32_t limit = (keeper.GetGenericPlayerValuation() / 1000000 + 1) * 1000000;
    struct Case {
        int32_t maxPrice, wage;
        bool proposed;
    };
    for (const Case c : {Case{-1, 50000000, true}, Case{limit, 5 * limit / 2, true}, Case{limit, 5 * limit, false}}) {
        TransferMarket::ClearShortlistedPlayers();
        keeper._wage(c.wage);
        // Guards against a setter that rounds: a changed wage could slip to the other side of the
        // bound.
        ASSERT_EQ(keeper._wage(), c.wage);
        // Checked after the wage is set, in case the valuation moves with it.
        ASSERT_LT(keeper.GetGenericPlayerValuation(), limit);
        RunToEnd(Search(false, 0, Country::Max, c.maxPrice));
        EXPECT_EQ(Shortlisted(keeper), c.proposed) << c.maxPrice << " " << c.wage;
    }
}

// A search shortlists five players, and only a loan search that is sped up goes on to eight. Each
// kind has nine candidates, so the search sets the number and not the supply.
TEST_F(ScoutSearchTest, AnExpeditedLoanSearchShortlistsThreeMoreAndATransferSearchNoMore)
{
    std::vector<Player*> loanable;
    std::vector<Player*> unlisted;
    for (int i = 0; i < 9; ++i) {
        // The ratings run from 81 to 83 here and from 81 to 85 for the unlisted keepers, all
        // inside the range searched.
        loanable.push_back(&Keeper(81.0f + static_cast<float>(i % 3), 19, true));
        unlisted.push_back(&Keeper(81.0f + static_cast<float>(i % 5)));
    }
    const auto count = [](const std::vector<Player*>& players) {
        return std::count_if(players.begin(), players.end(), [](const Player* p) { return Shortlisted(*p); });
    };
    struct Case {
        bool transfer, expedited;
        long shortlisted;
    };
    for (const Case c : {Case{false, false, 5}, Case{false, true, 8}, Case{true, false, 5}, Case{true, true, 5}}) {
        TransferMarket::ClearShortlistedPlayers();
        const PlayerSearchRequestPtr search = Search(c.transfer);
        TransferMarket::AddScoutSearch(search);
        // Speeding up has to come between filing and the first step, which is why this test does
        // not use RunToEnd.
        if (c.expedited) TransferMarket::OptimizeScoutSearch(PlayingPosition::GK);
        while (TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::GK)) TransferMarket::UpdateScoutSearches();
        EXPECT_EQ(count(c.transfer ? unlisted : loanable), c.shortlisted)
            << (c.transfer ? "transfer" : "loan") << (c.expedited ? " expedited" : "");
    }
}

// A club with 18 players is left alone and one with 19 is not. The same keeper is searched for
// twice, and only the size of his squad changes in between.
TEST_F(ScoutSearchTest, APlayerOfAClubOfEighteenIsNeverProposed)
{
    Club& small = Other(2);
    // The squad must hold at least 17 players here, since resize would fill a shorter one up with
    // null pointers. The keeper then makes it 18.
    small._squad._allPlayers.resize(17);
    Player& keeper = Keeper(83, 26, false, &small);
    ASSERT_EQ(small._squad._allPlayers.size(), 18u);
    RunToEnd(Search(true));
    EXPECT_FALSE(Shortlisted(keeper));
    TopUp(small, 19);
    RunToEnd(Search(true));
    EXPECT_TRUE(Shortlisted(keeper));
}

// A country without a league can still be searched by name, and then only its clubs are.
// Country::Max reaches clubs in both countries.
TEST_F(ScoutSearchTest, TheCountryNamesTheClubsSearchedOrEveryCountryWithoutALeague)
{
    Club& welsh = AddClub(Country::Wales, 1);
    TopUp(welsh, 24);
    // Wales has a club but no league here, which is what the first case depends on.
    ASSERT_EQ(CompetitionManager::GetLeagueCountForCountry(Country::Wales), 0);
    Player& inWales = Keeper(83, 26, false, &welsh);
    Player& inSpain = Keeper(83, 26, false, &Other(5));
    TopUp(Other(5), 24);
    struct Case {
        Country country;
        bool wales, spain;
    };
    for (const Case c : {Case{Country::Wales, true, false}, Case{Country::Max, true, true},
                         Case{Country::Spain, false, true}}) {
        TransferMarket::ClearShortlistedPlayers();
        RunToEnd(Search(true, 0, c.country));
        EXPECT_EQ(Shortlisted(inWales), c.wales) << static_cast<int>(c.country);
        EXPECT_EQ(Shortlisted(inSpain), c.spain) << static_cast<int>(c.country);
    }
}

// The first search of a position stands and the second only raises a warning. Criteria that are
// out of range are dropped.
TEST_F(ScoutSearchTest, ASecondSearchOfAPositionWarnsAndASearchNoScreenCouldFileIsRefused)
{
    ScreenRequests::HardReset();
    TransferMarket::AddScoutSearch(Search(true));
    const PlayerSearchRequestPtr second = Search(false);
    TransferMarket::AddScoutSearch(second);
    // The first search was for a transfer and the second for a loan, so this flag shows which of
    // them survived.
    EXPECT_TRUE(TransferMarket::s_scoutSearches.find(PlayingPosition::GK)->second->_transferNotLoan);
    const auto warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, "SearchAlreadyActive");
    EXPECT_EQ(warnings[0].text, "AlreadySearchingForPlayersChangeCriteria");
    EXPECT_EQ(warnings[0].staffID, scout->_staffID);

    // Each request is wrong in one point only. Those with a valid position use CF, because GK
    // already has a search and would be turned away for that reason instead.
    const auto refused = [this](PlayingPosition position, int band, Country country) {
        return std::make_shared<PlayerSearchRequest>(myClub, position, static_cast<PlayingPosition>(band), true, 81, 85,
                                                     -1, -1, 0, country);
    };
    TransferMarket::AddScoutSearch(refused(PlayingPosition::None, 0, Country::Max));
    TransferMarket::AddScoutSearch(refused(PlayingPosition::CF, 4, Country::Max));
    TransferMarket::AddScoutSearch(refused(PlayingPosition::CF, 0, static_cast<Country>(12345)));
    EXPECT_EQ(TransferMarket::GetActiveScoutSearchCount(), 1);
}

} // namespace
