// Saving the game into the two alternating slots, and the probes for a local save.
#include "model/CareerSimulation.h"
#include "model/DataManager.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/SlotManifest.h"

std::string DataManager::SlotFolder(int slot)
{
    if (slot <= 0) return persistentDataPath + "/";
    return persistentDataPath + "/" + std::to_string(slot) + "/";
}

std::string DataManager::GetGlobalFilePath() { return SlotFolder(PrefKeys::LastSave.Get()); }

void DataManager::SavePlayerListBinary(const std::function<void(bool)>&) { PartFor("Players")->Save(GlobalFilePath); }

void DataManager::SaveClubListBinary(const std::function<void(bool)>&) { PartFor("Clubs")->Save(GlobalFilePath); }

void DataManager::SaveStaffListBinary(const std::function<void(bool)>&) { PartFor("Staff")->Save(GlobalFilePath); }

void DataManager::SaveUserBinary(const std::function<void(bool)>&) { PartFor("User")->Save(GlobalFilePath); }

void DataManager::SaveGame()
{
    const int previous = PrefKeys::LastSave.Get();
    int target = previous + 1;
    if (target > SaveCount) target = 1;
    GlobalFilePath = SlotFolder(target);
    const int failedWritesBefore = m_failedDataFileWrites;

    try {
        // A world between two seasons would load as a season without its preparation: the last
        // save, from before the new-season day, stays the current one and replays that day.
        if (CareerSimulation::Get().SeasonPreparationPending())
            throw std::runtime_error("the new season is still being prepared");
        for (const std::string& name : _dataFiles) EnsureFolder(GlobalFilePath + name);
        PrepareSlotForSave(GlobalFilePath);
        if (CurrentUser) CurrentUser->lastSaveDate = DateManager::GetDate().ToString("D");
        SlotManifest manifest;
        manifest.version = SAVE_VERSION;
        manifest.generation = NewestGeneration() + 1;
        for (std::string_view name : SavedParts::SaveOrder()) {
            SavedPart* part = PartFor(name);
            if (!part) continue;
            const std::string file = part->FileName();
            // An old file the part no longer writes must not pass as this save's.
            if (!file.empty()) host::Files::Delete(GlobalFilePath + file);
            part->Save(GlobalFilePath);
            if (!file.empty() && host::Files::FileExists(GlobalFilePath + file))
                manifest.files.push_back(SlotManifest::Describe(GlobalFilePath, file));
        }
        // The JSON files report their failures through WriteDataFile: a slot without them is not a
        // complete save either.
        if (m_failedDataFileWrites != failedWritesBefore) throw std::runtime_error("a JSON save file could not be written");
        // Last: until it is in place the slot's old manifest no longer matches its files.
        manifest.Write(GlobalFilePath);
        std::erase(m_failedFolders, GlobalFilePath);

        // Only a complete slot becomes the current one.
        PrefKeys::LastSave.Set(target);
        Club* club = world.myClub;
        PrefKeys::LocalSaveClub.Set(club ? club->_clubName : std::string());
        PrefKeys::LocalSaveGameDate.Set(DateManager::GetDate().ToString("d"));
        PrefKeys::SaveVersion(target).Set(SAVE_VERSION);
        PrefKeys::BackedUpCoins.Delete();
        PrefKeys::BackedUpRep.Delete();
        PrefKeys::BackedUpManRating.Delete();
        if (!host::Prefs::Save()) throw std::runtime_error("the preferences could not be written");
    } catch (const std::exception& e) {
        // The last complete slot stays the current one (also before the first save of a career).
        PrefKeys::LastSave.Set(previous);
        GlobalFilePath = SlotFolder(previous);
        host::Log::Error("Save Failed");
        throw std::runtime_error(std::string("Game save failed due to: ") + e.what());
    }
}

bool DataManager::TrySaveGame()
{
    try {
        SaveGame();
        return true;
    } catch (const std::exception& e) {
        host::Log::Error(e.what());
        ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", e.what()});
        return false;
    }
}

void DataManager::DoesLocalBinarySaveExist(const std::function<void()>& SaveExists,
                                           const std::function<void()>& SaveNotFound)
{
    if (_loadFailures != 0) return;
    // Only a look: the folder in use stays as it is.
    if (host::Files::FileExists(SlotFolder(ChooseStartSlot()) + kUserFile)) {
        if (SaveExists) SaveExists();
    } else if (SaveNotFound) {
        SaveNotFound();
    }
}

void DataManager::DoesLocalSaveExist(const std::function<void(int64_t)>& SaveExists,
                                     const std::function<void()>& SaveNotFound)
{
    if (_loadFailures != 0) return;
    const std::string folder = SlotFolder(ChooseStartSlot());
    for (const char* file : {kUserFile, TRVUser::JsonFileName}) {
        if (host::Files::FileExists(folder + file)) {
            if (SaveExists) SaveExists(host::Files::LastWriteTime(folder + file));
            return;
        }
    }
    if (SaveNotFound) SaveNotFound();
}
