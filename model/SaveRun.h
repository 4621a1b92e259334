#pragma once

#include "model/SavedPart.h"
#include "model/SlotManifest.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class DataManager;

// The disk work of a save, one job at a time: on a thread of its own for a save spread over
// frames, so that no write, flush or read-back holds up a frame; else at once on the caller's
// thread. A job touches only the disk and what was handed to it.
class SaveDisk {
public:
    explicit SaveDisk(bool ownThread);
    // Waits for the job in hand, then ends the thread.
    ~SaveDisk();
    SaveDisk(const SaveDisk&) = delete;
    SaveDisk& operator=(const SaveDisk&) = delete;

    // No other job may be in hand. Without a thread of its own the job runs now and its error
    // is raised here.
    void Start(std::function<void()> job);
    // Whether no job is in hand any more, waiting for it when wait is set; the error of a job
    // that failed is raised here, once.
    bool Idle(bool wait);
    // Seconds callers of Idle have spent waiting for jobs, since the start: a save on the
    // simulated clock waits for its disk every step, which a frame on the wall's clock never does.
    static double SecondsWaited();

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_job;
    bool m_busy = false;
    bool m_stop = false;
    std::exception_ptr m_error;
    std::thread m_thread;
    static inline double s_secondsWaited = 0.0;
};

// One save of the game into the next slot, done a step at a time: the checks and the slot's mark,
// each part serialised in slices and then written with its entry in the manifest, then the
// manifest, then the preferences that make the slot the current one. Until that last step the last
// complete slot stays current. A failing step throws "Game save failed due to: " and the cause,
// with the last complete slot current again; the run is then over. The world is only read, on the
// caller's thread, and must not change between steps.
class SaveRun {
public:
    // Records of a list serialised per step: a few milliseconds of the seed world's players.
    static inline size_t RecordsPerSlice = 1000;

    // overFrames: the disk work goes to a thread of its own, and a step that finds it still busy
    // does nothing more.
    SaveRun(DataManager& store, bool overFrames);
    SaveRun(const SaveRun&) = delete;
    SaveRun& operator=(const SaveRun&) = delete;

    // Does the next step; true once the save is over. With waitForDisk a step waits for the disk
    // work in hand instead of returning.
    bool Step(bool waitForDisk = false);
    bool Done() const { return m_stage == Stage::Done; }
    // What the next step works on: "Begin", a part's name, "Manifest", "Preferences" or "Done".
    std::string_view StageName() const;
    // Whether the slot is complete and the preferences that make it current are being written.
    bool MakingCurrent() const { return m_stage == Stage::Closing; }

private:
    // Closing: the preferences are being written.
    enum class Stage { Begin, Parts, Manifest, Preferences, Closing, Done };

    void Begin();
    void SavePartStep();
    void WriteManifest();
    void MakeCurrent();
    void Close();
    [[noreturn]] void Fail(const std::exception& cause);

    DataManager& m_store;
    Stage m_stage = Stage::Begin;
    int m_previous = 0;
    int m_target = 0;
    int m_failedWritesBefore = 0;
    std::string m_folder;
    // Its files are added by the disk jobs; read here only while the disk is idle.
    SlotManifest m_manifest;
    std::vector<SavedPart*> m_parts;
    size_t m_part = 0;
    // The image of the part in hand so far.
    PartSave m_slice;
    // The snapshot of the preferences that makes the slot current.
    uint64_t m_preferences = 0;
    // Last: it is ended first, while what its job refers to still exists.
    SaveDisk m_disk;
};
