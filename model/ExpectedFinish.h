#pragma once

#include <cstdint>

// The board's expectation as a band of league positions. Top divisions use Win to
// AvoidRelegation, the lower divisions MidTable to UpperMid.
enum class ExpectedFinish : int32_t {
    Win = 0,
    TopFour = 1,
    QualifyEuropa = 2,
    MidTable = 3,
    LowerMid = 4,
    AvoidRelegation = 5,
    Promotion = 6,
    Playoffs = 7,
    UpperMid = 8,
};
