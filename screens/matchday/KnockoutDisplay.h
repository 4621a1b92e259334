#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <string>

class KnockoutEntry;
namespace ui {
class BuiltLayout;
}

// The last four rounds of a cup, read from the fixture store: round of 16, quarter-finals,
// semi-finals and the final.
class KnockoutDisplay : public host::Component {
public:
    // Configured.
    std::array<KnockoutEntry*, 8> _r16Entries{};
    std::array<KnockoutEntry*, 4> _quarterFinalEntries{};
    std::array<KnockoutEntry*, 2> _semiFinalEntries{};
    std::array<KnockoutEntry*, 1> _finalEntries{};

    void SetCompetition(const std::string& compID);

    // The bracket of that name filling `place`, the rounds left to right.
    static ui::Part MakeBracket(const std::string& name, ui::Placement place);
    static KnockoutDisplay* Bind(const ui::BuiltLayout& built, const std::string& name);
};
