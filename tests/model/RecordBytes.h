/*
 * Builds byte images for record tests, reads single integers back out of them and checks that
 * truncated records are rejected. The appending calls return the builder, so a record is chained
 * field by field in its stored order.
 */
#pragma once

#include "model/BinaryReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

// Builds expected record bytes by hand, little-endian, independently of the record writer.
class RecordBytes {
public:
    RecordBytes& Byte(int v)
    {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        return *this;
    }
    RecordBytes& Bool(bool v) { return Byte(v ? 1 : 0); }
    // Byte masks to eight bits, so 0x1234 is stored as 34 12.
    RecordBytes& I16(int v) { return Byte(v).Byte(v >> 8); }
    RecordBytes& I32(int64_t v)
    {
        for (int i = 0; i < 4; ++i) Byte(static_cast<int>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    RecordBytes& F32(float v)
    {
        uint32_t bits;
        // Copies the bit pattern; a plain conversion to an integer would drop the fraction.
        std::memcpy(&bits, &v, sizeof bits);
        return I32(bits);
    }
    RecordBytes& Text(std::string_view s)
    {
        // A two-byte length comes first, and no terminator follows the characters.
        I16(static_cast<int>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    RecordBytes& Append(const std::vector<uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    size_t Size() const { return bytes.size(); }

    std::vector<uint8_t> bytes;
};

inline int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t v = 0;
    // Shifting as unsigned keeps a set top bit from overflowing, and at() throws if the offset
    // runs past the end.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<int32_t>(v);
}

inline int16_t Int16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

// Every strict prefix of a valid record must end in a RecordError, never in a crash or a
// half-read record reported as complete.
inline void ExpectEveryPrefixIsRecordError(const std::vector<uint8_t>& record,
                                           const std::function<void(const std::vector<uint8_t>&)>& read)
{
    // Starts at the empty prefix and stops one byte short of the full record.
    for (size_t length = 0; length < record.size(); ++length) {
        const std::vector<uint8_t> prefix(record.begin(), record.begin() + static_cast<long>(length));
        EXPECT_THROW(read(prefix), RecordError) << "prefix of " << length << " of " << record.size() << " bytes";
    }
}
