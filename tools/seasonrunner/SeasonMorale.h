#pragma once

#include <cstdint>
#include <string>

// The user club's mood in a headless run: per season the mean staff and player morale, the range of
// the five confidence values and the board's morale at the season's end; and every day a check that
// no morale or confidence value is NaN or outside 0 to 100.
class SeasonMorale {
public:
    struct Season {
        int32_t season = 0;
        double staffMorale = 0.0;
        double playerMorale = 0.0;
        float lowestConfidence = 0.0f;
        float highestConfidence = 0.0f;
        float boardMorale = 0.0f;
        std::string Line() const;
    };

    // The user club's values today; false (with what was wrong) for a value out of range.
    static bool Check(std::string& problem);
    // The figures of the season that ends now.
    static Season Take(int32_t season);
};
