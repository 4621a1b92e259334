/*
 * Lists a club's players beside a summary of the same players, for the first team, the whole squad
 * or the under-23s. SetClub names the club, BringIn picks the starting kind with ChooseKind, and
 * the three kind buttons change it through Show. Both ways end in UpdateSummaryDetails, which
 * fills the summary and has PopulateList rebuild the rows. squadList and showClub are the state
 * they share: ListedPlayers reads both, so the figures and the rows describe the same players.
 * Leaving the screen first tells the competition browser which club to open on.
 */
#include "ui/club/SquadList_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/Utils.h"
#include "screens/career/PlayerInfoEntry.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/SquadInfoPanel.h"
#include "ui/club/SquadSummary.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <algorithm>
#include <string>

namespace {

using ClubScreenParts::Row;
using ClubScreenParts::MyClub;
using ClubScreenParts::SetMoney;
using ClubScreenParts::SetNumber;
using ClubScreenParts::SetShown;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Show compares a button's index with the SquadList value, so this order must follow the enum;
// ChooseKind also counts on the first team being at index 0.
const char* const kKindButtons[] = {"Squad First Team", "Squad All", "Squad U23"};
const host::Color kSelectedKind = host::Color::FromBytes(0xF2, 0xB2, 0x33);
const host::Color kKind = host::Color::FromBytes(0x1F, 0x5F, 0xAF);

// One text per morale state beside the label; only the squad's is shown.
Part MoraleRow()
{
    // The five texts lie on top of each other in the same place, so more than one active at a time
    // would be unreadable.
    Part row = Row("Squad Morale Row", "SquadMorale", {});
    for (int state = 0; state < 5; ++state)
        row.children.push_back(MakePart(PartKind::Text, "Squad Morale " + std::to_string(state), Between({0.55f, 0}, {0.98f, 1})).Style("Body"));
    return row;
}

// A morale of each state's band, for its name.
constexpr float kStateMorale[] = {90, 70, 50, 30, 10};

// Describes the whole screen for one orientation. Create looks the parts up by name, so a name
// changed here must be changed there too.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    // Landscape: the list on the left, the summary on the right; portrait: the summary above.
    const host::Vector2 listMin = landscape ? host::Vector2{0.01f, 0.11f} : host::Vector2{0.01f, 0.08f};
    // In landscape the list stops 0.07 below the top, which leaves room for the bar of kind
    // buttons, 0.065 high. In portrait the bar lies between the list, ending at 0.5, and the
    // cards, starting at 0.56.
    const host::Vector2 listMax = landscape ? host::Vector2{0.6f, top - 0.07f} : host::Vector2{0.99f, 0.5f};
    const host::Vector2 aMin = landscape ? host::Vector2{0.61f, 0.5f} : host::Vector2{0.01f, 0.56f};
    const host::Vector2 aMax = landscape ? host::Vector2{0.99f, top} : host::Vector2{0.495f, top};
    // Used for both the main card and the under-23 card: they share one place, and ShowInfoBlocks
    // shows one of them.
    const host::Vector2 bMin = landscape ? host::Vector2{0.61f, 0.11f} : host::Vector2{0.505f, 0.56f};
    const host::Vector2 bMax = landscape ? host::Vector2{0.99f, 0.49f} : host::Vector2{0.99f, top};
    const host::Vector2 barMin = landscape ? host::Vector2{0.01f, top - 0.065f} : host::Vector2{0.01f, 0.505f};
    const host::Vector2 barMax = landscape ? host::Vector2{0.6f, top} : host::Vector2{0.99f, 0.555f};
    std::vector<Part> kinds;
    // The list returned by ButtonRow lives until the loop ends, so its parts can be moved out
    // instead of copied.
    for (Part& button : ClubScreenParts::ButtonRow({{kKindButtons[0], "SquadFirstTeam"}, {kKindButtons[1], "SquadAll"}, {kKindButtons[2], "SquadU23"}},
                                                   {0, 0}, {1, 1}))
        kinds.push_back(std::move(button));
    std::vector<Part> children{
        ClubScreenParts::TopBar("Squad", "Squad", landscape),
        MakePart(PartKind::Rect, "Squad Kinds", Between(barMin, barMax)).Children(std::move(kinds)),
        MakePart(PartKind::Rect, "Squad List", Between(listMin, listMax)),
        ClubScreenParts::Card("Squad Counts", aMin, aMax,
                              {Row("Squad Goalkeepers Row", "SquadGoalkeepers", {"Squad Goalkeepers"}),
                               Row("Squad Defenders Row", "SquadDefenders", {"Squad Defenders"}),
                               Row("Squad Midfielders Row", "SquadMidfielders", {"Squad Midfielders"}),
                               Row("Squad Attackers Row", "SquadAttackers", {"Squad Attackers"}),
                               Row("Squad Total Row", "SquadTotalPlayers", {"Squad Total"}),
                               Row("Squad Value Row", "SquadValue", {"Squad Value"}),
                               Row("Squad Wages Row", "SquadWages", {"Squad Wages"}),
                               Row("Squad Average Wage Row", "SquadAverageWage", {"Squad Average Wage"}),
                               Row("Squad Average Age Row", "SquadAverageAge", {"Squad Average Age"}),
                               Row("Squad Max", "", {}), MoraleRow()}),
        ClubScreenParts::Card("Squad Main Info", bMin, bMax,
                              {ClubScreenParts::RatedRow("Squad Rating Row", "SquadRating", "Squad Rating"),
                               Row("Squad Fitness Row", "SquadFitness", {"Squad Fitness"}),
                               ClubScreenParts::RatedRow("Squad Best Eleven Row", "SquadBestEleven", "Squad Best Eleven"),
                               Row("Squad Depth Row", "SquadDepth", {"Squad Depth"}),
                               Row("Squad Depth Message", "SquadDepthWarning", {}),
                               Row("Squad Injured Row", "SquadInjured", {"Squad Injured"}),
                               Row("Squad Suspended Row", "SquadSuspended", {"Squad Suspended"}),
                               Row("Squad Loaned Out Row", "SquadLoanedOut", {"Squad Loaned Out"}),
                               Row("Squad Available Row", "SquadAvailable", {"Squad Available"}),
                               Row("Squad Availability Message", "SquadAvailabilityWarning", {})}),
        ClubScreenParts::Card("Squad U23 Info", bMin, bMax,
                              {Row("Squad U23 Manager", "SquadU23Manager", {}),
                               ClubScreenParts::RatedRow("Squad U23 Rating Row", "SquadU23Rating", "Squad U23 Rating"),
                               Row("Squad U23 Personality Row", "SquadU23Personality", {"Squad U23 Personality"}),
                               Row("Squad U23 Formation Row", "SquadU23Formation", {"Squad U23 Formation"}),
                               Row("Squad U23 Style Row", "SquadU23Style", {"Squad U23 Style"})}),
    };
    // In landscape the buttons sit under the right column only, in portrait under the full width.
    // They end at 0.1 and 0.07, just below the parts above them, which start at 0.11 and 0.08.
    for (Part& button : ClubScreenParts::ButtonRow({{"Squad Cards Button", "SquadCards"},
                                                    {"Squad Club Info Button", "SquadClubInfo"},
                                                    {"Squad Stats Button", "SquadLeagueStats"}},
                                                   {landscape ? 0.61f : 0.01f, 0.01f}, {0.99f, landscape ? 0.1f : 0.07f}))
        children.push_back(std::move(button));
    ui::ScreenLayout layout;
    layout.name = landscape ? "SquadList_Panel" : "SquadList_PanelPort";
    layout.root = MakePart(PartKind::Image, "Team Main", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // The parts that take a press; Create binds an action to each of the seven.
    layout.handlers = {"Squad Back", kKindButtons[0], kKindButtons[1], kKindButtons[2],
                       "Squad Cards Button", "Squad Club Info Button", "Squad Stats Button"};
    return layout;
}

// Turns the empty list area into a scrolling list with 4 units between rows; PopulateList adds the
// rows later.
ScrollList* MakeList(const ui::BuiltLayout& built)
{
    host::GameObject* list = built.Find("Squad List");
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    auto* rows = list->AddComponent<ScrollList>();
    rows->m_additionalItemSpacing = 4.0f;
    return rows;
}

// Null when the club has no such manager, which decides whether the screen offers the three kinds
// at all.
Staff* U23Manager(Club& club) { return club.GetStaffMember(StaffType::U23Manager); }

// Takes the list by value, so the sorting leaves the club's own order alone. Players with equal
// ratings keep their order.
std::vector<Player*> ByOverall(std::vector<Player*> players)
{
    std::stable_sort(players.begin(), players.end(), [](const Player* a, const Player* b) { return a->_overall > b->_overall; });
    return players;
}

} // namespace

const ui::ScreenLayout& SquadList_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void SquadList_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
    // The rows are created by this panel, so their layouts are registered along with it.
    PlayerInfoEntry::Register();
}

// Builds the screen, stores the parts the update methods write to, and binds the buttons. No club
// data is read here; that waits for BringIn.
SquadList_Panel* SquadList_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Keeps the panel inactive while its pointers are still null.
    root->SetActive(false);
    auto* panel = root->AddComponent<SquadList_Panel>();
    panel->m_landscape = landscape;
    panel->_playerList = MakeList(built);
    panel->_badge = built.Find("Squad Badge")->AddComponent<ClubBadge>();
    panel->teamName = built.Get<host::Text>("Squad Title");
    panel->goalKeepersText = built.Get<host::Text>("Squad Goalkeepers");
    panel->defendersText = built.Get<host::Text>("Squad Defenders");
    panel->midfieldersText = built.Get<host::Text>("Squad Midfielders");
    panel->attackersText = built.Get<host::Text>("Squad Attackers");
    panel->totalPlayersText = built.Get<host::Text>("Squad Total");
    panel->squadValueText = built.Get<host::Text>("Squad Value");
    panel->squadWageText = built.Get<host::Text>("Squad Wages");
    panel->avarageWageText = built.Get<host::Text>("Squad Average Wage");
    panel->averageText = built.Get<host::Text>("Squad Average Age");
    panel->TopBaroverallSquadRating = built.Get<host::Text>("Squad Rating");
    // A rated row has two parts to keep: the number's text and the cell whose colour follows the
    // rating.
    panel->TopBaroverallSquadColourRating = ClubScreenParts::RatedCell(built, "Squad Rating");
    panel->TopBaroverallSquadFitnessText = built.Get<host::Text>("Squad Fitness");
    panel->best11Rating = built.Get<host::Text>("Squad Best Eleven");
    panel->best11ColourRating = ClubScreenParts::RatedCell(built, "Squad Best Eleven");
    panel->depthRating = built.Get<host::Text>("Squad Depth");
    panel->depthRatingMsg = built.Find("Squad Depth Message");
    panel->playersInjured = built.Get<host::Text>("Squad Injured");
    panel->playersSuspended = built.Get<host::Text>("Squad Suspended");
    panel->playersLoanedOut = built.Get<host::Text>("Squad Loaned Out");
    panel->playersAvailable = built.Get<host::Text>("Squad Available");
    panel->playerAvailabilityMsg = built.Find("Squad Availability Message");
    // This row has no value text of its own, so the whole sentence goes into its label.
    panel->maxSquadSizeText = built.Get<host::Text>("Squad Max Label");
    panel->u23Rating = built.Get<host::Text>("Squad U23 Rating");
    panel->u23RatingCol = ClubScreenParts::RatedCell(built, "Squad U23 Rating");
    panel->u23Personality = built.Get<host::Text>("Squad U23 Personality");
    panel->u23Formation = built.Get<host::Text>("Squad U23 Formation");
    panel->u23Playstyle = built.Get<host::Text>("Squad U23 Style");
    host::GameObject* face = built.Find("Squad U23 Manager");
    panel->u23ManagerAvatar = Avatar::Create(face, landscape ? 60.0f : 70.0f);
    host::RectTransform::Of(panel->u23ManagerAvatar->gameObject())->SetAnchoredPosition({landscape ? 150.0f : 120.0f, 0});
    panel->managersReportBtn = built.Find("Squad Cards Button");
    panel->mainSquadInfo = built.Find("Squad Main Info");
    panel->u23SquadInfo = built.Find("Squad U23 Info");
    panel->squadButtonBar = built.Find("Squad Kinds");
    for (int state = 0; state < 5; ++state) {
        const std::string part = "Squad Morale " + std::to_string(state);
        // Each text gets its state's name once, from a sample morale in that band: text 0 from 90
        // down to text 4 from 10. The index the summary returns must therefore count from the best
        // morale to the worst.
        built.Get<host::Text>(part)->SetText(Utils::GetMoraleString(kStateMorale[state]));
        panel->squadMoraleStates.push_back(built.Find(part));
    }
    // Filled in the order of kKindButtons, which Show and ChooseKind depend on when they colour
    // the buttons.
    for (const char* button : kKindButtons) panel->squadSelectionBtns.push_back(built.Find(button));

    // The handlers hold a plain pointer to the panel, which sits on the root of the very parts
    // that carry the buttons.
    built.Bind("Squad Back", [panel] { panel->OnGoToLastPanel(); });
    built.Bind(kKindButtons[0], [panel] { panel->OnShowFirstTeamSquad(); });
    built.Bind(kKindButtons[1], [panel] { panel->OnShowAllSquad(); });
    built.Bind(kKindButtons[2], [panel] { panel->OnShowU23Squad(); });
    built.Bind("Squad Cards Button", [] { ClubScreenParts::Open("Squad Display"); });
    built.Bind("Squad Club Info Button", [panel] { panel->GoToSquadInfoPanel(); });
    built.Bind("Squad Stats Button", [] { ClubScreenParts::Open("Player Stats"); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void SquadList_Panel::Awake()
{
    BasePanel::Awake();
    // The returned handles are kept because OnDestroy needs them to unsubscribe.
    m_returnHome = HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); });
    m_avatarChanged = CreateAvatar_Panel::OnPlayerAvatarChanged.Subscribe([this] { OnPlayerAvatarChanged(); });
    runAsEditor = RunAsEditor();
}

// The handlers captured this panel, so leaving them subscribed would let a later event call into a
// destroyed object.
void SquadList_Panel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_returnHome);
    CreateAvatar_Panel::OnPlayerAvatarChanged.Unsubscribe(m_avatarChanged);
    BasePanel::OnDestroy();
}

// Decided by the object's name alone, with case respected: renaming the object can switch the
// mode.
bool SquadList_Panel::RunAsEditor() const { return gameObject()->name().find("Editor") != std::string::npos; }

// Only stores the values. The club appears at the next BringIn, and the second value is passed on
// by OnGoToLastPanel.
void SquadList_Panel::SetClub(Club* showDetailsForClub, int32_t rechedViaEuropeanLeague)
{
    showClub = showDetailsForClub;
    europeanLeagueTeam = rechedViaEuropeanLeague;
}

void SquadList_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Without a club from SetClub the user's own is shown, and it stays set for later openings.
    if (!showClub) showClub = MyClub();
    if (!showClub) return;
    _badge->SetBadge(showClub);
    teamName->SetText(showClub->_clubName);
    // Must come before the update, which lists the players of whatever kind is set.
    ChooseKind();
    UpdateSummaryDetails();
}

void SquadList_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    ChooseKind();
}

// Starts on the first team only if the club has an under-23 manager, the panel is not in editor
// mode and the "User Creation" scene is not active. In every other case the whole squad is listed.
void SquadList_Panel::ChooseKind()
{
    if (!showClub) return;
    const bool creating = host::SceneManager::GetActiveScene().name == "User Creation";
    if (U23Manager(*showClub) && !RunAsEditor() && !creating) {
        squadList = SquadList::FirstTeam;
        for (size_t i = 0; i < squadSelectionBtns.size(); ++i)
            if (auto* image = squadSelectionBtns[i]->GetComponent<host::Image>()) image->SetColor(i == 0 ? kSelectedKind : kKind);
        return;
    }
    squadList = SquadList::All;
}

// Runs when a kind button is pressed: marks that button, then rebuilds the rows and the summary
// for the new kind.
void SquadList_Panel::Show(SquadList kind)
{
    squadList = kind;
    for (size_t i = 0; i < squadSelectionBtns.size(); ++i)
        if (auto* image = squadSelectionBtns[i]->GetComponent<host::Image>())
            image->SetColor(static_cast<int>(i) == static_cast<int>(kind) ? kSelectedKind : kKind);
    UpdateSummaryDetails();
}

// The first team and the under-23s come in the order the squad controller gives them; the whole
// squad is sorted here by rating. With no club the list is empty.
std::vector<Player*> SquadList_Panel::ListedPlayers() const
{
    if (!showClub) return {};
    switch (squadList) {
    case SquadList::FirstTeam: return showClub->_squadController->GetFirstTeamSquad();
    case SquadList::U23: return showClub->_squadController->GetU23Squad();
    case SquadList::All: break;
    }
    // Players in _loanedOut are not added here; PopulateList appends them as separate rows.
    return ByOverall(showClub->_squad._allPlayers);
}

// Gives 0 without a list, so loops over the rows need no check of their own.
int SquadList_Panel::RowCount() const { return _playerList ? _playerList->Count() : 0; }

// The first team and the whole squad share the main card; only the under-23s have their own.
void SquadList_Panel::ShowInfoBlocks()
{
    SetShown(mainSquadInfo, squadList != SquadList::U23);
    SetShown(u23SquadInfo, squadList == SquadList::U23);
}

// Needs showClub to be set, which UpdateSummaryDetails checks before calling.
void SquadList_Panel::ShowU23Manager()
{
    Staff* manager = U23Manager(*showClub);
    // Without a manager the kind buttons disappear, which fits ChooseKind: it then sets the whole
    // squad, and there is nothing to switch to.
    SetShown(squadButtonBar, manager != nullptr);
    if (!manager) return;
    if (u23ManagerAvatar) u23ManagerAvatar->SetFromSeed(manager->_avatarID);
    SetNumber(u23Rating, manager->_rating);
    if (u23RatingCol) u23RatingCol->UpdateColour(manager->_rating);
    if (u23Personality) u23Personality->SetText(Utils::GetPersonalityString(manager->_personality));
    if (u23Formation) u23Formation->SetText(Utils::GetFormationString(manager->_preferredFormation));
    if (u23Playstyle) u23Playstyle->SetText(Utils::GetPlayingStyleString(manager->GetPreferredPlaystyle(true)));
}

// Fills everything that depends on the club or the kind: the under-23 manager, the rows and the
// figures. It can be repeated at will, because texts are overwritten and PopulateList clears the
// old rows first.
void SquadList_Panel::UpdateSummaryDetails()
{
    if (!showClub) return;
    ShowU23Manager();
    // The figures cover just the listed players, so they change with the kind; the loaned-out list
    // is passed whichever kind is shown.
    const SquadSummary s = SquadSummary::Of(ListedPlayers(), showClub->_squad._loanedOut);
    PopulateList();
    SetNumber(goalKeepersText, s.roles[0]);
    SetNumber(defendersText, s.roles[1]);
    SetNumber(midfieldersText, s.roles[2]);
    SetNumber(attackersText, s.roles[3]);
    SetNumber(totalPlayersText, s.TotalPlayers());
    SetMoney(squadValueText, s.value);
    SetMoney(squadWageText, s.wages);
    SetMoney(avarageWageText, s.AverageWage());
    SetNumber(averageText, s.AverageAge());
    // This is the club's own rating, not one worked out from the listed players, so the kind does
    // not affect it.
    const int32_t rating = showClub->GetClubRating();
    SetNumber(TopBaroverallSquadRating, rating);
    if (TopBaroverallSquadColourRating) TopBaroverallSquadColourRating->UpdateColour(rating);
    SetNumber(TopBaroverallSquadFitnessText, s.AverageFitness());
    SetNumber(best11Rating, s.Best11());
    if (best11ColourRating) best11ColourRating->UpdateColour(s.Best11());
    SetNumber(depthRating, s.Depth());
    SetShown(depthRatingMsg, s.ThinDepth());
    // An index past the last state leaves the text shown before in place; a negative one becomes a
    // huge number in the cast and is skipped in the same way.
    const auto morale = static_cast<size_t>(s.Morale());
    if (morale < squadMoraleStates.size())
        for (size_t i = 0; i < squadMoraleStates.size(); ++i) squadMoraleStates[i]->SetActive(i == morale);
    SetNumber(playersInjured, s.injured);
    SetNumber(playersSuspended, s.suspended);
    SetNumber(playersLoanedOut, s.loanedOut);
    if (playersAvailable) {
        // Reads like "18/25": players available, then the number they are counted out of.
        playersAvailable->SetText(std::to_string(s.Available()) + "/" + std::to_string(s.AvailableOutOf()));
        SetShown(playerAvailabilityMsg, s.LowAvailability());
    }
    if (maxSquadSizeText)
        maxSquadSizeText->SetText(Utils::StringFormat(host::Localisation::Get("MaxSquad"), showClub->_squadController->GetTargetSquadSize()));
    // The button opens the card screen, which always shows the user's club, so it is hidden while
    // another club is listed, except in editor mode.
    SetShown(managersReportBtn, showClub == MyClub() || RunAsEditor());
}

// Replaces all rows with those of the current kind and shows the matching card.
void SquadList_Panel::PopulateList()
{
    if (!showClub || !_playerList) return;
    const std::vector<Player*> players = ListedPlayers();
    ShowInfoBlocks();
    // Comes before any row is added, because AddRows only appends.
    _playerList->ClearList(true);
    AddRows(players);
    // Sorted on their own and placed after the rest, so a loaned-out player rated 85 still comes
    // below a squad player rated 60.
    if (squadList == SquadList::All) AddRows(ByOverall(showClub->_squad._loanedOut));
}

void SquadList_Panel::AddRows(const std::vector<Player*>& players)
{
    // The limit holds for each call, so the loaned-out players get a full allowance of their own
    // after the squad's.
    const size_t count = std::min(players.size(), static_cast<size_t>(kMaxRows));
    for (size_t i = 0; i < count; ++i) {
        PlayerInfoEntry* row = PlayerInfoEntry::Create(_playerList->gameObject(), m_landscape);
        // Count is read before the row is added, so it equals the row's index: the first one is
        // "Player Row 0".
        row->gameObject()->SetName("Player Row " + std::to_string(_playerList->Count()));
        row->SetPlayer(players[i], false, nullptr);
        _playerList->AddItem(row->gameObject());
    }
}

// Updates only the colours of the rows already there; an item without a PlayerInfoEntry is
// skipped.
void SquadList_Panel::UpdatePlayerDetails()
{
    for (int i = 0; i < RowCount(); ++i)
        if (auto* row = _playerList->GetItem(i)->GetComponent<PlayerInfoEntry>()) row->UpdatePlayerColour();
}

// Has each row refresh itself in place. Rows are neither added, removed nor sorted again, so a
// changed rating does not move a player; PopulateList does that.
void SquadList_Panel::RefreshRows()
{
    for (int i = 0; i < RowCount(); ++i)
        if (auto* row = _playerList->GetItem(i)->GetComponent<PlayerInfoEntry>()) row->RefreshPlayer();
}

// Called through the event subscribed in Awake. The rows go, and the next BringIn by the manager
// builds them afresh.
void SquadList_Panel::ClearOnReturnHome()
{
    if (_playerList) _playerList->ClearList(true);
    europeanLeagueTeam = 0;
}

void SquadList_Panel::OnGoToLastPanel()
{
    // The browser the list was reached from opens on the shown club's table again.
    BasePanel* table = PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(ui::ScreenKind::CompetitionDisplayPanel) : nullptr;
    // The cast gives null when there is no such panel or it is of another type, and the step is
    // skipped. It has to happen before going back, while the browser has yet to be shown.
    if (auto* browser = dynamic_cast<ui::CompetitionBrowserScreen*>(table)) browser->SetStartLeague(showClub, europeanLeagueTeam);
    GoToLastPanel();
}

// The panel is looked up by name at the first press and remembered. If it is not found, the press
// does nothing and the next one tries again.
void SquadList_Panel::GoToSquadInfoPanel()
{
    if (!squadInfoPanel) {
        squadInfoPanel = dynamic_cast<SquadInfoPanel*>(PanelManager::Instance ? PanelManager::Instance->GetPanelByName("Squad Info") : nullptr);
        if (!squadInfoPanel) return;
    }
    // Set before the panel comes in, as its BringIn reads the club; otherwise it would show the
    // club of an earlier visit or the user's own.
    squadInfoPanel->SetClub(showClub);
    squadInfoPanel->BringIn();
}
