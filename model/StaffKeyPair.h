#pragma once

#include <cstdint>

class Staff;

// A staff member as the JSON save files point at one: by id in the file, by reference after
// loading (Load).
class StaffKeyPair {
public:
    static constexpr const char* JsonTypeName = "StaffKeyPair";

    StaffKeyPair() = default;
    // An absent staff member is logged and leaves the pair unset.
    explicit StaffKeyPair(Staff* s);

    // Finds the staff member of the data store with the pair's id; none when no record has it.
    void Load();

    template <class V>
    void Visit(V& v)
    {
        v("_staffID", _staffID);
    }

    int32_t _staffID = 0;
    Staff* _staff = nullptr;
};
