#include "model/DataManager.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/Time.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"

void DataManager::Awake()
{
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    persistentDataPath = host::Files::DataFolder();
    host::Time::targetFrameRate = 60;
    Instance = this;
    GlobalFilePath = persistentDataPath + "/";
    FinishInterruptedSaves();
    RemoveLeftoverTemporaryFiles();
    SwitchOrientation(PrefKeys::Orientation.Get() == 0);
    host::Log::Info("Data store created; data folder " + persistentDataPath);
}

void DataManager::OnDestroy()
{
    if (Instance != this) return;
    Instance = nullptr;
    // The game-wide registries refer into the lists this store holds: they end with it, so a store
    // made later in the same process (the game started again) loads into empty ones.
    for (std::string_view name : SavedParts::ResetOrder())
        if (SavedPart* part = PartFor(name)) part->HardReset();
}

void DataManager::FileExists(const std::string& fileName, const std::function<void(bool)>& callback) const
{
    const bool exists = host::Files::FileExists(GlobalFilePath + fileName);
    if (callback) callback(exists);
}

std::string DataManager::ReadTextFile(const std::string& fileName) const
{
    return host::Files::ReadText(GlobalFilePath + fileName);
}

void DataManager::WriteDataFile(const std::string& fileName, const std::string& fileData,
                                const std::function<void(bool)>& callback) const
{
    bool written = false;
    try {
        host::Files::WriteText(GlobalFilePath + fileName, fileData);
        written = true;
    } catch (const std::exception& e) {
        host::Log::Error("An error occurred writing the file : " + fileName + ", Error : " + e.what());
        ++m_failedDataFileWrites;
    }
    if (callback) callback(written);
}

std::vector<uint8_t> DataManager::GetBytes(const std::string& str)
{
    return std::vector<uint8_t>(str.begin(), str.end());
}

void DataManager::EnsureFolder(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return;
    const std::string folder = path.substr(0, slash);
    if (!host::Files::FolderExists(folder)) host::Files::CreateFolder(folder);
}

int DataManager::GetSaveVersion(int lastSave)
{
    if (lastSave == -1) lastSave = PrefKeys::LastSave.Get();
    if (lastSave == 0) return SAVE_VERSION;
    if (lastSave >= 1 && lastSave <= 3) return PrefKeys::SaveVersion(lastSave).Get();
    return 0;
}

void DataManager::CopyFilesToPersistentDataPath()
{
    try {
        EnsureFolder(GlobalFilePath);
    } catch (const std::exception& e) {
        // The copy still runs: each file then fails on its own and the load goes on to recovery.
        host::Log::Error(std::string("The data folder could not be created: ") + e.what());
    }
    StartCoroutine(CopySeedFiles());
}

host::Task DataManager::CopySeedFiles()
{
    const std::vector<std::string> names = _dataFiles;
    size_t arrived = 0;
    for (const std::string& name : names) {
        // One file a frame, as the packed read of the phone build did.
        co_await host::NextFrame();
        try {
            const std::vector<uint8_t> bytes = host::Files::ReadPacked(name);
            // The folder in use when the file arrives (a load may have moved it meanwhile).
            host::Files::WriteBytes(GlobalFilePath + name, bytes);
            ++arrived;
        } catch (const std::exception& e) {
            host::Log::Error("Can't copy file : " + name + ", Error : " + e.what());
        }
    }
    // Marked done only when every file arrived, so the next start tries again; the load goes on
    // either way and a missing file sends it into recovery.
    if (arrived == names.size()) {
        PrefKeys::originalfilescopied.Set(1);
        PrefKeys::Binaryfilescopied.Set(1);
    }
    filesCopied = true;
}

void DataManager::SwitchOrientation(bool landscape)
{
    Landscape = landscape;
    ScreenRequests::Post(ScreenRequest::Orientation{landscape});
    PrefKeys::Orientation.Set(landscape ? 0 : 1);
    host::Prefs::Save();
}
