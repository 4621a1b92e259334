/*
 * Takes the id from a given staff member, and later finds the reference again from that id.
 */
#include "model/StaffKeyPair.h"

#include "host/core/Log.h"
#include "model/DataManager.h"

StaffKeyPair::StaffKeyPair(Staff* s)
{
    if (!s) {
        host::Log::Error("Error");
        return;
    }
    _staff = s;
    _staffID = s->_staffID;
}

void StaffKeyPair::Load()
{
    _staff = DataManager::Instance ? DataManager::Instance->FindStaff(_staffID) : nullptr;
}
