#pragma once

#include <string>

// The built-in table of the 48 injuries: each one's name term and heal rate (fitness points a day
// at a healing modifier of 1). Indices 0-3 threaten a career, 4-11 are serious, 12-23 moderate and
// 24-47 minor.
class InjuryData {
public:
    static constexpr int InjuryCount = 48;

    // The localised name; empty for an index whose low byte is outside the table.
    static std::string GetInjuryName(int index);
    // An index drawn on the host's random source; with mildOnly, a moderate one.
    static int GetRandomInjury(bool mildOnly);
    // 0 for an index whose low byte is outside the table.
    static float GetInjuryHealRate(int index);
};
