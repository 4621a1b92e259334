/*
 * Ties the coin, reward and achievement screens to the hub. Each class registers itself first,
 * then GameHubScene gets a factory for it that builds the screen under a given parent for one
 * orientation. The work is split over two calls because the coin pop-up and the earn-coins screen
 * must come later than the screens that lead to them. The free-coins handler goes through
 * PanelManager and not through these factories directly.
 */
#include "screens/services/CoinScreens.h"

#include "screens/services/AchievementPanel.h"
#include "screens/services/BadgeAchievementRewardPopUp.h"
#include "screens/services/EarnCoins_Panel.h"
#include "screens/services/NotEnoughFundsPopUp.h"
#include "screens/services/PurchasePopup.h"
#include "screens/services/PurchaseCoinsPopUp.h"
#include "screens/services/RewardsPopUp.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/GameHubScene.h"

#include "host/core/StoragePermission.h"

void CoinScreens::Register()
{
    RewardsPopUp::Register();
    // The factories capture nothing, so they stay valid for as long as the hub keeps them.
    GameHubScene::RegisterScreen("RewardsPopUp", [](host::GameObject* parent, bool landscape) {
        return RewardsPopUp::Create(parent, landscape);
    });
    BadgeAchievementRewardPopUp::Register();
    GameHubScene::RegisterScreen("BadgeAchievementRewardPopUp", [](host::GameObject* parent, bool landscape) {
        return BadgeAchievementRewardPopUp::Create(parent, landscape);
    });
    PurchasePopup::Register();
    GameHubScene::RegisterScreen("PurchasePopup", [](host::GameObject* parent, bool landscape) {
        return PurchasePopup::Create(parent, landscape);
    });
    NotEnoughFundsPopUp::Register();
    GameHubScene::RegisterScreen("NotEnoughFundsPopUp", [](host::GameObject* parent, bool landscape) {
        return NotEnoughFundsPopUp::Create(parent, landscape);
    });
    AchievementPanel::Register();
    // Unlike the pop-ups, this one passes its screen kind too, since the name "MainNav" does not
    // tell which screen it is.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::AchievementPanel, [](host::GameObject* parent, bool landscape) {
        return AchievementPanel::Create(parent, landscape);
    });
}

void CoinScreens::RegisterPopUps()
{
    PurchaseCoinsPopUp::Register();
    GameHubScene::RegisterScreen("PurchaseCoinsPopUp", [](host::GameObject* parent, bool landscape) {
        return PurchaseCoinsPopUp::Create(parent, landscape);
    });
    EarnCoins_Panel::Register();
    GameHubScene::RegisterScreen("EarnCoinsPanel", [](host::GameObject* parent, bool landscape) {
        return EarnCoins_Panel::Create(parent, landscape);
    });
}

void CoinScreens::OnFreeCoins()
{
    // With no panel manager a press does nothing: neither the screen nor the warning could be
    // shown.
    PanelManager* manager = PanelManager::Instance.Get();
    if (!manager) return;
    if (host::StoragePermission::Current().HasPermission(host::StoragePermission::WriteExternalStorage))
        manager->ShowEarnCoinsPanel();
    else
        manager->ShowWarning("Permissions", "AdsDisabled", -1, false, false);
}
