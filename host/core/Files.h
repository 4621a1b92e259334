#pragma once

#include "host/core/FileError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

// Whole-file access for the game. Every write goes to a temporary file in the target's folder,
// is flushed to disk and renamed over the target, and the folder is flushed too, so a crash
// leaves either the old file or the new one, never half of one. Failures throw FileError.
class Files {
public:
    // --- The persistent data folder (no trailing separator).
    // Chosen once: the --data-dir option, else TREVALLO_DATA_DIR, else $XDG_DATA_HOME/trevallo,
    // else ~/.local/share/trevallo.
    static const std::string& DataFolder();
    static void SetDataFolder(const std::string& folder);
    // commandLineFolder is the --data-dir value, empty when not given.
    static std::string ResolveDataFolder(const std::string& commandLineFolder);

    // --- Whole files.
    static std::vector<uint8_t> ReadBytes(const std::string& path);
    // As UTF-8: a UTF-8 byte-order mark is dropped, a UTF-16 one (either order) decoded.
    static std::string ReadText(const std::string& path);
    // Every write goes to a temporary file, flushed, then renamed over the target. With
    // FolderSync::Later the folder's entry is left for a later flush of the folder (the last write
    // into it with Now, or a rename of the folder): a staged save flushes its folder once.
    enum class FolderSync { Now, Later };
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& data, FolderSync sync = FolderSync::Now);
    static void WriteText(const std::string& path, const std::string& text);
    static void Copy(const std::string& from, const std::string& to);
    // Returns whether a file was there; a missing file is no error.
    static bool Delete(const std::string& path);
    static bool FileExists(const std::string& path);
    // Seconds since 1/1/1970 UTC.
    static int64_t LastWriteTime(const std::string& path);

    // --- Folders.
    static bool FolderExists(const std::string& path);
    // With any missing parents; an existing folder is fine.
    static void CreateFolder(const std::string& path);
    // Names of the entries (files and folders), sorted.
    static std::vector<std::string> ListFolder(const std::string& path);
    // With everything in it; a missing folder is no error.
    static void DeleteFolder(const std::string& path);
    // In one step, flushed; `to` must not exist.
    static void RenameFolder(const std::string& from, const std::string& to);

    // --- Packed files: what ships with the game, in assets/ beside the program or TREVALLO_ASSETS.
    static const std::string& PackedFolder();
    static void SetPackedFolder(const std::string& folder);
    static bool PackedExists(const std::string& name);
    static std::vector<uint8_t> ReadPacked(const std::string& name);

    // --- Fault injection for tests. The hook is called at each stage of every write, and before
    // each folder rename (with its target) and folder deletion, and may throw to make that step
    // fail there; the target is then left as it was.
    enum class WriteStage { Open, Written, BeforeRename, FolderRename, FolderDelete };
    using WriteHook = std::function<void(const std::string& path, WriteStage stage)>;
    static void SetWriteHook(WriteHook hook);
    // Makes the nth write from now (1 = the next) fail at the given stage; later writes succeed.
    static void FailNthWrite(int nth, WriteStage stage = WriteStage::BeforeRename);
    // Forgets the folders chosen and the hook.
    static void Reset();

private:
    static void WriteAtomically(const std::string& path, const void* data, size_t size, FolderSync sync);
};

} // namespace host
