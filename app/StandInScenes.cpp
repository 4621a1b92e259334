#include "app/StandInScenes.h"

#include "app/CorruptData.h"
#include "host/core/Component.h"
#include "host/core/GameObject.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/Restart.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "services/AchievementManager.h"
#include "services/TRVNotificationManager.h"
#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"
#include "services/SocialManager.h"
#include "ui/framework/LoadingScene.h"

namespace {

// Where the start-up has no screens (headless runs), the part of the load and save screen that the
// restart relies on: coming in after a restart it starts the new career at once, keeping the
// carried-over values.
class StandInLoadSavePanel : public host::Component {
protected:
    void Start() override
    {
        DataManager* store = DataManager::Instance;
        if (!store || !LoadSaveGamePanelStatics::forceRestart) return;
        LoadSaveGamePanelStatics::forceRestart = false;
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
        // On disk at once: the game may be closed before the new career's first save.
        host::Prefs::Save();
        store->PostLogin(true, DataManager::GetSaveVersion(-1));
    }
};

// The loading scene goes on to its target at once; it neither saves nor waits.
class StandInLoading : public host::Component {
protected:
    void Start() override
    {
        if (LoadingScene::s_nextScene == SceneID::Hub || LoadingScene::s_nextScene == SceneID::UserCreation)
            host::SceneManager::LoadScene(SceneName(LoadingScene::s_nextScene, DataManager::IsLandscape()));
    }
};

// The screens' side until the screens exist: a change of scene goes through the loading scene; every
// other request is kept as the recording channel keeps it.
class StandInScreens : public ScreenRequestServer {
public:
    void Serve(const ScreenRequestVariant& request) override
    {
        if (const auto* load = std::get_if<ScreenRequest::LoadScene>(&request)) {
            LoadingScene::s_nextScene = load->scene;
            const std::string& loading = SceneName(SceneID::Loading);
            if (host::SceneManager::HasScene(loading)) host::SceneManager::LoadScene(loading);
            return;
        }
        if (std::holds_alternative<ScreenRequest::CorruptDataPopup>(request) && CorruptData::Instance) {
            CorruptData::Instance->BringIn();
            return;
        }
        ScreenRequests::Record(request);
    }
};

} // namespace

void StandInScenes::BuildStartup()
{
    // The cloud first: the data store asks it for its start-up check.
    host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    host::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    host::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    host::GameObject::Create("TRVNotificationManager")->AddComponent<TRVNotificationManager>();
    host::GameObject* store = host::GameObject::Create("DataManager");
    store->AddComponent<DataManager>();
}

namespace {
void Empty() {}
} // namespace

void StandInScenes::Register()
{
    static StandInScreens screens;
    ScreenRequests::SetServer(&screens);
    host::SceneManager::RegisterScene(SceneName(SceneID::Startup), [] {
        BuildStartup();
        host::GameObject::Create("LoadSaveGamePanel")->AddComponent<StandInLoadSavePanel>();
    });
    host::SceneManager::RegisterScene(SceneName(SceneID::UserCreation), Empty);
    host::SceneManager::RegisterScene(SceneName(SceneID::Loading),
                                      [] { host::GameObject::Create("Loading")->AddComponent<StandInLoading>(); });
    host::SceneManager::RegisterScene(SceneName(SceneID::Hub, true), Empty);
    host::SceneManager::RegisterScene(SceneName(SceneID::Hub, false), Empty);
    host::SceneManager::RegisterScene(RestartSceneName, [] { host::GameObject::Create("Restart")->AddComponent<Restart>(); });
}
