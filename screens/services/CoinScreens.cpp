#include "screens/services/CoinScreens.h"

#include "screens/services/AchievementPanel.h"
#include "screens/services/BadgeAchievementRewardPopUp.h"
#include "screens/services/RewardsPopUp.h"
#include "ui/hub/GameHubScene.h"

void CoinScreens::Register()
{
    RewardsPopUp::Register();
    GameHubScene::RegisterScreen("RewardsPopUp", [](host::GameObject* parent, bool landscape) {
        return RewardsPopUp::Create(parent, landscape);
    });
    BadgeAchievementRewardPopUp::Register();
    GameHubScene::RegisterScreen("BadgeAchievementRewardPopUp", [](host::GameObject* parent, bool landscape) {
        return BadgeAchievementRewardPopUp::Create(parent, landscape);
    });
    AchievementPanel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::AchievementPanel, [](host::GameObject* parent, bool landscape) {
        return AchievementPanel::Create(parent, landscape);
    });
}
