#pragma once

#include "host/core/Task.h"
#include "model/RecordStream.h"
#include "model/SavedParts.h"
#include "model/SlotManifest.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What one load tells a part, and what the part reports back to the load.
struct PartLoad {
    // The slot folder being read, ending with "/" (local loads).
    std::string folder;
    int saveVersion = 0;
    bool local = true;
    // Set by the user part when the slot holds no user: the seed world as a new game.
    bool newGame = false;
    // A cloud load's copy of the slot manifest, read first: only the files it lists belong to the
    // cloud save, and each must match its entry.
    std::optional<SlotManifest> cloudManifest;
};

// A part's file image built over several calls: where the next slice starts and the bytes
// serialised so far.
struct PartSave {
    // Records serialised per slice by the parts that keep record lists.
    size_t recordsPerSlice = 2000;
    size_t next = 0;
    std::vector<uint8_t> bytes;
};

// One piece of game state that the data store loads from a slot, saves into a slot and empties with
// the world. A registry without files has only HardReset. Parts are named rows of SavedParts.
class SavedPart {
public:
    explicit SavedPart(std::string name) : m_name(std::move(name)) {}
    virtual ~SavedPart() = default;

    const std::string& Name() const { return m_name; }
    // The part's file in a slot folder, as its row names it; empty for parts without a file.
    virtual std::string FileName() const { return std::string(SavedParts::FileOf(m_name)); }

    virtual void HardReset() {}
    // Reads the part from load.folder; throws on what it cannot read, which sends the load into
    // recovery. May wait over frames.
    virtual host::Task LoadLocal(PartLoad& /*load*/) { co_return; }
    // The same from the user's cloud storage; parts without a cloud file read nothing.
    virtual host::Task LoadCloud(PartLoad& /*load*/) { co_return; }
    // A part whose load finishes later (a download, a task of its own) reports it here; the load
    // waits for it with a time-out.
    virtual bool LoadComplete() const { return true; }
    // The part's file image, a slice per call for a save spread over frames: each call adds to
    // save.bytes, and the call that returns true has completed the image. Only reads the game;
    // throws when the part cannot be saved, which fails the whole save. The save writes the image
    // as the part's file (a part without a file writes nothing).
    virtual bool SaveSlice(PartSave& save)
    {
        save.bytes = SaveBytes();
        return true;
    }
    // The whole image in one go, for parts that do not slice it.
    virtual std::vector<uint8_t> SaveBytes() { return {}; }
    // The image written into the folder at once, on the calling thread.
    void Save(const std::string& folder);

private:
    std::string m_name;
};

// A registry that keeps no file and is only emptied with the world.
class ResetOnlyPart : public SavedPart {
public:
    ResetOnlyPart(std::string name, void (*reset)()) : SavedPart(std::move(name)), m_reset(reset) {}
    void HardReset() override { m_reset(); }
    // Also where its row names the file the registry will keep once it is saved: until then the
    // save writes none and the load reads none.
    std::string FileName() const override { return {}; }

private:
    void (*m_reset)();
};

// The cloud side of a part's load. The cloud copy's manifest, checked: load.cloudManifest and the
// save version. A download of one slot file, in memory: none for a file the manifest does not
// list; throws when a listed file does not arrive or is not the file listed. Whether the cloud
// copy holds a file.
host::Task DownloadSlotManifest(PartLoad& load);
host::Task DownloadSlotFile(const PartLoad& load, const std::string& fileName,
                            std::optional<std::vector<uint8_t>>& bytes);
host::Task CloudSlotFileExists(const PartLoad& load, const std::string& fileName, bool& exists);

// The next slice of a list of records (pointers to records with Serialise) into save.bytes, the
// bytes of their Serialize one after another; true once the list is done.
template <typename List>
bool SerializeSlice(const List& records, PartSave& save)
{
    const size_t end = std::min(records.size(), save.next + std::max<size_t>(save.recordsPerSlice, 1));
    BinaryWriter writer(std::move(save.bytes));
    for (; save.next < end; ++save.next) AppendRecord(writer, *records[save.next]);
    save.bytes = writer.Take();
    return save.next >= records.size();
}
