#include "model/Restart.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "services/LoadSaveGamePanel.h"

void Restart::RestartGame(bool backUpRep)
{
    DataManager::Restart(backUpRep);
    DestroyAll();
    LoadSaveGamePanelStatics::forceRestart = true;
    ScreenRequests::Post(ScreenRequest::Orientation{true});
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));
}

void Restart::DestroyAll()
{
    // At once, tasks and all: the game controller's day loop must not run another frame on the
    // world that the restart empties.
    for (host::GameObject* object : host::GameObject::FindGameObjectsWithTag("DestroyOnRestart"))
        host::Object::DestroyImmediate(object);
}
