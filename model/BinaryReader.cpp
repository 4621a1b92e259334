/*
 * Decodes little-endian primitives from a byte vector while a cursor moves forward through it.
 * Each read goes through Require before touching the data, so a short record raises RecordError
 * instead of reading past the end. The vector is held by reference and must outlive the reader.
 */
#include "model/BinaryReader.h"

#include <cstring>

BinaryReader::BinaryReader(const std::vector<uint8_t>& data, int index) : m_data(data), m_index(index)
{
    // An index equal to the size is accepted and gives a reader already at its end.
    if (index < 0 || index > static_cast<int>(data.size()))
        throw RecordError("Record index " + std::to_string(index) + " is outside the data");
}

void BinaryReader::Require(int bytes, const char* what) const
{
    if (bytes < 0 || Remaining() < bytes)
        throw RecordError(std::string("Record cut short reading ") + what + " at byte " +
                          std::to_string(m_index) + " of " + std::to_string(m_data.size()));
}

int16_t BinaryReader::ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }

uint16_t BinaryReader::ReadUInt16()
{
    Require(2, "a 16-bit integer");
    uint16_t v = static_cast<uint16_t>(m_data[m_index] | (m_data[m_index + 1] << 8));
    m_index += 2;
    return v;
}

int32_t BinaryReader::ReadInt32()
{
    Require(4, "a 32-bit integer");
    uint32_t v = 0;
    // Each byte is widened to unsigned before the shift, because shifting a promoted int by 24
    // could reach the sign bit. The bytes 2C 01 00 00 give 0x2C + (1 << 8) = 300.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(m_data[m_index + i]) << (8 * i);
    m_index += 4;
    return static_cast<int32_t>(v);
}

int64_t BinaryReader::ReadInt64()
{
    Require(8, "a 64-bit integer");
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(m_data[m_index + i]) << (8 * i);
    m_index += 8;
    return static_cast<int64_t>(v);
}

float BinaryReader::ReadFloat()
{
    uint32_t bits = static_cast<uint32_t>(ReadInt32());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool BinaryReader::ReadBool() { return ReadByte() != 0; }

uint8_t BinaryReader::ReadByte()
{
    Require(1, "a byte");
    return m_data[m_index++];
}

int8_t BinaryReader::ReadSByte() { return static_cast<int8_t>(ReadByte()); }

std::string BinaryReader::ReadString()
{
    int count = ReadInt16();
    if (count <= 0) return std::string();
    Require(count, "a text");
    std::string s(reinterpret_cast<const char*>(m_data.data() + m_index), static_cast<size_t>(count));
    m_index += count;
    return s;
}

void BinaryReader::Skip(int bytes)
{
    // A negative distance is refused too, so the cursor cannot move backwards.
    Require(bytes, "skipped bytes");
    m_index += bytes;
}

void BinaryReader::CheckCount(int count, int minBytesPerEntry, std::string_view what) const
{
    if (count < 0)
        throw RecordError("Negative count " + std::to_string(count) + " for " + std::string(what));
    // Multiplied in 64 bits so a large count cannot overflow: 1,000,000,000 entries of 4 bytes
    // would not fit a 32-bit product.
    if (static_cast<int64_t>(count) * minBytesPerEntry > Remaining())
        throw RecordError("Count " + std::to_string(count) + " for " + std::string(what) +
                          " runs past the end of the data");
}
