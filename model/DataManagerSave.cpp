// Saving the game into the two alternating slots, and the probes for a local save.
#include "model/CareerSimulation.h"
#include "model/DataManager.h"

#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SaveRun.h"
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

SaveRun::SaveRun(DataManager& store)
    : m_store(store), m_previous(PrefKeys::LastSave.Get()), m_failedWritesBefore(store.m_failedDataFileWrites)
{
    m_target = m_previous + 1;
    if (m_target > DataManager::SaveCount) m_target = 1;
    m_folder = DataManager::SlotFolder(m_target);
    // The JSON parts write through WriteDataFile into the folder in use.
    store.GlobalFilePath = m_folder;
}

bool SaveRun::Step()
{
    try {
        switch (m_stage) {
        case Stage::Begin: Begin(); break;
        case Stage::Parts: SavePartStep(); break;
        case Stage::Manifest: WriteManifest(); break;
        case Stage::Preferences: MakeCurrent(); break;
        case Stage::Done: break;
        }
    } catch (const std::exception& e) {
        Fail(e);
    }
    return Done();
}

std::string_view SaveRun::StageName() const
{
    switch (m_stage) {
    case Stage::Begin: return "Begin";
    case Stage::Parts: return m_parts[m_part]->Name();
    case Stage::Manifest: return "Manifest";
    case Stage::Preferences: return "Preferences";
    case Stage::Done: break;
    }
    return "Done";
}

void SaveRun::Begin()
{
    // A world between two seasons would load as a season without its preparation: the last
    // save, from before the new-season day, stays the current one and replays that day.
    if (CareerSimulation::Get().SeasonPreparationPending()) throw std::runtime_error("the new season is still being prepared");
    for (const std::string& name : m_store._dataFiles) m_store.EnsureFolder(m_folder + name);
    DataManager::PrepareSlotForSave(m_folder);
    if (m_store.CurrentUser) m_store.CurrentUser->lastSaveDate = DateManager::GetDate().ToString("D");
    m_manifest.version = DataManager::SAVE_VERSION;
    m_manifest.generation = DataManager::NewestGeneration() + 1;
    for (std::string_view name : SavedParts::SaveOrder())
        if (SavedPart* part = m_store.PartFor(name)) m_parts.push_back(part);
    m_stage = m_parts.empty() ? Stage::Manifest : Stage::Parts;
}

void SaveRun::SavePartStep()
{
    SavedPart& part = *m_parts[m_part];
    const std::string file = part.FileName();
    if (!m_partWritten) {
        // An old file the part no longer writes must not pass as this save's.
        if (!m_partStarted && !file.empty()) host::Files::Delete(m_folder + file);
        m_partStarted = true;
        if (m_slice.folder.empty()) {
            m_slice.folder = m_folder;
            m_slice.recordsPerSlice = RecordsPerSlice;
        }
        m_partWritten = part.SaveSlice(m_slice);
        return;
    }
    // The read-back for the manifest is a step of its own: after a large file's write it would
    // make one long frame.
    if (!file.empty() && host::Files::FileExists(m_folder + file)) m_manifest.files.push_back(SlotManifest::Describe(m_folder, file));
    m_slice = PartSave{};
    m_partStarted = false;
    m_partWritten = false;
    if (++m_part == m_parts.size()) m_stage = Stage::Manifest;
}

void SaveRun::WriteManifest()
{
    // The JSON files report their failures through WriteDataFile: a slot without them is not a
    // complete save either.
    if (m_store.m_failedDataFileWrites != m_failedWritesBefore) throw std::runtime_error("a JSON save file could not be written");
    // Last: until it is in place the slot's old manifest no longer matches its files.
    m_manifest.Write(m_folder);
    std::erase(m_store.m_failedFolders, m_folder);
    m_stage = Stage::Preferences;
}

void SaveRun::MakeCurrent()
{
    // Only a complete slot becomes the current one.
    PrefKeys::LastSave.Set(m_target);
    Club* club = m_store.world.myClub;
    PrefKeys::LocalSaveClub.Set(club ? club->_clubName : std::string());
    PrefKeys::LocalSaveGameDate.Set(DateManager::GetDate().ToString("d"));
    PrefKeys::SaveVersion(m_target).Set(DataManager::SAVE_VERSION);
    PrefKeys::BackedUpCoins.Delete();
    PrefKeys::BackedUpRep.Delete();
    PrefKeys::BackedUpManRating.Delete();
    if (!host::Prefs::Save()) throw std::runtime_error("the preferences could not be written");
    m_stage = Stage::Done;
}

void SaveRun::Fail(const std::exception& cause)
{
    m_stage = Stage::Done;
    // The last complete slot stays the current one (also before the first save of a career).
    PrefKeys::LastSave.Set(m_previous);
    m_store.GlobalFilePath = DataManager::SlotFolder(m_previous);
    host::Log::Error("Save Failed");
    throw std::runtime_error(std::string("Game save failed due to: ") + cause.what());
}

void DataManager::SaveGame()
{
    // A save over frames still running is finished here first, so the slots alternate in order.
    if (SaveOverFramesRunning()) {
        SaveTaskRunner().StopCoroutine(m_saveTask);
        while (!StepSaveOverFrames()) {
        }
    }
    m_saveRun.reset();
    SaveRun run(*this);
    while (!run.Step()) {
    }
}

bool DataManager::TrySaveGame()
{
    try {
        SaveGame();
        return true;
    } catch (const std::exception& e) {
        WarnSaveFailed(e);
        return false;
    }
}

void DataManager::WarnSaveFailed(const std::exception& e)
{
    host::Log::Error(e.what());
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", e.what()});
}

void DataManager::StartSaveOverFrames()
{
    if (SaveOverFramesRunning()) return;
    m_saveRun = std::make_unique<SaveRun>(*this);
    m_saveTask = SaveTaskRunner().StartCoroutine(SaveOverFrames());
}

host::Component& DataManager::SaveTaskRunner()
{
    if (IsAlive() && gameObject() && gameObject()->activeInHierarchy()) return *this;
    // A store on no object of its own (made by tests) runs its save on one kept for it.
    if (!m_saveRunner.Get()) {
        host::GameObject* runner = host::GameObject::Create("Save Runner");
        host::Object::DontDestroyOnLoad(runner);
        m_saveRunner = runner->AddComponent<host::Component>();
    }
    return *m_saveRunner.Get();
}

void DataManager::AbandonSaveOverFrames()
{
    if (!m_saveRun) return;
    if (SaveOverFramesRunning()) SaveTaskRunner().StopCoroutine(m_saveTask);
    m_saveRun.reset();
    // Its slot never became current: the last complete one is the folder in use again.
    GlobalFilePath = SlotFolder(PrefKeys::LastSave.Get());
}

bool DataManager::SaveOverFramesRunning() const { return m_saveRun && m_saveTask.IsRunning(); }

host::Task DataManager::SaveOverFrames()
{
    while (!StepSaveOverFrames()) co_await host::NextFrame();
}

bool DataManager::StepSaveOverFrames()
{
    if (!m_saveRun) return true;
    try {
        if (!m_saveRun->Step()) return false;
    } catch (const std::exception& e) {
        m_saveRun.reset();
        WarnSaveFailed(e);
        return true;
    }
    m_saveRun.reset();
    return true;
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
