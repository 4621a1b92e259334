/*
 * Sets up the settings, options, support and rating screens in two passes. Each class first runs
 * its own Register, then the hub gets a creation function for four of them, which builds the
 * screen under the parent it is given when the hub calls it.
 */
#include "screens/services/SettingsScreens.h"

#include "screens/services/DebugPanel.h"
#include "screens/services/EditorMain.h"
#include "screens/services/OptionsPanel.h"
#include "screens/services/RateAppPopUp.h"
#include "screens/services/SettingsPanel.h"
#include "screens/services/SmallSettingsScreens.h"
#include "ui/hub/GameHubScene.h"

void SettingsScreens::Register()
{
    DebugPanel::Register();
    SettingsPanel::Register();
    OptionsPanel::Register();
    RateAppPopUp::Register();
    SmallSettingsScreens::Register();
    EditorMain::Register();
    // The support screen first: the settings screen opens it.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::DebugPanel, [](host::GameObject* parent, bool landscape) {
        return DebugPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::SettingsPanel, [](host::GameObject* parent, bool landscape) {
        return SettingsPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::OptionsPanel, [](host::GameObject* parent, bool landscape) {
        return OptionsPanel::Create(parent, landscape);
    });
    // Registered by name alone, unlike the three above, which give a scene name and a screen kind.
    GameHubScene::RegisterScreen("RateAppPopUp", [](host::GameObject* parent, bool landscape) {
        return RateAppPopUp::Create(parent, landscape);
    });
}
