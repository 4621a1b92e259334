/*
 * Checks the import and export of name packs, sets of small binary files that rename players,
 * staff, clubs and competitions. The fixture builds a store with two records of each kind, and the
 * tests fill an in-memory pack, import it and compare a snapshot of the store before and after. An
 * import either applies as a whole and returns an empty text, or changes nothing and returns a
 * message naming the file. The export tests run the other way, from the store to a cloud folder,
 * and follow the callbacks for success and failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "competitions/CompetitionManager.h"
#include "host/core/CloudService.h"
#include "host/core/FolderCloud.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "model/BinaryWriter.h"
#include "model/DataManager.h"
#include "model/StaffExport.h"
#include "model/World.h"
#include "services/FirebaseManager.h"
#include "support/CloudCalls.h"
#include "support/TestOutput.h"

namespace {

namespace fs = std::filesystem;

class NamePack : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, emptied first so that files from an earlier run
    // cannot decide a probe. The ids 1 and 2 are the only ones that exist, which lets tests use
    // other ids as unknown, and the field values are distinct enough to tell records apart in a
    // snapshot.
    void SetUp() override
    {
        folder = TestOutputRoot() + "/namepack_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        DataManager::persistentDataPath = folder;
        for (int16_t id : {1, 2}) {
            auto p = std::make_unique<Player>();
            p->_pID = id;
            p->_playerName = "P.Player" + std::to_string(id);
            p->_avatarID = 100 + id;
            store.world.AddPlayer(std::move(p));
            auto s = std::make_unique<Staff>();
            s->_staffID = id;
            s->_name = "S.Staff" + std::to_string(id);
            store.world.AddStaff(std::move(s));
            auto c = std::make_unique<Club>();
            c->_clubID = id;
            c->_clubName = "Club" + std::to_string(id);
            c->_ground = "Park";
            c->_kitStyle = 2;
            c->_color1 = "FF0000";
            c->_color2 = "FFFFFF";
            store.world.AddClub(std::move(c));
        }
    }

    // Replaces any entry already held under that file name, so writing a file twice leaves only
    // the second version.
    void Write(const std::string& file, const std::vector<uint8_t>& bytes) { pack[file] = bytes; }

    void WritePackOfTheWorld()
    {
        Write("PlayerNamesBinary.txt", store.BuildPlayerNames());
        Write("StaffNamesBinary.txt", store.BuildStaffNames());
        Write("ClubNamesBinary.txt", store.BuildClubNames());
    }

    // Joins the player, staff and club fields that a pack can change, in list order, so both a
    // changed value and an added or missing record alter the text. Competition names are not part
    // of it.
    std::string Snapshot() const
    {
        std::string all;
        for (const auto& p : store.Players) all += p->_playerName + std::to_string(p->_avatarID) + ";";
        for (const auto& s : store.Staff) all += s->_name + ";";
        for (const auto& c : store.Clubs)
            all += c->_clubName + c->_ground + std::to_string(c->_kitStyle) + c->_color1 + c->_color2 + ";";
        return all;
    }

    std::string folder;
    DataManager::NamePackFiles pack;
    DataManager store;
};

// Fixes the byte layout, since packs already exported must stay readable. Numbers are stored low
// byte first, and a string is a two-byte count followed by its bytes.
TEST_F(NamePack, EntryLayouts)
{
    Club club;
    club._clubID = 9;
    club._clubName = "AB";
    club._ground = "Park";
    club._color1 = "112233";
    club._color2 = "445566";
    // The 29 bytes add up as 2 for the id, 2 + 2 for the name, 2 + 4 for the ground, 1 for the kit
    // style and 2 + 6 for each colour.
    EXPECT_EQ(Club::SerializeEditorExportData(club).size(), 29u);

    Player player;
    player._pID = 0x0102;
    player._avatarID = 7;
    EXPECT_EQ(Player::SerializeEditorExportData(player), (std::vector<uint8_t>{0x02, 0x01, 0, 0, 7, 0, 0, 0}));
    int16_t id = 0;
    // Starts non-empty so that the check for an empty result proves the reader wrote to it.
    std::string name = "x";
    int32_t face = 0;
    EXPECT_EQ(Player::DeserializeEditorExportData(Player::SerializeEditorExportData(player), 0, id, name, face), 8);
    EXPECT_EQ(name, "");
    EXPECT_EQ(face, 7);
}

// The pack is written before the records are altered, so importing it must bring the old values
// back. One player is removed in between, to show that an entry without a record is skipped and
// does not make the pack invalid.
TEST_F(NamePack, RoundTripRenamesOnlyRecordsThatExist)
{
    WritePackOfTheWorld();
    const std::string original = Snapshot();
    for (auto& p : store.Players) p->_playerName = "changed";
    for (auto& s : store.Staff) s->_name = "changed";
    for (auto& c : store.Clubs) c->_kitStyle = 5;
    store.world.RemovePlayersIf([](const Player& p) { return p._pID == 2; }); // id 2 no longer exists: its entry is skipped

    EXPECT_EQ(store.ImportNames(pack), "");
    // Player 2 is put back by hand at the end of the list, where he was. Had the import created
    // him, the snapshot would now hold him twice and differ.
    auto p = std::make_unique<Player>();
    p->_pID = 2;
    p->_playerName = "P.Player2";
    p->_avatarID = 102;
    store.world.AddPlayer(std::move(p));
    EXPECT_EQ(Snapshot(), original);
}

// Each case spoils one thing in one file. The message must name that file and an entry, and the
// snapshot must be unchanged, so an import has to check the whole pack before applying any of it.
TEST_F(NamePack, BadPacksAreRejectedWithNothingApplied)
{
    const auto clubEntry = [](int8_t kit, const std::string& c1, const std::string& name = "Fine") {
        Club c;
        c._clubID = 1;
        c._clubName = name;
        c._kitStyle = kit;
        c._color1 = c1;
        c._color2 = "00AAFF";
        return Club::SerializeEditorExportData(c);
    };
    const auto personEntry = [](const std::string& name) {
        Player p;
        p._pID = 1;
        p._playerName = name;
        return Player::SerializeEditorExportData(p);
    };
    std::vector<uint8_t> cutPlayer = personEntry("N.Name");
    // Takes one byte off the avatar number at the end, leaving three of its four.
    cutPlayer.pop_back();
    std::vector<uint8_t> countPastEnd = personEntry("N.Name");
    // Byte 2 is the low byte of the name's count, after the two-byte id. It turns 6 into 127 in an
    // entry of only 14 bytes.
    countPastEnd[2] = 0x7F;
    BinaryWriter cutCompetition;
    cutCompetition.WriteString("E_1");
    // Announces a name of 40 bytes with none following.
    cutCompetition.WriteInt16(40);
    const auto competitionEntries = [](std::initializer_list<std::pair<std::string, std::string>> entries) {
        BinaryWriter w;
        for (const auto& [id, name] : entries) {
            w.WriteString(id);
            w.WriteString(name);
        }
        return w.Take();
    };
    std::vector<uint8_t> loneCompetitionByte = competitionEntries({{"E_1", "Top Flight"}});
    // The entry before it is complete, so this byte is the start of a second one, too short even
    // for a two-byte count.
    loneCompetitionByte.push_back(0x05);

    struct Case {
        const char* what;
        const char* file;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"player entry cut short", "PlayerNamesBinary.txt", cutPlayer},
        {"name count past the end", "PlayerNamesBinary.txt", countPastEnd},
        {"name too long", "StaffNamesBinary.txt", personEntry(std::string(65, 'a'))},
        {"name not UTF-8", "PlayerNamesBinary.txt", personEntry("\xC3\x28")},
        {"kit style negative", "ClubNamesBinary.txt", clubEntry(-1, "FF0000")},
        {"kit style too high", "ClubNamesBinary.txt", clubEntry(8, "FF0000")},
        {"colour not hex", "ClubNamesBinary.txt", clubEntry(1, "GG0000")},
        {"colour too short", "ClubNamesBinary.txt", clubEntry(1, "#FFF")},
        {"club name too long", "ClubNamesBinary.txt", clubEntry(1, "FF0000", std::string(200, 'z'))},
        {"competition entry cut short", "CompetitionNamesBinary.txt", cutCompetition.Take()},
        {"competition entry a lone byte", "CompetitionNamesBinary.txt", loneCompetitionByte},
        {"competition name too long", "CompetitionNamesBinary.txt",
         competitionEntries({{"E_1", "Top Flight"}, {"E_2", std::string(65, 'n')}})},
        {"colour tag in a name", "PlayerNamesBinary.txt", personEntry("<color=red>N.Name</color>")},
        {"size tag in a ground", "ClubNamesBinary.txt", [&] {
             // Built in place because clubEntry has no way to set the ground.
             Club c;
             c._clubID = 1;
             c._clubName = "Fine";
             c._ground = "<size=90>Park";
             c._color1 = c._color2 = "00AAFF";
             return Club::SerializeEditorExportData(c);
         }()},
        {"bold tag in a competition name", "CompetitionNamesBinary.txt", competitionEntries({{"E_1", "<b>Top</b>"}})},
        {"line break in a name", "StaffNamesBinary.txt", personEntry("S.Staff\nTwo")},
        {"escape character in a name", "PlayerNamesBinary.txt", personEntry("N.\x1B[31mName")},
        {"C1 control in a name", "PlayerNamesBinary.txt", personEntry("N.\xC2\x85Name")},
        {"description count past its file", "Description.txt", std::vector<uint8_t>{0x10, 0x00, 'a', 'b'}},
        {"description with a control character", "Description.txt", std::vector<uint8_t>{0x02, 0x00, 'a', 0x07}},
        {"file over the cap", "StaffNamesBinary.txt", std::vector<uint8_t>(DataManager::MaxPackFileBytes + 1, 0)},
    };
    for (const Case& c : cases) {
        pack.clear();
        // A good file read before the bad one must not be applied either.
        Write("PlayerNamesBinary.txt", personEntry("G.Good"));
        // For a case about the player file this replaces the good entry; in the other cases the
        // good player entry stays in the pack beside the bad file.
        Write(c.file, c.bytes);
        const std::string before = Snapshot();
        const std::string message = store.ImportNames(pack);
        EXPECT_NE(message.find("Name pack rejected"), std::string::npos) << c.what;
        EXPECT_NE(message.find(std::string(c.file) + ": entry "), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
    // The accepted colour forms, kept as the club record holds its colours.
    for (const char* colour : {"#a1B2c3", "0xA1b2C3", "a1b2c3"}) {
        // A leading # or 0x is dropped and the digits are put in upper case, so all three forms
        // store A1B2C3. Kit style 7 is accepted here, while 8 is refused above.
        pack.clear();
        Write("ClubNamesBinary.txt", clubEntry(7, colour));
        EXPECT_EQ(store.ImportNames(pack), "");
        EXPECT_EQ(store.Clubs[0]->_color1, "A1B2C3") << colour;
        EXPECT_EQ(store.Clubs[0]->_color2, "00AAFF") << colour;
    }
}

// Texts that only look like UTF-8 by their bit patterns are refused too; real multi-byte
// names go in.
TEST_F(NamePack, NamesMustBeUtf8InTheirShortestForm)
{
    const auto personEntry = [](const std::string& name) {
        Player p;
        p._pID = 1;
        p._playerName = name;
        return Player::SerializeEditorExportData(p);
    };
    // These stand for a surrogate, two overlong forms and a code point above U+10FFFF. Their lead
    // and continuation bits look right, so a check of bit patterns alone would let them in.
    for (const char* name : {"\xED\xA0\x80", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xF4\x90\x80\x80"}) {
        pack.clear();
        Write("PlayerNamesBinary.txt", personEntry(name));
        EXPECT_NE(store.ImportNames(pack).find("is not valid UTF-8"), std::string::npos);
        EXPECT_EQ(store.Players[0]->_playerName, "P.Player1");
    }
    const std::string good = "J.Jos\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80";
    // Overwrites the last refused entry, so the pack needs no clearing. The name mixes characters
    // of one, two, three and four bytes and must come back byte for byte.
    Write("PlayerNamesBinary.txt", personEntry(good));
    EXPECT_EQ(store.ImportNames(pack), "");
    EXPECT_EQ(store.Players[0]->_playerName, good);
}

// The founded club is the user's own creation: a pack made in another career cannot rename it.
// An unknown id is ignored, and an empty competition name gives back the built-in one.
TEST_F(NamePack, FoundedClubKeepsItsIdentityAndAnEmptyCompetitionNameRestoresTheBuiltIn)
{
    // The user and competition lookups are static, so they need this instance to reach the
    // fixture's store.
    DataManager::Instance = &store;
    store.CurrentUser = std::make_unique<TRVUser>();
    store.CurrentUser->CustomClub = 2;
    CompetitionManager::SetCompetitionName("E_2", "Old Second");
    // Finds the built-in name without spelling it out: it saves the custom name, sets an empty
    // one, reads what comes back and restores the custom name. The assertion below confirms the
    // restoring, without which the import would have nothing to undo.
    const std::string builtIn = [] {
        TRVUser* user = World::CurrentUser();
        const std::string kept = user->competitionNames[static_cast<size_t>(CompetitionManager::GetCompetitionIndex("E_2"))];
        CompetitionManager::SetCompetitionName("E_2", "");
        std::string name = CompetitionManager::GetCompetitionName("E_2");
        CompetitionManager::SetCompetitionName("E_2", kept);
        return name;
    }();
    ASSERT_EQ(CompetitionManager::GetCompetitionName("E_2"), "Old Second");

    BinaryWriter clubs;
    // Three kinds of club in one file: 1 is an ordinary club, 2 the founded one and 77 does not
    // exist. Only the first may change, and the other two must not make the import fail.
    for (int16_t id : {1, 2, 77}) {
        Club c;
        c._clubID = id;
        c._clubName = "Renamed" + std::to_string(id);
        c._ground = "New Ground";
        c._kitStyle = 6;
        c._color1 = c._color2 = "123456";
        clubs.WriteBytes(Club::SerializeEditorExportData(c));
    }
    BinaryWriter competitions;
    // Competition entries are pairs of id and name, so the empty text is the name for E_2.
    for (const char* text : {"E_1", "Pack Top Flight", "E_2", ""}) competitions.WriteString(text);
    Write("ClubNamesBinary.txt", clubs.Take());
    Write("CompetitionNamesBinary.txt", competitions.Take());
    const std::string playersBefore = store.Players[0]->_playerName + store.Staff[0]->_name;

    EXPECT_EQ(store.ImportNames(pack), "");
    EXPECT_EQ(store.FindClub(1)->_clubName, "Renamed1");
    EXPECT_EQ(store.FindClub(1)->_kitStyle, 6);
    const Club* founded = store.FindClub(2);
    // Reads as name Club2, ground Park, kit style 2 and colour FF0000, the values from SetUp.
    EXPECT_EQ(founded->_clubName + founded->_ground + std::to_string(founded->_kitStyle) + founded->_color1,
              "Club2Park2FF0000");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_1"), "Pack Top Flight");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_2"), builtIn);
    EXPECT_EQ(store.Players[0]->_playerName + store.Staff[0]->_name, playersBefore) << "a competitions and clubs pack";
    // The store dies with the fixture, so the static pointer must not outlive this test.
    DataManager::Instance = nullptr;
}

// The probes answer through a callback that has run by the time the call returns, which is why the
// results can be checked on the next line. Each flag starts with the opposite value, so a callback
// that never ran would be noticed.
TEST_F(NamePack, FileProbesAndExportWithoutCloud)
{
    bool exists = true;
    store.NameFileExists("PlayerNamesBinary.txt", [&](bool e) { exists = e; });
    EXPECT_FALSE(exists);
    std::ofstream(folder + "/PlayerNamesBinary.txt") << "x";
    store.NameFileExists("PlayerNamesBinary.txt", [&](bool e) { exists = e; });
    EXPECT_TRUE(exists);

    std::vector<uint8_t> data;
    bool valid = true;
    DataManager::ExportDataIsValid(nullptr, [&](bool v) { valid = v; });
    EXPECT_FALSE(valid);
    // An empty buffer is valid; only a null pointer is refused.
    DataManager::ExportDataIsValid(&data, [&](bool v) { valid = v; });
    EXPECT_TRUE(valid);

    int failures = 0;
    bool succeeded = false;
    store.ExportNames("pack", [&] { succeeded = true; }, [&](const std::string&) { ++failures; });
    // With no cloud installed each of the five files reports its own failure, and success is not
    // reported at all.
    EXPECT_EQ(failures, 5);
    EXPECT_FALSE(succeeded);
}

// The export goes into the signed-in user's export folder of the cloud; success is told once, and
// only when all five files arrived.
TEST_F(NamePack, ExportUploadsFiveFilesAndReportsSuccessOnlyWhenAllArrived)
{
    host::GameObject* manager = host::GameObject::Create("FirebaseManager");
    manager->AddComponent<FirebaseManager>();
    // The order matters below: index 0 is the player file, 2 the club file made to fail and 4 the
    // description.
    const char* names[] = {"PlayerNamesBinary.txt", "StaffNamesBinary.txt", "ClubNamesBinary.txt",
                           "CompetitionNamesBinary.txt", "Description.txt"};
    for (bool oneFails : {false, true}) {
        SCOPED_TRACE(oneFails);
        // Each pass has its own cloud folder; otherwise files uploaded in the first pass would
        // still be there when the second one looks for them.
        host::FolderCloud cloud(folder + (oneFails ? "/failing-cloud" : "/cloud"), folder, 0);
        ASSERT_TRUE(cloudcalls::CreateAccount(cloud, "ann@example.org", "secret-1").Done());
        // The service is handed the address of a local object, so it is set back to null before
        // the object goes out of scope at the end of the pass.
        host::CloudService::Install(&cloud);
        const std::string exports = cloud.StorageFolder() + "/exports/" + cloud.CurrentUserID() + "/";
        // A folder where the club names go: that one upload cannot be written.
        if (oneFails) host::Files::CreateFolder(exports + names[2]);
        int successes = 0;
        std::vector<std::string> failures;
        store.ExportNames("", [&] { ++successes; }, [&](const std::string& e) { failures.push_back(e); });
        // Uploads may finish after ExportNames returns, so files and callbacks are checked only
        // once the cloud is idle.
        cloud.WaitIdle();
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(host::Files::FileExists(exports + names[i]), !(oneFails && i == 2)) << names[i];
        EXPECT_EQ(host::Files::ReadBytes(exports + names[0]), store.BuildPlayerNames());
        // An empty description is still uploaded, as a two-byte count of 0.
        EXPECT_EQ(host::Files::ReadBytes(exports + names[4]), (std::vector<uint8_t>{0, 0}));
        EXPECT_EQ(successes, oneFails ? 0 : 1);
        EXPECT_EQ(failures.size(), oneFails ? 1u : 0u);
        if (oneFails && !failures.empty()) {
            // A search that may match only at position 0 tests the prefix: the message must begin
            // with the file that failed.
            EXPECT_EQ(failures[0].rfind("ClubNamesBinary.txt: ", 0), 0u) << failures[0];
        }
        host::CloudService::Install(nullptr);
    }
    host::Object::DestroyImmediate(manager);
}

} // namespace
