#include "support/UiFixture.h"

#include "app/CorruptData.h"
#include "app/StandInTargets.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "support/WorldBuilder.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/ClubHealth.h"
#include "model/Club.h"
#include "host/core/Files.h"
#include "host/core/Screen.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"
#include "support/WorldBuilder.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "screens/matchday/MatchDayScene.h"
#include "screens/media/PostMatchScene.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"

#include <string>
#include <vector>

using host::ScreenOrientation;

namespace {

// A data store with an empty career, the loading scene and every target it may load (each an empty
// scene, or with the warnings' screens), on the scene requests' real server.
class LoadingSceneTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Start(true, ScreenOrientation::LandscapeLeft);
    }

    void TearDown() override
    {
        ui::PanelRequestServer::Uninstall();
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        host::Screen::Reset();
        UiFixture::TearDown();
    }

    void Start(bool landscape, ScreenOrientation screen, std::vector<std::string> missing = {})
    {
        ResetHost();
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        // As the game chains them: the panels' server in front of the scenes'.
        ui::PanelRequestServer::Uninstall();
        ChangeScene::ServeSceneRequests();
        ui::PanelRequestServer::Install();
        host::Screen::Reset();
        PrefKeys::Orientation.Set(landscape ? 0 : 1);
        host::GameObject* object = host::GameObject::Create("DataManager");
        host::Object::DontDestroyOnLoad(object);
        auto* store = object->AddComponent<DataManager>();
        store->CurrentUser = std::make_unique<TRVUser>();
        // A store that has loaded its game: its own load never starts.
        store->SetEnabled(false);
        host::Screen::SetOrientation(screen);
        loaded.clear();
        host::SceneManager::sceneLoaded.Subscribe([this](const host::Scene& scene) { loaded.push_back(scene.name); });
        LoadingScene::Register();
        for (const char* name : {"Startup", "User Creation", "Game Hub", "Game Hub Port", "Unemployment", "Unemployment Port",
                                 "Match Day", "Match Day Port", "Post Match", "Post Match Port", "Stadium"}) {
            if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
            host::SceneManager::RegisterScene(name, [] { StandInTargets::BuildScreens(true, nullptr); });
        }
    }

    void GoTo(SceneID target)
    {
        ChangeScene::GoToScene(target);
        host::App::RunFrames(12);
    }

    static bool Saved() { return PrefKeys::LastSave.Get() != 0; }
    std::string Current() const { return loaded.empty() ? std::string() : loaded.back(); }

    std::vector<std::string> loaded;
};

TEST_F(LoadingSceneTest, EachTargetLoadsItsLayoutsSceneTurnedAndSavedAsTheTableSays)
{
    constexpr ScreenOrientation Left = ScreenOrientation::LandscapeLeft;
    constexpr ScreenOrientation Right = ScreenOrientation::LandscapeRight;
    constexpr ScreenOrientation Tall = ScreenOrientation::Portrait;
    struct Case {
        SceneID target;
        bool landscape;
        ScreenOrientation before;
        const char* scene;
        ScreenOrientation after;
        int sleep;
    };
    const int system = host::Screen::SystemSetting;
    const std::vector<Case> cases = {
        {SceneID::MatchDay, false, Left, "Match Day Port", Tall, host::Screen::NeverSleep},
        {SceneID::MatchDay, true, Left, "Match Day", Left, host::Screen::NeverSleep},
        {SceneID::Hub, false, Left, "Game Hub Port", Tall, system},
        {SceneID::Hub, true, Left, "Game Hub", Left, system},
        {SceneID::PostMatch, false, Right, "Post Match Port", Tall, system},
        {SceneID::Unemployment, false, Tall, "Unemployment Port", Tall, system},
        // The stadium is one scene for both layouts and never turns the screen.
        {SceneID::Stadium, false, Left, "Stadium", Left, system},
        {SceneID::Stadium, true, Tall, "Stadium", Tall, system},
        // The landscape-only scenes turn a tall screen, and leave either landscape as it is.
        {SceneID::UserCreation, false, Tall, "User Creation", Left, system},
        {SceneID::Startup, false, Right, "Startup", Right, system},
        // The landscape layout never turns the screen.
        {SceneID::Hub, true, Tall, "Game Hub", Tall, system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.landscape ? " landscape" : " portrait"));
        Start(c.landscape, c.before);
        // Kept awake by the match before: the way back lets the screen sleep again.
        host::Screen::SetSleepTimeout(host::Screen::NeverSleep);
        GoTo(c.target);
        EXPECT_EQ(Current(), c.scene);
        EXPECT_EQ(host::Screen::orientation(), c.after);
        EXPECT_EQ(host::Screen::sleepTimeout(), c.sleep);
        EXPECT_TRUE(Saved());
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), c.target == SceneID::MatchDay ? 1 : 0);
        EXPECT_EQ(LoadingScene::s_nextScene, c.target) << "the target is kept";
    }
}

// A whole world's save is longer than a frame: it runs over frames behind the loading screen, and
// the target loads only once it is written.
TEST_F(LoadingSceneTest, TheSaveRunsOverFramesBeforeTheTargetLoads)
{
    Start(true, ScreenOrientation::LandscapeLeft);
    ChangeScene::GoToScene(SceneID::Hub);
    int savingFrames = 0;
    for (int frame = 0; frame < 60 && Current() != "Game Hub"; ++frame) {
        host::App::RunFrames(1);
        if (DataManager::Instance->SaveOverFramesRunning()) ++savingFrames;
        if (Current() == "Game Hub") {
            EXPECT_TRUE(Saved()) << "loaded before its save was written";
        }
    }
    EXPECT_EQ(Current(), "Game Hub");
    EXPECT_GT(savingFrames, 1);
}

TEST_F(LoadingSceneTest, AfterTheLoginNothingIsSavedNorLoaded)
{
    GoTo(SceneID::PostLogin);
    host::App::RunFrames(60);
    EXPECT_EQ(Current(), "Loading");
    EXPECT_FALSE(Saved());
}

// Each passage through the loading screen shows a hint drawn on the seeded side stream, in both
// layouts; the game's own stream does not move for it.
TEST_F(LoadingSceneTest, TheLoadingScreenShowsAHintDrawnOnTheSeededSource)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Start(landscape, landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
        host::Random::InitState(11);
        const std::string expected = host::Localisation::Get(ClubHealth::RandomHintKey());
        host::Random::InitState(11);
        const int gameDraw = host::Random::Range(0, 1 << 30);
        host::Random::InitState(11);
        GoTo(SceneID::PostLogin);
        EXPECT_EQ(host::Random::Range(0, 1 << 30), gameDraw);
        const host::GameObject* hint = host::GameObject::Find("Loading Hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetComponent<host::Text>()->text(), expected);
        EXPECT_FALSE(expected.empty());
    }
}

TEST_F(LoadingSceneTest, TheLayoutButtonSavesAndReloadsTheHubInPortrait)
{
    CommonButtonFunctions::ChangeOrientation();
    host::App::RunFrames(12);
    EXPECT_EQ(Current(), "Game Hub Port");
    EXPECT_TRUE(Saved());
    EXPECT_EQ(PrefKeys::Orientation.Get(), 1);
    EXPECT_FALSE(DataManager::IsLandscape());
    EXPECT_EQ(host::Screen::orientation(), ScreenOrientation::Portrait);
}

// The save waits for the advance to stop; a controller destroyed meanwhile (a restart) is no
// longer waited for.
TEST_F(LoadingSceneTest, TheSaveWaitsForARunningAdvance)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        Start(true, ScreenOrientation::LandscapeLeft);
        GameController::Create();
        GameController::Instance->_advancing = true;
        GoTo(SceneID::Hub);
        host::App::RunFrames(30);
        EXPECT_FALSE(Saved());
        EXPECT_EQ(Current(), "Loading");
        if (destroyed) host::Object::DestroyImmediate(GameController::Instance->gameObject());
        else GameController::Instance->_advancing = false;
        host::App::RunFrames(12);
        EXPECT_TRUE(Saved());
        EXPECT_EQ(Current(), "Game Hub");
    }
}

// A failed save is warned of in the next scene that can show it, and the target still loads.
TEST_F(LoadingSceneTest, AFailedSaveIsWarnedOfAndTheTargetStillLoads)
{
    host::Files::FailNthWrite(1);
    GoTo(SceneID::Hub);
    EXPECT_EQ(Current(), "Game Hub");
    EXPECT_FALSE(Saved());
    host::App::RunFrames(3);
    ASSERT_NE(PanelManager::Instance.Get(), nullptr);
    auto* popUp = dynamic_cast<WarningsPopUp*>(PanelManager::Instance->GetWarningPopUp());
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    EXPECT_EQ(popUp->ShownMessage().rfind("Game save failed due to: ", 0), 0u) << popUp->ShownMessage();
}

TEST_F(LoadingSceneTest, AMissingTargetIsLoggedAndTheHubLoaded)
{
    Start(false, ScreenOrientation::LandscapeLeft, {"Match Day Port"});
    const int errors = host::Log::Count(host::Log::Level::Error);
    GoTo(SceneID::MatchDay);
    EXPECT_EQ(Current(), "Game Hub Port");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 1);

    // With no hub either, nothing is loaded and the loading scene waits for no load.
    Start(true, ScreenOrientation::LandscapeLeft, {"Stadium", "Game Hub"});
    const int before = host::Log::Count(host::Log::Level::Error);
    GoTo(SceneID::Stadium);
    EXPECT_EQ(Current(), "Loading");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), before + 2) << "the target and the hub";
    EXPECT_TRUE(Saved());
}

// The match day from today's fixture through the live match and its result back to the hub. The result is
// settled (no forced loss on a restart) only by a save that succeeds with it; a failed save keeps
// the match counted as lost.
TEST_F(LoadingSceneTest, TheMatchDayPlaysTheFixtureAndOnlyASavedResultClearsTheForcedLoss)
{
    host::SceneManager::RegisterScene("Match Day", [] { MatchDayScene::Build(true); });
    host::SceneManager::RegisterScene("Post Match", [] { PostMatchScene::Build(true); });
    Club home;
    home._clubID = 1;
    home._clubName = "Harbour Town";
    Club away;
    away._clubID = 2;
    away._clubName = "Vale Rovers";
    World& world = DataManager::Instance->world;
    AddSquad(world, home);
    AddSquad(world, away);
    GameController::Create();
    GameController::Instance->_myClub = &home;
    const auto press = [](const char* part) {
        host::GameObject* button = host::GameObject::Find(part);
        ASSERT_NE(button, nullptr) << part;
        button->GetComponent<host::Button>()->onClick.Invoke();
        host::App::RunFrames(40);
    };
    for (const bool saveFails : {false, true}) {
        SCOPED_TRACE(saveFails ? "the save fails" : "the save succeeds");
        // A friendly: the engine asks the competitions for nothing else.
        Fixture fixture;
        fixture._compID = "F";
        fixture._fixtureType = FixtureType::Friendly;
        fixture._homeTeam = &home;
        fixture._awayTeam = &away;
        GameController::Instance->_todaysFixture = &fixture;

        GoTo(SceneID::MatchDay);
        EXPECT_EQ(Current(), "Match Day");
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1);
        EXPECT_EQ(host::GameObject::Find("Prematch Home Name")->GetComponent<host::Text>()->text(), "Harbour Town");
        press("Prematch Continue");
        // A friendly goes from the line-ups straight to the match, skipped here to its end.
        press("Selection Pop Confirm");
        EXPECT_FALSE(fixture._played) << "played live";
        press("Live Skip");
        EXPECT_TRUE(fixture._played);
        host::App::RunFrames(70);
        EXPECT_EQ(host::GameObject::Find("Live Home Score")->GetComponent<host::Text>()->text(), std::to_string(fixture._homeScore));
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), 1) << "not settled before it is saved";
        press("Live Skip");
        EXPECT_EQ(host::GameObject::Find("FT Home Score")->GetComponent<host::Text>()->text(), std::to_string(fixture._homeScore));

        if (saveFails) host::Files::FailNthWrite(1);
        press("End Match Continue");
        EXPECT_EQ(Current(), "Post Match");
        // The hub is loaded and held while the result is saved; then continue shows.
        host::GameObject* resume = host::GameObject::Find("PM Continue");
        ASSERT_NE(resume, nullptr);
        EXPECT_TRUE(resume->activeInHierarchy());
        EXPECT_EQ(Current(), "Post Match") << "the hub waits for continue";
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), saveFails ? 1 : 0);
        EXPECT_EQ(DataManager::resultAwaitsSave, saveFails);
        press("PM Continue");
        EXPECT_EQ(Current(), "Game Hub");
        EXPECT_EQ(GameController::Instance->fixturesSimulated, 0) << "played by the match day, not simulated";
        // Played on: the next save that succeeds settles the match.
        if (saveFails) {
            EXPECT_TRUE(DataManager::Instance->TrySaveGame());
        }
        EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
    }
    DataManager::resultAwaitsSave = false;
    GameController::Instance->_todaysFixture = nullptr;
}

// Without a fixture for today nothing was begun: a warning, no forced loss, the hub.
TEST_F(LoadingSceneTest, AMatchDayWithoutAFixtureGoesBackToTheHubWithNothingLost)
{
    host::SceneManager::RegisterScene("Match Day", [] { MatchDayScene::Build(true); });
    GameController::Create();
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    GoTo(SceneID::MatchDay);
    host::App::RunFrames(12);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Match Day", "Loading", "Game Hub"}));
    EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
    EXPECT_GT(host::Log::Count(host::Log::Level::Warning), warnings);
}

// The start screen leads to the name entry, which makes the manager, and the job at the club
// starts his career; the hub follows through the loading scene, which saves the new career.
TEST_F(LoadingSceneTest, TheUserCreationStartsACareerAndSavesOnTheWayToTheHub)
{
    DataManager& store = *DataManager::Instance;
    store.DataLoaded = true;
    // The calendar as a loaded game sets it: the new club's scholars are born from its date.
    DateManager::SetDate(DateManager::GetGameStartDate());
    auto owned = std::make_unique<Club>();
    owned->_clubID = 7;
    owned->_clubName = "Harbour Town";
    owned->_countryID = Country::England;
    owned->_tier = 1;
    BindControllers(*owned);
    Club* club = store.world.AddClub(std::move(owned));
    League league("L0", "League", "L", Country::England, 1, 1, 0, 0, "", League::PlayoffType::None, false, false);
    club->SetCurrentLeague(&league);
    host::SceneManager::RegisterScene("User Creation", StandInTargets::BuildUserCreation);
    host::SceneManager::LoadScene("User Creation");
    host::App::RunFrames(2);
    host::GameObject::Find("Start Screen New Game")->GetComponent<host::Button>()->onClick.Invoke();
    host::App::RunFrames(2);
    for (const char* field : {"New Game First Name", "New Game Last Name", "New Game Nationality"})
        host::GameObject::Find(field)->GetComponent<host::InputField>()->SetText("Ada");
    host::GameObject::Find("New Game Continue")->GetComponent<host::Button>()->onClick.Invoke();
    host::App::RunFrames(2);
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->GetMyClub(), nullptr);
    EXPECT_FALSE(Saved());

    // What the job view's apply button does.
    GameController::Instance->SetClub(club, false, false, false);
    host::App::RunFrames(12);
    EXPECT_EQ(Current(), "Game Hub");
    EXPECT_TRUE(Saved());
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->GetMyClub(), club);
    EXPECT_EQ(store.CurrentUser->_club, 7);
    // The league goes before the store that owns the club.
    club->SetCurrentLeague(nullptr);
    CompetitionManager::HardReset();
}

// The start-up scene runs in landscape, with an input lock, the warnings, the loading notice and the
// corrupt-data pop-up, which the data store then asks for instead of reloading the seed world by itself.
TEST_F(LoadingSceneTest, TheStartupScreensTurnToLandscapeAndHoldTheNoticesAndTheCorruptDataPopUp)
{
    Start(false, ScreenOrientation::Portrait);
    StandInTargets::BuildStartupScreens();
    host::App::RunFrames(2);
    EXPECT_EQ(host::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    ASSERT_NE(UIManager::Instance(), nullptr);
    ASSERT_NE(PanelManager::Instance.Get(), nullptr);
    EXPECT_NE(PanelManager::Instance->GetWarningPopUp(), nullptr);
    ASSERT_NE(CorruptData::Instance, nullptr);
    EXPECT_TRUE(DataManager::Instance->corruptDataPopupPresent);
    host::GameObject* popUp = CorruptData::Instance->popUp;
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->activeSelf());
    CorruptData::Instance->BringIn();
    EXPECT_TRUE(popUp->activeSelf());

    PanelManager::Instance->ShowProcessingMessage();
    host::App::RunFrames(30);
    BasePanel* notice = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::NotificationPopUp);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsActive());
    PanelManager::Instance->DismissProcessingMessage();
    host::App::RunFrames(30);
    EXPECT_FALSE(notice->IsActive());
}

// A scene started on its own, with no data store, goes back to the first scene of the build.
TEST_F(LoadingSceneTest, AStandInSceneWithoutTheDataStoreGoesBackToTheStartup)
{
    host::SceneManager::Reset();
    loaded.clear();
    host::SceneManager::sceneLoaded.Subscribe([this](const host::Scene& scene) { loaded.push_back(scene.name); });
    host::SceneManager::RegisterScene("Startup", [] {});
    host::SceneManager::RegisterScene("Stadium", [] { StandInTargets::BuildStandIn("Stadium"); });
    host::Object::DestroyImmediate(DataManager::Instance->gameObject());
    host::SceneManager::LoadScene("Stadium");
    host::App::RunFrames(3);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Stadium", "Startup"}));
}

} // namespace
