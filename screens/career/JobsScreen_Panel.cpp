/*
 * Runs the jobs screen: a choice of job lists, the scrolling rows and a pane about the picked
 * club. Choosing a mode stores it in gameMode and careerModeSelection and rebuilds the list, for
 * which JobLists picks the clubs and MakeRow makes the rows. A row reports its club through
 * SelectClub, which fills the pane and sets _selectedClub, the club that SeeMore_Pressed acts on.
 * Both orientations share the part names, and Create and MakeRow find the widgets by them, so a
 * renamed part must change in the lookups too.
 */
#include "screens/career/JobsScreen_Panel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/JobButton.h"
#include "screens/services/MyProfilePanel.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"

#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The mode drop-down's options: the ten job lists, then any club.
constexpr std::array<const char*, 11> kModeTerms = {
    "JobsVacancies",    "JobsEasy",         "JobsHard",       "JobsCashStrapped", "JobsStrongSquad", "JobsErraticBoards",
    "JobsSupportiveBoards", "JobsHighestPaid", "JobsGoodFacilities", "JobsAgentSearch", "JobsAnyClub"};
// The index of the last entry above. The ten before it stand in the order of CareerModeSelection,
// because the option number is cast straight to that enum: option 3 is CashStrapped, option 9
// AgentSearch. A new job list needs its term and its enum value at the same place, and this number
// moved up.
constexpr int kAnyClubOption = 10;

const host::Color kStarOn = host::Color::FromBytes(0xF2, 0xC1, 0x2E);
const host::Color kStarOff = host::Color(0.6f, 0.6f, 0.6f, 1.0f);

// The pane's lines: a label and the value beside it.
struct PaneLine {
    // The stem of three part names: the line itself, and the same with " Label" and " Value"
    // added. PaneValue rebuilds the last one to find the text that changes.
    const char* part;
    const char* term;
};
constexpr std::array<PaneLine, 14> kPaneLines = {{
    {"Pane Manager", "Manager"},
    {"Pane Expectations", "JobsExpectations"},
    {"Pane Rank", "JobsPosition"},
    {"Pane Playing Style", "JobsPlayingStyle"},
    {"Pane Board Style", "JobsBoardStyle"},
    {"Pane Board Type", "JobsBoardType"},
    {"Pane Health", "Financial Health"},
    {"Pane Wage Budget", "JobsWageBudget"},
    {"Pane Wage Bill", "JobsWageBill"},
    {"Pane Funds", "JobsAvailableFunds"},
    {"Pane Monthly Wage", "JobsMonthlyWage"},
    {"Pane Win Bonus", "JobsWinBonus"},
    {"Pane Draw Bonus", "JobsDrawBonus"},
    {"Pane Target Bonus", "JobsTargetBonus"},
}};

Part PaneLinePart(const PaneLine& line, float top, float height)
{
    // Anchors are fractions of the parent with y growing upwards, so the bottom is the smaller
    // number. The first line, with top 0.77 and height 0.052, spans 0.718 to 0.77.
    const float bottom = top - height;
    return MakePart(PartKind::Rect, line.part, Between({0.03f, bottom}, {0.97f, top})).Children({
        MakePart(PartKind::Text, std::string(line.part) + " Label", Between({0, 0}, {0.45f, 1})).Term(line.term).Style("Line"),
        MakePart(PartKind::Text, std::string(line.part) + " Value", Between({0.47f, 0}, {1, 1})).Style("Line"),
    });
}

Part PanePart(host::Vector2 min, host::Vector2 max)
{
    std::vector<Part> children = {
        MakePart(PartKind::Image, "Pane Badge", Between({0.03f, 0.86f}, {0.13f, 0.98f})),
        MakePart(PartKind::Text, "Pane Club", Between({0.15f, 0.91f}, {0.97f, 0.99f})).Style("Body"),
        MakePart(PartKind::Text, "Pane League", Between({0.15f, 0.85f}, {0.6f, 0.91f})).Style("Line"),
        MakePart(PartKind::Rect, "Pane Ratings", Between({0.6f, 0.85f}, {0.97f, 0.91f})).Children({
            MakePart(PartKind::Image, "Pane Squad Rating", Between({0, 0}, {0.48f, 1})).Children({
                MakePart(PartKind::Text, "Pane Squad Rating Value", ui::Fill()).Style("Body"),
            }),
            MakePart(PartKind::Image, "Pane Staff Rating", Between({0.52f, 0}, {1, 1})).Children({
                MakePart(PartKind::Text, "Pane Staff Rating Value", ui::Fill()).Style("Body"),
            }),
        }),
    };
    // Each star is 0.06 wide and starts 0.07 after the one before, leaving a gap of 0.01: star 0
    // spans 0.15 to 0.21, star 1 starts at 0.22. Create collects them by the same numbered names
    // and the same kStars.
    for (int k = 0; k < JobsScreen_Panel::kStars; ++k) {
        const float from = 0.15f + 0.07f * static_cast<float>(k);
        children.push_back(MakePart(PartKind::Image, "Pane Star " + std::to_string(k), Between({from, 0.78f}, {from + 0.06f, 0.84f}))
                               .Sprite("IconStar"));
    }
    // The fourteen lines take 14 x 0.052 = 0.728, so from 0.77 they end at 0.042, just inside the
    // card. A fifteenth line would end at -0.01, below its edge, unless the height shrinks.
    const float lineHeight = 0.052f;
    float top = 0.77f;
    for (const PaneLine& line : kPaneLines) {
        children.push_back(PaneLinePart(line, top, lineHeight));
        top -= lineHeight;
    }
    return MakePart(PartKind::Image, "Jobs Pane", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
}

Part DropDown(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Dropdown, name, Between(min, max)).Sprite("RoundedPanel").Style("Card");
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "JobsScreen" : "JobsScreenPort";
    // The other bounds follow from these two. In landscape the any-club strip runs from 0.78 to
    // 0.87 and the list ends at 0.77, with the pane beside both and also reaching 0.87. In
    // portrait the list ends at 0.84 and stands above the pane, which ends at 0.49, just under the
    // list's lower edge of 0.5.
    const float barBottom = landscape ? 0.88f : 0.92f;
    const float choiceBottom = landscape ? 0.78f : 0.85f;
    const host::Vector2 listMin = landscape ? host::Vector2{0.02f, 0.12f} : host::Vector2{0.02f, 0.5f};
    const host::Vector2 listMax = landscape ? host::Vector2{0.55f, choiceBottom - 0.01f} : host::Vector2{0.98f, choiceBottom - 0.01f};
    const host::Vector2 paneMin = landscape ? host::Vector2{0.57f, 0.12f} : host::Vector2{0.02f, 0.09f};
    const host::Vector2 paneMax = landscape ? host::Vector2{0.98f, barBottom - 0.01f} : host::Vector2{0.98f, 0.49f};
    layout.root = MakePart(PartKind::Image, "Jobs", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Jobs Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Jobs Title", Between({0.02f, 0}, {0.16f, 1})).Term("Jobs").Style("Title"),
            ProfileSmall::MakeCard("Jobs Profile", Between({0.17f, 0.08f}, {0.38f, 0.92f})),
            DropDown("Jobs Mode", {0.4f, 0.12f}, {0.76f, 0.88f}),
            MakePart(PartKind::Button, "Jobs Back", Between({0.78f, 0.12f}, {0.98f, 0.88f}))
                .Term("Back")
                .Sprite("RoundedPanel")
                .Style("ButtonBlue"),
        }),
        MakePart(PartKind::Rect, "Jobs Any Club", Between({0.02f, choiceBottom}, {landscape ? 0.55f : 0.98f, barBottom - 0.01f}))
            .Children({
                DropDown("Jobs Country", {0, 0}, {0.4f, 1}),
                MakePart(PartKind::Image, "Jobs Country Flag", Between({0.41f, 0.1f}, {0.49f, 0.9f})),
                DropDown("Jobs League", {0.5f, 0}, {0.8f, 1}),
                MakePart(PartKind::Image, "Jobs League Badge", Between({0.81f, 0.1f}, {0.89f, 0.9f})),
                MakePart(PartKind::Text, "Jobs League Name", Between({0.9f, 0}, {1, 1})).Style("Caption"),
            }),
        MakePart(PartKind::Rect, "Jobs List", Between(listMin, listMax)),
        PanePart(paneMin, paneMax),
        MakePart(PartKind::Text, "Jobs Unemployed", Between({0.02f, 0.01f}, {0.55f, landscape ? 0.11f : 0.08f}))
            .Term("JobsNoClub")
            .Style("Caption"),
        MakePart(PartKind::Button, "Jobs See More", Between({0.6f, 0.01f}, {0.98f, landscape ? 0.11f : 0.08f}))
            .Term("JobsSeeMore")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    });
    // Just the two buttons are named handlers, bound in Create under these names. The drop-downs
    // are subscribed to directly there.
    layout.handlers = {"Jobs Back", "Jobs See More"};
    return layout;
}

ui::ScreenLayout MakeRowLayout(bool landscape)
{
    // The root is a plain image and no handlers are declared: MakeRow adds the toggle that makes
    // the row pressable and uses "Job Row Selected" as its graphic.
    ui::ScreenLayout layout;
    layout.name = landscape ? "JobRow" : "JobRowPort";
    const ui::Placement place = ui::ListRow(landscape ? 76.0f : 92.0f);
    layout.root = MakePart(PartKind::Image, "Job Row", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, "Job Row Selected", ui::Fill()).Sprite("RoundedPanel").Style("Progress"),
        MakePart(PartKind::Image, "Job Row Colour", Between({0.01f, 0.1f}, {0.025f, 0.9f})),
        MakePart(PartKind::Image, "Job Row Badge", Between({0.035f, 0.12f}, {0.11f, 0.88f})),
        MakePart(PartKind::Text, "Job Row Name", Between({0.12f, 0.5f}, {0.68f, 0.98f})).Style("Line"),
        MakePart(PartKind::Text, "Job Row League", Between({0.12f, 0.04f}, {0.5f, 0.5f})).Style("Line"),
        MakePart(PartKind::Text, "Job Row Position", Between({0.5f, 0.04f}, {0.68f, 0.5f})).Style("Line"),
        MakePart(PartKind::Text, "Job Row Target", Between({0.68f, 0.5f}, {0.9f, 0.98f})).Style("Line"),
        MakePart(PartKind::Text, "Job Row Required", Between({0.68f, 0.04f}, {0.98f, 0.5f})).Style("Line"),
        MakePart(PartKind::Image, "Job Row Flag", Between({0.91f, 0.55f}, {0.98f, 0.95f})),
    });
    return layout;
}

host::Text* PaneValue(const ui::BuiltLayout& built, const char* line)
{
    return built.Get<host::Text>(std::string(line) + " Value");
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

TRVUser* User() { return World::CurrentUser(); }

// Null means either that no game controller exists or that the user has no club. Callers that must
// tell the two apart test GameController::Instance themselves, as Open does.
Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

// The country flags of the league countries for the rows.
void GiveFlags(JobButton& row)
{
    const AvatarManager* art = AvatarManager::Instance.Get();
    if (!art) return;
    // The list may hold only countries that CountryIconIndex knows. For another it returns -1,
    // which turned into a size_t would index far outside the fourteen icons.
    for (Country country : {Country::Argentina, Country::Brazil, Country::England, Country::France, Country::Germany,
                            Country::Italy, Country::Mexico, Country::Netherlands, Country::Portugal, Country::Russia,
                            Country::Scotland, Country::Spain, Country::Turkey, Country::US})
        row._countryIcons[static_cast<size_t>(JobButton::CountryIconIndex(country))] = art->GetCountryBadge(country);
}

} // namespace

const ui::ScreenLayout& JobsScreen_Panel::Layout(bool landscape)
{
    // Both orientations are built on the first call, whichever is asked for, and live until the
    // program ends, so the returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

const ui::ScreenLayout& JobsScreen_Panel::RowLayout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeRowLayout(true);
    static const ui::ScreenLayout tall = MakeRowLayout(false);
    return landscape ? wide : tall;
}

void JobsScreen_Panel::Register()
{
    for (bool landscape : {true, false}) {
        ui::DeclaredScreens::Register(Layout(landscape));
        ui::DeclaredScreens::Register(RowLayout(landscape));
    }
}

// Makes an unfilled row. The caller still has to give it its parent panel, club and toggle group
// and add it to the list, as PopulateJobsList does.
JobButton* JobsScreen_Panel::MakeRow(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(RowLayout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<JobButton>();
    row->clubName = built.Get<host::Text>("Job Row Name");
    row->clubLeague = built.Get<host::Text>("Job Row League");
    row->clubLeaguePos = built.Get<host::Text>("Job Row Position");
    row->clubExpectations = built.Get<host::Text>("Job Row Target");
    row->requiredTier = built.Get<host::Text>("Job Row Required");
    row->primaryColParts = {built.Get<host::Image>("Job Row Colour")};
    row->_badge = built.Find("Job Row Badge")->AddComponent<ClubBadge>();
    row->_countryImage = built.Get<host::Image>("Job Row Flag");
    GiveFlags(*row);
    row->_toggle = built.root()->AddComponent<host::Toggle>();
    row->_toggle->SetGraphic(built.Get<host::Image>("Job Row Selected"));
    // Switched off silently, and before the handler is subscribed, so that making a row does not
    // count as picking its club. The handler runs on switching off as well as on, and leaves it to
    // OnToggle to tell them apart.
    row->_toggle->SetIsOnWithoutNotify(false);
    row->_toggle->onValueChanged.Subscribe([row](bool) { row->OnToggle(); });
    return row;
}

JobsScreen_Panel* JobsScreen_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the fields and handlers below are set, so nothing that waits
    // for an active object meets a half-wired panel. It is switched on again as the last step.
    root->SetActive(false);
    auto* panel = root->AddComponent<JobsScreen_Panel>();
    panel->m_landscape = landscape;
    // An unemployed user in the hub stays here; the screen's own rule decides.
    panel->m_allowBackOnEsc = false;
    panel->topNav = built.Find("Jobs Top Bar");
    ProfileSmall::Bind(built, "Jobs Profile");
    panel->managerNameText = PaneValue(built, "Pane Manager");
    panel->expectationsText = PaneValue(built, "Pane Expectations");
    panel->currentRankText = PaneValue(built, "Pane Rank");
    panel->playingStyleText = PaneValue(built, "Pane Playing Style");
    panel->boardStyleText = PaneValue(built, "Pane Board Style");
    panel->boardTypeText = PaneValue(built, "Pane Board Type");
    panel->financialHealthText = PaneValue(built, "Pane Health");
    panel->wageBudgetText = PaneValue(built, "Pane Wage Budget");
    panel->wageBillText = PaneValue(built, "Pane Wage Bill");
    panel->availableFunds = PaneValue(built, "Pane Funds");
    panel->monthWage = PaneValue(built, "Pane Monthly Wage");
    panel->winBonus = PaneValue(built, "Pane Win Bonus");
    panel->drawBonus = PaneValue(built, "Pane Draw Bonus");
    panel->hitTargetBonus = PaneValue(built, "Pane Target Bonus");
    panel->squadRating = built.Get<host::Text>("Pane Squad Rating Value");
    panel->staffRating = built.Get<host::Text>("Pane Staff Rating Value");
    panel->squadRatingCol = built.Find("Pane Squad Rating")->AddComponent<RatingColour>();
    // The colour component is given the text inside its own badge, so FillPane can set number and
    // colour with one SetRating call.
    panel->squadRatingCol->rating = panel->squadRating;
    panel->staffRatingCol = built.Find("Pane Staff Rating")->AddComponent<RatingColour>();
    panel->staffRatingCol->rating = panel->staffRating;
    panel->clubText = built.Get<host::Text>("Pane Club");
    panel->leagueText = built.Get<host::Text>("Pane League");
    panel->clubBadge = built.Find("Pane Badge")->AddComponent<ClubBadge>();
    for (int k = 0; k < kStars; ++k) panel->_stars.push_back(built.Get<host::Image>("Pane Star " + std::to_string(k)));

    // One object serves as mask, scroll view, parent of the rows and holder of their toggle group.
    // That is why jobsParent points at the same object that carries jobList.
    host::GameObject* list = built.Find("Jobs List");
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    auto* scroll = list->AddComponent<host::ScrollRect>();
    scroll->SetVertical(true);
    panel->jobList = list->AddComponent<ScrollList>();
    panel->jobList->m_additionalItemSpacing = 6.0f;
    panel->jobsParent = list;
    panel->_toggleGroup = list->AddComponent<host::ToggleGroup>();

    panel->m_modeText = built.Get<host::Text>("Jobs Mode Caption");
    auto* mode = built.Get<host::Dropdown>("Jobs Mode");
    std::vector<std::string> modes;
    for (const char* term : kModeTerms) modes.push_back(host::Localisation::Get(term));
    mode->AddOptions(modes);
    // Options 0 to 9 are cast to the career list of that number; option 10 is tested first because
    // the enum has no value for it.
    mode->onValueChanged.Subscribe([panel](int option) {
        if (option == kAnyClubOption) panel->OnChooseAnyClub();
        else panel->OnCarrerMode(static_cast<CareerModeSelection>(option));
    });

    panel->m_anyClubControls = built.Find("Jobs Any Club");
    panel->countryDropdown = built.Get<host::Dropdown>("Jobs Country");
    panel->countryDropdown->onValueChanged.Subscribe([panel](int) { panel->CountryChanged(); });
    panel->competitionDropdown = built.Get<host::Dropdown>("Jobs League");
    panel->competitionDropdown->onValueChanged.Subscribe([panel](int) { panel->CompetitionChanged(); });
    panel->countryImage = built.Get<host::Image>("Jobs Country Flag");
    panel->currentBadge = built.Find("Jobs League Badge")->AddComponent<CompetitionBadge>();
    panel->currentCompetitionText = built.Get<host::Text>("Jobs League Name");
    panel->backButton = built.Find("Jobs Back");
    panel->unemployed = built.Find("Jobs Unemployed");

    built.Bind("Jobs Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Jobs See More", [panel] { panel->SeeMore_Pressed(); });
    root->SetActive(true);
    return panel;
}

void JobsScreen_Panel::Start()
{
    // A screen that does not start active lists nothing here; its rows come from Open when it is
    // brought in.
    if (!m_startActive) return;
    ClearPreviousJobs();
    PopulateJobsList();
}

void JobsScreen_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call without the flag goes to the base class and leaves mode, rows and buttons untouched.
    if (calledByManager) Open();
}

// The opening steps, also run when a mode button is pressed on the screen already shown.
void JobsScreen_Panel::Open()
{
    ShowMode();
    if (gameMode == GameMode::AnyClub) {
        // The order matters: the strings step fills countryReference, which both the options and
        // GetCountryIndex read. The two values are then set without notice, so neither handler
        // runs while the other drop-down is still stale, and CountryChanged is called by hand once
        // both are in place.
        SetupOptionsStrings();
        SetupCountryOptions();
        const TRVUser* user = User();
        countryDropdown->SetValueWithoutNotify(GetCountryIndex(user ? user->_prefCountry : Country::England));
        competitionDropdown->SetValueWithoutNotify(0);
        CountryChanged();
    }
    ClearPreviousJobs();
    PopulateJobsList();
    const bool hasClub = MyClub() != nullptr;
    // Without a game controller the back button is left as it is, though the line for the
    // unemployed still shows. With a controller but no club the button is hidden and the
    // navigation buttons are turned off below, so the user stays until he has a job. With a club
    // the button shows and the line is hidden.
    if (backButton && GameController::Instance) backButton->SetActive(hasClub);
    if (unemployed) unemployed->SetActive(!hasClub);
    if (GameController::Instance && !hasClub)
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(false);
}

void JobsScreen_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    // Once the transition has ended the league's name and badge are set again; the rows are left
    // alone.
    if (gameMode == GameMode::AnyClub) UpdateDisplay();
}

void JobsScreen_Panel::Dismiss()
{
    BasePanel::Dismiss();
    // An agent's search lasts for one showing. The next opening falls back to the vacancies, while
    // other career lists are remembered.
    if (careerModeSelection == CareerModeSelection::AgentSearch) careerModeSelection = CareerModeSelection::Standard;
}

void JobsScreen_Panel::Update()
{
    BasePanel::Update();
    // Escape counts on release, and a release during a transition is dropped, so one key press
    // cannot start a second move while the first is running.
    if (!host::Input::GetKeyUp(host::KeyCode::Escape) || IsTransitioning()) return;
    const PanelManager* manager = PanelManager::Instance.Get();
    if (manager && manager->IsUserCreationWarningActive()) return;
    // Having no club is normal while a career is being created, so Escape works in scenes whose
    // name contains "Creation". In other scenes a user without a club cannot leave this way.
    const bool creating = host::SceneManager::GetActiveScene().name.find("Creation") != std::string::npos;
    if (!creating && !MyClub()) return;
    host::Log::Info("Go Back");
    GoToLastPanel();
}

// The mode drop-down and the any-club controls follow the mode.
void JobsScreen_Panel::ShowMode()
{
    if (m_anyClubControls) m_anyClubControls->SetActive(gameMode == GameMode::AnyClub);
    if (m_modeText) {
        // The any-club mode has no value in CareerModeSelection, so it gets its own index whatever
        // list was chosen last. With HighestPaid in career mode the option is 7 and the caption
        // "JobsHighestPaid"; in any-club mode it is 10.
        const int option = gameMode == GameMode::AnyClub ? kAnyClubOption : static_cast<int>(careerModeSelection);
        m_modeText->SetText(host::Localisation::Get(kModeTerms[static_cast<size_t>(option)]));
    }
}

// Leaves the two agent-search flags alone, so choosing the agent's list from the drop-down
// searches with whatever OnAgentMode set last.
void JobsScreen_Panel::OnCarrerMode(CareerModeSelection modeSelection)
{
    gameMode = GameMode::Career;
    careerModeSelection = modeSelection;
    Reopen();
}

void JobsScreen_Panel::OnChooseAnyClub()
{
    gameMode = GameMode::AnyClub;
    Reopen();
}

void JobsScreen_Panel::Reopen()
{
    // A screen already shown is refilled in place, without a second transition.
    if (IsActive()) Open();
    else BringIn();
}

void JobsScreen_Panel::OnAgentMode(bool higherRated, bool prefferedCountry)
{
    // The flags and the mode are stored before anything is listed, because ListRequest reads them
    // from the fields.
    agentSearchHigherRated = higherRated;
    agentSearchPrefferedCountry = prefferedCountry;
    gameMode = GameMode::Career;
    careerModeSelection = CareerModeSelection::AgentSearch;
    // If the object is hidden, bringing the screen in does the listing through Open. If it is
    // showing, only the mode display and the rows are redone, and the back and navigation buttons
    // stay as they were.
    if (!gameObject()->activeInHierarchy()) {
        BringIn();
        return;
    }
    ShowMode();
    ClearPreviousJobs();
    PopulateJobsList();
}

void JobsScreen_Panel::SetupOptionsStrings()
{
    // countryReference and countryOptions run in parallel: the drop-down's option i names the
    // country at i in the reference. They must be cleared and filled together, or a choice would
    // open another country's leagues.
    countryReference.clear();
    countryOptions.clear();
    const Country preferred = User() ? User()->_prefCountry : Country::England;
    countryReference.push_back(preferred);
    countryOptions.push_back(Utils::GetCountryString(preferred));
    // The preferred country already holds place 0, even if it has no league, so it is skipped
    // here, as are countries without leagues. For a user who prefers Spain the list is Spain
    // first, then the rest in enum order.
    for (int value = 0; value < static_cast<int>(Country::Max); ++value) {
        const auto country = static_cast<Country>(value);
        if (country == preferred || CompetitionManager::GetLeagueCountForCountry(country) <= 0) continue;
        countryReference.push_back(country);
        countryOptions.push_back(Utils::GetCountryString(country));
    }
}

void JobsScreen_Panel::SetupCountryOptions()
{
    countryDropdown->ClearOptions();
    countryDropdown->AddOptions(countryOptions);
}

int JobsScreen_Panel::GetCountryIndex(Country country) const
{
    for (size_t i = 0; i < countryReference.size(); ++i)
        if (countryReference[i] == country) return static_cast<int>(i);
    // A country that is not listed falls back to the first entry, the preferred one.
    return 0;
}

Country JobsScreen_Panel::GetCountryForIndex(int index) const
{
    // Covers an index of -1 and a reference list that has not been filled yet.
    if (index < 0 || index >= static_cast<int>(countryReference.size())) return Country::England;
    return countryReference[static_cast<size_t>(index)];
}

void JobsScreen_Panel::CountryChanged()
{
    const Country country = GetCountryForIndex(countryDropdown->value());
    if (countryImage)
        if (const AvatarManager* art = AvatarManager::Instance.Get()) art->SetCountryBadge(country, *countryImage);
    std::vector<std::string> ids;
    // The options are competition IDs, not display names, because UpdateDisplay reads the chosen
    // ID back from the option's text. Tiers count from 1 and options from 0: with three leagues,
    // options 0, 1 and 2 are tiers 1, 2 and 3, and ListRequest adds the 1 back.
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
        if (const League* league = CompetitionManager::GetLeague(country, tier)) ids.push_back(league->_compID);
    competitionDropdown->ClearOptions();
    competitionDropdown->AddOptions(ids);
    // Set without notice so that the direct call below is the one that rebuilds the rows.
    competitionDropdown->SetValueWithoutNotify(0);
    CompetitionChanged();
}

void JobsScreen_Panel::CompetitionChanged()
{
    UpdateDisplay();
    ClearPreviousJobs();
    PopulateJobsList();
}

void JobsScreen_Panel::UpdateDisplay()
{
    const auto& options = competitionDropdown->options();
    const int chosen = competitionDropdown->value();
    // With no leagues to choose from, the earlier name and badge stay.
    if (chosen < 0 || chosen >= static_cast<int>(options.size())) return;
    const std::string& id = options[static_cast<size_t>(chosen)].text;
    SetText(currentCompetitionText, CompetitionManager::GetCompetitionName(id));
    if (currentBadge) currentBadge->SetCompetition(id);
}

void JobsScreen_Panel::ClearPreviousJobs()
{
    // The selection goes before the rows do, so "Jobs See More" cannot act on a club from the old
    // list.
    SelectClub(nullptr);
    if (jobList) jobList->ClearList(true);
    // Emptied together with the list, since it points at the same rows. It also restarts the
    // numbering: PopulateJobsList names each row after the size of this vector.
    m_rows.clear();
}

JobLists::Request JobsScreen_Panel::ListRequest() const
{
    // The values follow the order of Request's fields. The three flags are all bool, so swapping
    // two of them would still compile and quietly change the list. The league is not given here
    // and stays null outside the any-club mode.
    JobLists::Request request{gameMode, careerModeSelection, agentSearchHigherRated, agentSearchPrefferedCountry, fakeJobs};
    if (gameMode == GameMode::AnyClub && countryDropdown && competitionDropdown)
        request.anyClubLeague =
            CompetitionManager::GetLeague(GetCountryForIndex(countryDropdown->value()), competitionDropdown->value() + 1);
    return request;
}

void JobsScreen_Panel::PopulateJobsList()
{
    TRVUser* user = User();
    // Rows are added to whatever the list already holds, so callers run ClearPreviousJobs first.
    // If the user, the data or the list is missing, the screen simply stays empty.
    if (!user || !DataManager::Instance || !jobList) return;
    const std::vector<Club*> clubs =
        JobLists::PopulateJobsList(ListRequest(), DataManager::Instance->Clubs, JobManager::GetJobs(), *user, MyClub());
    for (Club* club : clubs) {
        JobButton* row = MakeRow(jobsParent, m_landscape);
        // Numbered, so that a touch can name the row it means.
        row->gameObject()->SetName("Job Row " + std::to_string(m_rows.size()));
        row->SetParentPanel(this);
        row->SetTeam(club);
        // The row joins the group while its toggle is still off, so a fresh list has no picked
        // club and the pane stays blank until the user presses a row.
        row->GetToggle()->SetGroup(_toggleGroup);
        jobList->AddItem(row->gameObject());
        m_rows.push_back(row);
    }
}

void JobsScreen_Panel::SelectClub(Club* club)
{
    // Null is a valid argument and means no choice; ClearPreviousJobs passes it, and
    // SeeMore_Pressed then does nothing.
    _selectedClub = club;
    if (club) FillPane(*club);
    else ClearPane();
}

JobPaneTexts JobsScreen_Panel::PaneTexts() const
{
    // The order must match the fields of JobPaneTexts. All eleven are text pointers, so a swapped
    // pair would compile and show, say, the wage bill as the wage budget.
    return {managerNameText, expectationsText, currentRankText, playingStyleText, boardStyleText, financialHealthText,
            wageBudgetText,  wageBillText,     availableFunds,  clubText,         leagueText};
}

void JobsScreen_Panel::FillPane(Club& club)
{
    PaneTexts().Fill(club);
    SetText(boardTypeText, club.GetBoardTypeString());
    const int32_t squad = club.GetClubRating();
    const int32_t staff = club.GetStaffRating();
    // Where the colour component exists it is given the number; the plain text is written only in
    // its absence.
    if (squadRatingCol) squadRatingCol->SetRating(squad);
    else SetText(squadRating, std::to_string(squad));
    if (staffRatingCol) staffRatingCol->SetRating(staff);
    else SetText(staffRating, std::to_string(staff));
    if (clubBadge) clubBadge->SetBadge(&club);
    const int32_t difficulty = club.GetJobDifficulty();
    // The colour depends on the star's place and the club's difficulty, as StarLit decides. The
    // loop is bounded by both the stars found and kStars, so a layout with fewer stars is fine.
    for (size_t k = 0; k < _stars.size() && k < static_cast<size_t>(kStars); ++k)
        if (_stars[k]) _stars[k]->SetColor(StarLit(static_cast<int>(k), difficulty) ? kStarOn : kStarOff);
    // Any-club contracts carry no wage and no win or draw bonus, but keep the target bonus.
    const bool anyClub = gameMode == GameMode::AnyClub;
    SetText(monthWage, std::to_string(anyClub ? 0 : club.GetMonthlyWageCalc()));
    SetText(winBonus, std::to_string(anyClub ? 0 : club.GetWinBonusCalc()));
    SetText(drawBonus, std::to_string(anyClub ? 0 : club.GetDrawBonusCalc()));
    SetText(hitTargetBonus, std::to_string(club.GetHitTargetBonusCalc()));
}

void JobsScreen_Panel::ClearPane()
{
    PaneTexts().Clear();
    SetText(boardTypeText, std::string());
    if (squadRatingCol) squadRatingCol->SetRating(0);
    if (staffRatingCol) staffRatingCol->SetRating(0);
    if (clubBadge) clubBadge->SetBadge(nullptr);
    // The money lines return to zero rather than to blank, unlike the board type above.
    for (host::Text* text : {monthWage, winBonus, drawBonus, hitTargetBonus}) SetText(text, "0");
}

// Where the scene has the board's interview, it comes first and its last page opens the job's
// details. Elsewhere (the new career's screens) the way on signs the user as the job view's apply
// button does: any club at once, otherwise only a club he may apply for.
void JobsScreen_Panel::SeeMore_Pressed()
{
    if (!_selectedClub || !GameController::Instance) return;
    PanelManager* manager = PanelManager::Instance.Get();
    // No manager, no such panel and a panel of another type all end as null here, and the code
    // goes on to the direct signing below.
    if (auto* interview = manager ? dynamic_cast<ui::InterviewScreen*>(manager->GetPanelByKind(ui::ScreenKind::InterviewPanel)) : nullptr) {
        // These two numbers are what StartInterview is given and are separate from the drop-down's
        // options, where any club is 10.
        constexpr int32_t kStandard = 0;
        constexpr int32_t kAnyClub = 8;
        interview->StartInterview(_selectedClub, gameMode == GameMode::AnyClub ? kAnyClub : kStandard, 0);
        return;
    }
    // Without the interview the way on signs at once, which a user with a club may not.
    if (MyClub()) {
        if (manager)
            manager->ShowWarning(host::Localisation::Get("The Board"), host::Localisation::Get("JobsResignFirst"), 0, false, false);
        return;
    }
    TRVUser* user = User();
    // Tested before CanApplyForJob, so in this mode the user's rating does not matter. The third
    // argument of SetClub is true here and false for a job he applied for.
    if (gameMode == GameMode::AnyClub) {
        GameController::Instance->SetClub(_selectedClub, false, true, false);
        return;
    }
    if (user && user->CanApplyForJob(_selectedClub)) {
        GameController::Instance->SetClub(_selectedClub, false, false, false);
        return;
    }
    if (PanelManager* manager = PanelManager::Instance.Get())
        manager->ShowWarning(_selectedClub->_clubName, host::Localisation::Get("JobsBadgeNeeded"), 0, false, true);
}

std::optional<JobsScreen_Panel::Advice> JobsScreen_Panel::NoClubAdvice(TRVUser& user, bool firedFromJob)
{
    // Without a past spell there is no club to comment on, so there is no advice. Otherwise the
    // last record is taken as the club he has just left.
    if (!user._playerClubRecords || user._playerClubRecords->empty()) return std::nullopt;
    Club* club = DataManager::Instance ? DataManager::Instance->FindClub(user._playerClubRecords->back()._clubID) : nullptr;
    const bool hasAgent = user.currentAgent != -1;
    // A user without an agent, marked by -1, still hears from one picked at random. hasAgent is
    // kept apart because the kind of message depends on it, not on who is speaking.
    const int32_t agent = hasAgent ? user.currentAgent : Utils::GetRandomAgent();
    constexpr float kTooGoodMargin = 15.0f;
    TickerTapePanelType kind;
    if (club && firedFromJob) {
        kind = hasAgent ? TickerTapePanelType::AgentAdviceSackingWithAgent : TickerTapePanelType::AgentAdviceSackingWithoutAgent;
        // The message changes when the club is rated more than 15 above the user. At a user rating
        // of 60 the limit is 75: a club at 76 gives the "too good" kind, one at exactly 75 the
        // ordinary sacking kind.
        if (user.GetRating() + kTooGoodMargin < static_cast<float>(club->GetClubRating()))
            kind = hasAgent ? TickerTapePanelType::AgentAdviceClubToGoodWithAgent : TickerTapePanelType::AgentAdviceClubToGoodNoAgent;
    } else {
        // Also reached after a sacking if the club can no longer be found, since its rating could
        // not be compared.
        kind = hasAgent ? TickerTapePanelType::AgentAdviceResignWithAgent : TickerTapePanelType::AgentAdviceResignWithoutAgent;
    }
    return Advice{agent, static_cast<int32_t>(kind)};
}

void JobsScreen_Panel::ShowNoClubMessage(bool firedFromJob)
{
    TRVUser* user = User();
    if (!user) return;
    const std::optional<Advice> advice = NoClubAdvice(*user, firedFromJob);
    // No advice means no message at all. Otherwise the kind, which Advice carries as a plain
    // number, is turned back into the enum for the ticker.
    if (!advice) return;
    TickerTapeList::NewMessage(advice->agent, static_cast<TickerTapePanelType>(advice->kind), std::string("BtnNo"),
                               std::string("BtnYes"), 0, -1, -1, -1, false);
}
