/*
 * Reads the clip catalogue into one group per outcome and picks clips from a group by bit masks.
 * FromBytes passes a single Reader through ReadOutcomeData in outcome order, so the read position
 * and the broken flag carry over from group to group. Search copies matching entries out of one
 * group, and MatchAllQuality can narrow such a list in place.
 */
#include "match/HighlightsDB.h"

#include "host/core/FileError.h"
#include "host/core/Files.h"
#include "host/core/Log.h"

#include <algorithm>
#include <cstring>

namespace {

// The entry holds a bit number, the mask its power of two: mask 4 accepts bit 2. Numbers 8 to 31
// match nothing, even under Any.
bool BitIn(int mask, int bit) { return (static_cast<unsigned>(mask) & 255u & (1u << (bit % 32))) != 0; }

} // namespace

bool HighlightsDB::Reader::ReadInt32(int32_t& value)
{
    // Fails without moving on, so the counts of later groups fail here too.
    if (Left() < 4) return false;
    uint32_t bits = 0;
    // Lowest byte first on every platform: 16, 1, 0, 0 gives 272.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(m_bytes[m_at + static_cast<size_t>(i)]) << (8 * i);
    m_at += 4;
    value = static_cast<int32_t>(bits);
    return true;
}

HighlightsDB::THDBEntry HighlightsDB::Reader::ReadEntry()
{
    THDBEntry entry;
    // Exactly 5 characters with no terminator; the caller has checked that 8 bytes are left.
    entry.sName.assign(reinterpret_cast<const char*>(&m_bytes[m_at]), 5);
    entry.iAction = m_bytes[m_at + 5];
    entry.iBuildUp = m_bytes[m_at + 6];
    entry.iQuality = m_bytes[m_at + 7];
    m_at += EntryBytes;
    return entry;
}

HighlightsDB HighlightsDB::Load()
{
    const std::string file = std::string(ResourceName) + ".bin";
    try {
        return FromBytes(host::Files::ReadPacked(file));
    } catch (const host::FileError& error) {
        host::Log::Error("The highlight catalogue cannot be read, no highlights are shown: " + std::string(error.what()));
        return {};
    }
}

HighlightsDB HighlightsDB::FromBytes(const std::vector<uint8_t>& bytes)
{
    HighlightsDB db;
    Reader reader(bytes);
    for (int o = 0; o < Count; ++o) db.outcomes[static_cast<size_t>(o)] = ReadOutcomeData(reader);
    return db;
}

HighlightsDB::HightLightOutcome HighlightsDB::ReadOutcomeData(Reader& reader)
{
    HightLightOutcome outcome;
    int32_t count = 0;
    // A count past the end: this group and the rest are empty.
    if (reader.broken || !reader.ReadInt32(count)) return outcome;
    if (count < 0) {
        host::Log::Error("The highlight catalogue has a negative group size " + std::to_string(count) +
                         ": the groups from there on are empty");
        reader.broken = true;
        return outcome;
    }
    // Capped by the bytes left, so a huge count cannot inflate the reserve below: 10 entries
    // claimed with 50 bytes left gives 6.
    const size_t whole = std::min(static_cast<size_t>(count), reader.Left() / EntryBytes);
    if (whole < static_cast<size_t>(count)) {
        host::Log::Error("The highlight catalogue ends inside a group of " + std::to_string(count) + " entries: " +
                         std::to_string(whole) + " are kept and the groups after it are empty");
        reader.broken = true;
    }
    outcome.entries.reserve(whole);
    for (size_t i = 0; i < whole; ++i) outcome.entries.push_back(reader.ReadEntry());
    outcome.entryCount = static_cast<int32_t>(whole);
    return outcome;
}

std::vector<HighlightsDB::THDBEntry> HighlightsDB::Search(int o, int a, int bu, int q) const
{
    std::vector<THDBEntry> found;
    if (o < 0 || o >= Count) {
        host::Log::Error("No highlight group " + std::to_string(o) + ": nothing is found");
        return found;
    }
    // One shared quality bit is enough here; a mask of 0 finds nothing.
    for (const THDBEntry& entry : outcomes[static_cast<size_t>(o)].entries)
        if ((entry.iQuality & q) != 0 && BitIn(a, entry.iAction) && BitIn(bu, entry.iBuildUp)) found.push_back(entry);
    return found;
}

void HighlightsDB::MatchAllQuality(std::vector<THDBEntry>& list, int q)
{
    // Drops an entry lacking any wanted bit: q 5 against quality 1 leaves 4. A q of 0 keeps all.
    std::erase_if(list, [q](const THDBEntry& entry) { return ((q & ~entry.iQuality) & 255) != 0; });
}

bool HighlightsDB::IsEmpty() const
{
    return std::all_of(outcomes.begin(), outcomes.end(), [](const HightLightOutcome& o) { return o.entries.empty(); });
}
