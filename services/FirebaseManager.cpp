#include "services/FirebaseManager.h"

#include "host/core/CloudService.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"

void FirebaseManager::Awake()
{
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void FirebaseManager::Start()
{
    if (Instance == this) host::Object::DontDestroyOnLoad(gameObject());
}

void FirebaseManager::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::StartupUseFirebase()
{
    host::CloudService::Current().CheckAvailable([this](bool usable) {
        firebaseAvailable.store(usable, std::memory_order_release);
        awaitingLogin.store(true, std::memory_order_release);
        startupCheckComplete.store(true, std::memory_order_release);
    });
}

bool FirebaseManager::IsSignedIn() const { return !host::CloudService::Current().CurrentUserID().empty(); }

std::string FirebaseManager::CloudPath(const std::string& filename, FileType fileType) const
{
    const char* folder = fileType == FileType::SaveGame ? userPath : exportsPath;
    return folder + host::CloudService::Current().CurrentUserID() + "/" + filename;
}

void FirebaseManager::DoesCloudSaveExist(const std::string& filename, FileType fileType)
{
    cloudResultsPending = true;
    host::CloudService::Current().Exists(CloudPath(filename, fileType), [this](bool exists) {
        cloudqueryResults = exists;
        cloudResultsPending.store(false, std::memory_order_release);
    });
}

void FirebaseManager::FireBaseDownLoadFromCloud(const std::string& filename, FileType fileType)
{
    cloudResultsPending = true;
    host::CloudService::Current().Download(
        CloudPath(filename, fileType), maxFileSize,
        [this](const std::vector<uint8_t>& bytes) {
            cloudBinary = bytes;
            cloudResultsPending.store(false, std::memory_order_release);
        },
        [this](const std::string&) {
            cloudBinary.reset();
            cloudResultsPending.store(false, std::memory_order_release);
        });
}

void FirebaseManager::FireBaseUploadToCloud(const std::vector<uint8_t>& data, const std::string& filename,
                                            FileType fileType, std::function<void(const std::string&)> successCallback,
                                            std::function<void(const std::string&)> failedCallback,
                                            const std::string&)
{
    host::CloudService::Current().Upload(
        CloudPath(filename, fileType), data, {},
        [successCallback = std::move(successCallback), filename] {
            if (successCallback) successCallback(filename);
        },
        std::move(failedCallback));
}
