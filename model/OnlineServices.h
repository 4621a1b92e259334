#pragma once

#include "host/core/Role.h"
#include "model/RewardType.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

// The online services, economy and identity as the model asks of them: the cloud, avatars,
// rewards, achievements, notifications and the load and save screen's flags. The services register
// them; the defaults stand for a device with no cloud.
class OnlineServices : public host::Role<OnlineServices> {
public:
    // Avatar::GetRandomSeed(gender, age): a packed appearance seed for a new face.
    virtual int32_t AvatarGetRandomSeed(int /*gender*/, int /*age*/) { return 0; }
    // FirebaseManager::FireBaseUploadToCloud(data, filename, FileType::Editor, success, failed, meta):
    // an upload into the user's export folder. Without a cloud service it fails at once.
    virtual void FirebaseManagerUploadEditorFile(const std::vector<uint8_t>& /*data*/, const std::string& /*filename*/,
                                                 std::function<void(const std::string&)> /*successCallback*/,
                                                 std::function<void(const std::string&)> failedCallback,
                                                 const std::string& /*metaFileNamData*/)
    {
        if (failedCallback) failedCallback("Cloud service not available");
    }
    // FirebaseManager::Instance exists.
    virtual bool FirebaseManagerExists() { return true; }
    // FirebaseManager::StartupUseFirebase(): the start-up check of the cloud service. Without a
    // cloud the answer is "not available", at once.
    virtual void FirebaseManagerStartupUseFirebase() { s_standInAwaitingLogin = true; }
    // FirebaseManager::awaitingLogin.
    virtual bool FirebaseManagerAwaitingLogin() { return s_standInAwaitingLogin; }
    // FirebaseManager::LoginStarted(): clears awaitingLogin.
    virtual void FirebaseManagerLoginStarted() { s_standInAwaitingLogin = false; }
    // FirebaseManager::firebaseAvailable.
    virtual bool FirebaseManagerFirebaseAvailable() { return false; }
    // LoginPanel::ShouldBypass(): the cloud service has a signed-in user.
    virtual bool LoginPanelShouldBypass() { return false; }
    // FirebaseManager::FireBaseDownLoadFromCloud(filename, SaveGame): starts a download.
    virtual void FirebaseManagerDownloadSaveFile(const std::string& /*filename*/) {}
    // FirebaseManager::DoesCloudSaveExist(filename, SaveGame): starts an existence query.
    virtual void FirebaseManagerDoesCloudSaveExist(const std::string& /*filename*/) {}
    // FirebaseManager::cloudResultsPending.
    virtual bool FirebaseManagerCloudResultsPending() { return false; }
    // FirebaseManager::cloudBinary, taken: the downloaded bytes, none when nothing came.
    virtual std::optional<std::vector<uint8_t>> FirebaseManagerTakeCloudBinary() { return std::nullopt; }
    // FirebaseManager::cloudqueryResults.
    virtual bool FirebaseManagerCloudQueryResults() { return false; }
    // TRVNotificationManager::Instance exists; CheckNotificationPrompts(); SetUpReturnNotifications().
    virtual bool TRVNotificationManagerExists() { return false; }
    virtual void TRVNotificationManagerCheckNotificationPrompts() {}
    virtual void TRVNotificationManagerSetUpReturnNotifications() {}
    // LoadSaveGamePanel::overrideTitleMsg = text.
    virtual void LoadSaveGamePanelSetOverrideTitleMsg(const std::string& /*text*/) {}
    // LoadSaveGamePanel::forceRestart: set by the restart; the load and save screen takes it.
    virtual void LoadSaveGamePanelSetForceRestart(bool value) { s_standInForceRestart = value; }
    virtual bool LoadSaveGamePanelGetForceRestart() { return s_standInForceRestart; }

    // The defaults' state until the cloud service and the start screens exist.
    static inline bool s_standInAwaitingLogin = false;
    static inline bool s_standInForceRestart = false;
    // RewardsList::NewReward(rewardType, delay); rewardType is the Reward::RewardType's name.
    virtual void RewardsListNewReward(std::string_view /*rewardType*/, int /*delay*/) {}
    // AchievementManager::UnlockAchievement; achievement is the Achievement's name.
    virtual void AchievementManagerUnlockAchievement(std::string_view /*achievement*/) {}
    // RewardsList::NewReward(rewardType, delay), rewardType a Reward::RewardType value.
    virtual void RewardsListNewReward(int32_t /*rewardType*/, int /*delay*/) {}
    // RewardsList::NewReward(rewardType, extraInfo, extraText, delay): the long form, with the
    // reward's value and text.
    virtual void RewardsListNewReward(int32_t /*rewardType*/, int32_t /*extraInfo*/, const std::string& /*extraText*/,
                                      int /*delay*/)
    {
    }
    // StoreManager::GetBasePrice(item): the coin price of a store item, by the item's name.
    virtual int32_t StoreManagerGetBasePrice(std::string_view /*item*/) { return 0; }
    // RateAppManager::RateOurApp(): the app-rating prompt is offered.
    virtual void RateAppManagerRateOurApp() {}
    // AchievementManager::UnlockAchievement, an AchievementManager::Achievement value.
    virtual void AchievementManagerUnlockAchievement(int32_t /*achievement*/) {}
    // Reward::GetRewardAmount(rewardType), a Reward::RewardType value: the coins of a reward. Until
    // the rewards exist only the daily bonus's amount is known.
    virtual int32_t RewardGetRewardAmount(int32_t rewardType)
    {
        return rewardType == static_cast<int32_t>(RewardType::Daily) ? 400 : 0;
    }
};
