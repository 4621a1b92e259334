#pragma once

#include <cstdint>
#include <string>

// One staff member of the seed world; the fields are those of the staff record.
struct SeedStaff {
    int16_t staffID = 0;
    std::string name;
    std::string dateOfBirth;
    int position = 0;   // the staff role
    int16_t clubID = 0;
    int32_t wage = 0;
    std::string nationality;
    int personality = 0;
    int preferredFormation = 0;
    int preferredPlaystyle = 0;
    int mentality = 0;
    int tactic = 0;
    int rating = 0;
    int32_t avatarID = 0;
    float morale = 0;
    std::string contractStart;
    uint16_t contractEnd = 0;
    int32_t lastClub = 0;
};
