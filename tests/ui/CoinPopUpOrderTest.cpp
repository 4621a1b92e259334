/*
 * Builds the hub with its registered screens and checks their stacking: the coin pop-up must lie
 * above the listed screens that open it, and the earn-coins screen above the pop-up. The order is
 * read from the positions of the root's direct children. Screens are registered before the hub is
 * built, and two frames run before the positions are read.
 */
#include "HubWorld.h"

#include "app/AppScreens.h"
#include "screens/career/PlayerRetraining_Popup.h"
#include "screens/career/PotentialReportPopUp.h"
#include "screens/career/ScoutSpeedupPurchase_Popup.h"
#include "screens/career/StaffTrainingPopUp.h"
#include "screens/messages/PhysioPopUp.h"
#include "screens/messages/SimpleQuestionPopUp.h"
#include "screens/messages/TickerTapePopUp.h"
#include "screens/services/EarnCoins_Panel.h"
#include "screens/services/PurchaseCoinsPopUp.h"
#include "screens/services/PurchasePopup.h"
#include "ui/stadium/StadiumAdvertisingPanel.h"
#include "ui/stadium/UpgradesPanel.h"

#include <string>

namespace {

// The place among the hub's screens of the one holding `component`: later ones lie above.
template <typename T>
int Place(const host::GameObject* root)
{
    const std::vector<T*> found = root->GetComponentsInChildren<T>(true);
    // -1 tells a missing screen from the one at index 0.
    if (found.empty()) return -1;
    // The component may sit deep inside its screen, so the loop climbs to the ancestor directly
    // under the root; only siblings have comparable places.
    const host::GameObject* object = found.front()->gameObject();
    while (object->parent() && object->parent() != root) object = object->parent();
    const auto& children = root->children();
    return static_cast<int>(std::find(children.begin(), children.end(), object) - children.begin());
}

class CoinPopUpOrderTest : public HubWorld {
protected:
    void TearDown() override
    {
        // The screens go first, while the world of the base fixture still exists.
        GameHubScene::ClearScreens();
        HubWorld::TearDown();
    }
};

// Every screen that finds the coins short opens the coin pop-up over itself (the offer pop-up stays
// open behind it), and the pop-up's free coins open the earn-coins screen over both.
TEST_F(CoinPopUpOrderTest, TheCoinPopUpLiesAboveEveryScreenThatOpensIt)
{
    MakeLeagueOfThree(host::Date(2021, 9, 1));
    AppScreens::Register();
    CreateController();
    GameHubScene::Build(true);
    host::App::RunFrames(2);
    const host::GameObject* root = PanelManager::Instance->gameObject();
    const int coins = Place<PurchaseCoinsPopUp>(root);
    ASSERT_GE(coins, 0);
    EXPECT_GT(Place<EarnCoins_Panel>(root), coins);
    const std::pair<const char*, int> openers[] = {
        {"offer", Place<PurchasePopup>(root)},
        {"upgrades", Place<UpgradesPanel>(root)},
        {"advertising", Place<StadiumAdvertisingPanel>(root)},
        {"staff training", Place<StaffTrainingPopUp>(root)},
        {"scout speed-up", Place<ScoutSpeedupPurchase_Popup>(root)},
        {"retraining", Place<PlayerRetraining_Popup>(root)},
        {"potential report", Place<PotentialReportPopUp>(root)},
        {"physio", Place<PhysioPopUp>(root)},
        {"question", Place<SimpleQuestionPopUp>(root)},
        {"conversation", Place<TickerTapePopUp>(root)},
    };
    for (const auto& [name, place] : openers) {
        // A missing screen's -1 would pass the comparison without proving anything, so it is
        // skipped; the offer pop-up is required separately below.
        if (place < 0) continue;
        EXPECT_LT(place, coins) << name;
    }
    EXPECT_GE(openers[0].second, 0) << "the offer pop-up is in the hub";
}

} // namespace
