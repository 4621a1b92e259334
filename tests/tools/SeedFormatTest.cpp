// Format and determinism of the installed seed files: the game's readers consume each file to
// its end, writing the records again gives the same bytes, nothing is repaired at random on
// load, and the generator gives the same bytes on every run.
#include "tools/LoadedSeed.h"

#include "host/core/Random.h"
#include "tools/seedworld/SeedWorld.h"
#include "tools/seedworld/SeedWriter.h"

#include <gtest/gtest.h>

namespace {

template <typename Record>
std::vector<uint8_t> Rewrite(const std::vector<std::unique_ptr<Record>>& records)
{
    std::vector<uint8_t> bytes;
    for (const auto& record : records) {
        const std::vector<uint8_t> image = record->Serialize();
        bytes.insert(bytes.end(), image.begin(), image.end());
    }
    return bytes;
}

} // namespace

TEST(SeedFormat, ReadersConsumeEachFileToItsEndAndWritingAgainGivesTheSameBytes)
{
    const LoadedSeed& seed = LoadedSeed::Installed();
    ASSERT_FALSE(seed.clubs.empty());
    ASSERT_FALSE(seed.players.empty());
    ASSERT_FALSE(seed.staff.empty());
    EXPECT_EQ(seed.clubEnds.back(), static_cast<int>(seed.clubsFile.size()));
    EXPECT_EQ(seed.playerEnds.back(), static_cast<int>(seed.playersFile.size()));
    EXPECT_EQ(seed.staffEnds.back(), static_cast<int>(seed.staffFile.size()));
    EXPECT_TRUE(Rewrite(seed.clubs) == seed.clubsFile);
    EXPECT_TRUE(Rewrite(seed.players) == seed.playersFile);
    EXPECT_TRUE(Rewrite(seed.staff) == seed.staffFile);
}

TEST(SeedFormat, LoadingTwiceWithDifferentRandomStatesGivesEqualRecords)
{
    // Zero board types, play styles or characters would be re-rolled by the readers.
    const LoadedSeed& first = LoadedSeed::Installed();
    host::Random::InitState(987654321);
    LoadedSeed second;
    second.Load(first.clubsFile, first.playersFile, first.staffFile);
    EXPECT_TRUE(Rewrite(second.clubs) == Rewrite(first.clubs));
    EXPECT_TRUE(Rewrite(second.players) == Rewrite(first.players));
    EXPECT_TRUE(Rewrite(second.staff) == Rewrite(first.staff));
}

TEST(SeedFormat, TheGeneratorGivesTheInstalledBytesOnEveryRun)
{
    const LoadedSeed& installed = LoadedSeed::Installed();
    for (int run = 0; run < 2; ++run) {
        host::Random::InitState(1000 + run);
        const SeedWorld world = SeedWorld::Generate(SeedWorld::DefaultSeed);
        EXPECT_TRUE(SeedWriter::ClubsFile(world.clubs) == installed.clubsFile) << "run " << run;
        EXPECT_TRUE(SeedWriter::PlayersFile(world.players) == installed.playersFile) << "run " << run;
        EXPECT_TRUE(SeedWriter::StaffFile(world.staff) == installed.staffFile) << "run " << run;
    }
}

TEST(SeedFormat, AnotherSeedGivesAnotherWorld)
{
    const SeedWorld world = SeedWorld::Generate(SeedWorld::DefaultSeed + 1);
    EXPECT_FALSE(SeedWriter::PlayersFile(world.players) == LoadedSeed::Installed().playersFile);
}
