#pragma once

#include <cstdint>

// The season's fixture generator. For now only its date language: a date named by fixture week,
// weekday, match count and round.
class FixtureGenerator {
public:
    struct TargetDate {
        TargetDate() = default;
        TargetDate(int32_t tgtWk, int32_t tgtDay, int32_t matches, uint8_t rnd)
            : targetWeek(tgtWk), targetDay(tgtDay), matchCount(matches), round(rnd)
        {
        }
        void SetData(int32_t tgtWk, int32_t tgtDay, int32_t matches, uint8_t rnd)
        {
            *this = TargetDate(tgtWk, tgtDay, matches, rnd);
        }

        int32_t targetWeek = 0;
        // Sunday 0 .. Saturday 6.
        int32_t targetDay = 0;
        int32_t matchCount = 0;
        uint8_t round = 0;
    };
};
