#pragma once

#include "host/core/Component.h"

class ClubBadge;
class CompetitionBadge;
class Fixture;
namespace host {
class Text;
}

// One box of the hub's fixtures strip: the competition, the user's opponent, home or away, the
// score and the date. Every part is optional.
class FixtureEntryShort : public host::Component {
public:
    // Configured.
    CompetitionBadge* compBadge = nullptr;
    host::Text* compName = nullptr;
    ClubBadge* oppBadge = nullptr;
    host::Text* oppName = nullptr;
    host::Text* homeAway = nullptr;
    host::Text* homeScore = nullptr;
    host::Text* awayScore = nullptr;
    host::Text* date = nullptr;

    void SetFixture(const Fixture* fixture);
    // A box with no match: every text empty, both badges hidden.
    void Clear();
};
