#pragma once

#include "model/Staff.h"
#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns the planned world into the bytes of the three seed files with the game's own record
// writers, records back to back in list order.
class SeedWriter {
public:
    static std::vector<uint8_t> ClubsFile(const std::vector<SeedClub>& clubs);
    static std::vector<uint8_t> PlayersFile(const std::vector<SeedPlayer>& players);
    static std::vector<uint8_t> StaffFile(const std::vector<Staff>& staff);

    // Writes the whole file, replacing an old one; throws when it cannot.
    static void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static void WriteFile(const std::string& path, const std::string& text);
};
