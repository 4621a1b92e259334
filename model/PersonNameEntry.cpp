#include "model/PersonNameEntry.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

std::vector<uint8_t> PersonNameEntry::Serialize(int16_t id, const std::string& name, int32_t avatarID)
{
    BinaryWriter w;
    w.WriteInt16(id);
    w.WriteString(name);
    w.WriteInt32(avatarID);
    return w.Take();
}

int PersonNameEntry::Deserialize(const std::vector<uint8_t>& data, int index, int16_t& id, std::string& name,
                                 int32_t& avatarID)
{
    BinaryReader r(data, index);
    id = r.ReadInt16();
    name = r.ReadString();
    avatarID = r.ReadInt32();
    return r.Position();
}
