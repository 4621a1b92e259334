/*
 * Handles list counts for both directions of a record. When writing, each method stores the given
 * size and returns it; when reading, it ignores the size and returns the stored count, so one loop
 * can serve both.
 */
#include "model/RecordStream.h"

int RecordStream::CheckedCount(int count, int minBytesPerEntry, std::string_view what) const
{
    // The count goes through the reader's check, with the least bytes an entry needs, before a
    // caller can loop on it.
    m_reader->CheckCount(count, minBytesPerEntry, what);
    return count;
}

int RecordStream::Count8(size_t size, int minBytesPerEntry, std::string_view what)
{
    if (!Reading()) {
        m_writer->WriteCount8(size, what);
        return static_cast<int>(size);
    }
    return CheckedCount(m_reader->ReadByte(), minBytesPerEntry, what);
}

int RecordStream::Count16(size_t size, int minBytesPerEntry, std::string_view what)
{
    if (!Reading()) {
        m_writer->WriteCount16(size, what);
        return static_cast<int>(size);
    }
    return CheckedCount(m_reader->ReadInt16(), minBytesPerEntry, what);
}

int RecordStream::Count16LowByte(size_t size, int minBytesPerEntry, std::string_view what)
{
    if (!Reading()) {
        // Read back by its low byte only, so a longer list could never be read again.
        m_writer->WriteCount8(size, what);
        m_writer->WriteByte(0);
        return static_cast<int>(size);
    }
    // The count takes two bytes, low one first: 5 is stored as 5, 0. Skipping the second keeps the
    // following fields aligned.
    const int count = m_reader->ReadByte();
    m_reader->Skip(1);
    return CheckedCount(count, minBytesPerEntry, what);
}

int RecordStream::Count32(size_t size, int minBytesPerEntry, std::string_view what)
{
    if (!Reading()) {
        m_writer->WriteInt32(static_cast<int32_t>(size));
        return static_cast<int>(size);
    }
    return CheckedCount(m_reader->ReadInt32(), minBytesPerEntry, what);
}
