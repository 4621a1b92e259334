/*
 * Builds the staff card screen and shows, for one staff member, the sections and buttons of that
 * member's role. The layout is a tree of named parts, declared once per orientation, in which
 * sections of different roles overlap in one pane. Create builds it, Bind finds the parts by name
 * and attaches the section components, and HideEverything turns them all off. Open chooses a card
 * by the staff member's club and sets the member before bringing the card in. SetStaff then finds
 * the pop-ups and refreshes the panels, where hiding everything has to come before ShowForRole
 * turns one role's set on.
 */
#include "screens/career/MyStaffDataCard.h"

#include "screens/career/ScoutPanel.h"
#include "screens/career/ScoutedPlayersPanel.h"
#include "screens/career/SportsScientistPanel.h"
#include "screens/career/U23ManagerPanel.h"
#include "ui/framework/ScrollList.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "screens/career/CoachAssiantInfoPanel.h"
#include "screens/career/StaffDataCard.h"
#include "screens/career/StaffDataCardCommercial.h"
#include "screens/career/StaffDataCardInjuredPlayers.h"
#include "screens/career/StaffDataCardManagerRecord.h"
#include "screens/career/StaffDataCardTactical.h"
#include "screens/career/StaffDataCardTrainingFocus.h"
#include "screens/career/StaffDataCardTrainingInfo.h"
#include "screens/career/StaffDataCardTrainingIntensity.h"
#include "screens/career/StaffTrainingPopUp.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/matchday/ForceTacticsPopUp.h"
#include "screens/messages/PhysioPopUp.h"
#include "screens/services/PurchasePopup.h"
#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingFocus.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Where the sections go: a rectangle of the screen, and points inside it from 0 to 1.
struct Pane {
    host::Vector2 min;
    host::Vector2 max;
    // Turns a point of the pane into a point of the screen: for a pane from 0.51 to 0.99 across, x
    // = 0.5 gives 0.51 + 0.48 * 0.5 = 0.75. Nothing is clamped, so a value above 1 lands outside
    // the pane.
    host::Vector2 At(float x, float y) const { return {min.x + (max.x - min.x) * x, min.y + (max.y - min.y) * y}; }
};

// A card whose rows share its height equally from the top down: with five lines each is 0.2 high
// and the third spans 0.4 to 0.6. Each line pairs the name of a text part with the term of its
// label. A null label leaves the label cell out and lets the text start at 0.03 instead of 0.47,
// so it gets the whole row.
Part Box(const std::string& name, const Pane& pane, float bottom, float top, std::vector<std::pair<std::string, const char*>> lines)
{
    std::vector<Part> rows;
    const float height = 1.0f / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const float rowTop = 1.0f - height * static_cast<float>(i);
        const auto& [part, label] = lines[i];
        std::vector<Part> cells;
        if (label) cells.push_back(MakePart(PartKind::Text, part + " Label", Between({0.03f, 0}, {0.45f, 1})).Term(label).Style("Body"));
        cells.push_back(MakePart(PartKind::Text, part, Between({label ? 0.47f : 0.03f, 0}, {0.97f, 1})).Style("Body"));
        rows.push_back(MakePart(PartKind::Rect, part + " Row", Between({0, rowTop - height}, {1, rowTop})).Children(std::move(cells)));
    }
    return MakePart(PartKind::Image, name, Between(pane.At(0, bottom), pane.At(1, top), 2)).Sprite("RoundedPanel").Style("Card").Children(std::move(rows));
}

// A button of the role; one whose screen is not built yet shows greyed, without a press.
Part ActionButton(const std::string& name, const char* term, const Pane& pane, bool second, bool pressable)
{
    // Two buttons fit side by side in the bottom tenth of the pane, the first from 0 to 0.49 and
    // the second from 0.51 to 1.
    const float left = second ? 0.51f : 0.0f;
    const ui::Placement place = Between(pane.At(left, 0), pane.At(left + 0.49f, 0.1f), 2);
    if (pressable) return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonBlue");
    return MakePart(PartKind::Image, name, place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, name + " Label", ui::Fill(8)).Term(term).Style("Body"),
    });
}

// A rectangle for a list section, filled by code.
Part ListBox(const std::string& name, const Pane& pane)
{
    return MakePart(PartKind::Rect, name, Between(pane.At(0, 0.12f), pane.At(1, 0.56f)));
}

// A titled list inside a section's box, between two heights of it.
Part TitledList(const std::string& name, const char* term, float bottom, float top)
{
    // The bare name belongs to the lower 0.8 of the area, not to the area itself, so code that
    // looks it up gets a rectangle for rows that leaves the title uncovered.
    return MakePart(PartKind::Rect, name + " Area", Between({0, bottom}, {1, top})).Children({
        MakePart(PartKind::Text, name + " Title", Between({0.02f, 0.82f}, {0.98f, 1})).Term(term).Style("Caption"),
        MakePart(PartKind::Rect, name, Between({0, 0}, {1, 0.8f})),
    });
}

// The sports scientist's tired and rusty players, one list above the other.
Part ScientistBox(const Pane& pane)
{
    return MakePart(PartKind::Rect, "Staff Scientist Box", Between(pane.At(0, 0.12f), pane.At(1, 1.0f))).Children({
        TitledList("Staff Low Fitness", "LowFitnessPlayers", 0.5f, 1.0f),
        TitledList("Staff Low Sharpness", "LowSharpnessPlayers", 0.0f, 0.5f),
    });
}

// A titled list of prospects below the tactics: the under-23 squad or the academy's scholars.
Part ProspectBox(const std::string& name, const std::string& list, const char* title, const Pane& pane)
{
    // Starts above the buttons, which end at 0.1, and stops at 0.56, where the tactical box
    // begins, because the under-23 and academy roles show both boxes at once.
    return MakePart(PartKind::Rect, name, Between(pane.At(0, 0.12f), pane.At(1, 0.56f))).Children({
        TitledList(list, title, 0.0f, 1.0f),
    });
}

// The chief scout's search slots side by side, above the players being scouted.
Part ScoutBox(const Pane& pane)
{
    std::vector<Part> slots;
    // Each slot is 0.32 wide with a gap of 0.02 after it, so slot 1 runs from 0.34 to 0.66 and
    // slot 2 ends exactly at 1. A fourth slot would start at 1.02, outside the box.
    for (int i = 0; i < ScoutPanel::SlotCount; ++i) {
        const float left = 0.34f * static_cast<float>(i);
        slots.push_back(ScoutPanel::SlotPart("Card ", i, Between({left, 0}, {left + 0.32f, 1})));
    }
    return MakePart(PartKind::Rect, "Staff Scout Box", Between(pane.At(0, 0.58f), pane.At(1, 1.0f))).Children(std::move(slots));
}

// A term's index becomes the number of its toggle, and GroupedToggles hands the toggles on in that
// order, so reordering the words alone would change which choice each word stands for. TrainingBox
// passes the lengths 4 and 3 by hand; a larger count would read past the end of the array.
const char* const kFocusTerms[] = {"Defending", "Possession", "Attacking", "Finishing"};
const char* const kIntensityTerms[] = {"VeryIntense", "Balanced", "Relaxed"};

// A heading and one toggle per choice side by side, on a light strip so the boxes show.
Part ToggleRow(const std::string& name, const char* title, const char* const* terms, int count, float bottom, float top)
{
    std::vector<Part> toggles;
    const float width = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float left = width * static_cast<float>(i);
        toggles.push_back(MakePart(PartKind::Toggle, name + " " + std::to_string(i), Between({left, 0}, {left + width, 1}, 4))
                              .Term(terms[i])
                              .Style("Line"));
    }
    // `bottom` and `top` are heights in the enclosing box, but the children are placed by heights
    // in this row, so the midpoint is converted back. For 0.68 to 0.98 the middle is 0.83 and
    // (0.83 - 0.68) / 0.3 = 0.5: the title gets the upper half and the toggles the lower.
    const float middle = bottom + (top - bottom) * 0.5f;
    return MakePart(PartKind::Rect, name + " Area", Between({0.02f, bottom}, {0.98f, top})).Children({
        MakePart(PartKind::Text, name + " Title", Between({0, (middle - bottom) / (top - bottom)}, {1, 1})).Term(title).Style("Body"),
        MakePart(PartKind::Image, name, Between({0, 0}, {1, (middle - bottom) / (top - bottom)})).Sprite("RoundedPanel").Style("Paper").Children(std::move(toggles)),
    });
}

// A label and a bar from 0 to 100 %.
Part BarRow(const std::string& name, const char* label, float bottom, float top)
{
    // The slider carries the bare name, which Bind looks up, while the row and the label take
    // suffixes to stay distinct. The bar uses the middle half of the row's height.
    return MakePart(PartKind::Rect, name + " Row", Between({0.02f, bottom}, {0.98f, top})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.45f, 1})).Term(label).Style("Body"),
        MakePart(PartKind::Slider, name, Between({0.47f, 0.25f}, {1, 0.75f})).Style("Progress"),
    });
}

// The coach's training: the squad's focus and intensity, with its injuries, sharpness and
// condition; it takes the place of his tactics while shown.
Part TrainingBox(const Pane& pane)
{
    // Covers exactly the heights that the tactical, extra info and coach assistant boxes fill
    // between them, 0.12 to 1, which is why ShowTraining hides those three while this one is up.
    // The strip below stays free, so the schedule button that opened the training can still be
    // pressed to close it.
    return MakePart(PartKind::Image, "Staff Training Box", Between(pane.At(0, 0.12f), pane.At(1, 1.0f), 2))
        .Sprite("RoundedPanel")
        .Style("Card")
        .Children({
            ToggleRow("Staff Focus", "TrainingFocus", kFocusTerms, 4, 0.68f, 0.98f),
            ToggleRow("Staff Intensity", "TrainingIntensity", kIntensityTerms, 3, 0.37f, 0.67f),
            MakePart(PartKind::Rect, "Staff Training Injured Row", Between({0.02f, 0.25f}, {0.98f, 0.36f})).Children({
                MakePart(PartKind::Text, "Staff Training Injured Label", Between({0, 0}, {0.45f, 1})).Term("TrainingInjured").Style("Body"),
                MakePart(PartKind::Text, "Staff Training Injured", Between({0.47f, 0}, {1, 1})).Style("Body"),
            }),
            BarRow("Staff Training Sharpness", "TrainingSharpness", 0.13f, 0.24f),
            BarRow("Staff Training Condition", "TrainingCondition", 0.02f, 0.12f),
        });
}

// `pressable` decides whether ActionButton makes a real button or a plain image with a label.
// `name` is more than a caption: SecondSlot and Bind both match on it.
struct RoleButton {
    const char* name;
    const char* term;
    bool pressable;
};

// These share just two places on the screen and so lie on top of each other until ShowForRole
// shows the ones of a single role.
const std::vector<RoleButton> kButtons = {
    {"Staff Meet Manager", "MeetManager", true},
    {"Staff Playing Style", "SetPlayingStyle", true},
    {"Staff Training Schedule", "TrainingSchedule", true},
    {"Staff Boost Morale", "BoostSquadMorale", true},
    {"Staff Boost Fitness", "BoostSquadFitness", true},
    {"Staff Shortlist", "ShortlistedPlayers", true},
    {"Staff Rehab", "SquadRehab", true},
    {"Staff Finances", "Finances", true},
    {"Staff Promote", "PromoteStaff", true},
    {"Staff Demote", "DemoteStaff", true},
};

// The buttons on the right of the row; the others share its left.
bool SecondSlot(const std::string& name)
{
    // These are the buttons that can appear beside another one: playing style next to the training
    // schedule, promote next to the morale boost, demote next to the manager's meeting. A new
    // button lands on the left unless it is named here, and would then cover any other left button
    // shown for the same role.
    return name == "Staff Playing Style" || name == "Staff Promote" || name == "Staff Demote";
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    // Landscape puts the card on the left and the role's pane on the right; portrait puts the card
    // above, from 0.52 up, and the pane below, ending at 0.51. The sections are placed by
    // fractions of `pane`, so they need no case of their own for the orientation.
    const Pane card = landscape ? Pane{{0.01f, 0.02f}, {0.49f, top}} : Pane{{0.02f, 0.52f}, {0.98f, top}};
    const Pane pane = landscape ? Pane{{0.51f, 0.02f}, {0.99f, top}} : Pane{{0.02f, 0.01f}, {0.98f, 0.51f}};
    // Several sections claim the same heights of the pane, such as the record and coach assistant
    // boxes, both at 0.12 to 0.42. This works because no role shows the two together; check
    // ShowForRole before giving a role another box.
    std::vector<Part> children = {
        ClubScreenParts::TopBar("Staff Card", "StaffCard", landscape),
        StaffDataCard::CardPart(card.min, card.max),
        Box("Staff Tactical Box", pane, 0.56f, 1.0f,
            {{"Staff Management Style", "ManagementStyle"},
             {"Staff Playing Style Text", "PlayingStyle"},
             {"Staff Formation", "PreferredFormation"},
             {"Staff Mentality", "PossessionMentality"},
             {"Staff Strategy", "DefensiveStrategy"}}),
        Box("Staff Extra Info Box", pane, 0.42f, 0.56f, {{"Staff Extra Info", nullptr}, {"Staff Extra Style", nullptr}}),
        Box("Staff Record Box", pane, 0.12f, 0.42f, {{"Staff Record", "ManagerRecord"}}),
        Box("Staff Coach Assistant Box", pane, 0.12f, 0.42f, {{"Staff Info", nullptr}, {"Staff Info Extra", nullptr}}),
        Box("Staff Commercial Box", pane, 0.12f, 1.0f,
            {{"Staff Sponsorship", "SponsorshipRevenue"},
             {"Staff Commercial Revenue", "CommercialRevenue"},
             {"Staff Gate Receipts", "GateReceiptsPerGame"},
             {"Staff Merchandise", "MerchRevenuePerGame"},
             {"Staff Ticket Price", "AverageTicketPrice"},
             {"Staff Commercial Extra", nullptr}}),
        ListBox("Staff Injuries Box", pane),
        ScientistBox(pane),
        ProspectBox("Staff U23 Box", "Staff U23 List", "U23Players", pane),
        ScoutBox(pane),
        MakePart(PartKind::Rect, "Staff Scouted Box", Between(pane.At(0, 0.12f), pane.At(1, 0.56f))).Children({
            TitledList("Staff Scouted List", "PlayersBeingScouted", 0.0f, 1.0f),
        }),
        ProspectBox("Staff Youth Box", "Staff Youth List", "AcademyManagerProspects", pane),
        TrainingBox(pane),
    };
    for (const RoleButton& button : kButtons)
        children.push_back(ActionButton(button.name, button.term, pane, SecondSlot(button.name), button.pressable));
    ui::ScreenLayout layout;
    layout.name = landscape ? "MyStaffDataCard" : "MyStaffDataCardPort";
    layout.root = MakePart(PartKind::Image, "My Staff Card", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // Bind connects each name here that begins with "Staff", so renaming a button means changing
    // kButtons, this list and Bind together.
    layout.handlers = {"Staff Card Back", "Card Train", "Card Renew", "Card Terminate", "Staff Meet Manager",
                       "Staff Playing Style", "Staff Finances", "Staff Promote", "Staff Demote", "Staff Boost Morale",
                       "Staff Boost Fitness", "Staff Shortlist", "Staff Rehab", "Staff Training Schedule"};
    // Every search slot has three buttons numbered like the slot: slot 0 adds "Card Search Slot
    // 0", "Card Cancel Search 0" and "Card Speed Up Search 0". The number is appended directly,
    // hence the space that ends each prefix.
    for (int i = 0; i < ScoutPanel::SlotCount; ++i)
        for (const char* button : {"Card Search Slot ", "Card Cancel Search ", "Card Speed Up Search "})
            layout.handlers.push_back(button + std::to_string(i));
    return layout;
}

// Fills `slot` only while it is empty and only with a panel of its type; the cast gives null for
// any other panel and the slot stays open. The first match of a walk therefore wins, and a later
// walk adds just what is still lacking.
template <typename Panel>
void TakeIfFirst(Panel*& slot, BasePanel* panel)
{
    if (!slot) slot = dynamic_cast<Panel*>(panel);
}

void OpenShortlist()
{
    // Without a panel manager, or when it returns no shortlist screen, the press only leaves a
    // warning in the log.
    BasePanel* shortlist = PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(ui::ScreenKind::TransferMarketShortlistPanel) : nullptr;
    if (shortlist) shortlist->BringIn();
    else host::Log::Warning("No shortlist to open");
}

// Skips null, so callers can run through a list of objects without checking each one.
void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Three injured players' buttons to a row, from the box's top left.
host::GridLayoutGroup* MakeGrid(host::GameObject* box)
{
    host::RectTransform* grid = host::RectTransform::CreateObject("Staff Injuries Grid", box);
    // The grid is stretched across the box and hangs from its top edge. The size delta of -16
    // around a centred pivot leaves 8 units at either side, the same as the gap above.
    grid->SetAnchors({0, 1}, {1, 1});
    grid->SetPivot({0.5f, 1});
    grid->SetAnchoredPosition({0, -8});
    grid->SetSizeDelta({-16, 0});
    auto* layout = grid->gameObject()->AddComponent<host::GridLayoutGroup>();
    layout->cellSize = {280, 120};
    layout->spacing = {10, 10};
    layout->constraint = host::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    return layout;
}

// A vertical list of rows inside `area`.
ScrollList* MakeList(host::GameObject* area)
{
    // `area` itself becomes the list: the mask is there to clip the rows to its rectangle while
    // the scroll rect moves them up and down.
    area->AddComponent<host::Mask>();
    area->AddComponent<host::ScrollRect>()->SetVertical(true);
    auto* list = area->AddComponent<ScrollList>();
    list->m_additionalItemSpacing = 4.0f;
    return list;
}

// Cells of `cell` in two rows on `grid`, growing to the right.
host::GridLayoutGroup* TwoRows(host::RectTransform* grid, host::Vector2 cell, host::Vector2 spacing)
{
    // Only the rows are fixed, so the number of columns follows from the number of cells: five
    // cells in two rows need three columns.
    auto* layout = grid->gameObject()->AddComponent<host::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = spacing;
    layout->constraint = host::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 2;
    return layout;
}

// The under-23 prospects, the height of `area`.
host::GridLayoutGroup* MakeProspectGrid(host::GameObject* area)
{
    host::RectTransform* grid = host::RectTransform::CreateObject(area->name() + " Grid", area);
    // The anchors span the full height at the left edge. Equal left and right offsets of 8 leave
    // the grid with no width of its own, starting 8 units in, and its cells extend to the right
    // from there.
    grid->SetAnchors({0, 0}, {0, 1});
    grid->SetPivot({0, 1});
    grid->SetOffsetMin({8, 0});
    grid->SetOffsetMax({8, 0});
    return TwoRows(grid, {250, 110}, {10, 10});
}

// The toggles named `name` 0, 1, ..., one of them on at a time.
std::vector<host::Toggle*> GroupedToggles(const ui::BuiltLayout& built, const std::string& name, int count)
{
    // `name` is the strip that ToggleRow put the toggles on, and the group sits there with them.
    // The result is in number order, so an index into it is the number of the toggle. Each toggle
    // is used without a null check, so `count` may not go beyond what the layout declares.
    auto* group = built.Find(name)->AddComponent<host::ToggleGroup>();
    std::vector<host::Toggle*> toggles;
    for (int i = 0; i < count; ++i) {
        auto* toggle = built.Get<host::Toggle>(name + " " + std::to_string(i));
        toggle->SetGroup(group);
        // The whole choice takes the touch, its words as well as its box.
        host::RectTransform* area = host::RectTransform::CreateObject(toggle->gameObject()->name() + " Area", toggle->gameObject());
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        // Alpha 0 keeps the image invisible, although it covers the toggle from corner to corner.
        area->gameObject()->AddComponent<host::Image>()->SetColor(host::Color(0, 0, 0, 0));
        toggles.push_back(toggle);
    }
    return toggles;
}

// The academy's scholars as its own screen lays them out, two rows of at most four, made
// smaller to fit the box.
host::GridLayoutGroup* MakeAcademyGrid(host::GameObject* area)
{
    host::RectTransform* grid = host::RectTransform::CreateObject("Staff Youth Grid", area);
    // Pivot and anchors are at the top left, so scaling shrinks the grid towards that corner. Two
    // rows of 240 and a gap of 16 make 496 units, which fit the height of 500; at 0.65 that height
    // takes up 325. Four columns of 200 with three gaps make 848, or about 551 after scaling.
    grid->SetAnchors({0, 1}, {0, 1});
    grid->SetPivot({0, 1});
    grid->SetAnchoredPosition({8, 0});
    grid->SetSizeDelta({0, 500});
    grid->SetLocalScale({0.65f, 0.65f});
    return TwoRows(grid, {200, 240}, {16, 16});
}

// Switches a section as a component and skips null. Sections such as the tactics sit on the
// screen's root object, so hiding their box does not turn them off, and hiding their object would
// take the whole screen with it.
template <typename Section>
void Enable(Section* section, bool enabled)
{
    if (section) section->SetEnabled(enabled);
}

} // namespace

const ui::ScreenLayout& MyStaffDataCard::Layout(bool landscape)
{
    // Both trees are made on the first call, whichever orientation it asks for, and are kept until
    // the program ends. The returned reference therefore stays valid, and later calls cost nothing
    // more than the choice.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void MyStaffDataCard::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

MyStaffDataCard* MyStaffDataCard::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while components are added and their fields filled, so the screen
    // does not go live half bound. It is turned on again as the last step, after the texts are
    // fitted.
    root->SetActive(false);
    auto* panel = root->AddComponent<MyStaffDataCard>();
    // Bind copies this pointer into the actions of two buttons, so the card has to exist before
    // Bind runs.
    panel->dataCard = root->AddComponent<StaffDataCard>();
    panel->dataCard->Attach(built);
    panel->Bind(built);
    panel->m_badge = built.Find("Staff Card Badge")->AddComponent<ClubBadge>();
    // Works on the pointers that Bind has just stored, so it cannot come earlier. Without it the
    // sections of all roles would show on top of one another until a staff member is set.
    panel->HideEverything();
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// Fills the fields of each section from the named parts, stores the boxes and buttons that
// ShowForRole switches, and connects the presses. It is meant to run once per built screen:
// another run would add a second set of components to the same objects.
void MyStaffDataCard::Bind(const ui::BuiltLayout& built)
{
    host::GameObject* root = built.root();
    tactical = root->AddComponent<StaffDataCardTactical>();
    tactical->managementStyle = built.Get<host::Text>("Staff Management Style");
    tactical->playingStyle = built.Get<host::Text>("Staff Playing Style Text");
    tactical->prefferedFormation = built.Get<host::Text>("Staff Formation");
    tactical->possesionMentality = built.Get<host::Text>("Staff Mentality");
    tactical->defensiveStratergy = built.Get<host::Text>("Staff Strategy");
    tactical->extraInfo = built.Get<host::Text>("Staff Extra Info");
    tactical->extraStyleText = built.Get<host::Text>("Staff Extra Style");
    managerRecord = root->AddComponent<StaffDataCardManagerRecord>();
    managerRecord->recordText = built.Get<host::Text>("Staff Record");
    coachAssistantPanel = root->AddComponent<CoachAssiantInfoPanel>();
    coachAssistantPanel->infoText = built.Get<host::Text>("Staff Info");
    coachAssistantPanel->extraInfoText = built.Get<host::Text>("Staff Info Extra");
    commercial = root->AddComponent<StaffDataCardCommercial>();
    commercial->sponsorshipRevenue = built.Get<host::Text>("Staff Sponsorship");
    commercial->commercialRevenue = built.Get<host::Text>("Staff Commercial Revenue");
    commercial->gateReciptsPerGame = built.Get<host::Text>("Staff Gate Receipts");
    commercial->merchRevenuePerGame = built.Get<host::Text>("Staff Merchandise");
    commercial->ticketPrice = built.Get<host::Text>("Staff Ticket Price");
    commercial->extraInfo = built.Get<host::Text>("Staff Commercial Extra");

    tacticalBox = built.Find("Staff Tactical Box");
    extraInfo = built.Find("Staff Extra Info Box");
    managerRecordBox = built.Find("Staff Record Box");
    // Both fields point at the record box. HideEverything lists both, and hiding the box twice
    // changes nothing.
    managersStats = managerRecordBox;
    coachAssistantBox = built.Find("Staff Coach Assistant Box");
    commercialBox = built.Find("Staff Commercial Box");
    injuriesBox = built.Find("Staff Injuries Box");
    injuries = root->AddComponent<StaffDataCardInjuredPlayers>();
    injuries->scrollGrid = MakeGrid(injuriesBox);
    sportsScientistBox = built.Find("Staff Scientist Box");
    scientist = root->AddComponent<SportsScientistPanel>();
    scientist->staffType = StaffType::SportsScientist;
    scientist->_lowFitnessScrollList = MakeList(built.Find("Staff Low Fitness"));
    scientist->_lowSharpnessScrollList = MakeList(built.Find("Staff Low Sharpness"));
    u23Players = built.Find("Staff U23 Box");
    // This panel and the academy's sit on their own boxes, not on the root, so they come and go
    // with the box. ShowForRole has them filled by a direct call instead of through Enable.
    u23Panel = u23Players->AddComponent<U23ManagerPanel>();
    u23Panel->_ScrollGrid = MakeProspectGrid(built.Find("Staff U23 List"));
    scoutBox = built.Find("Staff Scout Box");
    // "Card " has to be the same prefix that ScoutBox gives to SlotPart, since the slot's parts
    // are found by it. The entries are kept in slot order for FillSlots.
    for (int i = 0; i < ScoutPanel::SlotCount; ++i) scoutSlots[static_cast<size_t>(i)] = ScoutPanel::BindSlot(built, "Card ", i);
    scoutedPlayersBox = built.Find("Staff Scouted Box");
    scoutedPlayers = scoutedPlayersBox->AddComponent<ScoutedPlayersPanel>();
    scoutedPlayers->staffType = StaffType::Scout;
    scoutedPlayers->scoutedPlayers = MakeList(built.Find("Staff Scouted List"));
    youthPlayers = built.Find("Staff Youth Box");
    // The academy manager's own list of scholars, filled as his card opens.
    academyPanel = youthPlayers->AddComponent<AcademyManager_Panel>();
    academyPanel->_ScrollGrid = MakeAcademyGrid(built.Find("Staff Youth List"));
    trainingBox = built.Find("Staff Training Box");
    // Two types share this name: the one in `ui` is the component added here, and the unqualified
    // one supplies the number of choices through Max. That number has to agree with the 4 toggles
    // that TrainingBox lays out; the same goes for the intensity and its 3.
    built.Find("Staff Focus")->AddComponent<ui::StaffDataCardTrainingFocus>()->Attach(
        GroupedToggles(built, "Staff Focus", StaffDataCardTrainingFocus::Max));
    built.Find("Staff Intensity")->AddComponent<ui::StaffDataCardTrainingIntensity>()->Attach(
        GroupedToggles(built, "Staff Intensity", StaffDataCardTrainingIntensity::Max));
    auto* info = trainingBox->AddComponent<StaffDataCardTrainingInfo>();
    info->injuredPlayers = built.Get<host::Text>("Staff Training Injured");
    info->sharpness = built.Get<host::Slider>("Staff Training Sharpness");
    info->condition = built.Get<host::Slider>("Staff Training Condition");

    meetManagerBtn = built.Find("Staff Meet Manager");
    setPlayingStyleBtn = built.Find("Staff Playing Style");
    trainingScheduleBtn = built.Find("Staff Training Schedule");
    boostSquadMoraleBtn = built.Find("Staff Boost Morale");
    boostSquadFitnessBtn = built.Find("Staff Boost Fitness");
    shortlistedPlayersBtn = built.Find("Staff Shortlist");
    squadRehabBtn = built.Find("Staff Rehab");
    financesBtn = built.Find("Staff Finances");
    promoteStaffBtn = built.Find("Staff Promote");
    demoteStaffBtn = built.Find("Staff Demote");

    // A local copy lets the actions below capture the data card itself instead of this panel. Both
    // are components of the same root object.
    StaffDataCard* card = dataCard;
    built.Bind("Staff Card Back", [this] { GoToLastPanel(); });
    built.Bind("Staff Meet Manager", [card] { card->OnMeetManager(); });
    built.Bind("Staff Playing Style", [card] { card->OnSetPlayingStyle(); });
    built.Bind("Staff Finances", [] { ClubScreenParts::Open("Finances"); });
    // The press goes by the state the box is in, so the same button opens the training and brings
    // the tactics back.
    built.Bind("Staff Training Schedule", [this] { ShowTraining(!trainingBox->activeSelf()); });
    // The camps and the rehabilitation are the club's coin offers; the shortlist is the transfer area's.
    built.Bind("Staff Boost Morale", [] { PurchasePopup::Offer(StoreManager::PurchaseID::MoraleCamp); });
    built.Bind("Staff Boost Fitness", [] { PurchasePopup::Offer(StoreManager::PurchaseID::FitnessCamp); });
    built.Bind("Staff Rehab", [] { PurchasePopup::Offer(StoreManager::PurchaseID::SquadRehabilitation); });
    built.Bind("Staff Shortlist", [] { OpenShortlist(); });
    built.Bind("Staff Promote", [this] { OnPromoteStaffMember(); });
    built.Bind("Staff Demote", [this] { OnDemoteStaffMember(); });
}

// Opens the card that fits the staff member: this one for the user's own staff, the search card
// for others. It returns false and changes nothing when there is no staff member or no panel
// manager, and false with a warning when the chosen screen cannot be found.
bool MyStaffDataCard::Open(Staff* staff)
{
    if (!staff || !PanelManager::Instance) return false;
    const Club* mine = World::MyClub();
    // If the user has no club, `other` is false and anyone opens in this card. If he has one, a
    // staff member whose club is null counts as another's, because null differs from `mine`.
    const bool other = mine && staff->GetClub() != mine;
    BasePanel* card = PanelManager::Instance->GetPanelByKind(other ? ui::ScreenKind::StaffSearchDataCard : ui::ScreenKind::MyStaffDataCard);
    if (!card) {
        host::Log::Warning("No staff card to open");
        return false;
    }
    // The screen comes back as a plain panel, so both casts are tried and the one that fits
    // receives the staff member. That happens before BringIn, so the card does not come in with
    // the previous member on it.
    if (auto* myCard = dynamic_cast<MyStaffDataCard*>(card)) myCard->SetStaff(staff);
    if (auto* marketCard = dynamic_cast<ui::StaffMarketCardScreen*>(card)) marketCard->SetStaffMember(staff);
    card->BringIn();
    return true;
}

void MyStaffDataCard::SetStaff(Staff* staff)
{
    staffMember = staff;
    // The pop-ups are found first so that the data card and the sections refill with them already
    // in place. A null staff member is accepted here and leaves the role's pane empty.
    FindPopUps();
    UpdatePanels();
}

void MyStaffDataCard::FindPopUps()
{
    // True once every pop-up slot is filled, which spares later calls the walk. A data card or
    // injuries section that does not exist counts as found, as it has no slot to fill. One empty
    // slot is enough for the next SetStaff to search again.
    const bool found = (!dataCard || (dataCard->trainingPopUp && dataCard->renewContractPopUp && dataCard->terminateContractPopUp &&
                                      dataCard->forceTacticsPopUp)) &&
                       (!injuries || injuries->physioPanel);
    PanelManager* manager = PanelManager::Instance.Get();
    if (found || !manager) return;
    // One walk of the whole scene for all of them, the first of each kind taken; they live as
    // long as the card.
    for (BasePanel* panel : manager->gameObject()->GetComponentsInChildren<BasePanel>(true)) {
        if (dataCard) {
            TakeIfFirst(dataCard->trainingPopUp, panel);
            TakeIfFirst(dataCard->renewContractPopUp, panel);
            TakeIfFirst(dataCard->terminateContractPopUp, panel);
            TakeIfFirst(dataCard->forceTacticsPopUp, panel);
        }
        if (injuries) TakeIfFirst(injuries->physioPanel, panel);
    }
}

// With no staff member set the answer is Manager, so this alone does not tell an empty card from a
// manager's.
StaffType MyStaffDataCard::GetStaffType() const { return staffMember ? staffMember->_position : StaffType::Manager; }

// The starting state for every role. A box or button left out of this list would stay on screen
// from the role shown before. The sections are switched off as well, so one that the old and the
// new role share goes off and on again instead of just staying on.
void MyStaffDataCard::HideEverything()
{
    Enable(tactical, false);
    Enable(commercial, false);
    Enable(injuries, false);
    Enable(coachAssistantPanel, false);
    Enable(managerRecord, false);
    Enable(scientist, false);
    for (host::GameObject* object :
         {tacticalBox, injuriesBox, sportsScientistBox, scoutBox, commercialBox, managersStats, extraInfo, youthPlayers,
          u23Players, coachAssistantBox, managerRecordBox, scoutedPlayersBox, meetManagerBtn, setPlayingStyleBtn,
          trainingScheduleBtn, boostSquadMoraleBtn, boostSquadFitnessBtn, shortlistedPlayersBtn, squadRehabBtn,
          financesBtn, promoteStaffBtn, demoteStaffBtn, trainingBox})
        Show(object, false);
}

// Swaps the training box with the three boxes it covers. The schedule button that calls this is
// shown only for the coach, whose role has all three on, so showing them again restores exactly
// what ShowForRole had set.
void MyStaffDataCard::ShowTraining(bool shown)
{
    // The training sections fill themselves as their box comes in.
    for (host::GameObject* box : {tacticalBox, extraInfo, coachAssistantBox}) Show(box, !shown);
    Show(trainingBox, shown);
}

void MyStaffDataCard::UpdatePanels()
{
    if (dataCard) {
        // Off and on again: the summary refills whether or not it was showing.
        dataCard->SetEnabled(false);
        dataCard->SetEnabled(true);
    }
    // Clears what the previous role had shown, including a training box that was left open. When
    // there is no staff member, nothing is turned on after this.
    HideEverything();
    if (m_badge) m_badge->SetBadge(World::MyClub());
    if (staffMember) ShowForRole(staffMember->_position);
}

// Turns on the boxes, sections and buttons of one role. It does not turn off those of other roles
// and so relies on HideEverything having run just before. `staffMember` must be set, since the
// assistant manager's case reads it.
void MyStaffDataCard::ShowForRole(StaffType role)
{
    const Club* club = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    // `_allStaff` is indexed by the number of the position. The result is null without a club, and
    // the position itself may be empty, so it has to be checked before use.
    auto holder = [club](StaffType of) { return club ? club->_allStaff[static_cast<size_t>(of)] : nullptr; };
    switch (role) {
    case StaffType::Manager:
        for (host::GameObject* box : {tacticalBox, managerRecordBox, extraInfo, meetManagerBtn}) Show(box, true);
        // Demoting undoes an earlier promotion, so the button depends on the user's record that
        // the assistant was made manager, and stays hidden when there is no user.
        Show(demoteStaffBtn, user && user->userMessageData.PromotedAssistantManagerToManager);
        Enable(tactical, true);
        Enable(managerRecord, true);
        break;
    case StaffType::AssistantManager: {
        for (host::GameObject* box : {tacticalBox, extraInfo, coachAssistantBox, boostSquadMoraleBtn}) Show(box, true);
        const Staff* manager = holder(StaffType::Manager);
        // Promotion is offered only while the club's manager has the ID -1 and this assistant has
        // a different one. With no manager in the position at all, the button stays hidden.
        Show(promoteStaffBtn, manager && manager->_staffID == -1 && staffMember->_staffID != -1);
        Enable(tactical, true);
        Enable(coachAssistantPanel, true);
        break;
    }
    case StaffType::Coach:
        for (host::GameObject* box : {tacticalBox, extraInfo, coachAssistantBox, trainingScheduleBtn, setPlayingStyleBtn}) Show(box, true);
        Enable(tactical, true);
        Enable(coachAssistantPanel, true);
        break;
    case StaffType::Physiotherapist:
        Show(injuriesBox, true);
        Enable(injuries, true);
        // Needs at least one injured player and a medical level of 4 or lower: with three players
        // injured, level 4 shows the button and level 5 does not.
        Show(squadRehabBtn, club && club->_squadController->GetNumInjuredPlayers() > 0 && club->_medicalLevel <= 4);
        break;
    case StaffType::AcademyManager:
        Show(tacticalBox, true);
        Show(youthPlayers, true);
        Enable(tactical, true);
        ShowAcademy();
        break;
    case StaffType::Scout:
    case StaffType::OverseasScout:
        Show(scoutBox, true);
        Show(scoutedPlayersBox, true);
        Show(shortlistedPlayersBtn, true);
        // The slots are plain entries held by this panel, not a section that can be enabled, so
        // they are filled by this call each time a scout is shown.
        ScoutPanel::FillSlots(scoutSlots);
        break;
    case StaffType::CommercialManager:
        Show(commercialBox, true);
        Show(financesBtn, true);
        Enable(commercial, true);
        break;
    case StaffType::SportsScientist:
        Show(sportsScientistBox, true);
        Show(boostSquadFitnessBtn, true);
        Enable(scientist, true);
        break;
    case StaffType::U23Manager:
        Show(tacticalBox, true);
        Show(u23Players, true);
        Enable(tactical, true);
        if (u23Panel) u23Panel->Setup();
        break;
    case StaffType::Max: break;
    }
}

void MyStaffDataCard::ShowAcademy()
{
    if (academyPanel) academyPanel->SetUp();
}

void MyStaffDataCard::OnPromoteStaffMember()
{
    const Club* club = World::MyClub();
    if (!club) return;
    // Nobody is promoted at this point: the press only posts a ticker message of the promotion
    // type for the club, and the card stays open as it was.
    TickerTapeList::NewMessage(club, TickerTapeEntry::TickerTapePanelType::PromoteAssistantManagerToManagerAllSeason,
                               "Decline", std::nullopt, -1);
}

void MyStaffDataCard::OnDemoteStaffMember()
{
    Club* club = World::MyClub();
    if (!club) return;
    // Unlike the promotion, this acts on the club's staff at once. The card is then left instead
    // of refreshed, since its sections and buttons were chosen for the position held before the
    // change.
    club->_staffController->RestoreManagerToAssistantManager();
    GoToLastPanel();
}
