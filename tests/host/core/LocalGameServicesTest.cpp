/*
 * Runs the offline game services account against a JSON file in the fixture's data folder,
 * checking sign-in, persistence, write pacing, recovery from damaged files and the leaderboard
 * callback. Most tests build an account on the same path, so a later account sees what an earlier
 * one left. Authenticate has to come before reports are kept or achievements are read out.
 */
#include "host/core/Files.h"
#include "host/core/GameServices.h"
#include "host/core/Log.h"

#include "support/HostFixture.h"

#include <map>
#include <memory>
#include <string>

namespace {

using host::OfflineGameServices;

class LocalGameServicesTest : public HostFixture {
protected:
    std::string File() const { return DataFolder() + "/GameServices.json"; }
    std::unique_ptr<OfflineGameServices> Account(bool refuse = false)
    {
        return std::make_unique<OfflineGameServices>(File(), refuse);
    }
    static std::map<std::string, bool> Completed(OfflineGameServices& games)
    {
        std::map<std::string, bool> records;
        // Relies on the callback running before LoadAchievements returns; if it is never called,
        // the map stays empty.
        games.LoadAchievements([&](const std::map<std::string, bool>& r) { records = r; });
        return records;
    }
};

// The account keeps its records and scores across runs; sign-in refused keeps nothing new.
TEST_F(LocalGameServicesTest, TheAccountOutlivesTheRun)
{
    {
        auto games = Account();
        games->Authenticate(nullptr);
        games->ReportProgress("trevallo_award_000", 100.0, nullptr);
        // Progress short of 100 is kept as a record, but reads back as false.
        games->ReportProgress("trevallo_award_001", 40.0, nullptr);
        // Reports this close together may still be waiting to be written. Leaving the block
        // destroys the account, which has to save them before the next one opens the file.
        games->ReportScore("trevallo_board_rep", 72);
    }
    auto again = Account();
    EXPECT_FALSE(again->IsSignedIn());
    EXPECT_TRUE(Completed(*again).empty()) << "nothing is read out before sign-in";
    again->Authenticate(nullptr);
    EXPECT_EQ(Completed(*again), (std::map<std::string, bool>{{"trevallo_award_000", true}, {"trevallo_award_001", false}}));
    EXPECT_EQ(again->Scores().at("trevallo_board_rep"), 72);

    auto refused = Account(true);
    // Starts as true so that false proves the callback ran.
    bool answer = true;
    refused->Authenticate([&](bool signedIn) { answer = signedIn; });
    EXPECT_FALSE(answer);
    EXPECT_FALSE(refused->IsSignedIn());
    refused->ReportScore("trevallo_board_rep", 99);
    // Scores can be read while signed out, unlike achievements; the 72 from the file stands and
    // the 99 is dropped.
    EXPECT_EQ(refused->Scores().at("trevallo_board_rep"), 72) << "nothing new while signed out";
}

// The first change is written at once, a second within the second waits for the next write.
TEST_F(LocalGameServicesTest, ChangesAreWrittenAtMostOnceASecond)
{
    auto games = Account();
    games->Authenticate(nullptr);
    games->ReportScore("board", 1);
    const std::string first = host::Files::ReadText(File());
    // Both reports must fall within one second of real time for the file to still hold the first
    // text.
    games->ReportScore("board", 2);
    EXPECT_EQ(host::Files::ReadText(File()), first) << "a second change within the second waits";
    games->Flush();
    EXPECT_NE(host::Files::ReadText(File()), first);
}

// A file that cannot be read is put aside and a new account starts, with a warning.
TEST_F(LocalGameServicesTest, AnUnreadableFileIsKeptAsideAndAFreshAccountStarts)
{
    // Three kinds of damage: text that does not parse, valid JSON with a string as an
    // achievement's value, and an array at the top level.
    for (const char* damaged : {"{not json", "{\"achievements\": {\"x\": \"full\"}, \"scores\": {}}", "[]"}) {
        SCOPED_TRACE(damaged);
        host::Files::WriteText(File(), damaged);
        // Clears the previous pass's warning, so each damaged text must give exactly one.
        host::Log::ResetCounts();
        auto games = Account();
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
        EXPECT_EQ(host::Files::ReadText(File() + ".bad"), damaged);
        // The damaged file is moved, not copied, and no new one is written until something
        // changes.
        EXPECT_FALSE(host::Files::FileExists(File()));
        games->Authenticate(nullptr);
        EXPECT_TRUE(Completed(*games).empty());
    }
}

// The leaderboard is the app's card of the scores.
TEST_F(LocalGameServicesTest, TheLeaderboardIsTheAppsCard)
{
    OfflineGameServices games;
    games.Authenticate(nullptr);
    games.ReportScore("board", 64);
    OfflineGameServices::Scoreboard shown;
    // Must be set before ShowLeaderboard, which hands it the whole score map and not just the
    // named board.
    games.leaderboardCard = [&](const OfflineGameServices::Scoreboard& scores) { shown = scores; };
    games.ShowLeaderboard("board");
    EXPECT_EQ(games.LeaderboardShown(), "board");
    EXPECT_EQ(shown.at("board"), 64);
}

} // namespace
