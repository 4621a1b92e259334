#pragma once

#include "model/BinaryReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Little-endian byte image built by hand from a record's layout table.
class Bytes {
public:
    Bytes& I32(int32_t v) { for (int i = 0; i < 4; ++i) m_b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i))); return *this; }
    Bytes& I16(int16_t v) { for (int i = 0; i < 2; ++i) m_b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * i))); return *this; }
    Bytes& U8(uint8_t v) { m_b.push_back(v); return *this; }
    Bytes& Bool(bool v) { return U8(v ? 1 : 0); }
    Bytes& F32(float v) { uint32_t bits; std::memcpy(&bits, &v, 4); return I32(static_cast<int32_t>(bits)); }
    Bytes& Str(const std::string& s) { I16(static_cast<int16_t>(s.size())); m_b.insert(m_b.end(), s.begin(), s.end()); return *this; }
    Bytes& Raw(const std::vector<uint8_t>& b) { m_b.insert(m_b.end(), b.begin(), b.end()); return *this; }
    Bytes& Repeat(int count, uint8_t v) { m_b.insert(m_b.end(), static_cast<size_t>(count), v); return *this; }

    size_t Size() const { return m_b.size(); }
    const std::vector<uint8_t>& Get() const { return m_b; }
    operator const std::vector<uint8_t>&() const { return m_b; }

private:
    std::vector<uint8_t> m_b;
};

// Feeds every prefix of a valid image to a reader: each one must end in a RecordError,
// never a crash or a silent success.
template <typename ReadFn>
void ExpectEveryPrefixFails(const std::vector<uint8_t>& image, ReadFn read)
{
    for (size_t len = 0; len < image.size(); ++len) {
        std::vector<uint8_t> cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_THROW(read(cut), RecordError) << "prefix of " << len << " of " << image.size() << " bytes";
    }
}

// Overwrites the 32-bit value at an offset (a corrupted count).
inline std::vector<uint8_t> WithInt32At(std::vector<uint8_t> image, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return image;
}
