#pragma once

#include <cstdint>
#include <vector>

// The live match's twelve sounds and the crowd's ambience, synthesised: stereo samples at
// 44,100 a second.
namespace MatchSounds {
// A sound by its number in the live screen's list (kick-off 0 ... substitution 11).
std::vector<int16_t> Synthesise(int sound);
std::vector<int16_t> Ambience();
} // namespace MatchSounds
