/*
 * Drives the name editor's screens in both layouts over a cloud storage that is really a folder on
 * disk, one folder to each test. The fixture builds a small Brazilian league, signs a user in and
 * puts packs into the storage; a test then brings up a panel and calls its handlers or injects
 * clicks and keys. Uploads and downloads finish some frames after the call that starts them, so a
 * test runs frames until a condition holds before it checks names, rows or warnings. Names live on
 * the shared club, player and competition data, which is where an import or a typed edit has to
 * show. Some tests also compare the drawn screen with a stored golden.
 */
#include "ui/DrawnHubWorld.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Files.h"
#include "host/core/FolderCloud.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "model/BinaryWriter.h"
#include "model/DataManager.h"
#include "model/World.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "screens/matchday/CompetitionEntry.h"
#include "screens/matchday/LeagueEntry.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/services/EditorExport.h"
#include "screens/services/EditorImport.h"
#include "screens/services/EditorMain.h"
#include "services/FirebaseManager.h"
#include "support/CloudCalls.h"
#include "support/TestOutput.h"
#include "support/WorldBuilder.h"
#include "ui/TestScreens.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built from __FILE__, so the goldens are looked for beside this source; if the compiler is given
// a relative source path, the result depends on the working directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The clock drawn on the screen is fixed so that the goldens come out alike on each run. It is
// separate from the game's date, which the fixture sets to 1 August 2026.
const host::LocalDateTime kNow{{2026, 12, 28}, 10, 15, 0};

// One entry of a competition names file: the id, then the new name, with no count before them. The
// order matters, since both are plain strings and swapped ones would still be written without
// complaint.
std::vector<uint8_t> CompetitionNames(const std::string& id, const std::string& name)
{
    BinaryWriter w;
    w.WriteString(id);
    w.WriteString(name);
    return w.Take();
}

// The test parameter is a bool that picks the layout. The cloud service, the competition names and
// the editor's changed flag are global, so what a test alters there has to be put back or set
// afresh for the next one.
class DataEditor : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        // HubWorld's set-up is called directly and the screen is then drawn with this file's own
        // fixed time. Clubs, league and controller come before MakeScreens, so the panels are made
        // over a finished world.
        HubWorld::SetUp();
        DrawScreen(kNow);
        // The name of a parameterised test holds a slash, so the path is nested, for example
        // editor_1_AFailedExportIsToldWithItsFile/Portrait. That is why create_directories is used
        // below and not create_directory.
        folder = TestOutputRoot() + "/editor_" + std::to_string(GetParam()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Packs or exports left by an earlier run would be listed again or hide a missing file, so
        // the folder starts empty.
        fs::remove_all(folder);
        fs::create_directories(folder);
        CompetitionManager::InitialiseCups();
        mine = &AddClub(Country::Brazil, 1);
        rivalA = &AddClub(Country::Brazil, 1);
        // Only these two clubs are in the league, which is why the viewer test expects exactly two
        // rows.
        league = &AddBuiltInLeague(Country::Brazil, 1, {mine, rivalA});
        SetMyClub(*mine);
        player = &AddPlayer(mine);
        player->_playerName = "A.Keeper";
        DateManager::SetDate({2026, 8, 1});
        CreateController();
        MakeScreens();
        // The storage is installed before the FirebaseManager object is made, so that component
        // finds it from its first moment.
        cloud = std::make_unique<host::FolderCloud>(folder + "/cloud", folder, 0);
        host::CloudService::Install(cloud.get());
        firebase = host::GameObject::Create("FirebaseManager");
        firebase->AddComponent<FirebaseManager>();
        // Making the account also leaves its user signed in. Exporting relies on that, and the
        // tests that need nobody signed in call SignOut themselves.
        ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
        EditorMain::competitionNamesChanged = false;
    }

    void TearDown() override
    {
        // Running cloud work is finished while the objects its callbacks may reach still exist.
        // The service is uninstalled only after the screens are gone, and before the cloud is
        // freed, because Install was given a bare pointer.
        cloud->WaitIdle();
        host::Object::DestroyImmediate(firebase);
        DrawnHubWorld::TearDown();
        host::CloudService::Install(nullptr);
        cloud.reset();
    }

    // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but its
    // next line still runs.
    void Put(const std::string& path, std::vector<uint8_t> bytes) { ASSERT_TRUE(cloudcalls::Put(*cloud, path, std::move(bytes)).Done()); }

    // Pack n with its description file and the storage's description metadata, and `files`.
    void PutPack(int n, const std::string& description, const DataManager::NamePackFiles& files)
    {
        // For pack 2 the prefix is "datapacks/2/". The description is stored twice, as the content
        // of Description.txt and as metadata on that file, so both must be written for a complete
        // pack.
        const std::string pack = "datapacks/" + std::to_string(n) + "/";
        BinaryWriter text;
        text.WriteString(description);
        Put(pack + "Description.txt", text.Take());
        host::CloudService::StorageMetadata metadata;
        metadata.custom[FirebaseManager::descriptionMetaName] = description;
        // Metadata belongs to a stored file, so this has to follow the Put of Description.txt.
        // Waiting here keeps a later listing from finding the file without its description.
        ASSERT_TRUE(cloudcalls::Wait(*cloud, [&](auto done) { cloud->UpdateMetadata(pack + "Description.txt", metadata, done); }).Done());
        // An empty map gives a pack that can be listed but holds no names.
        for (const auto& [name, bytes] : files) Put(pack + name, bytes);
    }

    // The editor's screens in one group, as the hub holds them: back goes through its history.
    void MakeEditor()
    {
        editor = EditorMain::Create(screens->gameObject(), landscape);
        exporter = EditorExport::Create(screens->gameObject(), landscape);
        importer = EditorImport::Create(screens->gameObject(), landscape);
        viewer = CompetitionDisplay_Panel::Create(screens->gameObject(), landscape, EditorMain::kLeagueViewerName);
        // The overview is a probe that notes the club it was handed, so the test can check the
        // edit button without the real screen.
        overview = host::RectTransform::CreateObject("Board Overview", screens->gameObject())->gameObject()->AddComponent<OverviewProbe>();
        PanelGroup group;
        group.m_groupID = "MainNav";
        group.m_panels = {editor, exporter, importer, viewer, overview};
        // The group is copied into the manager, so the panels must all be in it by now. They have
        // to be in one group for an import or export to find its way back to the main screen.
        manager->m_panelGroups.push_back(group);
        Show(editor);
    }

    // One frame runs before the bring-in, to let earlier work finish, and three after it, so that
    // the checks see a panel that has been updated.
    void Show(BasePanel* panel)
    {
        host::App::Step();
        panel->BringIn();
        host::App::RunFrames(3);
    }

    // Runs frames while the cloud works, up to a limit of 200. The result has to be checked by the
    // caller: false means the limit was reached and the condition never held.
    bool Settle(const std::function<bool()>& done) { return cloudcalls::RunFramesUntil(*cloud, done, 200); }

    void ListPacks()
    {
        Show(importer);
        EXPECT_TRUE(Settle([this] {
            // Equal counts are not enough: before anything is found both are 0. The search must be
            // over, each export must have its row, and each row's button must be usable, since a
            // row can be there before it may be pressed.
            if (importer->Searching() || importer->rows.size() != importer->Exports().size()) return false;
            for (const ImportEntry* row : importer->rows)
                if (!row->importBtn->interactable()) return false;
            return true;
        }));
        host::App::RunFrames(1);
    }

    // The fixture owns the cloud through its pointer and destroys the firebase object itself. The
    // panels below are plain pointers to components of scene objects and must not be deleted here.
    std::string folder;
    std::unique_ptr<host::FolderCloud> cloud;
    host::GameObject* firebase = nullptr;
    Player* player = nullptr;
    EditorMain* editor = nullptr;
    EditorExport* exporter = nullptr;
    EditorImport* importer = nullptr;
    CompetitionDisplay_Panel* viewer = nullptr;
    OverviewProbe* overview = nullptr;
};

TEST_P(DataEditor, TheUsersCountryComesFirstThenEachCountryThenTheContinentalCompetitions)
{
    // Brazil leads because the fixture's own club plays there; the other countries follow in the
    // editor's fixed order, which is not alphabetical.
    const Country order[] = {Country::Brazil,   Country::Argentina, Country::Mexico,      Country::US,
                             Country::Russia,   Country::Turkey,    Country::England,     Country::France,
                             Country::Germany,  Country::Italy,     Country::Netherlands, Country::Portugal,
                             Country::Scotland, Country::Spain};
    std::vector<std::string> expected;
    std::vector<bool> leagues;
    for (Country country : order) {
        // Without this a country that lost its leagues would simply add nothing to the expected
        // list, and the test could pass on an empty country.
        ASSERT_GT(CompetitionManager::GetLeagueCountForCountry(country), 0);
        // Tiers count from 1 and the last one is included. A country with two leagues and one cup
        // adds three ids, with the flags true, true, false.
        for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier) {
            expected.push_back(CompetitionManager::GetLeagueID(country, tier));
            leagues.push_back(true);
        }
        for (int tier = 1; tier <= CompetitionManager::GetCupCountForCountry(country); ++tier) {
            expected.push_back(CompetitionManager::GetCupID(country, tier));
            leagues.push_back(false);
        }
    }
    for (const char* id : {"UEFA_1", "UEFA_2", "COPA_1"}) {
        expected.push_back(id);
        leagues.push_back(false);
    }

    MakeEditor();
    std::vector<std::string> listed;
    std::vector<bool> teamsButtons;
    for (const CompetitionEntry* row : editor->competitionDisplay->competitionDisplay) {
        listed.push_back(row->ID());
        teamsButtons.push_back(row->goToTeamsBtn->activeSelf());
    }
    // Whole lists are compared, so a missing, repeated or misplaced competition fails. The second
    // list shows that the button leading to the teams is on for leagues and off for cups and
    // continental competitions.
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(teamsButtons, leagues);
    ExpectGolden(GoldenDir(), "editor-main");
}

TEST_P(DataEditor, ExportNeedsADescriptionAndASignedInUser)
{
    MakeEditor();
    Show(exporter);
    // With no text the button is off; a single letter is enough to switch it on.
    EXPECT_FALSE(exporter->exportButton->interactable());
    exporter->inputField->SetText("a");
    EXPECT_TRUE(exporter->exportButton->interactable());
    exporter->inputField->SetText("Names of 2026");
    host::App::RunFrames(1);
    ExpectGolden(GoldenDir(), "editor-export");

    // The description stays filled in, so the missing user is the only thing that can stop the
    // export. The handler is called directly and must refuse by itself, because the button remains
    // usable.
    cloud->SignOut();
    exporter->OnExport();
    host::App::RunFrames(2);
    EXPECT_TRUE(exporter->IsActive());
    EXPECT_TRUE(exporter->exportButton->interactable());
    // Not even the exports folder may appear, which shows that no file was begun.
    EXPECT_FALSE(fs::exists(cloud->StorageFolder() + "/exports"));
}

// An upload that fails is told, naming its file, after the screen has gone.
TEST_P(DataEditor, AFailedExportIsToldWithItsFile)
{
    MakeEditor();
    Show(exporter);
    // A folder takes the very path where the club names are to be stored, so writing that one file
    // must fail.
    host::Files::CreateFolder(cloud->StorageFolder() + "/exports/" + cloud->CurrentUserID() + "/ClubNamesBinary.txt");
    exporter->inputField->SetText("Names");
    // The log's count runs on through the whole process, so only a rise above this number tells of
    // a new warning.
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    exporter->OnExport();
    EXPECT_TRUE(Settle([&] { return host::Log::Count(host::Log::Level::Warning) > warnings; }));
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Warning).find("ClubNamesBinary.txt"), std::string::npos);
    EXPECT_TRUE(editor->IsActive());
}

TEST_P(DataEditor, PacksAreListedUpToTheFirstNumberWithoutADescription)
{
    PutPack(1, "World names", {});
    PutPack(2, "<b>Bold</b> names", {});
    PutPack(3, "Third", {});
    // Number 4 is missing, so the listing ends there and pack 5 is never reached, though it has a
    // description.
    PutPack(5, "Beyond the gap", {});
    MakeEditor();
    ListPacks();
    EditorImport* import = importer;
    ASSERT_EQ(import->rows.size(), 3u);
    EXPECT_EQ(import->rows[0]->gameObject()->name(), "Pack 1");
    EXPECT_EQ(import->rows[2]->gameObject()->name(), "Pack 3");
    EXPECT_EQ(import->rows[1]->description->text(), "<b>Bold</b> names");
    // The description is text from storage, so its tags must appear as typed characters and not
    // style the row.
    EXPECT_FALSE(import->rows[1]->description->supportRichText());
    EXPECT_TRUE(import->rows[0]->importBtn->interactable());
    ExpectGolden(GoldenDir(), "editor-import");

    // Signed out and shown again, the screen must drop the three rows it had.
    cloud->SignOut();
    import->Dismiss();
    host::App::RunFrames(2);
    Show(import);
    // An answer that arrives late could still add rows, so the storage is left to finish before
    // the list is judged empty.
    cloud->WaitIdle();
    host::App::RunFrames(2);
    EXPECT_TRUE(import->rows.empty());
}

// A pack is applied whole or not at all: a file that does not arrive, or one entry that is not
// sound, leaves every name as it was.
TEST_P(DataEditor, APackIsAppliedOnlyWhenEveryFileArrivedAndPassed)
{
    const std::string leagueID = league->_compID;
    const std::string builtIn = CompetitionManager::GetCompetitionName(leagueID);
    // The name is changed only long enough to write it into a pack, then put back. If "R.Renamed"
    // turns up later, it can only have come from an import.
    player->_playerName = "R.Renamed";
    const std::vector<uint8_t> players = Player::SerializeEditorExportData(*player);
    player->_playerName = "A.Keeper";
    mine->_clubName = "<color=red>Loud</color>";
    const std::vector<uint8_t> taggedClubs = Club::SerializeEditorExportData(*mine);
    mine->_clubName = "Harbour Town";
    // Over the download's cap: the storage answers that it exists, the download fails.
    const auto unreachable = [&](int pack) {
        const std::string file = cloud->StorageFolder() + "/datapacks/" + std::to_string(pack) + "/ClubNamesBinary.txt";
        // One byte over the cap is enough to have the download refused.
        fs::resize_file(file, FirebaseManager::maxFileSize + 1);
    };

    // breakClubs enlarges the stored club file after it is put; applied says whether the names
    // should change; warned is a piece of text the last warning must contain when they should not.
    struct Case {
        const char* what;
        DataManager::NamePackFiles files;
        bool breakClubs;
        bool applied;
        const char* warned;
    };
    // The position gives the pack number, so these are packs 1, 2 and 3. In the two refused packs
    // the player file is sound, so an import that applied files one by one would already have
    // renamed the player.
    const Case cases[] = {
        {"competitions only", {{"CompetitionNamesBinary.txt", CompetitionNames(leagueID, "Serie Nova")}}, false, true, ""},
        {"a file lost", {{"PlayerNamesBinary.txt", players}, {"ClubNamesBinary.txt", {1}}}, true, false, "ClubNamesBinary.txt"},
        {"a tag in a name", {{"PlayerNamesBinary.txt", players}, {"ClubNamesBinary.txt", taggedClubs}}, false, false,
         "ClubNamesBinary.txt: entry 0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const int pack = static_cast<int>(i) + 1;
        PutPack(pack, c.what, c.files);
        // The file must have been put before it can be resized.
        if (c.breakClubs) unreachable(pack);
    }
    MakeEditor();
    ListPacks();
    EditorImport* import = importer;
    ASSERT_EQ(import->rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Each import ends on the main screen, so from the second round on the import screen has
        // to be shown and its rows found again.
        if (!import->IsActive()) ListPacks();
        ASSERT_EQ(import->rows.size(), std::size(cases));
        const int warnings = host::Log::Count(host::Log::Level::Warning);
        import->rows[i]->OnImport();
        // The main screen returns after a refused pack just as after an applied one, so its return
        // alone says nothing about success.
        ASSERT_TRUE(Settle([&] { return editor->IsActive(); }));
        EXPECT_EQ(player->_playerName, "A.Keeper");
        EXPECT_EQ(mine->_clubName, "Harbour Town");
        EXPECT_EQ(EditorMain::competitionNamesChanged, false) << "taken by the main screen's bring-in";
        if (c.applied) {
            EXPECT_EQ(CompetitionManager::GetCompetitionName(leagueID), "Serie Nova");
            const auto& rows = editor->competitionDisplay->competitionDisplay;
            ASSERT_FALSE(rows.empty());
            // Brazil's first league is the top row, so its text shows that the list was refreshed
            // and not just the stored name.
            EXPECT_EQ(rows.front()->competitionName->text(), "Serie Nova");
            // Takes the new name away again, as the next cases compare the league's name with the
            // built-in one.
            CompetitionManager::SetCompetitionName(leagueID, "");
        } else {
            EXPECT_EQ(CompetitionManager::GetCompetitionName(leagueID), builtIn);
            EXPECT_GT(host::Log::Count(host::Log::Level::Warning), warnings);
            EXPECT_NE(host::Log::LastMessage(host::Log::Level::Warning).find(c.warned), std::string::npos)
                << host::Log::LastMessage(host::Log::Level::Warning);
        }
    }
}

// GoogleTest expands the suite when the program starts, so this also covers the DataEditor tests
// written further down.
INSTANTIATE_TEST_SUITE_P(Layouts, DataEditor, ::testing::Bool(), [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

// The league viewer's rows type their club's name in place: a typed name is the club's at the end
// of the edit, a refused one gives the field back the club's name, and the edit button opens the
// club's overview for editing.
TEST_P(DataEditor, ALeagueRowOfTheEditorRenamesItsClub)
{
    mine->_clubName = "Harbour Town";
    rivalA->_clubName = "Quay United";
    MakeEditor();
    // The row is found by its id, since its place in the list depends on the order of countries.
    for (CompetitionEntry* row : editor->competitionDisplay->competitionDisplay)
        if (row->ID() == league->_compID) row->OnGoToLeague();
    host::App::RunFrames(3);
    ASSERT_TRUE(viewer->IsActive());
    // The chosen league is named, not shown by its id, and a trophy without a picture is no white box.
    EXPECT_EQ(viewer->_competitionDropdown->captionText()->text(), CompetitionManager::GetCompetitionName(league->_compID));
    EXPECT_FALSE(viewer->trophyImage->enabled());
    // This is a reference to the display's own list, and the row taken from it is used until the
    // end of the test. The display must therefore keep its rows when it updates its table.
    const std::vector<LeagueEntry*>& rows = viewer->_leagueDisplay->Rows();
    ASSERT_EQ(rows.size(), 2u);
    LeagueEntry* row = rows[0];
    // The club is looked up from the row, so the test does not depend on which of the two clubs
    // stands first.
    Club* club = World::ClubByID(row->clubID);
    ASSERT_NE(club, nullptr);
    ASSERT_NE(row->clubNameInput, nullptr);
    EXPECT_EQ(row->clubNameInput->text(), club->_clubName);

    struct Case {
        std::string typed;
        std::string name;
        bool refused;
    };
    // Typing stops at 64 letters; 40 accented ones are 80 bytes, more than a saved name holds.
    std::string accented;
    for (int i = 0; i < 40; ++i) accented += "\u00e9";
    // The cases build on each other, as each starts from the name the last one left. The accented
    // name is refused, so "Harbour Rovers" from the first case stays; 70 letters are cut to 64 and
    // accepted; an empty name is accepted; typing the same name twice raises no warning.
    const Case cases[] = {
        {"  Harbour Rovers ", "Harbour Rovers", false},
        {accented, "Harbour Rovers", true},
        {std::string(70, 'x'), std::string(64, 'x'), false},
        {"", "", false},
        {"Harbour Town", "Harbour Town", false},
        {"Harbour Town", "Harbour Town", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A real click at the field's centre gives it the focus, so the test also fails if
        // something covers the field.
        host::Input::InjectClick(host::RectTransform::Of(row->clubNameInput->gameObject())->WorldRect().Center());
        host::App::Step();
        ASSERT_TRUE(row->clubNameInput->isFocused());
        const int warnings = host::Log::Count(host::Log::Level::Warning);
        // Clears the field without telling its listeners, so the typed text replaces the old name
        // and is not added to it.
        row->clubNameInput->SetTextWithoutNotify("");
        host::Input::InjectText(c.typed);
        host::App::Step();
        // Return ends the edit, and only then is the name taken or refused.
        host::Input::InjectKeyPress(host::KeyCode::Return);
        host::App::Step();
        EXPECT_FALSE(row->clubNameInput->isFocused());
        EXPECT_EQ(club->_clubName, c.name);
        EXPECT_EQ(row->clubNameInput->text(), c.name);
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + (c.refused ? 1 : 0));
    }
    // The name is changed on the club and not through the field, so the update has to carry it
    // from the club to the row.
    club->_clubName = "Harbour Rovers";
    viewer->_leagueDisplay->UpdateTableDisplay();
    host::App::RunFrames(1);
    EXPECT_EQ(row->clubNameInput->text(), "Harbour Rovers");
    ExpectGolden(GoldenDir(), "editor-league");

    // The second row is used so that an edit button opening the first club would be noticed.
    host::Input::InjectClick(host::RectTransform::Of(rows[1]->editButton->gameObject())->WorldRect().Center());
    host::App::RunFrames(2);
    EXPECT_EQ(overview->club, World::ClubByID(rows[1]->clubID));
    EXPECT_TRUE(overview->IsActive());
}

// The ordinary table shows names and has no editing controls.
TEST_P(DataEditor, TheOrdinaryLeagueTableHasNoEditingControls)
{
    LeagueTable_Display* table = LeagueTable_Display::Create(screens->gameObject(), landscape);
    table->SetCountry(Country::Brazil);
    table->UpdateTableDisplay();
    // An empty table would let the loop below pass without checking a single row.
    ASSERT_FALSE(table->Rows().empty());
    for (const LeagueEntry* row : table->Rows()) {
        EXPECT_EQ(row->clubNameInput, nullptr);
        EXPECT_EQ(row->editButton, nullptr);
        EXPECT_NE(row->_clubName, nullptr);
        EXPECT_FALSE(row->runAsEditor);
    }
}
