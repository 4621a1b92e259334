/*
 * Checks the way from an offer to a finished purchase: the pop-up that sells, the buttons and the
 * investors' screen that lead to it, and the coins pop-up that opens when the user cannot pay. A
 * typical test sets the user's coins, opens an offer, buys, and then compares coins, club funds or
 * the messages on the ticker tape. The three panels are made once for each test and start
 * dismissed. Each test runs in landscape and in portrait, and the ticker tape is static, so it is
 * emptied after each one.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "ui/club/InvestmentPanel.h"
#include "ui/club/RaiseFinanceScreenUtil.h"
#include "screens/services/PurchaseButton.h"
#include "screens/services/PurchaseCoinsPopUp.h"
#include "screens/services/PurchasePopup.h"
#include "screens/services/PurchasePopup_Button.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ID = StoreManager::PurchaseID;
using K = TickerTapePanelType;

// The golden pictures lie in a folder beside this source. The path is the one the compiler was
// given, so if that is relative the working directory matters when the tests run.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class PurchasePopupTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        DrawHarbourTownScreens({{2021, 3, 4}, 9, 30, 0});
        manager_ = &AddStaff(*mine, StaffType::Manager, 60);
        coach = &AddStaff(*mine, StaffType::Coach, 55);
        popUp = PurchasePopup::Create(screens->gameObject(), landscape);
        coins = PurchaseCoinsPopUp::Create(screens->gameObject(), landscape);
        investments = InvestmentPanel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp, coins, investments);
        // All three are dismissed and given 30 frames to go, so a panel found active later was
        // opened by the test itself.
        popUp->Dismiss();
        coins->Dismiss();
        investments->Dismiss();
        host::App::RunFrames(30);
    }
    void TearDown() override
    {
        // The messages outlive the fixture, and any left here would turn up in the next test's
        // Said().
        TickerTapeList::HardReset();
        DrawnHubWorld::TearDown();
    }

    // Who said what, in the queue's order.
    static std::vector<std::pair<K, int32_t>> Said()
    {
        std::vector<std::pair<K, int32_t>> said;
        // A message without a staff member is listed with -1, so it still takes its place in the
        // order.
        for (const auto& entry : TickerTapeList::Messages()) said.emplace_back(entry->panelType, entry->GetMsgStaff() ? entry->GetMsgStaff()->_staffID : -1);
        return said;
    }

    // This is the staff member; the trailing underscore keeps him apart from the inherited
    // manager, which looks after the panels.
    Staff* manager_ = nullptr;
    Staff* coach = nullptr;
    PurchasePopup* popUp = nullptr;
    PurchaseCoinsPopUp* coins = nullptr;
    InvestmentPanel* investments = nullptr;
};

// The offer shows its name, text and the price it charges; bought, the staff who run the camp say so.
TEST_P(PurchasePopupTest, ABoughtCampIsPaidAtItsPriceAndItsStaffSaySo)
{
    // The price is read before the purchase because each camp bought raises the next one's. With
    // 10 coins more than the price, exactly 10 must be left afterwards.
    const int32_t price = StoreManager::GetBasePrice(ID::FitnessCamp);
    user()._coins = price + 10;
    popUp->SetPurchaseType(ID::FitnessCamp);
    popUp->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(popUp->TextOf("_nameText"), host::Localisation::Get("PurchaseFitnessCampName"));
    EXPECT_EQ(popUp->TextOf("_costText"), std::to_string(price));
    EXPECT_TRUE(popUp->Shows("_icon"));
    ExpectGolden(GoldenDir(), "purchase-popup-camp");

    popUp->PurchasePressed();
    host::App::RunFrames(30);
    EXPECT_EQ(user()._coins, 10);
    EXPECT_FALSE(popUp->IsActive());
    const auto said = Said();
    ASSERT_FALSE(said.empty());
    // Only the last message is compared, so others may stand before the coach's. The test for the
    // manager role compares the whole list.
    EXPECT_EQ(said.back(), (std::pair<K, int32_t>{K::SquadRecovery, coach->_staffID}));
}

// In the manager role the user is the manager: only the coach speaks after a fitness camp.
TEST_P(PurchasePopupTest, InTheManagerRoleOnlyTheCoachSpeaks)
{
    user().PlayingInManagerRole = true;
    // The messages are posted directly, without a purchase, so neither coins nor the pop-up play a
    // part here.
    PurchaseFollowUps::Post(ID::FitnessCamp);
    EXPECT_EQ(Said(), (std::vector<std::pair<K, int32_t>>{{K::SquadRecovery, coach->_staffID}}));
}

// Short of coins the coins pop-up opens over the offer, and nothing is spent.
TEST_P(PurchasePopupTest, ShortOfCoinsTheOfferStaysAndTheCoinsPopUpOpens)
{
    user()._coins = 5;
    popUp->SetPurchaseType(ID::MoraleCamp);
    popUp->BringIn();
    host::App::RunFrames(30);
    popUp->PurchasePressed();
    host::App::RunFrames(30);
    EXPECT_EQ(user()._coins, 5);
    EXPECT_TRUE(popUp->IsActive());
    EXPECT_TRUE(coins->IsActive());
    EXPECT_TRUE(coins->NotEnoughCoins());
    EXPECT_TRUE(Said().empty());
}

// The manager's away trip is offered with his face; no other offer shows one.
TEST_P(PurchasePopupTest, TheAwayTripShowsTheManagersFace)
{
    popUp->SetPurchaseType(ID::ManagerAwayTrip);
    popUp->BringIn();
    host::App::RunFrames(30);
    EXPECT_TRUE(popUp->Shows("Purchase Face"));
    ExpectGolden(GoldenDir(), "purchase-popup-away-trip");
}

// An investment's offer says what it adds; its button shows the wage-cap boost for the big three
// and the price for the others.
TEST_P(PurchasePopupTest, InvestmentsShowWhatTheyAdd)
{
    popUp->SetPurchaseType(ID::LocalInvestment);
    popUp->BringIn();
    host::App::RunFrames(30);
    EXPECT_NE(popUp->TextOf("_infoText"), "");
    EXPECT_FALSE(popUp->Shows("Purchase Face"));
    ExpectGolden(GoldenDir(), "purchase-popup-investment");
    // The offer is closed before the buttons are tried, otherwise the pop-up would already be
    // active and a press that did nothing would pass.
    popUp->Dismiss();
    host::App::RunFrames(30);

    // The flag tells which text the button should carry: a wage-cap boost is written with a plus
    // sign, a plain price without one.
    struct Case { PurchasePopup_Button::PopupTypes type; bool wageCap; };
    for (const Case& c : {Case{PurchasePopup_Button::PopupTypes::BillionaireInvestment, true},
                          Case{PurchasePopup_Button::PopupTypes::LocalInvestment, false}}) {
        // Both rounds give their object the same name, and the first is still in the scene during
        // the second, so the objects are reached by pointer and not looked up by name.
        host::GameObject* object = host::GameObject::Create("Offer", screens->gameObject());
        object->AddComponent<host::Button>();
        auto* button = object->AddComponent<PurchasePopup_Button>();
        button->_purchaseType = c.type;
        button->_price = host::GameObject::Create("Offer Price", object)->AddComponent<host::Text>();
        button->_descriptionText = host::GameObject::Create("Offer Text", object)->AddComponent<host::Text>();
        // The type and the two texts are attached before this frame, in which the button fills
        // them in; the checks below read the result.
        host::App::RunFrames(1);
        const std::string price = button->_price->text();
        EXPECT_EQ(price.find('+') != std::string::npos, c.wageCap) << price;
        EXPECT_FALSE(button->_descriptionText->text().empty());
        object->GetComponent<host::Button>()->Press();
        host::App::RunFrames(30);
        EXPECT_TRUE(popUp->IsActive()) << "the button opens the scene's offer";
        popUp->Dismiss();
        host::App::RunFrames(30);
    }
}

// A scene holding all thirteen offer buttons: each opens the offer of its own purchase.
TEST_P(PurchasePopupTest, EachOfTheThirteenOfferButtonsOpensItsOwnOffer)
{
    std::vector<PurchasePopup_Button*> buttons;
    // The cast relies on the pop-up types being numbered from 0 to kPopupTypes - 1 without gaps.
    for (int i = 0; i < PurchasePopup_Button::kPopupTypes; ++i) {
        host::GameObject* object = host::GameObject::Create("Offer " + std::to_string(i), screens->gameObject());
        object->AddComponent<host::Button>();
        auto* button = object->AddComponent<PurchasePopup_Button>();
        button->_purchaseType = static_cast<PurchasePopup_Button::PopupTypes>(i);
        buttons.push_back(button);
    }
    host::App::RunFrames(1);
    // The buttons share one pop-up, so it is dismissed after every press. Left open, it would
    // satisfy the next button's check whether or not that button worked.
    for (PurchasePopup_Button* button : buttons) {
        const ID purchase = PurchasePopup_Button::PurchaseOf(button->_purchaseType);
        SCOPED_TRACE(static_cast<int>(purchase));
        button->gameObject()->GetComponent<host::Button>()->Press();
        host::App::RunFrames(30);
        ASSERT_TRUE(popUp->IsActive());
        EXPECT_EQ(popUp->TextOf("_nameText"), StoreManager::GetPurchaseData(purchase)._name);
        // A negative icon index means the purchase has no icon, and then the pop-up must hide the
        // image instead of keeping the one from the offer before.
        EXPECT_EQ(popUp->Shows("_icon"), PurchasePopup::IconIndex(purchase) >= 0);
        popUp->Dismiss();
        host::App::RunFrames(30);
    }
}

// A camp costs more with each bought this season: the price on a button is the one charged next.
TEST_P(PurchasePopupTest, ButtonsTakeTheOfferAgainAfterEveryPurchase)
{
    user()._coins = 1000000;
    host::GameObject* simple = host::GameObject::Create("Camp Button", screens->gameObject());
    simple->AddComponent<host::Button>();
    auto* buy = simple->AddComponent<PurchaseButton>();
    buy->_purchaseID = ID::FitnessCamp;
    buy->_priceText = host::GameObject::Create("Camp Button Price", simple)->AddComponent<host::Text>();
    host::GameObject* offerObject = host::GameObject::Create("Camp Offer", screens->gameObject());
    offerObject->AddComponent<host::Button>();
    // The purchase type is left at its default, and the price check in the loop expects that
    // default to be the fitness camp.
    auto* offer = offerObject->AddComponent<PurchasePopup_Button>();
    offer->_price = host::GameObject::Create("Camp Offer Price", offerObject)->AddComponent<host::Text>();
    host::App::RunFrames(1);
    for (int camp = 0; camp < 3; ++camp) {
        SCOPED_TRACE(camp);
        // Read again in every round, since the camp bought in the round before has raised it.
        const int32_t price = StoreManager::GetBasePrice(ID::FitnessCamp);
        EXPECT_EQ(buy->_priceText->text(), std::to_string(price));
        // The two buttons write the same amount differently: the plain one as bare digits, the
        // offer with grouped thousands, for example 2500 against 2,500.
        EXPECT_EQ(offer->_price->text(), Utils::StringFormat("{0:n0}", price));
        const int32_t before = user()._coins;
        simple->GetComponent<host::Button>()->Press();
        // Only the plain button was pressed, but this frame must bring the new price to both of
        // them.
        host::App::RunFrames(1);
        EXPECT_EQ(before - user()._coins, price);
    }
    // The loop alone would also pass with a price that never moved; this line checks that three
    // camps have in fact made the fourth dearer.
    EXPECT_GT(StoreManager::GetBasePrice(ID::FitnessCamp), 2000);
    user()._coins = 0;
    simple->GetComponent<host::Button>()->Press();
    EXPECT_EQ(user()._coins, 0) << "short of coins nothing is bought";
}

// The investors' screen buys through the offer: pressed, the offer comes up; bought, the
// investor's money arrives; short of coins, nothing does.
TEST_P(PurchasePopupTest, AnInvestmentIsBoughtThroughItsOffer)
{
    FinanceController& books = mine->GetFinanceController();
    books.Initialise(mine);
    const ID purchase = ID::LocalInvestment;
    const int32_t price = StoreManager::GetBasePrice(purchase);
    // The budget and the expected sum are taken before anything is bought, so both rounds are
    // measured from the same starting point.
    const int32_t funds = books._transferBudget;
    const int32_t expected = books.GetInvestmentForType(FinanceController::InvestmentType::Local);
    ASSERT_GT(expected, 0);
    // The coins cover exactly one purchase, which leaves the second round with none.
    user()._coins = price;
    investments->BringIn();
    host::App::RunFrames(30);
    EXPECT_EQ(host::GameObject::Find("Local Investment Price")->GetComponent<host::Text>()->text(), Utils::StringFormat("{0:n0}", price));
    EXPECT_FALSE(host::GameObject::Find("Local Investment Funds")->GetComponent<host::Text>()->text().empty());
    // Round 0 starts with the budget at funds and ends at funds + expected, with 0 coins left.
    // Round 1 starts and ends at funds + expected, because the offer still opens but cannot be
    // paid for.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        investments->raiseFinance->localInvestmentBtn->Press();
        host::App::RunFrames(30);
        ASSERT_TRUE(popUp->IsActive());
        EXPECT_EQ(books._transferBudget, funds + (round ? expected : 0)) << "nothing is bought before the offer's own button";
        popUp->PurchasePressed();
        host::App::RunFrames(30);
        EXPECT_EQ(user()._coins, 0);
        EXPECT_EQ(books._transferBudget, funds + expected) << "paid in coins: without them the investor brings nothing";
    }
    // Left open by the second round, whose purchase failed for want of coins.
    EXPECT_TRUE(coins->IsActive());
}

// Gives the two runs readable suffixes; without a name function GoogleTest would number them 0 and
// 1.
const auto kLayoutName = [](const auto& info) { return info.param ? "Portrait" : "Landscape"; };
INSTANTIATE_TEST_SUITE_P(Orientations, PurchasePopupTest, ::testing::Values(false, true), kLayoutName);

} // namespace
