#include "host/core/Files.h"
#include "match/HighlightsDB.h"
#include "support/HostFixture.h"
#include "support/TestOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Entry = HighlightsDB::THDBEntry;

void PutInt32(std::vector<uint8_t>& out, int32_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

void PutEntry(std::vector<uint8_t>& out, const std::string& name, uint8_t action, uint8_t buildUp, uint8_t quality)
{
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), {action, buildUp, quality});
}

// One group per list; each entry is (name, action bit, build-up bit, quality).
struct Group {
    std::vector<Entry> entries;
};

std::vector<uint8_t> Catalogue(const std::vector<Group>& groups)
{
    std::vector<uint8_t> bytes;
    for (const Group& group : groups) {
        PutInt32(bytes, static_cast<int32_t>(group.entries.size()));
        for (const Entry& e : group.entries) PutEntry(bytes, e.sName, e.iAction, e.iBuildUp, e.iQuality);
    }
    return bytes;
}

std::vector<std::string> Names(const std::vector<Entry>& entries)
{
    std::vector<std::string> names;
    for (const Entry& e : entries) names.push_back(e.sName);
    return names;
}

// A header clip (action bit 2, open play) tagged Clean and Corner, among others in the goal group.
HighlightsDB Sample()
{
    return HighlightsDB::FromBytes(Catalogue({
        {{{"HEAD1", 2, 0, 17}, {"SHOT1", 0, 1, 1}, {"HIGH1", 9, 0, 255}, {"NOQ01", 0, 0, 0}}},
        {{{"MISS1", 0, 0, 1}}},
        {{{"SAVE1", 0, 0, 12}, {"SAVE2", 0, 0, 4}}},
        {},
        {},
        {{{"OFF01", 0, 1, 1}}},
    }));
}

TEST(HighlightsDB, SearchTestsActionAndBuildUpBitsAgainstMasksAndQualityAgainstTheMask)
{
    const HighlightsDB db = Sample();
    struct Case {
        int action, buildUp, quality;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        // The header (bit 2) answers to mask 4 and 255 only.
        {4, 255, 255, {"HEAD1"}},
        {255, 1, 255, {"HEAD1"}},
        {1, 255, 255, {"SHOT1"}},
        {2, 255, 255, {}},
        {8, 255, 255, {}},
        {16, 255, 255, {}},
        {32, 255, 255, {}},
        // Quality 17 answers to 16, 1 and 255, not to 14.
        {4, 255, 16, {"HEAD1"}},
        {4, 255, 1, {"HEAD1"}},
        {4, 255, 14, {}},
        // A mask of 0 matches nothing; build-up bit 1 is Cross.
        {0, 255, 255, {}},
        {255, 2, 255, {"SHOT1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(db.Search(HighlightsDB::Goal, c.action, c.buildUp, c.quality)), c.found)
            << c.action << "/" << c.buildUp << "/" << c.quality;
    // A bit number above 7 and a quality of 0 never match, even with every mask open.
    EXPECT_EQ(Names(db.Search(HighlightsDB::Goal, 255, 255, 255)), (std::vector<std::string>{"HEAD1", "SHOT1"}));
    EXPECT_EQ(Names(db.Search(HighlightsDB::OffsideGoal, 1, 2, 1)), std::vector<std::string>{"OFF01"});
}

TEST(HighlightsDB, MatchAllQualityKeepsEntriesCarryingEveryBitInOrder)
{
    const HighlightsDB db = Sample();
    std::vector<Entry> list = db.Search(HighlightsDB::Goal, 4, 255, 255);
    for (int keep : {17, 0, 16}) {
        std::vector<Entry> copy = list;
        HighlightsDB::MatchAllQuality(copy, keep);
        EXPECT_EQ(Names(copy), std::vector<std::string>{"HEAD1"}) << keep;
    }
    HighlightsDB::MatchAllQuality(list, 12);
    EXPECT_TRUE(list.empty());

    std::vector<Entry> saves = db.Search(HighlightsDB::Save, 255, 255, 255);
    HighlightsDB::MatchAllQuality(saves, 12);
    EXPECT_EQ(Names(saves), std::vector<std::string>{"SAVE1"});
}

class HighlightsDBFaults : public HostFixture {};

TEST_F(HighlightsDBFaults, ShortCountsNegativeCountsAndCutEntriesLeaveTheLaterGroupsEmpty)
{
    // Ends after the fourth group: the last two are empty, without complaint.
    std::vector<uint8_t> four = Catalogue({{{{"GOAL1", 0, 0, 1}}}, {}, {{{"SAVE1", 0, 0, 1}}}, {{{"PEN01", 3, 6, 1}}}});
    HighlightsDB db = HighlightsDB::FromBytes(four);
    EXPECT_EQ(db.outcomes[HighlightsDB::PenAwarded].entryCount, 1);
    EXPECT_EQ(db.outcomes[HighlightsDB::ShotBlocked].entryCount, 0);
    EXPECT_EQ(db.outcomes[HighlightsDB::OffsideGoal].entryCount, 0);

    // A group of three whose third entry is cut short keeps its two whole entries.
    std::vector<uint8_t> cut = Catalogue({{{{"GOAL1", 0, 0, 1}}}});
    PutInt32(cut, 3);
    PutEntry(cut, "MISS1", 0, 0, 1);
    PutEntry(cut, "MISS2", 0, 0, 1);
    cut.insert(cut.end(), {'M', 'I', 'S'});
    db = HighlightsDB::FromBytes(cut);
    EXPECT_EQ(db.outcomes[HighlightsDB::Miss].entryCount, 2);
    EXPECT_EQ(Names(db.outcomes[HighlightsDB::Miss].entries), (std::vector<std::string>{"MISS1", "MISS2"}));

    // A negative count: that group and all after it are empty, the ones before it stay.
    std::vector<uint8_t> negative = Catalogue({{{{"GOAL1", 0, 0, 1}}}});
    PutInt32(negative, -2);
    for (int i = 0; i < 4; ++i) {
        PutInt32(negative, 1);
        PutEntry(negative, "LATE1", 0, 0, 1);
    }
    db = HighlightsDB::FromBytes(negative);
    EXPECT_EQ(db.outcomes[HighlightsDB::Goal].entryCount, 1);
    for (int o = HighlightsDB::Miss; o < HighlightsDB::Count; ++o) EXPECT_EQ(db.outcomes[static_cast<size_t>(o)].entryCount, 0) << o;
    EXPECT_GE(host::Log::Count(host::Log::Level::Error), 2);
}

TEST_F(HighlightsDBFaults, AGroupOutsideTheSixFindsNothingAndAMissingCatalogueIsEmpty)
{
    const HighlightsDB db = Sample();
    for (int o : {-1, 6, 100}) EXPECT_TRUE(db.Search(o, 255, 255, 255).empty()) << o;

    const std::string folder = TestOutputRoot() + "/highlights-db-missing";
    host::Files::DeleteFolder(folder);
    host::Files::CreateFolder(folder);
    host::Files::SetPackedFolder(folder);
    const HighlightsDB missing = HighlightsDB::Load();
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_TRUE(missing.Search(HighlightsDB::Goal, 255, 255, 255).empty());
    EXPECT_GE(host::Log::Count(host::Log::Level::Error), 4);
}

} // namespace
