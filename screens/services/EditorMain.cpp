/*
 * Builds the data editor's main screen and fills its scrolling list with one row per competition.
 * Two declared layouts, one for the screen and one for a row, are turned into objects by
 * EditorMain::Create and CreateRow, which bind their buttons by name. When the panel manager
 * brings the screen in, BringIn finds the league viewer, hands it to the list and then asks the
 * list to fill itself; the rows are kept between visits unless a rebuild is forced. A rename event
 * forces one at once while the list is enabled, and the static competitionNamesChanged flag forces
 * one at the next managed bring-in.
 */
#include "screens/services/EditorMain.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Country.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "screens/matchday/CompetitionEntry.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/EditorExport.h"
#include "screens/services/EditorImport.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/GameHubScene.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Listed after the competitions of the countries, in this order and flagged as not being leagues.
constexpr const char* kContinental[] = {"UEFA_1", "UEFA_2", "COPA_1"};

// The name is the key by which the built button is found and bound later, while the term selects
// its label, so changing a label leaves the bindings alone.
Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style = "ButtonBlue")
{
    return MakePart(PartKind::Button, name, Between(min, max, 4.0f)).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    // The sizes are fractions of the screen with y growing upwards. If BarBottom gave 0.9 in
    // landscape, top would be 0.89, the buttons would end at 0.79 and the list below them would
    // start at 0.78.
    const float buttonsBottom = top - (landscape ? 0.1f : 0.06f);
    ui::ScreenLayout layout;
    layout.name = landscape ? "Data Editor" : "Data Editor Port";
    layout.root = MakePart(PartKind::Image, "Data Editor", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Data Editor", "DataEditor", landscape),
        Button("Export Names", "ExportNames", {0.01f, buttonsBottom}, {0.33f, top}, "ButtonGold"),
        Button("Import Names", "ImportNames", {0.34f, buttonsBottom}, {0.66f, top}, "ButtonGold"),
        Button("OnEditTeams", "EditTeams", {0.67f, buttonsBottom}, {0.99f, top}),
        MakePart(PartKind::Rect, "competitionList", Between({0.01f, 0.01f}, {0.99f, buttonsBottom - 0.01f})),
    });
    // These names match the ones EditorMain::Create passes to Bind; a renamed button has to be
    // changed in both places.
    layout.handlers = {"Data Editor Back", "Export Names", "Import Names", "OnEditTeams"};
    return layout;
}

ui::ScreenLayout MakeRowLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "CompetitionEntry" : "CompetitionEntryPort";
    // The name column gives way to the edit button in portrait: that button spans 0.63 to 0.8 in
    // landscape and 0.51 to 0.8 in portrait.
    const float nameRight = landscape ? 0.62f : 0.5f;
    layout.root = MakePart(PartKind::Image, "Competition Row", ui::ListRow(landscape ? 60.0f : 84.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, "Competition Row Badge", Between({0.01f, 0.1f}, {landscape ? 0.06f : 0.11f, 0.9f})).Style("Badge"),
        MakePart(PartKind::Text, "Competition Row Name", Between({landscape ? 0.08f : 0.13f, 0}, {nameRight, 1})).Style("Body"),
        Button("OnEditName", "EditName", {nameRight + 0.01f, 0.1f}, {0.8f, 0.9f}),
        Button("OnGoToLeague", "EditTeams", {0.81f, 0.1f}, {0.99f, 0.9f}),
    });
    layout.handlers = {"OnEditName", "OnGoToLeague"};
    return layout;
}

} // namespace

// ---- The competition list

std::vector<std::pair<std::string, bool>> CompetitionDisplayEditor::ListedCompetitions()
{
    // The order is the user's own country, then the others by enum value, then the continental
    // cups. Within a country the leagues come by tier from 1, then the cups: two leagues and one
    // cup give (league 1, true), (league 2, true), (cup 1, false).
    std::vector<Country> countries;
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // The user's country goes in without the league count test below, so its cups are listed even
    // if it has no league. With no controller or no club, no country is moved to the front.
    if (club) countries.push_back(club->GetCountry());
    for (int value = 0; value < static_cast<int>(Country::Max); ++value) {
        const auto country = static_cast<Country>(value);
        // Skips the user's country, which is already in front and would otherwise be listed twice,
        // and countries without a league, whose cups are then left out too.
        if ((club && country == club->GetCountry()) || CompetitionManager::GetLeagueCountForCountry(country) <= 0) continue;
        countries.push_back(country);
    }
    std::vector<std::pair<std::string, bool>> listed;
    for (Country country : countries) {
        for (int32_t tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
            listed.emplace_back(CompetitionManager::GetLeagueID(country, tier), true);
        for (int32_t tier = 1; tier <= CompetitionManager::GetCupCountForCountry(country); ++tier)
            listed.emplace_back(CompetitionManager::GetCupID(country, tier), false);
    }
    for (const char* id : kContinental) listed.emplace_back(id, false);
    return listed;
}

void CompetitionDisplayEditor::UpdateTableDisplay(bool force)
{
    // Existing rows are kept unless forced, so an unforced call does work only while the list is
    // empty.
    if (!competitionDisplay.empty() && !force) return;
    competitionList->ClearList(false);
    for (auto row = competitionDisplay.rbegin(); row != competitionDisplay.rend(); ++row)
        host::Object::Destroy((*row)->gameObject());
    // Drops the pointers to the rows just destroyed before AddRow appends the new ones.
    competitionDisplay.clear();
    for (const auto& [id, isLeague] : ListedCompetitions()) AddRow(id, isLeague);
}

void CompetitionDisplayEditor::AddRow(const std::string& compID, bool isLeague)
{
    CompetitionEntry* row = EditorMain::CreateRow(competitionList->gameObject(), landscape);
    row->gameObject()->SetName("Competition " + compID);
    // The row receives the league viewer as it is known now. A later SetUpEditorPanel does not
    // reach rows already built, so it has to be called before the list is filled.
    row->SetEntryInfo(compID, isLeague, editorPanel);
    competitionDisplay.push_back(row);
    competitionList->AddItem(row->gameObject());
}

// A rename is stored by the pop-up only while a list listens, and shown at once.
void CompetitionDisplayEditor::OnEnable()
{
    m_nameToken = TextEntryPopUp::OnCompetitionNameChanged.Subscribe([this] { ForceUpdateTableDisplay(); });
}

void CompetitionDisplayEditor::OnDisable()
{
    // The subscribed callback captures this list, so it is withdrawn with the token from OnEnable
    // whenever the list is disabled.
    TextEntryPopUp::OnCompetitionNameChanged.Unsubscribe(m_nameToken);
    m_nameToken = 0;
}

// ---- The main screen

const ui::ScreenLayout& EditorMain::Layout(bool landscape)
{
    // Both orientations are built on the first call and live until the program ends, so the
    // returned reference can be kept.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

const ui::ScreenLayout& EditorMain::RowLayout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeRowLayout(true);
    static const ui::ScreenLayout tall = MakeRowLayout(false);
    return landscape ? wide : tall;
}

void EditorMain::Register()
{
    for (bool landscape : {true, false}) {
        ui::DeclaredScreens::Register(Layout(landscape));
        ui::DeclaredScreens::Register(RowLayout(landscape));
    }
    EditorExport::Register();
    EditorImport::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::EditorMain, [](host::GameObject* parent, bool landscape) {
        return EditorMain::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::EditorExport, [](host::GameObject* parent, bool landscape) {
        return EditorExport::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::EditorImport, [](host::GameObject* parent, bool landscape) {
        return EditorImport::Create(parent, landscape);
    });
    // The league viewer is told apart from the browser by its object's name alone.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::None, [](host::GameObject* parent, bool landscape) {
        return CompetitionDisplay_Panel::Create(parent, landscape, kLeagueViewerName);
    });
}

ScrollList* EditorMain::MakeList(host::GameObject* list)
{
    // The mask, the scroll view and the list share one object, which is also the parent that
    // AddRow gives its rows.
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    auto* rows = list->AddComponent<ScrollList>();
    rows->m_additionalItemSpacing = 4.0f;
    return rows;
}

CompetitionEntry* EditorMain::CreateRow(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(RowLayout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<CompetitionEntry>();
    row->competitionName = built.Get<host::Text>("Competition Row Name");
    row->compBadge = built.Find("Competition Row Badge")->AddComponent<CompetitionBadge>();
    row->goToTeamsBtn = built.Find("OnGoToLeague");
    // The callbacks hold the row by plain pointer. The row component sits on the root of the same
    // built layout as the buttons, so they go together when UpdateTableDisplay destroys that root.
    built.Bind("OnEditName", [row] { row->OnEditName(); });
    built.Bind("OnGoToLeague", [row] { row->OnGoToLeague(); });
    FitTexts(built.root());
    return row;
}

EditorMain* EditorMain::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while components are added and wired, so that the list's OnEnable,
    // which subscribes to renames, runs only once competitionList is set.
    root->SetActive(false);
    auto* panel = root->AddComponent<EditorMain>();
    ClubScreenParts::ShowUserClubBadge(built, "Data Editor");
    host::GameObject* list = built.Find("competitionList");
    panel->competitionDisplay = list->AddComponent<CompetitionDisplayEditor>();
    panel->competitionDisplay->landscape = landscape;
    panel->competitionDisplay->competitionList = MakeList(list);
    built.Bind("Data Editor Back", [panel] { panel->GoToLastPanel(); });
    // The screen is looked up at each press rather than now, so the export and import screens need
    // not exist yet. Without a manager or a screen of that kind the press does nothing.
    const auto open = [](ui::ScreenKind kind) {
        if (PanelManager* manager = PanelManager::Instance.Get())
            if (BasePanel* screen = manager->GetPanelByKind(kind)) screen->BringIn();
    };
    built.Bind("Export Names", [open] { open(ui::ScreenKind::EditorExport); });
    built.Bind("Import Names", [open] { open(ui::ScreenKind::EditorImport); });
    built.Bind("OnEditTeams", [panel] { panel->OnEditTeams(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void EditorMain::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The viewer lookup and the list update belong to the manager's call only; any other call ends
    // with the base class's work.
    if (!calledByManager) return;
    if (PanelManager* manager = PanelManager::Instance.Get(); manager && !CompetitionEditor)
        CompetitionEditor = dynamic_cast<CompetitionDisplay_Panel*>(manager->GetPanelByName(kLeagueViewerName));
    competitionDisplay->SetUpEditorPanel(CompetitionEditor);
    // The first visit fills the empty list even with the flag false, a later one with false keeps
    // the rows, and one with true rebuilds them. The flag is cleared afterwards so that one import
    // causes one rebuild.
    competitionDisplay->UpdateTableDisplay(competitionNamesChanged);
    competitionNamesChanged = false;
}

void EditorMain::OnEditTeams()
{
    // Does nothing until a managed bring-in has found the viewer.
    if (CompetitionEditor) CompetitionEditor->BringIn();
}
