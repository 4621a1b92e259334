#include "tools/seasonrunner/HeadlessRunner.h"

#include "host/core/Files.h"
#include "host/core/Prefs.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/World.h"
#include "support/TestOutput.h"
#include "host/core/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::filesystem::path GoldenFile() { return std::filesystem::path(__FILE__).parent_path() / "golden" / "TwoSeasons.txt"; }

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every club's money and fans, then each file of the slot the last save went to.
std::string WorldAtEnd()
{
    std::string text;
    for (const auto& club : World::Clubs())
        text += "club " + std::to_string(club->_clubID) + " balance " +
                std::to_string(club->GetFinanceController()._balance) + " fanbase " + std::to_string(club->_fanbase) +
                "\n";
    const std::string folder = DataManager::SlotFolder(host::Prefs::GetInt("LastSave"));
    std::vector<std::string> files = host::Files::ListFolder(folder);
    std::sort(files.begin(), files.end());
    for (const std::string& name : files)
        text += "file " + name + " " + host::HexDigest(host::Files::ReadBytes(folder + name)) + "\n";
    return text;
}

std::string Digest(const HeadlessRunner::Figures& figures, const std::string& atEnd)
{
    std::string text = "date " + figures.gameDate + "\n";
    text += "fixtures " + std::to_string(figures.fixturesPlayed) + "\n";
    int64_t signings = 0;
    for (const SeasonSquad::Season& season : figures.squadSeasons) signings += season.signings;
    text += "free agents signed " + std::to_string(signings) + "\n";
    text += "mails " + std::to_string(figures.mails) + "\n";
    text += "ticker messages " + std::to_string(figures.tickerMessages) + "\n";
    text += "headlines " + std::to_string(figures.headlines) + "\n";
    for (const SeasonReport::League& league : figures.leagueSeasons) {
        text += "table " + std::to_string(league.season) + " " + league.id + "\n";
        for (const std::string& row : league.table) text += "  " + row + "\n";
    }
    return text + atEnd;
}

} // namespace

// Two seasons of the seed world on a fixed seed, as the season runner plays them, must come out
// the same to the last club's balance and the last byte of the save: any change of behaviour shows
// here. An intended change rewrites the stored digest with TREVALLO_UPDATE_GOLDEN=1.
TEST(GoldenRunTest, TwoSeasonsOfTheSeedWorldMatchTheStoredDigest)
{
    HeadlessRunner::Options options;
    options.dataFolder = TestOutputRoot() + "/golden-run";
    options.fresh = true;
    options.seasons = 2;
    options.saveEveryDays = 60;
    options.seed = 7;
    std::string atEnd;
    options.finished = [&atEnd] { atEnd = WorldAtEnd(); };
    const HeadlessRunner::Figures figures = HeadlessRunner(options).Run();
    ASSERT_FALSE(figures.failed) << figures.failure;
    ASSERT_GT(figures.saves, 0);

    const std::string digest = Digest(figures, atEnd);
    const std::filesystem::path stored = GoldenFile();
    if (std::getenv("TREVALLO_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(stored.parent_path());
        std::ofstream(stored, std::ios::binary) << digest;
    }
    const std::filesystem::path written = std::filesystem::path(TestOutputRoot()) / "golden-run.txt";
    std::ofstream(written, std::ios::binary) << digest;
    ASSERT_TRUE(std::filesystem::exists(stored)) << "no stored digest " << stored;
    // Compared line by line, so a failure names the first line that differs.
    std::istringstream expected(ReadFile(stored)), actual(digest);
    std::string expectedLine, actualLine;
    int line = 0;
    while (true) {
        const bool moreExpected = static_cast<bool>(std::getline(expected, expectedLine));
        const bool moreActual = static_cast<bool>(std::getline(actual, actualLine));
        ++line;
        if (!moreExpected && !moreActual) break;
        ASSERT_EQ(moreExpected ? expectedLine : "<end>", moreActual ? actualLine : "<end>")
            << "line " << line << " of " << stored << "; the whole run is in " << written;
    }
}
