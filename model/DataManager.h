#pragma once

#include "host/core/Component.h"
#include "host/core/Json.h"
#include "host/core/ObjectRef.h"
#include "host/core/Task.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/PlayerRole.h"
#include "model/SaveVersions.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SavedPart;
class SaveRun;
class UserMessageData;
class UserMoraleData;

// The data store: one component on the "Startup" scene object, kept for the whole run. It owns the
// world's records and the current user, loads a saved game or the seed world step by step, saves
// into the two alternating slots and recovers from a damaged save.
class DataManager : public host::Component {
public:
    static constexpr int SAVE_VERSION = SaveVersion::kCurrent;
    // The number of alternating save slots.
    static constexpr int SaveCount = 2;
    // The culture every stored date text is read and written in.
    static inline const std::string DateCulture = "en-US";
    static inline const std::string localSaveClubPref = "LocalSaveClub";
    static inline const std::string localSaveGameDatePref = "LocalSaveGameDate";
    // Ids handed to new players stay at or below this while a lower id is free: the season step
    // releases new players above 28,000 and deletes those above 30,000.
    static constexpr int16_t MaxNewPlayerID = 27000;
    static constexpr int16_t MaxKeptPlayerID = 30000;
    // The store's own files in a slot folder.
    static constexpr const char* kUserFile = "UserBinary.trv";
    static constexpr const char* kStaffFile = "StaffBinary.trv";
    static constexpr const char* kClubsFile = "ClubsBinary.trv";
    static constexpr const char* kPlayersFile = "PlayerBinary.trv";

    DataManager();
    ~DataManager() override;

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
    std::vector<std::string> _dataFiles = {kClubsFile, kPlayersFile, kStaffFile};

    // ---- The world: the lists live in `world`, which keeps their id indexes; the names below are
    // the store's own view of them (read-only lists: records come and go through `world`).
    World world;
    std::unique_ptr<TRVUser>& CurrentUser = world.currentUser;
    const World::ClubList& Clubs = world.ClubRecords();
    const World::StaffVector& Staff = world.StaffRecords();
    const World::PlayerList& Players = world.PlayerRecords();
    std::vector<Player*>& EmptyPlayers = world.emptyPlayers;
    std::map<StaffType, std::vector<::Staff*>> _staffOrdered;

    // ---- Files in GlobalFilePath.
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

    // ---- Start-up and load
    static void SetupLanguage();
    host::Task Login();
    void PostLogin(bool loadLocal, int saveVersion);
    void LoadGame(bool loadLocal, int saveVersion);
    host::Task LoadData1(bool loadLocal, int saveVersion);
    void PostLoadStaffCheck();
    void CheckCurrentLoanPlayers();
    bool AllDataInitialised() const { return _clubsInit && _staffInit && _playersInit && _fixturesInit; }
    void DebugDataCheck() const;
    ::UserMessageData* UserMsgData() const;
    ::UserMoraleData* UserMoraleData() const;

    // A load has completed; false from the start of a load until its end.
    bool DataLoaded = false;
    float _dataTimeOut = 5.0f;
    // A market, mail or ticker-tape load that never reports completion ends in recovery after this.
    float _subsystemLoadTimeOut = 30.0f;
    float _dataTimeOutTimer = 0.0f;
    bool _clubsInit = false;
    bool _staffInit = false;
    bool _playersInit = false;
    bool _fixturesInit = false;
    // The current load step's term key, for the loading screen (empty before any load).
    std::string _progressText;
    // The start-up scene has the corrupt-data pop-up: a second failed load asks for it through the
    // screen requests rather than reloading the seed world at once.
    bool corruptDataPopupPresent = false;
    // Neither a slot nor the game's own world could be loaded: the game was ended with an error.
    bool loadGaveUp = false;
    // The start-up scene's sign-in screens; each may be absent.
    host::Component* loginPanel = nullptr;
    host::Component* loadSaveGamePanel = nullptr;

    // ---- Saving
    // Throws std::runtime_error("Game save failed due to: " + cause); "LastSave" then still names
    // the last complete slot.
    void SaveGame();
    void SavePlayerListBinary(const std::function<void(bool)>& callback);
    void SaveClubListBinary(const std::function<void(bool)>& callback);
    void SaveStaffListBinary(const std::function<void(bool)>& callback);
    void SaveUserBinary(const std::function<void(bool)>& callback);
    static std::string GetGlobalFilePath();
    // The folder of slot n (the data folder for 0), ending with "/".
    static std::string SlotFolder(int slot);
    void DoesLocalBinarySaveExist(const std::function<void()>& SaveExists, const std::function<void()>& SaveNotFound);
    // SaveExists receives the file's last-write time, seconds since 1/1/1970 UTC.
    void DoesLocalSaveExist(const std::function<void(int64_t)>& SaveExists, const std::function<void()>& SaveNotFound);
    // A save from the game's flow (scene changes, notified saves): a failure is logged and shown as
    // a warning instead of stopping the caller. Returns whether the save succeeded.
    bool TrySaveGame();
    // The same save spread over frames, a step per frame as a task on this store, for saves during
    // play: the world is read on this thread, the files are written, flushed and read back on one
    // of the save's own. A failure warns as TrySaveGame's does. Asked for while one runs, it is not
    // started again.
    void StartSaveOverFrames();
    bool SaveOverFramesRunning() const;
    // The user's match result is only in memory: "ForceLoss" stays 1 until a save that holds it
    // has succeeded, so a restart before then counts the match lost rather than replaying it.
    static inline bool resultAwaitsSave = false;
    // Runs a save over frames that is still running to its end now, waiting for its disk work;
    // before the game ends, so the days since the last complete save are kept.
    void FinishSaveOverFrames();

    // ---- Recovery, rollback and restart
    void ResetData(bool failedLoad, bool backUpRep);
    void RestartLoadProcess();
    static void Restart(bool backUpRep);
    bool Rollback();

    int32_t _loadFailures = 0;
    // CurrentUser was read from a save, not made empty for a new game.
    bool currentUserRead = false;
    bool errorsSaved = false;
    bool hasUserData = false;
    // The copy of a slot that failed to load, under "CorruptData/" (empty before any).
    std::string lastCorruptCopy;

    // ---- Slots judged by their manifests
    // The slot a first load reads: the one "LastSave" names when it holds files, else the slot of
    // the newest save on disk, else "LastSave" as it is (0: the data folder).
    static int ChooseStartSlot();
    // The slot of the newest save whose files all match its manifest, leaving out the slots that
    // failed to load in this run; none when no such slot is left.
    std::optional<int> NewestWholeSlot() const;
    // The highest generation of the manifests on disk (0 before the first save).
    static int64_t NewestGeneration();
    // Throws std::runtime_error when the slot is damaged; returns the save version to read it at
    // (the manifest's, else saveVersion).
    int CheckSlot(const std::string& folder, int saveVersion) const;
    // A write cut off by a kill leaves its temporary file behind.
    static void RemoveLeftoverTemporaryFiles();
    // A save is written beside its slot and put in place when whole; a save cut off on its way
    // is finished (when its files are whole) or undone here, before any slot is read.
    static std::string StagingFolder(int slot);
    static std::string ReplacedFolder(int slot);
    static void PutSlotInPlace(int slot);
    static void FinishInterruptedSaves();

    // ---- Records, ids and recycling
    int16_t GetNextFreePlayerID() const;
    // The next staff id no record has.
    int16_t GetNextFreeStaffID() const;
    // A record for the caller's generator to fill: a free record from the pool, else a new one.
    Player* GetEmptyPlayer(Club* forClub);
    void CreateNewPlayers(int32_t amount);
    void PlayerRetired(Player* player);
    // The employed and unattached staff of a role, in order.
    std::vector<::Staff*> GetStaffList(StaffType position) const;
    void StaffAndPlayerRecycling();
    // Groups the staff by role, in list order; logs ids held by more than one record.
    void BuildStaffOrdered();

    Player* FindPlayer(int32_t pID) const { return world.FindPlayer(pID); }
    ::Staff* FindStaff(int32_t staffID) const { return world.FindStaff(staffID); }
    Club* FindClub(int32_t clubID) const { return world.FindClub(clubID); }

    // Told of each new player the store draws, after the generator has filled him, with the target
    // potential, role and age it asked for (tests watch the draw with it).
    static inline std::function<void(Player&, float, PlayerRole, int)> NewPlayerDrawn;

    // ---- Name packs
    static constexpr int32_t numExportFiles = 5;
    // Longest name, ground or competition name a pack may carry, in UTF-8 bytes.
    static constexpr size_t MaxPackTextBytes = 64;
    static constexpr int8_t MaxKitStyle = 7;

    void ExportNames(const std::string& metaFileName, std::function<void()> successCallback,
                     std::function<void(const std::string&)> failedCallback);
    void OnExportUploadComplete(const std::string& filename);
    static void ExportDataIsValid(const std::vector<uint8_t>* data, const std::function<void(bool)>& callback);
    static bool ExportDataCheck(const std::vector<uint8_t>* data) { return data != nullptr; }
    void NameFileExists(const std::string& fileName, const std::function<void(bool)>& callback) const;
    // Largest name file a pack may hold: the names of a world several times the built-in one.
    static constexpr size_t MaxPackFileBytes = 8u << 20;
    // A pack's files by name ("PlayerNamesBinary.txt", ...); a file the pack lacks is absent.
    using NamePackFiles = std::map<std::string, std::vector<uint8_t>>;
    // Applies a downloaded pack. The whole pack is checked first: a bad pack is rejected with the
    // returned message and nothing is applied. Empty text on success. The user's founded club keeps
    // its identity; an empty competition name gives the competition its built-in name back.
    std::string ImportNames(const NamePackFiles& files);

    // The entry files of a pack built from the current world.
    std::vector<uint8_t> BuildPlayerNames() const;
    std::vector<uint8_t> BuildStaffNames() const;
    std::vector<uint8_t> BuildClubNames() const;

    int32_t editorFilesUploaded = 0;
    std::function<void()> EditorUploadCompleteCallback;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    host::Task CopySeedFiles();

    // Load steps.
    host::Task WaitForFlag(const std::function<bool()>& done, const char* what, bool& timedOut);
    void FinishLoad(bool newGame);
    void LoadFailed(const std::string& message);
    // A damaged slot whose user file is whole still hands on the user's carried-over values.
    void ReadUserOfDamagedSlot();
    // A cloud load whose data cannot be read: the store is emptied and the load and save screen
    // shows the failure; the local slots stay untouched.
    void CloudLoadFailed(const std::string& message);

    // Recovery.
    void BackUpCarriedOverValues(bool backUpRep);
    void LoadRecoverySlot(int slot);
    // Sets the local-save probes' club and date from what the finished load read.
    void DescribeLoadedSave(bool newGame);
    void KeepCorruptCopy();

    ::Staff* CreateStaffMember(StaffType role);
    void DrawNewPlayer(bool recycling);

    // The part of a row of the table of saved parts: the store's own, or the one its owner registered.
    SavedPart* PartFor(std::string_view name) const;

    friend class SaveRun;
    host::Task SaveOverFrames();
    host::Component& SaveTaskRunner();
    // A world being emptied is not saved: a running save over frames stops where it is.
    void AbandonSaveOverFrames();
    // One step of the running save over frames; true when none is running any more.
    bool StepSaveOverFrames(bool waitForDisk = false);
    static void WarnSaveFailed(const std::exception& e);

    std::vector<std::unique_ptr<SavedPart>> m_ownParts;
    // After a save that succeeded: the result it holds is no longer at risk.
    static void SettleSavedResult();
    std::unique_ptr<SaveRun> m_saveRun;
    host::TaskHandle m_saveTask;
    host::ObjectRef<host::Component> m_saveRunner;
    bool m_loadRunning = false;
    // Slot folders that failed to load in this run and were not saved again since.
    std::vector<std::string> m_failedFolders;
    // Failed writes of WriteDataFile so far: a save checks that its JSON files were written.
    mutable int m_failedDataFileWrites = 0;
};
