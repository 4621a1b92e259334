#pragma once

#include "host/core/Date.h"

#include <cstdint>

namespace host {

// Real time from the system clock, kept apart from the game's calendar: only the few places
// that stamp something with the device's date (a reset calendar, save metadata) read it.
class Clock {
public:
    // The device's local date today.
    static Date Today();
    // Seconds since 1/1/1970 UTC.
    static int64_t UnixTimeSeconds();
};

} // namespace host
