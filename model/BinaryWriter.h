#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes the primitives of the binary save records: little-endian 16- and 32-bit integers,
// single bytes, 4-byte floats, one-byte booleans and texts as a 16-bit byte count + UTF-8.
class BinaryWriter {
public:
    static constexpr int MaxTextBytes = 32767;

    BinaryWriter() = default;
    // Goes on after the bytes given.
    explicit BinaryWriter(std::vector<uint8_t> start) : m_bytes(std::move(start)) {}

    // Inline and one resize per value: a save writes millions of them in one frame.
    void WriteInt16(int16_t value) { AppendLittleEndian(static_cast<uint16_t>(value), 2); }
    void WriteInt32(int32_t value) { AppendLittleEndian(static_cast<uint32_t>(value), 4); }
    void WriteInt64(int64_t value) { AppendLittleEndian(static_cast<uint64_t>(value), 8); }
    void WriteFloat(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        AppendLittleEndian(bits, 4);
    }
    void WriteBool(bool value) { m_bytes.push_back(value ? 1 : 0); }
    void WriteByte(uint8_t value) { m_bytes.push_back(value); }
    // A text longer than 32,767 bytes throws: a wrapped count would misread the whole file.
    void WriteString(std::string_view text);
    // Counts of lists stored in one byte or in 16 bits: a list that does not fit throws rather
    // than writing a wrapped count.
    void WriteCount8(size_t count, std::string_view what);
    void WriteCount16(size_t count, std::string_view what);
    void WriteBytes(const std::vector<uint8_t>& bytes);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }
    size_t Size() const { return m_bytes.size(); }

private:
    void AppendLittleEndian(uint64_t value, size_t count)
    {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + count);
        uint8_t* out = m_bytes.data() + at;
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
    }

    std::vector<uint8_t> m_bytes;
};
