#pragma once

#include "host/core/Date.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// A local date and time of day of the device, to the second.
struct LocalDateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The en-US general pattern "M/d/yyyy h:mm:ss tt" ("6/7/2020 3:04:05 PM").
    std::string ToGeneralString() const;
    // What the en-US culture reads as a date and time: a date Date::Parse reads, optionally
    // followed by "h:mm" or "h:mm:ss" in 24-hour form or with AM/PM. Nothing for anything else.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // The moment that many seconds later (earlier for a negative count), across days and months.
    LocalDateTime AddSeconds(int64_t seconds) const;

    auto operator<=>(const LocalDateTime&) const = default;
};

// Real time from the system clock, kept apart from the game's calendar: only the few places
// that stamp something with the device's date (a reset calendar, save metadata, the daily bonus)
// read it.
class Clock {
public:
    // The device's local date today.
    static Date Today();
    // The device's local date and time, or what a test put in its place.
    static LocalDateTime Now();
    // nullptr: the system clock again.
    static void SetNowSource(std::function<LocalDateTime()> source);
    // Seconds since 1/1/1970 UTC.
    static int64_t UnixTimeSeconds();
};

} // namespace host
