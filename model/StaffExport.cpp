#include "model/StaffExport.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/Staff.h"

std::vector<uint8_t> StaffExport::SerializeEditorExportData(const Staff& SerialiseStaff)
{
    BinaryWriter w;
    w.WriteInt16(SerialiseStaff._staffID);
    w.WriteString(SerialiseStaff._name);
    w.WriteInt32(SerialiseStaff._avatarID);
    return w.Take();
}

int StaffExport::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& staffID,
                                             std::string& name, int32_t& avatarID)
{
    BinaryReader r(data, index);
    staffID = r.ReadInt16();
    name = r.ReadString();
    avatarID = r.ReadInt32();
    return r.Position();
}
