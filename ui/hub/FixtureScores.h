#pragma once

#include <string>

class Fixture;
namespace host {
class Text;
}

// The score texts fixture rows share.
namespace FixtureScores {

// Not played: both empty; after a shoot-out each side's shoot-out goals as "(4)"; else the score.
void Write(const Fixture& fixture, host::Text* home, host::Text* away);
// A text set only where the row has it.
void Set(host::Text* text, const std::string& value);

} // namespace FixtureScores
