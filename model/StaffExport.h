#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Staff;

// The staff entry of a name pack: id, name, face.
class StaffExport {
public:
    static std::vector<uint8_t> SerializeEditorExportData(const Staff& SerialiseStaff);
    static int DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& staffID,
                                           std::string& name, int32_t& avatarID);
};
