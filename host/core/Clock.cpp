/*
 * Reads the device's local date and time, and converts such moments to and from text. Now and
 * Today ask a replaceable source first and use the system clock when none is set, so a test can
 * fix the moment. Parsing and shifting rely on Date for the calendar part and handle only the time
 * of day here.
 */
#include "host/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>

namespace host {

namespace {

std::function<LocalDateTime()>& NowSource()
{
    // A local static is built on first use, so the source can be set even while other files'
    // globals are being initialised.
    static std::function<LocalDateTime()> source;
    return source;
}

std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

std::string LocalDateTime::ToGeneralString() const
{
    // Hours 0 and 12 both show as 12: 0:05:09 becomes "12:05:09 AM" and 13:05:09 becomes "1:05:09
    // PM".
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char time[24];
    std::snprintf(time, sizeof time, " %d:%02d:%02d %s", hour12, minute, second, hour < 12 ? "AM" : "PM");
    return date.ToString() + time;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text)
{
    static const std::regex withTime(R"(^\s*(.*\S)\s+(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?\s*$)");
    const std::string whole(text);
    std::smatch m;
    if (!std::regex_match(whole, m, withTime)) {
        // Without a time of day the whole text must be a date, and the time stays at midnight.
        const std::optional<Date> date = Date::Parse(text);
        if (!date) return std::nullopt;
        return LocalDateTime{*date};
    }
    const std::optional<Date> date = Date::Parse(m[1].str());
    if (!date) return std::nullopt;
    int hour = std::stoi(m[2].str());
    const int minute = std::stoi(m[3].str());
    const int second = m[4].matched ? std::stoi(m[4].str()) : 0;
    if (m[5].matched) {
        if (hour < 1 || hour > 12) return std::nullopt;
        const bool pm = m[5].str()[0] == 'P' || m[5].str()[0] == 'p';
        // The remainder turns 12 into 0 before the afternoon shift: 12 AM gives 0, 12 PM gives 12
        // and 3 PM gives 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return LocalDateTime{*date, hour, minute, second};
}

LocalDateTime LocalDateTime::AddSeconds(int64_t seconds) const
{
    constexpr int64_t perDay = 24 * 60 * 60;
    const int64_t total = (static_cast<int64_t>(date.DayNumber()) * perDay) + hour * 3600 + minute * 60 + second + seconds;
    // Rounds down for negative totals too, so the rest stays between 0 and 86399. A total of -1
    // gives day -1 and rest 86399, which is 23:59:59.
    const int64_t days = total >= 0 ? total / perDay : (total - perDay + 1) / perDay;
    const int64_t rest = total - days * perDay;
    return LocalDateTime{Date::FromDayNumber(static_cast<int>(days)), static_cast<int>(rest / 3600),
                         static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

Date Clock::Today()
{
    if (NowSource()) return NowSource()().date;
    const std::tm local = LocalNow();
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

LocalDateTime Clock::Now()
{
    if (NowSource()) return NowSource()();
    const std::tm local = LocalNow();
    // Date and time come from one reading, so they cannot fall on different sides of midnight.
    return {Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec};
}

void Clock::SetNowSource(std::function<LocalDateTime()> source) { NowSource() = std::move(source); }

int64_t Clock::UnixTimeSeconds()
{
    using namespace std::chrono;
    // Does not ask the replaceable source, so a fixed Now leaves this value running.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace host
