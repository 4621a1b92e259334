#pragma once

#include "services/AchievementManager.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class ClubBadge;
class ScrollList;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

// One achievement of the list: how to earn it, its reward and, once the account completed it, the
// claim of that reward (once per user).
class AchievementEntry : public host::Component {
public:
    // Configured.
    host::Text* howToObtain = nullptr;
    host::Text* standardRewardText = nullptr;
    host::Text* coinRewardText = nullptr;
    host::GameObject* coin = nullptr;
    host::Button* rewardButton = nullptr;
    host::Image* btnImage = nullptr;

    int32_t achievement = 0;
    AchievementManager::AchievementRewardType rewardType = AchievementManager::AchievementRewardType::None;
    float rewardAmount = 0.0f;
    bool completed = false;
    // Claimed while the screen was open.
    bool rewardClaimed = false;

    // A tactical reward as shown: "Tactical +2", "Tactical +0.5".
    static std::string TacticalText(float amount);

    // "Achievement N" with its claim button "Claim N".
    static AchievementEntry* Create(host::GameObject* parent, int index, bool landscape);
    static const ui::ScreenLayout& Layout(bool landscape);

    void SetAchievement(int32_t value);
    void SetCompleted(bool done);
    void OnRewardClaimed();
    std::string GetAchievementID() const;
    bool RewardAlreadyClaimed() const;
    bool RewardJustClaimed() const { return rewardClaimed; }
    bool AchievementCompleted() const { return completed; }

private:
    void ShowDone();
};

// Every achievement, what each pays and which the game-services account has completed; a
// completed one's reward is claimed here, and the game is saved when the screen closes after one.
class AchievementPanel : public BasePanel {
public:
    // Configured.
    ClubBadge* clubBadge = nullptr;
    ScrollList* achievementList = nullptr;
    std::vector<AchievementEntry*> achievementEntries;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::AchievementPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    using BasePanel::Dismiss;
    void Dismiss(bool calledByManager) override;

    void PopulateList();
    void ProcessLoadedAchievements(const AchievementManager::Records& records);
    AchievementEntry* GetAchievementEntry(const std::string& id);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static AchievementPanel* Create(host::GameObject* parent, bool landscape);

private:
    bool m_landscape = true;
};
