/*
 * Checks how competition ids map to indexes, names and round names, and how user-set names travel
 * through a byte block. An id resolves to an index, and a user name is kept only for an id that
 * has one; other lookups fall back to the built-in name. The block tests write records of id then
 * name, then feed them back one at a time, carrying the returned position into the next call.
 * Names are set and read through static calls, so the tests that touch them first construct a test
 * world.
 */
#include <gtest/gtest.h>

#include "CompetitionsTestWorld.h"
#include "host/core/Log.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

namespace {

// An index of -1 means the id has no slot, so no user name can be stored for it.
struct IndexCase {
    const char* id;
    int index;
};

TEST(CompetitionNamesTest, CompetitionIndexWalksCountriesInEnumerationOrder)
{
    // A playoff id shares its league's slot: E_2 and E_2_P both give 22. Seven leagues, E_1 to
    // E_7, fill 21 to 27, and E_1C follows at 28.
    const IndexCase cases[] = {
        {"UEFA_1", 0}, {"COPA_1", 2}, {"A_1", 3},   {"A_1C", 5},  {"M_1", 9},   {"E_1", 21},  {"E_2", 22},
        {"E_2_P", 22}, {"E_7", 27},   {"E_1C", 28}, {"E_C4", 31}, {"F_1C", 35}, {"SC3_P", 52}, {"S_1C", 57},
        {"ES", -1},    {"F", -1},     {"U23", -1},  {"XX", -1},   {"", -1},
    };
    for (const IndexCase& c : cases) {
        // EXPECT_EQ carries on after a failure, so the trace shows which id was wrong.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CompetitionManager::GetCompetitionIndex(c.id), c.index);
    }
}

struct NameCase {
    const char* id;
    const char* name;
    const char* shortName;
};

TEST(CompetitionNamesTest, BuiltInNames)
{
    CompetitionsTestWorld world;
    // ES and U23 have index -1 yet still have built-in names, while the unknown XX gives empty
    // text. SC2 and E_2_P share a full name and differ only in the short one.
    const NameCase cases[] = {
        {"E_1", "Prem League", "Prem"},   {"E_2_P", "Championship", "Champ"}, {"SC2", "Championship", "SChamp"},
        {"E_C4", "Non League Trophy", "NLT"}, {"ES", "Community Shield", "SCup"}, {"UEFA_1", "Champions League", "LCha"},
        {"COPA_1", "Copa Libertadores", "LCop"}, {"U23", "Friendly", "Fr"}, {"XX", "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CompetitionManager::GetCompetitionName(c.id), c.name);
        EXPECT_EQ(CompetitionManager::GetShortCompetitionName(c.id), c.shortName);
    }
}

TEST(CompetitionNamesTest, UserNameSharedWithThePlayoffAndClearedByEmptyText)
{
    CompetitionsTestWorld world;
    CompetitionManager::SetCompetitionName("E_2", "Second Tier");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_2"), "Second Tier");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_2_P"), "Second Tier");
    // A user name replaces the full name only; the short name stays built in.
    EXPECT_EQ(CompetitionManager::GetShortCompetitionName("E_2"), "Champ");
    CompetitionManager::SetCompetitionName("E_2", "");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_2"), "Championship");
    // ES has no index, so this call stores nothing.
    CompetitionManager::SetCompetitionName("ES", "Ignored");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("ES"), "Community Shield");
    EXPECT_FALSE(CompetitionManager::GetUserSetCompetitionName("ES").has_value());
    // An overlong name is cut at the import cap, never inside a UTF-8 character.
    const std::string longName = std::string(63, 'a') + "\xC3\xA9" + std::string(100, 'b');
    // The two-byte character fills bytes 64 and 65, so a plain cut after 64 bytes would keep half
    // of it.
    CompetitionManager::SetCompetitionName("E_2", longName);
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_2"), std::string(63, 'a'));
}

TEST(CompetitionNamesTest, RecordOfANamelessCompetitionIsItsIdThenAnEmptyName)
{
    CompetitionsTestWorld world;
    // Ten bytes: the id's length, its six bytes, then a zero name length.
    const std::vector<uint8_t> expected = {0x06, 0x00, 'U', 'E', 'F', 'A', '_', '1', 0x00, 0x00};
    // The built-in name is not written: an empty name in the record means that no user name is
    // set.
    EXPECT_EQ(CompetitionManager::SerialiseCompetitionName("UEFA_1", 0), expected);
}

TEST(CompetitionNamesTest, BlockRoundTripsEveryNameByItsId)
{
    CompetitionsTestWorld world;
    const std::vector<uint8_t> empty = CompetitionManager::SerialiseCompetitionNames();
    BinaryReader blank(empty, 0);
    int records = 0;
    while (!blank.AtEnd()) {
        EXPECT_FALSE(blank.ReadString().empty());
        EXPECT_TRUE(blank.ReadString().empty());
        ++records;
    }
    // One record for each index from 0 to 57, the last being S_1C in the index test.
    EXPECT_EQ(records, 58);

    CompetitionManager::SetCompetitionName("E_C4", "Vase");
    CompetitionManager::SetCompetitionName("COPA_1", "Copa de Campeões");
    const std::vector<uint8_t> block = CompetitionManager::SerialiseCompetitionNames();
    // Clearing both names after the snapshot proves that the values checked below come from the
    // block.
    CompetitionManager::SetCompetitionName("E_C4", "");
    CompetitionManager::SetCompetitionName("COPA_1", "");
    CompetitionManager::SetCompetitionName("E_1", "Stale");

    int index = 0;
    // Each call returns where the next record starts, so the loop ends only if every call moves
    // forward.
    while (index < static_cast<int>(block.size()))
        index = CompetitionManager::DeserializeCompetitionName(block, index);
    EXPECT_EQ(index, static_cast<int>(block.size()));
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_C4"), "Vase");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("COPA_1"), "Copa de Campeões");
    // The block names every competition, so an import clears names it does not carry.
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_1"), "Prem League");
}

// Writes records in the order given, without checking ids, so tests can build blocks holding ids
// that have no index.
std::vector<uint8_t> Block(std::initializer_list<std::pair<std::string, std::string>> records)
{
    BinaryWriter writer;
    for (const auto& [id, name] : records) {
        writer.WriteString(id);
        writer.WriteString(name);
    }
    return writer.Take();
}

std::vector<uint8_t> ReadWholeBlock(const std::vector<uint8_t>& block)
{
    int index = 0;
    while (index < static_cast<int>(block.size()))
        index = CompetitionManager::DeserializeCompetitionName(block, index);
    return {};
}

// A name pack's block is validated whole by the data store's importer; record by record, the
// registry applies each name and ignores ids that name no competition.
TEST(CompetitionNamesTest, ReadingABlockAppliesNamesAndIgnoresIdsWithoutIndex)
{
    CompetitionsTestWorld world;
    // F comes first to show that an ignored record's name is still stepped over, leaving E_1
    // readable.
    ReadWholeBlock(Block({{"F", "Kick-about"}, {"E_1", "Top Flight"}}));
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_1"), "Top Flight");
    EXPECT_EQ(CompetitionManager::GetCompetitionName("F"), "Friendly");

    // A negative id length reads as an empty id and names nothing.
    ReadWholeBlock({0xFF, 0xFF, 0x02, 0x00, 'X', 'Y'});
    // 0xFFFF is -1 as a signed 16-bit length. The next two bytes then give a name length of 2,
    // which X and Y fill.
    EXPECT_EQ(CompetitionManager::GetCompetitionName("E_1"), "Top Flight");
}

TEST(CompetitionNamesTest, ABlockCutShortIsARecordError)
{
    const std::vector<uint8_t> good = Block({{"E_1", "Top Flight"}});
    std::vector<uint8_t> cutShort = Block({{"E_1", "Top Flight"}, {"E_2", "Second Tier"}});
    // Drops the last three bytes of the final name, whose length still promises 11 while 8 remain.
    cutShort.resize(cutShort.size() - 3);
    std::vector<uint8_t> lengthPastEnd = good;
    // The second record's id is whole, but its name length is 0x7FFF, or 32767, with one byte
    // behind it.
    lengthPastEnd.insert(lengthPastEnd.end(), {0x03, 0x00, 'E', '_', '2', 0xFF, 0x7F, 'x'});
    std::vector<uint8_t> lone = good;
    // A single byte is only half of a two-byte length.
    lone.push_back(0x05);
    for (const auto& truncated : {cutShort, lengthPastEnd, lone}) {
        // Every block opens with a valid E_1 record, so the error has to come from what follows
        // it.
        CompetitionsTestWorld world;
        EXPECT_THROW(ReadWholeBlock(truncated), RecordError);
    }
}

TEST(CompetitionNamesTest, RoundNames)
{
    CompetitionsTestWorld world;
    CompetitionManager::InitialiseCups();
    EXPECT_EQ(CompetitionManager::GetRoundName("UEFA_1", 3), "");
    EXPECT_EQ(CompetitionManager::GetRoundName("F_1C", 4), "Quarter Final");
    host::Log::ResetCounts();
    // A round the cup lacks gives empty text and a logged error, not an exception.
    EXPECT_EQ(CompetitionManager::GetRoundName("F_1C", 9), "");
    // The cup's name runs straight into the round number 9, with no space between them.
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Round of tournament wanted but does not exist: Coupe De Fra9");
    EXPECT_EQ(CompetitionManager::GetRoundName("E_1", 1), "");
}

} // namespace
