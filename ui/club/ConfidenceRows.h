#pragma once

#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

class RatingColour;
namespace ui {
class BuiltLayout;
}

// The confidence rows of the hub's fans and board blocks.
namespace ConfidenceRows {

// "<prefix> You" and "<prefix> Manager", each a label, a mark "<row> Image" and the number in a
// row "<row> Row"; and "<prefix> Face", the board's face beside them.
std::vector<ui::Part> Rows(const std::string& prefix, const char* youTerm, const char* managerTerm);
// The rating colour of a number shown on its own.
RatingColour* TextRating(const ui::BuiltLayout& built, const std::string& part);

} // namespace ConfidenceRows
