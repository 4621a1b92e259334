/*
 * Declares and builds the six building windows from one table. MakeLayout turns a table row into a
 * layout of named parts, and MakeWindow looks the same names up in the built result to fill a
 * window component and bind its buttons. The row's prefix ties both sides together, so a part
 * renamed in the layout must be renamed in the lookup too. Build then adds the fields particular
 * to a window class and stores each window on the panel.
 */
#include "ui/stadium/StadiumWindows.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/SegmentedProgressBar.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FacilitiesWindow.h"
#include "ui/stadium/FitnessWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/SeatingWindow.h"
#include "ui/stadium/Stadium_Panel.h"
#include "ui/stadium/TrainingGroundDisplay.h"
#include "ui/stadium/TrainingWindow.h"

#include <array>
#include <string>
#include <vector>

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::PartKind;

namespace {

// The one way a window departs from the common body; it decides the text lines, the picture and
// the buttons.
enum class Extra { None, Seating, RevenuePerHead, TrainingPicture };

// One row per window. The title is a term to be looked up, not the text itself, and levels is the
// number of segments in the level bar.
struct WindowSpec {
    const char* layoutName;
    const char* objectName;
    const char* title;
    const char* prefix;
    int levels;
    Extra extra;
};

// The row index is the display number that Layout, MakeWindow and Build use. Moving a row without
// changing Build would pair a window class with another building's layout.
constexpr std::array<WindowSpec, StadiumWindows::WindowCount> kWindows = {{
    {"SeatingWindow", "Seating Window", "SeatingWindowTitle", "Seating", 5, Extra::Seating},
    {"FacilitiesWindow", "Facilities Window", "FacilitiesWindowTitle", "Facilities", 6, Extra::RevenuePerHead},
    {"TrainingWindow", "Training Window", "TrainingWindowTitle", "Training", 6, Extra::TrainingPicture},
    {"AcademyWindow", "Academy Window", "AcademyWindowTitle", "Academy", 6, Extra::None},
    {"FitnessWindow", "Fitness Window", "FitnessWindowTitle", "Fitness", 6, Extra::None},
    {"MedicalWindow", "Medical Window", "MedicalWindowTitle", "Medical", 6, Extra::None},
}};

// Shared by MakeLayout and MakeWindow so that both sides agree on the name; the first Seating
// segment is "Seating Level Segment 0".
std::string SegmentName(const std::string& prefix, int i) { return prefix + " Level Segment " + std::to_string(i); }

// The corners are fractions of the view that holds the button.
ui::Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

// Lines of text stacked from `top` of their view down to `bottom`.
std::vector<ui::Part> Lines(const std::vector<std::string>& names, float bottom, float top)
{
    std::vector<ui::Part> lines;
    // Equal shares of the height: two lines between 0.2 and 0.6 get 0.2 each, the first from 0.4
    // to 0.6 and the second from 0.2 to 0.4.
    const float step = (top - bottom) / static_cast<float>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const float lineTop = top - step * static_cast<float>(i);
        lines.push_back(MakePart(PartKind::Text, names[i], Between({0.02f, lineTop - step}, {0.98f, lineTop})).Style("Body"));
    }
    return lines;
}

// The view with cost, duration and upgrade buttons. It covers the same rectangle as WorksView, so
// the two are meant to be shown in turn, not together.
ui::Part RegularView(const WindowSpec& spec)
{
    const std::string p = spec.prefix;
    std::vector<std::string> names;
    // This assignment replaces the whole list, so it has to come before the lines that are
    // appended.
    if (spec.extra == Extra::Seating) names = {p + " Current Capacity", p + " Ticket Demand", p + " New Capacity"};
    names.push_back(p + " Cost");
    names.push_back(p + " Duration");
    if (spec.extra == Extra::RevenuePerHead) {
        names.push_back(p + " Current Rph");
        names.push_back(p + " New Rph");
    }
    // Seating has two rows of buttons reaching up to 0.34, the others a single row up to 0.18; the
    // text stops just above them.
    const float buttonsTop = spec.extra == Extra::Seating ? 0.36f : 0.2f;
    const bool pictured = spec.extra == Extra::TrainingPicture;
    // The training picture starts at 0.62, so the text lines there begin at 0.6 instead of the
    // top.
    std::vector<ui::Part> parts = Lines(names, buttonsTop, pictured ? 0.6f : 1.0f);
    if (pictured) parts.push_back(MakePart(PartKind::Rect, p + " Picture", Between({0.2f, 0.62f}, {0.8f, 0.99f})));
    if (spec.extra == Extra::Seating) {
        parts.push_back(Button(p + " Minus", "SeatingMinusButton", {0.02f, 0.2f}, {0.49f, 0.34f}, "ButtonBlue"));
        parts.push_back(Button(p + " Plus", "SeatingPlusButton", {0.51f, 0.2f}, {0.98f, 0.34f}, "ButtonBlue"));
        parts.push_back(Button(p + " Upgrade", "UpgradeButton", {0.02f, 0.02f}, {0.49f, 0.18f}, "ButtonGold"));
        parts.push_back(Button(p + " Develop Stadium", "NewStadiumButton", {0.51f, 0.02f}, {0.98f, 0.18f}, "ButtonBlue"));
    } else {
        parts.push_back(Button(p + " Upgrade", "UpgradeButton", {0.02f, 0.02f}, {0.49f, 0.18f}, "ButtonGold"));
        parts.push_back(Button(p + " Preview", "PREVIEW_UPGRADE", {0.51f, 0.02f}, {0.98f, 0.18f}, "ButtonBlue"));
    }
    return MakePart(PartKind::Rect, p + " Regular", Between({0.03f, 0.02f}, {0.97f, 0.8f})).Children(std::move(parts));
}

// The view for a running job: time left, progress and the speed-up button. MakeWindow finds these
// parts by name for the construction display.
ui::Part WorksView(const std::string& p)
{
    return MakePart(PartKind::Rect, p + " Works", Between({0.03f, 0.02f}, {0.97f, 0.8f})).Children({
        MakePart(PartKind::Text, p + " Remaining", Between({0.02f, 0.78f}, {0.98f, 0.98f})).Style("Body"),
        MakePart(PartKind::Slider, p + " Progress", Between({0.05f, 0.6f}, {0.95f, 0.72f})).Style("Progress"),
        MakePart(PartKind::Text, p + " Done", Between({0.02f, 0.4f}, {0.98f, 0.56f})).Style("Body"),
        Button(p + " Speed Up", "SpeedUpButton", {0.25f, 0.04f}, {0.75f, 0.22f}, "ButtonBlue"),
    });
}

ui::ScreenLayout MakeLayout(const WindowSpec& spec)
{
    const std::string p = spec.prefix;
    std::vector<ui::Part> segments;
    // Every segment has the same position here because the horizontal group sets them side by
    // side. Six segments of 80 with five gaps of 10 take 530 of the group's 560.
    for (int i = 0; i < spec.levels; ++i)
        segments.push_back(MakePart(PartKind::Image, SegmentName(p, i), At({0.5f, 0.5f}, {0, 0}, {80, 36})).Style("Progress"));
    ui::ScreenLayout layout;
    layout.name = spec.layoutName;
    // This placement hangs the window on the right edge of the screen, halfway up.
    layout.root = MakePart(PartKind::Image, spec.objectName, At({1, 0.5f}, {-24, 0}, {640, 760})).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Text, p + " Title", Between({0.03f, 0.9f}, {0.97f, 0.98f})).Term(spec.title).Style("Body"),
        MakePart(PartKind::HorizontalGroup, p + " Levels", At({0.5f, 0.85f}, {0, 0}, {560, 40})).Spacing(10).Children(segments),
        RegularView(spec),
        WorksView(p),
    });
    // Portrait overrides the root alone, moving it to the bottom centre; the views inside are set
    // in fractions and stretch along with it.
    layout.portrait = {{spec.objectName, At({0.5f, 0}, {0, 140}, {1040, 660})}};
    layout.handlers = {p + " Upgrade", p + " Speed Up"};
    // The same split as in RegularView: a name listed here must belong to a button that view
    // creates for this kind of window.
    if (spec.extra == Extra::Seating) {
        for (const char* button : {" Plus", " Minus", " Develop Stadium"}) layout.handlers.push_back(p + button);
    } else {
        layout.handlers.push_back(p + " Preview");
    }
    return layout;
}

// Adds the window component to the root of the built parts and fills the fields common to the
// window classes. `display` must be the row the parts were built from, or the lookups would use
// another window's prefix.
template <typename Window>
Window* MakeWindow(const ui::BuiltLayout& built, int display, Stadium_Panel& panel)
{
    const WindowSpec& spec = kWindows[static_cast<size_t>(display)];
    const std::string p = spec.prefix;
    auto* window = built.root()->AddComponent<Window>();
    window->_costText = built.Get<host::Text>(p + " Cost");
    window->_durationText = built.Get<host::Text>(p + " Duration");
    window->_upgradeButton = built.Get<host::Button>(p + " Upgrade");
    window->_progressBar = built.Find(p + " Levels")->AddComponent<SegmentedProgressBar>();
    // Pushed from index 0 up, so the bar's segments keep the order in which the layout lists them.
    for (int i = 0; i < spec.levels; ++i) window->_progressBar->_segments.push_back(built.Get<host::Image>(SegmentName(p, i)));
    window->_regularDisplay = built.Find(p + " Regular");
    window->_constructionDisplay.viewRoot = built.Find(p + " Works");
    window->_constructionDisplay.progressBar = built.Get<host::Slider>(p + " Progress");
    window->_constructionDisplay.remainingDuration = built.Get<host::Text>(p + " Remaining");
    window->_constructionDisplay.percentComplete = built.Get<host::Text>(p + " Done");
    window->_constructionDisplay.expediteButton = built.Get<host::Button>(p + " Speed Up");
    // Hidden at first, since it lies over the same area as the regular view.
    window->_constructionDisplay.viewRoot->SetActive(false);
    window->_parentPanel = &panel;
    // Stadium_Panel::Update reads Escape for the whole screen.
    window->m_allowBackOnEsc = false;
    // The handlers hold a bare pointer to the window, which sits on the root of the same tree as
    // the buttons.
    built.Bind(p + " Upgrade", [window] { window->UpgradePressed(); });
    built.Bind(p + " Speed Up", [window] { window->OnExpedite(); });
    // The seating layout has no preview button, so looking it up there would find nothing.
    if (spec.extra != Extra::Seating) {
        window->_previewButton = built.Get<host::Button>(p + " Preview");
        // The word `template` is required because the type of `window` depends on the template
        // parameter; without it the `<` would be read as less-than.
        window->_previewText = window->_previewButton->gameObject()->template GetComponentInChildren<host::Text>();
        built.Bind(p + " Preview", [window] { window->PreviewPressed(); });
    }
    return window;
}

} // namespace

namespace StadiumWindows {

// `display` must lie from 0 to WindowCount - 1; it is not checked.
const ui::ScreenLayout& Layout(int display)
{
    // Made on the first call and kept for the rest of the run, so the returned references stay
    // valid and Register and Build work from the same layouts.
    static const std::array<ui::ScreenLayout, WindowCount> layouts = [] {
        std::array<ui::ScreenLayout, WindowCount> made;
        for (size_t i = 0; i < made.size(); ++i) made[i] = MakeLayout(kWindows[i]);
        return made;
    }();
    return layouts[static_cast<size_t>(display)];
}

void Register()
{
    for (int i = 0; i < WindowCount; ++i) ui::DeclaredScreens::Register(Layout(i));
}

// For each window the display number, the window class and the panel field must agree. The windows
// keep a pointer to the panel, so it has to outlive them.
void Build(Stadium_Panel& panel, host::GameObject* parent, bool landscape)
{
    auto build = [parent, landscape](int display) { return ui::LayoutBuilder::Build(Layout(display), parent, landscape); };
    // Kept in a local because more parts are looked up after MakeWindow returns.
    const ui::BuiltLayout seatingParts = build(0);
    SeatingWindow* seating = MakeWindow<SeatingWindow>(seatingParts, 0, panel);
    seating->_currentCapacityText = seatingParts.Get<host::Text>("Seating Current Capacity");
    seating->_newCapacityText = seatingParts.Get<host::Text>("Seating New Capacity");
    seating->_ticketDemandTxt = seatingParts.Get<host::Text>("Seating Ticket Demand");
    seating->_increaseButton = seatingParts.Get<host::Button>("Seating Plus");
    seating->_decreaseButton = seatingParts.Get<host::Button>("Seating Minus");
    seating->_devStadiumBtn = seatingParts.Get<host::Button>("Seating Develop Stadium");
    seatingParts.Bind("Seating Plus", [seating] { seating->IncreasePressed(); });
    seatingParts.Bind("Seating Minus", [seating] { seating->DecreasePressed(); });
    panel._stadiumDisplay = seating;

    const ui::BuiltLayout facilitiesParts = build(1);
    auto* facilities = MakeWindow<FacilitiesWindow>(facilitiesParts, 1, panel);
    facilities->_currentRphText = facilitiesParts.Get<host::Text>("Facilities Current Rph");
    facilities->_newRphText = facilitiesParts.Get<host::Text>("Facilities New Rph");
    panel._facilitiesDisplay = facilities;
    const ui::BuiltLayout trainingParts = build(2);
    auto* training = MakeWindow<TrainingWindow>(trainingParts, 2, panel);
    // The picture part is an empty rectangle that RegularView adds for the training row alone; the
    // controller is attached to it here.
    training->_tgDisplay = trainingParts.Find("Training Picture")->AddComponent<TrainingGroundDisplayController>();
    panel._trainingDisplay = training;
    // The last three windows need no fields beyond the common ones, so their built parts can be
    // temporaries that last just for the call.
    panel._youthDisplay = MakeWindow<AcademyWindow>(build(3), 3, panel);
    panel._fitnessDisplay = MakeWindow<FitnessWindow>(build(4), 4, panel);
    panel._medicalDisplay = MakeWindow<MedicalWindow>(build(5), 5, panel);
}

} // namespace StadiumWindows
