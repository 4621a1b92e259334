/*
 * Appends length-prefixed texts, list counts and raw bytes to the writer's buffer. Text sizes and
 * counts are checked before anything is written, so a refused one leaves the buffer as it was.
 */
#include "model/BinaryWriter.h"

#include <stdexcept>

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
    // The limit is 32767, not 65535, because the count is stored signed: 32768 would be read back
    // as -32768.
    if (count > 32767)
        throw std::runtime_error("List " + std::string(what) + " has " + std::to_string(count) +
                                 " entries, more than its 16-bit count can hold");
    WriteInt16(static_cast<int16_t>(count));
}

void BinaryWriter::WriteBytes(const std::vector<uint8_t>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
