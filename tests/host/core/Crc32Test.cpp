#include "host/core/Crc32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::Crc32;

namespace {

// One bit at a time, straight from the definition.
uint32_t BitwiseCrc(const std::vector<uint8_t>& bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

} // namespace

TEST(Crc32, KnownValues)
{
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 0u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& [text, crc] : cases) EXPECT_EQ(Crc32::Of(text.data(), text.size()), crc) << text;
}

TEST(Crc32, EveryLengthAndSplitAgreesWithTheBitwiseDefinition)
{
    // Lengths around the eight-byte steps, and every split point: the fast path, the tail and the
    // continuation all give the one checksum.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<uint8_t>(i * 37 + 11));
    for (size_t n = 0; n <= bytes.size(); ++n) {
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_EQ(Crc32::Of(part.data(), part.size()), BitwiseCrc(part)) << n;
        EXPECT_EQ(Crc32::Update(Crc32::Of(bytes.data(), n), bytes.data() + n, bytes.size() - n), BitwiseCrc(bytes)) << n;
    }
}
