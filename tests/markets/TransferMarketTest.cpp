// The player market's registry, its daily ration of offers and the screens' searches for players.
#include "MarketWorld.h"

#include "host/core/Log.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Adds nothing to MarketWorld; it exists to give these tests a suite name of their own.
class TransferMarketTest : public MarketWorld {};

// State is put into the market first, so that the empty containers and zero counters afterwards
// are the work of the reset.
TEST_F(TransferMarketTest, AHardResetEmptiesEveryContainerAndCounter)
{
    Player& player = *Other(1)._squad._allPlayers.front();
    TransferMarket::ListPlayer(player);
    FileSearch(Other(1), PlayingPosition::CB);
    TransferMarket::s_searchDay = 3;
    TransferMarket::MakeOffer(player, Offer(Other(2), 1000));
    TransferMarket::PlayerTransferBidMade(player, 100000, true, true);
    TransferMarket::s_scoutSearches[PlayingPosition::GK] = std::make_shared<PlayerSearchRequest>();
    TransferMarket::PlayerOrStaffOfferMade();
    TransferMarket::SetManagerRequest(player, TransferPrio::Reserve);
    TransferMarket::AddToTransferHistory(player, DateManager::gameDate, &Other(1), myClub, 0);
    // Put in directly, which avoids the country and division test that AddToGlobalTransferHistory
    // applies.
    TransferMarket::globalTransferHistory.emplace_back();

    TransferMarket::HardReset();
    EXPECT_TRUE(TransferMarket::s_transferList.empty());
    EXPECT_EQ(TransferMarket::s_IDIter, 0);
    EXPECT_EQ(TransferMarket::s_searchDay, 0);
    EXPECT_TRUE(TransferMarket::s_searchRequests.empty()) << "the position keys go too";
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_TRUE(TransferMarket::openPlayerBids.empty());
    EXPECT_TRUE(TransferMarket::s_scoutSearches.empty());
    EXPECT_EQ(TransferMarket::offersMadeToday, 0);
    EXPECT_TRUE(TransferMarket::_prevManagerRequests.empty());
    // A player id of -1 means that there is no current request from the manager.
    EXPECT_EQ(TransferMarket::_currentManagerRequest.playerID, -1);
    EXPECT_EQ(TransferMarket::_manReqDeadline, 0);
    EXPECT_TRUE(TransferMarket::transferHistory.empty());
    EXPECT_TRUE(TransferMarket::globalTransferHistory.empty());
    EXPECT_TRUE(TransferMarket::playerShortlist.empty());
    EXPECT_TRUE(TransferMarket::scoutReports.empty());
}

TEST_F(TransferMarketTest, FourOffersADayPassAndTheNextDayStartsAgain)
{
    // Three offers leave one free and the fourth uses up the day's ration, so the limit counts as
    // reached at 4 and not after it.
    for (int i = 0; i < 3; ++i) TransferMarket::PlayerOrStaffOfferMade();
    EXPECT_FALSE(TransferMarket::HasReachedMaxDailyOffers());
    TransferMarket::PlayerOrStaffOfferMade();
    EXPECT_TRUE(TransferMarket::HasReachedMaxDailyOffers()) << "the fifth approach is refused";
    DateManager::SetDate(DateManager::gameDate.AddDays(1));
    // The daily update sets the count back to 0; without that call the ration would stay used up.
    TransferMarket::DailyUpdate();
    EXPECT_FALSE(TransferMarket::HasReachedMaxDailyOffers());
    EXPECT_EQ(TransferMarket::offersMadeToday, 0);
}

// Advancing needs the four offers made, no mail waiting and no match left to play that day. A
// match still to play holds the user back in October but not in June.
TEST_F(TransferMarketTest, TheHubIsToldToAdvanceOnlyWhenNothingIsLeftToDoToday)
{
    Club& rival = Other(1);
    struct Case {
        const char* what;
        int offers;
        bool mailWaits;
        host::Date date;
        int fixture; // 0 none, 1 unplayed, 2 played, 3 one club only
        bool advance;
    };
    const host::Date june(2021, 6, 20), october(2021, 10, 16);
    for (const Case& c : {Case{"three offers", 3, false, october, 0, false},
                          Case{"four offers, a mail waits", 4, true, october, 0, false},
                          Case{"four offers in June on a match day", 4, false, june, 1, true},
                          Case{"four offers in October, a match to play", 4, false, october, 1, false},
                          Case{"four offers in October, the match played", 4, false, october, 2, true},
                          Case{"four offers in October, a fixture of one club", 4, false, october, 3, true}}) {
        // All cases share the same static state: the mail of the second case would otherwise block
        // the later ones, and an old fixture could still stand as a match to play.
        EmptyMessageQueues();
        FixtureManager::HardReset();
        DateManager::SetDate(c.date);
        // Written directly, so each case states its count without going through the offers.
        TransferMarket::offersMadeToday = c.offers;
        if (c.mailWaits) MailManager::AddMail(MailType::TransferOfferReceived1, "x", 7, 0, 0);
        if (c.fixture > 0) {
            Fixture& fixture = AddFixture("F", *myClub, rival, c.date);
            fixture._played = c.fixture == 2;
            // A fixture lacking one of its clubs cannot be played, so it must not keep the user
            // from advancing.
            if (c.fixture == 3) fixture._awayTeam = nullptr;
        }
        EXPECT_EQ(TransferMarket::NeedToAdvanceNow(), c.advance) << c.what;
    }
}

TEST_F(TransferMarketTest, APlayerIsListedOnceAndUnlistedWhenHeIsThere)
{
    Player& first = *Other(1)._squad._allPlayers[0];
    Player& second = *Other(1)._squad._allPlayers[1];
    TransferMarket::ListPlayer(first);
    TransferMarket::ListPlayer(second);
    // The repeat is refused with a logged error. The list keeps its two entries in their first
    // order.
    TransferMarket::ListPlayer(first);
    EXPECT_EQ(TransferMarket::s_transferList, (std::vector<Player*>{&first, &second}));
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1) << "Player already listed";
    EXPECT_TRUE(TransferMarket::IsPlayerTransferListed(first));

    TransferMarket::UnlistPlayer(first);
    // Taking off a player who is no longer listed changes nothing, and the other entry stays.
    TransferMarket::UnlistPlayer(first);
    EXPECT_EQ(TransferMarket::s_transferList, std::vector<Player*>{&second});
    EXPECT_FALSE(TransferMarket::IsPlayerTransferListed(first));
}

TEST_F(TransferMarketTest, TheWindowCycleRunsFiveStepsAndStartsAgain)
{
    std::vector<int32_t> steps;
    for (int day = 0; day < 7; ++day) {
        TransferMarket::TransferWindowUpdate();
        steps.push_back(TransferMarket::s_searchDay);
    }
    // The step counts 0 to 4 and wraps: the fifth call gives 0, and the seventh leaves it at 2, so
    // the reset below has something to undo.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 4, 0, 1, 2}));
    // A blank request is enough here, as the test asks just whether Reset empties the list.
    TransferMarket::_prevManagerRequests.push_back(SearchRequest{});
    TransferMarket::Reset();
    EXPECT_EQ(TransferMarket::s_searchDay, 0);
    EXPECT_TRUE(TransferMarket::_prevManagerRequests.empty());
}

// ---- The screens' searches.

class PlayerFilterTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // The user's club draws everybody: a listed player of another club and a free agent.
        listed = &MakePlayer(&Other(2), PlayingPosition::CM, 70, 25);
        // Listed at his own minimum fee, so no figure here has to follow changes in how fees are
        // worked out.
        listed->TransferListPlayer(listed->GetMinTransferFee(true));
        free = &MakePlayer(nullptr, PlayingPosition::GK, 60, 30);
        own = myClub->_squad._allPlayers.front();
        // The user's own player is listed too, so his absence from the filtered results shows that
        // he was left out and not merely unlisted.
        own->TransferListPlayer(own->GetMinTransferFee(true));
    }

    // Turns a result without a value into an empty list, which is handy for most checks. A test
    // that must tell an unknown pool from an empty one calls the market directly.
    std::vector<Player*> Found(const PlayerFilter& filter)
    {
        const auto found = TransferMarket::GetAvailablePlayers(&filter);
        return found ? *found : std::vector<Player*>{};
    }

    Player* listed = nullptr;
    Player* free = nullptr;
    Player* own = nullptr;
};

TEST_F(PlayerFilterTest, EachPoolSearchesItsPlayersAndAnUnknownOneNothing)
{
    PlayerFilter filter;
    // With interest switched off, the result depends on the pool alone and not on whether a player
    // likes the club.
    filter._interested = false;
    struct Case {
        PlayerFilterStatus status;
        std::vector<Player*> expected;
    };
    // The order is part of the check: free agents come before listed players.
    for (const Case& c : {Case{PlayerFilterStatus::All, {free, listed}}, Case{PlayerFilterStatus::Free, {free}},
                          Case{PlayerFilterStatus::Listed, {listed}}}) {
        filter._status = c.status;
        EXPECT_EQ(Found(filter), c.expected) << static_cast<int>(c.status) << ": never the user's own player";
    }
    // A status outside the known pools gives no value at all, which is not the same as a search
    // that found nobody. A null player list is answered in the same way.
    filter._status = static_cast<PlayerFilterStatus>(7);
    EXPECT_FALSE(TransferMarket::GetAvailablePlayers(&filter).has_value());
    EXPECT_FALSE(TransferMarket::FilterPlayers(nullptr, PlayerFilter{}).has_value());
    // Without a filter the user's own player is not left out, unlike in the pools above.
    const auto all = TransferMarket::GetAvailablePlayers(nullptr);
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, (std::vector<Player*>{free, listed, own})) << "no filter: free agents, then the transfer list";
}

TEST_F(PlayerFilterTest, EachTestHoldsAtItsBound)
{
    // Puts the player at the top of the scale, where a bound of 99 must drop him and bounds of 0
    // and 100 must let him in.
    listed->_overall = 100.0f;
    const int age = listed->GetAge();
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas that capture nothing, so the age is passed
        // as an argument.
        void (*set)(PlayerFilter&, int age);
        bool found;
    };
    // Both age bounds are inclusive: setting the two to the player's age finds him, an upper bound
    // one lower does not. The name test matches a part of the name and minds the case.
    const std::vector<Case> cases = {
        {"defaults", [](PlayerFilter&, int) {}, true},
        {"name part", [](PlayerFilter& f, int) { f._name = "Player"; }, true},
        {"name, case differs", [](PlayerFilter& f, int) { f._name = "player"; }, false},
        {"rating 0-100", [](PlayerFilter& f, int) { f._minRating = 0; f._maxRating = 100; }, true},
        {"rating up to 99 drops 100", [](PlayerFilter& f, int) { f._maxRating = 99; }, false},
        {"rating from 100", [](PlayerFilter& f, int) { f._minRating = 100; }, true},
        {"age at the bound", [](PlayerFilter& f, int a) { f._minAge = a; f._maxAge = a; }, true},
        {"age one below", [](PlayerFilter& f, int a) { f._maxAge = a - 1; }, false},
        {"position", [](PlayerFilter& f, int) { f._playingPosition = PlayingPosition::CM; }, true},
        {"other position", [](PlayerFilter& f, int) { f._playingPosition = PlayingPosition::CB; }, false},
        {"play style", [](PlayerFilter& f, int) { f._playStyle = PlayStyle::Possession; }, true},
        {"other play style", [](PlayerFilter& f, int) { f._playStyle = PlayStyle::Direct; }, false},
        {"region", [](PlayerFilter& f, int) { f.region = Utils::GetRegionFromCountry(Country::Spain); }, true},
        {"shortlist by the scout", [](PlayerFilter& f, int) { f.transferWindowNotShortlist = false; f.shortlistedBy = 5; }, false},
        {"shortlist by anybody", [](PlayerFilter& f, int) { f.transferWindowNotShortlist = false; }, true},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so no setting carries over and a failure points to the
        // fields that case changed.
        PlayerFilter filter;
        filter._interested = false;
        filter._status = PlayerFilterStatus::Listed;
        c.set(filter, age);
        const std::vector<Player*> found = Found(filter);
        EXPECT_EQ(!found.empty(), c.found) << c.what;
    }
}

TEST_F(PlayerFilterTest, InterestedAsksWhetherThePlayerWouldComeOrCouldBeBorrowed)
{
    PlayerFilter filter;
    filter._status = PlayerFilterStatus::Listed;
    // The player is asked instead of a fixed answer being written down, so the test checks that
    // the filter agrees with him whatever the attraction rules say.
    const bool attracted = listed->IsPlayerAttractedToClub(myClub);
    EXPECT_EQ(!Found(filter).empty(), attracted);
    filter._status = PlayerFilterStatus::Loanable;
    // With interest off, the Loanable pool asks just whether the player can be borrowed by anyone,
    // not whether he would come to this club.
    filter._interested = false;
    EXPECT_EQ(!Found(filter).empty(), listed->IsPlayerLoanable()) << "not interested: loanable at all";
}

} // namespace

// What the markets were handed points into the world: a new career or a reload empties them with it.
TEST(MarketsResetTest, TheWorldsResetWalkEmptiesBothMarkets)
{
    GameServices::Install();
    Player listed;
    // The list holds the address of a local, so it has to be emptied before the test returns.
    TransferMarket::ListPlayer(listed);
    auto search = std::make_shared<StaffSearchRequest>();
    search->_type = StaffType::Coach;
    StaffTransferMarket::AddSearchRequest(search);
    ASSERT_FALSE(TransferMarket::s_transferList.empty());

    // Follows the order the parts give for resetting. A name for which Find returns null is
    // skipped.
    for (std::string_view name : SavedParts::ResetOrder())
        if (SavedPart* part = SavedParts::Find(name)) part->HardReset();
    EXPECT_TRUE(TransferMarket::s_transferList.empty());
    for (const auto& requests : StaffTransferMarket::SearchRequests) EXPECT_TRUE(requests.empty());
}
