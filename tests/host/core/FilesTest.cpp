/*
 * Runs host::Files against real files in the data folder that HostFixture provides. Writes replace
 * a whole file or leave the old one untouched, which the tests prove by arming a failure with
 * FailNthWrite and then listing the folder. Most faults arrive as host::FileError, while deleting
 * what is not there is no error. The last tests cover the choice of the data folder and the
 * read-only packed assets.
 */
#include "host/core/Files.h"

#include "support/HostFixture.h"

#include <cstdlib>
#include <ctime>
#include <optional>

using host::Files;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Copied into a string at once, because a later setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv()
    {
        // An empty m_old means the variable was not set before, so it is removed again instead of
        // being left as an empty string.
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

class FilesTest : public HostFixture {
protected:
    std::string Path(const std::string& name) const { return DataFolder() + "/" + name; }
};

} // namespace

TEST_F(FilesTest, WholeFilesRoundTripAndReplaceCleanly)
{
    const std::vector<uint8_t> binary = {0, 1, 2, 255, 0, 7};
    Files::WriteBytes(Path("a.trv"), binary);
    EXPECT_EQ(Files::ReadBytes(Path("a.trv")), binary);

    Files::WriteText(Path("a.trv"), "second");
    EXPECT_EQ(Files::ReadText(Path("a.trv")), "second");
    Files::WriteBytes(Path("empty.trv"), {});
    EXPECT_TRUE(Files::ReadBytes(Path("empty.trv")).empty());

    // A byte-order mark is not part of the text; UTF-16 texts come back as UTF-8.
    const std::pair<std::string, std::string> marked[] = {
        {"\xEF\xBB\xBF{}", "{}"},
        {std::string("\xFF\xFE{\0\xF6\0", 6), "{\xC3\xB6"},
        {std::string("\xFE\xFF\0}\xD8\x3D\xDE\x00", 8), "}\xF0\x9F\x98\x80"},
    };
    // The UTF-16 texts contain zero bytes and so are built with explicit lengths. Little-endian F6
    // 00 becomes C3 B6, and the big-endian surrogate pair D8 3D DE 00 becomes the four bytes F0 9F
    // 98 80.
    for (const auto& [bytes, text] : marked) {
        Files::WriteBytes(Path("bom.txt"), Bytes(bytes));
        EXPECT_EQ(Files::ReadText(Path("bom.txt")), text);
    }

    // No temporary files stay behind.
    EXPECT_EQ(Files::ListFolder(DataFolder()), (std::vector<std::string>{"a.trv", "bom.txt", "empty.trv"}));
}

TEST_F(FilesTest, InterruptedWriteLeavesTheOldFileIntact)
{
    for (auto stage : {Files::WriteStage::Open, Files::WriteStage::Written, Files::WriteStage::BeforeRename}) {
        // Written before the failure is armed, because the count starts at FailNthWrite and this
        // write would otherwise be the one to fail.
        Files::WriteText(Path("UserBinary.trv"), "old save");
        Files::FailNthWrite(1, stage);
        EXPECT_THROW(Files::WriteText(Path("UserBinary.trv"), "new save, half written"), host::FileError);
        EXPECT_EQ(Files::ReadText(Path("UserBinary.trv")), "old save") << static_cast<int>(stage);
        // The old save must be alone in the folder, so a half-written temporary file would show up
        // here.
        EXPECT_EQ(Files::ListFolder(DataFolder()), (std::vector<std::string>{"UserBinary.trv"}));
    }
}

TEST_F(FilesTest, NthWriteFailsAndTheOthersSucceed)
{
    // The failure strikes once, at the second write from here; the later write to the same path
    // succeeds.
    Files::FailNthWrite(2);
    Files::WriteText(Path("1.txt"), "one");
    EXPECT_THROW(Files::WriteText(Path("2.txt"), "two"), host::FileError);
    Files::WriteText(Path("3.txt"), "three");
    Files::WriteText(Path("2.txt"), "two again");
    EXPECT_EQ(Files::ListFolder(DataFolder()), (std::vector<std::string>{"1.txt", "2.txt", "3.txt"}));
}

TEST_F(FilesTest, ErrorsNameThePathAndTheCause)
{
    const std::string missing = Path("nope/missing.trv");
    // A try block instead of EXPECT_THROW, as the members of the error are examined too.
    try {
        Files::ReadBytes(missing);
        FAIL() << "no error";
    } catch (const host::FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
        EXPECT_FALSE(e.cause().empty());
    }
    EXPECT_THROW(Files::WriteText(missing, "x"), host::FileError) << "the folder does not exist";
    EXPECT_THROW(Files::LastWriteTime(missing), host::FileError);
    EXPECT_THROW(Files::ListFolder(Path("nope")), host::FileError);
}

TEST_F(FilesTest, FoldersCopiesAndDeletes)
{
    Files::CreateFolder(Path("1/deep/er"));
    Files::CreateFolder(Path("1/deep/er")); // again is fine
    EXPECT_TRUE(Files::FolderExists(Path("1/deep/er")));
    EXPECT_FALSE(Files::FileExists(Path("1/deep")));

    Files::WriteText(Path("1/b.txt"), "b");
    Files::Copy(Path("1/b.txt"), Path("1/a.txt"));
    EXPECT_EQ(Files::ReadText(Path("1/a.txt")), "b");
    // The list is sorted, includes folders and does not descend: "er" inside "deep" is missing
    // from it.
    EXPECT_EQ(Files::ListFolder(Path("1")), (std::vector<std::string>{"a.txt", "b.txt", "deep"}));
    // Five seconds of leeway, as the copy and the clock reading do not happen at the same instant.
    EXPECT_LE(std::llabs(Files::LastWriteTime(Path("1/a.txt")) - static_cast<long long>(std::time(nullptr))), 5);

    EXPECT_TRUE(Files::Delete(Path("1/a.txt")));
    EXPECT_FALSE(Files::Delete(Path("1/a.txt")));
    Files::DeleteFolder(Path("1"));
    EXPECT_FALSE(Files::FolderExists(Path("1")));
    // Deleting a folder that is already gone passes without an error.
    Files::DeleteFolder(Path("1"));
}

TEST_F(FilesTest, DataFolderChoiceFollowsOptionThenEnvironment)
{
    struct Case {
        const char* option;
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Each source is tried only when those before it are absent: the option, TREVALLO_DATA_DIR,
    // XDG_DATA_HOME, then HOME. A relative XDG path counts as absent, and a trailing slash is
    // dropped.
    const Case cases[] = {
        {"/opt/saves/", "/env", "/xdg", "/home/u", "/opt/saves"},
        {"", "/env/", "/xdg", "/home/u", "/env"},
        {"", nullptr, "/xdg", "/home/u", "/xdg/trevallo"},
        {"", nullptr, "relative", "/home/u", "/home/u/.local/share/trevallo"},
        {"", nullptr, nullptr, "/home/u", "/home/u/.local/share/trevallo"},
    };
    for (const auto& c : cases) {
        // These need names: an unnamed object would restore its variable at the end of its own
        // statement, before ResolveDataFolder reads it.
        ScopedEnv a("TREVALLO_DATA_DIR", c.dataDir);
        ScopedEnv b("XDG_DATA_HOME", c.xdg);
        ScopedEnv d("HOME", c.home);
        EXPECT_EQ(Files::ResolveDataFolder(c.option), c.expected);
    }
}

TEST_F(FilesTest, PackedFilesComeFromTheAssetsFolder)
{
    EXPECT_TRUE(Files::PackedExists("lang/en-US.json"));
    EXPECT_FALSE(Files::ReadPacked("lang/en-US.json").empty());
    EXPECT_FALSE(Files::PackedExists("lang/none.json"));
    EXPECT_THROW(Files::ReadPacked("lang/none.json"), host::FileError);
}
