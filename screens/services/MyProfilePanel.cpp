/*
 * Builds the user's profile screen and the compact user card, and fills both from the current user
 * and club. Layouts are trees of named parts; the Create and Bind steps look the same names up
 * again to fill component pointers and attach button handlers, so a part renamed in one place must
 * be renamed in the other. Figures are pulled from the model when the panel is brought in or the
 * card starts, and events for agent, name and avatar changes repaint just the parts they touch.
 * Subscriptions last only while the component is enabled, guarded by a listening flag.
 */
#include "screens/services/MyProfilePanel.h"

#include "host/core/Date.h"
#include "host/core/GameObject.h"
#include "host/core/GameServices.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "markets/negotiation/AgentChoice.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/NumberFormat.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "screens/career/CareerStatsPanel.h"
#include "screens/career/RecordsPanel.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "screens/services/QuitGame.h"
#include "services/AchievementManager.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/FitTexts.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Looked up afresh on each call instead of being cached, because the current user can be absent.
// The pointer is borrowed from DataManager, so callers test it for null and use it only within the
// call.
TRVUser* User() { return DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr; }
// Null stands for both no game controller and no club; the panel treats the two alike, as a user
// without a job.
Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

// Skips a null target, which is what lets the configured text fields stay optional without a test
// at each use.
void Write(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// The same null tolerance as Write, for switching objects on and off.
void Shown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The label and value parts of one line of a card.
struct Line {
    // Names the value text that Create later looks up; the label beside it gets the same name with
    // " Label" added.
    const char* part;
    // Localisation term of the label. Card reads its first character, so it must never be null; a
    // term with no characters drops the label and lets the value take the full row.
    const char* term;
};

Part Card(const std::string& name, host::Vector2 min, host::Vector2 max, const std::vector<Line>& lines, float top = 0.98f)
{
    Part card = MakePart(PartKind::Image, name, Between(min, max)).Sprite("RoundedPanel").Style("Paper");
    const float h = (top - 0.02f) / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The bottom edge of the row, hence i + 1: anchors are measured upwards while the lines
        // are listed downwards.
        const float y = top - h * static_cast<float>(i + 1);
        if (*lines[i].term)
            card.children.push_back(MakePart(PartKind::Text, std::string(lines[i].part) + " Label", Between({0.03f, y}, {0.5f, y + h})).Term(lines[i].term).Style("Body"));
        // Starts at the middle of the card when there is a label to its left, otherwise at the
        // left margin.
        card.children.push_back(MakePart(PartKind::Text, lines[i].part, Between({*lines[i].term ? 0.5f : 0.03f, y}, {0.97f, y + h})).Style("Body"));
    }
    return card;
}

Part Button(const char* name, const char* term, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style("ButtonBlue");
}

// The child must be called name + " Text", because MakeRating finds it by that name when the badge
// is wired up.
Part Rating(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Image, name, Between(min, max)).Sprite("RoundedPanel").Children({
        MakePart(PartKind::Text, name + " Text", ui::Fill()).Style("Body"),
    });
}

// Both orientations share one set of parts and names and differ only in the cards' rectangles, so
// Create can wire either without knowing which was built.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Profile" : "ProfilePort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    // Landscape: three columns; portrait: the same cards stacked.
    auto at = [landscape](float lx0, float ly0, float lx1, float ly1, float px0, float py0, float px1, float py1) {
        return landscape ? std::pair<host::Vector2, host::Vector2>{{lx0, ly0}, {lx1, ly1}}
                         : std::pair<host::Vector2, host::Vector2>{{px0, py0}, {px1, py1}};
    };
    // Each call gives the landscape corners first and the portrait ones after, as left, bottom,
    // right, top. This card runs from 0.5 to 0.87 in height in landscape, where the bar starts at
    // 0.88, and from 0.72 to 0.91 in portrait, where it starts at 0.92; taking the top from
    // barBottom keeps the 0.01 gap if the bar changes.
    const auto who = at(0.01f, 0.5f, 0.33f, barBottom - 0.01f, 0.01f, 0.72f, 0.99f, barBottom - 0.01f);
    const auto job = at(0.01f, 0.1f, 0.33f, 0.49f, 0.01f, 0.5f, 0.49f, 0.71f);
    const auto career = at(0.34f, 0.4f, 0.66f, barBottom - 0.01f, 0.51f, 0.5f, 0.99f, 0.71f);
    const auto spells = at(0.34f, 0.1f, 0.66f, 0.39f, 0.01f, 0.2f, 0.99f, 0.49f);
    const auto agent = at(0.67f, 0.5f, 0.99f, barBottom - 0.01f, 0.01f, 0.1f, 0.49f, 0.19f);
    const auto buttons = at(0.67f, 0.1f, 0.99f, 0.49f, 0.51f, 0.1f, 0.99f, 0.19f);

    Part identity = MakePart(PartKind::Image, "Profile Identity", Between(who.first, who.second)).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Button, "OnEditAvatar", Between({0.02f, 0.55f}, {0.3f, 0.98f})).Sprite("RoundedPanel").Style("Card"),
        MakePart(PartKind::Text, "Profile Name", Between({0.32f, 0.86f}, {0.8f, 0.98f})).Style("Title"),
        MakePart(PartKind::Text, "Profile Role", Between({0.32f, 0.76f}, {0.8f, 0.86f})).Style("Body"),
        MakePart(PartKind::Text, "Profile Nationality", Between({0.32f, 0.66f}, {0.8f, 0.76f})).Style("Body"),
        Rating("Profile Rating", {0.82f, 0.82f}, {0.98f, 0.98f}),
        Button("OnEditFirstName", "EditFirstName", {0.32f, 0.56f}, {0.64f, 0.65f}),
        Button("OnEditSurname", "EditSurname", {0.66f, 0.56f}, {0.98f, 0.65f}),
        MakePart(PartKind::Text, "Profile Rep Label", Between({0.03f, 0.42f}, {0.4f, 0.52f})).Term("Reputation").Style("Body"),
        Rating("Profile Rep", {0.42f, 0.42f}, {0.58f, 0.52f}),
        MakePart(PartKind::Text, "Profile Rep Bonus", Between({0.6f, 0.42f}, {0.97f, 0.52f})).Style("Body"),
        MakePart(PartKind::Slider, "Profile Rep Slider", Between({0.03f, 0.34f}, {0.97f, 0.4f})).Style("ButtonGold"),
        MakePart(PartKind::Text, "Profile Tactical Label", Between({0.03f, 0.22f}, {0.4f, 0.32f})).Term("ManagerialRating").Style("Body"),
        Rating("Profile Tactical", {0.42f, 0.22f}, {0.58f, 0.32f}),
        MakePart(PartKind::Slider, "Profile Tactical Slider", Between({0.03f, 0.14f}, {0.97f, 0.2f})).Style("ButtonGold"),
        MakePart(PartKind::Text, "Profile Philosophy", Between({0.03f, 0.02f}, {0.97f, 0.12f})).Style("Body"),
    });
    // The lower top of 0.86 keeps the rows clear of the strip from 0.87 to 0.99, where the club
    // badge and the resign button are added below.
    Part jobCard = Card("Profile Job", job.first, job.second,
                        {{"Profile Club", "Club"}, {"Profile Contract", "ContractExpires"}, {"Profile Wage", "MonthlyWage"},
                         {"Profile Win Bonus", "WinBonus"}, {"Profile Draw Bonus", "DrawBonus"}, {"Profile Target Bonus", "TargetBonus"}},
                        0.86f);
    jobCard.children.push_back(MakePart(PartKind::Image, "Profile Club Badge", Between({0.02f, 0.87f}, {0.12f, 0.99f})));
    jobCard.children.push_back(Button("Profile Resign", "Resign", {0.6f, 0.87f}, {0.98f, 0.99f}));
    Part careerCard = Card("Profile Career", career.first, career.second,
                           {{"Profile Coaching", "CoachingLevel"}, {"Profile Transfer Profits", "TransferProfits"},
                            {"Profile Transfer Loss", "TransferLoss"}, {"Profile Transfer Net", "TransferNet"},
                            {"Profile League Titles", "LeagueTitles"}, {"Profile Cup Wins", "CupWins"},
                            {"Profile Promotions", "Promotions"}, {"Profile Relegations", "Relegations"},
                            {"Profile Match Stats", ""}});
    // The two Rect parts fill the same area and would overlap if both were on; UpdateAgentDetails
    // switches one off whenever it switches the other on. The job search button lies outside both,
    // so that swap doesn't touch it.
    Part agentCard = MakePart(PartKind::Image, "Profile Agent", Between(agent.first, agent.second)).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Rect, "Profile No Agent", ui::Fill()).Children({
            MakePart(PartKind::Text, "Profile No Agent Text", Between({0.03f, 0.5f}, {0.97f, 0.95f})).Term("NoAgent").Style("Body"),
        }),
        MakePart(PartKind::Rect, "Profile Has Agent", ui::Fill()).Children({
            MakePart(PartKind::Rect, "Profile Agent Face", Between({0.03f, 0.4f}, {0.3f, 0.97f})),
            MakePart(PartKind::Text, "Profile Agent Expiry Label", Between({0.32f, 0.7f}, {0.97f, 0.95f})).Term("AgentContractExpires").Style("Body"),
            MakePart(PartKind::Text, "Profile Agent Expiry", Between({0.32f, 0.45f}, {0.97f, 0.7f})).Style("Body"),
        }),
        Button("OnFindJobs", "FindJobs", {0.1f, 0.04f}, {0.9f, 0.3f}),
    });
    Part buttonsCard = MakePart(PartKind::Rect, "Profile Buttons", Between(buttons.first, buttons.second)).Children({
        Button("OnViewRecords", "ViewRecords", {0.02f, 0.52f}, {0.49f, 0.98f}),
        Button("OnShowLeaderboard", "Leaderboard", {0.51f, 0.52f}, {0.98f, 0.98f}),
        Button("OnSaveAndQuit", "SaveAndQuit", {0.02f, 0.02f}, {0.98f, 0.48f}),
    });
    layout.root = MakePart(PartKind::Image, "Profile", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Profile Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Profile Title", Between({0.02f, 0}, {0.8f, 1})).Term("Profile").Style("Title"),
            Button("Profile Back", "Back", {0.82f, 0.1f}, {0.98f, 0.9f}),
        }),
        identity,
        jobCard,
        careerCard,
        CareerStatsPanel::MakeList("Profile Spells", Between(spells.first, spells.second), landscape),
        agentCard,
        buttonsCard,
    });
    // Lists the nine buttons Create binds plus the row button of the career list. A new button
    // needs its name here as well as a Bind call in Create.
    layout.handlers = {"Profile Back",   "OnEditAvatar", "OnEditFirstName",   "OnEditSurname", "Profile Resign",
                       "OnFindJobs",     "OnViewRecords", "OnShowLeaderboard", "OnSaveAndQuit",
                       CareerStatsPanel::RowButton("Profile Spells")};
    return layout;
}

// Expects a part made by Rating: the component goes on the image and is given the text child to
// write to. The result of Find is used without a test, so the name must exist in the built layout.
RatingColour* MakeRating(const ui::BuiltLayout& built, const std::string& name)
{
    auto* rating = built.Find(name)->AddComponent<RatingColour>();
    rating->rating = built.Get<host::Text>(name + " Text");
    return rating;
}

// Rounds down, not to the nearest: 72.9 gives 72.
int32_t Rounded(float value) { return static_cast<int32_t>(std::floor(value)); }

} // namespace

// Both layouts are built together on the first call and kept for the life of the program, so the
// returned reference stays valid and later calls cost nothing.
const ui::ScreenLayout& MyProfilePanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

// The two orientations register separately, under the names "Profile" and "ProfilePort".
void MyProfilePanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// Builds the parts for one orientation, then fills the panel's fields by part name and binds the
// buttons. It returns a panel with no user data in it yet; the figures come with BringIn.
MyProfilePanel* MyProfilePanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the fields and handlers are in place, so that nothing started
    // by activation meets a half-wired panel. Keep new wiring before the SetActive(true) at the
    // end.
    root->SetActive(false);
    auto* panel = root->AddComponent<MyProfilePanel>();
    // The career figures keep to one line of their row, shrinking rather than breaking
    // ("Coaching" over "Certificate", "Player" over "Purchases").
    host::GameObject* career = built.Find("Profile Career");
    FitTexts(career);
    for (host::Text* line : career->GetComponentsInChildren<host::Text>(true)) line->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    auto text = [&](const char* part) { return built.Get<host::Text>(part); };
    panel->_nameText = text("Profile Name");
    panel->_roleText = text("Profile Role");
    panel->_avatar = Avatar::Create(built.Find("OnEditAvatar"), 90.0f);
    panel->_nationalityText = text("Profile Nationality");
    panel->_ratingTextCol = MakeRating(built, "Profile Rating");
    panel->_repTextCol = MakeRating(built, "Profile Rep");
    // Points at the same text the RatingColour already writes to. BringIn uses this pointer only
    // when there is no RatingColour, so the two never compete; the tactical rating below works the
    // same way.
    panel->_repText = panel->_repTextCol->rating;
    panel->_bonusRepText = text("Profile Rep Bonus");
    panel->_repSlider = built.Get<host::Slider>("Profile Rep Slider");
    panel->_tacticalTextCol = MakeRating(built, "Profile Tactical");
    panel->_tacticalText = panel->_tacticalTextCol->rating;
    panel->_tacticalSlider = built.Get<host::Slider>("Profile Tactical Slider");
    panel->_clubText = text("Profile Club");
    panel->_contractExpText = text("Profile Contract");
    panel->monthWage = text("Profile Wage");
    panel->winBonus = text("Profile Win Bonus");
    panel->drawBonus = text("Profile Draw Bonus");
    panel->hitTargetBonus = text("Profile Target Bonus");
    panel->resignBtn = built.Find("Profile Resign");
    panel->_badge = built.Find("Profile Club Badge")->AddComponent<ClubBadge>();
    panel->_philosophy = text("Profile Philosophy");
    panel->_coachingLevelText = text("Profile Coaching");
    panel->_transferProfits = text("Profile Transfer Profits");
    panel->_transferLoss = text("Profile Transfer Loss");
    panel->_transferNet = text("Profile Transfer Net");
    panel->_leagueTitlesText = text("Profile League Titles");
    panel->_cupWinsText = text("Profile Cup Wins");
    panel->_promotions = text("Profile Promotions");
    panel->_relegations = text("Profile Relegations");
    panel->_matchStatsText = text("Profile Match Stats");
    panel->careerStatsPanel = CareerStatsPanel::Bind(built, "Profile Spells");
    panel->noAgent = built.Find("Profile No Agent");
    panel->hasAgent = built.Find("Profile Has Agent");
    panel->agentAvatar = Avatar::Create(built.Find("Profile Agent Face"), 60.0f);
    panel->agentContractExpiry = text("Profile Agent Expiry");
    panel->findJobsButton = built.Get<host::Button>("OnFindJobs");
    panel->leaderboardBtn = built.Find("OnShowLeaderboard");
    // The handlers hold the bare panel pointer, which relies on the buttons and the panel living
    // under the same root.
    built.Bind("Profile Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("OnEditAvatar", [panel] { panel->OnEditAvatar(); });
    built.Bind("OnEditFirstName", [panel] { panel->OnEditFirstName(); });
    built.Bind("OnEditSurname", [panel] { panel->OnEditSurname(); });
    // Needs nothing from the panel: the pop-up is looked up by kind at the press, and the press
    // does nothing if there is no manager or no such screen.
    built.Bind("Profile Resign", [] {
        if (!PanelManager::Instance) return;
        if (BasePanel* resign = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::ResignPopUp)) resign->BringIn();
    });
    built.Bind("OnFindJobs", [panel] { panel->OnFindJobs(); });
    built.Bind("OnViewRecords", [panel] { panel->OnViewRecords(); });
    built.Bind("OnShowLeaderboard", [panel] { panel->OnShowLeaderboard(); });
    built.Bind("OnSaveAndQuit", [panel] { panel->OnSaveAndQuit(); });
    root->SetActive(true);
    return panel;
}

// Subscribes or unsubscribes all three events as one step. The early return makes repeated calls
// harmless: a second subscription would overwrite the tokens and leave the first handlers
// impossible to remove.
void MyProfilePanel::Listen(bool on)
{
    if (on == m_listening) return;
    m_listening = on;
    if (on) {
        m_agentToken = AgentChoice::AgentChangedEvent.Subscribe([this] { UpdateAgentDetails(); });
        m_nameToken = TextEntryPopUp::OnYourNameChanged.Subscribe([this] { UpdateYourProfile(); });
        m_avatarToken = CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([this] { UpdateYourProfile(); });
        return;
    }
    // These must run before the panel goes away, since the handlers capture `this`.
    AgentChoice::AgentChangedEvent.Unsubscribe(m_agentToken);
    TextEntryPopUp::OnYourNameChanged.Unsubscribe(m_nameToken);
    CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(m_avatarToken);
}

void MyProfilePanel::OnEnable()
{
    BasePanel::OnEnable();
    Listen(true);
}

// Undoes OnEnable in reverse order, dropping the events before the base class does its own part.
void MyProfilePanel::OnDisable()
{
    Listen(false);
    BasePanel::OnDisable();
}

// After an OnDisable the flag is already false and this Listen call does nothing; it matters when
// destruction comes while still listening.
void MyProfilePanel::OnDestroy()
{
    Listen(false);
    BasePanel::OnDestroy();
}

// Runs as a step of BringIn and as the handler of both the name and the avatar event, so it
// rewrites name, role and face together whichever one changed.
void MyProfilePanel::UpdateYourProfile()
{
    const TRVUser* user = User();
    if (!user) return;
    Write(_nameText, user->GetFormalName());
    Write(_roleText, user->PlayingInManagerRole ? Utils::GetRoleString(StaffType::Manager) : host::Localisation::Get("Director of Football"));
    if (_avatar) _avatar->SetFromSeed(user->_avatar);
}

void MyProfilePanel::UpdateText()
{
    if (const TRVUser* user = User()) Write(_coachingLevelText, host::Localisation::Get(user->GetCoachingLevelString()));
}

// The base class and the leaderboard button are handled on every call, but the figures are read
// again only when the manager makes the call and a user exists. Otherwise the texts keep what they
// showed before.
void MyProfilePanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Shown(leaderboardBtn, true);
    TRVUser* user = User();
    if (!calledByManager || !user) return;
    UpdateYourProfile();
    // The cast drops the fraction, so 71.8 is shown as 71.
    if (_ratingTextCol) _ratingTextCol->SetRating(static_cast<int32_t>(user->GetRating()));
    Write(_nationalityText, user->_nationality);

    // The plain reputation is the base for the number and the slider; the bonus is whatever
    // GetReputation(true) adds to it. With 60 and 64.5, the bonus text is made from 4.5 behind a
    // plus sign.
    const float rep = user->GetReputation(false);
    if (_repTextCol) _repTextCol->SetRating(Rounded(rep));
    else Write(_repText, std::to_string(Rounded(rep)));
    Write(_bonusRepText, "+" + NumberFormat::Shortest(user->GetReputation(true) - rep));
    // Takes the unrounded value on a scale of 100, so a reputation of 72.9 puts the slider at
    // 0.729 while the number reads 72. Setting it without notifying keeps a repaint from looking
    // like user input.
    if (_repSlider) _repSlider->SetValueWithoutNotify(rep / 100.0f);
    if (_tacticalTextCol) _tacticalTextCol->SetRating(user->managerialRating);
    else Write(_tacticalText, std::to_string(user->managerialRating));
    if (_tacticalSlider) _tacticalSlider->SetValueWithoutNotify(static_cast<float>(user->managerialRating) / 100.0f);

    const Club* club = MyClub();
    Write(_clubText, club ? club->_clubName : host::Localisation::Get("None"));
    // Only the year is stored; the day is fixed at the end of June, so an expiry of 2030 reads
    // 06/30/2030.
    Write(_contractExpText, club ? "06/30/" + std::to_string(user->contractExpiry) : host::Localisation::Get("NotApplicable"));
    // The club decides, not the user's own figures: without one, the wage and the three bonuses
    // are written as 0 whatever the user's getters would return.
    Write(monthWage, std::to_string(club ? user->GetMonthlyWage() : 0));
    Write(winBonus, std::to_string(club ? user->GetWinBonus() : 0));
    Write(drawBonus, std::to_string(club ? user->GetDrawBonus() : 0));
    Write(hitTargetBonus, std::to_string(club ? user->GetHitTargetBonus() : 0));
    Shown(resignBtn, club != nullptr);

    Write(_philosophy, Utils::GetPlayingStyleString(static_cast<int>(user->PreferredPlaystyle)));
    UpdateText();
    Write(_transferProfits, Utils::GetFormattedCurrency(user->playerSales));
    Write(_transferLoss, Utils::GetFormattedCurrency(user->playerPurchases));
    // Sales are widened before the subtraction, so the difference isn't worked out in a narrower
    // type. Purchases above sales give a negative net: 5,000,000 less 8,000,000 is -3,000,000.
    Write(_transferNet, Utils::GetFormattedCurrency(static_cast<int64_t>(user->playerSales) - user->playerPurchases));

    // Career totals are worked out here on every full refresh. The current record is set first and
    // the others are added on top, so this order must stay. One title now and two in an older
    // spell show as 3. Either source may be null; with neither, the default record is shown.
    TRVUserClubRecord total;
    if (user->_currentClubRecords) total.SetFromRecord(*user->_currentClubRecords);
    if (user->_playerClubRecords)
        for (const TRVUserClubRecord& spell : *user->_playerClubRecords) total.AddToRecord(spell);
    Write(_leagueTitlesText, std::to_string(total.leagueTitles));
    Write(_cupWinsText, std::to_string(total.cupWins));
    Write(_promotions, std::to_string(total.promotions));
    Write(_relegations, std::to_string(total.relegations));
    Write(_matchStatsText, Utils::GetRecordAsString(&total));

    if (_badge) {
        // Hidden without a club, so the badge of a former one doesn't linger; SetBadge is reached
        // only with a club to draw.
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
    if (careerStatsPanel) careerStatsPanel->PopulateHistory();
    UpdateAgentDetails();
}

// Runs at the end of BringIn and also alone when the agent changes, which is why it sets the
// rating again and fetches the user itself.
void MyProfilePanel::UpdateAgentDetails()
{
    TRVUser* user = User();
    if (!user) return;
    if (_ratingTextCol) _ratingTextCol->SetRating(static_cast<int32_t>(user->GetRating()));
    // An agent id of -1 means there is none. The return skips the face, the expiry and the job
    // button, so those keep their last state.
    if (user->GetAgent() == -1) {
        Shown(noAgent, true);
        Shown(hasAgent, false);
        return;
    }
    if (agentAvatar) agentAvatar->SetFromSeed(Utils::GetAgentAvatar(user->GetAgent()));
    // The date is taken from the end of the current season, not from a value stored with the
    // agent.
    Write(agentContractExpiry, DateManager::GetEndOfSeasonDate().ToString("M/d/yyyy"));
    Shown(hasAgent, true);
    Shown(noAgent, false);
    if (!findJobsButton) return;
    findJobsButton->gameObject()->SetActive(true);
    // Without a club the search is always open; with one, not while the agent's answer waits.
    const bool waiting = MailManager::DoesMailExist(MailType::AgentJobOffer) || MailManager::DoesMailExist(MailType::AgentJobFind);
    findJobsButton->SetInteractable(!MyClub() || !waiting);
}

// With a club, the search has to pass the waiting period first; without one it goes straight to
// DoJobSearch.
void MyProfilePanel::OnFindJobs()
{
    TRVUser* user = User();
    if (!user) return;
    if (MyClub()) {
        const std::string start = user->_currentClubRecords ? user->_currentClubRecords->_startDate : "";
        const std::optional<host::Date> since = host::Date::Parse(start);
        // A start date that can't be parsed ends the request with a log entry only, because the
        // days at the club can't be counted from it.
        if (!since) {
            host::Log::Warning("Not a valid date");
            return;
        }
        // The limit itself is enough: after 89 days the agent answers that there are no jobs,
        // after 90 the search goes ahead.
        if (host::Date::DaysBetween(*since, DateManager::GetDate()) < kDaysBeforeJobSearch) {
            TickerTapeList::NewMessage(user->GetAgent(), TickerTapePanelType::AgentNoJobs, std::nullopt, std::string("ButtonOkay"), 0);
            return;
        }
    }
    DoJobSearch();
}

// Only posts the agent's opening message and updates the button; the waiting period is checked in
// OnFindJobs, so a direct call skips it.
void MyProfilePanel::DoJobSearch()
{
    TRVUser* user = User();
    if (!user) return;
    TickerTapeList::NewMessage(user->GetAgent(), TickerTapePanelType::AgentJobSearchIntro, std::nullopt, std::string("ButtonOkay"), 0);
    UpdateAgentDetails();
    // Must follow UpdateAgentDetails, which sets the button from the mails present and could leave
    // it usable. The lock holds until the next UpdateAgentDetails decides again.
    if (MyClub() && findJobsButton) findJobsButton->SetInteractable(false);
}

void MyProfilePanel::OnSaveAndQuit() { QuitOnceSaved(true); }

void MyProfilePanel::OnShowLeaderboard() { host::GameServices::Current().ShowLeaderboard(AchievementManager::kLeaderboardID); }

// Only opens the editor. The new face arrives through OnUserAvatarChanged, which runs
// UpdateYourProfile while the panel is listening.
void MyProfilePanel::OnEditAvatar()
{
    if (PanelManager::Instance) PanelManager::Instance->ShowAvatarEditorPopUp();
}

// The flag picks the name to edit: false for the first name here, true for the surname below. The
// result comes back through OnYourNameChanged, not from this call.
void MyProfilePanel::OnEditFirstName()
{
    if (PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(false);
}

void MyProfilePanel::OnEditSurname()
{
    if (PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(true);
}

void MyProfilePanel::OnViewRecords()
{
    // The cast also covers a missing panel: a null or a panel of another type both end as null,
    // and the press does nothing.
    auto* records = PanelManager::Instance ? dynamic_cast<RecordsPanel*>(PanelManager::Instance->GetRecordsPanel()) : nullptr;
    if (!records) return;
    // Cleared before BringIn so that a club history left from an earlier use isn't carried into
    // this opening.
    records->clubHistory.reset();
    records->BringIn();
}

// ---- The compact card.

ui::Part ProfileSmall::MakeCard(const std::string& name, ui::Placement place)
{
    // Child names are built from the card's name, so cards with different names can share one
    // layout. Bind relies on the suffixes " Face", " Name" and " Rating".
    return MakePart(PartKind::Rect, name, place).Children({
        MakePart(PartKind::Rect, name + " Face", Between({0, 0}, {0.3f, 1})),
        // White: the card stands on title bars.
        MakePart(PartKind::Text, name + " Name", Between({0.32f, 0}, {0.75f, 1})).Style("Caption"),
        Rating(name + " Rating", {0.77f, 0.1f}, {1, 0.9f}),
    });
}

// Call with the name given to MakeCard. It returns null if the layout has no such card, so a
// screen without one can still call it, but must test the result.
ProfileSmall* ProfileSmall::Bind(const ui::BuiltLayout& built, const std::string& name)
{
    host::GameObject* object = built.Find(name);
    if (!object) return nullptr;
    auto* card = object->AddComponent<ProfileSmall>();
    card->_nameText = built.Get<host::Text>(name + " Name");
    card->_avatar = Avatar::Create(built.Find(name + " Face"), 40.0f);
    card->_ratingTextCol = MakeRating(built, name + " Rating");
    card->_ratingText = card->_ratingTextCol->rating;
    return card;
}

// Gives the first fill whether or not OnEnable could subscribe; after that the card changes
// through its event handlers.
void ProfileSmall::Start()
{
    UpdateAvatar();
    UpdateFields();
}

// Writes the name as well as the face, which is why both the name and the avatar event lead here.
void ProfileSmall::UpdateAvatar()
{
    const TRVUser* user = User();
    if (!user) return;
    Write(_nameText, user->GetFormalName());
    if (_avatar) _avatar->SetFromSeed(user->_avatar);
}

// The plain text is written only when there is no RatingColour, as the two share one text. The
// fraction is dropped, as on the full panel.
void ProfileSmall::UpdateFields()
{
    const TRVUser* user = User();
    if (!user) return;
    const auto rating = static_cast<int32_t>(user->GetRating());
    if (_ratingTextCol) _ratingTextCol->SetRating(rating);
    else Write(_ratingText, std::to_string(rating));
}

// Two of the events belong to the current user and one to the game controller, so nothing is
// subscribed unless both exist. The flag then stays false and the next enable tries again. It also
// stops a second enable from overwriting live tokens.
void ProfileSmall::OnEnable()
{
    TRVUser* user = User();
    if (!GameController::Instance || !user || m_listening) return;
    m_listening = true;
    // Club, badge, reputation and agent changes refresh only the rating; avatar and name changes
    // refresh only the face and name.
    m_clubToken = GameController::Instance->ClubChanged.Subscribe([this] { UpdateFields(); });
    m_badgeToken = user->BadgeChanged.Subscribe([this] { UpdateFields(); });
    m_repToken = user->ReputationChanged.Subscribe([this] { UpdateFields(); });
    m_agentToken = AgentChoice::AgentChangedEvent.Subscribe([this] { UpdateFields(); });
    m_avatarToken = CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([this] { UpdateAvatar(); });
    m_nameToken = TextEntryPopUp::OnYourNameChanged.Subscribe([this] { UpdateAvatar(); });
}

void ProfileSmall::OnDisable()
{
    // Without a successful OnEnable the tokens mean nothing, so there is nothing to take back.
    if (!m_listening) return;
    m_listening = false;
    // The controller may already be gone at shutdown, so it is tested first, and so is the user
    // below; the static events in between need no test.
    if (GameController::Instance) GameController::Instance->ClubChanged.Unsubscribe(m_clubToken);
    AgentChoice::AgentChangedEvent.Unsubscribe(m_agentToken);
    CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(m_avatarToken);
    TextEntryPopUp::OnYourNameChanged.Unsubscribe(m_nameToken);
    if (TRVUser* user = User()) {
        user->BadgeChanged.Unsubscribe(m_badgeToken);
        user->ReputationChanged.Unsubscribe(m_repToken);
    }
}
