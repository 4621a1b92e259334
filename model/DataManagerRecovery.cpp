// Recovery from a failed load, the restart of a career and the rollback to an older save.
#include "model/DataManager.h"

#include <algorithm>

#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/PrefKeys.h"
#include "model/Restart.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"

namespace {

constexpr int32_t kHardRestartCoins = 30000;

} // namespace

void DataManager::BackUpCarriedOverValues(bool backUpRep)
{
    const int32_t coins = CurrentUser->_coins;
    int32_t keptCoins = coins;
    if (coins < 0) keptCoins = backUpRep ? 0 : kHardRestartCoins;
    else if (!backUpRep) keptCoins = std::max(coins, kHardRestartCoins);
    PrefKeys::BackedUpCoins.Set(keptCoins);
    PrefKeys::BackedUpRep.Set(backUpRep ? CurrentUser->reputation : 0.0f);
    PrefKeys::BackedUpManRating.Set(backUpRep ? CurrentUser->managerialRating : 0);
    PrefKeys::Badge.Set(CurrentUser->coachingLevel);
}

void DataManager::KeepCorruptCopy()
{
    if (!host::Files::FolderExists(GlobalFilePath)) return;
    // Every damaged slot gets a folder of its own; earlier copies are never touched.
    const std::string root = persistentDataPath + "/CorruptData/";
    int n = 1;
    while (host::Files::FolderExists(root + std::to_string(n))) ++n;
    const std::string copy = root + std::to_string(n) + "/";
    try {
        host::Files::CreateFolder(copy);
        for (const std::string& name : host::Files::ListFolder(GlobalFilePath))
            if (host::Files::FileExists(GlobalFilePath + name)) host::Files::Copy(GlobalFilePath + name, copy + name);
    } catch (const std::exception& e) {
        host::Log::Error(std::string("Corrupt backup failed: ") + e.what());
    }
    errorsSaved = true;
    lastCorruptCopy = copy;
}

void DataManager::ResetData(bool failedLoad, bool backUpRep)
{
    // After a failed load only a user read from the save is carried over, never a new game's
    // empty one.
    if (CurrentUser && (!failedLoad || currentUserRead)) {
        if (!hasUserData) {
            BackUpCarriedOverValues(backUpRep);
            hasUserData = true;
        }
    }
    AbandonSaveOverFrames();
    DataLoaded = false;
    for (std::string_view name : SavedParts::ResetOrder())
        if (SavedPart* part = PartFor(name)) part->HardReset();
    ScreenRequests::Post(ScreenRequest::CalendarStripCleared{});
    _staffOrdered.clear();

    if (!failedLoad) return;

    KeepCorruptCopy();
    ++_loadFailures;
    m_failedFolders.push_back(GlobalFilePath);
    const std::string dataFolder = SlotFolder(0);

    // The newest slot whose files are all of one whole save, before anything older or the seed.
    if (const std::optional<int> whole = NewestWholeSlot()) {
        LoadRecoverySlot(*whole);
        return;
    }
    if (GlobalFilePath != dataFolder && _loadFailures != 2) {
        // After the first failure the other slot; later failures count further back.
        int next = PrefKeys::LastSave.Get() - _loadFailures;
        if (next <= 0) next += 2;
        LoadRecoverySlot(next);
        return;
    }
    // The seed world in the data folder was tried afresh and failed again: nothing more to try,
    // and asking the user again would only repeat this load.
    if (GlobalFilePath == dataFolder && _loadFailures > 2) {
        host::Log::Error("The game data could not be loaded: the game's own world in " + dataFolder +
                         " is missing or damaged; reinstall the game");
        loadGaveUp = true;
        host::App::Quit();
        return;
    }
    if (corruptDataPopupPresent) {
        ScreenRequests::Post(ScreenRequest::CorruptDataPopup{});
        return;
    }
    RestartLoadProcess();
}

void DataManager::LoadRecoverySlot(int slot)
{
    int version = GetSaveVersion(slot);
    GlobalFilePath = SlotFolder(slot);
    if (slot <= 0 || !host::Files::FolderExists(GlobalFilePath)) {
        GlobalFilePath = SlotFolder(0);
        version = GetSaveVersion(0);
    }
    StartCoroutine(LoadData1(true, version));
}

void DataManager::RestartLoadProcess()
{
    // A new game from the seed world in the data folder: never in a career's slot, whose user,
    // fixture and mail files would be read with it.
    PrefKeys::LastSave.Set(0);
    const std::string dataFolder = SlotFolder(0);
    // What a career leaves in a folder besides the seed world's files.
    // Every row's file counts, also where no part is registered: an older run may have left it.
    for (std::string_view row : SavedParts::AllNames()) {
        const std::string name(SavedParts::FileOf(row));
        if (name.empty() || std::find(_dataFiles.begin(), _dataFiles.end(), name) != _dataFiles.end()) continue;
        try {
            host::Files::Delete(dataFolder + name);
        } catch (const std::exception& e) {
            host::Log::Error("Could not remove " + name + ": " + e.what());
        }
    }
    host::Prefs::Save();
    filesCopied = false;
    GlobalFilePath = dataFolder;
    CopyFilesToPersistentDataPath();
    LoadGame(true, GetSaveVersion(-1));
}

void DataManager::Restart(bool backUpRep)
{
    // A save over frames still writing on its own thread would put files back into the slots
    // emptied here.
    if (Instance) Instance->AbandonSaveOverFrames();
    host::Prefs::DeleteAll();
    try {
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string folder = SlotFolder(slot);
            if (!host::Files::FolderExists(folder)) continue;
            for (const std::string& name : host::Files::ListFolder(folder))
                if (host::Files::FileExists(folder + name)) host::Files::Delete(folder + name);
        }
        // A save cut off on its way must not come back into the emptied slots at the next start.
        for (int slot = 1; slot <= 3; ++slot) {
            host::Files::DeleteFolder(StagingFolder(slot));
            host::Files::DeleteFolder(ReplacedFolder(slot));
        }
    } catch (const std::exception& e) {
        host::Log::Error(std::string("Could not clean persistentDataPath, do you have any of the files open? : ") + e.what());
    }
    host::Log::Info("User cache cleared successfully");
    // The controller and the other career objects stop before the store they read is reset.
    Restart::DestroyAll();
    if (DataManager* store = Instance) {
        // The preferences were just deleted: the user who restarts is always carried over.
        if (store->CurrentUser) store->hasUserData = false;
        store->ResetData(false, backUpRep);
    }
    host::Prefs::Save();
}

bool DataManager::Rollback()
{
    // The folder in use follows the search, and stays at the slot found (or the last one looked at):
    // the game is restarted after a rollback.
    for (int slot = 1; slot <= 3; ++slot) {
        GlobalFilePath = SlotFolder(slot);
        if (host::Files::FileExists(GlobalFilePath + TRVUser::JsonFileName)) {
            PrefKeys::LastSave.Set(slot);
            PrefKeys::SaveVersion(slot).Set(0);
            host::Prefs::Save();
            return true;
        }
    }
    return false;
}
