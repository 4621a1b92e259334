#include "screens/matchday/EndMatchPanel.h"

#include "competitions/Fixture.h"
#include "model/SceneID.h"
#include "ui/framework/ChangeScene.h"

void EndMatchPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager || !fixture) return;
    facts.Fill(*fixture, false);
    facts.ShowFinalScore(*fixture);
}

// The post-match scene is not built yet: the hub's loading scene saves the result instead.
void EndMatchPanel::Continue() { ChangeScene::GoToScene(SceneID::Hub); }
