#include "app/AppScreens.h"

#include "app/GameServices.h"
#include "app/StandInScenes.h"
#include "app/StandInTargets.h"
#include "app/StartupSplash.h"
#include "app/VideoCard.h"
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/ui/UiSystem.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "screens/services/CoinScreens.h"
#include "screens/services/SettingsScreens.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/career/PlayerScreens.h"
#include "screens/career/RecordsPanel.h"
#include "screens/career/TrophyCabinetPanel.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "screens/matchday/FriendlyTeamSelect.h"
#include "screens/matchday/TransferRules.h"
#include "screens/services/MyProfilePanel.h"
#include "screens/career/ScoutScreens.h"
#include "screens/career/StaffScreens.h"
#include "screens/highlights/HighlightTest_Panel.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "screens/services/KitEditor.h"
#include "screens/services/LoginScreens.h"
#include "screens/services/StartScreens.h"
#include "screens/matchday/FixturesResultsDisplay_Panel.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/matchday/MatchDayScene.h"
#include "screens/markets/NegotiationScreens.h"
#include "screens/media/MonthlyAwardsPanel.h"
#include "screens/media/Newspaper_Panel.h"
#include "screens/media/SeasonAwardsPanel.h"
#include "screens/media/PostMatchScene.h"
#include "screens/messages/MessageScreens.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/club/ClubScreens.h"
#include "ui/framework/AdvancingPopUp.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/NotificationPopUp.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/ProcessingPanel.h"
#include "ui/framework/SoundManager.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/GameHubScene.h"
#include "ui/stadium/CommercialScreens.h"
#include "ui/stadium/StadiumScene.h"

namespace {

// The competition browser with its rules and winners, the friendly booking, the records, the
// cabinet and the profile, each on the hub's navigation group.
void RegisterCareerBrowserScreens()
{
    CompetitionDisplay_Panel::Register();
    TransferRules::Register();
    FriendlyTeamSelect::Register();
    RecordsPanel::Register();
    TrophyCabinetPanel::Register();
    MyProfilePanel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::CompetitionDisplayPanel, [](host::GameObject* parent, bool landscape) {
        return CompetitionDisplay_Panel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::TransferRulesPanel, [](host::GameObject* parent, bool landscape) {
        return TransferRules::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::FriendlyTeamSelect, [](host::GameObject* parent, bool landscape) {
        return FriendlyTeamSelect::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::RecordsPanel, [](host::GameObject* parent, bool landscape) {
        return RecordsPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::TrophyCabinetPanel, [](host::GameObject* parent, bool landscape) {
        return TrophyCabinetPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::MyProfilePanel, [](host::GameObject* parent, bool landscape) {
        return MyProfilePanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::CareerOptionsPanel, [](host::GameObject* parent, bool landscape) {
        return CareerOptionsPanel::Create(parent, landscape);
    });
}

// The notice the staff market's pop-ups end in.
void RegisterStaffMarketScreens()
{
    ui::NotificationPopUp::Register();
    // Last, so that it shows over the pop-ups that end in it. Its group is no pop-up's: a notice
    // stands in front of nothing, and the back key and the screens below go on past it.
    GameHubScene::RegisterScreen("Notification", [](host::GameObject* parent, bool landscape) {
        return ui::NotificationPopUp::Create(parent, landscape);
    });
}

// The sign-in screens in the hub, each in a group of its own: a sign-in there only closes them.
void RegisterSignInScreens()
{
    LoginPanel::Register();
    LoginPanelEmail::Register();
    CreateAccountPanel::Register();
    GameHubScene::RegisterScreen("LoginPanel", ui::ScreenKind::LoginPanel, [](host::GameObject* parent, bool landscape) {
        return LoginPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("LoginPanelEmail", ui::ScreenKind::LoginPanelEmail, [](host::GameObject* parent, bool landscape) {
        return LoginPanelEmail::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("CreateAccountPanel", ui::ScreenKind::CreateAccountPanel, [](host::GameObject* parent, bool landscape) {
        return CreateAccountPanel::Create(parent, landscape);
    });
}

} // namespace

void AppScreens::Register()
{
    StartupSplash::Register();
    VideoCardAds::Register();
    ui::StandInMessagePopUp::Register();
    WarningsPopUp::Register();
    ProcessingPanel::Register();
    AdvancingPopUp::Register();
    GameHubScene::Register();
    LoadingScene::Register();
    StandInTargets::Register();
    MatchDayScene::Register();
    PostMatchScene::Register();
    StadiumScene::Register();
    FixturesResultsDisplay_Panel::Register();
    LeagueTable_Display::Register();
    // Before the pop-ups, which show over them.
    StaffScreens::Register();
    NegotiationScreens::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::FixturesResultsPanel, [](host::GameObject* parent, bool landscape) {
        return FixturesResultsDisplay_Panel::Create(parent, landscape);
    });
    JobsScreen_Panel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::JobsScreenPanel, [](host::GameObject* parent, bool landscape) {
        return JobsScreen_Panel::Create(parent, landscape);
    });
    HighlightTest_Panel::Register();
    GameHubScene::RegisterScreen("HighlightTest", ui::ScreenKind::HighlightTest, [](host::GameObject* parent, bool landscape) {
        return HighlightTest_Panel::Create(parent, landscape);
    });
    KitEditor::Register();
    GameHubScene::RegisterScreen("KitEditor", [](host::GameObject* parent, bool landscape) {
        return KitEditor::Create(parent, landscape);
    });
    ClubScreens::Register();
    CommercialScreens::Register();
    GameHubScene::RegisterScreen("AvatarEditorPopUp", [](host::GameObject* parent, bool landscape) {
        return CreateAvatar_Panel::Create(parent, landscape);
    });
    StartNewGameWarning::Register();
    GameHubScene::RegisterScreen("StartNewGameWarning", [](host::GameObject* parent, bool landscape) {
        return StartNewGameWarning::Create(parent, landscape);
    });
    MessageScreens::Register();
    Newspaper_Panel::Register();
    SeasonAwardsPanel::Register();
    MonthlyAwardsPanel::Register();
    CoinScreens::Register();
    PlayerScreens::Register();
    ScoutScreens::Register();
    RegisterCareerBrowserScreens();
    SettingsScreens::Register();
    // Over the options, whose data editor asks for a sign-in.
    RegisterSignInScreens();
    StaffScreens::RegisterPopUps();
    ScoutScreens::RegisterPopUps();
    CoinScreens::RegisterPopUps();
    // Last: its notice shows over the pop-ups that end in it.
    RegisterStaffMarketScreens();
}

void AppScreens::InstallGame()
{
    // The start-up scene shows the splash while the data store loads, and makes the sound player
    // and the artwork holder that every later scene uses.
    host::SceneManager::sceneLoaded.Subscribe([](const host::Scene& scene) {
        if (!IsScene(scene.name, SceneID::Startup)) return;
        StartupSplash::Build();
        if (!SoundManager::Get()) SoundManager::CreateInstance();
        AvatarManager::CreateInstance();
    });
    GameServices::Install();
    // "Startup" first: the data store, which takes the game on from there.
    StandInScenes::Register();
    // The declared screens and the scenes that replace the stand-ins.
    Register();
    // Scene changes and screen turns go through the loading scene and the screen, not the stand-ins.
    ChangeScene::ServeSceneRequests();
    // Screen requests reach the scene's panel manager where there is one.
    ui::PanelRequestServer::Install();
}

void AppScreens::StartGame(host::RenderBackend* backend, bool portrait)
{
    // Nothing of a game closed before in this process may be seen by the new one.
    host::GameObject::DestroyAll();
    host::SceneManager::Reset();
    host::App::Reset();
    host::Prefs::Reset();
    host::Screen::Reset();
    host::UiSystem::Reset();
    CalendarDisplay::ClearActive();
    s_stopRequested = 0;
    if (portrait) {
        // Kept as the layout button keeps it: the data store takes the layout from it.
        PrefKeys::Orientation.Set(1);
        host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = false;
    }
    host::UiSystem::Install(backend);
    host::UiSystem::WarmTextAhead(ui::LayoutStyles::LargestFontSize(true));
    host::App::SetInputHook([] {
        if (s_stopRequested) host::App::Quit();
        host::UiSystem::InputStep();
    });
    host::SceneManager::sceneLoaded.Subscribe(
        [](const host::Scene& scene) { host::Log::Info("Scene loaded: " + scene.name); });
    InstallGame();
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));
}

void AppScreens::EndGame()
{
    // Else the days since the last complete save are lost.
    if (DataManager::Instance) DataManager::Instance->FinishSaveOverFrames();
    host::Prefs::Save();
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
}
