#pragma once

#include "ui/framework/ScreenLayout.h"

namespace host {
class GameObject;
}

class Stadium_Panel;

// The stadium screen's building windows: one declared layout each, in the order of the screen's
// displays (seating, facilities, training ground, academy, fitness, medical).
namespace StadiumWindows {

constexpr int WindowCount = 6;

const ui::ScreenLayout& Layout(int display);
void Register();
// Builds the six windows under the parent and hands them to the stadium screen.
void Build(Stadium_Panel& panel, host::GameObject* parent, bool landscape);

} // namespace StadiumWindows
