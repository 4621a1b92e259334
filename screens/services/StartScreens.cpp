/*
 * Builds and drives the screens that open a new career: the start screen, the warning before an
 * old career is wiped, and the backdrop of the introduction. Each screen has a declared layout;
 * Register hands it to the shared list, and Create builds it, adds the component and ties the
 * buttons to it by part name. From the start screen a press leads to the name entry, by way of the
 * permission screen if storage access is not yet held. From the warning, confirming wipes the
 * career, changes scene and then has the store log in again. Panels that lead from one screen to
 * another are set from outside after Create, so they are checked for null before use.
 */
#include "screens/services/StartScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/ObjectRef.h"
#include "host/core/StoragePermission.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "screens/media/InterviewPanel.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// The card is placed by fractions of its parent: in landscape it runs from 0.25 to 0.75, half the
// width, in portrait from 0.06 to 0.94, or 88 percent. The texts and buttons are fractions of the
// card, so one set serves both shapes.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "StartNewGameWarning" : "StartNewGameWarningPort";
    const host::Vector2 cardMin = landscape ? host::Vector2{0.25f, 0.2f} : host::Vector2{0.06f, 0.3f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.75f, 0.8f} : host::Vector2{0.94f, 0.7f};
    layout.root = MakePart(PartKind::Image, "Start New Game Warning", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Start New Game Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Start New Game Title", Between({0.05f, 0.78f}, {0.95f, 0.96f})).Term("StartNewGameWarningTitle").Style("Body"),
            MakePart(PartKind::Text, "Start New Game Text", Between({0.05f, 0.3f}, {0.95f, 0.76f})).Term("StartNewGameWarningText").Style("Line"),
            MakePart(PartKind::Button, "Start New Game Back", Between({0.05f, 0.04f}, {0.45f, 0.24f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Button, "Start New Game Confirm", Between({0.55f, 0.04f}, {0.95f, 0.24f}))
                .Term("StartNewGameConfirm")
                .Sprite("RoundedPanel")
                .Style("ButtonGold"),
        }),
    });
    // The same names are bound in Create; a button renamed in one place must be renamed in the
    // others too.
    layout.handlers = {"Start New Game Back", "Start New Game Confirm"};
    return layout;
}

ui::ScreenLayout MakeStartLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "StartScreen" : "StartScreenPort";
    const host::Vector2 buttonSize = landscape ? host::Vector2{420, 110} : host::Vector2{380, 110};
    layout.root = MakePart(PartKind::Image, "Start Screen", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Start Screen Badge", ui::At({0.5f, 0.5f}, {0, landscape ? 150.0f : 260.0f}, {260, 260}))
            .Sprite("GameBadge")
            .Style("Badge"),
        // The product's name, not a translated text.
        MakePart(PartKind::Text, "Start Screen Title", ui::At({0.5f, 0.5f}, {0, landscape ? -40.0f : 40.0f}, {900, 130}))
            .Fixed("Trevallo")
            .Style("Heading"),
        MakePart(PartKind::Button, "Start Screen New Game", ui::At({0.5f, 0.5f}, {0, landscape ? -215.0f : -150.0f}, buttonSize))
            .Term("StartNewGame")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    });
    layout.handlers = {"Start Screen New Game"};
    return layout;
}

ui::ScreenLayout MakeIntroLayout()
{
    ui::ScreenLayout layout;
    layout.name = "GameIntro";
    // Only the backdrop: the interview shows over it.
    layout.root = MakePart(PartKind::Image, "Game Intro", ui::Fill()).Style("Backdrop");
    return layout;
}

} // namespace

const ui::ScreenLayout& StartNewGameWarning::Layout(bool landscape)
{
    // Each shape is built once, on first use, and lives until the program ends, so the returned
    // reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void StartNewGameWarning::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

StartNewGameWarning* StartNewGameWarning::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Switched off until the component is added and both buttons are bound, so the screen never
    // becomes active half set up.
    root->SetActive(false);
    auto* warning = root->AddComponent<StartNewGameWarning>();
    // Update answers Escape here with its own conditions.
    warning->m_allowBackOnEsc = false;
    built.Bind("Start New Game Back", [warning] { warning->GoToLastPanel(); });
    built.Bind("Start New Game Confirm", [warning] { warning->OnStartNewGame(); });
    root->SetActive(true);
    return warning;
}

void StartNewGameWarning::Update()
{
    BasePanel::Update();
    // Acts on the release of the key, and ignores it while the panel is inactive or still moving
    // in or out.
    if (host::Input::GetKeyUp(host::KeyCode::Escape) && IsActive() && !IsTransitioning()) GoToLastPanel();
}

void StartNewGameWarning::WipeKeepingCarriedOver()
{
    // Read before the restart, since the values are written back after it. The default of -1 marks
    // a value that was never held, while 0 counts as held: with 250 coins, no reputation and a
    // rating of 0, the coins and the rating are written back and the reputation is left unset.
    const int coins = PrefKeys::BackedUpCoins.Get(-1);
    const float reputation = PrefKeys::BackedUpRep.Get(-1.0f);
    const int rating = PrefKeys::BackedUpManRating.Get(-1);
    DataManager::Restart(true);
    if (coins >= 0) PrefKeys::BackedUpCoins.Set(coins);
    if (reputation >= 0.0f) PrefKeys::BackedUpRep.Set(reputation);
    if (rating >= 0) PrefKeys::BackedUpManRating.Set(rating);
}

void StartNewGameWarning::OnStartNewGame()
{
    WipeKeepingCarriedOver();
    Dismiss();
    // The loading scene saves nothing on its way to this target and loads no scene after it: the
    // store's own load ends in user creation.
    ChangeScene::GoToScene(SceneID::PostLogin);
    // Runs after the wipe, so the save version is read from what the restart left, with -1 as the
    // fallback.
    if (DataManager::Instance) DataManager::Instance->PostLogin(true, DataManager::GetSaveVersion(-1));
}

void StartScreenPanel::OnStartNewGame()
{
    if (host::StoragePermission::Current().HasPermission(host::StoragePermission::WriteExternalStorage)) {
        StartNewGame();
        return;
    }
    // A cast across to a sibling base class, which must be dynamic. It gives null both for an
    // unset panel and for one that is no PermissionsScreen, and the press then does nothing.
    auto* permissions = dynamic_cast<PermissionsScreen*>(permissionsPanel);
    if (!permissions) return;
    // The start screen may be gone by the time the permission screen is done.
    permissions->SetCallback([self = host::ObjectRef<StartScreenPanel>(this)] {
        if (self) self->StartNewGame();
    });
    // Brought in only after the callback is set, so the screen cannot finish without it.
    permissionsPanel->BringIn();
}

void StartScreenPanel::StartNewGame()
{
    if (newGamePanel) newGamePanel->BringIn();
}

const ui::ScreenLayout& StartScreenPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeStartLayout(true);
    static const ui::ScreenLayout tall = MakeStartLayout(false);
    return landscape ? wide : tall;
}

void StartScreenPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The start screen is a plain component and not a panel, so the root gets a BasePanel beside it;
// the scene fetches that one to list it in its panel group.
StartScreenPanel* StartScreenPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    // Nothing to go back to from the first screen.
    root->AddComponent<BasePanel>()->m_allowBackOnEsc = false;
    auto* start = root->AddComponent<StartScreenPanel>();
    built.Bind("Start Screen New Game", [start] { start->OnStartNewGame(); });
    root->SetActive(true);
    return start;
}

// One layout serves both orientations; Create passes the orientation to the builder only.
const ui::ScreenLayout& GameIntro::Layout()
{
    static const ui::ScreenLayout layout = MakeIntroLayout();
    return layout;
}

void GameIntro::Register() { ui::DeclaredScreens::Register(Layout()); }

GameIntro* GameIntro::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* intro = root->AddComponent<GameIntro>();
    root->SetActive(true);
    return intro;
}

void GameIntro::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The introduction starts only when the panel manager brings the panel in; a call with false
    // shows the backdrop alone.
    if (calledByManager && interviewPanel) interviewPanel->StartGameIntroduction();
}
