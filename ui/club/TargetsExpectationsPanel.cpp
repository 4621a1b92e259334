/*
 * Builds the five target rows of the board's panel and fills them from the current user's targets.
 * Create turns the layout into objects, finds each row's parts by name and collects the rows in
 * slot order. UpdatePanel then has each row read its own slot, so texts and marks change only when
 * it is called. The names written in MakeLayout and those looked up in Create must stay the same.
 */
#include "ui/club/TargetsExpectationsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/TargetsController.h"
#include "model/World.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/FitTexts.h"

#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// All marks of a row take this same area, right of the texts that end at 0.78, so they overlap and
// no more than one should be shown at a time.
Part Mark(const std::string& name, const char* term, const char* style)
{
    return MakePart(PartKind::Image, name, Between({0.8f, 0.15f}, {0.98f, 0.85f})).Sprite("RoundedPanel").Style(style).Children({
        MakePart(PartKind::Text, name + " Text", ui::Fill()).Term(term).Style("Caption"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    std::vector<Part> rows;
    for (int i = 0; i < TargetsExpectationsPanel::kRows; ++i) {
        // The row's index goes into each part's name to keep it unique: row 2 gives "Target 2",
        // "Target 2 Type" and "Target 2 On".
        const std::string name = "Target " + std::to_string(i);
        rows.push_back(MakePart(PartKind::Rect, name, Between({0, 0}, {1, 1})).Children({
            MakePart(PartKind::Text, name + " Type", Between({0.02f, 0.5f}, {0.78f, 1})).Style("Line"),
            // A gap between the two, so a long expectation never runs into the value.
            MakePart(PartKind::Text, name + " Expectation", Between({0.02f, 0}, {0.44f, 0.5f})).Style("Line"),
            MakePart(PartKind::Text, name + " Current", Between({0.48f, 0}, {0.78f, 0.5f})).Style("Line"),
            Mark(name + " On", "TargetOnTarget", "Pitch"),
            Mark(name + " Level", "TargetLevel", "Progress"),
            Mark(name + " Below", "TargetBelowTarget", "ButtonBlue"),
        }));
    }
    ui::ScreenLayout layout;
    // The two orientations differ here in name only; their rows are the same.
    layout.name = landscape ? "TargetsExpectationsPanel" : "TargetsExpectationsPanelPort";
    layout.root = ClubScreenParts::Card("Targets", {0, 0}, {1, 1}, std::move(rows));
    return layout;
}

} // namespace

void TargetExpectation::UpdateTarget(int slot)
{
    const TRVUser* user = World::CurrentUser();
    // Returning here leaves the row's earlier texts and marks as they were.
    if (!ClubScreenParts::MyClub() || !user) return;
    const TargetsController::TargetInfo info = user->targets.GetTargetInfo(slot);
    ClubScreenParts::SetText(targetType, info.title);
    ClubScreenParts::SetText(targetExpectation, info.expectation);
    ClubScreenParts::SetText(targetCurrentValue, info.current);
    ClubScreenParts::SetShown(onTarget, info.complete);
    ClubScreenParts::SetShown(belowTarget, !info.complete);
    // A target is either complete or not, so the level mark stays hidden and one of the other two
    // shows.
    ClubScreenParts::SetShown(levelWithTarget, false);
}

void TargetsExpectationsPanel::UpdatePanel()
{
    // The position in the list is the slot number, so reordering the rows would show other targets
    // in them.
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->UpdateTarget(static_cast<int>(i));
}

const ui::ScreenLayout& TargetsExpectationsPanel::Layout(bool landscape)
{
    // Each layout is built once, on the first call, and the returned reference stays valid
    // afterwards.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void TargetsExpectationsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

TargetsExpectationsPanel* TargetsExpectationsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* panel = built.root()->AddComponent<TargetsExpectationsPanel>();
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "Target " + std::to_string(i);
        auto* row = built.Find(name)->AddComponent<TargetExpectation>();
        row->targetType = built.Get<host::Text>(name + " Type");
        row->targetExpectation = built.Get<host::Text>(name + " Expectation");
        row->targetCurrentValue = built.Get<host::Text>(name + " Current");
        row->onTarget = built.Find(name + " On");
        row->levelWithTarget = built.Find(name + " Level");
        row->belowTarget = built.Find(name + " Below");
        panel->targets.push_back(row);
    }
    FitTexts(built.root());
    return panel;
}
