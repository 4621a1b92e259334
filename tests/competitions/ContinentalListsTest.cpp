/*
 * Checks which clubs the Champions League and Europa League qualifying lists name, and in what
 * order. Each case builds a new ContinentalKit, changes last season's ranks, the title holders or
 * the cup winners, and only then asks ContinentalLists for a list. The lists read that shared
 * world state when they are called, so the changes have to come first. No draw is made and no
 * match is played here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContinentalKit.h"
#include "competitions/ContinentalLists.h"

namespace {

using Lists = ContinentalLists;

// Keeps the order of the list, so comparing ranks afterwards also checks the order of the places.
std::vector<Club*> Of(const std::vector<Club*>& clubs, Country country)
{
    std::vector<Club*> found;
    for (Club* club : clubs)
        if (club->_countryID == country) found.push_back(club);
    return found;
}

bool Has(const std::vector<Club*>& clubs, const Club& club) { return Lists::Contains(clubs, &club); }

} // namespace

TEST(ContinentalLists, QualifyingPlacesPassTheHoldersOfTheirCountryInTheTopLeagueOnly)
{
    struct Case {
        const char* what;
        int championsRank;  // 0: no French holder
        int europaRank;
        bool relegated;
        std::vector<int> direct;
        int round2;
    };
    // With holders ranked first and third, the direct places pass both and go to ranks 2 and 4,
    // which leaves rank 5 for the second round.
    const Case cases[] = {
        {"no holder", 0, 0, false, {1, 2}, 3},
        {"holder second", 2, 0, false, {1, 3}, 4},
        {"holders first and third", 1, 3, false, {2, 4}, 5},
        {"relegated holder", 1, 0, true, {1, 2}, 3},
    };
    for (const Case& c : cases) {
        ContinentalKit kit;
        if (c.championsRank) kit.world.user.champsWinner = kit.Ranked(Country::France, c.championsRank)._clubID;
        if (c.europaRank) kit.world.user.uefaWinner = kit.Ranked(Country::France, c.europaRank)._clubID;
        if (c.relegated) {
            Club& holder = *World::ClubByID(kit.world.user.champsWinner);
            holder._tier = 2;
            holder._lastSeasonRank = 0;
            // The ranks move up from the top because Ranked looks at the current values: moving
            // the fourth club to 3 first would leave two clubs at that rank.
            kit.Ranked(Country::France, 2)._lastSeasonRank = 1;
            kit.Ranked(Country::France, 3)._lastSeasonRank = 2;
            kit.Ranked(Country::France, 4)._lastSeasonRank = 3;
        }
        std::vector<Club*> direct = Of(Lists::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues(), Country::France);
        // Holders may be in the list in their own right, so they are taken out and only the places
        // earned by rank are compared. With no holder the id is -1, which matches no club in the
        // kit.
        std::erase_if(direct, [&](const Club* club) { return club->_clubID == kit.world.user.champsWinner ||
                                                              club->_clubID == kit.world.user.uefaWinner; });
        ASSERT_EQ(direct.size(), c.direct.size()) << c.what;
        for (size_t i = 0; i < direct.size(); ++i) EXPECT_EQ(direct[i]->_lastSeasonRank, c.direct[i]) << c.what;

        const std::vector<Club*> round2 = Lists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues();
        ASSERT_EQ(round2.size(), 3u) << c.what;
        EXPECT_EQ(round2[0]->_countryID, Country::France);
        EXPECT_EQ(round2[0]->_lastSeasonRank, c.round2) << c.what;
        EXPECT_EQ(round2[0]->_tier, 1) << c.what;
    }
}

TEST(ContinentalLists, AMissingChampionShortensTheQualifyingList)
{
    ContinentalKit kit;
    // No Scottish top-league club is left at rank 1, so the list closes up to two clubs instead of
    // holding an empty place.
    kit.Ranked(Country::Scotland, 1)._lastSeasonRank = 20;
    const std::vector<Club*> round1 = Lists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    ASSERT_EQ(round1.size(), 2u);
    EXPECT_EQ(round1[0]->_countryID, Country::Portugal);
    EXPECT_EQ(round1[1]->_countryID, Country::Netherlands);
}

TEST(ContinentalLists, EuropaLeagueCupWinnersAndLeaguePlaces)
{
    struct Case {
        const char* what;
        int cupWinnerRank;     // England's cup winner by last season's rank; 0 names no club
        bool inChampionsLeague;
        std::vector<int> englishLeagueRanks;
        bool cupEntry;
    };
    const Case cases[] = {
        {"winner already in", 1, true, {5, 6, 7}, false},
        {"winner fifth", 5, false, {6, 7}, true},
        {"winner naming no club", 0, false, {5, 6, 7}, false},
    };
    for (const Case& c : cases) {
        ContinentalKit kit;
        std::vector<Club*> participants = {&kit.Ranked(Country::England, 1), &kit.Ranked(Country::England, 2),
                                           &kit.Ranked(Country::England, 3), &kit.Ranked(Country::England, 4)};
        // Every cup first gets its own country's champion as winner; England's is then set again
        // from the case.
        for (const auto& cup : Lists::EuropaLeagueCups)
            kit.world.user.SetDomCupWinner(std::string(cup.cupID), kit.Ranked(cup.country, 1)._clubID);
        const int32_t winnerID = c.cupWinnerRank ? kit.Ranked(Country::England, c.cupWinnerRank)._clubID : 4999;
        kit.world.user.SetDomCupWinner("E_1C", winnerID);
        const std::vector<Club*> list = Lists::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(participants);

        const std::vector<Club*> english = Of(list, Country::England);
        std::vector<int> ranks;
        bool cupEntry = false;
        for (const Club* club : english) {
            // A cup winner counts as the cup's entry only at the head of the list; anywhere else
            // its rank joins the league ranks and the comparison fails. With the winner fifth, it
            // leads the list and ranks 6 and 7 follow.
            if (club->_clubID == winnerID && club == list[0]) cupEntry = true;
            else ranks.push_back(club->_lastSeasonRank);
        }
        EXPECT_EQ(ranks, c.englishLeagueRanks) << c.what;
        EXPECT_EQ(cupEntry, c.cupEntry) << c.what;
        // A winner that took the cup's entry must not appear a second time through its league
        // place.
        EXPECT_EQ(std::count(list.begin(), list.end(), World::ClubByID(winnerID)), c.inChampionsLeague || !c.cupWinnerRank ? 0 : 1)
            << c.what;
        for (Club* club : participants) EXPECT_FALSE(Has(list, *club)) << c.what;
    }
}
