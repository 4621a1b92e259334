#include "app/StandInTargets.h"

#include "app/CorruptData.h"
#include "app/StandInScenes.h"
#include "competitions/Fixture.h"
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "model/Utils.h"
#include "screens/career/UnemploymentHub.h"
#include "screens/services/LoadSaveGamePanel.h"
#include "screens/services/LoginScreens.h"
#include "screens/services/StartScreens.h"
#include "screens/services/UserCreationScene.h"
#include "simulation/GameController.h"
#include "simulation/NewCareer.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/NotificationPopUp.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/ResetToLandscapeOnEnable.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"

#include <functional>

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// After a restart the start-up scene comes again, but the data store's start-up (the cloud check
// that brings in the sign-in or the load and save screen) ran once and is over: without this the
// splash stayed for good. The load and save screen starts the new career as it would have.
class NewCareerAfterRestart : public host::Component {
public:
    LoadSaveGamePanel* loadSave = nullptr;

protected:
    void Update() override
    {
        // Asked anew each frame, since the flag may be set while the scene is up. The flag is not
        // cleared here, so the IsActive test is what keeps BringIn from being repeated while the
        // screen shows. The parent group comes from AddPanelGroup in BuildStartupScreens.
        if (!LoadSaveGamePanelStatics::forceRestart || !loadSave || !loadSave->HasParentGroup() || loadSave->IsActive()) return;
        loadSave->BringIn();
    }
};

// A card on the backdrop: a title, a note, a line for a result and one button.
ui::ScreenLayout CardLayout(const char* name, const char* noteTerm, const char* buttonTerm)
{
    ui::ScreenLayout layout;
    layout.name = name;
    layout.root = MakePart(PartKind::Image, "Scene Backdrop", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Scene Card", At({0.5f, 0.5f}, {0, 0}, {1100, 640})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Scene Title", At({0.5f, 1}, {0, -40}, {1000, 100})).Style("Body"),
            MakePart(PartKind::Text, "Scene Note", At({0.5f, 0.5f}, {0, 60}, {1000, 180})).Term(noteTerm).Style("Body"),
            MakePart(PartKind::Text, "Scene Result", At({0.5f, 0.5f}, {0, -80}, {1000, 90})).Style("Body"),
            MakePart(PartKind::Button, "Scene Button", At({0.5f, 0}, {0, 40}, {520, 110}))
                .Term(buttonTerm)
                .Sprite("RoundedPanel")
                .Style("ButtonGold"),
        }),
    });
    // Portrait entries name a part of the tree above and replace its placement; parts not listed
    // keep theirs. The card goes from 1100x640 to 1000x820, and the title and button follow its
    // new height because they are anchored to its top and bottom edges.
    layout.portrait = {{"Scene Card", At({0.5f, 0.5f}, {0, 0}, {1000, 820})},
                       {"Scene Note", At({0.5f, 0.5f}, {0, 80}, {900, 300})}};
    layout.handlers = {"Scene Button"};
    return layout;
}

ui::ScreenLayout MakeCorruptDataLayout()
{
    ui::ScreenLayout layout;
    layout.name = "CorruptDataPopUp";
    layout.root = MakePart(PartKind::Image, "Corrupt Data PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Corrupt Data Card", At({0.5f, 0.5f}, {0, 0}, {1000, 560})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Corrupt Data Title", At({0.5f, 1}, {0, -30}, {920, 90})).Term("CorruptDataTitle").Style("Body"),
            MakePart(PartKind::Text, "Corrupt Data Text", At({0.5f, 0.5f}, {0, 10}, {920, 260})).Term("CorruptDataText").Style("Body"),
            MakePart(PartKind::Button, "Corrupt Data Restart", At({0.5f, 0}, {0, 30}, {420, 100}))
                .Term("CorruptDataRestart")
                .Sprite("RoundedPanel")
                .Style("ButtonGold"),
        }),
    });
    layout.portrait = {{"Corrupt Data Card", At({0.5f, 0.5f}, {0, 0}, {1000, 700})},
                       {"Corrupt Data Text", At({0.5f, 0.5f}, {0, 20}, {920, 400})}};
    layout.handlers = {"Corrupt Data Restart"};
    return layout;
}

// The card's one button; its sound is the common one.
void BindButton(const ui::BuiltLayout& card, std::function<void()> action)
{
    // Needs a card that has a "Scene Button", as CardLayout makes; the corrupt-data layout has no
    // such part.
    auto* sound = card.Find("Scene Button")->AddComponent<CommonButtonFunctions>();
    // The action is moved into the handler because it must outlive this call. The sound is played
    // first, as the action may leave the scene.
    card.Bind("Scene Button", [sound, action = std::move(action)] {
        sound->PlayButtonSound();
        action();
    });
}


} // namespace

const ui::ScreenLayout& StandInTargets::Layout()
{
    // Made on the first call and kept for the whole run, so callers may hold its address, as
    // Register and BuildStandIn do.
    static const ui::ScreenLayout layout = CardLayout("StandInScene", "SceneNotBuiltYet", "SceneBackToHub");
    return layout;
}

const ui::ScreenLayout& StandInTargets::CorruptDataLayout()
{
    static const ui::ScreenLayout layout = MakeCorruptDataLayout();
    return layout;
}

void StandInTargets::Register()
{
    for (const ui::ScreenLayout* layout : {&Layout(), &CorruptDataLayout()}) ui::DeclaredScreens::Register(*layout);
    UserCreationScene::Register();
    LoadSaveGamePanel::Register();
    // The services come before the screens: BuildStartupScreens hands its panels to
    // DataManager::Instance, and on a first start there would be no store yet to take them.
    host::SceneManager::RegisterScene(SceneName(SceneID::Startup), [] {
        StandInScenes::BuildStartup();
        BuildStartupScreens();
    });
    host::SceneManager::RegisterScene(SceneName(SceneID::UserCreation), BuildUserCreation);
    UnemploymentHub::Register();
    // The scene has one name per orientation, so both are registered. The flag is captured by
    // value because the builder runs long after the loop has ended.
    for (const bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::Unemployment, landscape), [landscape] { UnemploymentHub::BuildScene(landscape); });
}

// With a null card the returned card stays empty, so only a caller that passed a layout may look
// up parts in it.
StandInTargets::Screens StandInTargets::BuildScreens(bool landscape, const ui::ScreenLayout* card)
{
    Screens built;
    host::RectTransform* canvas = SceneCanvas::Create("Scene Canvas");
    // Built first, so that the warnings show over it.
    if (card) built.card = ui::LayoutBuilder::Build(*card, canvas->gameObject(), landscape);
    built.manager = SceneCanvas::AddPanelManager(canvas);
    built.manager->AddPanelGroup("WarningPopUp", {WarningsPopUp::Create(built.manager->gameObject(), landscape)});
    return built;
}

void StandInTargets::BuildStartupScreens()
{
    // Always landscape, whatever layout the store keeps; the reset component added next turns the
    // screen to match.
    PanelManager* manager = BuildScreens(true, nullptr).manager;
    manager->gameObject()->AddComponent<ResetToLandscapeOnEnable>();
    host::GameObject* root = manager->gameObject();
    LoadSaveGamePanel* loadSave = LoadSaveGamePanel::Create(root);
    const SignInScreens signIn = SignInScreens::Create(root, true, loadSave);
    StartNewGameWarning* warning = StartNewGameWarning::Create(root, true);
    loadSave->newGameWarning = warning;
    manager->AddPanelGroup("Startup", {signIn.login, signIn.email, signIn.account, loadSave});
    manager->AddPanelGroup("StartNewGameWarning", {warning});
    root->AddComponent<NewCareerAfterRestart>()->loadSave = loadSave;
    // Done at every build of the scene, so that after a restart the store points at the new panels
    // and not at those of the scene before.
    if (DataManager* store = DataManager::Instance) {
        store->loginPanel = signIn.login;
        store->loadSaveGamePanel = loadSave;
    }
    const ui::BuiltLayout popUp = ui::LayoutBuilder::Build(CorruptDataLayout(), manager->gameObject(), true);
    // Hidden until it is needed. CorruptData sits on a holder of its own, which stays active while
    // the pop-up is off.
    popUp.root()->SetActive(false);
    host::GameObject* holder = host::GameObject::Create("CorruptData", manager->gameObject());
    auto* corrupt = holder->AddComponent<CorruptData>();
    corrupt->popUp = popUp.root();
    popUp.Bind("Corrupt Data Restart", [corrupt] { corrupt->RestartPressed(); });
    // The loading and importing notices of the load screen; over the rest.
    manager->AddPanelGroup("Notification", {ui::NotificationPopUp::Create(manager->gameObject(), true)});
}

void StandInTargets::BuildUserCreation()
{
    const Screens screens = BuildScreens(true, nullptr);
    screens.manager->gameObject()->AddComponent<ResetToLandscapeOnEnable>();
    UserCreationScene::Build(*screens.manager, true);
    if (!newCareerAtStart) return;
    // Once only: a later visit of the scene waits for the name entry.
    newCareerAtStart = false;
    // Asked before anything is started. A refusal is kept in the static field because main prints
    // it after the run and exits with status 2; Quit ends the frames so that main gets there.
    newCareerRefusal = NewCareer::Refusal(newCareerClub);
    if (!newCareerRefusal.empty()) {
        host::App::Quit();
        return;
    }
    // A failure at this point is only logged: newCareerRefusal stays empty, the run goes on, and
    // main does not report that nothing was changed.
    const std::string refusal = NewCareer::Start(newCareerClub, NewCareer::QuickStartFirstName, NewCareer::QuickStartLastName);
    if (!refusal.empty()) host::Log::Error("No career started: " + refusal);
}

void StandInTargets::BuildStandIn(const std::string& sceneName)
{
    const Screens screens = BuildScreens(DataManager::IsLandscape(), &Layout());
    const ui::BuiltLayout& card = screens.card;
    // CardLayout gives the title no term, so one shared layout serves every such scene and the
    // name is written into the built copy.
    card.Get<host::Text>("Scene Title")->SetText(sceneName);
    BindButton(card, [] { ChangeScene::GoToScene(SceneID::Hub); });
}
