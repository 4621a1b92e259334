#pragma once

#include <cstdint>

// The saved kinds of newspaper headline (Newspaper::NewsPaperHeadline); the values are stored
// with the pending headlines and must not change.
enum class NewsPaperHeadline : int32_t {
    Squadnotgoodenough = 24,
    ManagerofMonth = 25,
    ManagertoLeave = 97,
    PlayerRumour = 98,
};
