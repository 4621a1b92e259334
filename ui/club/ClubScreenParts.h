#pragma once

#include "host/core/Vector2.h"
#include "ui/framework/ScreenKind.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class Club;
namespace host {
class GameObject;
class Text;
}
namespace ui {
class BuiltLayout;
}
class RatingColour;

// The parts the club's screens share: a top bar with the club's badge, title and way back, cards
// of labelled figures, and buttons.
namespace ClubScreenParts {

// Where the top bar ends in each layout.
float BarBottom(bool landscape);
// "<screen> Top Bar" with "<screen> Badge", "<screen> Title" (titled by `titleTerm`) and the
// button "<screen> Back".
ui::Part TopBar(const std::string& screen, const char* titleTerm, bool landscape);
// For a screen that always shows the user's club: its top bar's badge shows that club each time
// the screen comes in, and is hidden while the user has no club.
void ShowUserClubBadge(const ui::BuiltLayout& built, const std::string& screen);
// A label on the left and one text per cell to its right, the cells named as given (an empty
// name leaves its column blank).
ui::Part Row(const std::string& name, const char* labelTerm, const std::vector<std::string>& cells);
// A label and one figure on a rounded background that a rating colours ("<cell> Back").
ui::Part RatedRow(const std::string& name, const char* labelTerm, const std::string& cell);
// The rating colour of a rated row's figure.
RatingColour* RatedCell(const ui::BuiltLayout& built, const std::string& cell);
// A white card between two anchor points holding its rows top to bottom, one line each.
ui::Part Card(const std::string& name, host::Vector2 min, host::Vector2 max, std::vector<ui::Part> rows);
ui::Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max,
                const char* style = "ButtonBlue");
// A row of buttons side by side between two anchor points.
std::vector<ui::Part> ButtonRow(const std::vector<std::pair<std::string, const char*>>& buttons, host::Vector2 min,
                                host::Vector2 max);

// The texts of the named parts, in order.
std::vector<host::Text*> Texts(const ui::BuiltLayout& built, const std::vector<std::string>& names);

// Each writes or shows only a widget that exists.
void SetText(host::Text* text, const std::string& value);
void SetNumber(host::Text* text, int64_t value);
void SetMoney(host::Text* text, int64_t value);
void SetShown(host::GameObject* object, bool shown);
// The user's club; none without a career or a club.
Club* MyClub();

// Brings in the screen of that object name below the panel manager; logged when there is none.
void Open(const std::string& objectName);
// The same for the screen of that kind; `what` names it in the log.
void Open(ui::ScreenKind kind, const std::string& what);

} // namespace ClubScreenParts
