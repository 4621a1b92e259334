/*
 * Checks that preferences keep their values and types across a save and a reload, and that bad
 * files, bad numbers and failed writes do no harm to what is stored. Values are set in memory,
 * Save writes them to the file, and Reset drops the memory so that the next read has to come from
 * the file. Most tests follow that path, and some write the file by hand to feed in damaged text.
 * The last one takes snapshots, whose order decides whether a late write may still go through.
 */
#include "host/core/Prefs.h"

#include "support/HostFixture.h"

#include <limits>

using host::Files;
using host::Prefs;

class PrefsTest : public HostFixture {};

TEST_F(PrefsTest, ValuesSurviveAReopenWithTheirTypes)
{
    Prefs::SetInt("LastSave", 2);
    Prefs::SetFloat("musicVolume", 0.1f);
    Prefs::SetFloat("sfxVolume", 1.0f);
    Prefs::SetString("prefLanguage", "fr-FR");
    // The quote, the line break and the letter outside ASCII must come back unchanged from the
    // file.
    Prefs::SetString("unicode", "Kö\"ln\n");
    ASSERT_TRUE(Prefs::Save());

    // Without this the reads below would be answered from memory and prove nothing about the file.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("LastSave"), 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("musicVolume"), 0.1f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sfxVolume", 7.0f), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(Prefs::GetString("prefLanguage"), "fr-FR");
    EXPECT_EQ(Prefs::GetString("unicode"), "Kö\"ln\n");

    // A key holds one type; reading another gives the default.
    EXPECT_EQ(Prefs::GetInt("prefLanguage", -1), -1);
    // The stored integer 2 is not converted to 2.0; the types differ, so the default is returned.
    EXPECT_EQ(Prefs::GetFloat("LastSave", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("LastSave", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("Absent", 5), 5);
}

TEST_F(PrefsTest, DeletionsAndUnsavedChanges)
{
    Prefs::SetInt("A", 1);
    Prefs::SetInt("B", 2);
    Prefs::Save();
    Prefs::DeleteKey("A");
    EXPECT_FALSE(Prefs::HasKey("A"));
    Prefs::Save();
    Prefs::SetInt("C", 3); // never saved

    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_TRUE(Prefs::HasKey("B"));
    EXPECT_FALSE(Prefs::HasKey("C"));

    // Deleting changes the memory, so a Save has to follow before Reset for the file to lose B as
    // well.
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("B"));
}

TEST_F(PrefsTest, DamagedFileIsReportedAndTreatedAsEmpty)
{
    // In turn: an object cut short, valid JSON that is an array, an empty file, valid JSON that is
    // a string, and bytes that are not UTF-8.
    const char* damaged[] = {"{\"LastSave\": 1", "[1, 2]", "", "\"text\"", "\xff\xfe garbage"};
    for (const char* text : damaged) {
        // Each round forgets the values of the one before and counts warnings from zero, so the
        // single warning expected belongs to this text.
        Prefs::Reset();
        host::Log::ResetCounts();
        Files::WriteText(Prefs::FilePath(), text);
        EXPECT_FALSE(Prefs::HasKey("LastSave")) << text;
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1) << text;

        // The next save replaces the damaged file with a good one.
        Prefs::SetInt("LastSave", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt("LastSave"), 1);
    }
}

TEST_F(PrefsTest, NumbersBeyondTheirRangeAreRefusedAndNeverWrittenAsNull)
{
    // A float ends near 3.4e38, so 1e39 and -3.5e38 do not fit; 5000000000 is above the int limit
    // of 2147483647.
    Files::WriteText(Prefs::FilePath(), R"({"big": 1e39, "small": -3.5e38, "huge": 5000000000, "top": 18446744073709551615, "fine": 0.5})");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("big", 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("small", 7.0f), 7.0f);
    EXPECT_EQ(Prefs::GetInt("huge", 7), 7);
    // Beyond the signed 64-bit range: it must not wrap to -1.
    EXPECT_EQ(Prefs::GetInt("top", 7), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("fine"), 0.5f);
    // Four numbers were refused, giving four warnings; reading "fine" adds none.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 4);
    // Set in code, an infinity is refused as well and the old value stays.
    Prefs::SetFloat("fine", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("fine"), 0.5f);
    ASSERT_TRUE(Prefs::Save());
    // JSON has no number for infinity, so a null here would mean that one had reached the writer.
    EXPECT_EQ(Files::ReadText(Prefs::FilePath()).find("null"), std::string::npos);
}

TEST_F(PrefsTest, FailedSaveKeepsTheOldFile)
{
    Prefs::SetInt("LastSave", 1);
    Prefs::Save();
    Prefs::SetInt("LastSave", 2);
    // Armed after the first Save, so the fault hits the second one and the file still holds 1.
    Files::FailNthWrite(1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("LastSave"), 1);
}

// A snapshot written late, as a save's disk work may, never replaces a newer file; the newest one
// is written wherever it is written from.
TEST_F(PrefsTest, AnOlderSnapshotNeverOvertakesANewerFile)
{
    Prefs::SetInt("LastSave", 1);
    // This holds the value 1 and an earlier place in the order than the Save below, which puts 2
    // in the file.
    const Prefs::Snapshot older = Prefs::TakeSnapshot();
    Prefs::SetInt("LastSave", 2);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::NewerWritten(older.order));
    EXPECT_FALSE(Prefs::WriteSnapshot(older));
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("LastSave"), 2);

    Prefs::SetInt("LastSave", 3);
    const Prefs::Snapshot newest = Prefs::TakeSnapshot();
    Prefs::SetInt("Unsaved", 4);
    EXPECT_TRUE(Prefs::WriteSnapshot(newest));
    // The newest content on disk is this snapshot itself, and a snapshot does not count as newer
    // than itself.
    EXPECT_FALSE(Prefs::NewerWritten(newest.order));
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("LastSave"), 3);
    EXPECT_FALSE(Prefs::HasKey("Unsaved")) << "later changes are not in a snapshot";
}
