#pragma once

#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class ManagedScrollList;

// The fixture list as the match-day and fixtures screens declare it: a recycling list over one
// row template (a match or a round heading).
namespace FixtureRows {

// A list named `name` between two anchor points, its row template inside.
ui::Part ListPart(const std::string& name, host::Vector2 min, host::Vector2 max, bool landscape);
// The list's components on the built parts: the scroll list and its row.
ManagedScrollList* MakeList(const ui::BuiltLayout& built, const std::string& name);

} // namespace FixtureRows
