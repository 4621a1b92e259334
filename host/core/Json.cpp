#include "host/core/Json.h"

#include <cstdint>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace host {

double Json::ShortestDouble(float value)
{
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

std::string Json::Dump(const JsonValue& doc)
{
    // Bad UTF-8 in a text is replaced rather than failing the whole save.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonValue Json::Parse(const std::string& text)
{
    try {
        // A pointer range reads faster than the string's iterators.
        return JsonValue::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("Malformed JSON text: ") + e.what());
    }
}

std::string Json::JsonWhere::Describe() const { return member ? "member '" + std::string(member) + "'" : *text; }

void Json::WriteString(std::string& out, const std::string& value)
{
    // Plain printable ASCII needs no escaping; anything else takes the library's own escaping and
    // its replacement of bad UTF-8, so both paths give the text Dump gives.
    const bool plain = std::all_of(value.begin(), value.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        out += Dump(JsonValue(value));
        return;
    }
    out += '"';
    out += value;
    out += '"';
}

void Json::WriteInteger(std::string& out, int64_t value)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void Json::WriteUnsigned(std::string& out, uint64_t value)
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void Json::WrongKind(const JsonWhere& where, const char* expected)
{
    throw std::runtime_error("JSON text could not be read: " + where.Describe() + " should be " + expected + ".");
}

std::string Json::DateText(const Date& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT00:00:00", date.Year(), date.Month(), date.Day());
    return text;
}

Date Json::ParseDateText(const std::string& text, const JsonWhere& where)
{
    int year = 0, month = 0, day = 0;
    char tail = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail);
    if (read < 3 || (read == 4 && tail != 'T') || !Date::IsValid(year, month, day))
        WrongKind(where, "a date (yyyy-MM-dd)");
    return Date(year, month, day);
}

int64_t Json::ReadInteger(const JsonValue& json, const JsonWhere& what)
{
    // An unsigned value above the signed range would wrap to a negative number.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        WrongKind(what, "a whole number in range");
    if (json.is_number_integer()) return json.get<int64_t>();
    // Some writers put whole numbers as 3.0.
    if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
    }
    WrongKind(what, "a whole number");
}

} // namespace host
