#pragma once

#include <cstdint>
#include <string>
#include <vector>

// SHA-256 of a byte array as 64 lower-case hex digits, for the seed manifest.
class Sha256 {
public:
    static std::string HexDigest(const std::vector<uint8_t>& data);
};
