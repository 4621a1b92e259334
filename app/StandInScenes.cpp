#include "app/StandInScenes.h"

#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/OnlineLink.h"
#include "model/PrefKeys.h"
#include "model/Restart.h"
#include "model/SceneID.h"
#include "model/UiLink.h"

namespace {

// The part of the load and save screen that the restart relies on: coming in after a restart it
// starts the new career at once, keeping the carried-over values.
class StandInLoadSavePanel : public host::Component {
protected:
    void Start() override
    {
        OnlineLink& online = OnlineLink::Get();
        DataManager* store = DataManager::Instance;
        if (!store || !online.LoadSaveGamePanelGetForceRestart()) return;
        online.LoadSaveGamePanelSetForceRestart(false);
        const int coins = PrefKeys::BackedUpCoins.Get(-1);
        const float rep = PrefKeys::BackedUpRep.Get(-1.0f);
        const int rating = PrefKeys::BackedUpManRating.Get(-1);
        // The coaching level is carried into the new career with the others.
        const int badge = PrefKeys::Badge.Get(-1);
        DataManager::Restart(true);
        if (coins >= 0) PrefKeys::BackedUpCoins.Set(coins);
        if (rep >= 0.0f) PrefKeys::BackedUpRep.Set(rep);
        if (rating >= 0) PrefKeys::BackedUpManRating.Set(rating);
        if (badge >= 0) PrefKeys::Badge.Set(badge);
        store->PostLogin(true, DataManager::GetSaveVersion(-1));
    }
};

// The loading scene goes on to its target at once; it neither saves nor waits.
class StandInLoading : public host::Component {
protected:
    void Start() override
    {
        switch (static_cast<SceneID>(UiLink::Get().LoadingSceneGetNextScene())) {
        case SceneID::Hub: host::SceneManager::LoadScene(DataManager::IsLandscape() ? "Game Hub" : "Game Hub Port"); break;
        case SceneID::UserCreation: host::SceneManager::LoadScene("User Creation"); break;
        default: break;
        }
    }
};

void BuildStartup()
{
    host::GameObject* store = host::GameObject::Create("DataManager");
    store->AddComponent<DataManager>();
    host::GameObject::Create("LoadSaveGamePanel")->AddComponent<StandInLoadSavePanel>();
}

void Empty() {}

} // namespace

void StandInScenes::Register()
{
    host::SceneManager::RegisterScene("Startup", BuildStartup);
    host::SceneManager::RegisterScene("User Creation", Empty);
    host::SceneManager::RegisterScene("Loading", [] { host::GameObject::Create("Loading")->AddComponent<StandInLoading>(); });
    host::SceneManager::RegisterScene("Game Hub", Empty);
    host::SceneManager::RegisterScene("Game Hub Port", Empty);
    host::SceneManager::RegisterScene("Restart", [] { host::GameObject::Create("Restart")->AddComponent<Restart>(); });
}
