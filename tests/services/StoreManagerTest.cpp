/*
 * Checks how coin purchases are priced, paid for and carried out, in a simulated world where the
 * user manages one club. A purchase takes two steps: GetPurchaseData builds an offer with its
 * texts and the price of that moment, and MakeCurrencyPurchase either refuses it or takes the
 * coins and applies the effect. The user's balance and the season's use counters tie the steps
 * together, because both go into the next price. Scout reports take their own path, with a cost
 * from TransferMarket and payment through PurchaseScoutReport.
 */
#include "markets/transfers/TransferMarket.h"
#include "model/UserMessageData.h"
#include "services/StoreManager.h"
#include "simulation/SimulationWorld.h"

#include <gtest/gtest.h>

namespace {

using ID = StoreManager::PurchaseID;

class StoreManagerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        club = &AddClub(Country::England, 1, 60);
        SetMyClub(*club);
        // World keeps its own pointer to the user's club. RefusedPurchasesKeepTheCoins clears this
        // one to get a user without a club.
        World::SetMyClub(club);
        // Well below the 4,500,000 at which FanbaseIncrease is refused, so that item can be bought
        // unless a test raises the number.
        club->_fanbase = 100000;
    }

    // The injury index makes the player a case for SquadRehabilitation; the fitness passed in then
    // decides whether the treatment changes him.
    Player& AddInjured(float fitness)
    {
        Player& player = AddPlayer(club);
        player._injuryIndex = 1;
        player._fitness = fitness;
        return player;
    }

    // Builds the offer and pays for it at once, so the price charged is today's. Tests about a
    // kept offer call the two StoreManager methods themselves.
    bool Buy(ID id) { return StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(id)); }

    Club* club = nullptr;
};

// The price is the base, grown by this season's uses of a repeatable item, times the multiplier of
// the balance at the moment of asking.
TEST_F(StoreManagerTest, PricesFollowTheUsesAndTheBalance)
{
    struct Case { ID id; int32_t uses; int32_t coins; int32_t price; };
    // Two earlier camps give 2,000 * (1 + 2) = 6,000. A balance of exactly 350,000 still pays
    // that, and one coin more doubles it to 12,000. The ids 32 and -1 match no item and cost 0,
    // whatever the balance.
    const Case cases[] = {
        {ID::FitnessCamp, 0, 0, 2000},
        {ID::FitnessCamp, 2, 0, 6000},
        {ID::FitnessCamp, 2, 350000, 6000},
        {ID::FitnessCamp, 2, 350001, 12000},
        {ID::BoostReputation, 0, 600001, 20000},
        {ID::LuxuryStay, 0, 1000001, 10000},
        {ID::EmergingMarketsCampaign, 0, 5000001, 600000},
        {ID::NamingRights, 0, 0, 25000},
        {static_cast<ID>(32), 0, 5000001, 0},
        {static_cast<ID>(-1), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The count belongs to the fitness camp, so the rows for other items leave it at 0.
        user().userMessageData.FitnessCampsThisSeason = c.uses;
        user()._coins = c.coins;
        EXPECT_EQ(StoreManager::GetBasePrice(c.id), c.price) << static_cast<int>(c.id) << " at " << c.coins;
    }
    user()._coins = 0;
    user().userMessageData.PrepareNewSeason();
    EXPECT_EQ(StoreManager::GetBasePrice(ID::FitnessCamp), 2000) << "a new season starts the count again";
}

TEST_F(StoreManagerTest, AnOfferCarriesItsTextsAndTodaysPrice)
{
    // The retreat has a season counter of its own, separate from the one for fitness camps.
    user().userMessageData.LuxuryRetreatsThisSeason = 1;
    const StoreManager::CurrencyPurchase retreat = StoreManager::GetPurchaseData(ID::LuxuryRetreat);
    EXPECT_EQ(retreat._type, ID::LuxuryRetreat);
    EXPECT_EQ(retreat.GetPrice(), 8000);
    EXPECT_EQ(retreat._name, "Luxury Retreat");
    EXPECT_FALSE(retreat._info.empty());

    const StoreManager::CurrencyPurchase multi = StoreManager::GetPurchaseData(ID::MultiMillionareInvestment);
    const StoreManager::CurrencyPurchase billionaire = StoreManager::GetPurchaseData(ID::BillionaireInvestment);
    EXPECT_EQ(multi._name, "Multi-Millionaire Investment");
    EXPECT_EQ(multi._description, billionaire._description);

    // An item without texts still yields an offer with a price, although MakeCurrencyPurchase
    // refuses this one.
    const StoreManager::CurrencyPurchase rights = StoreManager::GetPurchaseData(ID::NamingRights);
    EXPECT_TRUE(rights._name.empty() && rights._description.empty() && rights._info.empty());
    EXPECT_EQ(rights.GetPrice(), 25000);
}

// A kept offer charges the price it showed, even once the balance has crossed a multiplier bound.
TEST_F(StoreManagerTest, ACampChargesTheShownPriceAndCountsItsUse)
{
    user().userMessageData.FitnessCampsThisSeason = 2;
    const StoreManager::CurrencyPurchase camp = StoreManager::GetPurchaseData(ID::FitnessCamp);
    ASSERT_EQ(camp.GetPrice(), 6000);
    // Past the 350,000 bound a new offer would cost 12,000. Paying the kept 6,000 leaves 350,000,
    // while the new price would leave 344,000, so the balance shows which one was charged.
    user()._coins = 356000;
    ASSERT_EQ(StoreManager::GetBasePrice(ID::FitnessCamp), 12000);
    EXPECT_TRUE(StoreManager::MakeCurrencyPurchase(camp));
    EXPECT_EQ(user()._coins, 350000);
    EXPECT_EQ(user().userMessageData.FitnessCampsThisSeason, 3);

    // The third camp has raised the price to 2,000 * (1 + 3) = 8,000, so this balance is one coin
    // short.
    user()._coins = 7999;
    EXPECT_FALSE(Buy(ID::FitnessCamp)) << "8,000 now";
    EXPECT_EQ(user()._coins, 7999);
    EXPECT_EQ(user().userMessageData.FitnessCampsThisSeason, 3);
}

// Items paid through their own operations, ids outside the list, and items whose effect cannot take
// place keep the coins.
TEST_F(StoreManagerTest, RefusedPurchasesKeepTheCoins)
{
    user()._coins = 100000;
    for (ID id : {ID::PlayerRehab, ID::ConstructionExpedite, ID::NamingRights, ID::PlayerFitnessProgram, static_cast<ID>(32)}) {
        // A price of 10 against 100,000 coins rules out a lack of money as the reason for the
        // refusal.
        StoreManager::CurrencyPurchase offer(id, "", "", "", 10);
        EXPECT_FALSE(StoreManager::MakeCurrencyPurchase(offer)) << static_cast<int>(id);
    }
    club->_fanbase = 4500000;
    EXPECT_FALSE(Buy(ID::FanbaseIncrease));
    EXPECT_FALSE(Buy(ID::SquadRehabilitation)) << "nobody is injured";
    EXPECT_FALSE(Buy(ID::StadiumExpedite)) << "no stadium works run";
    // Comes after the refusals that depend on the state of the club, because from here on World
    // has no club for the user.
    World::SetMyClub(nullptr);
    for (ID id : {ID::FitnessCamp, ID::LuxuryStay, ID::LocalInvestment, ID::PRCampaign})
        EXPECT_FALSE(Buy(id)) << "without a club " << static_cast<int>(id);
    // One check covers all the refusals above: a charge by any of them would have lowered the
    // balance.
    EXPECT_EQ(user()._coins, 100000);
}

TEST_F(StoreManagerTest, SquadRehabilitationHalvesOnlyThoseStillBelowSixty)
{
    Player& hurt = AddInjured(20.0f);
    // Exactly 60 lies on the bound and counts as fit enough, so this player must come out
    // unchanged.
    Player& nearlyFit = AddInjured(60.0f);
    const int before = hurt.GetEstimatedDaysLeftUntilRecovery();
    // The estimate must be above one day, to leave room for the drop checked below.
    ASSERT_GT(before, 1);
    user()._coins = 4000;
    // Taken fresh: the offer's price does not count for this one.
    StoreManager::CurrencyPurchase stale = StoreManager::GetPurchaseData(ID::SquadRehabilitation);
    // With 4,000 coins in hand, charging this price would leave 3,999. A balance of 0 shows that
    // the current price was taken instead.
    stale.SetPrice(1);
    EXPECT_TRUE(StoreManager::MakeCurrencyPurchase(stale));
    EXPECT_EQ(user()._coins, 0);
    EXPECT_LT(hurt.GetEstimatedDaysLeftUntilRecovery(), before);
    EXPECT_EQ(nearlyFit._fitness, 60.0f);
    EXPECT_EQ(user().userMessageData.SquadRehabilitationsThisSeason, 1);
}

TEST_F(StoreManagerTest, PaidItemsTakeEffect)
{
    user()._coins = 300000;
    // The board starts close to the top so that its rise ends at 100, while the fans have room for
    // the full 20 points.
    user().userMoraleData.BoardConfidenceInYou(90.0f);
    user().userMoraleData.FansConfidenceInYou(50.0f);
    EXPECT_TRUE(Buy(ID::PRCampaign));
    EXPECT_EQ(user().userMoraleData.BoardConfidenceInYou(), 100.0f);
    EXPECT_EQ(user().userMoraleData.FansConfidenceInYou(), 70.0f);

    const int32_t fans = club->_fanbase;
    EXPECT_TRUE(Buy(ID::FanbaseIncrease));
    EXPECT_GT(club->_fanbase, fans);

    EXPECT_TRUE(Buy(ID::ChooseAnyClubMode));
    EXPECT_TRUE(user().AnyClubModePurchased);

    EXPECT_TRUE(Buy(ID::ManagerAwayTrip));
    EXPECT_TRUE(Buy(ID::MoraleCamp));
    EXPECT_EQ(user().userMessageData.ManagerAwayTripsThisSeason, 1);
    EXPECT_EQ(user().userMessageData.SquadMoraleCampsThisSeason, 1);
    // The five purchases add up to 27,000, which leaves 273,000.
    EXPECT_EQ(user()._coins, 300000 - 3000 - 10000 - 10000 - 2000 - 2000);
}

TEST_F(StoreManagerTest, AScoutReportIsPaidStartedAndShortlisted)
{
    Club& other = AddClub(Country::England, 1, 50);
    Player& target = AddPlayer(&other);
    const int32_t cost = TransferMarket::GetScoutReportCost(&target);
    ASSERT_GT(cost, 0);
    // One coin short: the refusal must come before the shortlist is touched, so a failed purchase
    // leaves no trace there.
    user()._coins = cost - 1;
    EXPECT_FALSE(StoreManager::PurchaseScoutReport(target));
    EXPECT_FALSE(TransferMarket::IsShortlisted(target));

    user()._coins = cost;
    EXPECT_TRUE(StoreManager::PurchaseScoutReport(target));
    EXPECT_EQ(user()._coins, 0);
    // Either state will do, since what matters here is that the report was started, not how long
    // it takes.
    EXPECT_TRUE(TransferMarket::IsScoutReportInProgress(target._pID) || TransferMarket::IsScoutReportAvailable(target._pID));
    EXPECT_TRUE(TransferMarket::IsShortlisted(target));
    EXPECT_EQ(TransferMarket::GetShortlistedBy(target), StaffType::Max);
}

} // namespace
