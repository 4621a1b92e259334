/*
 * Builds real-number arguments and writes an argument out as text; a real's shortest form is fixed
 * at construction, so ToString reuses it for an empty format and formats the number afresh
 * otherwise.
 */
#include "model/FormatArg.h"

#include "model/NumberFormat.h"

// A float keeps the digits a float holds (6.5, not 6.5000000001).
FormatArg::FormatArg(float value) : m_kind(Kind::Real), m_text(NumberFormat::Shortest(value)), m_real(value) {}

FormatArg::FormatArg(double value) : m_kind(Kind::Real), m_text(NumberFormat::Shortest(value)), m_real(value) {}

std::string FormatArg::ToString(std::string_view format) const
{
    switch (m_kind) {
    case Kind::Text: return m_text;
    case Kind::Integer: return NumberFormat::Format(m_integer, format);
    case Kind::Real: return format.empty() ? m_text : NumberFormat::Format(m_real, format);
    }
    return m_text;
}
