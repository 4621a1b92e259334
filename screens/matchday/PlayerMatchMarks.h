#pragma once

#include "host/core/Color.h"

#include <string>

class Avatar;
class Player;
namespace host {
class Image;
class Slider;
} // namespace host

// How the match screens mark a player in the running or finished match: his rating, fitness,
// shirt and position name.
namespace PlayerMatchMarks {

// "GK", "CB" ... for his playing position.
std::string PositionName(const Player& player);
// His current match rating out of ten with one decimal.
std::string MatchRatingText(const Player& player);
// Red through yellow to green for a rating out of ten.
host::Color RampColour(float outOfTen);
void ShowRatingColour(host::Image* background, const Player& player);
// Fitness over the slider, its fill coloured by the ramp.
void ShowFitness(host::Slider* slider, const Player& player);
// An outfield player in the given shirt (style + 1), a goalkeeper in grey and white.
void Dress(Avatar& avatar, const Player& player, int kitStyle, host::Color colour1, host::Color colour2);

} // namespace PlayerMatchMarks
