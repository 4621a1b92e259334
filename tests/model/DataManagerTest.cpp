/*
 * Exercises one data store component alone: the save version of each slot, its one-time set-up,
 * the stored orientation, the copying of packed seed files, text files in the folder in use, and
 * the preference keys. A test puts files and preferences in place first, then makes the store, and
 * steps frames by hand where work such as the seed copy runs over several. The static Instance
 * pointer, the preferences and the host's files are shared state, so they are cleared or reset
 * between cases.
 */
#include "model/DataManager.h"

#include "host/core/Files.h"
#include "host/core/ObjectRef.h"
#include "host/core/Prefs.h"
#include "host/core/Time.h"
#include "model/PrefKeys.h"

#include "support/HostFixture.h"

#include <optional>

using host::Files;
using host::GameObject;

namespace {

// The least a type needs here to be written as JSON: JsonTypeName becomes the "$type" text and
// Visit names each field.
struct Row {
    static constexpr const char* JsonTypeName = "Row";
    int _id = 0;
    template <class V> void Visit(V& v) { v("_id", _id); }
};

// A store on its own, with no cloud manager in the scene: it waits for one instead of starting a
// load of its own.
class DataManagerTest : public HostFixture {
protected:
    // The static pointer outlives a test. Left set, it could make the next test's store count as a
    // second one, which removes itself.
    void TearDown() override
    {
        HostFixture::TearDown();
        DataManager::Instance = nullptr;
    }

    // The store sets itself up inside AddComponent, so Instance is valid on return, before any
    // frame has run.
    DataManager* MakeStore()
    {
        GameObject* go = GameObject::Create("DataManager");
        return go->AddComponent<DataManager>();
    }

    // A packed folder holding the named seed files, each holding its own name.
    std::string MakePacked(const std::vector<std::string>& present)
    {
        const std::string packed = DataFolder() + "/packed";
        Files::CreateFolder(packed);
        // A name left out of the list has no file at all, which is how the tests stand for a
        // missing seed.
        for (const auto& name : present) Files::WriteText(packed + "/" + name, "seed " + name);
        Files::SetPackedFolder(packed);
        return packed;
    }
};

} // namespace

TEST_F(DataManagerTest, SaveVersionOfEachSlot)
{
    PrefKeys::SaveVersion1.Set(6);
    PrefKeys::SaveVersion2.Set(5);
    PrefKeys::SaveVersion3.Set(4);
    // Slot 0 answers with slot 1's version, and a slot without a version key, such as 4 or -2,
    // gives 0.
    const std::pair<int, int> cases[] = {{0, 6}, {1, 6}, {2, 5}, {3, 4}, {4, 0}, {7, 0}, {-2, 0}};
    for (const auto& [slot, version] : cases) EXPECT_EQ(DataManager::GetSaveVersion(slot), version) << slot;

    // Slot -1 means the slot named by LastSave: with LastSave at 2 the answer is 5, and with 9 it
    // is 0.
    const std::pair<int, int> viaLastSave[] = {{0, 6}, {2, 5}, {3, 4}, {9, 0}};
    for (const auto& [lastSave, version] : viaLastSave) {
        PrefKeys::LastSave.Set(lastSave);
        EXPECT_EQ(DataManager::GetSaveVersion(-1), version) << lastSave;
    }
    PrefKeys::SaveVersion3.Delete();
    EXPECT_EQ(DataManager::GetSaveVersion(3), 0);
}

TEST_F(DataManagerTest, CreationSetsUpTheStoreOnce)
{
    PrefKeys::Orientation.Set(1);
    // Starts at a value other than 60, so the check below shows that creation set the rate.
    host::Time::targetFrameRate = 30;
    DataManager* store = MakeStore();
    EXPECT_EQ(DataManager::Instance, store);
    EXPECT_EQ(DataManager::persistentDataPath, DataFolder());
    EXPECT_EQ(store->GlobalFilePath, DataFolder() + "/");
    EXPECT_EQ(host::Time::targetFrameRate, 60);
    EXPECT_FALSE(DataManager::Landscape);
    EXPECT_EQ(PrefKeys::Orientation.Get(), 1);

    // A second store (the start-up scene entered again) removes itself.
    DataManager* second = MakeStore();
    // Removal is seen only after a frame, when the raw pointer may dangle; the reference turns
    // false instead.
    host::ObjectRef<DataManager> secondRef(second);
    host::App::RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataManager::Instance, store);

    GameObject::DestroyImmediate(store->gameObject());
    EXPECT_EQ(DataManager::Instance, nullptr);
}

TEST_F(DataManagerTest, SwitchOrientationStoresTheChoice)
{
    DataManager::SwitchOrientation(false);
    // Drops the values held in memory, so the next read shows what reached the disk. Landscape is
    // stored as 0, portrait as 1.
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::Orientation.Get(), 1);
    DataManager::SwitchOrientation(true);
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::Orientation.Get(), 0);
    EXPECT_TRUE(DataManager::IsLandscape());
}

TEST_F(DataManagerTest, SeedCopyMarksDoneOnlyWhenEveryFileArrived)
{
    struct Case {
        const char* what;
        std::vector<std::string> packed;
        int failWrite; // 0 for none
        bool marked;
    };
    const Case cases[] = {
        {"all present", {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"}, 0, true},
        {"players missing", {"ClubsBinary.trv", "StaffBinary.trv"}, 0, false},
        {"none packed", {}, 0, false},
        {"second write fails", {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"}, 2, false},
    };
    for (const auto& c : cases) {
        ResetHost();
        MakePacked(c.packed);
        DataManager* store = MakeStore();
        // Nothing here creates this folder, so the copy has to make it before its first file can
        // arrive.
        store->GlobalFilePath = DataFolder() + "/first/";
        // Armed only after MakePacked, whose own writes would otherwise use up the count.
        if (c.failWrite) Files::FailNthWrite(c.failWrite);
        store->CopyFilesToPersistentDataPath();
        // filesCopied means the copy has ended, not that it worked: it turns true in the failing
        // cases too. Success is told by the two preferences.
        EXPECT_TRUE(host::App::RunUntil([&] { return store->filesCopied; }, 10)) << c.what;

        EXPECT_EQ(PrefKeys::Binaryfilescopied.Get(), c.marked ? 1 : 0) << c.what;
        EXPECT_EQ(PrefKeys::originalfilescopied.Get(), c.marked ? 1 : 0) << c.what;
        int copied = 0;
        for (const auto& name : store->_dataFiles) {
            if (Files::FileExists(store->GlobalFilePath + name)) {
                EXPECT_EQ(Files::ReadText(store->GlobalFilePath + name), "seed " + name);
                ++copied;
            }
        }
        // Packed files less the one failed write: with the second write failing, 3 - 1 = 2 copies
        // arrive, leaving 3 - 2 = 1 logged error.
        const int expectedCopies = static_cast<int>(c.packed.size()) - (c.failWrite ? 1 : 0);
        EXPECT_EQ(copied, expectedCopies) << c.what;
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 3 - expectedCopies) << c.what;
        if (!c.marked) {
            EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error).rfind("Can't copy file : ", 0), 0u);
        }
    }
}

TEST_F(DataManagerTest, SeedFilesLandWhereTheFolderPointsWhenTheyArrive)
{
    MakePacked({"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"});
    DataManager* store = MakeStore();
    store->CopyFilesToPersistentDataPath();
    host::App::RunFrames(1); // the first file arrives in the data folder
    Files::CreateFolder(DataFolder() + "/1");
    // The target path is read again for each file, so changing it in mid-copy sends only the later
    // files to the new folder.
    store->GlobalFilePath = DataFolder() + "/1/";
    host::App::RunUntil([&] { return store->filesCopied; }, 10);
    EXPECT_TRUE(Files::FileExists(DataFolder() + "/ClubsBinary.trv"));
    EXPECT_TRUE(Files::FileExists(DataFolder() + "/1/PlayerBinary.trv"));
    EXPECT_TRUE(Files::FileExists(DataFolder() + "/1/StaffBinary.trv"));
}

TEST_F(DataManagerTest, TextFilesInTheFolderInUse)
{
    DataManager* store = MakeStore();
    // Empty until a callback runs. The checks follow each call without a frame between, so the
    // store must answer before it returns.
    std::optional<bool> result;
    auto record = [&](bool ok) { result = ok; };

    store->WriteDataFile("Mailbox.txt", "{\"a\":1}", record);
    EXPECT_EQ(result, true);
    EXPECT_EQ(store->ReadTextFile("Mailbox.txt"), "{\"a\":1}");
    store->FileExists("Mailbox.txt", record);
    EXPECT_EQ(result, true);
    store->FileExists("TickerMessage.txt", record);
    EXPECT_EQ(result, false);
    // Reading an absent file throws, whereas FileExists reports false; callers should ask first.
    EXPECT_THROW(store->ReadTextFile("TickerMessage.txt"), host::FileError);

    // The name is given without an extension; the store adds ".txt" and wraps the rows in a typed
    // list.
    store->SaveClassObjectList(std::vector<Row>{Row{3}}, "PlayerTransfers", record);
    EXPECT_EQ(result, true);
    EXPECT_EQ(store->ReadTextFile("PlayerTransfers.txt"),
              R"({"$type":"List<Row>","$values":[{"$type":"Row","_id":3}]})");
    EXPECT_EQ(DataManager::FromJSON<std::vector<Row>>(store->ReadTextFile("PlayerTransfers.txt"))[0]._id, 3);

    // A failed write is reported, never raised, and keeps the old file.
    Files::FailNthWrite(1);
    store->WriteDataFile("Mailbox.txt", "new", record);
    EXPECT_EQ(result, false);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error).rfind("An error occurred writing the file : Mailbox.txt, Error : ", 0), 0u);
    EXPECT_EQ(store->ReadTextFile("Mailbox.txt"), "{\"a\":1}");

    // WriteDataFile does not create a missing folder: the write fails and the callback gets false.
    store->GlobalFilePath = DataFolder() + "/missing/";
    store->WriteDataFile("Mailbox.txt", "x", record);
    EXPECT_EQ(result, false);
}

TEST_F(DataManagerTest, EnsureFolderMakesTheFolderPartOnly)
{
    // Everything before the last slash is made, missing parents included; a path ending in a slash
    // is therefore made whole.
    DataManager::EnsureFolder(DataFolder() + "/2/CorruptData/UserBinary.trv");
    EXPECT_TRUE(Files::FolderExists(DataFolder() + "/2/CorruptData"));
    EXPECT_FALSE(Files::FolderExists(DataFolder() + "/2/CorruptData/UserBinary.trv"));
    DataManager::EnsureFolder(DataFolder() + "/3/");
    EXPECT_TRUE(Files::FolderExists(DataFolder() + "/3"));
    DataManager::EnsureFolder("plain-name"); // no folder part: nothing to do
    // The text comes back as UTF-8, so two characters give three bytes here.
    EXPECT_EQ(DataManager::GetBytes("Kö"), (std::vector<uint8_t>{'K', 0xC3, 0xB6}));
}

TEST(PrefKeys, AbsentValuesAndIndexedKeys)
{
    // No preferences file can be read from a folder that does not exist, so the reads below show
    // the defaults.
    host::Files::SetDataFolder("/nonexistent/trevallo-prefkeys");
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::playAudio.Get(), 1);
    EXPECT_FLOAT_EQ(PrefKeys::musicVolume.Get(), 1.0f);
    // An argument to Get replaces the key's own default while nothing is stored.
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(-1), -1);
    EXPECT_EQ(PrefKeys::SaveVersion(2).key, "SaveVersion2");
    EXPECT_EQ(PrefKeys::LastNotificationDate(0).key, "LastNotificationDate0");

    PrefKeys::BackedUpRep.Set(12.5f);
    EXPECT_TRUE(PrefKeys::BackedUpRep.Exists());
    EXPECT_EQ(host::Prefs::GetInt("BackedUpRep", -7), -7) << "a real key is not an integer";
    PrefKeys::BackedUpRep.Delete();
    EXPECT_FLOAT_EQ(PrefKeys::BackedUpRep.Get(-1.0f), -1.0f);
    // This test has no fixture to tidy up after it, so it puts the shared preferences and files
    // back itself.
    host::Prefs::Reset();
    host::Files::Reset();
}
