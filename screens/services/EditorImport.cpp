/*
 * Lists the name packs in the cloud and imports the one the user picks. Bringing the panel in
 * starts a coroutine that probes numbered folders and collects the hits in a shared Listing, which
 * Update turns into rows. A row downloads its own description, then on a press fetches the pack's
 * name files and hands them to DataManager together. Cloud callbacks touch just the shared answer
 * objects, under a lock or through atomics, while coroutines and Update do the work on rows and
 * panels. Those objects are held by shared pointers, so a late answer still has somewhere to go
 * when the screen has gone.
 */
#include "screens/services/EditorImport.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Task.h"
#include "host/core/Utf8.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/BinaryReader.h"
#include "model/DataManager.h"
#include "model/Utils.h"
#include "screens/services/EditorMain.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/FitTexts.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Doubles as the marker of a pack: a numbered folder without this file counts as the end of the
// list.
constexpr const char* kDescriptionFile = "Description.txt";
constexpr const char* kPackFolder = "datapacks";
constexpr const char* kNameFiles[] = {"PlayerNamesBinary.txt", "StaffNamesBinary.txt", "ClubNamesBinary.txt",
                                      "CompetitionNamesBinary.txt"};
// Shown while the description is on its way, and left standing when it can't be downloaded or
// read.
constexpr const char* kUnknownDescription = "...";

ui::ScreenLayout MakeRowLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "ImportEntry" : "ImportEntryPort";
    layout.root = MakePart(PartKind::Image, "Pack Row", ui::ListRow(landscape ? 60.0f : 84.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, "Pack Row Description", Between({0.02f, 0}, {0.76f, 1})).Style("Body"),
        MakePart(PartKind::Button, "Pack Row Import", Between({0.78f, 0.1f}, {0.99f, 0.9f})).Term("Import").Sprite("RoundedPanel").Style("ButtonGold"),
    });
    // Must match the button's part name above, which ImportEntry::Create binds its action to.
    layout.handlers = {"Pack Row Import"};
    return layout;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a gap of 0.01 between the bar and the list.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "Editor Import" : "Editor Import Port";
    layout.root = MakePart(PartKind::Image, "Editor Import", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Editor Import", "ImportNames", landscape),
        MakePart(PartKind::Rect, "dataSets", Between({0.01f, 0.01f}, {0.99f, top})),
    });
    layout.handlers = {"Editor Import Back"};
    return layout;
}

// The description file: a 16-bit byte count, then that many bytes of UTF-8. None when the file is
// cut short or its text is no UTF-8; it is shown literally.
std::optional<std::string> ReadDescription(const FirebaseManager::Bytes& file)
{
    // A count that runs past the end of the file surfaces as a RecordError, which is turned into
    // "no description" so that one bad pack doesn't disturb the list.
    try {
        BinaryReader reader(file, 0);
        std::string text = reader.ReadString();
        if (!host::Utf8::IsValid(text)) return std::nullopt;
        return text;
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

} // namespace

// ---- A pack's row

const ui::ScreenLayout& ImportEntry::Layout(bool landscape)
{
    // Both layouts are built once, on first use, and live on, so the returned reference stays
    // valid.
    static const ui::ScreenLayout wide = MakeRowLayout(true);
    static const ui::ScreenLayout tall = MakeRowLayout(false);
    return landscape ? wide : tall;
}

ImportEntry* ImportEntry::Create(host::GameObject* parent, int number, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<ImportEntry>();
    row->description = built.Get<host::Text>("Pack Row Description");
    // A pack's words are shown as they are: no tag of theirs restyles the list.
    row->description->SetSupportRichText(false);
    row->importBtn = built.Get<host::Button>("Pack Row Import");
    built.Bind("Pack Row Import", [row] { row->OnImport(); });
    // Rows share one layout and would otherwise share their names too. The third row becomes "Pack
    // 3" and its button "Pack 3 Import".
    const std::string name = "Pack " + std::to_string(number);
    built.root()->SetName(name);
    built.Find("Pack Row Import")->SetName(name + " Import");
    FitTexts(built.root());
    return row;
}

void ImportEntry::SetEntryInfo(const std::string& infoDescription, const Folder& folderRef, BasePanel* parent)
{
    // The listing's description is the storage's metadata; the row shows the pack's own file.
    (void)infoDescription;
    description->SetText("");
    entryFolder = folderRef;
    parentPanel = parent;
    descriptionStr = kUnknownDescription;
    // Stays off until SetUpTask is done. Set-up and import share one pending flag and one result
    // slot in m_answers, so they must not overlap.
    importBtn->SetInteractable(false);
    StartCoroutine(SetUpTask());
}

// Fills `bytes` with the file, or leaves it empty on any failure. It is a reference written after
// suspension, so the caller must keep the target alive by awaiting this task; the name is taken by
// value for the same reason.
host::Task ImportEntry::Download(std::string filename, std::optional<FirebaseManager::Bytes>& bytes)
{
    bytes.reset();
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud || !entryFolder) co_return;
    // The callbacks hold this copy and not the row, so an answer that comes after the row is
    // destroyed writes to live memory.
    const std::shared_ptr<CloudAnswers> answers = m_answers;
    // Raised before the request goes out: an answer given at once would otherwise be overwritten
    // and the wait below would never end.
    answers->cloudDownLoadPending.store(true, std::memory_order_release);
    const auto answer = [answers](std::optional<FirebaseManager::Bytes> data) {
        {
            const std::lock_guard<std::mutex> hold(answers->lock);
            answers->cloudBinary = std::move(data);
        }
        // Lowered after the data is stored. The release here pairs with the acquire in the wait
        // loop, so whoever sees the flag down also sees the data.
        answers->cloudDownLoadPending.store(false, std::memory_order_release);
    };
    cloud->FireBaseDownLoadFromCloudFromFolder(
        [answer](const FirebaseManager::Bytes& data) { answer(data); }, [answer] { answer(std::nullopt); },
        filename, *entryFolder);
    while (answers->cloudDownLoadPending.load(std::memory_order_acquire)) co_await host::NextFrame();
    const std::lock_guard<std::mutex> hold(answers->lock);
    bytes = std::move(answers->cloudBinary);
    // A moved-from optional still holds a value, so it is emptied explicitly and no later download
    // can mistake it for its own.
    answers->cloudBinary.reset();
}

host::Task ImportEntry::SetUpTask()
{
    co_await Download(kDescriptionFile, m_descriptionFile);
    if (m_descriptionFile)
        if (std::optional<std::string> text = ReadDescription(*m_descriptionFile)) descriptionStr = *text;
    // Enabled whether or not the description arrived; the import fetches the name files on its
    // own.
    importBtn->SetInteractable(true);
    host::Log::Info("Name pack ready: " + descriptionStr);
}

void ImportEntry::OnImport()
{
    // A second press during an import is ignored, as two runs would share the same answer slots.
    if (m_importing) return;
    PanelManager::ShowImportingMessage();
    importBtn->SetInteractable(false);
    // Set before the coroutine starts because EndImport clears it; a run that ends without waiting
    // then can't leave it set.
    m_importing = true;
    StartCoroutine(ImportTask());
}

// Works through the name files one after another: ask whether it exists, then download it. Nothing
// is applied until all of them are in memory, so leaving midway changes no names.
host::Task ImportEntry::ImportTask()
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    DataManager::NamePackFiles files;
    const std::shared_ptr<CloudAnswers> answers = m_answers;
    for (const char* file : kNameFiles) {
        answers->cloudDownLoadPending.store(true, std::memory_order_release);
        const auto answer = [answers](bool found) {
            // The result goes in before the pending flag drops, so the loop below never reads the
            // previous file's answer.
            answers->cloudqueryResults.store(found, std::memory_order_release);
            answers->cloudDownLoadPending.store(false, std::memory_order_release);
        };
        if (cloud && entryFolder)
            cloud->DoesCloudSaveExist(*entryFolder, file, [answer] { answer(true); }, [answer] { answer(false); });
        else
            answer(false);
        while (answers->cloudDownLoadPending.load(std::memory_order_acquire)) co_await host::NextFrame();
        // A pack need not hold all four files. One with just player and club names reaches
        // ImportNames with those two, plus the description if it was downloaded.
        if (!answers->cloudqueryResults.load(std::memory_order_acquire)) continue;
        std::optional<FirebaseManager::Bytes> bytes;
        co_await Download(file, bytes);
        // A pack half downloaded is no pack: nothing of it is applied.
        if (!bytes) {
            host::Log::Warning(std::string("Name pack not applied: ") + file + " could not be downloaded");
            EndImport("ImportDownloadFailed", file);
            co_return;
        }
        files[file] = std::move(*bytes);
    }
    // The description is checked with the rest: a pack is sound as a whole or not at all.
    if (m_descriptionFile) files[kDescriptionFile] = *m_descriptionFile;
    // An empty string means the names were accepted; anything else is the reason, which is shown
    // in the warning.
    const std::string refused = DataManager::Instance ? DataManager::Instance->ImportNames(files) : "Name pack rejected: no world";
    if (!refused.empty()) {
        EndImport("ImportRejected", refused);
        co_return;
    }
    EditorMain::competitionNamesChanged = true;
    // The empty term means success: no warning, but the notice still goes and the screen still
    // closes.
    EndImport("", "");
}

// The common end of an import, good or bad. `detail` is put into the localised warning: the file's
// name after a failed download, the reason after a refusal.
void ImportEntry::EndImport(const std::string& warningTerm, const std::string& detail)
{
    // Cleared before the panel goes back, so the OnDisable that leaving brings finds no import
    // left to end.
    m_importing = false;
    PanelManager::DismissProcessingMessage();
    if (PanelManager* manager = PanelManager::Instance.Get(); manager && !warningTerm.empty())
        manager->ShowWarning("Import", Utils::StringFormat(host::Localisation::Get(warningTerm), detail), -1, false, false);
    if (parentPanel) parentPanel->GoToLastPanel();
}

void ImportEntry::Update()
{
    // SetUpTask changes just the string; the label follows here, and is touched only when the two
    // differ.
    if (description->text() != descriptionStr) description->SetText(descriptionStr);
}

// Leaving the screen ends the import with it; the notice that waits for it goes too.
void ImportEntry::OnDisable()
{
    if (!m_importing) return;
    m_importing = false;
    PanelManager::DismissProcessingMessage();
}

// ---- The list of packs

const ui::ScreenLayout& EditorImport::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void EditorImport::Register()
{
    for (bool landscape : {true, false}) {
        ui::DeclaredScreens::Register(Layout(landscape));
        ui::DeclaredScreens::Register(ImportEntry::Layout(landscape));
    }
}

EditorImport* EditorImport::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the list and the back button are wired, so the panel does not go live
    // with dataSets unset.
    root->SetActive(false);
    auto* panel = root->AddComponent<EditorImport>();
    ClubScreenParts::ShowUserClubBadge(built, "Editor Import");
    // Remembered because rows are built later, as packs are found, and need the same orientation.
    panel->landscape = landscape;
    panel->dataSets = EditorMain::MakeList(built.Find("dataSets"));
    built.Bind("Editor Import Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void EditorImport::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Other calls keep the present list; a call by the manager starts the search afresh.
    if (!calledByManager) return;
    elementsCreated = 0;
    // Stops the earlier search after its current probe. It keeps its own Listing, so a late hit
    // lands there and not in the new list.
    if (m_listing) m_listing->continueFileSearch.store(false, std::memory_order_release);
    // Replaced together with the zeroed elementsCreated, which is an index into this listing's
    // exports.
    m_listing = std::make_shared<Listing>();
    ClearEntries();
    StartCoroutine(ListingTask(m_listing));
}

void EditorImport::ClearEntries()
{
    dataSets->ClearList(false);
    // The rows are plain pointers, so the vector is emptied as soon as their objects are
    // destroyed. Numbering then restarts at 1.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) host::Object::Destroy((*row)->gameObject());
    rows.clear();
}

host::Task EditorImport::ListingTask(std::shared_ptr<Listing> listing)
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    // Signed out, the list simply stays empty.
    if (!cloud || !cloud->IsSignedIn()) co_return;
    const FirebaseManager::StorageRef packs = cloud->GetFirebaseRootStorageRef().Child(kPackFolder);
    listing->continueFileSearch.store(true, std::memory_order_release);
    // Packs are numbered from 1 without gaps. With folders 1, 2 and 4, the probe for 3 fails and 4
    // is never asked for.
    for (int n = 1; listing->continueFileSearch.load(std::memory_order_acquire); ++n) {
        listing->cloudResultsPending.store(true, std::memory_order_release);
        DoesDataSetExist(
            packs.Child(std::to_string(n)),
            [listing](const std::string& text, const FirebaseManager::StorageRef& folder) { DataSetExists(*listing, text, folder); },
            [listing] { DataSetDoesntExists(*listing); }, kDescriptionFile);
        while (listing->cloudResultsPending.load(std::memory_order_acquire)) co_await host::NextFrame();
    }
}

// Two steps: a download URL proves that the file exists, then its metadata gives the description.
// One of the two callbacks is called at the end, and a failure in either step counts as not found.
void EditorImport::DoesDataSetExist(const FirebaseManager::StorageRef& dataSetRef,
                                    std::function<void(const std::string&, const FirebaseManager::StorageRef&)> fileExists,
                                    std::function<void()> fileNotFound, const std::string& filename)
{
    using Outcome = host::CloudService::Outcome;
    host::CloudService& storage = host::CloudService::Current();
    const std::string path = dataSetRef.Child(filename).path;
    // The service is captured by reference and used again in the answer, so it must outlive the
    // request.
    storage.GetDownloadUrl(path, [&storage, path, dataSetRef, fileExists = std::move(fileExists),
                                  fileNotFound = std::move(fileNotFound)](const Outcome& found, const std::string&) {
        if (!found.Done()) {
            if (fileNotFound) fileNotFound();
            return;
        }
        storage.GetMetadata(path, [dataSetRef, fileExists, fileNotFound](const Outcome& read,
                                                                         const host::CloudService::StorageMetadata& metadata) {
            if (!read.Done()) {
                if (fileNotFound) fileNotFound();
                return;
            }
            const auto text = metadata.custom.find(FirebaseManager::descriptionMetaName);
            // A file without the description entry still counts as a pack, with an empty text.
            if (fileExists) fileExists(text == metadata.custom.end() ? std::string() : text->second, dataSetRef);
        });
    });
}

void EditorImport::DataSetExists(Listing& listing, const std::string& infoDescription,
                                 const FirebaseManager::StorageRef& folderRef)
{
    {
        const std::lock_guard<std::mutex> hold(listing.lock);
        listing.exports.push_back({infoDescription, folderRef});
    }
    // Lowered after the push, so the next probe starts with this pack already stored and the list
    // keeps the folder order.
    listing.cloudResultsPending.store(false, std::memory_order_release);
}

void EditorImport::DataSetDoesntExists(Listing& listing)
{
    // Must come before the pending flag drops: a loop released first could see the search still on
    // and probe another number.
    listing.continueFileSearch.store(false, std::memory_order_release);
    listing.cloudResultsPending.store(false, std::memory_order_release);
}

std::vector<EditorImport::ExportedData> EditorImport::Exports() const
{
    if (!m_listing) return {};
    const std::lock_guard<std::mutex> hold(m_listing->lock);
    return m_listing->exports;
}

// A row with no folder: its download returns at once, so it keeps the placeholder text. It isn't
// in the exports, so elementsCreated doesn't count it.
void EditorImport::OnTestBtn() { AddRow({"a test", std::nullopt}); }

void EditorImport::AddRow(const ExportedData& data)
{
    ImportEntry* row = ImportEntry::Create(dataSets->gameObject(), static_cast<int>(rows.size()) + 1, landscape);
    row->SetEntryInfo(data.infoDescription, data.folderRef, this);
    rows.push_back(row);
    dataSets->AddItem(row->gameObject());
}

void EditorImport::Update()
{
    BasePanel::Update();
    if (!m_listing) return;
    std::vector<ExportedData> added;
    {
        const std::lock_guard<std::mutex> hold(m_listing->lock);
        // Takes just the packs without a row. With 2 rows made and 5 exports found, the last 3 are
        // copied and the count ends at 5. The rows are built after the lock is released, so a
        // cloud answer needn't wait for them.
        added.assign(m_listing->exports.begin() + elementsCreated, m_listing->exports.end());
    }
    for (const ExportedData& data : added) {
        AddRow(data);
        ++elementsCreated;
    }
}
