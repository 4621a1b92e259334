#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text with .NET-style format strings in the invariant culture (point for decimals,
// comma for thousands). Standard formats: "N<n>" (grouped, n decimals, default 2), "F<n>" (n
// decimals, default 2), "D<n>" (whole number padded to n digits), "" or "G" (plain). Anything else
// is a custom pattern of '0' (a digit always shown), '#' (a digit shown when significant), ','
// (thousands groups when inside the whole part) and '.'; other characters are copied. Halves round
// away from zero, as .NET does when formatting.
class NumberFormat {
public:
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    // The shortest text that reads back to the same value ("6.5", "0.1", "25000").
    static std::string Shortest(double value);
    static std::string Shortest(float value);
    // Whether the text is one of the formats above (so a bad placeholder format can be told apart).
    static bool IsValidFormat(std::string_view format);
};
