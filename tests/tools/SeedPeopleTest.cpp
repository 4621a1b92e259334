// Players and staff of the seed world: ids and club codes, names, dates and contracts,
// nationalities, squads that fit their manager's formation, foreign-player rules and the
// unattached pools the game draws from.
#include "tools/LoadedSeed.h"

#include "model/Country.h"
#include "model/CountryTable.h"
#include "tools/seedworld/SquadBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>

namespace {

const LoadedSeed& Seed() { return LoadedSeed::Installed(); }

// The name that a player's nationality text must match for a country id. The country table
// supplies it for each country but the US, which the records spell "USA".
std::string NationalityOf(int country)
{
    return country == static_cast<int>(Country::US) ? "USA" : std::string(CountryTable::Name(static_cast<Country>(country)));
}

// "M/d/yyyy" of a real calendar day.
bool IsDate(const std::string& text)
{
    // One or two digits are accepted for month and day, so both "6/7/2020" and "06/07/2020" fit.
    // The fixed digit counts also keep the conversions below from overflowing.
    static const std::regex pattern(R"(^(\d{1,2})/(\d{1,2})/(\d{4})$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern))
        return false;
    const int month = std::stoi(m[1]), day = std::stoi(m[2]), year = std::stoi(m[3]);
    // February is given 29 days here; the return statement then sorts out the leap years.
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > days[month - 1])
        return false;
    // Only 29 February can still fail: it passes in 2020 and 2000, but not in 2019 or in 1900,
    // which divides by 100 and not by 400.
    return !(month == 2 && day == 29 && !(year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)));
}

// Reads what follows the last slash, so "06/30/2021" gives 2021. The text must hold a number
// there: on an empty contract date std::stoi throws.
int YearOf(const std::string& date)
{
    return std::stoi(date.substr(date.rfind('/') + 1));
}

int AgeOf(const std::string& date)
{
    // On 7 June 2020, by day of the year as the game counts it (close enough for bands).
    const int month = std::stoi(date.substr(0, date.find('/')));
    // Only the month is compared, never the day: a birth on 6/30/2000 gives 20, one on 7/1/2000
    // gives 19.
    return 2020 - YearOf(date) - (month > 6 ? 1 : 0);
}

// Accepts one capital from A to Z, a dot and then at once a character that is no space: "A.Bcd"
// passes, "A. Bcd" and "Abcd" do not.
bool IsName(const std::string& name)
{
    static const std::regex pattern(R"(^[A-Z]\.\S.*)");
    return std::regex_match(name, pattern);
}

// True for the youth pool 159 as well, since it has a club record; the tests below therefore treat
// its players as club players, with contracts and wages.
bool IsClub(int id) { return Seed().clubByID.count(id) != 0; }

} // namespace

TEST(SeedPlayers, IdsAreTheFileOrderWithHeadroomAndTheClubCodesKnown)
{
    const auto& players = Seed().players;
    int onBooks = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& p = *players[i];
        // The id must equal the index in the file, so inserting or removing a record means
        // renumbering each one after it.
        EXPECT_EQ(p._pID, static_cast<int>(i));
        EXPECT_TRUE(IsClub(p._clubID) || p._clubID == Club::FREE_AGENT || p._clubID == 0) << p._pID << " club " << p._clubID;
        // Counts from club code 0 upwards, so free records weigh on this total along with the
        // players of real clubs.
        onBooks += p._clubID >= 0 ? 1 : 0;
    }
    // As ids are indexes, this also limits the file to 27001 records.
    EXPECT_LE(players.back()->_pID, 27000);
    EXPECT_LT(onBooks, 25000) << "more would make free-agent retirement aggressive";
    EXPECT_EQ(players.front()->_clubID, 0) << "record 0 is a free record";
}

TEST(SeedPlayers, EveryRecordHasANameNationalityBirthDateAndCleanState)
{
    for (const auto& player : Seed().players) {
        const Player& p = *player;
        EXPECT_TRUE(IsName(p._playerName)) << p._pID << " " << p._playerName;
        EXPECT_TRUE(IsDate(p._dateOfBirth)) << p._pID << " " << p._dateOfBirth;
        EXPECT_EQ(p._nationality, NationalityOf(CountryOf(p))) << p._pID;
        // The comparison above would hold if both texts were empty, as for a country without a
        // name, so emptiness is ruled out separately.
        EXPECT_FALSE(p._nationality.empty()) << p._pID;
        // The slack of 0.01 absorbs float rounding: an overall of 70.005 with a potential of 70
        // still passes.
        EXPECT_GE(p._potential, p._overall - 0.01f) << p._pID;
        EXPECT_TRUE(p._preferredPlaystyle >= 1 && p._preferredPlaystyle <= 4) << p._pID;
        EXPECT_TRUE(p._personality >= 20 && p._behaviour >= 20 && p._aggression >= 20) << p._pID;
        EXPECT_EQ(p._injuryIndex, -1);
        EXPECT_EQ(p._banDuration, 0);
        EXPECT_EQ(p._transferState, 0);
        EXPECT_FALSE(p._retiring || p._wontRenew || p._onInternationalDuty);
        EXPECT_LE(static_cast<int>(p._position), 8);
        // A last club of 0 is accepted as no earlier club; any other value must name a club that
        // exists.
        EXPECT_TRUE(p._lastClubID == 0 || IsClub(p._lastClubID)) << p._pID;
    }
}

TEST(SeedPlayers, ClubPlayersHaveContractsBeyondThisSummerAndUnattachedOnesNone)
{
    for (const auto& player : Seed().players) {
        const Player& p = *player;
        if (IsClub(p._clubID)) {
            EXPECT_TRUE(IsDate(p._contractStart)) << p._pID << " " << p._contractStart;
            EXPECT_LE(YearOf(p._contractStart), 2020);
            // Searching backwards from position 0 can only find the text at the very start, so
            // this is a prefix test. It is fatal so that YearOf below gets a text with slashes.
            ASSERT_EQ(p._contractEnd.rfind("06/30/", 0), 0u) << p._pID << " " << p._contractEnd;
            EXPECT_GE(YearOf(p._contractEnd), 2021) << "contracts ending in 2020 are released at once";
            EXPECT_GT(p._wage(), 0);
        } else {
            // Free agents and free records alike: no wage and two empty dates, so code that parses
            // a contract date must first check that the player has a club.
            EXPECT_EQ(p._wage(), 0) << p._pID;
            EXPECT_TRUE(p._contractStart.empty() && p._contractEnd.empty()) << p._pID;
        }
    }
}

TEST(SeedPlayers, SquadsCoverTheirManagersFormationTwiceOverWithKeepers)
{
    for (const auto& club : Seed().clubs) {
        // at() throws for a club without an entry, so a club with no squad ends the test instead
        // of being skipped.
        const auto& squad = Seed().squadOf.at(club->_clubID);
        const int size = static_cast<int>(squad.size());
        EXPECT_TRUE(size >= 18 && size <= 36) << club->_clubID << " has " << size;
        // Positions nobody plays are created with a count of 0 when looked up below, so a gap
        // shows up as a failed expectation.
        std::map<int, int> atPosition;
        for (const Player* p : squad)
            ++atPosition[static_cast<int>(p->_position)];
        EXPECT_GE(atPosition[0], 2) << club->_clubID;
        // The youth pool is held to the squad size and the two keepers only; no formation is asked
        // of it.
        if (club->_clubID == 159)
            continue;
        // Post 0 is the manager, whose preferred formation decides which positions the squad must
        // have. Changing a manager's formation can therefore break this test without any player
        // changing.
        const Staff* manager = Seed().Holder(club->_clubID, 0);
        ASSERT_NE(manager, nullptr);
        for (int position : SquadBuilder::SlotPositions(static_cast<int>(manager->_preferredFormation)))
            EXPECT_GE(atPosition[position], 1) << "club " << club->_clubID << " lacks position " << position;
    }
}

TEST(SeedPlayers, ClubsWithAnUnder23ManagerHaveAnUnder23GroupBeyondTheFirstTwoElevens)
{
    for (const auto& club : Seed().clubs) {
        // Post 9 may be vacant, and then the club owes no young group.
        if (!Seed().Holder(club->_clubID, 9))
            continue;
        // Sorting works on a copy, because the seed is shared by all tests and its squads must
        // keep their order.
        std::vector<const Player*> squad(Seed().squadOf.at(club->_clubID).begin(), Seed().squadOf.at(club->_clubID).end());
        // Best first. The stable sort leaves players of equal rating in squad order, so the cut
        // after 22 falls on the same players in each run.
        std::stable_sort(squad.begin(), squad.end(), [](const Player* a, const Player* b) { return a->_overall > b->_overall; });
        int young = 0;
        // Skips the best 22, two elevens, and counts those aged 23 or less among the rest. A squad
        // thus needs at least 33 players; with 36, at most three of the remaining 14 may be older.
        for (size_t i = 22; i < squad.size(); ++i)
            young += AgeOf(squad[i]->_dateOfBirth) < 24 ? 1 : 0;
        EXPECT_GE(young, 11) << "club " << club->_clubID;
    }
}

TEST(SeedPlayers, ForeignPlayerRulesOfEachLeagueHold)
{
    // For these rules, country ids from 300 to 399 count as EU. Homes 307 and 331 lie in that
    // range too, so a player moving between them needs no permit.
    auto eu = [](int c) { return c >= 300 && c <= 399; };
    auto african = [](int c) { return (c >= 400 && c <= 499) || (c >= 800 && c <= 899); };
    // The rating a player's nationality must exceed for a work permit. The comparison is strict:
    // with the default of 69, a 70 is admitted and a 69 is not; from country 1 it takes a 78.
    auto permit = [](int c) {
        switch (c) {
        case 1: return 77;
        case 3: return 78;
        case 9: case 108: case 218: return 74;
        case 215: case 216: case 306: case 336: return 72;
        default: return 69;
        }
    };
    for (const auto& club : Seed().clubs) {
        const int home = CountryOf(*club);
        int domestic = 0, foreign = 0, nonEU = 0, nonEUNonAfrican = 0;
        for (const Player* p : Seed().squadOf.at(club->_clubID)) {
            const int c = CountryOf(*p);
            if (c == home) {
                ++domestic;
                continue;
            }
            // The three counters nest: at a club of country 310, a player from 402 raises foreign
            // and nonEU only, while one from country 3 raises all three.
            ++foreign;
            nonEU += eu(c) ? 0 : 1;
            nonEUNonAfrican += !eu(c) && !african(c) ? 1 : 0;
            if ((home == 307 || home == 331) && !eu(c)) {
                EXPECT_GT(p->GetRoundedOverallRating(), permit(c)) << "work permit at club " << club->_clubID;
            }
        }
        const int id = club->_clubID;
        // Each league limits a different counter, and 312 sets a minimum of home players instead
        // of a cap. Homes 307 and 331 reach the default, as their rule was checked per player
        // above.
        switch (home) {
        case 312: EXPECT_GE(domestic, 12) << id; break;
        case 310: EXPECT_LE(nonEUNonAfrican, 6) << id; break;
        case 335: EXPECT_LE(nonEU, 8) << id; break;
        case 1: case 3: EXPECT_LE(foreign, 8) << id; break;
        case 108: case 111: case 216: EXPECT_LE(foreign, 10) << id; break;
        case 218: EXPECT_LE(foreign, 14) << id; break;
        default: break;
        }
    }
}

TEST(SeedPlayers, TournamentFavouritesCanCallUpASquad)
{
    // Belgium, Croatia, Chile, Uruguay, Colombia, Cameroon, Egypt, Ghana, Ivory Coast, Morocco,
    // Nigeria, Senegal, Tunisia: 23 club players rated 68 or more, every role covered.
    for (int nation : {301, 303, 4, 9, 5, 811, 404, 829, 835, 402, 848, 855, 403}) {
        int byRole[4] = {};
        // Only players with a club count, so a free agent of the right nation and rating does not
        // help a country here.
        for (const auto& p : Seed().players)
            if (IsClub(p->_clubID) && CountryOf(*p) == nation && p->GetRoundedOverallRating() >= 68)
                ++byRole[static_cast<int>(p->GetRole())];
        EXPECT_GE(byRole[0] + byRole[1] + byRole[2] + byRole[3], 23) << nation;
        // The four minimums add up to 18, so the other five of the 23 may play in any role.
        EXPECT_GE(byRole[0], 2) << nation;
        EXPECT_GE(byRole[1], 6) << nation;
        EXPECT_GE(byRole[2], 6) << nation;
        EXPECT_GE(byRole[3], 4) << nation;
    }
}

TEST(SeedPlayers, FreeAgentsCoverEveryCountrysFoundedClubBand)
{
    struct Band {
        int country, low, high;
    };
    // Both ends of a band are included, and the rows cover the 14 countries that have leagues.
    // Each must find 2 + 6 + 7 + 4 = 19 free agents inside its own band: a 57 from country 307 is
    // of no use to its band of 51 to 56.
    const Band bands[] = {{307, 51, 56}, {310, 52, 60}, {312, 52, 60}, {319, 52, 60}, {335, 52, 60},
                          {331, 60, 65}, {216, 60, 66}, {1, 64, 69},   {3, 64, 69},   {108, 64, 69},
                          {111, 64, 69}, {218, 64, 69}, {325, 64, 69}, {328, 64, 69}};
    const auto& agents = Seed().squadOf.at(Club::FREE_AGENT);
    EXPECT_GE(agents.size(), 1500u);
    for (const Band& band : bands) {
        int byRole[4] = {};
        for (const Player* p : agents) {
            const int rating = p->GetRoundedOverallRating();
            if (CountryOf(*p) == band.country && rating >= band.low && rating <= band.high)
                ++byRole[static_cast<int>(p->GetRole())];
        }
        EXPECT_GE(byRole[0], 2) << band.country;
        EXPECT_GE(byRole[1], 6) << band.country;
        EXPECT_GE(byRole[2], 7) << band.country;
        EXPECT_GE(byRole[3], 4) << band.country;
    }
}

TEST(SeedPlayers, TheYouthPoolHoldsOnlyYoungProspects)
{
    const auto& youths = Seed().squadOf.at(159);
    EXPECT_GE(youths.size(), 20u);
    for (const Player* p : youths) {
        // Age and potential are the only marks of a prospect here; the squad test above
        // additionally limits this pool to 36 players and wants two keepers in it.
        EXPECT_LE(AgeOf(p->_dateOfBirth), 22) << p->_pID;
        EXPECT_GE(p->_potential, 60.0f) << p->_pID;
    }
}

TEST(SeedStaff, IdsAreIndexesAndEveryClubHoldsOnePerPost)
{
    const auto& staff = Seed().staff;
    std::map<int, std::map<int, int>> holders;   // club -> role -> count
    std::map<int, int> perRole;
    for (size_t i = 0; i < staff.size(); ++i) {
        const Staff& s = *staff[i];
        EXPECT_EQ(s._staffID, static_cast<int>(i));
        const int role = static_cast<int>(s._position);
        // Fatal, because the totals per role below only make sense for posts 0 to 9.
        ASSERT_TRUE(role >= 0 && role <= 9);
        ++perRole[role];
        if (IsClub(s._clubID)) {
            ++holders[s._clubID][role];
        } else {
            EXPECT_TRUE(s._clubID == Club::FREE_AGENT || s._clubID == 0) << s._staffID << " club " << s._clubID;
            EXPECT_EQ(s._wage(), 0) << "unattached staff are unpaid";
        }
    }
    EXPECT_EQ(staff.front()->_clubID, 0) << "record 0 is a free record";
    const int n = static_cast<int>(Seed().clubs.size());
    for (const auto& club : Seed().clubs) {
        // Posts 0 to 7 must be filled exactly once; 8 and 9 may be vacant but never doubled. A
        // missing post reads as 0 from the map and fails here.
        for (int role = 0; role <= 7; ++role)
            EXPECT_EQ(holders[club->_clubID][role], 1) << "club " << club->_clubID << " role " << role;
        for (int role = 8; role <= 9; ++role)
            EXPECT_LE(holders[club->_clubID][role], 1) << "club " << club->_clubID << " role " << role;
    }
    // The game tops each role up to these totals at every new season.
    for (int role = 0; role <= 9; ++role) {
        // With 101 clubs this asks for 131 managers, 101 of each post from 1 to 7, and 50 of posts
        // 8 and 9, the half being rounded down. Since each club has just one manager, at least 30
        // more must be unattached.
        const int target = role == 0 ? n + 30 : role <= 7 ? n : n / 2;
        EXPECT_GE(perRole[role], target) << "role " << role;
    }
}

TEST(SeedStaff, RecordsCarryValidCharacterDatesAndContracts)
{
    for (const auto& member : Seed().staff) {
        const Staff& s = *member;
        EXPECT_TRUE(IsName(s._name)) << s._staffID << " " << s._name;
        EXPECT_TRUE(IsDate(s._dateOfBirth)) << s._staffID;
        EXPECT_FALSE(s._nationality.empty());
        EXPECT_TRUE(s._rating >= 40 && s._rating <= 95) << s._staffID;
        EXPECT_TRUE(s._personality >= 1 && s._personality <= 5);
        EXPECT_TRUE(s.GetPreferredPlaystyle(true) >= 1 && s.GetPreferredPlaystyle(true) <= 4);
        EXPECT_TRUE(s._mentality >= 0 && s._mentality <= 2 && s._tactic >= 0 && s._tactic <= 2);
        EXPECT_TRUE(static_cast<int>(s._preferredFormation) >= 0 && static_cast<int>(s._preferredFormation) <= 15);
        EXPECT_FALSE(s._wontRenew || s._retiring);
        if (IsClub(s._clubID)) {
            EXPECT_TRUE(IsDate(s._contractStart)) << s._staffID << " " << s._contractStart;
            // A staff contract ends in a plain year, where a player's is a date text; unattached
            // staff carry 0 instead of an empty text.
            EXPECT_GE(s._contractEnd, 2021) << "contracts ending in 2020 are released on 9 June";
            EXPECT_GT(s._wage(), 0) << s._staffID;
        } else {
            EXPECT_TRUE(s._contractStart.empty());
            EXPECT_EQ(s._contractEnd, 0);
        }
    }
}
