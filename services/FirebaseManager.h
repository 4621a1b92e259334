#pragma once

#include "host/core/CloudService.h"
#include "host/core/Component.h"
#include "host/core/Task.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The game's gateway to the cloud identity and storage service (host::CloudService): the start-up
// check, the sign-in state, and save files and name packs copied to and from the user's folders.
// A screen-less object of the start-up scene, kept across scene changes. The service completes on
// a worker thread, where the manager only writes its atomic result fields.
class FirebaseManager : public host::Component {
public:
    enum class FileType : int32_t { SaveGame, Editor };

    using Bytes = std::vector<uint8_t>;
    using NameCallback = std::function<void(const std::string&)>;
    // "saveDate", "club", "gameDate", "saveVersion".
    using SaveInfo = std::array<std::string, 4>;

    // A place in the storage: a folder or a file, as a path below the storage root.
    struct StorageRef {
        std::string path;
        StorageRef Child(const std::string& name) const { return {path.empty() ? name : path + "/" + name}; }
    };

    static constexpr size_t maxFileSize = 52428800;
    static constexpr const char* saveDateMetaName = "saveDate";
    static constexpr const char* clubMetaName = "club";
    static constexpr const char* gameDateMetaName = "gameDate";
    static constexpr const char* descriptionMetaName = "description";
    static constexpr const char* saveVersionMetaName = "saveVersion";
    static constexpr const char* userPath = "user/";
    static constexpr const char* exportsPath = "exports/";
    static constexpr std::array<const char*, 9> fileList = {
        "StaffBinary.trv",     "ClubsBinary.trv", "PlayerBinary.trv",  "FixturesBinary.trv", "StaffTransfers.txt",
        "PlayerTransfers.txt", "Mailbox.txt",     "TickerMessage.txt", "UserBinary.trv"};

    static inline FirebaseManager* Instance = nullptr;

    // --- Accessors.
    bool StartupCheckComplete() const { return startupCheckComplete.load(std::memory_order_acquire); }
    // The start-up check has answered and the data store has not yet taken the answer up.
    bool ReadyForLogin() const { return awaitingLogin.load(std::memory_order_acquire); }
    void LoginStarted() { awaitingLogin.store(false, std::memory_order_release); }
    bool IsFirebaseAvailable() const { return firebaseAvailable.load(std::memory_order_acquire); }
    // The answers are read only once this is false: it is cleared last, after they are written.
    bool CloudResultsPending() const { return cloudResultsPending.load(std::memory_order_acquire); }
    bool CloudqueryResults() const { return cloudqueryResults.load(std::memory_order_acquire); }
    // The last own-flag download's bytes; null after a failed one.
    std::shared_ptr<const Bytes> GetCloudBinary() const { return cloudBinary.load(std::memory_order_acquire); }

    static int GetNumUploadFiles() { return static_cast<int>(fileList.size()); }
    // Null for an index not below 9.
    static const char* GetFilename(int fileIdx);
    // Exact, case-sensitive; -1 for a name not in the list.
    static int GetFileIndex(const std::string& filename);

    host::CloudService& GetFirebaseInst() const { return host::CloudService::Current(); }
    host::CloudService& GetFirebaseAuth() const { return host::CloudService::Current(); }
    host::CloudService& GetFirebaseStorage() const { return host::CloudService::Current(); }
    StorageRef GetFirebaseRootStorageRef() const { return {}; }
    bool IsSignedIn() const;
    void SignOut();

    // --- Start-up check.
    void StartupUseFirebase();
    void CanUseFirebase(std::function<void()> available, std::function<void()> unavailable);
    void FirebaseAvailable();
    void FirebaseUnavailable();

    // --- Queries.
    void DoesCloudSaveExist(std::function<void(const std::string&, const SaveInfo&)> saveExists,
                            NameCallback saveNotFound, const std::string& filename, FileType fileType);
    // Answered through cloudResultsPending and cloudqueryResults.
    void DoesCloudSaveExist(const std::string& filename, FileType fileType);
    // "Exists" only when both the address and the metadata queries succeed.
    void DoesCloudSaveExist(const StorageRef& folder, const std::string& filename, std::function<void()> saveExists,
                            std::function<void()> saveNotFound);
    // Every save file of the user's folder present; then the user file's metadata.
    host::Task CheckOnlineDataIntegrity(std::function<void(const SaveInfo&)> saveExists,
                                        std::function<void()> saveNotFound);

    // --- Downloads, each at most maxFileSize bytes.
    // Answered through cloudResultsPending and cloudBinary; sets the load and save screen's title.
    void FireBaseDownLoadFromCloud(const std::string& filename, FileType fileType);
    void FireBaseDownLoadFromCloud(std::function<void(const Bytes&)> onDownloadFinished,
                                   std::function<void()> onDownloadFailed, const std::string& filename,
                                   FileType fileType);
    // Into the current slot folder. The slot's manifest goes first: the slot no longer passes as a
    // whole save once a file of another is written into it.
    void FireBaseDownLoadFromCloudToFile(std::function<void()> onDownloadFinished,
                                         std::function<void()> onDownloadFailed, const std::string& filename,
                                         FileType fileType);
    void FireBaseDownLoadFromCloudFromFolder(std::function<void(const Bytes&)> onDownloadFinished,
                                             std::function<void()> onDownloadFailed, const std::string& filename,
                                             const StorageRef& folder);

    // --- Uploads.
    // The whole current save; its slot manifest goes last, once the nine files have arrived.
    void FireBaseUploadToCloud(NameCallback successSaveCallback, NameCallback failedCallback);
    // Bytes with metadata: the save keys without a description, the name-pack keys with one.
    void FireBaseUploadToCloud(const Bytes& data, const std::string& filename, FileType fileType,
                               NameCallback successCallback, NameCallback failedCallback,
                               const std::optional<std::string>& metaFileNamData);
    // The slot's local file, streamed, without metadata.
    void FireBaseUploadFileToCloud(const std::string& filename, FileType fileType, NameCallback successCallback,
                                   NameCallback failedCallback);

    // --- Delete: the nine files one after another, then the manifest, then onDeleteComplete.
    void FireBaseDeleteGameSaveFiles(std::function<void()> onDeleteComplete);
    void FireBaseDeleteCloudFiles(int fileNum, const std::optional<StorageRef>& userRef,
                                  std::function<void()> onDeleteComplete);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string CloudPath(const std::string& filename, FileType fileType) const;
    StorageRef UserFolder() const;
    void Download(const std::string& path, const std::string& filename, bool setTitle,
                  std::function<void(const host::CloudService::Outcome&, Bytes)> answer);

    std::atomic<bool> cloudResultsPending = false;
    std::atomic<bool> cloudqueryResults = false;
    std::atomic<std::shared_ptr<const Bytes>> cloudBinary;
    std::atomic<bool> startupCheckComplete = false;
    std::atomic<bool> awaitingLogin = false;
    std::atomic<bool> firebaseAvailable = false;
};
