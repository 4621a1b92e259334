#include "model/BinaryWriter.h"

#include <cstring>
#include <stdexcept>

void BinaryWriter::WriteInt16(int16_t value)
{
    const auto v = static_cast<uint16_t>(value);
    m_bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
}

void BinaryWriter::WriteInt32(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void BinaryWriter::WriteInt64(int64_t value)
{
    const auto v = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i) m_bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void BinaryWriter::WriteFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteInt32(static_cast<int32_t>(bits));
}

void BinaryWriter::WriteBool(bool value) { m_bytes.push_back(value ? 1 : 0); }

void BinaryWriter::WriteByte(uint8_t value) { m_bytes.push_back(value); }

void BinaryWriter::WriteString(std::string_view text)
{
    if (text.size() > static_cast<size_t>(MaxTextBytes))
        throw std::runtime_error("Text of " + std::to_string(text.size()) +
                                 " bytes is longer than a record can hold (32767)");
    WriteInt16(static_cast<int16_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void BinaryWriter::WriteCount8(size_t count, std::string_view what)
{
    if (count > 255)
        throw std::runtime_error("List " + std::string(what) + " has " + std::to_string(count) +
                                 " entries, more than its one-byte count can hold");
    WriteByte(static_cast<uint8_t>(count));
}

void BinaryWriter::WriteCount16(size_t count, std::string_view what)
{
    if (count > 32767)
        throw std::runtime_error("List " + std::string(what) + " has " + std::to_string(count) +
                                 " entries, more than its 16-bit count can hold");
    WriteInt16(static_cast<int16_t>(count));
}

void BinaryWriter::WriteBytes(const std::vector<uint8_t>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
