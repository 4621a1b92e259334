#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A person's entry in a name pack, the same for players and staff: 16-bit id, name, 32-bit
// face id, little-endian.
class PersonNameEntry {
public:
    static std::vector<uint8_t> Serialize(int16_t id, const std::string& name, int32_t avatarID);
    // Reads the entry at `index` and returns the index after it.
    static int Deserialize(const std::vector<uint8_t>& data, int index, int16_t& id, std::string& name,
                           int32_t& avatarID);
};
