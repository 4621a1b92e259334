#pragma once

#include "host/core/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class GameObject;
}

// The parts of the screen as the user sees them, found as a scripted run names them: by the
// object's name, else by a button's label (the drawn buttons' too).
class ScreenParts {
public:
    struct Target {
        host::GameObject* object = nullptr;  // null for a drawn button
        host::Vector2 at;                    // where a touch lands on it, in screen pixels
    };

    // The part the user would touch: the topmost active object named `name` that no other part
    // covers at its middle, else such a button whose label reads `name`, else a drawn button of
    // that label. None found: `why` names the clickable parts shown instead.
    static std::optional<Target> Touchable(std::string_view name, std::string& why);
    // An active object named `name` or a button labelled so is on screen, covered or not.
    static bool Shown(std::string_view name);
    // The names of the interactable controls a touch reaches now, and the drawn buttons' labels.
    static std::vector<std::string> ClickableNames();
    static std::string ClickableList();
};
