/*
 * Covers the screen that sells advertising boards, premium partnerships and naming rights for
 * coins. A tap on a vacant place spends coins and books a number of coming offers in the club's
 * finances; Refresh then turns those finances into colours, prices and counters on the tiles. The
 * tests write deals straight into the finances, or tap through the panel's handlers, and compare
 * tiles, coin balance and remaining offers. Finances and coins have to be set up before the
 * refresh or tap that reads them.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/FinanceController.h"
#include "model/SponsorshipType.h"
#include "model/Utils.h"
#include "services/StoreManager.h"
#include "ui/stadium/SponsorLogo.h"
#include "ui/stadium/StadiumAdvertisingPanel.h"
#include "ui/stadium/StadiumAdvertisingTile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The user's club, coins to spend, and the advertising screen with eight boards, two premium
// partners and the naming rights, each tile's widgets real objects.
class StadiumAdvertisingTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        club->_stadiumLevel = 11; // tier 3: five boards
        club->_fanbase = 1000000;
        club->GetFinanceController().Initialise(club);
        SetMyClub(*club);
        World::SetMyClub(club);
        SetCoins(100000);
        panel = Object("Stadium Advertising")->AddComponent<StadiumAdvertisingPanel>();
        // A tile's position in the vector is its slot number in the finances, so the order
        // matters. All eight are made whatever the ground's tier, since the panel itself has to
        // mark the ones out of reach.
        for (int i = 0; i < 8; ++i) panel->advertisingTiles.push_back(MakeTile("Billboard " + std::to_string(i)));
        for (int t = 0; t < 2; ++t) panel->premiumAdvertisingTiles.push_back(MakeTile("Premium " + std::to_string(t)));
        panel->namingRightsTile = MakeTile("Naming Rights");
        panel->numBilboardsAds = Text("Boards");
        panel->numPremiumAds = Text("Premium");
    }
    void TearDown() override
    {
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    static host::GameObject* Object(const std::string& name) { return host::GameObject::Create(name); }
    static host::Text* Text(const std::string& name) { return Object(name)->AddComponent<host::Text>(); }

    // Apart from the background, which sits on the tile's own object, each widget gets an object
    // of its own. That lets the panel hide a price or an expiry without hiding the tile, and lets
    // a test check each one separately.
    static StadiumAdvertisingTile* MakeTile(const std::string& name)
    {
        auto* tile = Object(name)->AddComponent<StadiumAdvertisingTile>();
        tile->mainBackground = tile->gameObject()->AddComponent<host::Image>();
        tile->incomeAmount = Text(name + " Income");
        tile->infoText = Text(name + " Info");
        tile->adBackground = Object(name + " Ad");
        tile->adLogo = Object(name + " Logo")->AddComponent<host::Image>();
        tile->costImage = Object(name + " Cost");
        tile->costAmount = Text(name + " Cost Amount");
        tile->expiry = Text(name + " Expiry");
        return tile;
    }

    // Spends the whole balance before adding, so the result is exactly the given number whatever
    // the user started with.
    void SetCoins(int32_t coins)
    {
        user().SpendCoins(user().GetCoinBalance());
        user().AddCoins(coins, false);
    }

    FinanceController& Books() { return club->GetFinanceController(); }
    StadiumAdvertisingTile* Board(int i) { return panel->advertisingTiles[static_cast<size_t>(i)]; }
    // Reads the object's own flag only; a hidden parent would not make this false.
    static bool Shown(host::Component* c) { return c->gameObject()->activeSelf(); }

    Club* club = nullptr;
    StadiumAdvertisingPanel* panel = nullptr;
};

TEST_F(StadiumAdvertisingTest, TheGroundsTierSetsTheUsableBoards)
{
    // Levels 26 and 31 both give eight, the number of tiles, so a bigger ground adds nothing
    // beyond that.
    const struct {
        int stadiumLevel, usable;
    } cases[] = {{1, 3}, {11, 5}, {26, 8}, {31, 8}};
    for (const auto& c : cases) {
        club->_stadiumLevel = static_cast<int8_t>(c.stadiumLevel);
        // The level is written straight into the club, so the tiles know nothing of it until the
        // refresh.
        panel->Refresh();
        EXPECT_EQ(panel->numBilboardsAds->text(), "0/" + std::to_string(c.usable)) << c.stadiumLevel;
        for (int i = 0; i < 8; ++i) {
            // Checks both sides of the limit: boards below it must be usable as well as those from
            // it on unavailable.
            EXPECT_EQ(Board(i)->IsUnavailable(), i >= c.usable) << c.stadiumLevel << " " << i;
            if (i >= c.usable) {
                EXPECT_EQ(Board(i)->infoText->text(), "Needs a bigger stadium");
            }
        }
    }
}

TEST_F(StadiumAdvertisingTest, CountsTheSoldPlacesAndShowsTheirAdvertisers)
{
    // Slots 0 and 3 both lie within the five boards of this ground, hence "2/5". The same arrays
    // go on past the eight boards, so slot 8 belongs to the first premium tile.
    Books()._stadiumAdvertisingIds[0] = 4;
    Books()._stadiumAdvertisingRevenue[0] = 30000;
    Books()._stadiumAdvertisingIds[3] = 5;
    Books()._stadiumAdvertisingRevenue[3] = 20000;
    Books()._stadiumAdvertisingIds[8] = 6; // the scoreboard partner
    Books()._stadiumAdvertisingRevenue[8] = 90000;
    panel->Refresh();
    EXPECT_EQ(panel->numBilboardsAds->text(), "2/5");
    // The three places are the two premium tiles and the naming rights.
    EXPECT_EQ(panel->numPremiumAds->text(), "1/3");
    EXPECT_EQ(Board(0)->incomeAmount->text(), Utils::GetFormattedCurrency(30000));
    EXPECT_TRUE(Shown(Board(0)->adLogo));
    // White leaves the background untinted, in contrast to the green of a vacant board.
    EXPECT_EQ(Board(0)->mainBackground->color(), host::Color(1, 1, 1, 1));
    EXPECT_FALSE(Shown(panel->premiumAdvertisingTiles[0]->expiry)); // a partner shows no expiry
}

TEST_F(StadiumAdvertisingTest, AVacantBoardIsGreenAndPricedOnlyWhileNoOffersAreComing)
{
    panel->Refresh();
    // Colour parts run from 0 to 1, so the byte values 137 and 4 are divided by 255.
    const host::Color green(0, 137.0f / 255.0f, 4.0f / 255.0f, 1);
    EXPECT_EQ(Board(1)->mainBackground->color(), green);
    EXPECT_TRUE(Shown(Board(1)->costAmount) && Board(1)->costImage->activeSelf());
    EXPECT_EQ(Board(1)->costAmount->text(), std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush)));
    // While offers are on their way a board stays green but can't be pushed again, so the price
    // gives way to the info text.
    Books()._remainingStadiumAdvertisingOffers = 3;
    panel->Refresh();
    EXPECT_EQ(Board(1)->mainBackground->color(), green);
    EXPECT_FALSE(Board(1)->costImage->activeSelf());
    EXPECT_TRUE(Shown(Board(1)->infoText));
}

TEST_F(StadiumAdvertisingTest, APushSpendsCoinsAndBringsOffersForTheVacantBoards)
{
    // One of the five boards is sold, which leaves four vacant. The panel is not refreshed before
    // the tap, so the count has to come from the finances as they are now.
    Books()._stadiumAdvertisingIds[0] = 4;
    const int32_t coins = user().GetCoinBalance();
    const int32_t price = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush);
    panel->OnSelectAdvertising(2);
    EXPECT_EQ(user().GetCoinBalance(), coins - price);
    EXPECT_EQ(Books().GetRemaingAdvertisingOffers(), 15); // 4 x 4 vacant, at most 3 x 5
    panel->OnSelectAdvertising(3); // offers pending: nothing more
    EXPECT_EQ(user().GetCoinBalance(), coins - price);
}

TEST_F(StadiumAdvertisingTest, NoPushWhereNothingCanBeSold)
{
    const int32_t coins = user().GetCoinBalance();
    Books()._stadiumAdvertisingIds[1] = 4;
    panel->Refresh();
    // With five usable boards the valid slots are 0 to 4. Slot 1 is sold, 6 and 7 have tiles but
    // lie beyond the ground, and 8 and -1 have no board tile; 8 is a premium place in the finances
    // and must not pass for a board.
    for (int slot : {1, 6, 7, 8, -1}) panel->OnSelectAdvertising(slot); // sold, beyond the ground, outside
    for (int type : {2, -1}) panel->OnSelectPremiumAdvertising(type);
    // The fixture's 100,000 coins would pay for a push, so an unchanged balance shows that the
    // taps were refused for their slot and not for lack of money.
    EXPECT_EQ(user().GetCoinBalance(), coins);
    EXPECT_EQ(Books().GetRemaingAdvertisingOffers(), 0);
}

TEST_F(StadiumAdvertisingTest, TooFewCoinsChangeNothing)
{
    // Ten coins must not be enough for any of the three kinds of push. A refusal has to leave both
    // sides alone: no coins taken and no offers booked.
    SetCoins(10);
    panel->OnSelectAdvertising(0);
    panel->OnSelectPremiumAdvertising(0);
    panel->OnSelectNamingRights();
    EXPECT_EQ(user().GetCoinBalance(), 10);
    EXPECT_EQ(Books().GetRemaingAdvertisingOffers(), 0);
    EXPECT_EQ(Books().GetRemainingPremiumAdvertisingOffers(0), 0);
    EXPECT_EQ(Books()._remainingStadiumNamingRightsOffers, 0);
}

TEST_F(StadiumAdvertisingTest, PremiumAndNamingRightsPushesEachBringOneOffer)
{
    panel->OnSelectPremiumAdvertising(1);
    EXPECT_EQ(Books().GetRemainingPremiumAdvertisingOffers(1), 1);
    panel->OnSelectNamingRights();
    EXPECT_EQ(Books()._remainingStadiumNamingRightsOffers, 1);
    // Taken after both pushes have been paid for, so the repeated taps below are measured on their
    // own.
    const int32_t coins = user().GetCoinBalance();
    panel->OnSelectNamingRights(); // an offer is coming
    panel->OnSelectPremiumAdvertising(1);
    EXPECT_EQ(user().GetCoinBalance(), coins);
}

TEST_F(StadiumAdvertisingTest, TheNamingRightsTileShowsItsDealsEnd)
{
    // Naming rights are stored as a sponsorship and not in the advertising arrays, yet the deal
    // still counts as one of the three premium places.
    Books().UpdateSponsorship(static_cast<int>(SponsorshipType::NamingRights), 7, 2031, 300000);
    panel->Refresh();
    EXPECT_TRUE(Shown(panel->namingRightsTile->expiry));
    EXPECT_EQ(panel->namingRightsTile->expiry->text(), "6/30/2031");
    EXPECT_EQ(panel->numPremiumAds->text(), "1/3");
}

TEST_F(StadiumAdvertisingTest, ASponsorsLogoIsTheSameEachTimeAndNoneOutsideTheCatalogue)
{
    // Asking twice must give the very same sprite, not an equal copy, while another id gives a
    // different one.
    EXPECT_EQ(SponsorLogo::Sprite(3), SponsorLogo::Sprite(3));
    EXPECT_NE(SponsorLogo::Sprite(3), SponsorLogo::Sprite(4));
    // Ids below and above the catalogue give null, so a caller has to allow for a missing logo.
    EXPECT_EQ(SponsorLogo::Sprite(-1), nullptr);
    EXPECT_EQ(SponsorLogo::Sprite(10000), nullptr);
    // Only the first two words count, so the third adds no letter; an empty name gives empty
    // initials.
    EXPECT_EQ(SponsorLogo::Initials("Harbour Town Motors"), "HT");
    EXPECT_EQ(SponsorLogo::Initials(""), "");
}

} // namespace
