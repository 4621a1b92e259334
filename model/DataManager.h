#pragma once

#include "host/Component.h"
#include "host/Json.h"
#include "host/Task.h"
#include "model/Club.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The data store: one component on the "Startup" scene object, kept for the whole run. It owns the
// world's records and does the file work of the save slots.
class DataManager : public host::Component {
public:
    static constexpr int SAVE_VERSION = 6;
    // The number of alternating save slots.
    static constexpr int SaveCount = 2;
    // The culture every stored date text is read and written in.
    static inline const std::string DateCulture = "en-US";

    // The one live data store (set by its creation hook, cleared by its destruction).
    static inline DataManager* Instance = nullptr;
    // The app's persistent data folder, read once when the store is created.
    static inline std::string persistentDataPath;
    static inline bool Landscape = true;

    // The folder in use, ending with "/": the data folder or a slot's folder.
    std::string GlobalFilePath;
    // The seed files are in place.
    bool filesCopied = false;
    // The seed database: the files copied from the packed assets on the first run.
    std::vector<std::string> _dataFiles = {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"};

    std::vector<std::unique_ptr<Club>> Clubs;

    // --- Files in GlobalFilePath.
    void FileExists(const std::string& fileName, const std::function<void(bool)>& callback) const;
    // Raises host::FileError when the file is missing or unreadable.
    std::string ReadTextFile(const std::string& fileName) const;
    // Never raises: reports through the callback (and the error log).
    void WriteDataFile(const std::string& fileName, const std::string& fileData,
                       const std::function<void(bool)>& callback) const;

    template <typename T>
    void SaveClassObjectList(const T& classList, const std::string& fileName,
                             const std::function<void(bool)>& callback) const
    {
        WriteDataFile(fileName + ".txt", ToJSON(classList), callback);
    }

    static std::vector<uint8_t> GetBytes(const std::string& str);

    template <typename T>
    static std::string ToJSON(const T& saveObject)
    {
        return host::Json::ToJSON(saveObject, host::Json::TypeName<T>());
    }

    template <typename T>
    static T FromJSON(const std::string& saveText)
    {
        return host::Json::FromJSON<T>(saveText);
    }

    // Creates the folder part of path (everything before the last "/") when it is missing.
    static void EnsureFolder(const std::string& path);
    // The save version of slot lastSave (-1: the slot named by "LastSave").
    static int GetSaveVersion(int lastSave);

    // The first-run copy of the seed files into GlobalFilePath, as a task on this store.
    void CopyFilesToPersistentDataPath();

    static void SwitchOrientation(bool landscape);
    static bool IsLandscape() { return Landscape; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    host::Task CopySeedFiles();
};
