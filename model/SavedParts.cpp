/*
 * Keeps the fixed name tables that order loading, saving and resetting, and one process-wide map
 * from a name to the part registered for it. Register checks a part's name against the tables
 * before it enters the map, and lookups return the part or null. The rest writes a part's image
 * into a folder and fetches slot files from the cloud. There the manifest has to be downloaded
 * first, since the two file functions consult the copy it leaves in the load and request nothing
 * without it.
 */
#include "model/SavedParts.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "host/core/Files.h"
#include "model/DataManager.h"
#include "model/SaveVersions.h"
#include "model/SavedPart.h"
#include "services/FirebaseManager.h"

namespace {

std::map<std::string, SavedPart*, std::less<>>& Parts()
{
    // Built on first use, so a part registered during static initialisation finds the map ready.
    // The map does not own the parts: one must be unregistered before it is destroyed.
    static std::map<std::string, SavedPart*, std::less<>> parts;
    return parts;
}

bool Contains(const std::vector<std::string_view>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

const std::vector<std::string_view>& SavedParts::LoadOrder()
{
    static const std::vector<std::string_view> order = {
        "User",           "Staff", "Clubs",      "Players", "GameDate", "StaffMarket",
        "TransferMarket", "Mail",  "TickerTape", "Rewards", "Fixtures"};
    return order;
}

// GameDate is loaded and reset but has no row here.
const std::vector<std::string_view>& SavedParts::SaveOrder()
{
    // The user record goes after the world it refers to.
    static const std::vector<std::string_view> order = {"Players",     "Clubs",          "Staff", "Fixtures",
                                                        "User",        "StaffMarket",    "TransferMarket",
                                                        "Mail",        "TickerTape",     "Rewards"};
    return order;
}

const std::vector<std::string_view>& SavedParts::ResetOrder()
{
    static const std::vector<std::string_view> order = {
        "User",        "Players",        "Staff", "Clubs",      "GameDate", "MailCounter",
        "Construction", "Jobs",          "StaffMarket", "TransferMarket", "Mail", "TickerTape",
        "Rewards",     "Competitions",   "Fixtures", "Youth",   "WarningPopUps", "MatchEngine"};
    return order;
}

std::vector<std::string_view> SavedParts::AllNames()
{
    // A copy, so that adding the reset-only rows leaves the load table alone: 11 load rows plus 7
    // more give 18. SaveOrder is not consulted, so a name added only there would be refused by
    // Register.
    std::vector<std::string_view> names = LoadOrder();
    for (std::string_view name : ResetOrder())
        if (!Contains(names, name)) names.push_back(name);
    return names;
}

std::string_view SavedParts::FileOf(std::string_view name)
{
    static const std::map<std::string_view, std::string_view> files = {
        {"User", DataManager::kUserFile},
        {"Staff", DataManager::kStaffFile},
        {"Clubs", DataManager::kClubsFile},
        {"Players", DataManager::kPlayersFile},
        {"StaffMarket", "StaffTransfers.txt"},
        {"TransferMarket", "PlayerTransfers.txt"},
        {"Mail", "Mailbox.txt"},
        {"TickerTape", "TickerMessage.txt"},
        {"Fixtures", "FixturesBinary.trv"},
    };
    auto it = files.find(name);
    return it == files.end() ? std::string_view() : it->second;
}

bool SavedParts::IsStorePart(std::string_view name)
{
    return name == "User" || name == "Staff" || name == "Clubs" || name == "Players" || name == "GameDate";
}

void SavedParts::Register(SavedPart& part)
{
    const std::string& name = part.Name();
    if (!Contains(AllNames(), name)) throw std::logic_error("No saved part is named " + name);
    if (IsStorePart(name)) throw std::logic_error("The data store provides the saved part " + name);
    // try_emplace keeps an existing entry, so comparing its pointer tells a harmless repeat from a
    // second part claiming the row.
    auto [it, added] = Parts().try_emplace(name, &part);
    if (!added && it->second != &part) throw std::logic_error("The saved part " + name + " is registered twice");
}

void SavedParts::Unregister(std::string_view name)
{
    // Removes whichever part holds the row; a name with no entry is ignored.
    auto it = Parts().find(name);
    if (it != Parts().end()) Parts().erase(it);
}

SavedPart* SavedParts::Find(std::string_view name)
{
    auto it = Parts().find(name);
    return it == Parts().end() ? nullptr : it->second;
}

std::vector<std::string> SavedParts::Registered()
{
    std::vector<std::string> names;
    for (std::string_view name : AllNames())
        if (Find(name)) names.emplace_back(name);
    return names;
}

void SavedPart::Save(const std::string& folder)
{
    PartSave save;
    // Each call continues from save.next. A part using SerializeSlice with 4500 records and the
    // default 2000 per slice stops at 2000, 4000 and 4500, and the third call returns true.
    while (!SaveSlice(save)) {
    }
    // The names are simply joined, so folder must end with a separator.
    if (!FileName().empty()) host::Files::WriteBytes(folder + FileName(), save.bytes);
}

namespace {

// One own-flag download of the user's cloud save folder; null when it failed.
host::Task DownloadCloudFile(const std::string& fileName, std::shared_ptr<const std::vector<uint8_t>>& bytes)
{
    // Both parameters are references used after the wait, so the caller must keep them alive until
    // the task ends, as awaiting it directly does.
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud) throw std::runtime_error("the cloud service is not there");
    cloud->FireBaseDownLoadFromCloud(fileName, FirebaseManager::FileType::SaveGame);
    co_await host::WaitUntil([cloud] { return !cloud->CloudResultsPending(); });
    bytes = cloud->GetCloudBinary();
}

} // namespace

host::Task DownloadSlotManifest(PartLoad& load)
{
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    co_await DownloadCloudFile(SlotManifest::FileName, bytes);
    if (!bytes) throw std::runtime_error("the cloud save has no slot manifest");
    SlotManifest manifest = SlotManifest::Parse(*bytes);
    if (!manifest.complete) throw std::runtime_error("the cloud save was cut off");
    // With kCurrent at 6, versions 0 to 6 pass and 7 is refused.
    if (manifest.version < 0 || manifest.version > SaveVersion::kCurrent)
        throw std::runtime_error("the cloud save's version " + std::to_string(manifest.version) +
                                 " is not one this game reads");
    if (!manifest.Lists(DataManager::kUserFile)) throw std::runtime_error("the cloud save has no user record");
    // The load is changed only once every check has passed, so a throw leaves it as it was.
    load.saveVersion = manifest.version;
    load.cloudManifest = std::move(manifest);
}

host::Task DownloadSlotFile(const PartLoad& load, const std::string& fileName,
                            std::optional<std::vector<uint8_t>>& bytes)
{
    // A file the manifest does not list is left over from another save: never read.
    if (!load.cloudManifest || !load.cloudManifest->Lists(fileName)) co_return;
    std::shared_ptr<const std::vector<uint8_t>> downloaded;
    co_await DownloadCloudFile(fileName, downloaded);
    if (!downloaded) throw std::runtime_error("the download failed");
    const std::string mismatch = load.cloudManifest->Mismatch(fileName, *downloaded);
    if (!mismatch.empty()) throw std::runtime_error(mismatch);
    // Set only after the content matched its entry. An unlisted file leaves bytes untouched, so
    // the caller should pass it in empty.
    bytes = *downloaded;
}

host::Task CloudSlotFileExists(const PartLoad& load, const std::string& fileName, bool& exists)
{
    // False without an exception means the file is unlisted or there is no cloud service; a listed
    // file that the service does not find throws instead.
    exists = false;
    if (!load.cloudManifest || !load.cloudManifest->Lists(fileName)) co_return;
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud) co_return;
    cloud->DoesCloudSaveExist(fileName, FirebaseManager::FileType::SaveGame);
    co_await host::WaitUntil([cloud] { return !cloud->CloudResultsPending(); });
    exists = cloud->CloudqueryResults();
    if (!exists) throw std::runtime_error("is listed in the slot manifest but missing from the cloud");
}
