#pragma once

#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

class UserMoraleData;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// The board's mood as the board's and the budgets' screens show it: its text, one coloured mark
// per morale state and the direction of its last change.
namespace BoardMood {

constexpr int kStates = 5;

// A mark (an arrow, a square) at the right-hand end of a row, over its value.
ui::Part Mark(const std::string& name, const char* mark);
// The row with the marks added over its value.
ui::Part WithMarks(ui::Part row, std::vector<ui::Part> marks);
// "<prefix> Mood" holding "<prefix> Mood 0".."4", "<prefix> Mood Text" and the marks
// "<prefix> Mood Up", "<prefix> Mood Down", "<prefix> Mood Level".
ui::Part Row(const std::string& prefix, ui::Placement place);
// The state marks in order, coloured from very happy to very unhappy.
std::vector<host::GameObject*> StateMarks(const ui::BuiltLayout& built, const std::string& prefix);
// A state past the marks leaves them as they are.
void Show(const UserMoraleData& morale, host::Text* moodText, const std::vector<host::GameObject*>& states,
          host::GameObject* up, host::GameObject* down, host::GameObject* level);

} // namespace BoardMood
