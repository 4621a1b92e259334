/*
 * Checks whether the cloud service can be used, and moves save files between the local slot and
 * the user's cloud folder. Requests go out through the shared service and are answered later in
 * its completions, which either call the caller's callbacks or write atomic fields that other code
 * polls. In the polled form the result is stored first and the pending flag cleared last, so a
 * reader that sees the flag down also sees the result. A whole save is nine files plus a manifest:
 * the upload sends the manifest after the files, and the delete removes it after them. Completions
 * capture paths and callbacks by value because they outlive the call that started them.
 */
#include "services/FirebaseManager.h"

#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SlotManifest.h"
#include "services/LoadSaveGamePanel.h"

#include <algorithm>

using Outcome = host::CloudService::Outcome;

// The first instance wins: a later one destroys its own game object and leaves Instance alone.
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
    // A duplicate turned away in Awake must not be made to survive scene changes, hence the test.
    if (Instance == this) host::Object::DontDestroyOnLoad(gameObject());
}

void FirebaseManager::OnDestroy()
{
    // Without this test, a duplicate being destroyed would clear the pointer to the instance still
    // in use.
    if (Instance == this) Instance = nullptr;
}

const char* FirebaseManager::GetFilename(int fileIdx)
{
    // Index 8 gives "UserBinary.trv"; 9 and -1 give null, so the result needs a test unless the
    // index is known to be in range.
    if (fileIdx < 0 || fileIdx >= GetNumUploadFiles()) return nullptr;
    return fileList[static_cast<size_t>(fileIdx)];
}

int FirebaseManager::GetFileIndex(const std::string& filename)
{
    for (int i = 0; i < GetNumUploadFiles(); ++i)
        if (filename == fileList[static_cast<size_t>(i)]) return i;
    return -1;
}

// Being signed in is not stored here: it is read from the service each time, and an empty user ID
// means signed out.
bool FirebaseManager::IsSignedIn() const { return !GetFirebaseAuth().CurrentUserID().empty(); }

void FirebaseManager::SignOut()
{
    if (IsSignedIn()) GetFirebaseAuth().SignOut();
}

// ---- Start-up check

void FirebaseManager::StartupUseFirebase()
{
    CanUseFirebase([this] { FirebaseAvailable(); }, [this] { FirebaseUnavailable(); });
}

// The service counts as available only if the check itself succeeded and also reported it usable;
// a failed check takes the unavailable path. Either callback may be unset.
void FirebaseManager::CanUseFirebase(std::function<void()> available, std::function<void()> unavailable)
{
    GetFirebaseInst().CheckDependencies([available = std::move(available), unavailable = std::move(unavailable)](
                                            const Outcome& outcome, bool usable) {
        if (outcome.Done() && usable) {
            if (available) available();
        } else if (unavailable) {
            unavailable();
        }
    });
}

void FirebaseManager::FirebaseAvailable()
{
    // Stored before the two flags below, so that code which sees the check complete or the login
    // awaited also reads the right availability.
    firebaseAvailable.store(true, std::memory_order_release);
    startupCheckComplete.store(true, std::memory_order_release);
    awaitingLogin.store(true, std::memory_order_release);
}

void FirebaseManager::FirebaseUnavailable()
{
    firebaseAvailable.store(false, std::memory_order_release);
    startupCheckComplete.store(true, std::memory_order_release);
    // The login step is released on this path too, so whoever waits for it is not left waiting
    // when the cloud cannot be used.
    awaitingLogin.store(true, std::memory_order_release);
}

// ---- Paths

std::string FirebaseManager::CloudPath(const std::string& filename, FileType fileType) const
{
    // Both folder constants end in a slash, so user ID "abc" and "Mailbox.txt" give
    // "user/abc/Mailbox.txt" for a save and "exports/abc/Mailbox.txt" for an editor file.
    const char* folder = fileType == FileType::SaveGame ? userPath : exportsPath;
    return folder + GetFirebaseAuth().CurrentUserID() + "/" + filename;
}

FirebaseManager::StorageRef FirebaseManager::UserFolder() const
{
    // The root reference has an empty path, so Child adds no leading slash and the result is
    // "user/abc", the same folder CloudPath uses for saves.
    return GetFirebaseRootStorageRef().Child(userPath + GetFirebaseAuth().CurrentUserID());
}

// ---- Queries

void FirebaseManager::DoesCloudSaveExist(std::function<void(const std::string&, const SaveInfo&)> saveExists,
                                         NameCallback saveNotFound, const std::string& filename, FileType fileType)
{
    const std::string path = CloudPath(filename, fileType);
    host::CloudService& storage = GetFirebaseStorage();
    // The download address serves as the existence test; only when it is found is the metadata
    // asked for.
    storage.GetDownloadUrl(path, [&storage, path, filename, saveExists = std::move(saveExists),
                                  saveNotFound = std::move(saveNotFound)](const Outcome& found, const std::string&) {
        if (!found.Done()) {
            if (saveNotFound) saveNotFound(filename);
            return;
        }
        storage.GetMetadata(path, [filename, saveExists](const Outcome& read,
                                                         const host::CloudService::StorageMetadata& metadata) {
            SaveInfo info;
            // A file whose metadata cannot be read still counts as existing: saveExists then gets
            // four empty strings. A single missing key likewise leaves just its own entry empty.
            if (read.Done()) {
                // The order fixes the meaning of each SaveInfo position: save date, club, game
                // date, save version.
                const char* keys[] = {saveDateMetaName, clubMetaName, gameDateMetaName, saveVersionMetaName};
                for (size_t i = 0; i < info.size(); ++i)
                    if (auto it = metadata.custom.find(keys[i]); it != metadata.custom.end()) info[i] = it->second;
            }
            if (saveExists) saveExists(filename, info);
        });
    });
}

void FirebaseManager::DoesCloudSaveExist(const std::string& filename, FileType fileType)
{
    // Raised before the request goes out; raised afterwards, it could overwrite the answer's
    // clearing and stay up for good.
    cloudResultsPending.store(true, std::memory_order_release);
    GetFirebaseStorage().GetDownloadUrl(CloudPath(filename, fileType), [this](const Outcome& found, const std::string&) {
        // The result has to be written before the flag below is cleared, since readers look at it
        // as soon as the flag is down.
        cloudqueryResults.store(found.Done(), std::memory_order_release);
        cloudResultsPending.store(false, std::memory_order_release);
    });
}

void FirebaseManager::DoesCloudSaveExist(const StorageRef& folder, const std::string& filename,
                                         std::function<void()> saveExists, std::function<void()> saveNotFound)
{
    const std::string path = folder.Child(filename).path;
    host::CloudService& storage = GetFirebaseStorage();
    storage.GetDownloadUrl(path, [&storage, path, saveExists = std::move(saveExists),
                                  saveNotFound = std::move(saveNotFound)](const Outcome& found, const std::string&) {
        if (!found.Done()) {
            if (saveNotFound) saveNotFound();
            return;
        }
        storage.GetMetadata(path, [saveExists, saveNotFound](const Outcome& read, const host::CloudService::StorageMetadata&) {
            // Stricter than the overload that returns SaveInfo: here unreadable metadata means not
            // found.
            if (read.Done()) {
                if (saveExists) saveExists();
            } else if (saveNotFound) {
                saveNotFound();
            }
        });
    });
}

// Starts all nine existence queries at once, waits frame by frame until each has answered, and
// then fetches the user file's metadata. The callbacks are taken by value, so the coroutine keeps
// them across its waits, and they are called from the task itself rather than from a service
// completion.
host::Task FirebaseManager::CheckOnlineDataIntegrity(std::function<void(const SaveInfo&)> saveExists,
                                                     std::function<void()> saveNotFound)
{
    // Shared with the answers, which may come after this task has been destroyed.
    struct Checks {
        std::atomic<bool> confirmed = true;
        std::atomic<int> running = 0;
    };
    const auto checks = std::make_shared<Checks>();
    const StorageRef folder = UserFolder();
    // The same nine names as fileList in another order; a file added there has to be added here as
    // well or it goes unchecked. The manifest is not among them.
    static const char* const names[] = {"UserBinary.trv",      "ClubsBinary.trv", "FixturesBinary.trv",
                                        "Mailbox.txt",         "PlayerBinary.trv", "PlayerTransfers.txt",
                                        "StaffBinary.trv",     "StaffTransfers.txt", "TickerMessage.txt"};
    for (const char* name : names) {
        // Counted before the query is sent, so an answer that comes at once cannot take the
        // counter below zero.
        checks->running.fetch_add(1, std::memory_order_acq_rel);
        DoesCloudSaveExist(
            folder, name, [checks] { checks->running.fetch_sub(1, std::memory_order_acq_rel); },
            [checks] {
                // Set before the counter goes down: once the task reads zero, it is certain to see
                // every failure.
                checks->confirmed.store(false, std::memory_order_release);
                checks->running.fetch_sub(1, std::memory_order_acq_rel);
            });
    }
    while (checks->running.load(std::memory_order_acquire) > 0) co_await host::NextFrame();
    // One file missing out of nine is enough to report the whole save as not found.
    if (!checks->confirmed.load(std::memory_order_acquire)) {
        if (saveNotFound) saveNotFound();
        co_return;
    }
    // The metadata answer arrives on the worker; the task hands it on from the main thread.
    struct Answer {
        std::atomic<bool> done = false;
        SaveInfo info;
    };
    const auto answer = std::make_shared<Answer>();
    DoesCloudSaveExist(
        [answer](const std::string&, const SaveInfo& info) {
            // The info is complete before done is set, and the task reads it only after seeing
            // done.
            answer->info = info;
            answer->done.store(true, std::memory_order_release);
        },
        [answer](const std::string&) { answer->done.store(true, std::memory_order_release); }, "UserBinary.trv",
        FileType::SaveGame);
    while (!answer->done.load(std::memory_order_acquire)) co_await host::NextFrame();
    // The file was confirmed a moment ago, so this is called even if the second query fails; the
    // info is then four empty strings.
    if (saveExists) saveExists(answer->info);
}

// ---- Downloads

namespace {

// "Downloaded - UserBinary" for "UserBinary.trv".
std::string DownloadedTitle(const std::string& filename)
{
    // A name without a dot is kept whole, because substr accepts the npos that find returns.
    return "Downloaded - " + filename.substr(0, filename.find('.'));
}

std::string FailedTitle(const std::string& filename, const Outcome& outcome)
{
    // With the error "timeout" the title reads "Mailbox.txt - timeout"; an empty error gives the
    // general wording instead.
    if (outcome.error.empty()) return filename + " -  failed to download";
    return filename + " - " + outcome.error;
}

// A download's answer handed to the caller's two callbacks, either of which may be unset.
std::function<void(const Outcome&, FirebaseManager::Bytes)> CallbacksOf(
    std::function<void(const FirebaseManager::Bytes&)> finished, std::function<void()> failed)
{
    return [finished = std::move(finished), failed = std::move(failed)](const Outcome& outcome,
                                                                        FirebaseManager::Bytes bytes) {
        if (outcome.Done()) {
            // The callback gets a reference to the completion's own bytes, so it must copy
            // whatever it wants to keep after returning.
            if (finished) finished(bytes);
        } else if (failed) {
            failed();
        }
    };
}

} // namespace

// The common path of all the downloads. The size limit of 52428800 bytes is 50 MiB. The answer is
// called without a test, so it must be set, and the title is already in place when it runs.
void FirebaseManager::Download(const std::string& path, const std::string& filename, bool setTitle,
                               std::function<void(const Outcome&, Bytes)> answer)
{
    GetFirebaseStorage().GetBytes(path, maxFileSize,
                                  [filename, setTitle, answer = std::move(answer)](const Outcome& outcome, Bytes bytes) {
                                      if (setTitle)
                                          LoadSaveGamePanelStatics::overrideTitleMsg.Set(
                                              outcome.Done() ? DownloadedTitle(filename) : FailedTitle(filename, outcome));
                                      answer(outcome, std::move(bytes));
                                  });
}

void FirebaseManager::FireBaseDownLoadFromCloud(const std::string& filename, FileType fileType)
{
    cloudResultsPending.store(true, std::memory_order_release);
    Download(CloudPath(filename, fileType), filename, true, [this](const Outcome& outcome, Bytes bytes) {
        // A failed download replaces the earlier bytes with null, so old data cannot be taken for
        // the new answer. Readers hold a shared pointer and keep their bytes even when a later
        // download swaps them out.
        cloudBinary.store(outcome.Done() ? std::make_shared<const Bytes>(std::move(bytes)) : nullptr,
                          std::memory_order_release);
        cloudResultsPending.store(false, std::memory_order_release);
    });
}

void FirebaseManager::FireBaseDownLoadFromCloud(std::function<void(const Bytes&)> onDownloadFinished,
                                                std::function<void()> onDownloadFailed, const std::string& filename,
                                                FileType fileType)
{
    Download(CloudPath(filename, fileType), filename, true,
             CallbacksOf(std::move(onDownloadFinished), std::move(onDownloadFailed)));
}

void FirebaseManager::FireBaseDownLoadFromCloudToFile(std::function<void()> onDownloadFinished,
                                                      std::function<void()> onDownloadFailed,
                                                      const std::string& filename, FileType fileType)
{
    DataManager* store = DataManager::Instance;
    if (!store) {
        if (onDownloadFailed) onDownloadFailed();
        return;
    }
    // Copied now, so the file lands in the slot that was current when the download was asked for,
    // even if the store's path changes in the meantime.
    const std::string slot = store->GlobalFilePath;
    // Deleted before the request, so the manifest is gone even if the download then fails.
    host::Files::Delete(slot + SlotManifest::FileName);
    Download(CloudPath(filename, fileType), filename, true,
             [slot, filename, onDownloadFinished = std::move(onDownloadFinished),
              onDownloadFailed = std::move(onDownloadFailed)](const Outcome& outcome, Bytes bytes) {
                 bool written = outcome.Done();
                 if (written) {
                     try {
                         host::Files::WriteBytes(slot + filename, bytes);
                     } catch (const std::exception&) {
                         // A failed write is turned into the failed callback here, so the
                         // exception does not escape into the service's completion.
                         written = false;
                     }
                 }
                 if (written) {
                     if (onDownloadFinished) onDownloadFinished();
                 } else if (onDownloadFailed) {
                     onDownloadFailed();
                 }
             });
}

void FirebaseManager::FireBaseDownLoadFromCloudFromFolder(std::function<void(const Bytes&)> onDownloadFinished,
                                                          std::function<void()> onDownloadFailed,
                                                          const std::string& filename, const StorageRef& folder)
{
    // The folder is given by the caller instead of being built from the signed-in user, and the
    // load and save screen's title is left as it is.
    Download(folder.Child(filename).path, filename, false,
             CallbacksOf(std::move(onDownloadFinished), std::move(onDownloadFailed)));
}

// ---- Uploads

void FirebaseManager::FireBaseUploadToCloud(NameCallback successSaveCallback, NameCallback failedCallback)
{
    DataManager* store = DataManager::Instance;
    if (!store) {
        if (failedCallback) failedCallback("There is no save to upload");
        return;
    }
    const std::string slot = store->GlobalFilePath;
    // The slot's own manifest, or one made now for a slot saved before manifests: what the cloud
    // load checks the nine files against.
    std::vector<uint8_t> manifest;
    // The manifest is prepared before anything is sent: if reading it or describing a file throws,
    // the upload ends here with a single failure and the cloud is unchanged.
    try {
        std::optional<SlotManifest> read = SlotManifest::Read(slot);
        if (!read) {
            read = SlotManifest{};
            read->version = DataManager::GetSaveVersion(-1);
            // Files the slot does not have are left out of the manifest, just as the upload loop
            // below skips them.
            for (const char* name : fileList)
                if (host::Files::FileExists(slot + name)) read->files.push_back(SlotManifest::Describe(slot, name));
        }
        manifest = read->Bytes();
    } catch (const std::exception& e) {
        if (failedCallback) failedCallback(e.what());
        return;
    }

    // Shared by the nine completions: the last success sends the manifest and reports itself only
    // once the manifest is there.
    struct Upload {
        // Must equal the number of names in the order list below; otherwise the last completion is
        // not recognised and the manifest is sent too early or not at all.
        std::atomic<int> remaining = 9;
        std::atomic<bool> failed = false;
        std::vector<uint8_t> manifest;
        NameCallback success;
        NameCallback failure;
    };
    auto upload = std::make_shared<Upload>();
    upload->manifest = std::move(manifest);
    upload->success = std::move(successSaveCallback);
    upload->failure = std::move(failedCallback);
    host::CloudService& storage = GetFirebaseStorage();
    const std::string manifestPath = CloudPath(SlotManifest::FileName, FileType::SaveGame);
    const auto succeeded = [upload, &storage, manifestPath](const std::string& name) {
        // fetch_sub returns the value before the subtraction, so 1 marks the last file: the eighth
        // success reads 2 and is reported at once, the ninth reads 1 and goes on to the manifest.
        // If any file has failed, the manifest is held back and the last success is reported like
        // the others.
        if (upload->remaining.fetch_sub(1, std::memory_order_acq_rel) != 1 || upload->failed.load(std::memory_order_acquire)) {
            if (upload->success) upload->success(name);
            return;
        }
        storage.PutBytes(manifestPath, upload->manifest, [upload, name](const Outcome& outcome) {
            if (outcome.Done()) {
                if (upload->success) upload->success(name);
            } else if (upload->failure) {
                // When the manifest fails, the caller has had eight successes and then this
                // failure in place of the ninth.
                upload->failure(outcome.error);
            }
        });
    };
    const auto failed = [upload](const std::string& error) {
        // Set before the count goes down, so whichever success comes last is sure to see it. If
        // the failure itself is last, no success reads 1 and the manifest is not sent.
        upload->failed.store(true, std::memory_order_release);
        upload->remaining.fetch_sub(1, std::memory_order_acq_rel);
        if (upload->failure) upload->failure(error);
    };

    // The order in which uploads are started; the shared counter works whatever order they finish
    // in.
    static const char* const order[] = {"UserBinary.trv",     "StaffBinary.trv",     "ClubsBinary.trv",
                                        "PlayerBinary.trv",   "FixturesBinary.trv",  "StaffTransfers.txt",
                                        "PlayerTransfers.txt", "Mailbox.txt",        "TickerMessage.txt"};
    for (const char* name : order) {
        bool exists = false;
        // The local variable is captured by reference and read on the next line, so this relies on
        // the store answering before FileExists returns.
        store->FileExists(name, [&exists](bool found) { exists = found; });
        if (!exists) {
            // A missing file counts as done although nothing is sent; without this the counter
            // would never reach the last file and the manifest would stay behind.
            succeeded(name);
            continue;
        }
        const std::string filename = name;
        // Binary files are read into memory and sent with metadata, which the load screens'
        // queries read back; the text files are streamed from disk without any.
        if (filename.ends_with(".trv")) {
            try {
                FireBaseUploadToCloud(host::Files::ReadBytes(slot + filename), filename, FileType::SaveGame, succeeded,
                                      failed, std::nullopt);
            } catch (const std::exception& e) {
                // A file that cannot be read counts as one failure, and the loop goes on with the
                // remaining files.
                failed(e.what());
            }
        } else {
            FireBaseUploadFileToCloud(filename, FileType::SaveGame, succeeded, failed);
        }
    }
}

void FirebaseManager::FireBaseUploadToCloud(const Bytes& data, const std::string& filename, FileType fileType,
                                            NameCallback successCallback, NameCallback failedCallback,
                                            const std::optional<std::string>& metaFileNamData)
{
    // Every value is taken when the upload starts.
    host::CloudService::StorageMetadata metadata;
    metadata.custom[saveDateMetaName] = host::Clock::Today().ToString("d");
    // A description marks a name pack and is stored in place of the club, game date and version
    // that a save carries.
    if (metaFileNamData) {
        metadata.custom[descriptionMetaName] = *metaFileNamData;
        metadata.contentType = "application/octet-stream";
    } else {
        metadata.custom[clubMetaName] = PrefKeys::LocalSaveClub.Get();
        metadata.custom[gameDateMetaName] = PrefKeys::LocalSaveGameDate.Get();
        metadata.custom[saveVersionMetaName] = std::to_string(DataManager::GetSaveVersion(-1));
        metadata.contentType = "text/html";
    }
    metadata.cacheControl = "no-cache";
    const std::string path = CloudPath(filename, fileType);
    host::CloudService& storage = GetFirebaseStorage();
    storage.PutBytes(path, data,
                     [&storage, path, filename, metadata, successCallback = std::move(successCallback),
                      failedCallback = std::move(failedCallback)](const Outcome& outcome) {
                         if (!outcome.Done()) {
                             if (failedCallback) failedCallback(outcome.error);
                             return;
                         }
                         // Success means that the bytes have arrived. The metadata is sent
                         // afterwards as a separate update, and its outcome is not reported to the
                         // caller.
                         if (successCallback) successCallback(filename);
                         storage.UpdateMetadata(path, metadata, nullptr);
                     });
}

void FirebaseManager::FireBaseUploadFileToCloud(const std::string& filename, FileType fileType,
                                                NameCallback successCallback, NameCallback failedCallback)
{
    DataManager* store = DataManager::Instance;
    // Without a store the static path is used, so this upload does not need a loaded DataManager.
    const std::string local = (store ? store->GlobalFilePath : DataManager::GetGlobalFilePath()) + filename;
    GetFirebaseStorage().PutStream(CloudPath(filename, fileType), local,
                                   [filename, successCallback = std::move(successCallback),
                                    failedCallback = std::move(failedCallback)](const Outcome& outcome) {
                                       if (!outcome.Done()) {
                                           if (failedCallback) failedCallback(outcome.error);
                                       } else if (successCallback) {
                                           successCallback(filename);
                                       }
                                   });
}

// ---- Delete

void FirebaseManager::FireBaseDeleteGameSaveFiles(std::function<void()> onDeleteComplete)
{
    FireBaseDeleteCloudFiles(0, UserFolder(), std::move(onDeleteComplete));
}

// Deletes one file per call and calls itself from the completion with the next index: 0 to 8
// remove the names in fileList, 9 removes the manifest and ends the chain. The index must not be
// negative, since GetFilename would then give null.
void FirebaseManager::FireBaseDeleteCloudFiles(int fileNum, const std::optional<StorageRef>& userRef,
                                               std::function<void()> onDeleteComplete)
{
    // Without a folder nothing is deleted, and onDeleteComplete is not called either.
    if (!userRef) return;
    // After the nine, the manifest; a failed delete goes on with the next file all the same.
    const bool manifest = fileNum >= GetNumUploadFiles();
    const std::string name = manifest ? SlotManifest::FileName : GetFilename(fileNum);
    GetFirebaseStorage().Delete(userRef->Child(name).path,
                                [this, fileNum, manifest, userRef, onDeleteComplete = std::move(onDeleteComplete)](
                                    const Outcome&) {
                                    if (manifest) {
                                        if (onDeleteComplete) onDeleteComplete();
                                        return;
                                    }
                                    FireBaseDeleteCloudFiles(fileNum + 1, userRef, onDeleteComplete);
                                });
}
