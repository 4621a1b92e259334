#include "ui/framework/LoadingScene.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "screens/messages/Hints.h"
#include "simulation/GameController.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <memory>

using ui::At;
using ui::Fill;
using ui::PartKind;

namespace {

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "LoadingScene";
    layout.root = ui::MakePart(PartKind::Rect, "Loading Canvas", Fill()).Children({
        ui::MakePart(PartKind::Image, "Backdrop", Fill()).Style("Backdrop"),
        ui::MakePart(PartKind::Image, "Badge", At({0.5f, 0.5f}, {0, 80}, {320, 320})).Sprite("GameBadge").Style("Badge"),
        ui::MakePart(PartKind::Text, "Loading Text", At({0.5f, 0.5f}, {0, -170}, {1000, 160})).Term("Loading").Style("Heading"),
        ui::MakePart(PartKind::Text, "Loading Hint", At({0.5f, 0.0f}, {0, 130}, {1500, 160})).Style("Body"),
    });
    layout.portrait = {{"Badge", At({0.5f, 0.5f}, {0, 160}, {480, 480})},
                       {"Loading Text", At({0.5f, 0.5f}, {0, -200}, {1000, 160})},
                       {"Loading Hint", At({0.5f, 0.0f}, {0, 260}, {940, 300})}};
    return layout;
}

bool IsLandscapeScreen()
{
    const host::ScreenOrientation now = host::Screen::orientation();
    return now == host::ScreenOrientation::LandscapeLeft || now == host::ScreenOrientation::LandscapeRight;
}

bool IsAdvancing()
{
    // Looked up afresh: a restart may destroy the controller while the scene waits.
    const GameController* controller = GameController::Instance;
    return controller && controller->IsAdvancing();
}

// Starts the load of a scene; a scene the game does not have is logged and the hub loaded instead.
std::shared_ptr<host::AsyncOperation> StartLoad(const std::string& sceneName, bool landscape)
{
    if (host::SceneManager::HasScene(sceneName)) return host::SceneManager::LoadSceneAsync(sceneName);
    host::Log::Error(sceneName + " does not exist");
    const std::string& hub = SceneName(SceneID::Hub, landscape);
    if (sceneName == hub) return nullptr;
    if (host::SceneManager::HasScene(hub)) return host::SceneManager::LoadSceneAsync(hub);
    host::Log::Error(hub + " does not exist");
    return nullptr;
}

} // namespace

const ui::ScreenLayout& LoadingScene::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void LoadingScene::Register()
{
    ui::DeclaredScreens::Register(Layout());
    host::SceneManager::RegisterScene(SceneName(SceneID::Loading), Build);
}

void LoadingScene::Build()
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), nullptr, DataManager::IsLandscape());
    built.root()->AddComponent<host::Canvas>();
    host::GameObject* loading = host::GameObject::Create("Loading");
    loading->AddComponent<LoadingScene>();
    loading->AddComponent<Hints>()->_hintText = built.Get<host::Text>("Loading Hint");
}

void LoadingScene::TurnScreenForPortrait(SceneID target)
{
    switch (target) {
    case SceneID::Startup:
    case SceneID::UserCreation:
        if (!IsLandscapeScreen()) host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
        break;
    case SceneID::Stadium:
    case SceneID::PostLogin:
        break;
    default:
        if (IsLandscapeScreen()) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        break;
    }
}

void LoadingScene::Start() { StartCoroutine(Load()); }

host::Task LoadingScene::Load()
{
    co_await host::NextFrame();
    co_await host::NextFrame();
    // No save while the day advance runs.
    while (IsAdvancing()) co_await host::NextFrame();

    const SceneID target = s_nextScene;
    // A match left unfinished is settled by the day loop as lost; the match's own end clears it.
    if (target == SceneID::MatchDay) PrefKeys::ForceLoss.Set(1);
    if (target != SceneID::PostLogin) {
        // A failed save is warned of (and the warning kept for the next scene); the target still loads.
        if (DataManager* store = DataManager::Instance) store->TrySaveGame();
        co_await host::NextFrame();
    }

    host::Screen::SetSleepTimeout(host::Screen::SystemSetting);
    const bool landscape = DataManager::IsLandscape();
    const std::string& sceneName = SceneName(target, landscape);
    if (!landscape) TurnScreenForPortrait(target);
    if (target == SceneID::MatchDay) host::Screen::SetSleepTimeout(host::Screen::NeverSleep);

    host::Log::Info("Asynchronous load started: " + (sceneName.empty() ? std::string("none") : sceneName));
    // The data store, which set this target while it reloads, loads the next scene itself.
    if (target == SceneID::PostLogin) co_return;

    const std::shared_ptr<host::AsyncOperation> load = StartLoad(sceneName, landscape);
    if (!load) co_return;
    load->allowSceneActivation = true;
    // A plain loop: the scene's activation destroys this task, and no awaiter may own the load then.
    while (!load->isDone) co_await host::NextFrame();
}
