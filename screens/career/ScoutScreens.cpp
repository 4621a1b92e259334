/*
 * Registers the scouting screens with the hub in two steps, main navigation screens and pop-ups.
 * Each screen's own Register runs first; GameHubScene then gets a factory under a group name,
 * which creates the panel for a given parent and orientation.
 */
#include "screens/career/ScoutScreens.h"

#include "screens/career/ScoutPanel.h"
#include "screens/career/ScoutSearch_Panel.h"
#include "screens/career/ScoutSpeedupPurchase_Popup.h"
#include "ui/hub/GameHubScene.h"

void ScoutScreens::Register()
{
    ScoutPanel::Register();
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) { return ScoutPanel::Create(parent, landscape); });
    ScoutSearch_Panel::Register();
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) {
        return ScoutSearch_Panel::Create(parent, landscape);
    });
}

void ScoutScreens::RegisterPopUps()
{
    ScoutSpeedupPurchase_Popup::Register();
    GameHubScene::RegisterScreen(ScoutSpeedupPurchase_Popup::GroupID, [](host::GameObject* parent, bool landscape) {
        return ScoutSpeedupPurchase_Popup::Create(parent, landscape);
    });
}
