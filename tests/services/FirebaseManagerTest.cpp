/*
 * Drives the cloud save calls against a FolderCloud, which keeps its objects as plain files under
 * the test's data folder, so a test can read, damage or delete a cloud object through Files. Each
 * fixture test starts with a signed-in account, slot 1 as the current slot and known save
 * preferences. The usual path is to fill the slot, upload it, wait until the cloud is idle, and
 * then compare the cloud's folder, the callbacks and the panel title with what the slot held. Sent
 * files are reported on the cloud's worker thread, so results are read after that wait or under a
 * lock. The first test needs no cloud and checks the static file table.
 */
#include "host/core/FolderCloud.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SlotManifest.h"
#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"

#include "support/CloudCalls.h"
#include "support/HostFixture.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using host::Files;

// Names reported by completions on the worker, read by the test once the cloud is idle.
struct Reports {
    // Guards both lists and the thread set, because a completion can run on the test's thread
    // while another runs on the worker.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::string> errors;
    // A set, so eight reports from one worker count as one thread.
    std::set<std::thread::id> threads;

    // The list must be one of this object's own, since the mutex covers no other. Passing it only
    // forms a reference; the list itself is touched under the lock.
    void Add(std::vector<std::string>& list, const std::string& text)
    {
        std::lock_guard lock(mutex);
        list.push_back(text);
        threads.insert(std::this_thread::get_id());
    }
};

class FirebaseManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // Set before the store and the slot folder are made, so whatever they derive from the data
        // path falls inside the test's folder.
        DataManager::persistentDataPath = DataFolder();
        store = host::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager = host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        // The last argument is the delay of the answers: 0 here, against 60000 in the download
        // test, where no answer may arrive in time.
        cloud = std::make_unique<host::FolderCloud>(DataFolder() + "/cloud", DataFolder(), 0);
        // The service gets a raw pointer while the fixture keeps ownership, which is why TearDown
        // uninstalls the cloud before destroying it.
        host::CloudService::Install(cloud.get());
        // The account's id is part of every cloud path used below, so it has to exist before
        // CloudFolder or MetadataOf is called.
        ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
        slot = DataManager::SlotFolder(1);
        Files::CreateFolder(slot);
        // Points the store at the folder WriteSlot fills, so the manager sends and replaces the
        // same files the tests write and read.
        store->GlobalFilePath = slot;
        // These preferences are the source of the metadata expected later: version 6, club Rovers
        // and game date 8/1/2021.
        PrefKeys::LastSave.Set(1);
        PrefKeys::SaveVersion1.Set(6);
        PrefKeys::LocalSaveClub.Set("Rovers");
        PrefKeys::LocalSaveGameDate.Set("8/1/2021");
    }
    void TearDown() override
    {
        // Requests still queued finish first; the cloud must not be taken away under its own
        // worker.
        cloud->WaitIdle();
        host::CloudService::Install(nullptr);
        cloud.reset();
        HostFixture::TearDown();
    }

    // The folder on disk that holds the signed-in account's objects. It ends with a slash, so a
    // file name can be appended directly.
    std::string CloudFolder() const { return cloud->StorageFolder() + "/user/" + cloud->CurrentUserID() + "/"; }

    // A slot with every save file but those left out, and its manifest.
    void WriteSlot(const std::set<std::string>& leftOut = {})
    {
        SlotManifest manifest;
        manifest.version = 6;
        for (int i = 0; i < FirebaseManager::GetNumUploadFiles(); ++i) {
            const std::string name = FirebaseManager::GetFilename(i);
            // A file left out is neither written nor described, so the manifest always agrees with
            // the slot.
            if (leftOut.count(name)) continue;
            Files::WriteText(slot + name, "contents of " + name);
            manifest.files.push_back(SlotManifest::Describe(slot, name));
        }
        manifest.Write(slot);
    }

    // Returns only when the cloud is idle, so the caller may read the reports without the lock.
    // The lambdas hold the reports by reference, and the wait keeps them from outliving it.
    void Upload(Reports& reports)
    {
        manager->FireBaseUploadToCloud([&](const std::string& n) { reports.Add(reports.names, n); },
                                       [&](const std::string& e) { reports.Add(reports.errors, e); });
        cloud->WaitIdle();
    }

    // Turns the callback form of the query into a return value. Only the value is passed on, so a
    // caller can't tell a failed query from its result alone.
    host::CloudService::StorageMetadata MetadataOf(const std::string& name)
    {
        return cloudcalls::Ask<host::CloudService::StorageMetadata>(
                   *cloud, [&](auto a) { cloud->GetMetadata("user/" + cloud->CurrentUserID() + "/" + name, a); })
            .value;
    }

    DataManager* store = nullptr;
    FirebaseManager* manager = nullptr;
    std::unique_ptr<host::FolderCloud> cloud;
    std::string slot;
};

// Valid indexes run from 0 to 8. The name lookup is exact, so a different case gives -1 just like
// an unknown name, and an index on either side of the range (9 or -1) gives a null pointer.
TEST(FirebaseManagerFiles, TheNineFilesByIndex)
{
    EXPECT_EQ(FirebaseManager::GetNumUploadFiles(), 9);
    EXPECT_EQ(FirebaseManager::GetFileIndex("UserBinary.trv"), 8);
    EXPECT_EQ(FirebaseManager::GetFileIndex("StaffBinary.trv"), 0);
    EXPECT_EQ(FirebaseManager::GetFileIndex("User.txt"), -1);
    EXPECT_EQ(FirebaseManager::GetFileIndex("userbinary.trv"), -1);
    EXPECT_STREQ(FirebaseManager::GetFilename(3), "FixturesBinary.trv");
    EXPECT_EQ(FirebaseManager::GetFilename(9), nullptr);
    EXPECT_EQ(FirebaseManager::GetFilename(-1), nullptr);
}

// The start-up check answers on the worker through the flags; the store takes it up once.
TEST_F(FirebaseManagerTest, TheStartUpCheckAnswersThroughTheFlags)
{
    EXPECT_EQ(FirebaseManager::Instance, manager);
    // False before the check is asked for, so the true seen after the wait must come from the
    // answer.
    EXPECT_FALSE(manager->StartupCheckComplete());
    manager->StartupUseFirebase();
    cloud->WaitIdle();
    EXPECT_TRUE(manager->StartupCheckComplete());
    EXPECT_TRUE(manager->ReadyForLogin());
    EXPECT_TRUE(manager->IsFirebaseAvailable());
    EXPECT_TRUE(manager->IsSignedIn());
    // Starting the login takes the ready flag back, so one check does not set off a second login.
    manager->LoginStarted();
    EXPECT_FALSE(manager->ReadyForLogin());

    // With no cloud installed there is nothing to wait for: the flags must already be right when
    // the call returns.
    host::CloudService::Install(nullptr);
    manager->StartupUseFirebase();
    EXPECT_FALSE(manager->IsFirebaseAvailable()) << "no cloud on this device";
    EXPECT_FALSE(manager->IsSignedIn());
    host::CloudService::Install(cloud.get());

    // A second manager gives way to the first.
    host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    EXPECT_EQ(FirebaseManager::Instance, manager);
}

// The whole save: a missing file is done at once and nothing is sent for it; the binary files get
// the four save keys, the text files none; the manifest goes last.
TEST_F(FirebaseManagerTest, UploadSendsWhatTheSlotHoldsThenTheManifest)
{
    WriteSlot({"TickerMessage.txt"});
    Reports reports;
    // The Upload helper is not used here because it waits; this test has to see the state right
    // after the call.
    manager->FireBaseUploadToCloud([&](const std::string& n) { reports.Add(reports.names, n); },
                                   [&](const std::string& e) { reports.Add(reports.errors, e); });
    {
        std::lock_guard lock(reports.mutex);
        EXPECT_EQ(reports.names, std::vector<std::string>{"TickerMessage.txt"}) << "done at once";
    }
    cloud->WaitIdle();
    EXPECT_TRUE(reports.errors.empty());
    // Nine different names among nine reports mean that each file was reported exactly once, the
    // missing one included.
    EXPECT_EQ(std::set<std::string>(reports.names.begin(), reports.names.end()).size(), 9u);
    EXPECT_EQ(reports.names.size(), 9u);
    EXPECT_EQ(reports.threads.size(), 2u) << "the eight sent report on the worker";

    EXPECT_FALSE(Files::FileExists(CloudFolder() + "TickerMessage.txt"));
    for (const char* name : FirebaseManager::fileList) {
        const std::string file = name;
        if (file == "TickerMessage.txt") continue;
        EXPECT_EQ(Files::ReadText(CloudFolder() + file), "contents of " + file);
        const host::CloudService::StorageMetadata metadata = MetadataOf(file);
        // The extension decides which files carry the save keys. The save date is only checked for
        // being filled, since SetUp does not fix its value.
        if (file.ends_with(".trv")) {
            EXPECT_EQ(metadata.custom.size(), 4u) << file;
            EXPECT_EQ(metadata.custom.at("club"), "Rovers") << file;
            EXPECT_EQ(metadata.custom.at("gameDate"), "8/1/2021") << file;
            EXPECT_EQ(metadata.custom.at("saveVersion"), "6") << file;
            EXPECT_FALSE(metadata.custom.at("saveDate").empty()) << file;
            EXPECT_EQ(metadata.cacheControl, "no-cache");
            EXPECT_EQ(metadata.contentType, "text/html");
        } else {
            EXPECT_TRUE(metadata.custom.empty()) << file;
        }
    }
    // The manifest is not one of the nine in fileList, so it never appears among the reported
    // names and is checked by its bytes instead.
    EXPECT_EQ(Files::ReadBytes(CloudFolder() + SlotManifest::FileName), Files::ReadBytes(slot + SlotManifest::FileName));
}

// One failed upload: reported with the service's words, the others go on, no manifest is sent.
TEST_F(FirebaseManagerTest, AFailedUploadSendsNoManifest)
{
    WriteSlot();
    // A folder of the same name takes the object's place, which makes this one write fail while
    // the other eight still succeed.
    Files::CreateFolder(CloudFolder() + "Mailbox.txt"); // nothing can be written there
    Reports reports;
    Upload(reports);
    // One error and eight names add up to nine: a failed file lands in one list only.
    EXPECT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.names.size(), 8u);
    EXPECT_FALSE(Files::FileExists(CloudFolder() + SlotManifest::FileName));
}

// Downloads: the title says what came or what failed; the cap takes the failure path.
TEST_F(FirebaseManagerTest, DownloadsSetTheTitleAndHonourTheCap)
{
    WriteSlot();
    Reports reports;
    Upload(reports);

    {
        // Pending until the answer comes: asked of a cloud too slow to have answered yet (its
        // destruction drops the question).
        host::FolderCloud slow(DataFolder() + "/cloud", DataFolder(), 60000);
        host::CloudService::Install(&slow);
        manager->FireBaseDownLoadFromCloud("UserBinary.trv", FirebaseManager::FileType::SaveGame);
        EXPECT_TRUE(manager->CloudResultsPending());
        // Put back before the block ends, or the service would still point at the slow cloud after
        // its destruction.
        host::CloudService::Install(cloud.get());
    }
    // The same request to the usual cloud: this time the answer arrives, ends the pending state
    // and supplies the bytes.
    manager->FireBaseDownLoadFromCloud("UserBinary.trv", FirebaseManager::FileType::SaveGame);
    cloud->WaitIdle();
    EXPECT_FALSE(manager->CloudResultsPending());
    ASSERT_TRUE(manager->GetCloudBinary());
    EXPECT_EQ(std::string(manager->GetCloudBinary()->begin(), manager->GetCloudBinary()->end()),
              "contents of UserBinary.trv");
    // A success title drops the extension, whereas the failure titles below keep the full file
    // name.
    EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get(), "Downloaded - UserBinary");

    // Into the slot: the slot's manifest goes before the file is written.
    Files::WriteText(slot + "PlayerTransfers.txt", "local");
    // Atomic, because the worker raises it and the test reads it.
    std::atomic<int> finished = 0;
    manager->FireBaseDownLoadFromCloudToFile([&] { ++finished; }, nullptr, "PlayerTransfers.txt",
                                             FirebaseManager::FileType::SaveGame);
    // Checked before the wait: the manifest is gone by the time the call returns. It described the
    // old contents, so it must not outlast them.
    EXPECT_FALSE(Files::FileExists(slot + SlotManifest::FileName));
    cloud->WaitIdle();
    EXPECT_EQ(finished.load(), 1);
    EXPECT_EQ(Files::ReadText(slot + "PlayerTransfers.txt"), "contents of PlayerTransfers.txt");
    EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get(), "Downloaded - PlayerTransfers");

    // One byte over the cap.
    {
        // 52428800 + 1 = 52428801 bytes, the smallest size over the cap. The file is put straight
        // into the cloud's folder, so no upload is involved, and the block frees the buffer before
        // the download starts.
        std::vector<uint8_t> big(FirebaseManager::maxFileSize + 1, 7);
        Files::WriteBytes(CloudFolder() + "PlayerBinary.trv", big);
    }
    std::atomic<int> failed = 0;
    manager->FireBaseDownLoadFromCloud(nullptr, [&] { ++failed; }, "PlayerBinary.trv", FirebaseManager::FileType::SaveGame);
    cloud->WaitIdle();
    EXPECT_EQ(failed.load(), 1);
    EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get(),
              "PlayerBinary.trv - The file is larger than the largest size allowed (52428800 bytes)");
    manager->FireBaseDownLoadFromCloud("Missing.trv", FirebaseManager::FileType::SaveGame);
    cloud->WaitIdle();
    // The bytes of the earlier successful download are no longer offered once a later one has
    // failed.
    EXPECT_EQ(manager->GetCloudBinary(), nullptr);
    EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get(), "Missing.trv - File not found");
}

// Queries: present with its four texts; a failed metadata query still present, with empty texts;
// the integrity check wants all nine.
TEST_F(FirebaseManagerTest, QueriesAnswerWithTheSaveKeys)
{
    WriteSlot();
    Reports reports;
    Upload(reports);
    // Runs one query to its end. The callbacks write to locals, which is sound only because the
    // wait comes before the return.
    const auto query = [&](const std::string& name) {
        std::optional<FirebaseManager::SaveInfo> info;
        bool missing = false;
        manager->DoesCloudSaveExist([&](const std::string&, const FirebaseManager::SaveInfo& i) { info = i; },
                                    [&](const std::string&) { missing = true; }, name,
                                    FirebaseManager::FileType::SaveGame);
        cloud->WaitIdle();
        return std::make_pair(info, missing);
    };
    auto [info, missing] = query("UserBinary.trv");
    ASSERT_TRUE(info);
    // Texts 1 to 3 are the club, the game date and the save version from SetUp's preferences; text
    // 0 is not compared.
    EXPECT_EQ((*info)[1], "Rovers");
    EXPECT_EQ((*info)[2], "8/1/2021");
    EXPECT_EQ((*info)[3], "6");
    EXPECT_TRUE(query("Gone.trv").second);

    // The metadata lies beside the object under its name plus .meta.json. Breaking it makes the
    // metadata query fail while the object itself is still there.
    Files::WriteText(CloudFolder() + "UserBinary.trv.meta.json", "{damaged");
    std::tie(info, missing) = query("UserBinary.trv");
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, FirebaseManager::SaveInfo{});

    // The check is a coroutine, so it needs a component to run it and frames to move it on. Each
    // call gets its own runner, destroyed afterwards.
    const auto integrity = [&] {
        std::optional<bool> answer;
        host::GameObject* runner = host::GameObject::Create("Runner");
        runner->AddComponent<host::Component>()->StartCoroutine(manager->CheckOnlineDataIntegrity(
            [&](const FirebaseManager::SaveInfo&) { answer = true; }, [&] { answer = false; }));
        cloudcalls::RunFramesUntil(*cloud, [&] { return answer.has_value(); }, 600);
        host::Object::DestroyImmediate(runner);
        // Stays empty if no callback came. An empty optional equals neither true nor false, so a
        // check that never answers fails the comparison.
        return answer;
    };
    // The folder form wants the metadata too: the damaged one counts as missing.
    EXPECT_EQ(integrity(), false);
    // An object without a metadata file counts as present; only an unreadable one made the check
    // fail.
    Files::Delete(CloudFolder() + "UserBinary.trv.meta.json");
    EXPECT_EQ(integrity(), true);
    Files::Delete(CloudFolder() + "Mailbox.txt");
    EXPECT_EQ(integrity(), false);
}

// The delete goes through the nine one after another, whatever fails, then the manifest, and
// reports once at the end.
TEST_F(FirebaseManagerTest, DeleteOfAPartialSaveCompletesOnce)
{
    WriteSlot();
    Reports reports;
    Upload(reports);
    // UserBinary.trv has index 8, the last of the nine, so the chain must also reach the manifest
    // when its final file fails.
    for (const std::string name : {"ClubsBinary.trv", "UserBinary.trv"}) {
        Files::Delete(CloudFolder() + name);
        Files::Delete(CloudFolder() + name + ".meta.json");
    }
    std::atomic<int> completed = 0;
    manager->FireBaseDeleteGameSaveFiles([&] { ++completed; });
    cloud->WaitIdle();
    EXPECT_EQ(completed.load(), 1);
    // Passes only for an empty folder, which covers the manifest and the metadata files as well,
    // and names each leftover.
    for (const std::string& left : Files::ListFolder(CloudFolder())) ADD_FAILURE() << left << " was left";

    // No folder reference: nothing happens.
    manager->FireBaseDeleteCloudFiles(0, std::nullopt, [&] { ++completed; });
    cloud->WaitIdle();
    // Still 1 from the first delete: without a folder reference even the completion is not called.
    EXPECT_EQ(completed.load(), 1);
}

} // namespace
