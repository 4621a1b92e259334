/*
 * Passes the id, name and face of a staff member to PersonNameEntry, which owns the byte layout.
 * Reading fills the caller's variables and touches no Staff.
 */
#include "model/StaffExport.h"

#include "model/PersonNameEntry.h"
#include "model/Staff.h"

std::vector<uint8_t> StaffExport::SerializeEditorExportData(const Staff& SerialiseStaff)
{
    return PersonNameEntry::Serialize(SerialiseStaff._staffID, SerialiseStaff._name, SerialiseStaff._avatarID);
}

int StaffExport::DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& staffID,
                                             std::string& name, int32_t& avatarID)
{
    return PersonNameEntry::Deserialize(data, index, staffID, name, avatarID);
}
