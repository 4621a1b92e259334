#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

namespace host {
class GameObject;
class Text;
}

// One board target: its title, what the board expects, where the club stands, and a mark for
// met or not.
class TargetExpectation : public host::Component {
public:
    host::Text* targetType = nullptr;
    host::Text* targetExpectation = nullptr;
    host::Text* targetCurrentValue = nullptr;
    host::GameObject* onTarget = nullptr;
    host::GameObject* levelWithTarget = nullptr;
    host::GameObject* belowTarget = nullptr;

    // Nothing while the user has no club; a slot above the five shows empty texts, not met.
    void UpdateTarget(int slot);
};

// The board's targets for the user's club, the row at index i showing slot i.
class TargetsExpectationsPanel : public host::Component {
public:
    static constexpr int kRows = 5;

    std::vector<TargetExpectation*> targets;

    void UpdatePanel();

    // The five rows as the board screen places them.
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static TargetsExpectationsPanel* Create(host::GameObject* parent, bool landscape);
};
