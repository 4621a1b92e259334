/*
 * Writes a fixture's result into two texts, either of which may be null: blanks before it is
 * played, the penalties in brackets if it went that far, such as "(4)" and "(3)", and otherwise
 * the plain scores.
 */
#include "ui/hub/FixtureScores.h"

#include "competitions/Fixture.h"
#include "host/ui/Text.h"
#include "model/Utils.h"

namespace FixtureScores {

void Set(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void Write(const Fixture& fixture, host::Text* home, host::Text* away)
{
    if (!fixture._played) {
        Set(home, "");
        Set(away, "");
    } else if (fixture.WentToPenalties()) {
        Set(home, Utils::StringFormat("({0})", static_cast<int>(fixture._homePenalties)));
        Set(away, Utils::StringFormat("({0})", static_cast<int>(fixture._awayPenalties)));
    } else {
        Set(home, std::to_string(fixture._homeScore));
        Set(away, std::to_string(fixture._awayScore));
    }
}

} // namespace FixtureScores
