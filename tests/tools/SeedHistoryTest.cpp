// Past winners made from the seed world: list sizes and gaps as the game's history expects,
// the rows its texts tell kept exactly, and every winner a club of the right country.
#include "tools/LoadedSeed.h"

#include "competitions/HistoricWinnersTable.h"
#include "support/KnownWinners.h"
#include "tools/seedworld/SeedWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::vector<WinnersList>& History()
{
    // The world is generated once and kept until the program ends, so the references that List
    // hands out stay valid in each test.
    static const std::vector<WinnersList> history = SeedWorld::Generate(SeedWorld::DefaultSeed).history;
    return history;
}

const WinnersList& List(const std::string& compID)
{
    for (const WinnersList& list : History())
        if (list.compID == compID)
            return list;
    // The function returns a reference and has no empty result to give, so an unknown id ends the
    // calling test with this message.
    throw std::runtime_error("no history list " + compID);
}

// The filler and the country of every list, in the order of KnownWinnerLists().
struct ListCase {
    const char* filler;
    const char* compID;
    int country;   // 0: a European club; -1: a club of a Copa country
};

// The order matters, as the tests pair these rows by index with the known and the generated lists.
// The filler texts are compared letter by letter, so a spelling such as AddPortugesehWinners must
// stay the same on both sides.
const ListCase kLists[] = {
    {"AddEnglishWinners", "E_1", 307}, {"AddEnglishWinners", "E_2", 307},
    {"AddEnglishWinners", "E_3", 307}, {"AddEnglishWinners", "E_4", 307},
    {"AddEnglishWinners", "E_5", 307}, {"AddEnglishWinners", "E_6", 307},
    {"AddEnglishWinners", "E_7", 307}, {"AddEnglishWinners", "E_1C", 307},
    {"AddEnglishWinners", "E_C2", 307}, {"AddEnglishWinners", "E_C3", 307},
    {"AddEnglishWinners", "E_C4", 307}, {"AddScottishWinners", "SC1", 331},
    {"AddScottishWinners", "SC2", 331}, {"AddScottishWinners", "SC3", 331},
    {"AddScottishWinners", "SC1C", 331}, {"AddSpanishWinners", "S_1", 335},
    {"AddSpanishWinners", "S_2", 335}, {"AddSpanishWinners", "S_1C", 335},
    {"AddFrenchWinners", "F_1", 310}, {"AddFrenchWinners", "F_2", 310},
    {"AddFrenchWinners", "F_3", 310}, {"AddFrenchWinners", "F_1C", 310},
    {"AddItalianWinners", "I_1", 319}, {"AddItalianWinners", "I_2", 319},
    {"AddItalianWinners", "I_1C", 319}, {"AddDutchWinners", "N_1", 325},
    {"AddDutchWinners", "N_1C", 325}, {"AddPortugesehWinners", "P_1", 328},
    {"AddPortugesehWinners", "P_2", 328}, {"AddPortugesehWinners", "P_1C", 328},
    {"AddTurkishWinners", "T_1", 218}, {"AddTurkishWinners", "T_2", 218},
    {"AddTurkishWinners", "T_1C", 218}, {"AddRussianWinners", "R_1", 216},
    {"AddRussianWinners", "R_1C", 216}, {"AddArgentianWinners", "A_1", 1},
    {"AddArgentianWinners", "A_2", 1}, {"AddArgentianWinners", "A_1C", 1},
    {"AddBrazilianWinners", "B_1", 3}, {"AddBrazilianWinners", "B_2", 3},
    {"AddBrazilianWinners", "B_1C", 3}, {"AddMexicanWinners", "M_1", 108},
    {"AddMexicanWinners", "M_2", 108}, {"AddMexicanWinners", "M_1C", 108},
    {"AddInternationalCupWinners", "UEFA_1", 0}, {"AddInternationalCupWinners", "UEFA_2", 0},
    {"AddInternationalCupWinners", "COPA_1", -1},
};

} // namespace

TEST(SeedHistory, EveryListHasItsSizeGapsAndWinnersOfItsCountry)
{
    // Equal sizes are required first because the loop uses one index for both tables.
    ASSERT_EQ(std::size(kLists), KnownWinnerLists().size());
    for (size_t i = 0; i < std::size(kLists); ++i) {
        const ListCase& c = kLists[i];
        const KnownWinnerList& known = KnownWinnerLists()[i];
        SCOPED_TRACE(c.compID);
        // This compares the texts, not the pointers, and stops the test if the two tables have
        // slipped out of step, before sizes of different competitions are compared.
        ASSERT_STREQ(c.compID, known.compID);
        const WinnersList& list = List(c.compID);
        EXPECT_EQ(list.filler, c.filler);
        ASSERT_EQ(static_cast<int>(list.winners.size()), known.entries);
        int missing = 0;
        const std::set<int> copa = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 108, 111};
        for (int id : list.winners) {
            // -1 marks a season without a winner. It is counted for the check after the loop and
            // skipped here, because there is no club to look up.
            if (id == -1) {
                ++missing;
                continue;
            }
            // Checked before the lookup below, so that an unknown id is reported with its list and
            // not as an exception from at.
            ASSERT_TRUE(LoadedSeed::Installed().clubByID.count(id)) << c.compID << ": no club " << id;
            const int country = CountryOf(*LoadedSeed::Installed().clubByID.at(id));
            // Country codes 200 to 399 count as European, and the Copa set holds 1 to 10, 108 and
            // 111. A club of country 307 may win UEFA_1 but not COPA_1, and one of 108 the
            // reverse.
            if (c.country == 0)
                EXPECT_TRUE(country >= 200 && country <= 399) << c.compID << " " << id;
            else if (c.country == -1)
                EXPECT_TRUE(copa.count(country)) << c.compID << " " << id;
            else
                EXPECT_EQ(country, c.country) << c.compID << " " << id;
        }
        EXPECT_EQ(missing, known.noWinner) << c.compID;
        // Entries run from oldest to newest, so the last one belongs to the newest season.
        EXPECT_EQ(list.winners.back() == -1, known.lastHasNoWinner) << c.compID;
    }
}

TEST(SeedHistory, ListsComeInFillerOrderWithAllTheirEntries)
{
    ASSERT_EQ(History().size(), std::size(kLists));
    size_t total = 0;
    for (size_t i = 0; i < History().size(); ++i) {
        EXPECT_EQ(History()[i].compID, kLists[i].compID);
        total += History()[i].winners.size();
    }
    // The sum over all lists is fixed separately from the known sizes, so lengthening one list
    // means changing this number too.
    EXPECT_EQ(total, 1578u);
}

TEST(SeedHistory, TheRowsTheGameTellsAreKeptExactly)
{
    // The whole list is compared, so a change to one season is enough to fail.
    for (const KnownWinnerRow& row : KnownWinnerRows())
        EXPECT_EQ(List(row.compID).winners, row.winners) << row.compID;

    const std::vector<int>& e1 = List("E_1").winners;
    // The numbers are club ids. The end of the range is excluded, so begin() + 3 takes entries 0,
    // 1 and 2.
    EXPECT_EQ(std::vector<int>(e1.begin(), e1.begin() + 3), (std::vector<int>{25, 25, 75}));
    EXPECT_EQ(std::vector<int>(e1.end() - 3, e1.end()), (std::vector<int>{90, 90, 36}));
    // The holders of the new user record are the last real entries of the continental lists,
    // and the initial cup winners the newest cup entries.
    EXPECT_EQ(List("UEFA_1").winners.end()[-2], 90);
    // end()[-2] is the last entry but one, whereas the cup lists below are read at their very last
    // entry.
    EXPECT_EQ(List("UEFA_2").winners.end()[-2], 14);
    EXPECT_EQ(List("E_1C").winners.back(), 26);
    EXPECT_EQ(List("F_1C").winners.back(), 3);
    EXPECT_EQ(List("I_1C").winners.back(), 163);
}

TEST(SeedHistory, TheNewestLeagueTitleIsLastSeasonsChampion)
{
    for (const ListCase& c : kLists) {
        const WinnersList& list = List(c.compID);
        // A cup winner need not have finished first in a league, and a last entry of -1 names no
        // club to look up.
        if (list.cup || list.winners.back() == -1)
            continue;
        // The list comes from a freshly generated world and the club from the installed files, so
        // the test also needs both to use the same club ids.
        const Club* champion = LoadedSeed::Installed().clubByID.at(list.winners.back());
        EXPECT_EQ(champion->_lastSeasonRank, 1) << c.compID;
    }
}

TEST(SeedHistory, TheCompiledTableIsTheOneTheGeneratorWrites)
{
    // Regenerate with: trv_seedgen --write-history competitions/HistoricWinnersTable.cpp
    const auto& compiled = HistoricWinnersTable::Lists();
    // The compiled table must have as many lists as the generated history before one index can
    // serve both.
    ASSERT_EQ(compiled.size(), History().size());
    for (size_t i = 0; i < compiled.size(); ++i) {
        EXPECT_EQ(compiled[i].compID, History()[i].compID);
        // Vectors compare only when their element types match, so the generated ids are copied
        // into a vector of int32_t. Equality then covers length, order and each id.
        EXPECT_EQ(compiled[i].winners, std::vector<int32_t>(History()[i].winners.begin(), History()[i].winners.end()))
            << compiled[i].compID;
    }
}
