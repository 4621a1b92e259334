/*
 * Reads, writes, lists, renames and deletes files and folders through POSIX calls and
 * std::filesystem, and works out where the data and packed folders are. A write goes to a
 * temporary file beside its target, is flushed, and is renamed over the target; the folder is
 * flushed too, unless the caller leaves that to a later RenameFolder. The two folder paths and the
 * write hook are shared by the whole process. The hook runs at set stages of writes, folder
 * renames and folder deletes, and stops the operation by throwing.
 */
#include "host/core/Files.h"

#include "host/core/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

namespace {
// An empty path means not resolved yet; both folders are worked out on first use and then kept, so
// later changes to the environment have no effect until Reset.
std::string s_dataFolder;
std::string s_packedFolder;
Files::WriteHook s_writeHook;

// Has to be called straight after the failing call, since later library calls may change errno.
std::string ErrnoText() { return std::strerror(errno); }

std::string EnvOrEmpty(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The root "/" is kept as it is, because stripping it would leave an empty path.
std::string StripTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder part of a path: "a/b" gives "a", "/a" gives "/", and a bare name gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes a descriptor on every path out.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

// Removes the temporary file of a write unless it was renamed into place.
struct TemporaryFile {
    std::string path;
    bool renamed = false;
    ~TemporaryFile()
    {
        if (!renamed) ::unlink(path.c_str());
    }
};

// A text file that starts with a UTF-16 byte-order mark, as UTF-8; broken pairs become U+FFFD.
std::string Utf16ToUtf8(const std::vector<uint8_t>& bytes, bool bigEndian)
{
    auto unit = [&](size_t i) {
        return bigEndian ? static_cast<uint32_t>(bytes[i] << 8 | bytes[i + 1])
                         : static_cast<uint32_t>(bytes[i + 1] << 8 | bytes[i]);
    };
    std::string out;
    out.reserve(bytes.size());
    // Starts behind the two-byte mark; an odd byte at the end is ignored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step then skips the second unit.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        Utf8::Append(out, cp);
    }
    return out;
}

void SyncFolder(const std::string& folder)
{
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) throw FileError("Flushing folder", folder, ErrnoText());
    // EINVAL means that this descriptor does not support flushing, so it is not treated as a
    // failure.
    if (::fsync(dir.fd) != 0 && errno != EINVAL) throw FileError("Flushing folder", folder, ErrnoText());
}
} // namespace

const std::string& Files::DataFolder()
{
    if (s_dataFolder.empty()) s_dataFolder = ResolveDataFolder("");
    return s_dataFolder;
}

void Files::SetDataFolder(const std::string& folder) { s_dataFolder = StripTrailingSeparators(folder); }

std::string Files::ResolveDataFolder(const std::string& commandLineFolder)
{
    // The command line wins over TREVALLO_DATA_DIR, which wins over XDG_DATA_HOME, then HOME, then
    // the current folder.
    if (!commandLineFolder.empty()) return StripTrailingSeparators(commandLineFolder);
    const std::string fromEnv = EnvOrEmpty("TREVALLO_DATA_DIR");
    if (!fromEnv.empty()) return StripTrailingSeparators(fromEnv);
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdg.empty() && xdg.front() == '/') return StripTrailingSeparators(xdg) + "/trevallo";
    const std::string home = EnvOrEmpty("HOME");
    return (home.empty() ? std::string(".") : StripTrailingSeparators(home)) + "/.local/share/trevallo";
}

std::vector<uint8_t> Files::ReadBytes(const std::string& path)
{
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw FileError("Reading", path, ErrnoText());
    std::vector<uint8_t> data;
    struct stat st{};
    // The reported size is only a hint for reserving memory. The loop reads until read returns 0,
    // so a file that reports size 0 or grows meanwhile is still read to its end.
    if (::fstat(file.fd, &st) == 0 && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("Reading", path, ErrnoText());
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    return data;
}

std::string Files::ReadText(const std::string& path)
{
    const std::vector<uint8_t> bytes = ReadBytes(path);
    // The byte-order mark picks the decoding and is dropped from the result; without one the bytes
    // are returned unchanged and unchecked.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return std::string(bytes.begin() + 3, bytes.end());
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return Utf16ToUtf8(bytes, false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return Utf16ToUtf8(bytes, true);
    return std::string(bytes.begin(), bytes.end());
}

void Files::WriteBytes(const std::string& path, const std::vector<uint8_t>& data, FolderSync sync)
{
    WriteAtomically(path, data.data(), data.size(), sync);
}

void Files::WriteText(const std::string& path, const std::string& text)
{
    WriteAtomically(path, text.data(), text.size(), FolderSync::Now);
}

void Files::WriteAtomically(const std::string& path, const void* data, size_t size, FolderSync sync)
{
    // A hook that throws here stops the write before anything has been created.
    if (s_writeHook) s_writeHook(path, WriteStage::Open);
    const std::string folder = FolderOf(path);
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkostemp replaces the X's in place, so pattern holds the real name only after that call.
    std::string pattern = path + ".tmp-XXXXXX";
    Descriptor file{::mkostemp(pattern.data(), O_CLOEXEC)};
    if (file.fd < 0) throw FileError("Writing", path, ErrnoText());
    // Whatever fails below, the temporary file goes and the target stays as it was.
    TemporaryFile temp{pattern};

    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (written < size) {
        const ssize_t n = ::write(file.fd, bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError("Writing", path, ErrnoText());
        }
        written += static_cast<size_t>(n);
    }
    if (s_writeHook) s_writeHook(path, WriteStage::Written);
    // The contents must reach the disk before the rename; otherwise a crash could leave the final
    // name on incomplete data.
    if (::fsync(file.fd) != 0) throw FileError("Writing", path, ErrnoText());
    ::fchmod(file.fd, 0644);
    const int fd = file.fd;
    // Giving up the descriptor before closing it keeps the destructor from closing it a second
    // time, while close can still report a late write error.
    file.fd = -1;
    if (::close(fd) != 0) throw FileError("Writing", path, ErrnoText());
    if (s_writeHook) s_writeHook(path, WriteStage::BeforeRename);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) throw FileError("Writing", path, ErrnoText());
    // The temporary name is gone now, so the destructor must not unlink it. If the folder flush
    // below throws, the new file is already in place.
    temp.renamed = true;
    if (sync == FolderSync::Now) SyncFolder(folder);
}

// The source is read completely into memory before the target is touched, so a failed read leaves
// the target unchanged.
void Files::Copy(const std::string& from, const std::string& to) { WriteBytes(to, ReadBytes(from)); }

bool Files::Delete(const std::string& path)
{
    if (::unlink(path.c_str()) == 0) return true;
    // A file that is already absent is reported as false; other failures throw.
    if (errno == ENOENT) return false;
    throw FileError("Deleting", path, ErrnoText());
}

bool Files::FileExists(const std::string& path)
{
    struct stat st{};
    // Symbolic links are followed, and a failing stat counts as not existing.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t Files::LastWriteTime(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) throw FileError("Reading the time of", path, ErrnoText());
    // Whole seconds only, so two writes within the same second can look equally old.
    return static_cast<int64_t>(st.st_mtim.tv_sec);
}

bool Files::FolderExists(const std::string& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Files::CreateFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) throw FileError("Creating folder", path, ec.message());
    if (!FolderExists(path)) throw FileError("Creating folder", path, "a file of that name is in the way");
}

std::vector<std::string> Files::ListFolder(const std::string& path)
{
    std::error_code ec;
    std::vector<std::string> names;
    fs::directory_iterator it(path, ec);
    if (ec) throw FileError("Listing folder", path, ec.message());
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) throw FileError("Listing folder", path, ec.message());
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting gives callers a repeatable list.
    std::sort(names.begin(), names.end());
    return names;
}

void Files::DeleteFolder(const std::string& path)
{
    if (s_writeHook) s_writeHook(path, WriteStage::FolderDelete);
    std::error_code ec;
    // A folder that does not exist is no error here.
    fs::remove_all(path, ec);
    if (ec) throw FileError("Deleting folder", path, ec.message());
}

void Files::RenameFolder(const std::string& from, const std::string& to)
{
    // With a trailing slash, FolderOf would return the folder itself instead of its parent, and
    // the last flush would miss the renamed entry.
    const std::string source = StripTrailingSeparators(from);
    const std::string target = StripTrailingSeparators(to);
    if (s_writeHook) s_writeHook(target, WriteStage::FolderRename);
    // rename would silently replace an empty folder, so an existing target is refused first.
    if (FolderExists(target)) throw FileError("Renaming folder to", target, "a folder of that name is in the way");
    // What was written into the folder with FolderSync::Later is in it before it takes its place.
    SyncFolder(source);
    if (::rename(source.c_str(), target.c_str()) != 0) throw FileError("Renaming folder", source, ErrnoText());
    // The new name is recorded in the parent folder, which needs its own flush to survive a crash.
    SyncFolder(FolderOf(target));
}

const std::string& Files::PackedFolder()
{
    if (s_packedFolder.empty()) {
        const std::string fromEnv = EnvOrEmpty("TREVALLO_ASSETS");
        if (!fromEnv.empty()) {
            s_packedFolder = StripTrailingSeparators(fromEnv);
        } else {
            std::error_code ec;
            // Looking beside the running executable makes the result independent of the current
            // folder, which is used only when the link cannot be read.
            const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
            s_packedFolder = (ec ? std::string(".") : exe.parent_path().string()) + "/assets";
        }
    }
    return s_packedFolder;
}

void Files::SetPackedFolder(const std::string& folder) { s_packedFolder = StripTrailingSeparators(folder); }

bool Files::PackedExists(const std::string& name) { return FileExists(PackedFolder() + "/" + name); }

std::vector<uint8_t> Files::ReadPacked(const std::string& name) { return ReadBytes(PackedFolder() + "/" + name); }

void Files::SetWriteHook(WriteHook hook) { s_writeHook = std::move(hook); }

void Files::FailNthWrite(int nth, WriteStage stage)
{
    // The counter is shared because copies of a std::function copy the lambda too, and they must
    // all count down together.
    auto remaining = std::make_shared<int>(nth);
    s_writeHook = [remaining, stage](const std::string& path, WriteStage at) {
        // Each write counts once, at Open. With nth 2 and stage Written, the second write brings
        // the counter to 0 and fails after its data is written; the third brings it to -1 and
        // passes.
        if (at == WriteStage::Open) --*remaining;
        if (*remaining == 0 && at == stage) throw FileError("Writing", path, "injected failure");
    };
}

void Files::Reset()
{
    s_dataFolder.clear();
    s_packedFolder.clear();
    s_writeHook = nullptr;
}

} // namespace host
