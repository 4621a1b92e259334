// Saving the game into the two alternating slots, and the probes for a local save.
#include "model/DataManager.h"

#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SaveRun.h"
#include "model/SaveOutcome.h"

#include <chrono>
#include <utility>
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/SlotManifest.h"
#include "simulation/GameController.h"

namespace {

SaveOutcome s_saveOutcome = SaveOutcome::None;
std::function<void(bool)> s_whenSaveEnds;

void EndSaveOverFrames(SaveOutcome outcome)
{
    s_saveOutcome = outcome;
    if (std::function<void(bool)> done = std::exchange(s_whenSaveEnds, nullptr)) done(outcome == SaveOutcome::Succeeded);
}

} // namespace

SaveOutcome LastSaveOverFramesOutcome() { return s_saveOutcome; }

void WhenSaveOverFramesEnds(std::function<void(bool)> done) { s_whenSaveEnds = std::move(done); }

std::string DataManager::SlotFolder(int slot)
{
    // A store that was never woken has no folder yet: its slots are the data folder's, never "/".
    if (persistentDataPath.empty()) persistentDataPath = host::Files::DataFolder();
    if (slot <= 0) return persistentDataPath + "/";
    return persistentDataPath + "/" + std::to_string(slot) + "/";
}

std::string DataManager::GetGlobalFilePath() { return SlotFolder(PrefKeys::LastSave.Get()); }

void DataManager::SavePlayerListBinary(const std::function<void(bool)>&) { PartFor("Players")->Save(GlobalFilePath); }

void DataManager::SaveClubListBinary(const std::function<void(bool)>&) { PartFor("Clubs")->Save(GlobalFilePath); }

void DataManager::SaveStaffListBinary(const std::function<void(bool)>&) { PartFor("Staff")->Save(GlobalFilePath); }

void DataManager::SaveUserBinary(const std::function<void(bool)>&) { PartFor("User")->Save(GlobalFilePath); }

SaveDisk::SaveDisk(bool ownThread)
{
    if (ownThread) m_thread = std::thread([this] { Work(); });
}

SaveDisk::~SaveDisk()
{
    if (!m_thread.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SaveDisk::Start(std::function<void()> job)
{
    if (!m_thread.joinable()) {
        job();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = std::move(job);
        m_busy = true;
    }
    m_changed.notify_all();
}

bool SaveDisk::Idle(bool wait)
{
    std::unique_lock lock(m_mutex);
    if (wait && m_busy) {
        const auto start = std::chrono::steady_clock::now();
        m_changed.wait(lock, [this] { return !m_busy; });
        s_secondsWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (m_busy) return false;
    if (m_error) std::rethrow_exception(std::exchange(m_error, nullptr));
    return true;
}

double SaveDisk::SecondsWaited() { return s_secondsWaited; }

void SaveDisk::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The job in hand is finished before the thread ends: a write is never cut off.
        m_changed.wait(lock, [this] { return m_busy || m_stop; });
        if (!m_busy) return;
        std::function<void()> job = std::move(m_job);
        lock.unlock();
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_error = error;
        m_busy = false;
        m_changed.notify_all();
    }
}

SaveRun::SaveRun(DataManager& store, bool overFrames)
    : m_store(store), m_previous(PrefKeys::LastSave.Get()), m_failedWritesBefore(store.m_failedDataFileWrites),
      m_disk(overFrames)
{
    m_target = m_previous + 1;
    if (m_target > DataManager::SaveCount) m_target = 1;
    // Written beside the slot, which keeps the save before until this one is whole.
    m_folder = DataManager::StagingFolder(m_target);
    // The JSON parts write through WriteDataFile into the folder in use.
    store.GlobalFilePath = m_folder;
    m_slice.recordsPerSlice = RecordsPerSlice;
}

bool SaveRun::Step(bool waitForDisk)
{
    try {
        // The next step builds on the disk work of the last one.
        if (!m_disk.Idle(waitForDisk)) return false;
        switch (m_stage) {
        case Stage::Begin: Begin(); break;
        case Stage::Parts: SavePartStep(); break;
        case Stage::Manifest: WriteManifest(); break;
        case Stage::Preferences: MakeCurrent(); break;
        case Stage::Closing: Close(); break;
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
    case Stage::Preferences:
    case Stage::Closing: return "Preferences";
    case Stage::Done: break;
    }
    return "Done";
}

void SaveRun::Begin()
{
    // A world between two seasons would load as a season without its preparation: the last
    // save, from before the new-season day, stays the current one and replays that day.
    if (GameController::Instance && GameController::Instance->NewSeasonPending()) throw std::runtime_error("the new season is still being prepared");
    if (m_store.CurrentUser) m_store.CurrentUser->lastSaveDate = DateManager::GetDate().ToString("D");
    m_manifest.version = DataManager::SAVE_VERSION;
    m_manifest.generation = DataManager::NewestGeneration() + 1;
    for (std::string_view name : SavedParts::SaveOrder())
        if (SavedPart* part = m_store.PartFor(name)) m_parts.push_back(part);
    m_stage = m_parts.empty() ? Stage::Manifest : Stage::Parts;
    m_disk.Start([folder = m_folder, files = m_store._dataFiles] {
        // What a save that failed on its way left there.
        host::Files::DeleteFolder(folder);
        for (const std::string& name : files) DataManager::EnsureFolder(folder + name);
    });
}

void SaveRun::SavePartStep()
{
    SavedPart& part = *m_parts[m_part];
    if (!part.SaveSlice(m_slice)) return;
    // Written, flushed and described for the manifest as one job: on a thread of its own it holds
    // up no frame.
    if (const std::string file = part.FileName(); !file.empty()) {
        m_disk.Start([this, file, bytes = std::move(m_slice.bytes)] {
            // The staging folder is flushed once, with the manifest, its last file.
            host::Files::WriteBytes(m_folder + file, bytes, host::Files::FolderSync::Later);
            m_manifest.files.push_back(SlotManifest::Describe(file, bytes));
        });
    }
    m_slice = PartSave{};
    m_slice.recordsPerSlice = RecordsPerSlice;
    if (++m_part == m_parts.size()) m_stage = Stage::Manifest;
}

void SaveRun::WriteManifest()
{
    // The JSON files report their failures through WriteDataFile: a slot without them is not a
    // complete save either.
    if (m_store.m_failedDataFileWrites != m_failedWritesBefore) throw std::runtime_error("a JSON save file could not be written");
    m_stage = Stage::Preferences;
    // Last of the files; then the whole save takes the slot's place.
    m_disk.Start([this] {
        m_manifest.Write(m_folder);
        DataManager::PutSlotInPlace(m_target);
    });
}

void SaveRun::MakeCurrent()
{
    const std::string slot = DataManager::SlotFolder(m_target);
    m_store.GlobalFilePath = slot;
    std::erase(m_store.m_failedFolders, slot);
    // Only a complete slot becomes the current one.
    PrefKeys::LastSave.Set(m_target);
    Club* club = m_store.world.myClub;
    PrefKeys::LocalSaveClub.Set(club ? club->_clubName : std::string());
    PrefKeys::LocalSaveGameDate.Set(DateManager::GetDate().ToString("d"));
    PrefKeys::SaveVersion(m_target).Set(DataManager::SAVE_VERSION);
    PrefKeys::BackedUpCoins.Delete();
    PrefKeys::BackedUpRep.Delete();
    PrefKeys::BackedUpManRating.Delete();
    // Written with the disk work. The slot is current only once that write is over.
    host::Prefs::Snapshot preferences = host::Prefs::TakeSnapshot();
    m_preferences = preferences.order;
    m_disk.Start([preferences = std::move(preferences)] {
        try {
            host::Prefs::WriteSnapshot(preferences);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("the preferences could not be written: ") + e.what());
        }
    });
    PrefKeys::LastSave.Set(m_previous);
    m_stage = Stage::Closing;
}

void SaveRun::Close()
{
    PrefKeys::LastSave.Set(m_target);
    // A write of the preferences while this one was on its way had the previous slot current.
    if (host::Prefs::NewerWritten(m_preferences) && !host::Prefs::Save())
        throw std::runtime_error("the preferences could not be written");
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
    FinishSaveOverFrames();
    SaveRun run(*this, false);
    while (!run.Step()) {
    }
    SettleSavedResult();
}

void DataManager::SettleSavedResult()
{
    if (!resultAwaitsSave) return;
    resultAwaitsSave = false;
    PrefKeys::ForceLoss.Set(0);
    host::Prefs::Save();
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
    s_saveOutcome = SaveOutcome::None;
    m_saveRun = std::make_unique<SaveRun>(*this, true);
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
    // Once its preferences are on their way the slot may be current on disk already: it is made
    // current here too, or the next write of the preferences would take it back.
    if (m_saveRun->MakingCurrent()) StepSaveOverFrames(true);
    if (m_saveRun) EndSaveOverFrames(SaveOutcome::Failed);
    m_saveRun.reset();
    // Else its slot never became current: the last complete one is the folder in use again.
    GlobalFilePath = SlotFolder(PrefKeys::LastSave.Get());
}

void DataManager::FinishSaveOverFrames()
{
    if (SaveOverFramesRunning()) {
        SaveTaskRunner().StopCoroutine(m_saveTask);
        while (!StepSaveOverFrames(true)) {
        }
    }
    m_saveRun.reset();
}

bool DataManager::SaveOverFramesRunning() const { return m_saveRun && m_saveTask.IsRunning(); }

host::Task DataManager::SaveOverFrames()
{
    // On a simulated clock the frames are not the wall's: each step waits for the disk work in
    // hand, so a save takes the same frames however fast the disk is.
    const bool waitForDisk = host::App::GetClock() == host::App::Clock::Simulated;
    while (!StepSaveOverFrames(waitForDisk)) co_await host::NextFrame();
}

bool DataManager::StepSaveOverFrames(bool waitForDisk)
{
    if (!m_saveRun) return true;
    try {
        if (!m_saveRun->Step(waitForDisk)) return false;
    } catch (const std::exception& e) {
        m_saveRun.reset();
        WarnSaveFailed(e);
        EndSaveOverFrames(SaveOutcome::Failed);
        return true;
    }
    m_saveRun.reset();
    SettleSavedResult();
    EndSaveOverFrames(SaveOutcome::Succeeded);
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
    // Before a load the slot looked at becomes the one in use: the load and save screen copies
    // this save up from it.
    if (!DataLoaded) GlobalFilePath = folder;
    for (const char* file : {kUserFile, TRVUser::JsonFileName}) {
        if (host::Files::FileExists(folder + file)) {
            if (SaveExists) SaveExists(host::Files::LastWriteTime(folder + file));
            return;
        }
    }
    if (SaveNotFound) SaveNotFound();
}
