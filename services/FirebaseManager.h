#pragma once

#include "host/core/Component.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The game's gateway to the cloud identity and storage service (host::CloudService): the start-up
// check, the sign-in state, and save files and name packs copied to and from the user's folders.
// A screen-less object of the start-up scene, kept across scene changes.
class FirebaseManager : public host::Component {
public:
    enum class FileType : int32_t { SaveGame, Editor };

    static constexpr size_t maxFileSize = 52428800;
    static constexpr const char* userPath = "user/";
    static constexpr const char* exportsPath = "exports/";

    static inline FirebaseManager* Instance = nullptr;

    // Asks the service whether it can be used; the answer sets startupCheckComplete, awaitingLogin
    // and firebaseAvailable.
    void StartupUseFirebase();
    bool StartupCheckComplete() const { return startupCheckComplete.load(std::memory_order_acquire); }
    // The start-up check has answered and the data store has not yet taken the answer up.
    bool ReadyForLogin() const { return awaitingLogin.load(std::memory_order_acquire); }
    void LoginStarted() { awaitingLogin.store(false, std::memory_order_release); }
    bool IsFirebaseAvailable() const { return firebaseAvailable.load(std::memory_order_acquire); }
    bool IsSignedIn() const;

    // Whether the user's cloud holds the file, answered through cloudResultsPending and
    // cloudqueryResults.
    void DoesCloudSaveExist(const std::string& filename, FileType fileType);
    // The file's bytes, answered through cloudResultsPending and cloudBinary (absent on a failure).
    // Will also put the outcome in the load and save screen's title.
    void FireBaseDownLoadFromCloud(const std::string& filename, FileType fileType);
    // The answers are read only once this is false: it is cleared last, after they are written.
    bool CloudResultsPending() const { return cloudResultsPending.load(std::memory_order_acquire); }
    bool CloudqueryResults() const { return cloudqueryResults; }
    // The last download's bytes, handed over: absent after a failure.
    std::optional<std::vector<uint8_t>> TakeCloudBinary() { return std::exchange(cloudBinary, std::nullopt); }

    // Uploads bytes into the user's save or export folder. Will then write the file's metadata
    // ("saveDate", and the description or the save's club, game date and version).
    void FireBaseUploadToCloud(const std::vector<uint8_t>& data, const std::string& filename, FileType fileType,
                               std::function<void(const std::string&)> successCallback,
                               std::function<void(const std::string&)> failedCallback,
                               const std::string& metaFileNamData);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string CloudPath(const std::string& filename, FileType fileType) const;

    // A real service answers on a worker thread while the main thread polls these flags.
    std::atomic<bool> cloudResultsPending = false;
    bool cloudqueryResults = false;
    std::optional<std::vector<uint8_t>> cloudBinary;
    std::atomic<bool> startupCheckComplete = false;
    std::atomic<bool> awaitingLogin = false;
    std::atomic<bool> firebaseAvailable = false;
};
