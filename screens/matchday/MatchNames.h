#pragma once

#include <string>

class Club;
class MatchSquad;
class Player;

// Names as the match screens show them; a missing one reads "???".
namespace MatchNames {
std::string Of(const Player* player);
std::string Of(const Club* club);
// The club of a squad's manager, or none.
Club* ClubOf(const MatchSquad* squad);
} // namespace MatchNames
