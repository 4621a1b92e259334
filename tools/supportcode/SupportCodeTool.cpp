/*
 * Turns an optional date argument into the support code for that day. The date starts as today's
 * and is replaced when the arguments are exactly the option and a valid date; any other arguments
 * yield the usage text and code 2.
 */
#include "SupportCodeTool.h"

#include "host/core/Clock.h"
#include "host/core/Date.h"
#include "services/SupportCode.h"

#include <optional>
#include <regex>

namespace {

const char* const kUsage = "usage: trv_support_code [--date YYYY-MM-DD]\n";

// The pattern fixes the digit counts, so std::stoi can't overflow; the calendar check then drops
// dates such as 2023-02-30.
std::optional<host::Date> ReadIsoDate(const std::string& text)
{
    static const std::regex iso(R"(^(\d{4})-(\d{2})-(\d{2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, iso)) return std::nullopt;
    const int year = std::stoi(m[1].str()), month = std::stoi(m[2].str()), day = std::stoi(m[3].str());
    if (!host::Date::IsValid(year, month, day)) return std::nullopt;
    return host::Date(year, month, day);
}

} // namespace

int RunSupportCodeTool(const std::vector<std::string>& args, std::string& out)
{
    host::Date date = host::Clock::Today();
    if (!args.empty()) {
        const std::optional<host::Date> given = args.size() == 2 && args[0] == "--date" ? ReadIsoDate(args[1]) : std::nullopt;
        if (!given) {
            out = kUsage;
            return 2;
        }
        date = *given;
    }
    out = std::to_string(SupportCode::ForDate(date)) + "\n";
    return 0;
}
