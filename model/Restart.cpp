#include "model/Restart.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/OnlineLink.h"
#include "model/UiLink.h"

void Restart::RestartGame(bool backUpRep)
{
    DataManager::Restart(backUpRep);
    DestroyAll();
    OnlineLink::Get().LoadSaveGamePanelSetForceRestart(true);
    UiLink::Get().ScreenSetOrientation(true);
    host::SceneManager::LoadScene("Startup");
}

void Restart::DestroyAll()
{
    for (host::GameObject* object : host::GameObject::FindGameObjectsWithTag("DestroyOnRestart"))
        host::Object::Destroy(object);
}
