/*
 * Looks up the data store's lists and current user on each call, giving an empty list or a null
 * user while DataManager::Instance is null.
 */
#include "simulation/World.h"

#include "model/DataManager.h"

const std::vector<std::unique_ptr<Club>>& World::Clubs()
{
    // Static, so the reference handed back outlives the call.
    static const std::vector<std::unique_ptr<Club>> none;
    return DataManager::Instance ? DataManager::Instance->Clubs : none;
}

const std::vector<std::unique_ptr<Player>>& World::Players()
{
    static const std::vector<std::unique_ptr<Player>> none;
    return DataManager::Instance ? DataManager::Instance->Players : none;
}

const std::vector<std::unique_ptr<::Staff>>& World::StaffList()
{
    static const std::vector<std::unique_ptr<::Staff>> none;
    return DataManager::Instance ? DataManager::Instance->Staff : none;
}

TRVUser* World::CurrentUser() { return DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr; }
