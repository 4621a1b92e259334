/*
 * Builds the career options screen from a declared layout, in a landscape and a portrait form, and
 * wires its buttons to the jobs screen, the club creation panel and the quit question. Register
 * hands both layouts to the framework, while Create builds one of them, fills the panel's pointers
 * by part name and binds the clicks. While enabled, the panel listens to the user's badge event,
 * and both that event and BringIn refresh the badge and rating through OnBadgeChanged. Update
 * watches the back key and only reveals the quit question; quitting itself needs the confirming
 * button.
 */
#include "screens/career/CareerOptionsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/QuitGame.h"
#include "screens/services/UserAvatar.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"

#include <sstream>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The button hangs 0.18 down from its top edge, so the tops 0.77, 0.56 and 0.35 used below give
// 0.59-0.77, 0.38-0.56 and 0.17-0.35, each 0.03 apart. A new option has to keep that spacing or it
// overlaps its neighbour.
Part Option(const char* name, const char* term, float top)
{
    return MakePart(PartKind::Button, name, Between({0.1f, top - 0.18f}, {0.9f, top})).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

// Looked up afresh on each call, and null while there is no data manager or no current user, so
// callers must test it.
TRVUser* User() { return DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr; }

// Part names are the link to Create, which finds and binds parts by these exact strings; a rename
// has to be made in both places.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "CareerOptions" : "CareerOptionsPort";
    const host::Vector2 cardMin = landscape ? host::Vector2{0.25f, 0.06f} : host::Vector2{0.06f, 0.22f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.75f, 0.94f} : host::Vector2{0.94f, 0.78f};
    // Made ahead of the tree because its cost text is added as a child before the button is placed
    // in the card.
    Part any = Option("Career Options Any Club", "CareerOptionsAnyClub", 0.56f);
    any.children.push_back(MakePart(PartKind::Text, "Career Options Any Club Cost", Between({0.75f, 0}, {0.98f, 1})).Style("Body"));
    layout.root = MakePart(PartKind::Image, "Career Options", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Career Options Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Rect, "Career Options Face", Between({0.03f, 0.8f}, {0.17f, 0.97f})),
            MakePart(PartKind::Text, "Career Options Title", Between({0.18f, 0.88f}, {0.8f, 0.97f})).Term("CareerOptionsTitle").Style("Body"),
            MakePart(PartKind::Text, "Career Options Badge", Between({0.18f, 0.8f}, {0.8f, 0.88f})).Style("Body"),
            MakePart(PartKind::Image, "Career Options Rating", Between({0.82f, 0.82f}, {0.97f, 0.95f})).Sprite("RoundedPanel").Children({
                MakePart(PartKind::Text, "Career Options Rating Text", ui::Fill()).Style("Body"),
            }),
            Option("Career Options Jobs", "CareerOptionsJobs", 0.77f),
            any,
            Option("Career Options Found Club", "CareerOptionsFoundClub", 0.35f),
        }),
        MakePart(PartKind::Image, "Career Options Quit", Between({0.2f, 0.3f}, {0.8f, 0.7f})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Career Options Quit Text", Between({0.05f, 0.5f}, {0.95f, 0.95f})).Term("QuitGameQuestion").Style("Body"),
            MakePart(PartKind::Button, "OnDoQuit", Between({0.05f, 0.08f}, {0.45f, 0.4f})).Term("Yes").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Button, "Career Options Stay", Between({0.55f, 0.08f}, {0.95f, 0.4f})).Term("No").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
    });
    // The same five names that Create binds to actions.
    layout.handlers = {"Career Options Jobs", "Career Options Any Club", "Career Options Found Club", "OnDoQuit",
                       "Career Options Stay"};
    return layout;
}

} // namespace

// Each form is built once, on first use, and lives until the program ends, so the returned
// reference stays valid.
const ui::ScreenLayout& CareerOptionsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void CareerOptionsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

CareerOptionsPanel* CareerOptionsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the pointers and bindings below are complete, then switched on at the
    // end.
    root->SetActive(false);
    auto* panel = root->AddComponent<CareerOptionsPanel>();
    // The face just made.
    Avatar::Create(built.Find("Career Options Face"), 70.0f)->gameObject()->AddComponent<UserAvatar>();
    panel->anyClubBtn = built.Find("Career Options Any Club");
    panel->anyClubCost = built.Find("Career Options Any Club Cost");
    panel->currentBadgeName = built.Get<host::Text>("Career Options Badge");
    panel->playerRating = built.Get<host::Text>("Career Options Rating Text");
    panel->playerRatingCol = built.Find("Career Options Rating")->AddComponent<RatingColour>();
    panel->playerRatingCol->rating = panel->playerRating;
    panel->quitWarning = built.Find("Career Options Quit");
    panel->quitWarning->SetActive(false);
    panel->foundClubBtn = built.Find("Career Options Found Club");
    // The target is looked up at the click, not here, so a jobsScreen or clubCreation assigned
    // after Create still takes effect.
    built.Bind("Career Options Jobs", [panel] {
        if (JobsScreen_Panel* jobs = panel->Jobs()) jobs->OnCarrerMode(JobLists::CareerModeSelection::Standard);
    });
    built.Bind("Career Options Any Club", [panel] {
        if (JobsScreen_Panel* jobs = panel->Jobs()) jobs->OnChooseAnyClub();
    });
    built.Bind("Career Options Found Club", [panel] {
        if (panel->clubCreation) panel->clubCreation->BringIn();
    });
    built.Bind("OnDoQuit", [panel] { panel->OnDoQuit(); });
    built.Bind("Career Options Stay", [panel] { panel->quitWarning->SetActive(false); });
    root->SetActive(true);
    return panel;
}

void CareerOptionsPanel::OnEnable()
{
    BasePanel::OnEnable();
    TRVUser* user = User();
    // A second subscription would overwrite the token of the first, which could then no longer be
    // removed.
    if (!user || m_listening) return;
    m_badgeToken = user->BadgeChanged.Subscribe([this] { OnBadgeChanged(); });
    m_listening = true;
}

void CareerOptionsPanel::OnDisable()
{
    if (TRVUser* user = User(); user && m_listening) user->BadgeChanged.Unsubscribe(m_badgeToken);
    m_listening = false;
    BasePanel::OnDisable();
}

void CareerOptionsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only a call by the manager resets these two; otherwise they stay as they were.
    if (calledByManager) {
        if (anyClubBtn) anyClubBtn->SetActive(true);
        if (anyClubCost) anyClubCost->SetActive(false);
    }
    // The hub's scenes found no clubs.
    if (foundClubBtn) foundClubBtn->SetActive(clubCreation != nullptr);
    // Badge changes made while the panel was disabled were not heard, so the texts are refreshed
    // here.
    OnBadgeChanged();
}

// Null when neither source has a jobs screen, or when the manager's panel is of another class; the
// button then does nothing.
JobsScreen_Panel* CareerOptionsPanel::Jobs() const
{
    if (jobsScreen) return jobsScreen;
    PanelManager* manager = PanelManager::Instance.Get();
    return manager ? dynamic_cast<JobsScreen_Panel*>(manager->GetPanelByKind(ui::ScreenKind::JobsScreenPanel)) : nullptr;
}

void CareerOptionsPanel::OnBadgeChanged()
{
    const TRVUser* user = User();
    if (!user) return;
    if (currentBadgeName) currentBadgeName->SetText(host::Localisation::Get(user->GetCoachingLevelString()));
    const float rating = user->GetRating();
    if (playerRating) {
        // A stream drops trailing zeros: 72.5 shows as "72.5" and 72.0 as "72". The colour below
        // uses the whole part, 72 in both cases.
        std::ostringstream text;
        text << rating;
        playerRating->SetText(text.str());
    }
    if (playerRatingCol) playerRatingCol->UpdateColour(static_cast<int32_t>(rating));
}

void CareerOptionsPanel::Update()
{
    if (!host::Input::GetKeyUp(host::KeyCode::Escape) || IsTransitioning() || !quitWarning) return;
    // The user creation warning takes precedence: while it is up, the key does not open the quit
    // question.
    if (PanelManager::Instance && PanelManager::Instance->IsUserCreationWarningActive()) return;
    quitWarning->SetActive(true);
}

void CareerOptionsPanel::OnDoQuit() { QuitOnceSaved(false); }
