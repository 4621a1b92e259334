/*
 * Checks which clubs the job lists offer a user, in what order and how many. The fixture gives the
 * user a rating of 60 and builds clubs by country and rating; a list is then made from the store's
 * clubs, the vacancy slots and the user. Clubs must be made first and then given their leagues in
 * one go, because a club without a league makes no row and a new league resets the difficulty of
 * its clubs. Where a list is drawn at random, the tests fix the seed or compare sets. The merge
 * and the hub's rows are tested directly, without a request.
 */
#include "simulation/SimulationWorld.h"

#include "screens/career/JobLists.h"

#include <set>

namespace {

using Mode = JobLists::CareerModeSelection;

// Compares addresses, so two clubs with equal data still count as different.
bool Contains(const std::vector<Club*>& list, const Club* club)
{
    return std::find(list.begin(), list.end(), club) != list.end();
}

// Keeps the clubs that await a league and the vacancy slots; the clubs made through Make belong to
// the store.
class JobListsTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // The rule about clubs left within a year counts back from this day.
        DateManager::SetDate({2021, 3, 1});
        // Rating 60: clubs up to 66 are within reach.
        user().reputation = 60.0f;
        user().managerialRating = 60;
        user()._prefCountry = Country::England;
    }

    // A club of the country with a league of its own country's clubs made by Leagued().
    Club& Make(Country country, int rating)
    {
        Club& club = AddClub(country, 1, rating);
        // Until Leagued() runs, the club is in the store but has no league, and so cannot be
        // listed.
        pending.push_back(&club);
        return club;
    }

    // Gives every club made since the last call a league (one per country).
    void Leagued()
    {
        std::map<Country, std::vector<Club*>> byCountry;
        for (Club* club : pending) byCountry[club->_countryID].push_back(club);
        for (auto& [country, clubs] : byCountry) AddLeague(clubs, country, 1);
        // Without this a second call would put the same clubs into another league.
        pending.clear();
    }

    // Runs a request on the fixture's own store, slots and user. A null club means that the user
    // is out of work.
    std::vector<Club*> List(JobLists::Request request, const Club* myClub = nullptr)
    {
        return JobLists::PopulateJobsList(request, store.Clubs, slots, user(), myClub);
    }

    std::vector<Club*> List(Mode mode) { return List({JobLists::GameMode::Career, mode}); }

    // Puts a job at the club into the slot; a job already there is deleted, since the slot owns
    // it.
    void Vacancy(int slot, Club& club) { slots[static_cast<size_t>(slot)] = std::make_unique<Job>(&club, 20); }

    // Makes clubs outside the store for the merge test. The owner vector holds them and must
    // outlive the list of plain pointers. IDs follow the size of the owner, so they go on across
    // calls: after 10 clubs the next group starts at 11.
    static std::vector<Club*> Many(int count, std::vector<std::unique_ptr<Club>>& owner)
    {
        std::vector<Club*> list;
        for (int i = 0; i < count; ++i) {
            owner.push_back(std::make_unique<Club>());
            owner.back()->_clubID = static_cast<int16_t>(owner.size());
            list.push_back(owner.back().get());
        }
        return list;
    }

    // Clubs made since the last Leagued() call.
    std::vector<Club*> pending;
    JobManager::Slots slots;
};

// The groups are the clubs the user can get at home and abroad, then those he cannot get at home
// and abroad. The first pass takes up to 8, 4, 8 and 4; further turns take from the groups until
// there are 24 or nothing is left.
TEST_F(JobListsTest, TheMergeTakesEightFourEightFourThenTurnsToTwentyFour)
{
    struct Case {
        int canPref, canOther, cannotPref, cannotOther;
        std::vector<int> taken;  // from each group, in the same order
    };
    // The total is checked between turns and not within one. In the third case the pass gives 8 +
    // 3 + 8 + 4 = 23, so one more turn runs and takes a club from the first and the third group,
    // which makes 25.
    const std::vector<Case> cases = {
        {30, 0, 0, 0, {9, 0, 0, 0}},        // the first pass and one turn's first step
        {10, 2, 20, 20, {9, 2, 9, 4}},      // 22 after the pass, one turn to 24
        {20, 3, 10, 4, {9, 3, 9, 4}},       // a turn that starts at 23 makes 25
        {20, 20, 20, 20, {8, 4, 8, 4}},     // the pass alone reaches 24
        {0, 0, 3, 0, {0, 0, 3, 0}},
        {0, 0, 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.canPref << "/" << c.canOther << "/" << c.cannotPref << "/" << c.cannotOther);
        std::vector<std::unique_ptr<Club>> owner;
        std::vector<Club*> groups[4] = {Many(c.canPref, owner), Many(c.canOther, owner), Many(c.cannotPref, owner),
                                        Many(c.cannotOther, owner)};
        // The merge removes what it takes from the groups, so copies are kept to tell afterwards
        // where each listed club came from.
        const std::vector<Club*> whole[4] = {groups[0], groups[1], groups[2], groups[3]};
        const std::vector<Club*> list = JobLists::GetJobsFromLists(groups[0], groups[1], groups[2], groups[3]);
        int total = 0;
        for (int g = 0; g < 4; ++g) {
            const auto n = std::count_if(list.begin(), list.end(),
                                         [&](Club* club) { return Contains(whole[g], club); });
            EXPECT_EQ(n, c.taken[g]) << "group " << g;
            // Each group gives its front clubs and loses them.
            EXPECT_EQ(groups[g].size(), whole[g].size() - static_cast<size_t>(c.taken[g]));
            total += c.taken[g];
        }
        EXPECT_EQ(list.size(), static_cast<size_t>(total));
        if (!list.empty()) {
            // The merge starts with the first group. In the cases where that is empty the second
            // is empty too, so the third comes first.
            EXPECT_EQ(list.front(), c.canPref ? whole[0].front() : whole[2].front());
        }
    }
}

// Each case sets one field of otherwise equal clubs to values on both sides of a limit and names
// those that must be listed, in order.
TEST_F(JobListsTest, ThematicFiltersKeepTheirBounds)
{
    struct Case {
        Mode mode;
        std::function<void(Club&, int)> set;
        std::vector<int> values;
        std::vector<int> listed;
    };
    // Easy takes 69 but not 70, and hard takes 41 but not 40. For the cash-strapped list a health
    // of 3 is out, while 4 and 5 are in with 5 first.
    const std::vector<Case> cases = {
        {Mode::Easy, [](Club& c, int v) { c.caclulatedJobDifficulty = v; }, {69, 70}, {69}},
        {Mode::Hard, [](Club& c, int v) { c.caclulatedJobDifficulty = v; }, {40, 41}, {41}},
        {Mode::CashStrapped, [](Club& c, int v) { c.GetFinanceController()._financialHealth = static_cast<int8_t>(v); },
         {3, 4, 5}, {5, 4}},
        {Mode::ErraticBoards, [](Club& c, int v) { c._boardStyle = static_cast<int8_t>(v); }, {2, 5}, {5}},
        {Mode::SupportiveBoards, [](Club& c, int v) { c._boardStyle = static_cast<int8_t>(v); }, {2, 5}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Clubs and leagues of the case before are removed, or they would be listed as well.
        store.world.ClearClubs();
        CompetitionManager::HardReset();
        std::map<const Club*, int> value;
        // Remembers which value each club stands for, so the result can be compared as numbers.
        for (int v : c.values) value[&Make(Country::England, 60)] = v;
        // A club without a league never makes a row.
        Club& leagueless = AddClub(Country::England, 9, 60);
        Leagued();
        // Set once the leagues are in place: a new league forgets a club's difficulty.
        for (auto& [club, v] : value) {
            // A middling difficulty for all, so that in the finance and board cases the difficulty
            // is equal and cannot change the order.
            const_cast<Club*>(club)->caclulatedJobDifficulty = 50;
            c.set(*const_cast<Club*>(club), v);
        }
        c.set(leagueless, c.values.back());
        std::vector<int> listed;
        // at() throws for a club that is not in the map, so a row for the club without a league
        // would fail the test.
        for (Club* club : List(c.mode)) listed.push_back(value.at(club));
        EXPECT_EQ(listed, c.listed);
    }
}

// Clubs with equal keys must stay in the order of the store, which calls for a stable sort within
// each group.
TEST_F(JobListsTest, SortedListsKeepTheStoreOrderOnTies)
{
    Club& strong = Make(Country::England, 64);
    Club& tieA = Make(Country::England, 55);
    Club& tieB = Make(Country::England, 55);
    // A rating of 66 is just within reach. It is higher than the 64 of the best home club, yet the
    // club is listed later, because the group counts before the rating.
    Club& far = Make(Country::Spain, 66);
    Club& outOfReach = Make(Country::England, 80);
    Leagued();
    // Groups first (home within reach, abroad within reach, home out of reach), each by rating.
    EXPECT_EQ(List(Mode::StrongSquad), (std::vector<Club*>{&strong, &tieA, &tieB, &far, &outOfReach}));

    for (Club* club : {&strong, &tieA, &tieB, &far, &outOfReach}) club->caclulatedJobDifficulty = 30;
    // Only this club is easier than the rest, so it moves to the front of its group while the
    // others keep the store's order.
    tieB.caclulatedJobDifficulty = 10;
    EXPECT_EQ(List(Mode::Easy), (std::vector<Club*>{&tieB, &strong, &tieA, &far, &outOfReach}));
}

TEST_F(JobListsTest, TheBoardListsShuffleEachGroupOnTheRandomSource)
{
    std::vector<Club*> home;
    for (int i = 0; i < 6; ++i) home.push_back(&Make(Country::England, 50));
    Club& abroad = Make(Country::Spain, 50);
    Leagued();
    // Every club gets the same board, so all seven pass the filter and only the shuffle can change
    // the order.
    for (const auto& club : store.Clubs) club->_boardStyle = 5;
    host::Random::InitState(11);
    const std::vector<Club*> first = List(Mode::ErraticBoards);
    host::Random::InitState(11);
    EXPECT_EQ(List(Mode::ErraticBoards), first) << "the same seed, the same order";
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first.back(), &abroad) << "the shuffle stays within a group";
    // The last club is the one abroad; the six before it must be exactly the home clubs, in
    // whatever order.
    EXPECT_EQ(std::set<Club*>(first.begin(), first.end() - 1), std::set<Club*>(home.begin(), home.end()));
}

TEST_F(JobListsTest, TheVacanciesComeInSlotOrderThenAtMostTwelveOutOfReachClubsOnce)
{
    std::vector<Club*> far;
    // Ratings run from 75 to 79, all beyond the 66 the user can reach.
    for (int i = 0; i < 20; ++i) far.push_back(&Make(Country::England, 75 + i % 5));
    Club& abroadFar = Make(Country::Spain, 90);
    Club& a = Make(Country::England, 55);
    Club& b = Make(Country::Spain, 60);
    Leagued();
    // The slots are filled out of order on purpose: 2, 4 and 7 must come out as b, far[3] and a.
    Vacancy(7, a);
    Vacancy(2, b);
    Vacancy(4, *far[3]);
    Vacancy(9, AddClub(Country::England, 9, 50));  // no league, no row

    // The extra clubs are drawn at random, so the rules are checked for several seeds and not for
    // one lucky draw.
    for (uint64_t seed : {1u, 2u, 3u}) {
        host::Random::InitState(seed);
        const std::vector<Club*> list = List(Mode::Standard);
        // One of the twenty distant clubs already has a vacancy, so 19 are left for the 12 extra
        // rows.
        ASSERT_EQ(list.size(), 3u + 12u);
        EXPECT_EQ(std::vector<Club*>(list.begin(), list.begin() + 3), (std::vector<Club*>{&b, far[3], &a}));
        EXPECT_EQ(std::set<Club*>(list.begin(), list.end()).size(), list.size()) << "no club twice";
        for (auto it = list.begin() + 3; it != list.end(); ++it) {
            EXPECT_FALSE(user().CanApplyForJob(*it));
            EXPECT_EQ((*it)->_countryID, Country::England);
            EXPECT_NE(*it, &abroadFar);
        }
    }
    JobLists::Request plain{JobLists::GameMode::Career, Mode::Standard};
    // Without the extra clubs only the three real vacancies with a league remain.
    plain.fakeJobs = false;
    EXPECT_EQ(List(plain).size(), 3u);
}

TEST_F(JobListsTest, TheOutOfReachClubsRunOutBeforeTwelve)
{
    Club& far1 = Make(Country::England, 80);
    Club& far2 = Make(Country::England, 81);
    Club& mine = Make(Country::England, 82);
    Leagued();
    const std::vector<Club*> list = List({JobLists::GameMode::Career, Mode::Standard}, &mine);
    // Three clubs are out of reach, but the user's own is left out, so two are listed instead of
    // twelve. Sets are compared because the draw decides the order.
    EXPECT_EQ(std::set<Club*>(list.begin(), list.end()), (std::set<Club*>{&far1, &far2}));
}

TEST_F(JobListsTest, TheAgentSearchTakesEligibleClubsByRating)
{
    // Ratings 20..59 alternate between England and Spain.
    std::vector<Club*> byRating;
    // The club at index i has the rating 20 + i: even ratings are English, odd ones Spanish. All
    // forty are within reach.
    for (int r = 20; r < 60; ++r) byRating.push_back(&Make(r % 2 ? Country::Spain : Country::England, r));
    Leagued();
    JobLists::Request request{JobLists::GameMode::Career, Mode::AgentSearch};

    request.agentSearchHigherRated = true;
    std::vector<Club*> list = List(request);
    // The search for better clubs gives the ratings from 59 down to 30, so the last is the club at
    // index 10.
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list.front(), byRating.back());
    EXPECT_EQ(list.back(), byRating[10]);

    request.agentSearchHigherRated = false;
    list = List(request);
    // The other direction gives the ratings from 20 up to 50, one club more, so the last is the
    // club at index 30.
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(list.front(), byRating.front()) << "lowest first";
    EXPECT_EQ(list.back(), byRating[30]);
}

// Twelve is a floor for the list and not a limit on home clubs: 3 are topped up with 9 and 11 with
// 1, while 15 all stay.
TEST_F(JobListsTest, TheAgentSearchInThePreferredCountryTopsUpToTwelve)
{
    struct Case {
        int homeClubs;
        int wantHome;
        int wantOther;
    };
    for (const Case c : {Case{3, 3, 9}, Case{15, 15, 0}, Case{11, 11, 1}}) {
        SCOPED_TRACE(c.homeClubs);
        store.world.ClearClubs();
        CompetitionManager::HardReset();
        for (int i = 0; i < c.homeClubs; ++i) Make(Country::England, 30 + i);
        for (int i = 0; i < 20; ++i) Make(Country::Spain, 20 + i);
        Leagued();
        JobLists::Request request{JobLists::GameMode::Career, Mode::AgentSearch};
        request.agentSearchHigherRated = true;
        request.agentSearchPrefferedCountry = true;
        const std::vector<Club*> list = List(request);
        ASSERT_EQ(list.size(), static_cast<size_t>(c.wantHome + c.wantOther));
        // The home clubs come first, by falling rating, although some clubs abroad are rated
        // higher.
        for (int i = 0; i < c.wantHome; ++i) EXPECT_EQ(list[i]->_countryID, Country::England);
        for (size_t i = 1; i < static_cast<size_t>(c.wantHome); ++i)
            EXPECT_GE(list[i - 1]->GetClubRating(), list[i]->GetClubRating());
        // The top-up takes the best of the others: 39, 38, ...
        for (int i = 0; i < c.wantOther; ++i) EXPECT_EQ(list[c.wantHome + i]->GetClubRating(), 39 - i);
    }
}

// Each club has one reason to be left out, except two, which must come by falling rating: 55, then
// 54.
TEST_F(JobListsTest, TheAgentNeverOffersAVacancyTheUsersClubOrOneLeftWithinAYear)
{
    Club& vacancy = Make(Country::England, 50);
    Club& mine = Make(Country::England, 51);
    Club& lastLeft = Make(Country::England, 52);
    Club& leftRecently = Make(Country::England, 53);
    Club& leftLongAgo = Make(Country::England, 54);
    Club& outOfReach = Make(Country::England, 70);
    Club& open = Make(Country::England, 55);
    Leagued();
    Vacancy(0, vacancy);
    auto record = [](const Club& club, const char* end) {
        TRVUser::ClubRecord r;
        r._clubID = club._clubID;
        r._endDate = end;
        return r;
    };
    // The order of the records matters: the last entry is the club left most recently and is
    // barred even though its end date is years back. Of the others, the one left in June 2020 is
    // nine months back and barred, while the one from January 2019 is free again.
    user()._playerClubRecords = std::vector<TRVUser::ClubRecord>{record(leftLongAgo, "1/5/2019"),
                                                                 record(leftRecently, "6/1/2020"),
                                                                 record(lastLeft, "1/1/2018")};
    SetMyClub(mine);
    JobLists::Request request{JobLists::GameMode::Career, Mode::AgentSearch};
    request.agentSearchHigherRated = true;
    EXPECT_EQ(List(request, &mine), (std::vector<Club*>{&open, &leftLongAgo}));
    (void)outOfReach;
}

TEST_F(JobListsTest, AnyClubListsTheWholeLeagueByName)
{
    std::vector<Club*> clubs;
    for (const char* name : {"cherry Town", "Banana", "apple", "Apple", "Zed United"}) {
        // A rating of 90 is far beyond the user's reach, so the list also shows that this mode
        // does not ask whether he could get the job.
        Club& club = Make(Country::France, 90);
        club._clubName = name;
        clubs.push_back(&club);
    }
    Leagued();
    JobLists::Request request{JobLists::GameMode::AnyClub};
    request.anyClubLeague = CompetitionManager::GetLeague(Country::France, 1);
    std::vector<std::string> names;
    for (Club* club : List(request)) names.push_back(club->_clubName);
    // Upper and lower case count as the same, so the two apples are equal and keep the store's
    // order.
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Apple", "Banana", "cherry Town", "Zed United"}));
    request.anyClubLeague = nullptr;
    EXPECT_TRUE(List(request).empty());
}

// The rows start at the given slot, go on to the last and then wrap round to slot 0.
TEST_F(JobListsTest, HubRowsRotateToTheLatestJobAndFollowTheSlots)
{
    std::vector<Club*> clubs;
    for (int i = 0; i < JobManager::JobCount; ++i) clubs.push_back(&Make(Country::England, 50));
    Club& late = Make(Country::England, 50);
    Leagued();
    for (int i = 0; i < JobManager::JobCount; ++i) Vacancy(i, *clubs[static_cast<size_t>(i)]);
    std::vector<Club*> rows = JobLists::RotatedVacancies(slots, 5);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], clubs[5]);
    // Row i shows slot (5 + i) modulo 12, so row 6 is slot 11 and row 7 is slot 0.
    EXPECT_EQ(rows[6], clubs[11]);
    EXPECT_EQ(rows[7], clubs[0]);

    // An emptied slot leaves no row; a refilled one shows its new club; a club twice shows once.
    slots[3].reset();
    Vacancy(8, late);
    Vacancy(10, *clubs[0]);
    rows = JobLists::RotatedVacancies(slots, 8);
    EXPECT_EQ(rows.front(), &late);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), clubs[3]), 0);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), clubs[0]), 1);
    // Twelve slots less the emptied one and less the second row of the club that is in slots 0 and
    // 10 leave ten.
    EXPECT_EQ(rows.size(), 10u);
}

} // namespace
