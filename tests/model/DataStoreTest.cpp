// The data store run headless in a temporary data folder, stepping the frame loop: first run,
// loading a career, saving into the two slots, failed saves, damaged slots, restarts.
#include "model/DataManager.h"

#include "app/CorruptData.h"
#include "app/StandInScenes.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/FixturesPart.h"
#include "host/core/App.h"
#include "host/core/CloudService.h"
#include "host/core/FolderCloud.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "model/BinaryWriter.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/Restart.h"
#include "model/SaveRun.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/SaveVersions.h"
#include "model/SlotManifest.h"
#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"

#include "support/CloudCalls.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using host::Files;

namespace {

// The fixture store without the competitions' leagues: a new game gets two fixtures. The club
// rules read the built-in league table as in the game (a new game's budgets read it).
struct TestFixtures : FixturesPart {
    void InitialiseLoadedGame(bool) override {}
    void InitialiseContinental() override {}
};

// A part of a test: its load, save and reset are the given functions; local and cloud loads alike.
struct TestPart : SavedPart {
    explicit TestPart(const char* name) : SavedPart(name) {}
    host::Task LoadLocal(PartLoad&) override
    {
        if (load) load();
        co_return;
    }
    host::Task LoadCloud(PartLoad& l) override { return LoadLocal(l); }
    bool LoadComplete() const override { return !loadComplete || loadComplete(); }
    std::vector<uint8_t> SaveBytes() override
    {
        if (!save) return {};
        const std::string text = save();
        return std::vector<uint8_t>(text.begin(), text.end());
    }
    void HardReset() override
    {
        if (reset) reset();
    }
    std::function<void()> load, reset;
    // The text of the part's file.
    std::function<std::string()> save;
    std::function<bool()> loadComplete;
};

// A count kept in a JSON file of the folder in use, as the markets, the mail and the ticker tape
// keep theirs, so their saves and loads are part of what is tested. A damaged file throws.
int LoadCount(const char* file)
{
    DataManager& store = *DataManager::Instance;
    bool exists = false;
    store.FileExists(file, [&](bool e) { exists = e; });
    return exists ? nlohmann::json::parse(store.ReadTextFile(file)).at("count").get<int>() : 0;
}

std::string CountText(int count) { return "{\"count\":" + std::to_string(count) + "}"; }

// The mail box and the ticker tape hold the same count.
struct TestMail {
    TestMail()
    {
        box.load = [this] { mails = LoadCount("Mailbox.txt"); };
        box.save = [this] { return CountText(mails); };
        box.reset = [this] { mails = 0; };
        ticker.load = [this] {
            if (LoadCount("TickerMessage.txt") != mails) throw std::runtime_error("ticker tape out of step");
        };
        ticker.save = [this] { return CountText(mails); };
    }
    TestPart box{"Mail"};
    TestPart ticker{"TickerTape"};
    int mails = 0;
};

// Both markets keep a count of their own in their files.
struct TestMarkets {
    TestMarkets()
    {
        staffMarket.load = [this] { staff = LoadCount("StaffTransfers.txt"); };
        transferMarket.load = [this] { players = LoadCount("PlayerTransfers.txt"); };
        staffMarket.save = [this] { return CountText(staff); };
        transferMarket.save = [this] { return CountText(players); };
    }
    void Reset() { staff = players = 0; }
    TestPart staffMarket{"StaffMarket"};
    TestPart transferMarket{"TransferMarket"};
    int staff = 0;
    int players = 0;
};

// Installs the test's parts in place of any the game registered.
void RegisterParts(std::initializer_list<SavedPart*> parts)
{
    for (SavedPart* part : parts) {
        SavedParts::Unregister(part->Name());
        SavedParts::Register(*part);
    }
}

std::unique_ptr<Club> MakeClub(int16_t id)
{
    auto c = std::make_unique<Club>();
    c->_clubID = id;
    c->_clubName = "Club " + std::to_string(id);
    c->_countryID = Country::England;
    c->_tier = 1;
    c->_ground = "Park";
    c->_color1 = "FF0000";
    c->_color2 = "FFFFFF";
    c->_fanbase = 100000;
    return c;
}

class DataStore : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        RegisterParts({&m_fixtures, &m_mail.box, &m_mail.ticker, &m_markets.staffMarket, &m_markets.transferMarket});
        FixtureManager::GenerateSeasonFixtures = [](bool) {
            FixtureManager::FixtureList list;
            for (const char* date : {"8/8/2020", "8/15/2020"}) {
                list.push_back(std::make_unique<Fixture>());
                list.back()->_compID = "E_1";
                list.back()->_dateString = date;
                list.back()->_homeTeamID = 1;
                list.back()->_awayTeamID = 2;
            }
            return list;
        };
        WriteSyntheticSeed();
        host::SceneManager::sceneLoaded.Subscribe([this](const host::Scene& s) { scenes.push_back(s.name); });
    }

    void TearDown() override
    {
        HostFixture::TearDown();
        for (const char* part : {"Fixtures", "Mail", "TickerTape", "StaffMarket", "TransferMarket"})
            SavedParts::Unregister(part);
        host::CloudService::Install(nullptr);
        LoadSaveGamePanelStatics::forceRestart = false;
        LoadSaveGamePanelStatics::overrideTitleMsg.Clear();
        FixtureManager::GenerateSeasonFixtures = nullptr;
        FixtureManager::HardReset();
        DataManager::Instance = nullptr;
    }

    // A small world of three clubs, six players and four staff members, as packed seed files.
    void WriteSyntheticSeed()
    {
        const std::string packed = DataFolder() + "/packed";
        Files::CreateFolder(packed);
        BinaryWriter clubs, players, staff;
        for (int16_t id = 1; id <= 3; ++id) clubs.WriteBytes(MakeClub(id)->Serialize());
        for (int16_t id = 0; id < 6; ++id) {
            Player p;
            p._pID = id;
            p._playerName = "P.Player" + std::to_string(id);
            p._dateOfBirth = "5/5/1995";
            p._clubID = static_cast<int16_t>(id < 4 ? 1 + id % 3 : 0);
            p._contractStart = "7/1/2019";
            p._contractEnd = "6/30/2022";
            players.WriteBytes(p.Serialize());
        }
        for (int16_t id = 0; id < 4; ++id) {
            Staff s;
            s._staffID = id;
            s._name = "S.Staff" + std::to_string(id);
            s._dateOfBirth = "1/1/1970";
            s._clubID = static_cast<int16_t>(1 + id % 3);
            s._contractStart = "7/1/2019";
            staff.WriteBytes(s.Serialize());
        }
        Files::WriteBytes(packed + "/ClubsBinary.trv", clubs.Bytes());
        Files::WriteBytes(packed + "/PlayerBinary.trv", players.Bytes());
        Files::WriteBytes(packed + "/StaffBinary.trv", staff.Bytes());
        Files::SetPackedFolder(packed);
    }

    // Starts the app (again): every object and scene goes, the files and preferences stay.
    void StartApp()
    {
        host::GameObject::DestroyAll();
        host::SceneManager::Reset();
        host::App::Reset();
        host::Prefs::Reset();
        DataManager::Instance = nullptr;
        FixtureManager::HardReset();
        DateManager::HardReset();
        m_mail.mails = 0;
        m_markets.Reset();
        scenes.clear();
        host::SceneManager::sceneLoaded.Subscribe([this](const host::Scene& s) { scenes.push_back(s.name); });
        StandInScenes::Register();
        host::SceneManager::LoadScene("Startup");
    }

    bool RunToScene(const std::string& name)
    {
        return host::App::RunUntil(
            [&] { return !scenes.empty() && scenes.back() == name && DataManager::Instance && DataManager::Instance->DataLoaded; },
            600);
    }

    // The same while a cloud answers: each frame waits for the cloud's worker first.
    bool RunToSceneWith(host::FolderCloud& cloud, const std::string& name)
    {
        return cloudcalls::RunFramesUntil(
            cloud, [&] { return !scenes.empty() && scenes.back() == name && DataManager::Instance && DataManager::Instance->DataLoaded; },
            600);
    }

    DataManager& Store() { return *DataManager::Instance; }

    // A first run that ends with a career of the given coins saved into slot 1.
    void StartCareer(int coins)
    {
        BeginCareer(coins);
        Store().SaveGame();
    }

    // A first run that ends with a new career of the given coins, not saved yet.
    void BeginCareer(int coins)
    {
        StartApp();
        ASSERT_TRUE(RunToScene("User Creation"));
        Store().CurrentUser->_coins = coins;
        Store().CurrentUser->_club = 1;
        DateManager::SetDate(host::Date(2020, 8, 1));
        Store().CurrentUser->reputation = 61.5f;
        Store().CurrentUser->managerialRating = 52;
        Store().CurrentUser->coachingLevel = 3;
        m_mail.mails = coins / 100;
    }

    void SaveWithCoins(int coins)
    {
        Store().CurrentUser->_coins = coins;
        m_mail.mails = coins / 100;
        Store().SaveGame();
    }

    // A fresh host and data folder with a career whose last complete save, of 200 coins, is in slot 2.
    void StartAgainWithSlotTwoCurrent()
    {
        ResetHost();
        WriteSyntheticSeed();
        StartCareer(100);
        SaveWithCoins(200);
    }

    // The files a save opens for writing: the slot's files and the preferences.
    static int CountWrites(const std::function<void()>& save)
    {
        int writes = 0;
        Files::SetWriteHook([&](const std::string&, Files::WriteStage stage) {
            if (stage == Files::WriteStage::Open) ++writes;
        });
        save();
        Files::SetWriteHook(nullptr);
        return writes;
    }

    std::string Slot(int n) const { return DataFolder() + "/" + std::to_string(n) + "/"; }

    // The slot as a save written before slots had manifests: read as it is, without the check.
    void ForgetManifest(int slot) const { Files::Delete(Slot(slot) + "SlotManifest.json"); }

    TestFixtures m_fixtures;
    TestMail m_mail;
    TestMarkets m_markets;
    std::vector<std::string> scenes;
};

TEST_F(DataStore, FirstRunCopiesTheSeedAndEndsInUserCreation)
{
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(PrefKeys::Binaryfilescopied.Get(), 1);
    for (const char* name : {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"})
        EXPECT_TRUE(Files::FileExists(DataFolder() + "/" + name)) << name;
    EXPECT_EQ(Store().Clubs.size(), 3u);
    EXPECT_EQ(Store().Players.size(), 6u);
    EXPECT_EQ(Store().Staff.size(), 4u);
    // The two free records (club id 0) form the pool.
    EXPECT_EQ(Store().EmptyPlayers.size(), 2u);
    EXPECT_EQ(Store()._staffOrdered.size(), 10u);
    EXPECT_EQ(FixtureManager::AllFixtures.size(), 2u);
    EXPECT_EQ(DateManager::GetDate(), host::Date(2020, 6, 7));
    EXPECT_EQ(Store()._progressText, "LoadingFixtures");
    EXPECT_TRUE(Store().CurrentUser);
    EXPECT_EQ(Store().GlobalFilePath, DataFolder() + "/");
}

TEST_F(DataStore, BuiltSeedWorldStartsSavesAndLoadsAgain)
{
    const char* assets = std::getenv("TREVALLO_ASSETS");
    if (!assets) GTEST_SKIP() << "no built assets";
    Files::SetPackedFolder(assets);
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    const size_t clubs = Store().Clubs.size(), players = Store().Players.size(), staff = Store().Staff.size();
    ASSERT_GT(clubs, 100u);
    ASSERT_GT(players, staff);
    Store().CurrentUser->_club = Store().Clubs.front()->_clubID;
    Store().SaveGame();

    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(Store().Clubs.size(), clubs);
    EXPECT_EQ(Store().Players.size(), players);
    EXPECT_EQ(Store().Staff.size(), staff);
    EXPECT_EQ(Store()._loadFailures, 0);
    // The saved world is byte for byte the world that was read, but for the marks the new game's
    // set-up gives this season's retirees.
    for (const char* name : {"ClubsBinary.trv", "StaffBinary.trv"})
        EXPECT_EQ(Files::ReadBytes(Slot(1) + name), Files::ReadPacked(name)) << name;
    EXPECT_EQ(Files::ReadBytes(Slot(1) + "PlayerBinary.trv").size(), Files::ReadPacked("PlayerBinary.trv").size());
}

TEST_F(DataStore, TheLoadRepairsTheRecordsItRead)
{
    const char* assets = std::getenv("TREVALLO_ASSETS");
    if (!assets) GTEST_SKIP() << "no built assets";
    Files::SetPackedFolder(assets);
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    const Club& first = *Store().Clubs.front();
    Store().CurrentUser->_club = first._clubID;
    // The board-type byte of the first club: id, name, country, tier, last tier, ground, board style.
    const size_t boardType = 2 + (2 + first._clubName.size()) + 2 + 1 + 1 + (2 + first._ground.size()) + 1;
    Store().SaveGame();

    std::vector<uint8_t> clubs = Files::ReadBytes(Slot(1) + "ClubsBinary.trv");
    ASSERT_EQ(clubs[boardType], static_cast<uint8_t>(first._boardType));
    clubs[boardType] = 0;
    Files::WriteBytes(Slot(1) + "ClubsBinary.trv", clubs);
    // The slot's manifest names the file as changed, so the load reads it rather than recovering.
    SlotManifest manifest = *SlotManifest::Read(Slot(1));
    for (SlotManifest::Entry& entry : manifest.files)
        if (entry.name == "ClubsBinary.trv") entry = SlotManifest::Describe(Slot(1), entry.name);
    manifest.Write(Slot(1));

    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(Store()._loadFailures, 0);
    EXPECT_GE(Store().Clubs.front()->_boardType, 1);
    EXPECT_LE(Store().Clubs.front()->_boardType, 5);
}

TEST_F(DataStore, SavedCareerLoadsIntoTheHubThroughLoading)
{
    StartCareer(4200);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);

    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Startup", "Loading", "Game Hub"}));
    EXPECT_EQ(Store().CurrentUser->_coins, 4200);
    EXPECT_EQ(m_mail.mails, 42);
    EXPECT_EQ(Store().GlobalFilePath, Slot(1));
    EXPECT_EQ(DateManager::GetDate(), host::Date(2020, 8, 1));
    ASSERT_EQ(FixtureManager::AllFixtures.size(), 2u);
    EXPECT_EQ(FixtureManager::AllFixtures[0]->_homeTeam, Store().FindClub(1));
    // A second PostLogin after a complete load loads nothing.
    Store().PostLogin(true, 6);
    host::App::RunFrames(5);
    EXPECT_EQ(scenes.back(), "Game Hub");
}

TEST_F(DataStore, SavesAlternateBetweenTheTwoSlots)
{
    StartCareer(1000);
    PrefKeys::BackedUpCoins.Set(30000);
    const int expected[] = {2, 1, 2};
    for (int slot : expected) {
        Store().SaveGame();
        EXPECT_EQ(PrefKeys::LastSave.Get(), slot);
        EXPECT_EQ(Store().GlobalFilePath, Slot(slot));
    }
    EXPECT_EQ(PrefKeys::SaveVersion1.Get(), 6);
    EXPECT_EQ(PrefKeys::SaveVersion2.Get(), 6);
    EXPECT_EQ(PrefKeys::SaveVersion3.Get(), 0);
    EXPECT_FALSE(PrefKeys::BackedUpCoins.Exists());
    EXPECT_EQ(PrefKeys::LocalSaveClub.Get(), ""); // no game controller: unemployed
    for (int slot : {1, 2})
        for (const char* name : {"UserBinary.trv", "StaffBinary.trv", "ClubsBinary.trv", "PlayerBinary.trv",
                                 "FixturesBinary.trv", "Mailbox.txt"})
            EXPECT_TRUE(Files::FileExists(Slot(slot) + name)) << slot << name;

    // After a rollback to slot 3 the next save writes slot 1.
    PrefKeys::LastSave.Set(3);
    Store().SaveGame();
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
}

TEST_F(DataStore, SaveFailingAtAnyWriteLeavesTheLastSlotCurrentAndLoadable)
{
    // Count the writes of one save into a slot that holds a save already: the slot's files and
    // the preferences.
    StartCareer(100);
    SaveWithCoins(150);
    const int writes = CountWrites([&] { SaveWithCoins(200); });
    ASSERT_GE(writes, 7);

    for (int k = 1; k <= writes; ++k) {
        StartAgainWithSlotTwoCurrent();
        Files::FailNthWrite(k);
        try {
            SaveWithCoins(300);
            ADD_FAILURE() << "write " << k << ": the save reported success";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Game save failed due to: ", 0), 0u) << e.what();
        }
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << "write " << k;
        EXPECT_EQ(Store().GlobalFilePath, Slot(2));
        // The savers of the game's flow get a warning, not an error.
        Files::FailNthWrite(1);
        EXPECT_FALSE(Store().TrySaveGame());
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2);

        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << "write " << k;
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << "write " << k;
        EXPECT_EQ(Store().CurrentUser->_coins, 200) << "write " << k;
        EXPECT_EQ(m_mail.mails, 2) << "write " << k;
    }
}

TEST_F(DataStore, FirstSaveOfACareerFailingKeepsTheDataFolderCurrent)
{
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    Files::FailNthWrite(1);
    EXPECT_THROW(Store().SaveGame(), std::runtime_error);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 0);
    EXPECT_EQ(Store().GlobalFilePath, DataFolder() + "/");
}

// Every file of a slot but its manifest, whose generation differs from save to save.
std::map<std::string, std::vector<uint8_t>> SlotFiles(const std::string& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const std::string& name : Files::ListFolder(folder))
        if (name != SlotManifest::FileName) files[name] = Files::ReadBytes(folder + name);
    return files;
}

// Runs the save over frames to its end; the frames it took, or -1 when it did not end.
int FramesOfSaveOverFrames(DataManager& store, int previousSlot)
{
    store.StartSaveOverFrames();
    for (int frames = 0; frames < 500; ++frames) {
        if (!store.SaveOverFramesRunning()) return frames;
        EXPECT_EQ(PrefKeys::LastSave.Get(), previousSlot) << "frame " << frames << ": current before it is complete";
        host::App::Step();
    }
    return -1;
}

TEST_F(DataStore, ASaveOverFramesWritesTheBytesOfASaveAtOnce)
{
    StartCareer(100);
    SaveWithCoins(200); // at once, into slot 2
    const auto atOnce = SlotFiles(Slot(2));
    const std::optional<SlotManifest> manifestAtOnce = SlotManifest::Read(Slot(2));
    ASSERT_TRUE(manifestAtOnce);

    // Six players in slices of four: a record list is cut, and put together again.
    const size_t slice = SaveRun::RecordsPerSlice;
    SaveRun::RecordsPerSlice = 4;
    const int frames = FramesOfSaveOverFrames(Store(), 2);
    SaveRun::RecordsPerSlice = slice;
    EXPECT_GT(frames, 10) << "one part or one slice a frame";
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
    EXPECT_EQ(Store().GlobalFilePath, Slot(1));
    EXPECT_EQ(SlotFiles(Slot(1)), atOnce);
    const std::optional<SlotManifest> manifest = SlotManifest::Read(Slot(1));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->files, manifestAtOnce->files);
    EXPECT_EQ(manifest->generation, manifestAtOnce->generation + 1);
    EXPECT_TRUE(manifest->complete);
}

// A save's write of the preferences, held just before its rename until let go.
struct HeldPreferencesWrite {
    std::atomic<bool> held = false;
    std::atomic<bool> letGo = false;

    // Starts the save on the wall's clock (a save step then does not wait for the disk work in
    // hand) and steps frames until its write of the preferences is held.
    bool StartSave(DataManager& store)
    {
        Files::SetWriteHook([this](const std::string& path, Files::WriteStage stage) {
            if (stage != Files::WriteStage::BeforeRename || path != host::Prefs::FilePath() || held) return;
            held = true;
            for (int wait = 0; wait < 5000 && !letGo; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        host::App::SetClock(host::App::Clock::Real);
        store.StartSaveOverFrames();
        for (int frame = 0; frame < 500 && !held; ++frame) host::App::Step();
        return held;
    }
};

// The preferences that make the new slot current are written with the disk work; another write of
// the preferences on the main thread while that one is on its way still leaves the new slot current.
TEST_F(DataStore, APreferencesWriteWhileTheSavesOwnIsOnItsWayLeavesTheNewSlotCurrent)
{
    StartCareer(100);
    SaveWithCoins(200); // slot 2 is the last complete save
    HeldPreferencesWrite write;
    ASSERT_TRUE(write.StartSave(Store()));
    EXPECT_TRUE(Store().SaveOverFramesRunning());
    write.letGo = true;
    // Waits for the save's own write, then writes the slot before as current.
    ASSERT_TRUE(host::Prefs::Save());
    Files::SetWriteHook(nullptr);
    for (int frame = 0; frame < 500 && Store().SaveOverFramesRunning(); ++frame) host::App::Step();
    host::App::SetClock(host::App::Clock::Simulated);
    ASSERT_FALSE(Store().SaveOverFramesRunning());
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
}

// Emptying the world once a save's slot is complete and its preferences are on their way: that
// write may make the slot current on disk, so it is current in memory too; else the next write of
// the preferences would take the newest complete save back.
TEST_F(DataStore, EmptyingTheWorldWhileASavesPreferencesAreOnTheirWayKeepsMemoryAndDiskAgreed)
{
    StartCareer(100);
    SaveWithCoins(200); // slot 2 is the last complete save
    HeldPreferencesWrite write;
    ASSERT_TRUE(write.StartSave(Store()));
    write.letGo = true;
    Store().ResetData(false, false);
    Files::SetWriteHook(nullptr);
    host::App::SetClock(host::App::Clock::Simulated);
    EXPECT_FALSE(Store().SaveOverFramesRunning());
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
    EXPECT_EQ(Store().GlobalFilePath, Slot(1));
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
}

TEST_F(DataStore, ASaveOverFramesFailingAtAnyWriteKeepsTheLastSlotCurrentAndWarns)
{
    StartCareer(100);
    SaveWithCoins(200); // slot 2 is the last complete save
    const int writes = CountWrites([&] { ASSERT_GT(FramesOfSaveOverFrames(Store(), 2), 0); });
    ASSERT_GE(writes, 7);

    for (int k = 1; k <= writes; ++k) {
        StartAgainWithSlotTwoCurrent();
        Store().CurrentUser->_coins = 300;
        const size_t warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>().size();
        Files::FailNthWrite(k);
        EXPECT_GT(FramesOfSaveOverFrames(Store(), 2), 0) << "write " << k;
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << "write " << k;
        EXPECT_EQ(Store().GlobalFilePath, Slot(2)) << "write " << k;
        const auto posted = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
        ASSERT_EQ(posted.size(), warnings + 1) << "write " << k;
        EXPECT_EQ(posted.back().title, "SaveFailedTitle");
        EXPECT_EQ(posted.back().text.rfind("Game save failed due to: ", 0), 0u) << posted.back().text;

        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << "write " << k;
        EXPECT_EQ(Store().CurrentUser->_coins, 200) << "write " << k;
    }
}

TEST_F(DataStore, ASaveAskedForWhileOneRunsOverFramesIsNotStartedTwice)
{
    StartCareer(100);
    const int64_t generation = DataManager::NewestGeneration();
    Store().StartSaveOverFrames();
    host::App::Step();
    Store().StartSaveOverFrames();
    ASSERT_TRUE(host::App::RunUntil([&] { return !Store().SaveOverFramesRunning(); }, 500));
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    EXPECT_EQ(DataManager::NewestGeneration(), generation + 1);

    // A save at once meanwhile finishes the running one first, then writes its own in the next slot.
    Store().StartSaveOverFrames();
    host::App::Step();
    SaveWithCoins(300);
    EXPECT_FALSE(Store().SaveOverFramesRunning());
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    EXPECT_EQ(DataManager::NewestGeneration(), generation + 3);
    host::App::RunFrames(5);
    EXPECT_EQ(DataManager::NewestGeneration(), generation + 3) << "the stopped task writes nothing more";

    // Emptying the world abandons a running save: its slot never becomes current.
    Store().StartSaveOverFrames();
    host::App::Step();
    Store().ResetData(false, false);
    EXPECT_FALSE(Store().SaveOverFramesRunning());
    host::App::RunFrames(60);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    EXPECT_EQ(Store().GlobalFilePath, Slot(2));
    EXPECT_EQ(DataManager::NewestGeneration(), generation + 3);
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(Store().CurrentUser->_coins, 300);
}

// Quitting wherever a save over frames has got to: the game's end finishes it, so the slot it
// wrote is complete and current in the next run.
TEST_F(DataStore, QuittingDuringASaveOverFramesFinishesItFirst)
{
    StartCareer(100);
    const size_t slice = SaveRun::RecordsPerSlice;
    SaveRun::RecordsPerSlice = 4;
    SaveWithCoins(200);
    const int frames = FramesOfSaveOverFrames(Store(), 2); // slot 1
    ASSERT_GT(frames, 5);

    for (int quitAfter = 0; quitAfter < frames; ++quitAfter) {
        SaveWithCoins(300); // slot 2
        Store().CurrentUser->_coins = 400 + quitAfter;
        m_mail.mails = 4;
        Store().StartSaveOverFrames(); // into slot 1
        host::App::RunFrames(quitAfter);
        ASSERT_TRUE(Store().SaveOverFramesRunning()) << quitAfter;
        host::App::Quit();
        host::App::Run();
        Store().FinishSaveOverFrames();
        EXPECT_FALSE(Store().SaveOverFramesRunning());
        EXPECT_EQ(PrefKeys::LastSave.Get(), 1) << quitAfter;
        const std::optional<SlotManifest> manifest = SlotManifest::Read(Slot(1));
        ASSERT_TRUE(manifest) << quitAfter;
        EXPECT_TRUE(manifest->complete);
        EXPECT_EQ(manifest->Mismatch(Slot(1)), "") << quitAfter;

        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << quitAfter;
        EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
        EXPECT_EQ(Store().CurrentUser->_coins, 400 + quitAfter) << quitAfter;
        EXPECT_EQ(m_mail.mails, 4) << quitAfter;
    }
    SaveRun::RecordsPerSlice = slice;
}

// The writes, flushes and read-backs of a save over frames are done off the main thread: frames
// go on while a write is held up, and the save goes on once it is let through. On the wall's clock,
// as the game runs: a simulated one waits for the disk at each step.
TEST_F(DataStore, ASaveOverFramesDoesItsDiskWorkOffTheMainThread)
{
    StartCareer(100);
    host::App::SetClock(host::App::Clock::Real);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable released;
    bool letThrough = false;
    std::vector<std::string> writtenOnMain;
    int slotWrites = 0;
    Files::SetWriteHook([&](const std::string& path, Files::WriteStage stage) {
        if (stage != Files::WriteStage::Open || path.rfind(DataManager::StagingFolder(2), 0) != 0) return;
        std::unique_lock lock(mutex);
        ++slotWrites;
        if (std::this_thread::get_id() == mainThread) {
            writtenOnMain.push_back(path);
            return;
        }
        released.wait_for(lock, std::chrono::seconds(10), [&] { return letThrough; });
    });
    Store().CurrentUser->_coins = 500;
    Store().StartSaveOverFrames();
    host::App::RunFrames(30);
    EXPECT_TRUE(Store().SaveOverFramesRunning()) << "the save waits for the write held up";
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
    {
        std::lock_guard lock(mutex);
        letThrough = true;
    }
    released.notify_all();
    EXPECT_TRUE(host::App::RunUntil([&] { return !Store().SaveOverFramesRunning(); }, 500));
    Files::SetWriteHook(nullptr);
    EXPECT_EQ(writtenOnMain, std::vector<std::string>{});
    EXPECT_GE(slotWrites, 7);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(Store().CurrentUser->_coins, 500);
}

// The time a caller spends waiting for the disk's job is counted (the frame benchmarks leave it
// out: only the simulated clock waits); a look that does not wait counts nothing.
TEST(SaveDiskTest, CountsOnlyTheTimeACallerWaited)
{
    SaveDisk disk(true);
    std::atomic<bool> release = false;
    disk.Start([&] {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    });
    const double before = SaveDisk::SecondsWaited();
    EXPECT_FALSE(disk.Idle(false));
    EXPECT_EQ(SaveDisk::SecondsWaited(), before);
    release = true;
    EXPECT_TRUE(disk.Idle(true));
    EXPECT_GE(SaveDisk::SecondsWaited() - before, 0.025);
    const double waited = SaveDisk::SecondsWaited();
    EXPECT_TRUE(disk.Idle(true));
    EXPECT_EQ(SaveDisk::SecondsWaited(), waited) << "nothing in hand, nothing waited for";
}

// A restart empties the slots while a save over frames is still writing on its own thread: what
// that save writes must not come back into the emptied slots.
TEST_F(DataStore, ARestartDuringASaveOverFramesLeavesItsSlotsEmpty)
{
    StartCareer(100);
    host::App::SetClock(host::App::Clock::Real);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    // The save's first write into its slot is held for a while, then let through.
    Files::SetWriteHook([&](const std::string& path, Files::WriteStage stage) {
        if (stage != Files::WriteStage::Open || path.rfind(DataManager::StagingFolder(2), 0) != 0) return;
        if (std::this_thread::get_id() == mainThread) return;
        std::unique_lock lock(mutex);
        if (held) return;
        held = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::milliseconds(300), [] { return false; });
    });
    Store().StartSaveOverFrames();
    {
        std::unique_lock lock(mutex);
        while (!held) {
            lock.unlock();
            host::App::Step();
            lock.lock();
            changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return held; });
        }
    }
    DataManager::Restart(false);
    Files::SetWriteHook(nullptr);
    EXPECT_FALSE(Store().SaveOverFramesRunning());
    for (int slot : {1, 2}) {
        EXPECT_FALSE(Files::FolderExists(DataManager::StagingFolder(slot))) << slot;
        if (!Files::FolderExists(Slot(slot))) continue;
        EXPECT_EQ(Files::ListFolder(Slot(slot)), std::vector<std::string>{}) << slot;
    }
}

struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

const Damage kDamages[] = {
    {"cut short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
    {"bytes overwritten", [](std::vector<uint8_t>& b) { std::fill(b.begin(), b.end(), 0x7F); }},
};

const char* const kSlotFiles[] = {"UserBinary.trv",     "StaffBinary.trv",     "ClubsBinary.trv",
                                  "PlayerBinary.trv",   "FixturesBinary.trv",  "StaffTransfers.txt",
                                  "PlayerTransfers.txt", "Mailbox.txt",        "TickerMessage.txt"};

void DamageFile(const std::string& path, const Damage& damage)
{
    std::vector<uint8_t> bytes = Files::ReadBytes(path);
    damage.apply(bytes);
    Files::WriteBytes(path, bytes);
}

TEST_F(DataStore, DamagedSlotLoadsTheOtherSlotAndKeepsACopy)
{
    for (const Damage& damage : kDamages) {
        for (const char* file : kSlotFiles) {
            ResetHost();
            WriteSyntheticSeed();
            StartCareer(100);
            SaveWithCoins(200); // slot 2, the newest
            const std::string damaged = Slot(2) + file;
            DamageFile(damaged, damage);
            const std::vector<uint8_t> damagedBytes = Files::ReadBytes(damaged);

            StartApp();
            ASSERT_TRUE(RunToScene("Game Hub")) << file << " " << damage.what;
            EXPECT_EQ(Store().CurrentUser->_coins, 100) << file << " " << damage.what;
            EXPECT_EQ(Store().GlobalFilePath, Slot(1));
            EXPECT_EQ(Store()._loadFailures, 1);
            // The failure names the record file it came from.
            const std::string& error = host::Log::LastMessage(host::Log::Level::Error);
            EXPECT_EQ(error.rfind("Load failed: ", 0), 0u) << error;
            if (std::string_view(file).ends_with(".trv")) {
                EXPECT_NE(error.find(file), std::string::npos) << error;
            }
            EXPECT_EQ(Files::ReadBytes(DataFolder() + "/CorruptData/1/" + file), damagedBytes);
            // The next save goes over the damaged slot, never over the one just read.
            EXPECT_EQ(PrefKeys::LastSave.Get(), 1);
            Store().SaveGame();
            EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
            // Probes answer nothing after a failed load in this run.
            bool called = false;
            Store().DoesLocalBinarySaveExist([&] { called = true; }, [&] { called = true; });
            EXPECT_FALSE(called);
        }
    }
}

TEST_F(DataStore, BothSlotsDamagedStartAnewWithCarriedOverValuesAndCopiesKept)
{
    StartCareer(100);
    Store().CurrentUser->reputation = 70.0f;
    Store().CurrentUser->coachingLevel = 4;
    SaveWithCoins(200);
    DamageFile(Slot(1) + "PlayerBinary.trv", kDamages[0]);
    DamageFile(Slot(2) + "StaffBinary.trv", kDamages[1]);
    const std::vector<uint8_t> slot1Players = Files::ReadBytes(Slot(1) + "PlayerBinary.trv");
    const std::vector<uint8_t> slot2Staff = Files::ReadBytes(Slot(2) + "StaffBinary.trv");

    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(Store()._loadFailures, 2);
    EXPECT_EQ(Store().CurrentUser->_coins, 0);
    EXPECT_EQ(Store().GlobalFilePath, DataFolder() + "/");
    EXPECT_EQ(Store().Players.size(), 6u);
    // The values of the user of the newest slot are carried into the new career.
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), 200);
    EXPECT_FLOAT_EQ(PrefKeys::BackedUpRep.Get(), 70.0f);
    EXPECT_EQ(PrefKeys::BackedUpManRating.Get(), 52);
    EXPECT_EQ(PrefKeys::Badge.Get(), 4);
    EXPECT_EQ(PrefKeys::LastSave.Get(), 0);
    // Both damaged slots are kept, each in a copy of its own, and no seed file went into a slot.
    EXPECT_EQ(Files::ReadBytes(DataFolder() + "/CorruptData/1/StaffBinary.trv"), slot2Staff);
    EXPECT_EQ(Files::ReadBytes(DataFolder() + "/CorruptData/2/PlayerBinary.trv"), slot1Players);
    EXPECT_EQ(Files::ReadBytes(Slot(1) + "PlayerBinary.trv"), slot1Players);
    EXPECT_EQ(Files::ReadBytes(Slot(2) + "StaffBinary.trv"), slot2Staff);
}

TEST_F(DataStore, SecondFailureWithThePopUpWaitsForItsRestart)
{
    StartCareer(100);
    SaveWithCoins(200);
    DamageFile(Slot(1) + "ClubsBinary.trv", kDamages[0]);
    DamageFile(Slot(2) + "ClubsBinary.trv", kDamages[0]);
    StartApp();
    // The pop-up is part of the start-up scene, there before its store starts loading.
    CorruptData* popup = nullptr;
    host::SceneManager::sceneLoaded.Subscribe([&](const host::Scene& scene) {
        if (scene.name == "Startup") popup = host::GameObject::Create("CorruptData")->AddComponent<CorruptData>();
    });
    host::App::RunFrames(1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(host::App::RunUntil([&] { return popup->IsShowing(); }, 300));
    EXPECT_EQ(Store()._loadFailures, 2);
    EXPECT_FALSE(Store().DataLoaded);
    popup->RestartPressed();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(Store().Clubs.size(), 3u);
}

TEST_F(DataStore, ASeedRestartClearsEveryCareerFileOfTheDataFolder)
{
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    // The mail and ticker tape bring no part of their own yet: their files still go.
    SavedParts::Unregister("Mail");
    SavedParts::Unregister("TickerTape");
    const char* const careerFiles[] = {"UserBinary.trv",      "FixturesBinary.trv", "StaffTransfers.txt",
                                       "PlayerTransfers.txt", "Mailbox.txt",        "TickerMessage.txt"};
    for (const char* file : careerFiles) Files::WriteText(DataFolder() + "/" + file, "left over");
    Store().RestartLoadProcess();
    for (const char* file : careerFiles) EXPECT_FALSE(Files::FileExists(DataFolder() + "/" + file)) << file;
    for (const char* file : {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"})
        EXPECT_TRUE(Files::FileExists(DataFolder() + "/" + file)) << file;
    EXPECT_TRUE(RunToScene("User Creation"));
}

TEST_F(DataStore, RestartCarriesOverTheDocumentedValues)
{
    struct Case {
        bool soft;
        int coins;
        int keptCoins;
        bool keepsRep;
    };
    const Case cases[] = {
        {false, 12000, 30000, false},
        {false, 45000, 45000, false},
        {false, -500, 30000, false},
        {true, -500, 0, true},
        {true, 8000, 8000, true},
    };
    for (const Case& c : cases) {
        ResetHost();
        WriteSyntheticSeed();
        StartCareer(c.coins);
        Store().SaveGame();
        PrefKeys::ForceLoss.Set(1);
        host::GameObject::Create("Game Manager")->SetTag("DestroyOnRestart");

        Restart::preserveRep = c.soft;
        host::SceneManager::LoadScene("Restart");
        scenes.clear();
        ASSERT_TRUE(RunToScene("User Creation")) << c.coins;
        EXPECT_EQ(scenes, (std::vector<std::string>{"Restart", "Startup", "User Creation"}));
        const std::string what = (c.soft ? "soft " : "hard ") + std::to_string(c.coins);
        EXPECT_EQ(PrefKeys::BackedUpCoins.Get(-1), c.keptCoins) << what;
        EXPECT_FLOAT_EQ(PrefKeys::BackedUpRep.Get(-1.0f), c.keepsRep ? 61.5f : 0.0f) << what;
        EXPECT_EQ(PrefKeys::BackedUpManRating.Get(-1), c.keepsRep ? 52 : 0) << what;
        EXPECT_EQ(PrefKeys::Badge.Get(), 3) << what;
        // Every other preference went; the seed was copied again and the slots are empty.
        EXPECT_FALSE(PrefKeys::ForceLoss.Exists()) << what;
        EXPECT_FALSE(PrefKeys::LastSave.Exists()) << what;
        EXPECT_EQ(PrefKeys::Binaryfilescopied.Get(), 1) << what;
        EXPECT_TRUE(Files::ListFolder(Slot(1)).empty()) << what;
        EXPECT_TRUE(Files::ListFolder(Slot(2)).empty()) << what;
        EXPECT_EQ(host::GameObject::FindWithTag("DestroyOnRestart"), nullptr) << what;
        EXPECT_EQ(Store().CurrentUser->_coins, 0) << what;
    }
}

TEST_F(DataStore, RestartWithNothingLoadedWritesNoCarriedOverValues)
{
    // No store was ever created: the slots emptied are still those of the data folder.
    DataManager::persistentDataPath.clear();
    Files::CreateFolder(Slot(1));
    Files::WriteText(Slot(1) + "UserBinary.trv", "old");
    DataManager::Restart(false);
    EXPECT_FALSE(PrefKeys::BackedUpCoins.Exists());
    EXPECT_FALSE(PrefKeys::Badge.Exists());
    EXPECT_FALSE(Files::FileExists(Slot(1) + "UserBinary.trv"));
}

// A store that was never woken (a test's, a tool's) keeps its slots in the data folder, never in "/".
TEST_F(DataStore, TheSlotsOfAStoreNeverWokenAreTheDataFolders)
{
    DataManager::persistentDataPath.clear();
    EXPECT_EQ(DataManager::SlotFolder(1), Slot(1));
    EXPECT_EQ(DataManager::SlotFolder(0), Files::DataFolder() + "/");
}

TEST_F(DataStore, RollbackAndSaveProbes)
{
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    Files::CreateFolder(Slot(2));
    Files::WriteText(Slot(2) + "User.txt", "{}");
    EXPECT_TRUE(Store().Rollback());
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    EXPECT_EQ(PrefKeys::SaveVersion2.Get(), 0);

    int64_t seen = -1;
    bool notFound = false;
    Store().DoesLocalSaveExist([&](int64_t time) { seen = time; }, [&] { notFound = true; });
    EXPECT_EQ(seen, Files::LastWriteTime(Slot(2) + "User.txt"));
    Store().DoesLocalBinarySaveExist([&] { notFound = false; }, [&] { notFound = true; });
    EXPECT_TRUE(notFound);

    Files::Delete(Slot(2) + "User.txt");
    EXPECT_FALSE(Store().Rollback());
    EXPECT_EQ(Store().GlobalFilePath, Slot(3));
}

TEST_F(DataStore, LanguageFromTheDeviceWhenNoneIsStored)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh-CN"}, {"nl_NL.UTF-8", "nl"}, {"en_GB.UTF-8", "en-GB"}, {"en_US.UTF-8", "en-US"},
        {"en_AU.UTF-8", "en-US"}, {"en", "en-GB"},          {"fr_CA.UTF-8", "fr-FR"}, {"de_AT.UTF-8", "de-DE"},
        {"pt_BR.UTF-8", "pt"},    {"tr_TR.UTF-8", "tr"},    {"ja_JP.UTF-8", "en-US"},
    };
    for (const auto& [locale, code] : cases) {
        host::Prefs::DeleteAll();
        setenv("LC_ALL", locale, 1);
        DataManager::SetupLanguage();
        EXPECT_EQ(PrefKeys::prefLanguage.Get(), code) << locale;
        EXPECT_EQ(host::Localisation::CurrentLanguage(), code) << locale;
    }
    // A stored choice wins over the device.
    PrefKeys::prefLanguage.Set("it-IT");
    DataManager::SetupLanguage();
    EXPECT_EQ(host::Localisation::CurrentLanguage(), "it-IT");
    if (saved) setenv("LC_ALL", previous.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST_F(DataStore, RetiringMarkClearedOnlyForStaffOf44OrYounger)
{
    DateManager::SetDate(host::Date(2020, 8, 1));
    DataManager store;
    for (const char* born : {"7/1/1975", "9/1/1975"}) { // 45 and 44 on the game date
        Staff* s = store.world.AddStaff(std::make_unique<Staff>());
        s->_dateOfBirth = born;
        s->_retiring = true;
    }
    store.PostLoadStaffCheck();
    EXPECT_TRUE(store.Staff[0]->_retiring);
    EXPECT_FALSE(store.Staff[1]->_retiring);
}

TEST_F(DataStore, AMarketThatNeverLoadsEndsInRecoveryNotAnEndlessWait)
{
    StartCareer(100);
    // A market that never reports its load complete.
    m_markets.staffMarket.loadComplete = [] { return false; };
    StartApp();
    const bool recovered = host::App::RunUntil([&] { return DataManager::Instance && Store()._loadFailures == 1; }, 3000);
    m_markets.staffMarket.loadComplete = nullptr;
    EXPECT_TRUE(recovered);
}

TEST_F(DataStore, SlotEdgeCasesOfTheLoad)
{
    // A slot without its fixture file keeps its career and gets the first season's fixtures.
    StartCareer(700);
    Files::Delete(Slot(1) + "FixturesBinary.trv");
    ForgetManifest(1);
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(Store().CurrentUser->_coins, 700);
    EXPECT_EQ(FixtureManager::AllFixtures.size(), 2u);

    // A damaged slot 1 whose slot 2 was never written: the seed world as a new game.
    DamageFile(Slot(1) + "UserBinary.trv", kDamages[0]);
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(Store()._loadFailures, 1);
    EXPECT_EQ(Store().GlobalFilePath, DataFolder() + "/");
    // The user record itself was damaged: no values of it are carried over.
    EXPECT_FALSE(PrefKeys::BackedUpCoins.Exists());
}

TEST_F(DataStore, ZeroByteListFileReadsAsAnEmptyList)
{
    struct Case {
        const char* file;
        std::function<size_t()> count;
    };
    const Case cases[] = {
        {"StaffBinary.trv", [this] { return Store().Staff.size(); }},
        {"ClubsBinary.trv", [this] { return Store().Clubs.size(); }},
        {"PlayerBinary.trv", [this] { return Store().Players.size(); }},
        // An empty fixture file is an empty season, not a missing one to generate.
        {"FixturesBinary.trv", [] { return FixtureManager::AllFixtures.size(); }},
    };
    for (const Case& c : cases) {
        ResetHost();
        WriteSyntheticSeed();
        StartCareer(300);
        Files::WriteBytes(Slot(1) + c.file, {});
        ForgetManifest(1);
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << c.file;
        EXPECT_EQ(c.count(), 0u) << c.file;
        EXPECT_EQ(Store()._loadFailures, 0) << c.file;
        EXPECT_EQ(Store().CurrentUser->_coins, 300) << c.file;
    }
}

TEST_F(DataStore, CloudLoadReadsTheDownloadsAndNeverTouchesTheLocalSlots)
{
    StartCareer(100);
    SaveWithCoins(200); // slot 2 is the local save
    // The signed-in user's cloud folder holds a copy of slot 1.
    host::FolderCloud cloud(DataFolder() + "/cloud", DataFolder(), 0);
    ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
    const std::string saved = cloud.StorageFolder() + "/user/" + cloud.CurrentUserID() + "/";
    Files::CreateFolder(saved);
    for (const std::string& file : Files::ListFolder(Slot(1)))
        if (Files::FileExists(Slot(1) + file)) Files::Copy(Slot(1) + file, saved + file);
    host::CloudService::Install(&cloud);
    const std::vector<uint8_t> localFixtures = Files::ReadBytes(Slot(2) + "FixturesBinary.trv");
    Store().ResetData(false, false);
    Store().StartCoroutine(Store().LoadData1(false, 6));
    ASSERT_TRUE(RunToSceneWith(cloud, "Game Hub"));
    EXPECT_EQ(Store().CurrentUser->_coins, 100);
    EXPECT_EQ(FixtureManager::AllFixtures.size(), 2u);
    EXPECT_EQ(Files::ReadBytes(Slot(2) + "FixturesBinary.trv"), localFixtures);

    // Damaged downloads end the load with the failure shown: no recovery from the local slots,
    // which stay as they were.
    for (const char* file : {"PlayerBinary.trv", "FixturesBinary.trv"}) {
        Files::Copy(Slot(1) + "PlayerBinary.trv", saved + "PlayerBinary.trv");
        DamageFile(saved + file, kDamages[0]);
        LoadSaveGamePanelStatics::overrideTitleMsg.Clear();
        Store().ResetData(false, false);
        Store().StartCoroutine(Store().LoadData1(false, 6));
        cloudcalls::RunFramesUntil(cloud, [] { return LoadSaveGamePanelStatics::cloudLoadFailed.load(); }, 60);
        EXPECT_FALSE(Store().DataLoaded) << file;
        EXPECT_EQ(Store().CurrentUser, nullptr) << file;
        EXPECT_EQ(Store()._loadFailures, 0) << file;
        EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get(),
                  std::string("Load failed: ") + file + ": is not the file the save wrote (its size differs)")
            << file;
        EXPECT_TRUE(LoadSaveGamePanelStatics::cloudLoadFailed.load()) << file;
        EXPECT_FALSE(Files::FolderExists(DataFolder() + "/CorruptData")) << file;
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << file;
        EXPECT_EQ(Files::ReadBytes(Slot(2) + "FixturesBinary.trv"), localFixtures) << file;
    }
}

TEST_F(DataStore, CloudLoadWithoutAUserEndsWithoutRecovery)
{
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    Store().ResetData(false, false);
    Store().DataLoaded = false;
    Store().StartCoroutine(Store().LoadData1(false, 6));
    host::App::RunFrames(20);
    EXPECT_EQ(Store().CurrentUser, nullptr);
    EXPECT_FALSE(Store().DataLoaded);
    EXPECT_EQ(Store()._loadFailures, 0);
}

// A usable cloud service: after the splash, the login screen, or the load and save screen when a
// user is signed in already.
TEST_F(DataStore, UsableCloudShowsTheLoginScreenAfterTheSplash)
{
    for (const bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        host::FolderCloud cloud(DataFolder() + "/cloud", DataFolder(), 0);
        if (signedIn) {
            ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
        }
        host::CloudService::Install(&cloud);
        StartApp();
        // The two screens are in the start-up scene before its first frame, when the check answers.
        host::GameObject* login = nullptr;
        host::GameObject* loadSave = nullptr;
        host::SceneManager::RegisterScene("Startup", [&] {
            StandInScenes::BuildStartup();
            login = host::GameObject::Create("Login");
            loadSave = host::GameObject::Create("LoadSave");
            login->SetActive(false);
            loadSave->SetActive(false);
            Store().loginPanel = login->AddComponent<host::Component>();
            Store().loadSaveGamePanel = loadSave->AddComponent<host::Component>();
        });
        cloudcalls::RunFramesUntil(cloud, [] { return false; }, 20); // a third of a second: still the splash
        ASSERT_NE(login, nullptr);
        EXPECT_FALSE(login->activeSelf());
        EXPECT_FALSE(loadSave->activeSelf());
        cloudcalls::RunFramesUntil(cloud, [] { return false; }, 20);
        EXPECT_EQ(login->activeSelf(), !signedIn);
        EXPECT_EQ(loadSave->activeSelf(), signedIn);
        EXPECT_FALSE(Store().DataLoaded); // the screens go on to PostLogin
        host::CloudService::Install(nullptr);
    }
}

// ---- Slots that notice damage, cut-off saves and lost preferences

// Every file under the data folder (slots, copies, packed seed), to put a saved state back.
using FolderImage = std::map<std::string, std::vector<uint8_t>>;

FolderImage TakeImage(const std::string& root)
{
    FolderImage image;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            image[std::filesystem::relative(entry.path(), root).string()] = Files::ReadBytes(entry.path().string());
    return image;
}

// Writes only what differs, so a table of cases can start each from the same saved state.
void PutImage(const std::string& root, const FolderImage& image)
{
    for (const auto& [name, bytes] : TakeImage(root))
        if (!image.count(name)) Files::Delete(root + "/" + name);
    for (const std::string& name : Files::ListFolder(root)) {
        const auto inside = image.lower_bound(name + "/");
        if (Files::FolderExists(root + "/" + name) && (inside == image.end() || !inside->first.starts_with(name + "/")))
            Files::DeleteFolder(root + "/" + name);
    }
    const FolderImage now = TakeImage(root);
    for (const auto& [name, bytes] : image) {
        const auto it = now.find(name);
        if (it != now.end() && it->second == bytes) continue;
        const std::string path = root + "/" + name;
        Files::CreateFolder(std::filesystem::path(path).parent_path().string());
        Files::WriteBytes(path, bytes);
    }
}

bool HasTemporaryFiles(const std::string& root)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
}

class SlotIntegrity : public DataStore {
protected:
    // A save whose every file says which save it is: the user's coins, the mail and ticker counts
    // and the first club's fanbase.
    void SaveAs(int coins)
    {
        Store().Clubs.front()->_fanbase = 100000 + coins;
        SaveWithCoins(coins);
    }

    // The loaded world is one whole save, and which.
    int LoadedSave()
    {
        const int coins = Store().CurrentUser->_coins;
        EXPECT_EQ(m_mail.mails, coins / 100) << "mail of another save";
        EXPECT_EQ(Store().Clubs.front()->_fanbase, 100000 + coins) << "clubs of another save";
        return coins;
    }

    // Slot 1 holds the save with 100 coins, slot 2 the newer one with 200.
    void TwoSaves()
    {
        BeginCareer(100);
        SaveAs(100);
        SaveAs(200);
    }

    void Flip(const std::string& path, size_t at, uint8_t mask)
    {
        std::vector<uint8_t> bytes = Files::ReadBytes(path);
        bytes[at % bytes.size()] ^= mask;
        Files::WriteBytes(path, bytes);
    }
};

TEST_F(SlotIntegrity, DamageToAnyFileOfTheNewestSlotLoadsTheOtherAndKeepsIt)
{
    TwoSaves();
    const FolderImage saved = TakeImage(DataFolder());
    const std::vector<std::string> files = Files::ListFolder(Slot(2));
    ASSERT_EQ(files.size(), 10u); // the nine files of the save and its manifest

    struct Case {
        std::string what;
        std::string file;
        std::function<void(std::vector<uint8_t>&)> damage; // none: the file goes
    };
    std::vector<Case> cases;
    std::mt19937 rng(2027);
    for (int i = 0; i < 200; ++i) {
        const size_t at = rng();
        const auto mask = static_cast<uint8_t>(1 + rng() % 255);
        cases.push_back({"flip " + std::to_string(i), files[i % files.size()],
                         [at, mask](std::vector<uint8_t>& b) { b[at % b.size()] ^= mask; }});
    }
    for (const std::string& file : files) {
        cases.push_back({"one byte short", file, [](std::vector<uint8_t>& b) { b.pop_back(); }});
        cases.push_back({"cut in half", file, [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }});
        if (file != "SlotManifest.json") cases.push_back({"missing", file, nullptr});
    }

    for (const Case& c : cases) {
        const std::string what = c.what + " " + c.file;
        PutImage(DataFolder(), saved);
        std::vector<uint8_t> damaged;
        if (c.damage) {
            damaged = Files::ReadBytes(Slot(2) + c.file);
            c.damage(damaged);
            Files::WriteBytes(Slot(2) + c.file, damaged);
        } else {
            Files::Delete(Slot(2) + c.file);
        }
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << what;
        EXPECT_EQ(LoadedSave(), 100) << what;
        EXPECT_EQ(Store()._loadFailures, 1) << what;
        if (c.damage) {
            EXPECT_EQ(Files::ReadBytes(DataFolder() + "/CorruptData/1/" + c.file), damaged) << what;
        }
        // The next save goes over the damaged slot, never over the good one.
        const FolderImage before = TakeImage(Slot(1));
        Store().SaveGame();
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << what;
        EXPECT_EQ(TakeImage(Slot(1)), before) << what;
    }
}

TEST_F(SlotIntegrity, BothSlotsDamagedStartANewGameWithTheValuesOfAWholeUserFile)
{
    TwoSaves();
    const FolderImage saved = TakeImage(DataFolder());
    struct Case {
        const char* slot1File;
        const char* slot2File;
        int carriedCoins; // -1: no whole user file, nothing carried over
    };
    const Case cases[] = {
        {"PlayerBinary.trv", "ClubsBinary.trv", 200},
        {"Mailbox.txt", "UserBinary.trv", 100},
        {"UserBinary.trv", "SlotManifest.json", -1},
    };
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        PutImage(DataFolder(), saved);
        Flip(Slot(1) + c.slot1File, rng(), 0x40);
        Flip(Slot(2) + c.slot2File, rng(), 0x40);
        const FolderImage damaged = TakeImage(DataFolder());
        StartApp();
        ASSERT_TRUE(RunToScene("User Creation")) << c.slot2File;
        EXPECT_EQ(Store().CurrentUser->_coins, 0) << c.slot2File;
        EXPECT_EQ(PrefKeys::BackedUpCoins.Get(-1), c.carriedCoins) << c.slot2File;
        // Neither damaged slot was written over.
        for (int slot : {1, 2})
            for (const std::string& name : Files::ListFolder(Slot(slot)))
                EXPECT_EQ(Files::ReadBytes(Slot(slot) + name), damaged.at(std::to_string(slot) + "/" + name)) << name;
    }
}

TEST_F(SlotIntegrity, ASlotWithoutManifestIsReadAsBeforeUnlessItLacksItsUser)
{
    TwoSaves();
    ForgetManifest(2);
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(LoadedSave(), 200);
    EXPECT_EQ(Store()._loadFailures, 0);

    // Half written: files but no user record is damage, not a new game.
    Files::Delete(Slot(2) + "UserBinary.trv");
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_EQ(LoadedSave(), 100);
    EXPECT_EQ(Store()._loadFailures, 1);
}

TEST_F(SlotIntegrity, ARecordFileThatDoesNotReadWholeIsDamageWithoutAManifest)
{
    // Each damage changes one list file of a slot that has no manifest to catch it.
    const auto replaceFirst = [](const std::string& from, const std::string& to) {
        return [from, to](std::vector<uint8_t>& b) {
            const auto at = std::search(b.begin(), b.end(), from.begin(), from.end());
            ASSERT_NE(at, b.end()) << from;
            std::copy(to.begin(), to.end(), at);
        };
    };
    const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> damages[] = {
        {"three bytes after the last record", [](std::vector<uint8_t>& b) { b.insert(b.end(), 3, 0x01); }},
        {"half a record after the last", [](std::vector<uint8_t>& b) { b.insert(b.end(), b.begin(), b.begin() + 20); }},
        {"the last record cut short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"a record of bytes 0xff after the last", [](std::vector<uint8_t>& b) { b.insert(b.end(), b.size(), 0xff); }},
    };
    const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> dates[] = {
        {"PlayerBinary.trv", replaceFirst("5/5/1995", "5x5/1995")},
        {"StaffBinary.trv", replaceFirst("1/1/1970", "1/1/19+0")},
    };
    TwoSaves();
    const FolderImage saved = TakeImage(DataFolder());
    const auto loadsTheOtherSlot = [&](const std::string& what, const std::string& file,
                                       const std::function<void(std::vector<uint8_t>&)>& damage) {
        PutImage(DataFolder(), saved);
        ForgetManifest(2);
        std::vector<uint8_t> bytes = Files::ReadBytes(Slot(2) + file);
        damage(bytes);
        Files::WriteBytes(Slot(2) + file, bytes);
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << what;
        EXPECT_EQ(LoadedSave(), 100) << what;
        EXPECT_EQ(Store()._loadFailures, 1) << what;
    };
    for (const char* file : {"PlayerBinary.trv", "StaffBinary.trv", "ClubsBinary.trv"})
        for (const auto& [what, damage] : damages) loadsTheOtherSlot(std::string(what) + " " + file, file, damage);
    for (const auto& [file, damage] : dates) loadsTheOtherSlot(std::string("a date of birth that is no date in ") + file, file, damage);
}

TEST_F(SlotIntegrity, LostOrDamagedPreferencesStillLoadTheNewestWholeSlot)
{
    TwoSaves();
    const FolderImage saved = TakeImage(DataFolder());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"prefs.json lost", [this] { Files::Delete(DataFolder() + "/prefs.json"); }},
        {"prefs.json damaged", [this] { Files::WriteText(DataFolder() + "/prefs.json", "{\"LastSave\":"); }},
        {"SaveVersion2 never written",
         [] {
             host::Prefs::Reset();
             host::Prefs::DeleteKey("SaveVersion2");
             host::Prefs::Save();
         }},
    };
    for (const auto& [what, damage] : cases) {
        PutImage(DataFolder(), saved);
        damage();
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << what;
        EXPECT_EQ(LoadedSave(), 200) << what;
        EXPECT_EQ(Store()._loadFailures, 0) << what;
        // The slot read is the current one again: the next save writes the other.
        EXPECT_EQ(PrefKeys::LastSave.Get(), 2) << what;
        EXPECT_EQ(Files::ReadBytes(Slot(2) + "ClubsBinary.trv"), saved.at("2/ClubsBinary.trv")) << what;
    }
}

// Each write of a save, in order, as paths.
// The points where a save can be cut off: each file it writes (once written, before it is in
// place) and each step of putting the written slot in place.
bool IsCrashPoint(Files::WriteStage stage)
{
    return stage == Files::WriteStage::Written || stage == Files::WriteStage::FolderRename ||
           stage == Files::WriteStage::FolderDelete;
}

std::vector<std::string> CrashPointsOf(const std::function<void()>& save)
{
    std::vector<std::string> paths;
    Files::SetWriteHook([&](const std::string& path, Files::WriteStage stage) {
        if (IsCrashPoint(stage)) paths.push_back(path);
    });
    save();
    Files::SetWriteHook(nullptr);
    return paths;
}

// Calls `at` at the kth crash point from now.
void AtCrashPoint(int k, const std::function<void()>& at)
{
    auto seen = std::make_shared<int>(0);
    Files::SetWriteHook([seen, k, at](const std::string&, Files::WriteStage stage) {
        if (IsCrashPoint(stage) && ++*seen == k) at();
    });
}

TEST_F(SlotIntegrity, ASaveCutOffAtAnyPointLeavesTheSaveBeforeWhole)
{
    enum class Cut { Failed, Killed };
    for (int earlier : {1, 2}) {
        const auto prepare = [&] {
            BeginCareer(100);
            for (int i = 1; i <= earlier; ++i) SaveAs(100 * i);
        };
        const int previous = 100 * earlier;
        const int next = previous + 100;
        // The save that the one cut off goes over: none before the second save of the career.
        const int before = earlier == 2 ? 100 : 0;
        ResetHost();
        WriteSyntheticSeed();
        prepare();
        const FolderImage start = TakeImage(DataFolder());
        const std::vector<std::string> points = CrashPointsOf([&] { SaveAs(next); });
        const auto manifest = std::find_if(points.rbegin(), points.rend(),
                                           [](const std::string& p) { return p.ends_with("SlotManifest.json"); });
        ASSERT_NE(manifest, points.rend());
        const int manifestPoint = static_cast<int>(points.rend() - manifest);
        ASSERT_GE(static_cast<int>(points.size()), manifestPoint + 3) << "the slot is put in place in steps";

        for (Cut cut : {Cut::Failed, Cut::Killed}) {
            for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
                const std::string what = std::to_string(earlier) + (cut == Cut::Failed ? " earlier, failed at " : " earlier, killed at ") +
                                         std::to_string(k) + " " + points[k - 1];
                PutImage(DataFolder(), start);
                StartApp();
                ASSERT_TRUE(RunToScene("Game Hub")) << what;
                if (cut == Cut::Failed) {
                    AtCrashPoint(k, [] { throw host::FileError("Writing", "here", "injected failure"); });
                    EXPECT_THROW(SaveAs(next), std::runtime_error) << what;
                    Files::SetWriteHook(nullptr);
                } else {
                    const pid_t child = fork();
                    if (child == 0) {
                        AtCrashPoint(k, [] { _exit(0); });
                        try {
                            SaveAs(next);
                        } catch (...) {
                        }
                        _exit(1);
                    }
                    int status = 0;
                    waitpid(child, &status, 0);
                    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what;
                }
                // The next start: the last save that reported success, and nothing of the cut-off
                // save left half done.
                StartApp();
                ASSERT_TRUE(RunToScene("Game Hub")) << what;
                EXPECT_EQ(LoadedSave(), previous) << what;
                EXPECT_FALSE(HasTemporaryFiles(DataFolder())) << what;
                for (const std::string& name : Files::ListFolder(DataFolder()))
                    if (Files::FolderExists(DataFolder() + "/" + name)) {
                        EXPECT_TRUE(name == "1" || name == "2" || name == "packed") << what << ": " << name << " left";
                    }

                // That slot damaged: the cut-off save when it got as far as its manifest, else
                // the save it was to go over.
                Flip(Store().GlobalFilePath + "PlayerBinary.trv", 5, 0x10);
                StartApp();
                const int whole = k > manifestPoint ? next : before;
                if (whole != 0) {
                    ASSERT_TRUE(RunToScene("Game Hub")) << what;
                    EXPECT_EQ(LoadedSave(), whole) << what;
                } else {
                    ASSERT_TRUE(RunToScene("User Creation")) << what;
                }
            }
        }
    }
}

TEST_F(SlotIntegrity, ThreeFailedLoadsInOneRunStillFindTheWholeSlot)
{
    // With manifests the newest whole slot is found; without them (older saves) the slot rule
    // counts back by the failures of the run.
    for (const bool manifests : {true, false}) {
        ResetHost();
        WriteSyntheticSeed();
        const auto damage = [&](int slot, const char* file, size_t at, uint8_t mask) {
            if (manifests) {
                Flip(Slot(slot) + file, at, mask);
                return;
            }
            ForgetManifest(1);
            ForgetManifest(2);
            std::vector<uint8_t> bytes = Files::ReadBytes(Slot(slot) + file);
            bytes.pop_back();
            Files::WriteBytes(Slot(slot) + file, bytes);
        };
        TwoSaves();
        damage(2, "StaffBinary.trv", 3, 0x01);
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << manifests;
        EXPECT_EQ(LoadedSave(), 100) << manifests;

        // Second failure in the run: slot 1 damaged while it is read again.
        damage(1, "StaffBinary.trv", 3, 0x01);
        Store().ResetData(false, true);
        Store().LoadGame(true, 6);
        ASSERT_TRUE(RunToScene("User Creation")) << manifests;
        EXPECT_EQ(Store()._loadFailures, 2) << manifests;

        // A new career saved twice, then its newest slot damaged: the third failure loads slot 1.
        Store().CurrentUser->_club = 1;
        SaveAs(700);
        SaveAs(800);
        damage(2, "ClubsBinary.trv", 9, 0x02);
        Store().ResetData(false, true);
        Store().LoadGame(true, 6);
        ASSERT_TRUE(RunToScene("Game Hub")) << manifests;
        EXPECT_EQ(Store()._loadFailures, 3) << manifests;
        EXPECT_EQ(LoadedSave(), 700) << manifests;
    }
}

TEST_F(SlotIntegrity, AFailedFirstLoadCarriesNothingOverFromTheEmptyNewUser)
{
    // The first run's load fails after its user was made empty for a new game.
    Files::WriteText(DataFolder() + "/PlayerTransfers.txt", "not a market");
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(Store()._loadFailures, 1);
    // The new career starts from the standard values, not from 0 coins.
    EXPECT_FALSE(PrefKeys::BackedUpCoins.Exists());
    EXPECT_FALSE(PrefKeys::Badge.Exists());

    // Values already carried over from an earlier restart stay as they are.
    PrefKeys::BackedUpCoins.Set(45000);
    host::Prefs::Save();
    Files::WriteText(DataFolder() + "/PlayerTransfers.txt", "not a market");
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), 45000);
}

TEST_F(SlotIntegrity, TheLocalSaveProbesDescribeWhatIsOnDisk)
{
    TwoSaves();
    PrefKeys::LocalSaveClub.Set("Club 1");
    host::Prefs::Save();
    for (int slot : {1, 2}) Flip(Slot(slot) + "ClubsBinary.trv", 1, 0x08);
    StartApp();
    ASSERT_TRUE(RunToScene("User Creation"));
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::LocalSaveClub.Get(), "");
    EXPECT_EQ(PrefKeys::LocalSaveGameDate.Get(), "");
}

TEST_F(SlotIntegrity, LeftoverTemporaryFilesGoAtStartUp)
{
    TwoSaves();
    for (const std::string& folder : {DataFolder() + "/", Slot(1), Slot(2)})
        Files::WriteText(folder + "PlayerBinary.trv.tmp-Ab12Cd", "cut off");
    StartApp();
    ASSERT_TRUE(RunToScene("Game Hub"));
    EXPECT_FALSE(HasTemporaryFiles(DataFolder()));
    EXPECT_EQ(LoadedSave(), 200);
}


TEST_F(SlotIntegrity, CarriedOverValuesAreOnDiskRightAfterARestart)
{
    StartCareer(45000);
    Restart::preserveRep = false;
    host::SceneManager::LoadScene("Restart");
    scenes.clear();
    ASSERT_TRUE(RunToScene("User Creation"));
    // The game is closed before the new career's first save.
    host::Prefs::Reset();
    EXPECT_EQ(PrefKeys::BackedUpCoins.Get(-1), 45000);
    EXPECT_FLOAT_EQ(PrefKeys::BackedUpRep.Get(-1.0f), 0.0f);
    EXPECT_EQ(PrefKeys::BackedUpManRating.Get(-1), 0);
    EXPECT_EQ(PrefKeys::Badge.Get(-1), 3);
}

TEST_F(SlotIntegrity, ARecordFileReadWithTwoRecordsOfOneIdIsDamage)
{
    for (const char* file : {"PlayerBinary.trv", "StaffBinary.trv", "ClubsBinary.trv"}) {
        ResetHost();
        WriteSyntheticSeed();
        TwoSaves();
        // A slot from before manifests, whose list reads twice over.
        ForgetManifest(2);
        std::vector<uint8_t> bytes = Files::ReadBytes(Slot(2) + file);
        const std::vector<uint8_t> once = bytes;
        bytes.insert(bytes.end(), once.begin(), once.end());
        Files::WriteBytes(Slot(2) + file, bytes);
        StartApp();
        ASSERT_TRUE(RunToScene("Game Hub")) << file;
        EXPECT_EQ(LoadedSave(), 100) << file;
        EXPECT_EQ(Store()._loadFailures, 1) << file;
    }
}

// A cloud copy is checked like a slot before anything of it is read: each kind of damage is
// refused with a clear title, nothing is loaded and the local slots stay byte for byte.
TEST_F(DataStore, DamagedCloudCopiesAreRefusedAndTheLocalSlotsStay)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& saved)> damage;
        const char* title;
    };
    const auto newerManifest = [](const std::string& saved) {
        SlotManifest manifest = *SlotManifest::Read(saved);
        manifest.version = SaveVersion::kCurrent + 1;
        manifest.Write(saved);
    };
    const Case cases[] = {
        {"a flipped byte",
         [](const std::string& saved) {
             DamageFile(saved + "ClubsBinary.trv", {"flip", [](auto& b) { b[b.size() / 2] ^= 1; }});
         },
         "Load failed: ClubsBinary.trv: is not the file the save wrote (its checksum differs)"},
        {"a cut file", [](const std::string& saved) { DamageFile(saved + "StaffBinary.trv", kDamages[0]); },
         "Load failed: StaffBinary.trv: is not the file the save wrote (its size differs)"},
        {"no manifest", [](const std::string& saved) { Files::Delete(saved + SlotManifest::FileName); },
         "Load failed: SlotManifest.json: the cloud save has no slot manifest"},
        {"a newer version", newerManifest, "Load failed: SlotManifest.json: the cloud save's version"},
        {"a file over the cap",
         [](const std::string& saved) {
             Files::WriteBytes(saved + "PlayerBinary.trv", std::vector<uint8_t>(FirebaseManager::maxFileSize + 1));
         },
         "Load failed: PlayerBinary.trv: the download failed"},
        {"a listed file missing", [](const std::string& saved) { Files::Delete(saved + "UserBinary.trv"); },
         "Load failed: UserBinary.trv: the download failed"},
    };
    const auto withoutCloud = [](FolderImage image) {
        std::erase_if(image, [](const auto& entry) { return entry.first.rfind("cloud/", 0) == 0; });
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetHost();
        WriteSyntheticSeed();
        StartCareer(100);
        host::FolderCloud cloud(DataFolder() + "/cloud", DataFolder(), 0);
        ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
        host::CloudService::Install(&cloud);
        const std::string saved = cloud.StorageFolder() + "/user/" + cloud.CurrentUserID() + "/";
        Files::CreateFolder(saved);
        for (const std::string& file : Files::ListFolder(Slot(1))) Files::Copy(Slot(1) + file, saved + file);
        c.damage(saved);
        const FolderImage before = withoutCloud(TakeImage(DataFolder()));
        LoadSaveGamePanelStatics::overrideTitleMsg.Clear();
        Store().ResetData(false, false);
        Store().StartCoroutine(Store().LoadData1(false, 6));
        ASSERT_TRUE(cloudcalls::RunFramesUntil(cloud, [] { return LoadSaveGamePanelStatics::cloudLoadFailed.load(); }, 600));
        EXPECT_FALSE(Store().DataLoaded);
        EXPECT_EQ(Store().CurrentUser, nullptr);
        EXPECT_EQ(LoadSaveGamePanelStatics::overrideTitleMsg.Get().rfind(c.title, 0), 0u) << LoadSaveGamePanelStatics::overrideTitleMsg.Get();
        EXPECT_EQ(withoutCloud(TakeImage(DataFolder())), before);
        host::CloudService::Install(nullptr);
    }
}

} // namespace
