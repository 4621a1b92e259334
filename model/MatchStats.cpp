/*
 * Turns one match's counters into derived figures and a comma-separated row. Divisions go through
 * Ratio, so a record without passes, shots or matches yields 0. Numbers become text without a
 * comma inside them, which keeps the columns apart.
 */
#include "model/MatchStats.h"

#include <charconv>
#include <cmath>

namespace {

// A share with nothing to share out is 0, never a NaN that would reach the screens and files.
float Ratio(float part, float whole) { return whole > 0.0f ? part / whole : 0.0f; }

// std::to_chars ignores the locale, so the decimal mark is a point everywhere; it writes no
// terminator, hence the explicit end.
std::string Invariant(float value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

void MatchStats::Clear()
{
    // Kept aside because the assignment below resets this count too.
    const int32_t played = _matchesPlayed;
    *this = MatchStats{};
    _matchesPlayed = played + 1;
}

float MatchStats::GetPassAccuracy() const
{
    const float passes = static_cast<float>(_successfulPasses + _failedPasses);
    // Rounded down: 2 passes of 3 give 66.
    return std::floor(Ratio(static_cast<float>(_successfulPasses), passes) * 100.0f);
}

float MatchStats::GetShotAccuracy() const
{
    return Ratio(static_cast<float>(_shotsOnTarget), static_cast<float>(GetTotalShots()));
}

std::string MatchStats::GetSpreadsheetOutput() const
{
    const float matches = static_cast<float>(_matchesPlayed);
    const float shots = static_cast<float>(GetTotalShots());
    std::string line = std::to_string(_matchesPlayed) + "," + std::to_string(_goals) + "," + Invariant(_conceeded) +
                       "," + std::to_string(GetTotalShots()) + "," + std::to_string(_shotsOnTarget) + "," +
                       std::to_string(_shotsOffTarget) + "," + Invariant(GetPassAccuracy()) + ",";
    line += Invariant(Ratio(shots, matches)) + "," + Invariant(Ratio(static_cast<float>(_shotsOnTarget), matches)) + "," +
            Invariant(GetShotAccuracy());
    return line;
}
