/*
 * Builds the screen that follows a match, with results beside league tables, a press overlay and a
 * news bar, from one declarative layout. Register hands over that layout and sets up a scene for
 * each orientation; Enter later loads the one that suits the current orientation, or goes to the
 * hub. The scene's builder, Build, makes the canvas and puts the panel from CreateResults in one
 * panel group and the warnings pop-up in another. CreateResults wires its components while the
 * screen is inactive and wakes it last, so new wiring belongs before that point. The results panel
 * and the press panel point at each other.
 */
#include "screens/media/PostMatchScene.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/AnimationClip.h"
#include "host/ui/Animator.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/FixtureRows.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/matchday/PMLeagueTable_Panel.h"
#include "screens/media/PMPressConference_Panel.h"
#include "screens/media/PMResults_Panel.h"
#include "services/Avatar.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/NewsBar.h"

#include <memory>

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

// The table's title, to name the league shown; found under the table as the screen is still asleep.
host::Text* TitleOf(const host::GameObject& table)
{
    // Depth first: a child's own name is tested before its children, and the first text found
    // wins. The object passed in is not tested itself. The result is null when no such title
    // exists below it, and the caller stores that null as it is.
    for (host::GameObject* child : table.children()) {
        if (child->name() == "League Table Title") return child->GetComponent<host::Text>();
        if (host::Text* found = TitleOf(*child)) return found;
    }
    return nullptr;
}

// Placements are fractions of the parent, from the lower left corner to the upper right. The
// results take 0.01 to 0.49 of the width and the tables 0.51 to 0.99, which leaves a gap of 0.02.
// The news bar, at 0.135 to 0.195 of the height, fits between the continue button, which ends at
// 0.12, and the columns and press card, which start at 0.21. Move one of these and the others have
// to follow.
ui::ScreenLayout MakeResults()
{
    ui::ScreenLayout layout;
    layout.name = "PM Results Panel";
    layout.root = MakePart(PartKind::Image, "PM Results Panel", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "PM Top Bar", Between({0, 0.88f}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Image, "PM Comp Badge", Between({0.01f, 0.1f}, {0.07f, 0.9f})),
            MakePart(PartKind::Text, "PM Competition", Between({0.09f, 0}, {0.9f, 1})).Style("Title"),
            MakePart(PartKind::Image, "PM League Badge", Between({0.92f, 0.1f}, {0.98f, 0.9f})),
        }),
        MakePart(PartKind::Rect, "PM Results", Between({0.01f, 0.21f}, {0.49f, 0.87f})).Children({
            FixtureRows::ListPart("PM Results List", {0, 0}, {1, 1}, true),
        }),
        MakePart(PartKind::Rect, "PM Tables", Between({0.51f, 0.21f}, {0.99f, 0.87f})),
        MakePart(PartKind::Button, "PM Continue", Between({0.35f, 0.02f}, {0.65f, 0.12f}))
            .Term("Continue")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
        MakePart(PartKind::Image, "PM Press", ui::Fill()).Style("Backdrop").Children({
            MakePart(PartKind::Image, "Press Card", Between({0.05f, 0.21f}, {0.95f, 0.95f})).Sprite("RoundedPanel").Style("Paper").Children({
                MakePart(PartKind::Rect, "Press Speaker Face", Between({0.03f, 0.5f}, {0.23f, 0.97f})),
                MakePart(PartKind::Text, "Press Speaker Name", Between({0.02f, 0.29f}, {0.24f, 0.4f})).Style("Body"),
                MakePart(PartKind::Text, "Press Speaker Role", Between({0.02f, 0.19f}, {0.24f, 0.29f})).Style("Body"),
                MakePart(PartKind::Text, "Press Result", Between({0.27f, 0.84f}, {0.98f, 0.97f})).Style("Body"),
                MakePart(PartKind::Text, "Press Statement", Between({0.27f, 0.05f}, {0.97f, 0.82f})).Style("Body"),
            }),
            MakePart(PartKind::Button, "Press Continue", Between({0.35f, 0.02f}, {0.65f, 0.12f}))
                .Term("Continue")
                .Sprite("RoundedPanel")
                .Style("ButtonGold"),
        }),
        // Over the statements too: today's scores go on scrolling while the managers speak.
        MakePart(PartKind::Image, "PM News Bar", Between({0.01f, 0.135f}, {0.99f, 0.195f})).Style("Paper").Children({
            MakePart(PartKind::Text, "PM News Text", Between({0.01f, 0}, {0.99f, 1})).Style("Body"),
        }),
    });
    // Entries are matched to parts by name, so a part renamed above must be renamed here too.
    // Results and tables are stacked instead of set side by side: the results take 0.55 to 0.91 of
    // the height and the tables 0.17 to 0.54, with the news bar below them at 0.095 to 0.16.
    layout.portrait = {
        {"PM Top Bar", Between({0, 0.92f}, {1, 1})},
        {"PM Results", Between({0.02f, 0.55f}, {0.98f, 0.91f})},
        {"PM Tables", Between({0.02f, 0.17f}, {0.98f, 0.54f})},
        {"PM News Bar", Between({0.02f, 0.095f}, {0.98f, 0.16f})},
        {"PM Competition", Between({0.12f, 0}, {0.86f, 1})},
        {"PM Comp Badge", Between({0.01f, 0.1f}, {0.1f, 0.9f})},
        {"PM League Badge", Between({0.88f, 0.1f}, {0.98f, 0.9f})},
        {"PM Continue", Between({0.25f, 0.015f}, {0.75f, 0.085f})},
        {"Press Card", Between({0.04f, 0.17f}, {0.96f, 0.96f})},
        {"Press Speaker Face", Between({0.05f, 0.74f}, {0.4f, 0.99f})},
        {"Press Speaker Name", Between({0.42f, 0.86f}, {0.97f, 0.95f})},
        {"Press Speaker Role", Between({0.42f, 0.78f}, {0.97f, 0.86f})},
        {"Press Result", Between({0.03f, 0.6f}, {0.97f, 0.68f})},
        {"Press Statement", Between({0.05f, 0.03f}, {0.95f, 0.58f})},
        {"Press Continue", Between({0.25f, 0.015f}, {0.75f, 0.085f})},
    };
    // Both names are bound to code when the screen is built, the first in CreateResults and the
    // second in CreatePress. A new button needs its name here and a Bind there.
    layout.handlers = {"PM Continue", "Press Continue"};
    return layout;
}

// The speaker's name slides in and fades up as each statement starts.
host::Animator* NameComesIn(host::GameObject* name)
{
    // The clip below animates alpha, and the canvas group gives the name object an alpha to
    // animate. Over 0.35 seconds the name goes from unseen to opaque while it moves from 40 units
    // left of its place to its place.
    name->AddComponent<host::CanvasGroup>();
    auto comeIn = std::make_shared<host::AnimationClip>();
    comeIn->name = "Play";
    comeIn->Add("", host::AnimatedProperty::Alpha, {{0, 0}, {0.35f, 1}}).Add("", host::AnimatedProperty::PositionX, {{0, -40}, {0.35f, 0}});
    auto* animator = name->AddComponent<host::Animator>();
    // Idle has no clip, so the name rests there until Play is asked for. Play names Idle as the
    // state that follows it, which lets the same entrance run again for the next speaker.
    animator->AddState("Idle", nullptr);
    animator->AddState("Play", comeIn, "Idle");
    animator->AddTransition("", "Play", "Play");
    return animator;
}

// The managers' statements over the results, hidden until continue.
PMPressConference_Panel* CreatePress(const ui::BuiltLayout& built)
{
    // Adds the press panel to its overlay and fills in the parts that lie inside it. The links to
    // the results panel and to the continue button are left to CreateResults, so the panel is not
    // complete when this returns.
    host::GameObject* view = built.Find("PM Press");
    auto* press = view->AddComponent<PMPressConference_Panel>();
    press->managerAvatar = Avatar::Create(built.Find("Press Speaker Face"), 260.0f);
    press->managerName = built.Get<host::Text>("Press Speaker Name");
    press->managersName = NameComesIn(built.Find("Press Speaker Name"));
    press->roleOrTeam = built.Get<host::Text>("Press Speaker Role");
    press->resultText = built.Get<host::Text>("Press Result");
    press->managerSpeech = built.Get<host::Text>("Press Statement");
    // The typed part in the text's own colour, the rest laid out unseen.
    press->managerSpeech->SetSupportRichText(true);
    press->managerSpeech->SetAlignment(host::TextAnchor::UpperLeft);
    auto* sound = built.Find("Press Continue")->AddComponent<CommonButtonFunctions>();
    // The handler holds raw pointers to two components of this same screen, so it must not be
    // called once the screen is destroyed.
    built.Bind("Press Continue", [press, sound] {
        sound->PlayButtonSound();
        press->OnAdvance();
    });
    // Switches off the overlay itself, so it stays hidden when CreateResults wakes the screen
    // around it.
    view->SetActive(false);
    return press;
}

} // namespace

// Built on the first call and kept for the life of the program. Register and CreateResults share
// this one object, so the declared layout and the built screen cannot differ.
const ui::ScreenLayout& PostMatchScene::ResultsLayout()
{
    static const ui::ScreenLayout layout = MakeResults();
    return layout;
}

void PostMatchScene::Register()
{
    ui::DeclaredScreens::Register(ResultsLayout());
    // The flag is captured by value, so each scene's builder keeps its own orientation however
    // often it runs later.
    for (const bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::PostMatch, landscape), [landscape] { Build(landscape); });
}

PMResults_Panel* PostMatchScene::CreateResults(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(ResultsLayout(), root, landscape);
    host::GameObject* screen = built.root();
    // Configured before it wakes, as the scene's objects are.
    screen->SetActive(false);
    auto* panel = screen->AddComponent<PMResults_Panel>();
    panel->m_startActive = true;
    panel->_compBadge = built.Find("PM Comp Badge")->AddComponent<CompetitionBadge>();
    panel->_competitionText = built.Get<host::Text>("PM Competition");
    // The fixture list sits on the same object as its scroll list and draws through it, so the
    // scroll list has to be made first.
    ManagedScrollList* scroll = FixtureRows::MakeList(built, "PM Results List");
    panel->_fixtureList = scroll->gameObject()->AddComponent<FixtureList>();
    panel->_fixtureList->_fixtureDisplay = scroll;
    panel->_resultsList = built.Find("PM Results");

    // The table is created under the container before the rotating panel is added to that
    // container, because the panel needs both the table and the title found inside it.
    host::GameObject* tables = built.Find("PM Tables");
    LeagueTable_Display* table = LeagueTable_Display::Create(tables, landscape);
    panel->_leaguetables = tables->AddComponent<PMLeagueTable_Panel>();
    panel->_leaguetables->_leagueTable = table;
    panel->_leaguetables->_leagueName = TitleOf(*table->gameObject());
    panel->_leaguetables->_badge = built.Find("PM League Badge")->AddComponent<CompetitionBadge>();

    // Today's results scroll under the tables.
    panel->scoreBar = NewsBar::Attach(built.Find("PM News Bar"), built.Get<host::Text>("PM News Text"), NewsBar::NewsType::results);
    panel->_continueButton = built.Find("PM Continue");
    auto* sound = panel->_continueButton->AddComponent<CommonButtonFunctions>();
    // The click sound comes before the panel's own action, as on the press button.
    built.Bind("PM Continue", [panel, sound] {
        sound->PlayButtonSound();
        panel->ContinuePressed();
    });
    // The two panels are linked both ways here, once both exist. The results panel holds the press
    // panel in two fields, and both must get the same object.
    PMPressConference_Panel* press = CreatePress(built);
    press->resultsPanel = panel;
    press->continueButton = built.Find("Press Continue");
    panel->_pressConfPanel = press;
    panel->_pressConference = press;
    // Last step on purpose: components that start work on waking find their fields already set.
    screen->SetActive(true);
    return panel;
}

// Runs when one of the registered scenes loads. Both groups hang under the same canvas root, and
// the warnings pop-up is created after the results.
void PostMatchScene::Build(bool landscape)
{
    PanelManager* manager = SceneCanvas::CreateWithPanelManager("Post Match Canvas");
    host::GameObject* root = manager->gameObject();
    manager->AddPanelGroup("PostMatch", {CreateResults(root, landscape)});
    manager->AddPanelGroup("WarningPopUp", {WarningsPopUp::Create(root, landscape)});
}

void PostMatchScene::Enter()
{
    // The orientation is read at the moment of entering, so a turn of the device during the match
    // picks the other scene.
    const std::string& scene = SceneName(SceneID::PostMatch, DataManager::IsLandscape());
    if (!host::SceneManager::HasScene(scene)) {
        // Without the scene the hub's loading scene saves the result on the way.
        ChangeScene::GoToScene(SceneID::Hub);
        // Without this return the load below would be asked for a scene that does not exist.
        return;
    }
    host::SceneManager::LoadScene(scene);
}
