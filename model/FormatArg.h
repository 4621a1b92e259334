#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One argument of Utils::StringFormat: a text, a whole number or a real, so that a placeholder's
// number format ("{0:N0}") can apply to numbers.
class FormatArg {
public:
    enum class Kind { Text, Integer, Real };

    FormatArg(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_text(text) {}
    FormatArg(const char* text) : m_kind(Kind::Text), m_text(text ? text : "") {}
    FormatArg(char c) : m_kind(Kind::Text), m_text(1, c) {}
    FormatArg(int value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(unsigned value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(unsigned long value) : m_kind(Kind::Integer), m_integer(static_cast<int64_t>(value)) {}
    FormatArg(int16_t value) : m_kind(Kind::Integer), m_integer(value) {}
    FormatArg(float value);
    FormatArg(double value);

    Kind GetKind() const { return m_kind; }
    // The argument written with a placeholder's format ("" for the plain form).
    std::string ToString(std::string_view format) const;

private:
    Kind m_kind;
    std::string m_text;
    int64_t m_integer = 0;
    double m_real = 0.0;
};
