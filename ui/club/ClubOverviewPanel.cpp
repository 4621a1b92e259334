/*
 * Builds, fills and drives a one-page club profile that serves three uses: the user's own club, a
 * club being edited, and a club offering a job. MakeLayout declares the parts by name, and Create
 * looks the same names up to wire texts, images and buttons to the panel. SetClubEditor or
 * ShowClubJobID first records which club is wanted; a later BringIn resolves it through
 * ChooseClub, stores it in club and runs Fill. The button handlers then work from that stored club
 * or from the recorded choice. While a club is being edited, a kit-change subscription keeps the
 * badge and kit preview current until the panel is dismissed or destroyed.
 */
#include "ui/club/ClubOverviewPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/KitColorer.h"
#include "screens/services/SmallSettingsScreens.h"
#include "screens/services/KitEditor.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/FinanceFigures.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <string>

namespace {

using ClubScreenParts::Row;
using ClubScreenParts::MyClub;
using ClubScreenParts::SetMoney;
using ClubScreenParts::SetNumber;
using ClubScreenParts::SetShown;
using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The order matters: Create binds these by index, 0 to apply, 1 to staff and 2 to squad. The names
// also serve as part names in the layout and as handler names, so a rename here reaches all three
// uses.
const char* const kJobButtons[] = {"Overview Apply", "Overview View Staff", "Overview View Squad"};
// Bound by index in Create as well: name, ground, kit, staff. Reordering the array without
// reordering the binds would attach the wrong action to a button.
const char* const kEditorButtons[] = {"Overview Edit Name", "Overview Edit Ground", "Overview Edit Kit", "Overview Edit Staff"};

// Declares the whole screen for one orientation: a top bar, six cards and two button rows lying on
// the same strip. Nothing is created here; Create hands the result to the builder and finds the
// parts again by the names given here, so a renamed part must be renamed there too.
ui::ScreenLayout MakeLayout(bool landscape)
{
    // The cards end 0.01 below the top bar, so the two do not touch.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    // Landscape: three columns; portrait: two rows of two.
    const auto place = [landscape, top](int column, int row) -> std::pair<host::Vector2, host::Vector2> {
        // Landscape cards are 0.32 wide at a pitch of 0.33, which leaves gaps of 0.01: column 2
        // runs from 0.67 to 0.99. Row 0 is the upper half and row 1 ends at 0.11, just above the
        // buttons.
        if (landscape) {
            const float left = 0.01f + 0.33f * static_cast<float>(column);
            return row == 0 ? std::pair{host::Vector2{left, 0.5f}, host::Vector2{left + 0.32f, top}}
                            : std::pair{host::Vector2{left, 0.11f}, host::Vector2{left + 0.32f, 0.49f}};
        }
        // Portrait has two columns, 0.01 to 0.495 and 0.505 to 0.99.
        const float left = column == 0 ? 0.01f : 0.505f;
        // Anchors grow upwards while rows count downwards, hence 2 - row: row 0 starts at 0.66,
        // row 1 at 0.37 and row 2 at 0.08.
        const float bottom = 0.08f + 0.29f * static_cast<float>(2 - row);
        // A card is 0.285 high within a pitch of 0.29. The top row would reach 0.945, so it is cut
        // at the bar's lower edge when that is lower.
        return {host::Vector2{left, bottom}, host::Vector2{left + 0.485f, std::min(bottom + 0.285f, top)}};
    };
    // Neighbours stay related in both orientations: identity goes with ground, board with squad,
    // people with job. In landscape each pair shares a column, in portrait a row.
    const auto [identityMin, identityMax] = place(0, 0);
    const auto [groundMin, groundMax] = landscape ? place(0, 1) : place(1, 0);
    const auto [boardMin, boardMax] = landscape ? place(1, 0) : place(0, 1);
    const auto [squadMin, squadMax] = landscape ? place(1, 1) : place(1, 1);
    const auto [peopleMin, peopleMax] = landscape ? place(2, 0) : place(0, 2);
    const auto [jobMin, jobMax] = landscape ? place(2, 1) : place(1, 2);
    std::vector<Part> children{
        ClubScreenParts::TopBar("Overview", "Club", landscape),
        ClubScreenParts::Card("Overview Identity", identityMin, identityMax,
                              {Row("Overview Country Row", "OverviewCountry", {"Overview Country"}),
                               Row("Overview League Row", "OverviewLeague", {"Overview League"}),
                               Row("Overview Position Row", "OverviewPosition", {"Overview Position"}),
                               Row("Overview Target Row", "OverviewTarget", {"Overview Target"}),
                               Row("Overview Style Row", "OverviewPlayingStyle", {"Overview Style"}),
                               ClubScreenParts::RatedRow("Overview Reputation Row", "OverviewReputation", "Overview Reputation"),
                               Row("Overview Fanbase Row", "OverviewFanbase", {"Overview Fanbase"}),
                               Row("Overview Kit Row", "OverviewKit", {})}),
        ClubScreenParts::Card("Overview Ground", groundMin, groundMax,
                              {Row("Overview Stadium Row", "OverviewStadium", {"Overview Stadium"}),
                               Row("Overview Capacity Row", "OverviewCapacity", {"Overview Capacity"}),
                               Row("Overview Stadium Level Row", "OverviewStadiumLevel", {"Overview Stadium Level", "Overview Stadium Level Text"}),
                               Row("Overview Facilities Row", "OverviewFacilities", {"Overview Facilities", "Overview Facilities Text"}),
                               Row("Overview Training Row", "OverviewTraining", {"Overview Training", "Overview Training Text"}),
                               Row("Overview Youth Row", "OverviewYouth", {"Overview Youth", "Overview Youth Text"}),
                               Row("Overview Medical Row", "OverviewMedical", {"Overview Medical", "Overview Medical Text"}),
                               Row("Overview Fitness Row", "OverviewFitness", {"Overview Fitness", "Overview Fitness Text"})}),
        ClubScreenParts::Card("Overview Board", boardMin, boardMax,
                              {Row("Overview Board Type Row", "OverviewBoardType", {"Overview Board Type"}),
                               Row("Overview Board Style Row", "OverviewBoardStyle", {"Overview Board Style"}),
                               Row("Overview Health Row", "Financial Health", {"Overview Health"}),
                               Row("Overview Balance Row", "FinBalance", {"Overview Balance"}),
                               Row("Overview Net Row", "FinNet", {"Overview Net"}),
                               Row("Overview Wage Budget Row", "OverviewWageBudget", {"Overview Wage Budget"}),
                               Row("Overview Wage Bill Row", "OverviewWageBill", {"Overview Wage Bill"}),
                               Row("Overview Funds Row", "OverviewFunds", {"Overview Funds"})}),
        ClubScreenParts::Card("Overview Squad", squadMin, squadMax,
                              {ClubScreenParts::RatedRow("Overview Squad Rating Row", "SquadRating", "Overview Squad Rating"),
                               Row("Overview Squad Size Row", "OverviewSquadSize", {"Overview Squad Size"}),
                               Row("Overview U23 Row", "OverviewU23Players", {"Overview U23"}),
                               Row("Overview Expiring Row", "OverviewContractsExpiring", {"Overview Expiring"}),
                               Row("Overview Player Wages Row", "OverviewPlayerWages", {"Overview Player Wages"}),
                               Row("Overview Average Wage Row", "SquadAverageWage", {"Overview Average Wage"}),
                               Row("Overview Highest Earner Row", "OverviewHighestEarner", {"Overview Highest Earner"})}),
        ClubScreenParts::Card("Overview People", peopleMin, peopleMax,
                              {Row("Overview Manager Row", "OverviewManager", {"Overview Manager"}),
                               Row("Overview Manager Face", "", {}),
                               ClubScreenParts::RatedRow("Overview Staff Rating Row", "OverviewStaffRating", "Overview Staff Rating"),
                               Row("Overview Expectation Row", "OverviewExpectation", {"Overview Hit Expectations", "Overview Below Expectations"})}),
        ClubScreenParts::Card("Overview Job", jobMin, jobMax,
                              {Row("Overview Job Text", "", {}),
                               Row("Overview Month Wage Row", "OverviewMonthWage", {"Overview Month Wage"}),
                               Row("Overview Win Bonus Row", "OverviewWinBonus", {"Overview Win Bonus"}),
                               Row("Overview Draw Bonus Row", "OverviewDrawBonus", {"Overview Draw Bonus"}),
                               Row("Overview Target Bonus Row", "OverviewTargetBonus", {"Overview Target Bonus"})}),
    };
    // Kept just under the lowest cards, which start at 0.11 in landscape and 0.08 in portrait;
    // raising this value alone would make the buttons overlap them.
    const float buttonsTop = landscape ? 0.1f : 0.075f;
    std::vector<std::pair<std::string, const char*>> buttons{{"Overview League Table", "OverviewLeagueTable"},
                                                             {"Overview Fanbase Button", "OverviewIncreaseFanbase"},
                                                             {"Overview Facilities Button", "OverviewStadiumFacilities"},
                                                             {kJobButtons[0], "OverviewApply"},
                                                             {kJobButtons[1], "OverviewViewStaff"},
                                                             {kJobButtons[2], "OverviewViewSquad"}};
    for (Part& button : ClubScreenParts::ButtonRow(buttons, {0.01f, 0.01f}, {0.99f, buttonsTop})) children.push_back(std::move(button));
    // The editor's buttons take the same row: they show only when the others do not.
    std::vector<std::pair<std::string, const char*>> edits{{kEditorButtons[0], "OverviewEditName"},
                                                           {kEditorButtons[1], "OverviewEditGround"},
                                                           {kEditorButtons[2], "OverviewEditKit"},
                                                           {kEditorButtons[3], "OverviewEditStaff"}};
    for (Part& button : ClubScreenParts::ButtonRow(edits, {0.01f, 0.01f}, {0.99f, buttonsTop})) children.push_back(std::move(button));
    // Rows declared without value cells, such as the kit row and the manager's face, are hosts:
    // Create puts the kit previews and the avatar into them.
    ui::ScreenLayout layout;
    // Each orientation carries its own name because Register hands both layouts to the same
    // registry.
    layout.name = landscape ? "ClubOverviewPanel" : "ClubOverviewPanelPort";
    layout.root = MakePart(PartKind::Image, "Board - Club Overview", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // Lists the names that Create binds to actions, completed by the two button arrays below. A
    // new button needs an entry here and a Bind call in Create.
    layout.handlers = {"Overview Back", "Overview League Table", "Overview Fanbase Button", "Overview Facilities Button"};
    for (const char* button : kJobButtons) layout.handlers.push_back(button);
    for (const char* button : kEditorButtons) layout.handlers.push_back(button);
    return layout;
}

// Keeps a rating's number and its colour in step by setting both from the same value. The colour
// may be absent, in which case the number alone is set.
void SetRating(host::Text* text, RatingColour* colour, int32_t rating)
{
    SetNumber(text, rating);
    if (colour) colour->UpdateColour(rating);
}

// Linear search by id that returns the first match. The pointer is borrowed from DataManager's
// list, so the caller must not delete it; an unknown id or a missing DataManager gives null, which
// callers have to check.
Club* ClubByID(int32_t clubID)
{
    if (!DataManager::Instance) return nullptr;
    for (const auto& club : DataManager::Instance->Clubs)
        if (club->_clubID == clubID) return club.get();
    return nullptr;
}

// The first player of the highest wage: a later one must earn strictly more.
const Player* HighestEarner(const std::vector<Player*>& players)
{
    // Starts at null so that the first real player is taken whatever he earns, and so that an
    // empty list returns null. With wages 500, 800, 800 the second player is returned. Null
    // entries are skipped.
    const Player* highest = nullptr;
    for (const Player* player : players)
        if (player && (!highest || player->_wage() > highest->_wage())) highest = player;
    return highest;
}

} // namespace

// Both layouts are built on the first call, whichever orientation is asked for, and live until the
// program ends, so the returned reference can be kept.
const ui::ScreenLayout& ClubOverviewPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void ClubOverviewPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// Builds the declared parts, adds the panel to the root and copies each part it needs into the
// panel's fields. The fields are filled from the same names MakeLayout uses, and the club's data
// comes later, with BringIn.
ClubOverviewPanel* ClubOverviewPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while the panel is being wired and is switched on again at the very
    // end, when the fields and handlers are in place.
    root->SetActive(false);
    auto* panel = root->AddComponent<ClubOverviewPanel>();
    // Captures the build result by reference, which is fine because the lambda is used only inside
    // Create.
    const auto text = [&built](const char* part) { return built.Get<host::Text>(part); };
    panel->clubName = text("Overview Title");
    panel->country = text("Overview Country");
    panel->Leaguename = text("Overview League");
    panel->currentPosition = text("Overview Position");
    panel->targetText = text("Overview Target");
    panel->playingStyle = text("Overview Style");
    panel->reputation = text("Overview Reputation");
    panel->reputationCol = ClubScreenParts::RatedCell(built, "Overview Reputation");
    panel->fanbase = text("Overview Fanbase");
    panel->stadium = text("Overview Stadium");
    panel->capacity = text("Overview Capacity");
    panel->stadiumLevel = text("Overview Stadium Level");
    panel->stadiumLevelString = text("Overview Stadium Level Text");
    panel->facilitiesLevel = text("Overview Facilities");
    panel->facilitiesLevelString = text("Overview Facilities Text");
    panel->trainingGrndLevel = text("Overview Training");
    panel->trainingGrndLevelString = text("Overview Training Text");
    panel->youthLevel = text("Overview Youth");
    panel->youthLevelString = text("Overview Youth Text");
    panel->medicalLevel = text("Overview Medical");
    panel->medicalLevelString = text("Overview Medical Text");
    panel->fitnessLevel = text("Overview Fitness");
    panel->fitnessLevelString = text("Overview Fitness Text");
    panel->boardType = text("Overview Board Type");
    panel->boardStyle = text("Overview Board Style");
    panel->financialHealth = text("Overview Health");
    panel->bankBalance = text("Overview Balance");
    panel->profitLoss = text("Overview Net");
    panel->wageBudget = text("Overview Wage Budget");
    panel->wageBill = text("Overview Wage Bill");
    panel->availableFunds = text("Overview Funds");
    panel->squadRating = text("Overview Squad Rating");
    panel->squadRatingCol = ClubScreenParts::RatedCell(built, "Overview Squad Rating");
    panel->squadSize = text("Overview Squad Size");
    panel->numU23Players = text("Overview U23");
    panel->numPlayerContractsExpiring = text("Overview Expiring");
    panel->totalPlayerWages = text("Overview Player Wages");
    panel->playerAvgWage = text("Overview Average Wage");
    panel->highestEarner = text("Overview Highest Earner");
    panel->managerName = text("Overview Manager");
    panel->staffRating = text("Overview Staff Rating");
    panel->staffRatingCol = ClubScreenParts::RatedCell(built, "Overview Staff Rating");
    panel->hitExpectationsImg = built.Find("Overview Hit Expectations");
    panel->belowExpectationsImg = built.Find("Overview Below Expectations");
    // These two captions are fixed, so they are written once here; FillPeople later just chooses
    // which of the two is visible. Both parts are used without a null check, so the layout must
    // contain them.
    built.Get<host::Text>("Overview Hit Expectations")->SetText(host::Localisation::Get("OverviewHitExpectations"));
    built.Get<host::Text>("Overview Below Expectations")->SetText(host::Localisation::Get("OverviewBelowExpectations"));
    panel->jobText = text("Overview Job Text Label");
    panel->monthWage = text("Overview Month Wage");
    panel->winBonus = text("Overview Win Bonus");
    panel->drawBonus = text("Overview Draw Bonus");
    panel->hitTargetBonus = text("Overview Target Bonus");
    panel->_badge = built.Find("Overview Badge")->AddComponent<ClubBadge>();
    host::GameObject* face = built.Find("Overview Manager Face");
    // The manager's row has no text of its own and serves as the avatar's parent; the size depends
    // on the orientation.
    panel->managerAvatar = Avatar::Create(face, landscape ? 70.0f : 80.0f);
    host::RectTransform* kit = host::RectTransform::CreateObject("Overview Kit", built.Find("Overview Kit Row"));
    // The kit takes the row from 60 % to 90 % of its width. With a size delta of zero the
    // rectangle follows its anchors exactly.
    kit->SetAnchors({0.6f, 0}, {0.9f, 1});
    kit->SetSizeDelta({0, 0});
    // One preview per kit style, in style order: ShowKits relies on entry 0 being style 1.
    panel->Kits = KitColorer::CreatePreviews(kit->gameObject(), ClubCreation_Panel::kKitStyles);
    auto* flag = host::RectTransform::CreateObject("Overview Flag", built.Find("Overview Country Row"));
    // The flag sits at the right end of the country row, from 90 % to 99 % of the width, with a
    // tenth of the height free above and below.
    flag->SetAnchors({0.9f, 0.1f}, {0.99f, 0.9f});
    flag->SetSizeDelta({0, 0});
    panel->countryBadge = flag->gameObject()->AddComponent<host::Image>();
    panel->leagueTableBtn = built.Find("Overview League Table");
    panel->increaseFanbaseBtn = built.Find("Overview Fanbase Button");
    // These two are grouped because editing hides both, while each has its own condition for being
    // shown. The facilities button stays out of the group since ShowButtons decides it completely.
    panel->gameBtns = {panel->leagueTableBtn, panel->increaseFanbaseBtn};
    panel->facilitiesBtn = built.Find("Overview Facilities Button");
    for (const char* button : kJobButtons) panel->jobBtns.push_back(built.Find(button));
    for (const char* button : kEditorButtons) panel->editorBtns.push_back(built.Find(button));

    // The handlers hold a plain pointer to the panel, which is a component of the same root as the
    // buttons, so they must not be kept beyond the root's life.
    built.Bind("Overview Back", [panel] { panel->OnGoToLastPanel(); });
    built.Bind("Overview League Table", [panel] { panel->OnViewLeagueTable(); });
    built.Bind("Overview Fanbase Button", [] { ClubScreenParts::Open("Fanbase Campaigns"); });
    built.Bind("Overview Facilities Button", [] { ClubScreenParts::Open("Stadium Facilities"); });
    built.Bind(kJobButtons[0], [panel] { panel->ApplyPressed(); });
    built.Bind(kJobButtons[1], [panel] { panel->OnViewStaff(); });
    built.Bind(kJobButtons[2], [panel] { panel->OnViewSquad(); });
    built.Bind(kEditorButtons[0], [panel] { panel->OnEditName(); });
    built.Bind(kEditorButtons[1], [panel] { panel->OnEditGround(); });
    built.Bind(kEditorButtons[2], [panel] { panel->OnEditKit(); });
    built.Bind(kEditorButtons[3], [panel] { panel->OnEditStaff(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// Listens for the return to the home screen, so that an editing session ends there even if the
// user did not leave through the back button.
void ClubOverviewPanel::Awake()
{
    BasePanel::Awake();
    // The callback captures this, so the token has to be kept for OnDestroy to end the
    // subscription before the panel is gone.
    m_returnHome = HomeScreen_Panel::OnReturnHome.Subscribe([this] { OnLeaveEditor(); });
}

void ClubOverviewPanel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_returnHome);
    // A panel destroyed while still open in the editor has not passed through
    // DismissCompleteEvent; the flag tells whether the kit subscription is still there to end.
    if (m_editorSubscribed) KitEditor::OnKitChanged.Unsubscribe(m_kitChanged);
    BasePanel::OnDestroy();
}

void ClubOverviewPanel::SetClubEditor(Club* editClub)
{
    // One screen serves the board, the editor and the jobs: the board's door ends a job's view.
    showClubJobID = -1;
    // The user's own club is stored as null, so ChooseClub falls back to MyClub and ShowButtons
    // does not offer the editor's row for it.
    clubEditor = editClub == MyClub() ? nullptr : editClub;
}

// Records the choice without drawing anything; the profile changes with the next BringIn. The
// interview type matters later as well, to the terms in FillJob and to the path taken in
// ApplyPressed.
void ClubOverviewPanel::ShowClubJobID(int32_t clubID, int32_t fromInterviewType)
{
    showClubJobID = clubID;
    interviewType = fromInterviewType;
}

// A job id comes first, then the club being edited, then the user's own. The result is null if the
// job's id is unknown, or if there is neither an edited club nor a club of the user's.
Club* ClubOverviewPanel::ChooseClub() const
{
    if (showClubJobID == -1) return clubEditor ? clubEditor : MyClub();
    return ClubByID(showClubJobID);
}

// Unlike ChooseClub this has no fallback: outside a job's view it gives null, which makes the
// staff and squad buttons do nothing.
Club* ClubOverviewPanel::JobClub() const { return showClubJobID == -1 ? nullptr : ClubByID(showClubJobID); }

void ClubOverviewPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call that does not come from the manager runs the base behaviour alone and leaves the
    // contents as they are.
    if (!calledByManager) return;
    Club* shown = ChooseClub();
    // Leaving here keeps both club and the filled texts as they were before the call.
    if (!shown) {
        host::Log::Error("No valid club to display on overview panel");
        return;
    }
    // Remembered for the actions that come after filling, such as applying, editing the kit and
    // redrawing after a kit change.
    club = shown;
    Fill(*shown);
    // The flag prevents a second subscription when the panel is brought in again without a
    // dismissal. There is one token, so a second one would overwrite the first, which could then
    // no longer be ended.
    if (clubEditor && !m_editorSubscribed) {
        m_kitChanged = KitEditor::OnKitChanged.Subscribe([this] { KitChanged(); });
        m_editorSubscribed = true;
    }
}

void ClubOverviewPanel::DismissCompleteEvent()
{
    // Ends the kit subscription with the visit and resets the flag, so the next visit in the
    // editor subscribes anew and OnDestroy does not unsubscribe twice.
    if (m_editorSubscribed) {
        KitEditor::OnKitChanged.Unsubscribe(m_kitChanged);
        m_editorSubscribed = false;
    }
    BasePanel::DismissCompleteEvent();
}

// Refills the whole page for one club. ShowButtons has to come last: the fanbase button is set
// here and the league table button in FillPeople, and editing must be able to hide both
// afterwards.
void ClubOverviewPanel::Fill(Club& shown)
{
    SetShown(increaseFanbaseBtn, shown.CanIncreaseFanbase());
    if (_badge) _badge->SetBadge(&shown);
    // The flag needs the avatar art; without an AvatarManager the image is left unchanged.
    if (countryBadge)
        if (const AvatarManager* art = AvatarManager::Instance.Get()) art->SetCountryBadge(shown._countryID, *countryBadge);
    SetText(clubName, shown._clubName);
    SetText(country, CompetitionManager::GetCountryName(shown._countryID));
    SetText(currentPosition, shown.GetCurrentPositionString());
    const League* league = shown.GetCurrentLeague();
    // A club without a league gets an empty text, so the league of the club shown before does not
    // remain.
    SetText(Leaguename, league ? league->_displayName : "");
    SetText(playingStyle, Utils::GetPlayingStyleString(shown._playingStyle));
    SetNumber(fanbase, shown._fanbase);
    FillGround(shown);
    FillBoardAndMoney(shown);
    FillPeople(shown);
    FillSquad(shown);
    FillJob(shown);
    ShowKits(shown);
    ShowButtons();
}

// Each facility has two cells, the level as a number and the same facility's rating in words. Both
// are set here, so a new facility needs a line in each group.
void ClubOverviewPanel::FillGround(Club& shown)
{
    SetText(stadium, shown.GetGroundName());
    SetText(capacity, NumberFormat::Format(static_cast<int64_t>(shown.GetCapacity(true)), "#,#"));
    SetNumber(stadiumLevel, shown.GetStadiumTier());
    SetNumber(facilitiesLevel, shown._facilitiesLevel);
    SetNumber(trainingGrndLevel, shown._trainingLevel);
    SetNumber(youthLevel, shown._youthLevel);
    SetNumber(medicalLevel, shown._medicalLevel);
    SetNumber(fitnessLevel, shown._fitnessLevel);
    SetText(stadiumLevelString, shown.GetStadiumRatingString(false));
    SetText(facilitiesLevelString, shown.GetStadiumFacilitiesRatingString(false));
    SetText(trainingGrndLevelString, shown.GetTrainingGroundRatingString(false));
    SetText(youthLevelString, shown.GetAcademyRatingString(false));
    SetText(medicalLevelString, shown.GetMedicalFacilitiesRatingString(false));
    SetText(fitnessLevelString, shown.GetFitnessFacilitiesRatingString(false));
}

void ClubOverviewPanel::FillBoardAndMoney(Club& shown)
{
    SetText(boardType, shown.GetBoardTypeString());
    SetText(boardStyle, shown.GetBoardStyleString());
    const FinanceController& books = shown.GetFinanceController();
    // Text and colour are set on the widget directly, so the check for an absent widget is made
    // here rather than left to a helper.
    if (financialHealth) {
        financialHealth->SetText(FinanceFigures::HealthText(books));
        financialHealth->SetColor(FinanceController::GetFinancialHealthStringColour(books._financialHealth));
    }
    SetMoney(bankBalance, books._balance);
    SetMoney(profitLoss, books.GetAnnualNet());
    SetMoney(wageBudget, books.GetWeeklyWageBudget());
    SetMoney(wageBill, books.GetTotalWageBill(true));
    SetMoney(availableFunds, books.GetRemainingTransferBudget(false));
}

// Fills the manager, the three coloured ratings and the standing against the board's target, and
// also decides whether the season allows the league table button.
void ClubOverviewPanel::FillPeople(Club& shown)
{
    Staff* manager = shown.GetStaffMember(StaffType::Manager);
    if (managerAvatar) {
        // A vacant manager's post gets the null avatar and an empty name, which clears the manager
        // of the club shown before.
        if (manager) managerAvatar->SetFromSeed(manager->_avatarID);
        else managerAvatar->SetNullAvatar();
    }
    SetText(managerName, manager ? manager->_name : "");
    SetRating(staffRating, staffRatingCol, shown.GetStaffRating());
    SetRating(squadRating, squadRatingCol, shown.GetClubRating());
    SetRating(reputation, reputationCol, static_cast<int32_t>(shown.GetClubAttractiveness()));
    SetText(targetText, shown.GetExpectedFinishAsString());
    if (hitExpectationsImg && belowExpectationsImg) {
        // A smaller rank is a better place. Expected 5 and now 8 gives 5 < 8, below expectations;
        // standing exactly at 5 counts as meeting them.
        const bool below = shown._expectedRank < shown.GetCurrentRank();
        belowExpectationsImg->SetActive(below);
        hitExpectationsImg->SetActive(!below);
    }
    const int month = DateManager::gameDate.Month();
    // Shown from October to April across the turn of the year, hence "or": month 12 passes the
    // first test and month 2 the second, while 5 to 9 fail both. ShowButtons may still hide the
    // button.
    SetShown(leagueTableBtn, month >= 10 || month <= 4);
}

void ClubOverviewPanel::FillSquad(Club& shown)
{
    const std::vector<Player*>& players = shown._squad._allPlayers;
    SetNumber(squadSize, static_cast<int64_t>(players.size()));
    const bool hasU23 = shown.GetStaffMember(StaffType::U23Manager) != nullptr;
    // Without an under-23 manager the count is given as 0, and the squad controller is not asked.
    SetNumber(numU23Players, hasU23 ? static_cast<int64_t>(shown._squadController->GetU23Squad().size()) : 0);
    int expiring = 0;
    // Counts contracts with 11 full months or fewer left: 11 is counted, 12 is not.
    for (const Player* player : players)
        if (player && player->GetRemainingContractMonths() <= 11) ++expiring;
    SetNumber(numPlayerContractsExpiring, expiring);
    const FinanceController& books = shown.GetFinanceController();
    SetMoney(totalPlayerWages, books.GetTotalPlayerWageBill(false));
    SetMoney(playerAvgWage, books.GetAveragePlayerWageBill());
    // An empty squad has no earner: the club shown before must not lend it his.
    const Player* earner = HighestEarner(players);
    SetText(highestEarner, earner ? "(" + earner->_playerName + ") " + Utils::GetFormattedCurrency(earner->_wage()) : "");
}

// Fills the terms on every refresh, whichever kind of view is open; the job's buttons, not these
// texts, depend on the view.
void ClubOverviewPanel::FillJob(Club& shown)
{
    // The minimum rating quoted to candidates lies 6 below the club's own: a club rated 70 asks
    // for 64.
    SetText(jobText, Utils::StringFormat(host::Localisation::Get("CandidatesRequiredMinRating"),
                                         NumberFormat::Shortest(static_cast<double>(shown.GetClubRating() - 6))));
    // In the any-club mode the monthly wage and the win and draw bonuses read 0, while the target
    // bonus still shows the club's own figure.
    const bool anyClub = interviewType == kAnyClubInterview;
    SetNumber(monthWage, anyClub ? 0 : shown.GetMonthlyWageCalc());
    SetNumber(winBonus, anyClub ? 0 : shown.GetWinBonusCalc());
    SetNumber(drawBonus, anyClub ? 0 : shown.GetDrawBonusCalc());
    SetNumber(hitTargetBonus, shown.GetHitTargetBonusCalc());
}

void ClubOverviewPanel::ShowKits(const Club& shown)
{
    // Styles count from 1 and previews from 0, so style 3 picks entry 2. Style 0 wraps round to
    // the largest size_t, matches no entry and leaves every preview hidden.
    const size_t chosen = static_cast<size_t>(shown._kitStyle) - 1;
    for (size_t i = 0; i < Kits.size(); ++i) {
        // Each preview is switched on or off on every call, so the kit of the club shown before
        // disappears; colours are set for the chosen one alone.
        Kits[i]->gameObject()->SetActive(i == chosen);
        if (i == chosen) Kits[i]->SetColors(Utils::HexToColor(shown._color1), Utils::HexToColor(shown._color2));
    }
}

// Picks the buttons for the current use. The editor's row and the others share the same strip, so
// showing both would draw them on top of each other.
void ClubOverviewPanel::ShowButtons()
{
    const bool editing = clubEditor != nullptr;
    if (!gameBtns.empty() && !editorBtns.empty()) {
        // This loop hides and does not show: outside the editor the two buttons keep the state
        // that Fill and FillPeople gave them by their own conditions.
        for (host::GameObject* button : gameBtns)
            if (editing) button->SetActive(false);
        for (host::GameObject* button : editorBtns) button->SetActive(editing);
    }
    for (host::GameObject* button : jobBtns) button->SetActive(!editing && showClubJobID != -1);
    // The ground's summary and its upgrades are the user's own club's only.
    if (facilitiesBtn) facilitiesBtn->SetActive(!editing && showClubJobID == -1);
}

// Takes one of three ways. A user who has a club goes through the resignation screen; without a
// club, the any-club mode takes the job directly; otherwise the user must pass CanApplyForJob, or
// the badge warning appears instead.
void ClubOverviewPanel::ApplyPressed()
{
    Club* shown = club;
    // The check of GameController matters further on, because TakeJob uses it without testing it
    // again.
    if (!shown || !GameController::Instance) return;
    PanelManager* manager = PanelManager::Instance.Get();
    if (MyClub()) {
        // The resignation takes the job, once the user may leave his own.
        BasePanel* panel = manager ? manager->GetPanelByKind(ui::ScreenKind::ResignPopUp) : nullptr;
        // The cast of a null pointer gives null, so the one test below covers a missing manager, a
        // missing panel and a panel of another type.
        auto* resign = dynamic_cast<ui::ResignScreen*>(panel);
        if (!resign) {
            host::Log::Warning("No resignation screen to apply for " + shown->_clubName);
            return;
        }
        // The new club is handed over before the panel comes in. The job is not taken here; that
        // is left to the resignation screen.
        resign->SetResignToJoinClub(shown);
        panel->BringIn();
        return;
    }
    // Has to come before the badge check, since this mode takes the job without asking
    // CanApplyForJob.
    if (interviewType == kAnyClubInterview) {
        TakeJob(shown, true);
        return;
    }
    TRVUser* user = World::CurrentUser();
    // Having no current user counts as a refusal too, so the job is not taken on this path.
    if (!user || !user->CanApplyForJob(shown)) {
        BasePanel* panel = manager ? manager->GetPanelByKind(ui::ScreenKind::InterviewPanel) : nullptr;
        if (auto* interview = dynamic_cast<ui::InterviewScreen*>(panel)) interview->BringInBadgeWarning(shown);
        else host::Log::Warning("The coaching badges do not reach " + shown->_clubName);
        return;
    }
    TakeJob(shown, false);
}

// With an orientation panel the job is offered through it; otherwise the club is set at once.
// Create leaves _orientationPanel null, so the detour happens only when it has been set from
// outside. Callers must have checked GameController.
void ClubOverviewPanel::TakeJob(Club* shown, bool anyClubMode)
{
    if (_orientationPanel)
        _orientationPanel->Offer(shown, false, anyClubMode);
    else
        GameController::Instance->SetClub(shown, false, anyClubMode, false);
}

void ClubOverviewPanel::OnViewLeagueTable()
{
    if (!PanelManager::Instance) return;
    BasePanel* table = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::CompetitionDisplayPanel);
    // A missing panel and one that cannot browse competitions both end as null here, so a single
    // test is enough.
    auto* browser = dynamic_cast<ui::CompetitionBrowserScreen*>(table);
    if (!browser) return;
    // The start league is set before the panel comes in, and it follows the club of the current
    // view rather than the user's own.
    browser->SetStartLeague(ChooseClub(), 0);
    table->BringIn();
}

// One text entry pop-up serves both names: true asks for the club's name, false, in OnEditGround,
// for the ground's. Without a club being edited nothing opens.
void ClubOverviewPanel::OnEditName()
{
    if (clubEditor && PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(clubEditor, true);
}

void ClubOverviewPanel::OnEditGround()
{
    if (clubEditor && PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(clubEditor, false);
}

// Works on the club last shown by BringIn, not on clubEditor, as OnEditStaff does too.
void ClubOverviewPanel::OnEditKit()
{
    if (club && PanelManager::Instance) PanelManager::Instance->ShowKitEditor(club);
}

void ClubOverviewPanel::OnEditStaff()
{
    if (club && PanelManager::Instance) PanelManager::Instance->ShowStaffEditorPanel(club);
}

// Rereads the name from the club and updates that one text, so a rename does not need a full
// refill; GroundNameChanged does the same for the stadium.
void ClubOverviewPanel::ClubNameChanged()
{
    if (club) SetText(clubName, club->_clubName);
}

void ClubOverviewPanel::GroundNameChanged()
{
    if (club) SetText(stadium, club->GetGroundName());
}

// Runs on each kit change while the editor's subscription lasts. Badge and preview are both
// redrawn from the shown club, which must therefore already hold the new kit.
void ClubOverviewPanel::KitChanged()
{
    if (!club) return;
    if (_badge) _badge->SetBadge(club);
    ShowKits(*club);
}

void ClubOverviewPanel::OnGoToLastPanel()
{
    // Dropped before leaving, so that the next visit does not open on the club just edited. A
    // job's id is left alone here; SetClubEditor clears it.
    clubEditor = nullptr;
    GoToLastPanel();
}

void ClubOverviewPanel::OnViewStaff()
{
    Club* target = JobClub();
    BasePanel* staff = PanelManager::Instance ? PanelManager::Instance->GetStaffPanel() : nullptr;
    if (!target || !staff) return;
    // The staff screen shows only the user's own staff until it can be handed another club.
    host::Log::Warning("The staff screen cannot show the staff of " + target->_clubName + " yet");
}

// Opens the squad list for the job's club, handing the club over before the panel comes in.
// Without a job's club or a squad panel nothing happens.
void ClubOverviewPanel::OnViewSquad()
{
    Club* target = JobClub();
    BasePanel* squad = PanelManager::Instance ? PanelManager::Instance->GetSquadListPanel() : nullptr;
    if (!target || !squad) return;
    if (auto* screen = dynamic_cast<ui::SquadListScreen*>(squad)) screen->SetClub(target, 0);
    squad->BringIn();
}
