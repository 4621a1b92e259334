#include "host/core/CloudService.h"
#include "host/core/GameObject.h"
#include "host/core/GameServices.h"
#include "model/DataManager.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/TRVUser.h"
#include "services/AchievementManager.h"
#include "services/FirebaseManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"

#include "support/HostFixture.h"
#include "support/ServicesState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class RewardsListTest : public HostFixture {
protected:
    void TearDown() override
    {
        RewardsList::HardReset();
        HostFixture::TearDown();
    }
};

// A reward asked for now (delay below 1) goes before those already waiting; a later one after them.
TEST_F(RewardsListTest, TheDelayChoosesTheEndOfTheQueue)
{
    EXPECT_FALSE(RewardsList::IsPendingReward());
    EXPECT_EQ(RewardsList::GetNextEntry(), nullptr);
    RewardsList::NewReward(RewardType::MonthlyWage, 0);
    RewardsList::NewReward(RewardType::Trophy, 5, "E_1", 1);
    RewardsList::NewReward(RewardType::Badge, 3, "", -1);
    EXPECT_EQ(ServicesState::Rewards(), (std::vector<RewardType>{RewardType::Badge, RewardType::MonthlyWage, RewardType::Trophy}));
    ASSERT_TRUE(RewardsList::IsPendingReward());
    EXPECT_EQ(RewardsList::GetNextEntry()->extraRewardInfo, 3);
    EXPECT_EQ(RewardsList::rewards.back().extraRewardInfoString, "E_1");
    EXPECT_EQ(RewardsList::rewards[1].extraRewardInfo, 0) << "the short form has no extra value";
}

// The queue is not saved: it empties with the world, through its part.
TEST_F(RewardsListTest, TheQueueEmptiesWithTheWorld)
{
    RewardsList::Register();
    RewardsList::NewReward(RewardType::Daily, -1);
    SavedPart* part = SavedParts::Find("Rewards");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->FileName().empty());
    part->HardReset();
    EXPECT_FALSE(RewardsList::IsPendingReward());
    SavedParts::Unregister("Rewards");
}

class AchievementsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
    }
    void TearDown() override
    {
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    DataManager store;
};

// Reported only to a signed-in player, and never while the user plays the any-club mode.
TEST_F(AchievementsTest, AnUnlockReachesASignedInPlayerOutsideTheAnyClubMode)
{
    struct Case { const char* name; bool signedIn, anyClub, unlocked; };
    for (const Case& c : {Case{"signed in", true, false, true}, Case{"signed out", false, false, false},
                          Case{"any-club mode", true, true, false}}) {
        SCOPED_TRACE(c.name);
        ServicesState services;
        if (!c.signedIn) host::GameServices::Install(nullptr);
        store.CurrentUser->playingAnyClubMode = c.anyClub;
        AchievementManager::UnlockAchievement(Achievement::HireOverseasScout);
        EXPECT_EQ(services.Unlocked(Achievement::HireOverseasScout), c.unlocked);
        EXPECT_EQ(services.UnlockedList().size(), c.unlocked ? 1u : 0u);
    }
}

// Each achievement has its own identifier.
TEST_F(AchievementsTest, EveryAchievementHasItsOwnIdentifier)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < static_cast<int32_t>(Achievement::NumAchievements); ++i)
        ids.push_back(AchievementManager::GetAchievementID(static_cast<Achievement>(i)));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), 100u);
}

TEST_F(AchievementsTest, TheReputationIsPostedOnlyWhileSignedIn)
{
    ServicesState services;
    AchievementManager::PostToLeaderboard(64);
    EXPECT_EQ(services.LeaderboardScore(), 64);
    host::GameServices::Install(nullptr);
    AchievementManager::PostToLeaderboard(65);
    EXPECT_EQ(services.LeaderboardScore(), 64);
}

// A new user of an account is marked as rewarded for what the account completed before, and
// only for achievements the game knows.
TEST_F(AchievementsTest, ANewUserIsMarkedForTheAccountsCompletedAchievements)
{
    ServicesState services;
    for (const char* id : {"3", "99", "150", "x", "-1"}) host::GameServices::Current().ReportProgress(id, 100.0, nullptr);
    host::GameServices::Current().ReportProgress("4", 50.0, nullptr);
    AchievementManager::CheckForCompletedAchievementsOnFirstPlay();
    const auto& given = store.CurrentUser->achievementAwardGiven;
    EXPECT_TRUE(given[3]);
    EXPECT_TRUE(given[99]);
    EXPECT_FALSE(given[4]) << "not completed";
    EXPECT_EQ(std::count(given.begin(), given.end(), true), 2);

    store.CurrentUser = std::make_unique<TRVUser>();
    host::GameServices::Install(nullptr);
    AchievementManager::CheckForCompletedAchievementsOnFirstPlay();
    const auto& fresh = store.CurrentUser->achievementAwardGiven;
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), true), 0) << "nobody signed in";
}

// The rating question is marked only when the rating package allows asking.
TEST(RateAppManagerTest, TheQuestionWaitsOnlyWhenThePackageAllowsIt)
{
    RateAppManager::RateOurApp();
    EXPECT_FALSE(RateAppManager::IsRatingPending()) << "no app store on this device";
    ServicesState services;
    RateAppManager::RateOurApp();
    RateAppManager::RateOurApp();
    EXPECT_TRUE(RateAppManager::IsRatingPending()) << "two successes still make one question";
}

class CloudTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        manager = host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    }
    void TearDown() override
    {
        host::CloudService::Install(nullptr);
        HostFixture::TearDown();
    }

    FirebaseManager* manager = nullptr;
};

// The start-up check answers as the service does; the store takes the answer up once.
TEST_F(CloudTest, TheStartUpCheckAnswersThroughTheFlags)
{
    EXPECT_EQ(FirebaseManager::Instance, manager);
    EXPECT_FALSE(manager->StartupCheckComplete());
    manager->StartupUseFirebase();
    EXPECT_TRUE(manager->StartupCheckComplete());
    EXPECT_TRUE(manager->ReadyForLogin());
    EXPECT_FALSE(manager->IsFirebaseAvailable()) << "no cloud on this device";
    manager->LoginStarted();
    EXPECT_FALSE(manager->ReadyForLogin());

    host::FolderCloud cloud(DataFolder() + "/cloud");
    host::CloudService::Install(&cloud);
    manager->StartupUseFirebase();
    EXPECT_TRUE(manager->IsFirebaseAvailable());
    EXPECT_FALSE(manager->IsSignedIn());
    cloud.SignIn("u1");
    EXPECT_TRUE(manager->IsSignedIn());

    // A second manager gives way to the first.
    host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    EXPECT_EQ(FirebaseManager::Instance, manager);
}

// Save files come from the user's folder, name packs go to the export folder.
TEST_F(CloudTest, FilesMoveBetweenTheUsersFolders)
{
    manager->DoesCloudSaveExist("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    EXPECT_FALSE(manager->CloudResultsPending());
    EXPECT_FALSE(manager->CloudqueryResults());
    manager->FireBaseDownLoadFromCloud("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    EXPECT_FALSE(manager->TakeCloudBinary());

    host::FolderCloud cloud(DataFolder() + "/cloud");
    cloud.SignIn("u1");
    host::CloudService::Install(&cloud);
    std::vector<std::string> arrived, failed;
    const auto upload = [&](const std::string& name, FirebaseManager::FileType type) {
        manager->FireBaseUploadToCloud({4, 5}, name, type, [&](const std::string& f) { arrived.push_back(f); },
                                       [&](const std::string& e) { failed.push_back(e); }, "pack");
    };
    upload("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    upload("PlayerNamesBinary.txt", FirebaseManager::FileType::Editor);
    EXPECT_EQ(arrived, (std::vector<std::string>{"UserBinary.trv", "PlayerNamesBinary.txt"}));
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(host::Files::FileExists(cloud.Folder() + "/user/u1/UserBinary.trv"));
    EXPECT_TRUE(host::Files::FileExists(cloud.Folder() + "/exports/u1/PlayerNamesBinary.txt"));

    manager->DoesCloudSaveExist("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    EXPECT_TRUE(manager->CloudqueryResults());
    manager->FireBaseDownLoadFromCloud("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    EXPECT_FALSE(manager->CloudResultsPending());
    EXPECT_EQ(manager->TakeCloudBinary(), (std::vector<uint8_t>{4, 5}));
    EXPECT_FALSE(manager->TakeCloudBinary()) << "handed over once";
    manager->DoesCloudSaveExist("PlayerNamesBinary.txt", FirebaseManager::FileType::SaveGame);
    EXPECT_FALSE(manager->CloudqueryResults()) << "a name pack is no save file";

    // Without a cloud an upload fails at once.
    host::CloudService::Install(nullptr);
    upload("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    EXPECT_EQ(failed, std::vector<std::string>{"Cloud service not available"});
}

} // namespace
