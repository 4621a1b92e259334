#pragma once

#include <cstdint>
#include <string>

// A company of the sponsor catalogue. The host draws its logo from the logo seed.
struct Sponsor {
    uint32_t logo = 0;
    std::string name;
    // The sponsor's contact in phone calls.
    std::string agentName;
    int32_t agentAvatar = 0;

    bool operator==(const Sponsor&) const = default;
};
