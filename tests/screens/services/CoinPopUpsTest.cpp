/*
 * Checks the coin shop pop-up, the earn-coins screen and the not-enough-funds pop-up: what they
 * show, where their buttons lead and which actions pay coins. The fixture creates all three in a
 * drawn world, dismisses them and lets them settle, so a test starts with none of them open.
 * Sharing is answered by a fake installed before the social manager is created, and two tests
 * install a fake of their own. Fakes must stay alive while screens can still call them.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/SocialSharing.h"
#include "host/core/StoragePermission.h"
#include "host/core/Platform.h"
#include "host/ui/Button.h"
#include "model/FinanceController.h"
#include "screens/services/EarnCoins_Panel.h"
#include "screens/services/NotEnoughFundsPopUp.h"
#include "services/CommunityLinks.h"
#include "screens/services/PurchaseCoinsPopUp.h"
#include "services/SocialManager.h"
#include "ui/framework/WarningPopUpList.h"

#include <filesystem>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Refuses whatever is asked for, which is enough to turn the reward videos off.
class NoPermission final : public host::StoragePermission {
public:
    bool HasPermission(const std::string&) override { return false; }
};

// Shares that go through at once.
class SharingAtOnce final : public host::SocialSharing {
public:
    // The callback runs before StartKit returns, and the second one is never called.
    void StartKit(std::function<void(bool)> started, std::function<void(bool)>) override { started(true); }
    bool KitStarted() const override { return true; }
    void ActivateApp() override {}
    void ShareLink(const std::string&, Answer answer) override { answer(true, ""); }
    bool Available() const override { return true; }
    // Answers before it returns, so a test can check coins and buttons straight after the press
    // without running frames.
    bool Post(const Share&, Answer answer) override
    {
        answer(true, "");
        return true;
    }
};

class CoinPopUpsTest : public DrawnHubWorld {
protected:
    // Sharing is installed before the manager component exists, so the manager never meets another
    // implementation.
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        DrawHarbourTownScreens({{2021, 3, 4}, 9, 30, 0});
        host::SocialSharing::Install(&sharing);
        host::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
        coins = PurchaseCoinsPopUp::Create(screens->gameObject(), landscape);
        earn = EarnCoins_Panel::Create(screens->gameObject(), landscape);
        funds = NotEnoughFundsPopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(coins, earn, funds);
        coins->Dismiss();
        earn->Dismiss();
        funds->Dismiss();
        // Gives the dismissed screens time to finish leaving before the test opens one.
        host::App::RunFrames(30);
    }
    // Both services are emptied for every test, including those that set no permission, and before
    // the base tear-down takes the screens apart.
    void TearDown() override
    {
        host::StoragePermission::Install(nullptr);
        host::SocialSharing::Install(nullptr);
        DrawnHubWorld::TearDown();
    }

    SharingAtOnce sharing;
    PurchaseCoinsPopUp* coins = nullptr;
    EarnCoins_Panel* earn = nullptr;
    NotEnoughFundsPopUp* funds = nullptr;
};

// Short of coins: the pop-up says so and its free coins lead to the earn-coins screen.
TEST_P(CoinPopUpsTest, ShortOfCoinsLeadsToTheFreeCoins)
{
    manager->ShowBuyCoinsPanel(true);
    host::App::RunFrames(30);
    ASSERT_TRUE(coins->IsActive());
    EXPECT_EQ(coins->TextOf("titleText"), host::Localisation::Get("NOTENOUGHCOINS"));
    EXPECT_TRUE(coins->NotEnoughCoins());
    ExpectGolden(GoldenDir(), "coins-popup-short");

    coins->OnFreeCoins();
    host::App::RunFrames(30);
    EXPECT_TRUE(earn->IsActive());
    // The same 500 that a share adds to the user's coins in the next test, so label and payment
    // are held together.
    EXPECT_EQ(earn->TextOf("TwitterShareReward"), "500") << "what sharing the game pays";
    EXPECT_EQ(earn->TextOf("FBShareReward"), "") << "a shared page pays nothing";
    EXPECT_EQ(earn->TextOf("Earn Coins Video Amount"), std::to_string(SocialManager::kAdCoinReward));
    EXPECT_TRUE(earn->Shows("TwitterShareButton"));
    ExpectGolden(GoldenDir(), "earn-coins");

    // The shortage belongs to one showing of the pop-up: were it kept, the next ordinary opening
    // would still claim that coins are missing.
    coins->Dismiss();
    host::App::RunFrames(30);
    EXPECT_FALSE(coins->NotEnoughCoins()) << "cleared when it goes";
}

// The game shared: paid once, and its button goes while the reward counts as received.
TEST_P(CoinPopUpsTest, ASharedGameHidesItsButton)
{
    manager->ShowEarnCoinsPanel();
    host::App::RunFrames(30);
    earn->TwitterShare();
    // The user starts with no coins, so the whole balance is the reward.
    EXPECT_EQ(user()._coins, 500);
    EXPECT_FALSE(earn->Shows("TwitterShareButton"));
    earn->FBShare();
    EXPECT_EQ(user()._coins, 500) << "a shared link never pays";
    EXPECT_TRUE(earn->Shows("FBShareButton"));
}

// Without the storage permission the videos are off: a warning instead of the screen.
TEST_P(CoinPopUpsTest, WithoutThePermissionFreeCoinsWarn)
{
    NoPermission denied;
    host::StoragePermission::Install(&denied);
    coins->OnFreeCoins();
    host::App::RunFrames(30);
    EXPECT_FALSE(earn->IsActive());
    // Exactly one: thirty frames have passed, and the warning must not be added again in each of
    // them.
    ASSERT_EQ(WarningPopUpList::Warnings().size(), 1u);
    EXPECT_EQ(WarningPopUpList::Warnings().back().titleText, "Permissions");
    EXPECT_EQ(WarningPopUpList::Warnings().back().messageText, "AdsDisabled");
}

// The like button opens the game's page on the social network, and pays nothing itself.
TEST_P(CoinPopUpsTest, TheLikeButtonOpensTheSocialPage)
{
    // A platform of its own starts with an empty list of links, so the comparison below also
    // proves that only one page was opened.
    host::OfflinePlatform browser;
    host::Platform::Install(&browser);
    manager->ShowEarnCoinsPanel();
    host::App::RunFrames(30);
    host::GameObject::Find("FBLikeButton")->GetComponent<host::Button>()->Press();
    // Taken out before `browser` goes out of scope at the end of the test.
    host::Platform::Install(nullptr);
    EXPECT_EQ(browser.OpenedLinks(), std::vector<std::string>{CommunityLinks::kSocialPage});
    EXPECT_EQ(user()._coins, 0);
}

// Club money short: the board may be asked only while the budgets can still rise.
TEST_P(CoinPopUpsTest, NotEnoughFundsAsksTheBoardOnlyWhileBudgetsCanRise)
{
    FinanceController& books = mine->GetFinanceController();
    books.Initialise(mine);
    // Expected to stay up rather than to win: a request may be heard.
    mine->_expectedRank = 20;
    struct Case {
        const char* name;
        int8_t health;
        bool asks;
    };
    // A higher number means poorer health here: 3 may still ask the board, 5 may not.
    for (const Case& c : {Case{"healthy enough", 3, true}, Case{"too poor to ask", 5, false}}) {
        SCOPED_TRACE(c.name);
        books._financialHealth = c.health;
        // The first case raises this, and without the reset the second would seem to have asked
        // too.
        user().userMessageData.BudgetChangedRequested = 0;
        funds->BringIn();
        host::App::RunFrames(30);
        ASSERT_EQ(funds->CanRequest(), c.asks);
        EXPECT_EQ(host::GameObject::Find("boardRequestButton")->GetComponent<host::Button>()->interactable(), c.asks);
        if (c.asks) ExpectGolden(GoldenDir(), "funds-popup");
        // Called directly even where the button is disabled, so the handler itself has to hold
        // back the request. The pop-up closes either way.
        funds->OnRequestFundsFromBoard();
        host::App::RunFrames(30);
        EXPECT_FALSE(funds->IsActive());
        EXPECT_EQ(user().userMessageData.BudgetChangedRequested > 0, c.asks);
    }
}

const auto kLayoutName = [](const auto& info) { return info.param ? "Portrait" : "Landscape"; };
INSTANTIATE_TEST_SUITE_P(Orientations, CoinPopUpsTest, ::testing::Values(false, true), kLayoutName);

} // namespace
