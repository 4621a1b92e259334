#pragma once

#include <cstdint>
#include <string>

namespace host {

// The key-value preference store: ints, floats and texts by key, kept in "prefs.json" in the data
// folder. Read from disk on first use; changes reach the disk on Save. A damaged file is reported
// and treated as empty. A key holds one type: reading it as another type gives the default.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes every key to disk (atomically). A failure is logged and leaves the old file.
    static bool Save();

    // The file as the values stand now, to be written later or on another thread: later changes
    // are not in it.
    struct Snapshot {
        std::string folder;
        std::string path;
        std::string text;
        uint64_t order = 0;
    };
    static Snapshot TakeSnapshot();
    // Writes a snapshot unless one taken after it has been written already, so an older snapshot
    // never replaces a newer file; false when it was passed over so. Safe on any thread; throws when
    // the file cannot be written.
    static bool WriteSnapshot(const Snapshot& snapshot);
    // Whether a snapshot taken after this one has been written (by Save or WriteSnapshot).
    static bool NewerWritten(uint64_t order);

    // Forgets what is in memory; the next use reads the file again (a restart of the app).
    static void Reset();

    static std::string FilePath();
};

} // namespace host
