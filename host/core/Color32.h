#pragma once

#include <cstdint>

namespace host {

// An RGBA colour of four bytes, as images store their pixels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace host
