#pragma once

#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

struct PlayerFilter;
namespace host {
class Dropdown;
}

// The drop-down choices of the market's filter screens and what each writes into the filter. A
// value outside its table leaves the field as it was.
namespace FilterOptions {

enum class Table { Position, Age, Contract, Rating, Interested, PlayStyle, Region, Sort, ShortlistedBy };

// The options of a table in the current language (literal ranges as they are).
std::vector<std::string> Texts(Table table);
// Writes the choice `index` of `table` into the filter.
void Apply(Table table, int index, PlayerFilter& filter);

// A drop-down that is present and empty gets its options.
void Fill(host::Dropdown* dropdown, const std::vector<std::string>& options);
// A drop-down with options loses them (they are filled again in the new language).
void Clear(host::Dropdown* dropdown);
// The drop-down's choice written into the filter; nothing for no drop-down.
void Apply(Table table, const host::Dropdown* dropdown, PlayerFilter& filter);

// A labelled drop-down named `name` ("<name> Label" beside it) between two anchor points.
ui::Part Choice(const std::string& name, const char* labelTerm, host::Vector2 min, host::Vector2 max);

} // namespace FilterOptions
