#pragma once

#include "host/core/Color.h"

#include <cstdint>

// The kit one side wears in the user's match: a pattern 0-7 in two colours.
struct MatchKit {
    int8_t kitStyle = 0;
    host::Color color1 = host::Color::White();  // the shirt
    host::Color color2 = host::Color::White();  // the pattern
};
