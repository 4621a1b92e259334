#include "screens/services/CoinScreens.h"

#include "screens/services/RewardsPopUp.h"
#include "ui/hub/GameHubScene.h"

void CoinScreens::Register()
{
    RewardsPopUp::Register();
    GameHubScene::RegisterScreen("RewardsPopUp", [](host::GameObject* parent, bool landscape) {
        return RewardsPopUp::Create(parent, landscape);
    });
}
