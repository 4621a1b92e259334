/*
 * Checks how rewards are shown, paid and queued, in both layouts. The first fixture holds the
 * reward pop-up alone and hands it a reward directly, so a test controls the coins and sees the
 * claim at work without the scheduler. The second builds the whole hub with the real pop-up and
 * save notice, and there the rewards arrive through the queue and must wait their turn. The queue
 * and the showing flag are static, so each tear-down empties the queue, and the flag must fall
 * when a reward is claimed or its pop-up destroyed.
 */
#include "ui/DrawnHubWorld.h"
#include "ui/QueuedHubWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "messages/ShownPopUps.h"
#include "model/ScreenRequests.h"
#include "model/World.h"
#include "screens/services/CoinScreens.h"
#include "screens/services/RewardsPopUp.h"
#include "ui/framework/NotificationPopUp.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "services/RewardsList.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class RewardsPopUpTest : public DrawnHubWorld {
protected:
    // The pop-up is opened once in its own group and dismissed again, with frames for the closing
    // to end, so each test starts from a closed pop-up that the manager already knows.
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 6, 30}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 6, 30));
        World::SetMyClub(mine);
        MakeScreens();
        popUp = RewardsPopUp::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(popUp);
        popUp->Dismiss();
        host::App::RunFrames(30);
    }
    void TearDown() override
    {
        // The queue outlives the scene, and a pop-up destroyed before its claim puts a reward into
        // it, so it must be emptied for the next test.
        RewardsList::HardReset();
        DrawnHubWorld::TearDown();
    }

    // Goes round the queue: the reward is given straight to the pop-up, with the coins beside it.
    // The 30 frames let it come fully up.
    void Show(RewardType type, int32_t coins)
    {
        popUp->ShowReward(ScreenRequest::Reward{Reward(type, 0, {}), coins});
        host::App::RunFrames(30);
    }

    RewardsPopUp* popUp = nullptr;
};

// The claim pays the coins shown, not those the wage would give at the moment of the claim.
TEST_P(RewardsPopUpTest, TheClaimPaysTheCoinsShown)
{
    store.CurrentUser->_coins = 100;
    store.CurrentUser->monthlyWage = 3200;
    Show(RewardType::MonthlyWage, 3200);
    EXPECT_EQ(popUp->TextOf("titleText"), "Monthly Salary");
    EXPECT_EQ(popUp->TextOf("rewardAmountText"), "3200");
    EXPECT_TRUE(ShownPopUps::showingReward);
    ExpectGolden(GoldenDir(), "reward-coins");
    // The wage rises while the pop-up is up. The claim must still pay the 3200 shown, 100 + 3200 =
    // 3300; paying by the new wage would give 9100.
    store.CurrentUser->monthlyWage = 9000;
    popUp->OnClaimReward();
    host::App::RunFrames(30);
    EXPECT_EQ(store.CurrentUser->_coins, 3300);
    EXPECT_FALSE(ShownPopUps::showingReward);
    EXPECT_FALSE(popUp->ShowingReward());
    // The pop-up has nothing left to pay, so a second press must not add another 3200.
    popUp->OnClaimReward();
    EXPECT_EQ(store.CurrentUser->_coins, 3300) << "claimed once";
}

TEST_P(RewardsPopUpTest, ANoneRewardShowsNothingAndPaysNothing)
{
    store.CurrentUser->_coins = 100;
    // The claim is still pressed on an empty reward, and the balance must stay at 100.
    Show(RewardType::None, 0);
    EXPECT_EQ(popUp->TextOf("titleText"), "");
    EXPECT_EQ(popUp->TextOf("rewardAmountText"), "0");
    popUp->OnClaimReward();
    EXPECT_EQ(store.CurrentUser->_coins, 100);
}

// A pop-up that goes with its scene before the claim puts its reward back at the front.
TEST_P(RewardsPopUpTest, AnUnclaimedRewardReturnsToTheQueue)
{
    // The daily reward waits in the queue first, so the test can tell a return to the front from
    // one to the back.
    RewardsList::NewReward(RewardType::Daily, 0);
    Show(RewardType::WinLeague, 1000);
    // Destroy takes effect later, hence the two frames before the queue is looked at.
    host::GameObject::Destroy(popUp->gameObject());
    host::App::RunFrames(2);
    ASSERT_EQ(RewardsList::rewards.size(), 2u);
    EXPECT_EQ(RewardsList::GetNextEntry()->rewardtype, RewardType::WinLeague);
    EXPECT_FALSE(ShownPopUps::showingReward);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RewardsPopUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

// The hub with the real reward pop-up and save notice: the 1 July save and the month's wage arrive
// together, and the wage waits until the notice has gone.
class RewardAfterNoticeTest : public QueuedHubWorld {
protected:
    void SetUp() override
    {
        QueuedHubWorld::SetUp();
        // A fixed step makes the run independent of the machine's speed: 30 frames are half a
        // second. Tear-down sets the step back to 0, as it is global.
        host::App::SetFixedDeltaTime(1.0f / 60.0f);
        CoinScreens::Register();
        ui::NotificationPopUp::Register();
        // Registering only names what is to be made; the hub makes it in BuildHubScene, so this
        // has to come before that call.
        GameHubScene::RegisterScreen("Notification", [](host::GameObject* parent, bool wide) {
            return ui::NotificationPopUp::Create(parent, wide);
        });
    }
    void TearDown() override
    {
        RewardsList::HardReset();
        host::App::SetFixedDeltaTime(0.0f);
        QueuedHubWorld::TearDown();
    }
};

TEST_P(RewardAfterNoticeTest, TheWageComesUpOnceTheSaveNoticeHasGone)
{
    // The date is the last day of June, so a single advance reaches 1 July, when the wage falls
    // due.
    DateManager::SetDate({2020, 6, 30});
    store.CurrentUser->monthlyWage = 3200;
    BuildHubScene();
    auto* reward = dynamic_cast<RewardsPopUp*>(PanelManager::Instance->GetRewardsPopUp());
    BasePanel* notice = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::NotificationPopUp);
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(notice, nullptr);

    home->AdvancePressed();
    // What the scheduler shows before the wage (the day's headline) comes up in the stand-in
    // notice, closed as soon as it is up.
    auto* message = dynamic_cast<ui::StandInMessagePopUp*>(PanelManager::Instance->GetMessagePopUp());
    ASSERT_NE(message, nullptr);
    // Both notes keep their value once true. They are taken on each pass of the run, because a
    // short overlap would be gone by the time it ends.
    bool noticeSeen = false;
    bool both = false;
    ASSERT_TRUE(host::App::RunUntil(
        [&] {
            noticeSeen = noticeSeen || notice->IsActive();
            both = both || (notice->IsActive() && (reward->IsActive() || message->IsActive()));
            if (message->Shown() && message->IsActive() && !message->IsTransitioning()) message->Dismiss();
            // The wait ends only when the reward is up, the notice has gone and the calendar strip
            // is no longer moving.
            return reward->ShowingReward() && !notice->IsActive() && !ScreenRequests::CalendarStripActive();
        },
        20000));
    EXPECT_TRUE(noticeSeen) << "the save was notified";
    EXPECT_FALSE(both) << "the notice never with another pop-up";
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 7, 1));
    EXPECT_EQ(reward->TextOf("rewardAmountText"), "3200");
    reward->OnClaimReward();
    host::App::RunFrames(30);
    EXPECT_FALSE(reward->IsActive());
    EXPECT_EQ(store.CurrentUser->_coins, 3200);
}

// A reward meant for at once (the day's bonus) waits behind a notice that is up, and follows it.
TEST_P(RewardAfterNoticeTest, ARewardForAtOnceWaitsBehindANotice)
{
    BuildHubScene();
    auto* reward = dynamic_cast<RewardsPopUp*>(PanelManager::Instance->GetRewardsPopUp());
    auto* notice = dynamic_cast<ui::NotificationPopUp*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::NotificationPopUp));
    ASSERT_NE(reward, nullptr);
    ASSERT_NE(notice, nullptr);
    host::App::RunFrames(30);
    notice->SetMessageText("GameSaved", "");
    notice->BringIn();
    host::App::RunFrames(2);
    RewardsList::NewReward(RewardType::Daily, -1);
    // These frames give the scheduler time to bring the reward up wrongly, so the checks that
    // follow prove it is being held back.
    host::App::RunFrames(30);
    EXPECT_TRUE(notice->IsActive());
    EXPECT_FALSE(reward->IsActive());
    EXPECT_TRUE(RewardsList::IsPendingReward());
    ASSERT_TRUE(host::App::RunUntil([&] { return !notice->IsActive(); }, 300)) << "the notice goes by itself";
    host::App::RunFrames(2);
    EXPECT_TRUE(reward->ShowingReward());
    // Once the pop-up shows the reward it has left the queue, so it cannot be shown a second time.
    EXPECT_FALSE(RewardsList::IsPendingReward());
}

// A suite of its own fixture needs its own instantiation; the one for RewardsPopUpTest does not
// reach these tests.
INSTANTIATE_TEST_SUITE_P(Layouts, RewardAfterNoticeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
