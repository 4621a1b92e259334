#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "app/StandInScenes.h"
#include "competitions/FixturesPart.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "model/SceneID.h"

// The seed world loaded into a live data store, as the game's first run does.
namespace seedworldstore {

// Loads headless in a fresh data folder, which `folder` receives; false on failure.
inline bool StartFirstRun(std::string& folder)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    char pattern[] = "/tmp/trv-bench-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    folder = pattern;
    host::Files::SetDataFolder(folder);
    FixturesPart::Register();
    host::SceneManager::Reset();
    StandInScenes::Register();
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));
    return host::App::RunUntil([] { return DataManager::Instance && DataManager::Instance->DataLoaded; }, 2000);
}

// The first run with a user managing the world's first club, on `date`.
inline bool StartAtFirstClub(std::string& folder, const host::Date& date)
{
    GameServices::Install();
    if (!StartFirstRun(folder)) return false;
    DataManager& store = *DataManager::Instance;
    if (!store.CurrentUser) store.CurrentUser = std::make_unique<TRVUser>();
    Club* mine = World::Clubs().front().get();
    store.CurrentUser->_club = mine->_clubID;
    World::SetMyClub(mine);
    DateManager::SetDate(date);
    return true;
}

inline void Finish(const std::string& folder)
{
    // The registries hold pointers into the store's lists: empty them with the store.
    if (DataManager::Instance) DataManager::Instance->ResetData(false, false);
    host::GameObject::DestroyAll();
    host::SceneManager::Reset();
    host::App::Reset();
    host::Prefs::Reset();
    host::Files::DeleteFolder(folder);
    DataManager::Instance = nullptr;
}

} // namespace seedworldstore
