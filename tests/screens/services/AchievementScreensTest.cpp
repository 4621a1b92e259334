/*
 * Checks the achievement list and the reward pop-up in both orientations, by their texts, colours
 * and button states and against reference images. Achievements are unlocked first and the list
 * opened after; a claim then pays the user, marks the award as given and queues a reward, and
 * closing the list saves. BadgeRewardPopUpTest builds on the same fixture but hands rewards
 * straight to the pop-up. The reward queue and the showing flags are static, so they outlast a
 * single screen.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "model/PrefKeys.h"
#include "model/Staff.h"
#include "screens/services/AchievementPanel.h"
#include "screens/services/BadgeAchievementRewardPopUp.h"
#include "services/AchievementManager.h"
#include "support/ServicesState.h"

#include <filesystem>
#include <string>

namespace {

using A = Achievement;

// Resolves to a folder beside this source, so these images stay apart from those of the message
// screens.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// A missing text reads as blank, so an expected blank also holds where a row has no such text.
std::string TextOf(const host::Text* text) { return text ? text->text() : std::string(); }

class AchievementScreensTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        DrawHarbourTownScreens({{2021, 3, 4}, 9, 30, 0});
    }
    void TearDown() override
    {
        // These flags are static and would carry a pop-up still showing into the next test.
        ShownPopUps::HardReset();
        DrawnHubWorld::TearDown();
    }

    AchievementPanel* OpenList()
    {
        panel = OpenDrawn(AchievementPanel::Create(screens->gameObject(), landscape));
        return panel;
    }
    // Rows lie in enum order, so an achievement's value is its index, and at() throws for a value
    // without a row. OpenList must have run, as panel is null until then.
    AchievementEntry& Row(A a) { return *panel->achievementEntries.at(static_cast<size_t>(a)); }
    static bool Claimable(const AchievementEntry& row) { return row.rewardButton->interactable(); }
    // The comparison is exact: only full green counts as done.
    static bool Green(const AchievementEntry& row) { return row.btnImage->color() == host::Color(0, 1, 0, 1); }

    ServicesState services;
    AchievementPanel* panel = nullptr;
};

// Each row shows how to earn it and its reward; the account's completed ones offer their claim,
// and one without a reward, or already given, reads as done on green.
TEST_P(AchievementScreensTest, RowsShowTheRewardAndTheAccountsCompletions)
{
    // Given as well as unlocked below, so this row must read as done although the achievement
    // carries a reward.
    user().achievementAwardGiven[static_cast<size_t>(A::GiantKiller)] = true;
    for (A a : {A::MeetTarget, A::GiantKiller, A::WinE1, A::ManagerOfTheMonth}) AchievementManager::UnlockAchievement(a);
    OpenList();
    ASSERT_EQ(panel->achievementEntries.size(), 100u);
    // Names count from zero, so the hundredth row's button is "Claim 99".
    EXPECT_NE(host::GameObject::Find("Claim 99"), nullptr);

    struct Case { A a; const char* reward; const char* coins; bool coin, claimable, done; };
    // MeetTarget and WinE1 are unlocked and unpaid, so they offer a claim. ManagerOfTheMonth has
    // no reward and is done once unlocked. KeepCleanSheet stays locked: it shows its 200 coins but
    // cannot be claimed.
    for (const Case& c : {Case{A::MeetTarget, "", "1000", true, true, false},
                          Case{A::WinE1, "Tactical +2", "", false, true, false},
                          Case{A::GiantKiller, "AchievementCompleted", "", false, false, true},
                          Case{A::ManagerOfTheMonth, "AchievementCompleted", "", false, false, true},
                          Case{A::KeepCleanSheet, "", "200", true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.a));
        AchievementEntry& row = Row(c.a);
        // Only "AchievementCompleted" is a localisation key; the other rewards are compared as
        // written.
        const std::string reward = std::string(c.reward) == "AchievementCompleted" ? host::Localisation::Get(c.reward) : c.reward;
        EXPECT_EQ(TextOf(row.standardRewardText), reward);
        EXPECT_EQ(TextOf(row.coinRewardText), c.coins);
        EXPECT_EQ(row.coin->activeSelf(), c.coin);
        EXPECT_EQ(Claimable(row), c.claimable);
        EXPECT_EQ(Green(row), c.done);
        // Completed is not the same as done: an unlocked achievement counts as completed while its
        // reward still waits.
        EXPECT_EQ(row.AchievementCompleted(), c.a != A::KeepCleanSheet);
    }
    // A completed row uses the wording for having won it, an open row the wording for how to get
    // it.
    EXPECT_EQ(TextOf(Row(A::MeetTarget).howToObtain), AchievementManager::GetAchievementWonString(A::MeetTarget));
    EXPECT_EQ(TextOf(Row(A::KeepCleanSheet).howToObtain), AchievementManager::GetAchievementObtainString(A::KeepCleanSheet));
    ExpectGolden(GoldenDir(), "achievements-list");
}

// A claim pays once, queues the achievement's pop-up and marks the user; the screen saves once
// when it closes after a claim, and not after none.
TEST_P(AchievementScreensTest, AClaimPaysOnceAndTheScreenSavesWhenItCloses)
{
    AchievementManager::UnlockAchievement(A::MeetTarget);
    AchievementManager::UnlockAchievement(A::WinE1);
    OpenList();
    const int lastSave = PrefKeys::LastSave.Get();
    panel->Dismiss();
    host::App::RunFrames(2);
    EXPECT_EQ(PrefKeys::LastSave.Get(), lastSave) << "nothing claimed, nothing saved";

    OpenInOwnGroups(panel);
    const int32_t rating = user().managerialRating;
    host::GameObject::Find("Claim 0")->GetComponent<host::Button>()->Press();
    // Calls the handler directly, past the button the first claim disabled, so the claim itself
    // must refuse a repeat: 1000 coins, not 2000.
    Row(A::MeetTarget).OnRewardClaimed();
    EXPECT_EQ(user()._coins, 1000) << "paid once";
    EXPECT_TRUE(user().achievementAwardGiven[static_cast<size_t>(A::MeetTarget)]);
    EXPECT_TRUE(Green(Row(A::MeetTarget)));
    EXPECT_FALSE(Claimable(Row(A::MeetTarget)));
    Row(A::WinE1).OnRewardClaimed();
    // The same +2 the row announces as "Tactical +2".
    EXPECT_EQ(user().managerialRating, rating + 2);
    // Three claim calls but two rewards, since the repeated claim must queue nothing.
    ASSERT_EQ(ServicesState::Rewards().size(), 2u);
    EXPECT_EQ(RewardsList::rewards.front().rewardtype, RewardType::Achievement);
    panel->Dismiss();
    host::App::RunFrames(2);
    EXPECT_NE(PrefKeys::LastSave.Get(), lastSave);
}

class BadgeRewardPopUpTest : public AchievementScreensTest {
protected:
    void SetUp() override
    {
        AchievementScreensTest::SetUp();
        popUp = OpenDrawn(BadgeAchievementRewardPopUp::Create(screens->gameObject(), landscape));
        // Opened once to build and bind it, then put away, so that Show starts from a hidden
        // pop-up.
        popUp->Dismiss();
        host::App::RunFrames(30);
    }

    // The meaning of info and text depends on the type: a badge's level, an achievement's enum
    // value, or for a trophy the competition's code in text.
    BadgeAchievementRewardPopUp* Show(RewardType type, int32_t info, const std::string& text)
    {
        // Claims whatever is still up, so a test can call Show repeatedly without clearing the
        // previous reward.
        if (popUp->ShowingReward()) popUp->OnClaimReward();
        host::App::RunFrames(30);
        popUp->ShowReward({Reward(type, info, text), 0});
        host::App::RunFrames(30);
        return popUp;
    }
    BadgeAchievementRewardPopUp* popUp = nullptr;
};

// Each kind shows its own group; a trophy of no known competition says so and names nothing.
TEST_P(BadgeRewardPopUpTest, EachKindShowsItsOwnGroup)
{
    Show(RewardType::Badge, 3, "");
    EXPECT_TRUE(popUp->Shows("badgeAward"));
    EXPECT_FALSE(popUp->Shows("trophyAward"));
    EXPECT_EQ(popUp->TextOf("badgeName"), "Senior Coaching Badge") << "the level's name, not its term";
    ExpectGolden(GoldenDir(), "reward-badge");
    EXPECT_TRUE(BadgeAchievementRewardPopUp::IsShowingMsg());
    popUp->OnClaimReward();
    EXPECT_FALSE(BadgeAchievementRewardPopUp::IsShowingMsg());

    Show(RewardType::Achievement, static_cast<int32_t>(A::WinE1), "");
    EXPECT_TRUE(popUp->Shows("achievementAward"));
    EXPECT_TRUE(popUp->Shows("tacticalAward"));
    EXPECT_FALSE(popUp->Shows("coinAward"));
    EXPECT_EQ(popUp->TextOf("tacticalAwardAmount"), "Tactical +2");
    EXPECT_EQ(popUp->TextOf("title"), AchievementManager::GetAchievementWonString(A::WinE1));
    ExpectGolden(GoldenDir(), "reward-achievement-tactical");

    Show(RewardType::Achievement, static_cast<int32_t>(A::MeetTarget), "");
    EXPECT_TRUE(popUp->Shows("coinAward"));
    // The pop-up is reused, so the tactical group shown for the previous reward has to be hidden
    // again.
    EXPECT_FALSE(popUp->Shows("tacticalAward"));
    ExpectGolden(GoldenDir(), "reward-achievement-coins");

    Show(RewardType::Trophy, 5, "UEFA_2");
    EXPECT_TRUE(popUp->Shows("trophyAward"));
    EXPECT_EQ(popUp->TextOf("trophyName"), CompetitionManager::GetCompetitionName("UEFA_2"));
    ExpectGolden(GoldenDir(), "reward-trophy");

    Show(RewardType::Trophy, 5, "NO_SUCH_CUP");
    // The name is left over from the trophy before, so this check depends on the order of the two
    // calls.
    EXPECT_EQ(popUp->TextOf("trophyName"), CompetitionManager::GetCompetitionName("UEFA_2")) << "nothing more filled";
    EXPECT_TRUE(popUp->Shows("trophyAward"));
}

// Gone with its scene while showing: the queue no longer waits for it.
TEST_P(BadgeRewardPopUpTest, APopUpGoneWithItsSceneFreesTheQueue)
{
    Show(RewardType::Badge, 2, "");
    ASSERT_TRUE(ShownPopUps::showingBadgeReward);
    // Destroyed without a claim, so the flag can only be cleared by the pop-up's own removal.
    host::GameObject::Destroy(popUp->gameObject());
    host::App::RunFrames(1);
    EXPECT_FALSE(ShownPopUps::showingBadgeReward);
}

const auto kLayoutName = [](const auto& info) { return info.param ? "Portrait" : "Landscape"; };
INSTANTIATE_TEST_SUITE_P(Orientations, AchievementScreensTest, ::testing::Values(false, true), kLayoutName);
// GoogleTest instantiates by suite name: the derived fixture needs its own line, and the tests of
// its base are not run again under it.
INSTANTIATE_TEST_SUITE_P(Orientations, BadgeRewardPopUpTest, ::testing::Values(false, true), kLayoutName);

} // namespace
