/*
 * Declares the facilities screen for both orientations, builds it into live objects and fills it
 * from the club. Part names link the two halves: MakeLayout gives them, and Create looks them up
 * to wire texts, images and buttons to the panel and its snapshot. Create leaves the panel's
 * figures unset; BringIn fills them and decides whether the upgrade can be pressed. A press hands
 * the next level and its cost to the pop-up.
 */
#include "ui/stadium/StadiumFacilities_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/stadium/FacilitiesSnapshot.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"

#include <cmath>
#include <string>

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

// Sets both how many squares LevelRow draws and how many Create looks up, so the two stay equal.
constexpr int kFacilityLevels = 6;
const char* const kScreen = "Stadium Facilities";

// Names count from 1 while i counts from 0: index 0 is "Facilities Summary Level 1". LevelRow and
// Create both take the name from here, so the lookup matches.
std::string LevelImage(int i) { return "Facilities Summary Level " + std::to_string(i + 1); }

Part Line(const std::string& name) { return MakePart(PartKind::Text, name, Between({0.02f, 0}, {0.98f, 1})).Style("Body"); }

// One square per facility level, coloured by what the club owns.
Part LevelRow()
{
    std::vector<Part> squares{MakePart(PartKind::Text, "Facilities Summary Levels Label", Between({0.02f, 0}, {0.4f, 1}))
                                  .Term("StadiumFacilitiesLevel")
                                  .Style("Body")};
    // The squares share the 0.58 to the right of the label: each slot is about 0.097 wide, less
    // 0.01 at either side. The first runs from 0.41 to about 0.487 and the last ends at 0.97.
    const float width = 0.58f / kFacilityLevels;
    for (int i = 0; i < kFacilityLevels; ++i) {
        const float left = 0.4f + width * static_cast<float>(i);
        squares.push_back(MakePart(PartKind::Image, LevelImage(i), Between({left + 0.01f, 0.15f}, {left + width - 0.01f, 0.85f}))
                              .Sprite("RoundedPanel"));
    }
    return MakePart(PartKind::Rect, "Facilities Summary Levels", Between({0, 0}, {1, 1})).Children(std::move(squares));
}

Part ReputationRow()
{
    Part row = ClubScreenParts::RatedRow("Facilities Snapshot Reputation Row", "Reputation", "Facilities Snapshot Reputation");
    // The star is added to the finished row as one more child near its right edge; Create finds it
    // by this name and hands it to the snapshot.
    row.children.push_back(MakePart(PartKind::Image, "Facilities Snapshot Star", Between({0.91f, 0.15f}, {0.99f, 0.85f})).Sprite("IconStar").Style("Progress"));
    return row;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    // Top edge of the upgrade button. The cards above it start 0.02 higher, so raising this moves
    // their lower edges too.
    const float buttonTop = landscape ? 0.12f : 0.085f;
    // Landscape: the snapshot on the left, the facilities on the right; portrait: one above the other.
    const host::Vector2 headMin = landscape ? host::Vector2{0.02f, buttonTop + 0.02f} : host::Vector2{0.02f, 0.58f};
    // Side by side, the cards leave a gap from 0.42 to 0.44 across; stacked, one from 0.565 to
    // 0.58 in height. Moving one edge means moving its neighbour in the other card.
    const host::Vector2 headMax = landscape ? host::Vector2{0.42f, top} : host::Vector2{0.98f, top};
    const host::Vector2 bodyMin = landscape ? host::Vector2{0.44f, buttonTop + 0.02f} : host::Vector2{0.02f, buttonTop + 0.02f};
    const host::Vector2 bodyMax = landscape ? host::Vector2{0.98f, top} : host::Vector2{0.98f, 0.565f};
    std::vector<Part> children{
        ClubScreenParts::TopBar(kScreen, "StadiumFacilities", landscape),
        ClubScreenParts::Card("Facilities Snapshot", headMin, headMax,
                              {Line("Facilities Snapshot Club"), Line("Facilities Snapshot Date"), Line("Facilities Snapshot Level"),
                               Line("Facilities Snapshot Capacity"), ReputationRow()}),
        ClubScreenParts::Card("Facilities Summary", bodyMin, bodyMax,
                              {Line("Facilities Summary Ground"), Line("Facilities Summary Capacity"), Line("Facilities Summary Funds"),
                               Line("Facilities Summary Rating"), Line("Facilities Summary Cost"),
                               ClubScreenParts::Row("Facilities Summary Revenue Row", "MatchdayRevenuePerHead", {"Facilities Summary Revenue"}),
                               LevelRow()}),
        ClubScreenParts::Button("Facilities Summary Upgrade", "UpgradeButton", {0.3f, 0.02f}, {0.7f, buttonTop}, "ButtonGold"),
    };
    ui::ScreenLayout layout;
    layout.name = landscape ? "StadiumFacilitiesPanel" : "StadiumFacilitiesPanelPort";
    layout.root = MakePart(PartKind::Image, kScreen, ui::Fill()).Style("Backdrop").Children(std::move(children));
    // These are the two names Create binds; one renamed here has to be renamed there and on its
    // button.
    layout.handlers = {"Stadium Facilities Back", "Facilities Summary Upgrade"};
    return layout;
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

const ui::ScreenLayout& StadiumFacilities_Panel::Layout(bool landscape)
{
    // Both layouts are built on the first call, whichever is asked for, and kept for the life of
    // the program, so the returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void StadiumFacilities_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

StadiumFacilities_Panel* StadiumFacilities_Panel::Create(host::GameObject* parent, bool landscape, FacilitiesUpgradePopUp* popUp)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive while components are added and their fields set, so that they become active
    // only once everything is wired.
    root->SetActive(false);
    auto* snapshot = built.Find("Facilities Snapshot")->AddComponent<FacilitiesSnapshot>();
    snapshot->clubName = built.Get<host::Text>("Facilities Snapshot Club");
    snapshot->date = built.Get<host::Text>("Facilities Snapshot Date");
    snapshot->stadiumLevel = built.Get<host::Text>("Facilities Snapshot Level");
    snapshot->capacity = built.Get<host::Text>("Facilities Snapshot Capacity");
    snapshot->reputation = built.Get<host::Text>("Facilities Snapshot Reputation");
    snapshot->reputationCol = ClubScreenParts::RatedCell(built, "Facilities Snapshot Reputation");
    snapshot->reputationStar = built.Find("Facilities Snapshot Star");
    snapshot->badge = built.Find("Stadium Facilities Badge")->AddComponent<ClubBadge>();

    auto* panel = root->AddComponent<StadiumFacilities_Panel>();
    panel->location = built.Get<host::Text>("Facilities Summary Ground");
    panel->capacitySmall = built.Get<host::Text>("Facilities Summary Capacity");
    panel->developmentBudgetRemaining = built.Get<host::Text>("Facilities Summary Funds");
    panel->ratingText = built.Get<host::Text>("Facilities Summary Rating");
    panel->upgradeText = built.Get<host::Text>("Facilities Summary Cost");
    panel->matchdayRevenuePerHead = built.Get<host::Text>("Facilities Summary Revenue");
    // Pushed in level order, because BringIn compares an image's index with the club's level.
    for (int i = 0; i < kFacilityLevels; ++i) panel->upgardeImages.push_back(built.Get<host::Image>(LevelImage(i)));
    panel->upgradeButton = built.Get<host::Button>("Facilities Summary Upgrade");
    panel->facilitiesUpgradePopUp = popUp;
    // Without a pop-up the upgrade has nowhere to go, so its button is hidden; OnUpgradeFacilities
    // tests for the pop-up as well.
    panel->upgradeButton->gameObject()->SetActive(popUp != nullptr);
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Stadium Facilities Back", [panel] { panel->Dismiss(); });
    // The handlers keep a plain pointer to the panel, a component of the root built here, so they
    // must not be moved to an object that outlives that root.
    built.Bind("Facilities Summary Upgrade", [panel] { panel->OnUpgradeFacilities(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void StadiumFacilities_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Fetched on every call, even one the manager did not make, because CanUpgradeFacilities reads
    // it; the figures below wait for a manager's call.
    myClub = World::MyClub();
    if (!calledByManager || !myClub) return;
    Club& club = *myClub;
    SetText(location, club.GetGroundName());
    SetText(capacitySmall, Utils::StringFormat(host::Localisation::Get("CapacityAmount"),
                                               NumberFormat::Format(static_cast<int64_t>(club.GetCapacity(true)), "#,#")));
    SetText(developmentBudgetRemaining,
            Utils::StringFormat(host::Localisation::Get("AvailableFundsAmount"),
                                Utils::GetFormattedCurrency(club.GetFinanceController().GetRemainingTransferBudget(true))));
    SetText(ratingText, club.GetStadiumFacilitiesRatingString(true));
    SetText(upgradeText, Utils::StringFormat(host::Localisation::Get("CostUpgradeFacilities"), club.GetFacilitiesUpgradeCost()));
    // The fraction is cut toward zero, not rounded: 12.9 shows as 12.
    SetText(matchdayRevenuePerHead,
            Utils::GetFormattedCurrency(static_cast<int32_t>(std::trunc(club.GetMatchdayRevenuePerHead()))));
    // At level 3, images 0 to 2 get ownedCol and images 3 to 5 get unownedCol.
    for (size_t i = 0; i < upgardeImages.size(); ++i)
        if (upgardeImages[i]) upgardeImages[i]->SetColor(static_cast<int>(i) < club._facilitiesLevel ? ownedCol : unownedCol);
    // Decided only at this moment; a job begun while the panel is up does not change the button
    // here, so the press tests again.
    if (upgradeButton) upgradeButton->SetInteractable(CanUpgradeFacilities());
}

// Needs a club, facilities that FacilitiesWindow counts as upgradable, and no facilities job
// already present for that club. The null test comes first because the other two dereference
// myClub.
bool StadiumFacilities_Panel::CanUpgradeFacilities() const
{
    return myClub && FacilitiesWindow::Upgradable(*myClub) &&
           !ConstructionController::JobExists(myClub->_clubID, ConstructionType::facilities);
}

void StadiumFacilities_Panel::OnUpgradeFacilities()
{
    if (!facilitiesUpgradePopUp || !CanUpgradeFacilities()) return;
    // The details go in before Open so that the pop-up appears with this upgrade. The target is
    // one above the owned level, so level 3 asks for 4; myClub cannot be null here, as
    // CanUpgradeFacilities has just tested it.
    facilitiesUpgradePopUp->SetUpgradeDetails(ConstructionType::facilities, myClub->_facilitiesLevel + 1,
                                              myClub->GetFacilitiesUpgradeCost(), false);
    facilitiesUpgradePopUp->Open();
}
