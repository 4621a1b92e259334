#include "app/AppScreens.h"

#include "app/StandInTargets.h"
#include "app/StartupSplash.h"
#include "ui/framework/AdvancingPopUp.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/ProcessingPanel.h"
#include "ui/framework/StandInWarningPopUp.h"
#include "ui/hub/GameHubScene.h"

void AppScreens::Register()
{
    StartupSplash::Register();
    ui::StandInWarningPopUp::Register();
    ProcessingPanel::Register();
    AdvancingPopUp::Register();
    GameHubScene::Register();
    LoadingScene::Register();
    StandInTargets::Register();
}
