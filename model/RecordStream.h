#pragma once

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/SaveVersions.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// One pass over a binary record that either reads or writes it, so a record lists its fields once
// in file order (its Serialise function). Each call transfers one field: written from the member,
// or read into it. Stored forms narrower than the member, or of another sign, are named by the
// call (SByte, As<uint8_t>, Count16LowByte, ...).
class RecordStream {
public:
    RecordStream(BinaryWriter& writer, int version) : m_writer(&writer), m_version(version) {}
    RecordStream(BinaryReader& reader, int version) : m_reader(&reader), m_version(version) {}

    bool Reading() const { return m_reader != nullptr; }
    int Version() const { return m_version; }
    // Bytes left to read; 0 while writing.
    int Remaining() const { return m_reader ? m_reader->Remaining() : 0; }
    int Position() const { return m_reader ? m_reader->Position() : static_cast<int>(m_writer->Size()); }

    void Int16(int16_t& v) { Field(v); }
    void UInt16(uint16_t& v) { Field(v); }
    void Int32(int32_t& v) { Field(v); }
    void Int64(int64_t& v) { Field(v); }
    void Float(float& v) { Field(v); }
    void Bool(bool& v) { Field(v); }
    void Byte(uint8_t& v) { Field(v); }
    void SByte(int8_t& v) { Field(v); }
    void String(std::string& v) { Field(v); }

    // A member kept in another type (an enum, a wider integer) than the one stored.
    template <typename Stored, typename T>
    void As(T& value)
    {
        if (Reading()) {
            value = static_cast<T>(Read<Stored>());
        } else {
            Write<Stored>(static_cast<Stored>(value));
        }
    }

    template <typename T, size_t N, typename Fn>
    void Each(std::array<T, N>& values, Fn&& field)
    {
        for (T& v : values) field(*this, v);
    }

    // List counts. Writing stores size (refusing one that would wrap); reading returns the stored
    // count, checked against the bytes left at minBytesPerEntry each.
    int Count8(size_t size, int minBytesPerEntry, std::string_view what);
    int Count16(size_t size, int minBytesPerEntry, std::string_view what);
    // A 16-bit count that is read back by its low byte only.
    int Count16LowByte(size_t size, int minBytesPerEntry, std::string_view what);
    int Count32(size_t size, int minBytesPerEntry, std::string_view what);
    // A count read as a plain field: checked against the bytes left while reading.
    void CheckCount(int count, int minBytesPerEntry, std::string_view what) const
    {
        if (Reading()) m_reader->CheckCount(count, minBytesPerEntry, what);
    }

    // The elements of a list after its count: written as they are, or read into a cleared list.
    template <typename T, typename Fn>
    void Elements(std::vector<T>& list, int count, Fn&& element)
    {
        if (Reading()) {
            list.clear();
            list.resize(static_cast<size_t>(count));
        }
        for (T& item : list) element(*this, item);
    }

    // A nested record, listed by its own Serialise.
    template <typename R>
    void Record(R& record)
    {
        record.Serialise(*this);
    }

private:
    template <typename T>
    void Field(T& v)
    {
        if (Reading()) {
            v = Read<T>();
        } else {
            Write<T>(v);
        }
    }

    template <typename T>
    T Read();
    template <typename T>
    void Write(const T& v);

    int CheckedCount(int count, int minBytesPerEntry, std::string_view what) const;

    BinaryWriter* m_writer = nullptr;
    BinaryReader* m_reader = nullptr;
    int m_version;
};

template <typename T>
T RecordStream::Read()
{
    BinaryReader& r = *m_reader;
    if constexpr (std::is_same_v<T, int16_t>) return r.ReadInt16();
    else if constexpr (std::is_same_v<T, uint16_t>) return r.ReadUInt16();
    else if constexpr (std::is_same_v<T, int32_t>) return r.ReadInt32();
    else if constexpr (std::is_same_v<T, int64_t>) return r.ReadInt64();
    else if constexpr (std::is_same_v<T, float>) return r.ReadFloat();
    else if constexpr (std::is_same_v<T, bool>) return r.ReadBool();
    else if constexpr (std::is_same_v<T, uint8_t>) return r.ReadByte();
    else if constexpr (std::is_same_v<T, int8_t>) return r.ReadSByte();
    else if constexpr (std::is_same_v<T, std::string>) return r.ReadString();
    else static_assert(!sizeof(T), "no stored form for this type");
}

template <typename T>
void RecordStream::Write(const T& v)
{
    BinaryWriter& w = *m_writer;
    if constexpr (std::is_same_v<T, int16_t>) w.WriteInt16(v);
    else if constexpr (std::is_same_v<T, uint16_t>) w.WriteInt16(static_cast<int16_t>(v));
    else if constexpr (std::is_same_v<T, int32_t>) w.WriteInt32(v);
    else if constexpr (std::is_same_v<T, int64_t>) w.WriteInt64(v);
    else if constexpr (std::is_same_v<T, float>) w.WriteFloat(v);
    else if constexpr (std::is_same_v<T, bool>) w.WriteBool(v);
    else if constexpr (std::is_same_v<T, uint8_t>) w.WriteByte(v);
    else if constexpr (std::is_same_v<T, int8_t>) w.WriteByte(static_cast<uint8_t>(v));
    else if constexpr (std::is_same_v<T, std::string>) w.WriteString(v);
    else static_assert(!sizeof(T), "no stored form for this type");
}

// The thin Serialize/Deserialize of a record over its Serialise. Writing changes no stored value
// (a record whose Serialize is not const may set up what it writes); Serialise is one function for
// both directions, so it is called on a non-const record.
template <typename R>
void AppendRecord(BinaryWriter& writer, const R& record, int version = SaveVersion::kCurrent)
{
    RecordStream stream(writer, version);
    const_cast<R&>(record).Serialise(stream);
}

template <typename R>
std::vector<uint8_t> WriteRecord(const R& record, int version = SaveVersion::kCurrent)
{
    BinaryWriter writer;
    AppendRecord(writer, record, version);
    return writer.Take();
}

template <typename R>
int ReadRecord(R& record, const std::vector<uint8_t>& data, int index, int version)
{
    BinaryReader reader(data, index);
    RecordStream stream(reader, version);
    record.Serialise(stream);
    return reader.Position();
}
