#pragma once

#include "model/SavedPart.h"
#include "model/SlotManifest.h"

#include <string>
#include <string_view>
#include <vector>

class DataManager;

// One save of the game into the next slot, done a step at a time: the checks and the slot's mark,
// each part in slices followed by its entry in the manifest, then the manifest, then the
// preferences that make the slot the current one. Until that last step the last complete slot stays
// current. A failing step throws "Game save failed due to: " and the cause, with the last complete
// slot current again; the run is then over. The world must not change between steps.
class SaveRun {
public:
    // Records of a list serialised per step: a few milliseconds of the seed world's players.
    static inline size_t RecordsPerSlice = 1000;

    explicit SaveRun(DataManager& store);
    SaveRun(const SaveRun&) = delete;
    SaveRun& operator=(const SaveRun&) = delete;

    // Does the next step; true once the save is over.
    bool Step();
    bool Done() const { return m_stage == Stage::Done; }
    // What the next step works on: "Begin", a part's name, "Manifest", "Preferences" or "Done".
    std::string_view StageName() const;

private:
    enum class Stage { Begin, Parts, Manifest, Preferences, Done };

    void Begin();
    void SavePartStep();
    void WriteManifest();
    void MakeCurrent();
    [[noreturn]] void Fail(const std::exception& cause);

    DataManager& m_store;
    Stage m_stage = Stage::Begin;
    int m_previous = 0;
    int m_target = 0;
    int m_failedWritesBefore = 0;
    std::string m_folder;
    SlotManifest m_manifest;
    std::vector<SavedPart*> m_parts;
    size_t m_part = 0;
    // The part in hand: its slices so far, and whether its file is written and awaits its read-back.
    PartSave m_slice;
    bool m_partStarted = false;
    bool m_partWritten = false;
};
