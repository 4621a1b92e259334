/*
 * Runs the home screen of a user without a club: a list of jobs, details of the chosen club, a
 * league snapshot, mail and a button that moves time on. BuildScene creates the hub with the
 * panels it opens and hands them to the panel manager in groups. Start and BringIn fill the
 * screen, and while enabled the hub follows mail, job, date and advance events. The selected club
 * links the parts: SelectClub fills the pane, ShowRows keeps the selection across rebuilds and
 * SeeMore_Pressed starts an interview with that club.
 */
#include "screens/career/UnemploymentHub.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/Country.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "screens/career/JobLists.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/media/InterviewPanel.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "ui/club/ClubOverviewPanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/ScrollList.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/LeagueSnapshotPanel.h"
#include "ui/hub/NewsBar.h"

#include <algorithm>
#include <sstream>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The field part is the name a line's objects are built from, and term is the key of its label.
// Bind finds the value text as part plus " Value", so a name changed here must change there too.
// The array's order is the order on screen, from the top.
struct PaneLine {
    const char* part;
    const char* term;
};
constexpr std::array<PaneLine, 11> kPaneLines = {{
    {"Unemployment Manager", "Manager"},
    {"Unemployment Expectations", "JobsExpectations"},
    {"Unemployment Rank", "JobsPosition"},
    {"Unemployment Playing Style", "JobsPlayingStyle"},
    {"Unemployment Board Style", "JobsBoardStyle"},
    {"Unemployment Health", "Financial Health"},
    {"Unemployment Wage Budget", "JobsWageBudget"},
    {"Unemployment Wage Bill", "JobsWageBill"},
    {"Unemployment Funds", "JobsAvailableFunds"},
    {"Unemployment Squad Rating", "SquadRating"},
    {"Unemployment Staff Rating", "StaffRating"},
}};

Part Line(const PaneLine& line, float top, float height)
{
    const std::string part = line.part;
    return MakePart(PartKind::Rect, part, Between({0.03f, top - height}, {0.97f, top})).Children({
        MakePart(PartKind::Text, part + " Label", Between({0, 0}, {0.45f, 1})).Term(line.term).Style("Line"),
        MakePart(PartKind::Text, part + " Value", Between({0.47f, 0}, {1, 1})).Style("Line"),
    });
}

Part Pane(host::Vector2 min, host::Vector2 max)
{
    std::vector<Part> children{
        MakePart(PartKind::Text, "Unemployment Club", Between({0.03f, 0.88f}, {0.97f, 0.99f})).Style("Body"),
        MakePart(PartKind::Text, "Unemployment League", Between({0.03f, 0.8f}, {0.97f, 0.88f})).Style("Line"),
    };
    // The eleven lines share 0.78 of the pane's height, about 0.071 each. The first has its top at
    // 0.79 and the last its bottom at 0.79 - 0.78 = 0.01, which keeps them inside the card and
    // below the league name, which ends at 0.8.
    const float height = 0.78f / static_cast<float>(kPaneLines.size());
    for (size_t i = 0; i < kPaneLines.size(); ++i) children.push_back(Line(kPaneLines[i], 0.79f - height * static_cast<float>(i), height));
    return MakePart(PartKind::Image, "Unemployment Pane", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
}

// Splits the area into kLeagueRows equal rows, from the top. Bind collects the texts again by the
// row number that ends each name, as in "Unemployment League Name 0", so both loops must build the
// names the same way.
Part LeagueRows(host::Vector2 min, host::Vector2 max)
{
    std::vector<Part> rows;
    const float height = 1.0f / UnemploymentHub::kLeagueRows;
    for (int i = 0; i < UnemploymentHub::kLeagueRows; ++i) {
        const std::string n = " " + std::to_string(i);
        const float top = 1.0f - height * static_cast<float>(i);
        rows.push_back(MakePart(PartKind::Rect, "Unemployment League Row" + n, Between({0.02f, top - height}, {0.98f, top})).Children({
            MakePart(PartKind::Text, "Unemployment League Name" + n, Between({0, 0}, {0.7f, 1})).Style("Line"),
            MakePart(PartKind::Text, "Unemployment League Played" + n, Between({0.72f, 0}, {0.85f, 1})).Style("Line"),
            MakePart(PartKind::Text, "Unemployment League Points" + n, Between({0.86f, 0}, {1, 1})).Style("Line"),
        }));
    }
    // Pressed, it opens the whole table.
    return MakePart(PartKind::Button, "Unemployment League Table", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(rows));
}

Part TopBar(float bottom, bool landscape)
{
    // Where the name column ends. Coaching, rating and the rating bar are placed from here and
    // must fit before 0.6, as the mail button starts at 0.62: the bar runs from 0.37 in landscape
    // and from 0.52 in portrait.
    const float nameRight = landscape ? 0.3f : 0.45f;
    return MakePart(PartKind::Image, "Unemployment Top Bar", Between({0, bottom}, {1, 1})).Style("TitleBar").Children({
        MakePart(PartKind::Rect, "Unemployment Face", Between({0.01f, 0.05f}, {landscape ? 0.06f : 0.1f, 0.95f})),
        MakePart(PartKind::Text, "Unemployment Name", Between({landscape ? 0.07f : 0.11f, 0.5f}, {nameRight, 1})).Style("Caption"),
        MakePart(PartKind::Text, "Unemployment Nationality", Between({landscape ? 0.07f : 0.11f, 0}, {nameRight, 0.5f})).Style("Caption"),
        MakePart(PartKind::Text, "Unemployment Coaching", Between({nameRight + 0.01f, 0.5f}, {0.6f, 1})).Style("Caption"),
        MakePart(PartKind::Text, "Unemployment Rating", Between({nameRight + 0.01f, 0}, {nameRight + 0.06f, 0.5f})).Style("Caption"),
        MakePart(PartKind::Slider, "Unemployment Rating Bar", Between({nameRight + 0.07f, 0.15f}, {0.6f, 0.35f})).Style("Progress"),
        MakePart(PartKind::Button, "Unemployment Mail", Between({0.62f, 0.12f}, {0.78f, 0.88f})).Sprite("RoundedPanel").Style("ButtonBlue").Children({
            MakePart(PartKind::Image, "Unemployment Mail Icon", Between({0.05f, 0.15f}, {0.45f, 0.85f})).Sprite("IconMail").Style("Card"),
            MakePart(PartKind::Text, "Unemployment Mail Count", Between({0.45f, 0}, {0.98f, 1})).Fixed("0").Style("Title"),
        }),
        MakePart(PartKind::Button, "Unemployment Advance", Between({0.8f, 0.08f}, {0.99f, 0.92f})).Sprite("RoundedPanel").Style("ButtonGold").Children({
            MakePart(PartKind::Image, "Unemployment Advance Icon", Between({0.3f, 0.1f}, {0.7f, 0.9f})).Sprite("IconPlay").Style("TitleBar"),
        }),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Unemployment" : "UnemploymentPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    // In landscape the list takes the left side, with pane and table stacked on the right; in
    // portrait all three are stacked, the list on top. The full table is given the list's
    // rectangle too, so only one of the two may show at a time.
    const host::Vector2 listMin = landscape ? host::Vector2{0.02f, 0.12f} : host::Vector2{0.02f, 0.56f};
    const host::Vector2 listMax = landscape ? host::Vector2{0.55f, 0.86f} : host::Vector2{0.98f, 0.9f};
    const host::Vector2 paneMin = landscape ? host::Vector2{0.57f, 0.4f} : host::Vector2{0.02f, 0.25f};
    const host::Vector2 paneMax = landscape ? host::Vector2{0.98f, 0.86f} : host::Vector2{0.98f, 0.55f};
    const host::Vector2 tableMin = landscape ? host::Vector2{0.57f, 0.12f} : host::Vector2{0.02f, 0.09f};
    const host::Vector2 tableMax = landscape ? host::Vector2{0.98f, 0.38f} : host::Vector2{0.98f, 0.24f};
    layout.root = MakePart(PartKind::Image, "Unemployment Hub", ui::Fill()).Style("Backdrop").Children({
        TopBar(barBottom, landscape),
        MakePart(PartKind::Rect, "Unemployment Jobs", Between(listMin, listMax)),
        MakePart(PartKind::Rect, "Unemployment Full Table", Between(listMin, listMax)),
        Pane(paneMin, paneMax),
        LeagueRows(tableMin, tableMax),
        MakePart(PartKind::Image, "Unemployment News Bar", Between({0.02f, landscape ? 0.02f : 0.015f}, {0.58f, landscape ? 0.09f : 0.065f}))
            .Style("Paper")
            .Children({MakePart(PartKind::Text, "Unemployment News Text", Between({0.01f, 0}, {0.99f, 1})).Style("Body")}),
        MakePart(PartKind::Button, "Unemployment See More", Between({0.6f, 0.01f}, {0.98f, landscape ? 0.1f : 0.07f}))
            .Term("JobsSeeMore")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    });
    layout.handlers = {"Unemployment Mail", "Unemployment Advance", "Unemployment League Table", "Unemployment See More"};
    return layout;
}

host::Text* Value(const ui::BuiltLayout& built, const char* line) { return built.Get<host::Text>(std::string(line) + " Value"); }

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// Stream output drops trailing zeros: 72.5 gives "72.5" and 70 gives "70", where std::to_string
// would add six decimals.
std::string Real(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

TRVUser* User() { return DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr; }

// Finds the built parts by name, stores them in the hub's fields and adds the components the
// layout does not declare. Create calls it while the root is inactive, so the fields are set
// before the hub is switched on.
void Bind(UnemploymentHub& hub, const ui::BuiltLayout& built, bool landscape)
{
    hub._mailCount = built.Get<host::Text>("Unemployment Mail Count");
    hub._advancementImage = built.Get<host::Image>("Unemployment Advance Icon");
    // SetAdvancementIcon uses m_icon as an index into this array, so the order must follow the
    // Icon values: plain advance, match day, mail.
    hub._advancementIcons = {ui::LayoutStyles::Sprite("IconPlay"), ui::LayoutStyles::Sprite("IconBall"),
                             ui::LayoutStyles::Sprite("IconMail")};
    hub._nameText = built.Get<host::Text>("Unemployment Name");
    hub._nationalityText = built.Get<host::Text>("Unemployment Nationality");
    hub._repText = built.Get<host::Text>("Unemployment Rating");
    hub._coachingLevelText = built.Get<host::Text>("Unemployment Coaching");
    hub._repSlider = built.Get<host::Slider>("Unemployment Rating Bar");
    hub._avatar = Avatar::Create(built.Find("Unemployment Face"), 60.0f);
    // The texts are given by position, so their order must match what the pane expects. The squad
    // and staff ratings are not part of it; they have fields of their own, which SelectClub fills.
    hub.pane = {Value(built, "Unemployment Manager"),     Value(built, "Unemployment Expectations"),
                Value(built, "Unemployment Rank"),        Value(built, "Unemployment Playing Style"),
                Value(built, "Unemployment Board Style"), Value(built, "Unemployment Health"),
                Value(built, "Unemployment Wage Budget"), Value(built, "Unemployment Wage Bill"),
                Value(built, "Unemployment Funds"),       built.Get<host::Text>("Unemployment Club"),
                built.Get<host::Text>("Unemployment League")};
    hub.squadRating = Value(built, "Unemployment Squad Rating");
    hub.staffRating = Value(built, "Unemployment Staff Rating");
    hub._clubPreview = built.Find("Unemployment Pane");

    host::GameObject* list = built.Find("Unemployment Jobs");
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    hub.jobList = list->AddComponent<ScrollList>();
    hub.jobList->m_additionalItemSpacing = 6.0f;
    hub.jobsParent = list;
    hub._toggleGroup = list->AddComponent<host::ToggleGroup>();

    auto* table = built.Find("Unemployment League Table")->AddComponent<LeagueSnapshotPanel>();
    for (int i = 0; i < UnemploymentHub::kLeagueRows; ++i) {
        const std::string n = " " + std::to_string(i);
        // The three lists run in parallel: index i in each belongs to the same table row.
        table->teamNames.push_back(built.Get<host::Text>("Unemployment League Name" + n));
        table->teamGamesPlayed.push_back(built.Get<host::Text>("Unemployment League Played" + n));
        table->teamPoints.push_back(built.Get<host::Text>("Unemployment League Points" + n));
    }
    hub.leaguePanel = table;

    host::GameObject* holder = built.Find("Unemployment Full Table");
    holder->AddComponent<host::Mask>();
    hub._leagueTable = LeagueTable_Display::Create(holder, landscape);
    hub._leagueTableHolder = holder;
    // Hidden at first while the job list shows; ToggleLeagueTable relies on the two starting out
    // opposite.
    holder->SetActive(false);
    hub.newsBar = NewsBar::Attach(built.Find("Unemployment News Bar"), built.Get<host::Text>("Unemployment News Text"), NewsBar::NewsType::transfers);
}

} // namespace

const ui::ScreenLayout& UnemploymentHub::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void UnemploymentHub::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

UnemploymentHub* UnemploymentHub::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* hub = root->AddComponent<UnemploymentHub>();
    hub->m_landscape = landscape;
    // Without a club there is nowhere to go back to.
    hub->m_allowBackOnEsc = false;
    Bind(*hub, built, landscape);
    built.Bind("Unemployment Mail", [hub] {
        // BuildScene sets _mailPanel only after Create has returned, so it is read at the press
        // and not captured here.
        if (hub->_mailPanel) hub->_mailPanel->BringIn();
    });
    built.Bind("Unemployment Advance", [hub] { hub->AdvancePressed(); });
    built.Bind("Unemployment League Table", [hub] { hub->ToggleLeagueTable(); });
    built.Bind("Unemployment See More", [hub] { hub->SeeMore_Pressed(); });
    root->SetActive(true);
    return hub;
}

void UnemploymentHub::BuildScene(bool landscape)
{
    PanelManager* manager = SceneCanvas::CreateWithPanelManager("Unemployment Canvas");
    host::GameObject* root = manager->gameObject();
    UnemploymentHub* hub = Create(root, landscape);
    hub->m_startActive = true;
    ClubOverviewPanel* jobView = ClubOverviewPanel::Create(root, landscape);
    // Without a club the offers and interviews still come by mail: they must be read and answered.
    // Built before the strip and the pop-ups, which come in over them.
    MailBox_Panel* inbox = MailBox_Panel::Create(root, landscape);
    MailDisplay_Panel* display = MailDisplay_Panel::Create(root, landscape);
    hub->_mailPanel = inbox;
    CalendarDisplay* strip = CalendarDisplay::Create(root, landscape);
    InterviewPanel* interview = InterviewPanel::Create(root, landscape);
    interview->jobTargetPanel = jobView;
    hub->interviewPanel = interview;
    hub->_calendarDisplay = strip;
    const auto add = [manager](const char* id, std::vector<BasePanel*> panels) {
        PanelGroup group;
        group.m_groupID = id;
        group.m_panels = std::move(panels);
        manager->m_panelGroups.push_back(group);
    };
    // The hub shares a group with the club view and the mail panels, while the strip, the
    // interview and the warnings each get their own. The warnings pop-up is created within the
    // last call, after all the other panels.
    add("Unemployment", {hub, jobView, inbox, display});
    add("Calendar", {strip});
    add("InterviewPopUp", {interview});
    add("WarningPopUp", {WarningsPopUp::Create(root, landscape)});
}

void UnemploymentHub::Start()
{
    BasePanel::Start();
    RefreshPanel();
    ClearPreviousJobs();
    PopulateJobsList();
    // No league is named here, as the full table gets its country and tier only in the next call.
    if (leaguePanel) leaguePanel->RefreshPanel(Country::Max, 0);
    ShowUsersLeague();
}

void UnemploymentHub::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    RefreshPanel();
    ClearPreviousJobs();
    PopulateJobsList();
    if (!leaguePanel) return;
    // Takes the league the full table is on, so the two agree whenever the manager brings the hub
    // back.
    if (_leagueTable) leaguePanel->RefreshPanel(_leagueTable->GetCountry(), _leagueTable->GetTier());
    else leaguePanel->RefreshPanel(Country::Max, 0);
}

// The table starts on the league the snapshot shows: the user's club's, else his preferred
// country's top league.
void UnemploymentHub::ShowUsersLeague()
{
    if (!_leagueTable) return;
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const TRVUser* user = User();
    if (club) {
        _leagueTable->SetCountry(club->GetCountry());
        _leagueTable->SetTier(club->GetTier(false));
    } else if (user) {
        _leagueTable->SetCountry(user->_prefCountry);
        _leagueTable->SetTier(1);
    }
}

void UnemploymentHub::ToggleLeagueTable()
{
    if (!_leagueTableHolder || !jobsParent) return;
    // Read from the holder alone; the job list then gets the opposite state, so exactly one of the
    // two is switched on after a press.
    const bool showTable = !_leagueTableHolder->activeSelf();
    _leagueTableHolder->SetActive(showTable);
    jobsParent->SetActive(!showTable);
}

// Subscribes to the events that change what the hub shows. The callbacks capture this, so
// OnDisable must remove them before the hub goes away. The m_listening flag pairs the two methods
// and keeps a repeated enable from subscribing twice.
void UnemploymentHub::OnEnable()
{
    BasePanel::OnEnable();
    if (m_listening) return;
    m_listening = true;
    m_mailToken = MailManager::MailBoxUpdated.Subscribe([this] { MailUpdated(); });
    m_jobsToken = JobManager::JobsUpdated.Subscribe([this] { JobsUpdated(); });
    m_advanceToken = GameController::AdvanceFinished.Subscribe([this] { AdvanceStopped(); });
    m_dateToken = DateManager::DateChanged.Subscribe([this] { AdvanceDay(); });
}

void UnemploymentHub::OnDisable()
{
    if (m_listening) {
        MailManager::MailBoxUpdated.Unsubscribe(m_mailToken);
        JobManager::JobsUpdated.Unsubscribe(m_jobsToken);
        GameController::AdvanceFinished.Unsubscribe(m_advanceToken);
        DateManager::DateChanged.Unsubscribe(m_dateToken);
        m_listening = false;
    }
    BasePanel::OnDisable();
}

// Refreshes what depends on neither the selected club nor the job list. Mail count and news come
// before the user check, so they update even when there is no user.
void UnemploymentHub::RefreshPanel()
{
    // The count too: the hub opens with mails already delivered.
    MailUpdated();
    if (newsBar) newsBar->Startup();
    const TRVUser* user = User();
    if (!user) return;
    SetText(_nameText, user->_firstName + " " + user->_lastName);
    if (_avatar) _avatar->SetFromSeed(user->_avatar);
    SetText(_nationalityText, user->_nationality);
    // The level is a term key.
    SetText(_coachingLevelText, host::Localisation::Get(user->GetCoachingLevelString()));
    const float rating = user->GetRating();
    SetText(_repText, Real(rating));
    // The bar takes the rating divided by a hundred: 72.5 becomes 0.725. It is set silently, as
    // this is display and not input.
    if (_repSlider) _repSlider->SetValueWithoutNotify(rating / 100.0f);
}

// Drops the selection, then empties the list and m_rows together, since m_rows holds plain
// pointers to the rows being removed.
void UnemploymentHub::ClearPreviousJobs()
{
    SelectClub(nullptr);
    if (jobList) jobList->ClearList(true);
    m_rows.clear();
}

// Picks the out-of-reach clubs anew and then shows the list. They are kept in m_outOfReach, so a
// later job event rebuilds only the vacancies and these clubs stay the same until the next call.
void UnemploymentHub::PopulateJobsList()
{
    TRVUser* user = User();
    if (!user || !DataManager::Instance) return;
    m_outOfReach.clear();
    std::vector<Club*> listed = JobLists::RotatedVacancies(JobManager::GetJobs(), JobManager::GetLastJobIndex());
    const size_t vacancies = listed.size();
    JobLists::AddOutOfReachClubs(listed, DataManager::Instance->Clubs, *user, nullptr, JobLists::kHubOutOfReachJobs);
    // The added clubs follow the vacancies: with 5 vacancies and 3 clubs added, indices 5 to 7 are
    // copied.
    m_outOfReach.assign(listed.begin() + static_cast<std::ptrdiff_t>(vacancies), listed.end());
    // Must be set before the call below, because JobsUpdated would otherwise come back here
    // without end.
    jobsInitialised = true;
    JobsUpdated();
}

// The vacancies are rebuilt from the filled slots, from the latest filled one round: a slot filled
// or emptied since the last build shows at once, and no club twice. The out-of-reach clubs follow.
void UnemploymentHub::JobsUpdated()
{
    // A job event can arrive before the list was first filled. PopulateJobsList ends by calling
    // this method again, so the rows are already shown when it returns.
    if (!jobsInitialised) {
        PopulateJobsList();
        return;
    }
    std::vector<Club*> clubs = JobLists::RotatedVacancies(JobManager::GetJobs(), JobManager::GetLastJobIndex());
    // An out-of-reach club that has since become a vacancy keeps its place among the vacancies and
    // is not added again.
    for (Club* club : m_outOfReach)
        if (std::find(clubs.begin(), clubs.end(), club) == clubs.end()) clubs.push_back(club);
    ShowRows(clubs);
}

// Replaces all rows with one for each club, in the order given, and keeps the user's selection if
// that club is still among them.
void UnemploymentHub::ShowRows(const std::vector<Club*>& clubs)
{
    if (!jobList) return;
    Club* selected = _selectedClub;
    // A club whose job was filled meanwhile is no longer offered: the pane lets it go.
    if (selected && std::find(clubs.begin(), clubs.end(), selected) == clubs.end()) {
        SelectClub(nullptr);
        selected = nullptr;
    }
    jobList->ClearList(true);
    m_rows.clear();
    for (Club* club : clubs) {
        JobButton* row = JobsScreen_Panel::MakeRow(jobsParent, m_landscape);
        row->gameObject()->SetName("Job Row " + std::to_string(m_rows.size()));
        row->SetParentPanel(this);
        row->SetTeam(club);
        row->GetToggle()->SetGroup(_toggleGroup);
        // Set silently, because the club is still selected and its pane already filled; only the
        // new row has to show it.
        if (club == selected) row->GetToggle()->SetIsOnWithoutNotify(true);
        jobList->AddItem(row->gameObject());
        m_rows.push_back(row);
    }
}

// A mail that awaits an answer wins over a match day. AdvancePressed checks them in the same
// order, so the icon tells what a press will do.
UnemploymentHub::Icon UnemploymentHub::AdvanceIcon(bool mailAwaitsAnswer, bool matchDay)
{
    if (mailAwaitsAnswer) return kIconMail;
    return matchDay ? kIconMatchDay : kIconAdvance;
}

void UnemploymentHub::SetAdvancementIcon()
{
    const bool matchDay = GameController::Instance && GameController::Instance->IsMatchDay();
    m_icon = AdvanceIcon(MailManager::GetFirstMailAwaitingAnswer() != nullptr, matchDay);
    if (_advancementImage && _advancementIcons[m_icon]) _advancementImage->SetSprite(_advancementIcons[m_icon]);
}

// The icon is worked out again with the count, because a new or answered mail can change what the
// advance button does.
void UnemploymentHub::MailUpdated()
{
    SetText(_mailCount, std::to_string(MailManager::GetMail(true).size()));
    SetAdvancementIcon();
}

// Does the first of three things that applies: turns to a waiting mail, advances on a match day,
// or brings in the calendar strip. While a mail awaits an answer the press does not move time on,
// even when there is no mail panel to show it.
void UnemploymentHub::AdvancePressed()
{
    if (const Mail* waiting = MailManager::GetFirstMailAwaitingAnswer()) {
        if (_mailPanel) {
            // The mail is set before BringIn, so the inbox knows which one to show when it loads.
            // A panel that is not an InboxScreen is simply brought in.
            if (auto* inbox = dynamic_cast<ui::InboxScreen*>(_mailPanel)) inbox->SetMailOnLoad(static_cast<int64_t>(waiting->_mailID));
            _mailPanel->BringIn();
        }
        return;
    }
    GameController* controller = GameController::Instance;
    if (controller && controller->IsMatchDay()) {
        controller->Advance();
        return;
    }
    if (_calendarDisplay) _calendarDisplay->BringIn();
}

// Ends the strip's run when an advance finishes. The icon is chosen again, as the day reached may
// be a match day.
void UnemploymentHub::AdvanceStopped()
{
    if (_calendarDisplay) _calendarDisplay->Finish();
    SetAdvancementIcon();
}

// Each date change refreshes the whole header, so mail count, icon and user details keep up while
// days pass.
void UnemploymentHub::AdvanceDay() { RefreshPanel(); }

// Null drops the selection and blanks the pane along with both ratings, which the pane object does
// not cover. A club fills them all and switches the preview back on if it was hidden.
void UnemploymentHub::SelectClub(Club* club)
{
    _selectedClub = club;
    if (!club) {
        pane.Clear();
        SetText(squadRating, std::string());
        SetText(staffRating, std::string());
        return;
    }
    pane.Fill(*club);
    SetText(squadRating, std::to_string(club->GetClubRating()));
    SetText(staffRating, std::to_string(club->GetStaffRating()));
    if (_clubPreview && !_clubPreview->activeSelf()) _clubPreview->SetActive(true);
}

// Starts the interview with the selected club; with none selected, or no interview panel, the
// press does nothing.
void UnemploymentHub::SeeMore_Pressed()
{
    if (!_selectedClub || !interviewPanel) return;
    constexpr int32_t kStandard = 0;
    interviewPanel->StartInterview(_selectedClub, kStandard, 0);
}
