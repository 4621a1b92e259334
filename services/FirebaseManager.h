#pragma once

#include "host/core/Component.h"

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
    bool StartupCheckComplete() const { return startupCheckComplete; }
    // The start-up check has answered and the data store has not yet taken the answer up.
    bool ReadyForLogin() const { return awaitingLogin; }
    void LoginStarted() { awaitingLogin = false; }
    bool IsFirebaseAvailable() const { return firebaseAvailable; }
    bool IsSignedIn() const;

    // Whether the user's cloud holds the file, answered through cloudResultsPending and
    // cloudqueryResults.
    void DoesCloudSaveExist(const std::string& filename, FileType fileType);
    // The file's bytes, answered through cloudResultsPending and cloudBinary (absent on a failure).
    // Will also put the outcome in the load and save screen's title.
    void FireBaseDownLoadFromCloud(const std::string& filename, FileType fileType);
    bool CloudResultsPending() const { return cloudResultsPending; }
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

    bool cloudResultsPending = false;
    bool cloudqueryResults = false;
    std::optional<std::vector<uint8_t>> cloudBinary;
    bool startupCheckComplete = false;
    bool awaitingLogin = false;
    bool firebaseAvailable = false;
};
