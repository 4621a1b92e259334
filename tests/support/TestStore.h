#pragma once

#include "app/GameServices.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"

#include <memory>
#include <string>

// A data store of the test's own that is never woken: its saves go to `folder`, its user is empty
// and the game's services (day steps, saved parts) are installed.
inline void InstallTestStore(DataManager& store, const std::string& folder)
{
    DataManager::Instance = &store;
    DataManager::persistentDataPath = folder;
    store.GlobalFilePath = folder + "/";
    GameServices::Install();
    store.CurrentUser = std::make_unique<TRVUser>();
}
