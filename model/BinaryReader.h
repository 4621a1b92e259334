#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The error every record reader raises on data it cannot read: a record cut short, a text or
// list count running past the end. The load turns it into recovery.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the primitives of the binary save records from a byte array, starting at an index.
// Every read is checked against the bytes that remain.
class BinaryReader {
public:
    BinaryReader(const std::vector<uint8_t>& data, int index);

    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    bool ReadBool();
    uint8_t ReadByte();
    int8_t ReadSByte();
    // A count of 0 or less gives the empty text.
    std::string ReadString();
    void Skip(int bytes);

    // Checks a list count read from the data: each entry needs at least minBytesPerEntry bytes,
    // so a count that cannot fit in what remains is an error before any loop or allocation.
    void CheckCount(int count, int minBytesPerEntry, std::string_view what) const;

    int Position() const { return m_index; }
    int Remaining() const { return static_cast<int>(m_data.size()) - m_index; }
    bool AtEnd() const { return Remaining() <= 0; }

private:
    void Require(int bytes, const char* what) const;

    const std::vector<uint8_t>& m_data;
    int m_index;
};
