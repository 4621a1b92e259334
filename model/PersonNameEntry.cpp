/*
 * Writes and reads a name pack entry through one shared field list, Entry, so both directions keep
 * the same order and widths.
 */
#include "model/PersonNameEntry.h"

#include "model/RecordStream.h"

namespace {

void Entry(RecordStream& s, int16_t& id, std::string& name, int32_t& avatarID)
{
    s.Int16(id);
    s.String(name);
    s.Int32(avatarID);
}

} // namespace

std::vector<uint8_t> PersonNameEntry::Serialize(int16_t id, const std::string& name, int32_t avatarID)
{
    BinaryWriter w;
    RecordStream s(w, SaveVersion::kCurrent);
    // Entry takes its fields by reference for reading as well, so the constant name is copied
    // first.
    std::string text = name;
    Entry(s, id, text, avatarID);
    return w.Take();
}

int PersonNameEntry::Deserialize(const std::vector<uint8_t>& data, int index, int16_t& id, std::string& name,
                                 int32_t& avatarID)
{
    BinaryReader r(data, index);
    RecordStream s(r, SaveVersion::kCurrent);
    Entry(s, id, name, avatarID);
    return r.Position();
}
