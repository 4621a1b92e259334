#include "screens/career/PlayerScreens.h"

#include "screens/career/PlayerSearchPanel.h"
#include "ui/hub/GameHubScene.h"

void PlayerScreens::Register()
{
    PlayerSearchPanel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::PlayerSearchPanel, [](host::GameObject* parent, bool landscape) {
        return PlayerSearchPanel::Create(parent, landscape);
    });
}
