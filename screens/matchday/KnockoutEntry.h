#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class ClubBadge;
class Fixture;
namespace host {
class GameObject;
class Text;
}
namespace ui {
class BuiltLayout;
}

// One tie of a knockout bracket: both clubs and the score of one leg or of two.
class KnockoutEntry : public host::Component {
public:
    // Configured.
    ClubBadge* _homeBadge = nullptr;
    ClubBadge* _awayBadge = nullptr;
    host::Text* _homeTeamName = nullptr;
    host::Text* _awayTeamName = nullptr;
    host::GameObject* _oneLegHolder = nullptr;
    host::GameObject* _twoLegHolder = nullptr;
    host::Text* _olHomeScore = nullptr;
    host::Text* _olAwayScore = nullptr;
    host::Text* _tl1HomeScore = nullptr;
    host::Text* _tl1AwayScore = nullptr;
    host::Text* _tl2HomeScore = nullptr;
    host::Text* _tl2AwayScore = nullptr;

    // No second leg: a single match.
    void SetData(const Fixture& firstLeg, const Fixture* secondLeg);
    // A box the competition has no tie for: no clubs, no scores.
    void Clear();

    // A box of that name, its parts named after it.
    static ui::Part MakeBox(const std::string& name, ui::Placement place);
    static KnockoutEntry* Bind(const ui::BuiltLayout& built, const std::string& name);

private:
    void ShowLegs(bool twoLegs);
};
