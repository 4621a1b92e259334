#pragma once

#include "host/core/Component.h"

#include <cstdint>

namespace host {
class Text;
}

// The user's club name or ground in a text of a hub screen, written when it is shown.
class MyClub_QuickDisplay : public host::Component {
public:
    enum class DisplayOption : int32_t { ClubName = 0, Ground = 1 };

    // Configured; the text of the same object when not set.
    DisplayOption _displayValue = DisplayOption::ClubName;
    host::Text* _textField = nullptr;

protected:
    void OnEnable() override;
};
