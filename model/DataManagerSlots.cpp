// Which slot holds the game: each slot is judged by its own manifest, so a lost or damaged
// preferences file, a half-written slot or a slot mixing two saves never decides what is loaded.
#include "model/DataManager.h"

#include <algorithm>
#include <stdexcept>

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "model/PrefKeys.h"
#include "model/SavedParts.h"
#include "model/SlotManifest.h"

namespace {

constexpr int kSlots = 3; // the two save slots and the rollback slot

bool HasFiles(const std::string& folder)
{
    if (!host::Files::FolderExists(folder)) return false;
    for (const std::string& name : host::Files::ListFolder(folder))
        if (host::Files::FileExists(folder + name)) return true;
    return false;
}

// The manifest of a save that was written to its end; a damaged one or a save's first mark is none.
std::optional<SlotManifest> ReadManifest(const std::string& folder)
{
    try {
        std::optional<SlotManifest> m = SlotManifest::Read(folder);
        if (m && !m->complete) return std::nullopt;
        return m;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The names of a write's temporary files (host::Files writes "name.tmp-XXXXXX" and renames it).
bool IsTemporaryFile(const std::string& name) { return name.find(".tmp-") != std::string::npos; }

} // namespace

int DataManager::ChooseStartSlot()
{
    // The slot "LastSave" names is taken when it holds anything: a save of this kind or an older
    // one (read as before), or a rollback. A failed save leaves "LastSave" at the slot it did not
    // touch, so this loads the last save that reported success.
    const int last = PrefKeys::LastSave.Get();
    if (last >= 1 && last <= kSlots && HasFiles(SlotFolder(last))) return last;
    // Otherwise (no preferences, or a slot emptied since) the newest save on disk.
    int best = last;
    int64_t bestGeneration = -1;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (const auto m = ReadManifest(SlotFolder(slot)); m && m->generation > bestGeneration) {
            best = slot;
            bestGeneration = m->generation;
        }
    return best;
}

std::optional<int> DataManager::NewestWholeSlot() const
{
    std::vector<std::pair<int64_t, int>> candidates;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string folder = SlotFolder(slot);
        if (std::find(m_failedFolders.begin(), m_failedFolders.end(), folder) != m_failedFolders.end()) continue;
        if (const auto m = ReadManifest(folder)) candidates.emplace_back(m->generation, slot);
    }
    std::sort(candidates.rbegin(), candidates.rend());
    for (const auto& [generation, slot] : candidates)
        if (ReadManifest(SlotFolder(slot))->Mismatch(SlotFolder(slot)).empty()) return slot;
    return std::nullopt;
}

int64_t DataManager::NewestGeneration()
{
    int64_t newest = 0;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (const auto m = ReadManifest(SlotFolder(slot))) newest = std::max(newest, m->generation);
    return newest;
}

int DataManager::CheckSlot(const std::string& folder, int saveVersion) const
{
    const std::optional<SlotManifest> manifest = SlotManifest::Read(folder);
    if (!manifest) {
        // Written before slots had manifests (or a copy of the cloud's): read as it is, but a slot
        // with files and no user record was cut short, it is no new game.
        const bool hasUser = host::Files::FileExists(folder + kUserFile) || host::Files::FileExists(folder + TRVUser::JsonFileName);
        if (folder != SlotFolder(0) && !hasUser && HasFiles(folder)) throw std::runtime_error("the slot has no user record");
        return saveVersion;
    }
    if (!manifest->complete) throw std::runtime_error("the save into this slot was cut off");
    if (!manifest->Lists(kUserFile)) throw std::runtime_error("the slot manifest names no user record");
    const std::string mismatch = manifest->Mismatch(folder);
    if (!mismatch.empty()) throw std::runtime_error("the slot does not match its manifest: " + mismatch);
    return manifest->version;
}

void DataManager::RemoveLeftoverTemporaryFiles()
{
    for (int slot = 0; slot <= kSlots; ++slot) {
        const std::string folder = SlotFolder(slot);
        if (!host::Files::FolderExists(folder)) continue;
        try {
            for (const std::string& name : host::Files::ListFolder(folder))
                if (IsTemporaryFile(name) && host::Files::FileExists(folder + name)) host::Files::Delete(folder + name);
        } catch (const std::exception& e) {
            host::Log::Error(std::string("Leftover temporary files could not be removed: ") + e.what());
        }
    }
}

std::string DataManager::StagingFolder(int slot) { return SlotFolder(0) + std::to_string(slot) + ".new/"; }

std::string DataManager::ReplacedFolder(int slot) { return SlotFolder(0) + std::to_string(slot) + ".old/"; }

void DataManager::PutSlotInPlace(int slot)
{
    // Only between the two renames is the slot's older save not in its own folder; it is whole
    // beside it all the same.
    const std::string folder = SlotFolder(slot);
    const std::string replaced = ReplacedFolder(slot);
    host::Files::DeleteFolder(replaced);
    if (host::Files::FolderExists(folder)) host::Files::RenameFolder(folder, replaced);
    host::Files::RenameFolder(StagingFolder(slot), folder);
    host::Files::DeleteFolder(replaced);
}

void DataManager::FinishInterruptedSaves()
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string folder = SlotFolder(slot);
        const std::string staged = StagingFolder(slot);
        const std::string replaced = ReplacedFolder(slot);
        try {
            const std::optional<SlotManifest> manifest = ReadManifest(staged);
            if (host::Files::FolderExists(staged) && manifest && manifest->Mismatch(staged).empty()) {
                PutSlotInPlace(slot);
                continue;
            }
            host::Files::DeleteFolder(staged);
            if (!host::Files::FolderExists(folder) && host::Files::FolderExists(replaced)) host::Files::RenameFolder(replaced, folder);
            host::Files::DeleteFolder(replaced);
        } catch (const std::exception& e) {
            host::Log::Error(std::string("A save cut off on its way could not be tidied: ") + e.what());
        }
    }
}
