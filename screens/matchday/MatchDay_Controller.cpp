#include "screens/matchday/MatchDay_Controller.h"

#include "host/core/Log.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "ui/framework/BasePanel.h"
#include "simulation/GameController.h"
#include "ui/framework/ChangeScene.h"

void MatchDay_Controller::Awake()
{
    _matchFixture = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
}

void MatchDay_Controller::Start()
{
    if (!_matchFixture) {
        // No match was begun, so none was abandoned: back to the hub, nothing counted as lost.
        host::Log::Warning("No valid fixture for today");
        PrefKeys::ForceLoss.Set(0);
        ChangeScene::GoToScene(SceneID::Hub);
        return;
    }
    PrematchPanel->BringIn();
}
