/*
 * Follows a reward pop-up from being shown to being claimed or destroyed. The coins handed over
 * with the reward are the ones paid, and they are paid once; a pop-up that disappears unclaimed
 * gives its reward back to the queue. The queue and the flag saying that a reward is showing are
 * both static, so the tests read them directly and the queue is emptied after each test.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "messages/ShownPopUps.h"
#include "model/ScreenRequests.h"
#include "model/World.h"
#include "screens/services/RewardsPopUp.h"
#include "services/RewardsList.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class RewardsPopUpTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        // This goes straight to HubWorld's set-up, passing over DrawnHubWorld's, so the screen,
        // the league, the user's club and the panels' root are made by the lines that follow.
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
        RewardsList::HardReset();
        DrawnHubWorld::TearDown();
    }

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
    // The wage is changed between showing and claiming to tell the two sums apart: 100 + 3200
    // gives 3300, whereas paying the new wage would give 9100.
    store.CurrentUser->monthlyWage = 9000;
    popUp->OnClaimReward();
    host::App::RunFrames(30);
    EXPECT_EQ(store.CurrentUser->_coins, 3300);
    EXPECT_FALSE(ShownPopUps::showingReward);
    EXPECT_FALSE(popUp->ShowingReward());
    popUp->OnClaimReward();
    EXPECT_EQ(store.CurrentUser->_coins, 3300) << "claimed once";
}

TEST_P(RewardsPopUpTest, ANoneRewardShowsNothingAndPaysNothing)
{
    store.CurrentUser->_coins = 100;
    Show(RewardType::None, 0);
    EXPECT_EQ(popUp->TextOf("titleText"), "");
    EXPECT_EQ(popUp->TextOf("rewardAmountText"), "0");
    popUp->OnClaimReward();
    EXPECT_EQ(store.CurrentUser->_coins, 100);
}

// A pop-up that goes with its scene before the claim puts its reward back at the front.
TEST_P(RewardsPopUpTest, AnUnclaimedRewardReturnsToTheQueue)
{
    // The daily reward is already waiting, so finding the league win next proves that it went back
    // to the front and not to the end.
    RewardsList::NewReward(RewardType::Daily, 0);
    Show(RewardType::WinLeague, 1000);
    host::GameObject::Destroy(popUp->gameObject());
    host::App::RunFrames(2);
    ASSERT_EQ(RewardsList::rewards.size(), 2u);
    EXPECT_EQ(RewardsList::GetNextEntry()->rewardtype, RewardType::WinLeague);
    EXPECT_FALSE(ShownPopUps::showingReward);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RewardsPopUpTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
