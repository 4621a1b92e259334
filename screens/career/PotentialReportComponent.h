#pragma once

#include "host/core/Component.h"

#include <string>

class Player;
class RatingColour;
namespace host {
class Button;
class Text;
} // namespace host

// How good a young player is expected to become: his potential, each area scaled by how much his
// overall rating is expected to grow, and a line on the level he may reach. A layout carries the
// report as a plain component or as a panel; both fill these parts alike.
struct PotentialReportParts {
    RatingColour* _overallCol = nullptr;
    RatingColour* _goalkeepingCol = nullptr;
    RatingColour* _defendingCol = nullptr;
    RatingColour* _midfieldingCol = nullptr;
    RatingColour* _attackingCol = nullptr;
    RatingColour* _finishingCol = nullptr;
    host::Button* _loanButton = nullptr;
    // Must exist.
    host::Text* _thoughts = nullptr;

    void SetPlayer(Player* player);

    // The term of the level a potential reaches.
    static std::string ThoughtsTerm(float potential);
    // The factor each area grows by; 1 for a player rated 0, whose growth cannot be told.
    static float GrowthFactor(const Player& player);
};

class PotentialReportComponent : public host::Component, public PotentialReportParts {};
