#pragma once

#include "model/Country.h"

#include <cstdint>
#include <string>

namespace host {
class Image;
}

// What the competition screens need to know of a competition id: a league (by its id or its
// play-off id), else a registered competition.
struct FoundCompetition {
    bool found = false;
    bool isLeague = false;
    Country country = Country::Max;
    int32_t tier = 0;
};

// An id no competition has is logged and answers not found; the lookup never throws.
FoundCompetition FindCompetition(const std::string& compID);

// The competition's trophy and its shadow; nothing changes for an id no competition has.
void SetCompetitionTrophy(const std::string& compID, host::Image* trophy, host::Image* shadow);
