/*
 * Checks how JobManager fills its twelve vacancy slots and keeps them filled. The tests build
 * leagues ranked by strength, set the user's club or favoured country and the date, call
 * GenerateVacancies and read the slots back through GetJobs. Those inputs must be in place before
 * the draw, because which clubs get a slot depends on them. The slots belong to JobManager and not
 * to the fixture, so a test that draws twice clears or resets them in between.
 */
#include "simulation/SimulationWorld.h"

#include <set>

namespace {

class JobManagerTest : public SimulationWorld {
protected:
    // A league of `count` clubs, strongest first, ranked in that order.
    std::vector<Club*> AddLeagueOf(int count, Country country = Country::England, int tier = 1)
    {
        std::vector<Club*> clubs;
        // Ratings fall by one from 90, so no two clubs tie: forty clubs run from 90 down to 51,
        // and the rank is the index plus one.
        for (int i = 0; i < count; ++i) clubs.push_back(&AddClub(country, tier, 90 - i));
        AddLeague(clubs, country, tier);
        return clubs;
    }

    static std::vector<Club*> Filled()
    {
        std::vector<Club*> clubs;
        for (const auto& job : JobManager::GetJobs())
            if (job) clubs.push_back(job->_club);
        return clubs;
    }
};

TEST_F(JobManagerTest, ANewCareerGetsClosingTimesAWeekApart)
{
    AddLeagueOf(20);
    user()._prefCountry = Country::Spain; // no favoured club at all: the strongest dominate
    DateManager::SetDate({2020, 9, 1});
    JobManager::GenerateVacancies();
    std::vector<int> expiries;
    // An empty slot is written as -999, which is not in the series below, so a missing job fails
    // too. The series is 56 - 7 * i: slot 0 has 56, slot 8 has 0, slot 11 has -21.
    for (const auto& job : JobManager::GetJobs()) expiries.push_back(job ? job->_expiry : -999);
    EXPECT_EQ(expiries, (std::vector<int>{56, 49, 42, 35, 28, 21, 14, 7, 0, -7, -14, -21}));
    EXPECT_EQ(JobManager::GetLastJobIndex(), 11);

    // Jobs created with no time left are replaced the next day.
    JobManager::UpdateJobs();
    int expired = 0;
    for (const auto& job : JobManager::GetJobs()) expired += job && job->_expiry > 40 ? 1 : 0;
    EXPECT_GE(expired, 4);
}

TEST_F(JobManagerTest, NeverTheUsersClubNorAClubTwice)
{
    struct Case {
        int clubs;
        host::Date date;
    };
    // Plenty of candidates, in both halves of the season, and too few (all clubs with a league).
    for (const Case c : {Case{30, {2020, 9, 1}}, Case{30, {2021, 2, 1}}, Case{6, {2020, 9, 1}}}) {
        SCOPED_TRACE(c.clubs);
        ResetHost();
        ResetRegistries();
        store.world.ClearClubs();
        const std::vector<Club*> clubs = AddLeagueOf(c.clubs);
        SetMyClub(*clubs[3]);
        CreateController();
        DateManager::SetDate(c.date);
        JobManager::GenerateVacancies();
        const std::vector<Club*> filled = Filled();
        EXPECT_EQ(std::count(filled.begin(), filled.end(), clubs[3]), 0);
        EXPECT_EQ(std::set<Club*>(filled.begin(), filled.end()).size(), filled.size());
        // The user's club is out of the draw: 30 clubs fill all 12 slots, while 6 clubs can fill
        // only 5.
        EXPECT_EQ(filled.size(), std::min<size_t>(12, c.clubs - 1)) << "slots stay empty only when no club is left";
        // Refills as jobs close must not offer a club that already has a slot.
        for (int day = 0; day < 70; ++day) {
            // Seventy updates outlast 56, the longest closing time in the test above, so refills
            // are covered as well as the first draw.
            JobManager::UpdateJobs();
            const std::vector<Club*> now = Filled();
            ASSERT_EQ(std::set<Club*>(now.begin(), now.end()).size(), now.size()) << "day " << day;
            ASSERT_EQ(std::count(now.begin(), now.end(), clubs[3]), 0);
        }
        host::GameObject::DestroyAll();
    }
}

TEST_F(JobManagerTest, ADailyUpdateDropsTheClubTheUserTook)
{
    const std::vector<Club*> clubs = AddLeagueOf(30);
    DateManager::SetDate({2020, 9, 1});
    JobManager::GenerateVacancies();
    Club* taken = Filled().front();
    int updates = 0;
    // Subscribed after GenerateVacancies so that only the update is counted. Dropping a club and
    // refilling its slot must still raise a single event.
    JobManager::JobsUpdated.Subscribe([&updates] { ++updates; });
    SetMyClub(*taken);
    JobManager::UpdateJobs();
    const std::vector<Club*> filled = Filled();
    EXPECT_EQ(std::count(filled.begin(), filled.end(), taken), 0);
    EXPECT_EQ(filled.size(), 12u);
    EXPECT_EQ(updates, 1);
}

TEST_F(JobManagerTest, LateInTheSeasonStrugglingClubsAreOffered)
{
    const std::vector<Club*> clubs = AddLeagueOf(40);
    user()._prefCountry = Country::Spain;
    // A manager who may apply to any club of the league.
    user().reputation = 100.0f;
    user().managerialRating = 100;
    DateManager::SetDate({2021, 3, 1});
    JobManager::GenerateVacancies();
    for (Club* club : Filled()) EXPECT_GT(club->GetCurrentRank(), 20) << club->_clubName;

    JobManager::ClearJobs();
    DateManager::SetDate({2020, 9, 1});
    JobManager::GenerateVacancies();
    // Early on no filter applies: the draws come from the strongest clubs still free.
    int topHalf = 0;
    for (Club* club : Filled()) {
        topHalf += club->GetCurrentRank() <= 20 ? 1 : 0;
        // With eleven clubs already in slots, the twenty strongest free ones reach down to rank 20
        // + 11 = 31 at the furthest.
        EXPECT_LE(club->GetCurrentRank(), 31);
    }
    EXPECT_GE(topHalf, 9);
}

TEST_F(JobManagerTest, ThePreferredCountryFillsTheFirstSlots)
{
    AddLeagueOf(30);
    const std::vector<Club*> scottish = AddLeagueOf(2, Country::Scotland);
    user()._prefCountry = Country::Scotland;
    DateManager::SetDate({2020, 9, 1});
    JobManager::GenerateVacancies();
    const auto& jobs = JobManager::GetJobs();
    // Compared as sets because the order of the two Scottish clubs between slots 0 and 1 is left
    // open.
    const std::set<Club*> firstTwo = {jobs[0]->_club, jobs[1]->_club};
    EXPECT_EQ(firstTwo, std::set<Club*>(scottish.begin(), scottish.end()));
}

TEST_F(JobManagerTest, ClubsThatLoseTheirLeagueLeaveTheList)
{
    AddLeagueOf(30);
    DateManager::SetDate({2020, 9, 1});
    JobManager::GenerateVacancies();
    Club* relegated = Filled().front();
    // No UpdateJobs follows: losing the league must by itself free the slot and have it refilled,
    // hence still 12 below.
    relegated->SetCurrentLeague(nullptr);
    const std::vector<Club*> filled = Filled();
    EXPECT_EQ(std::count(filled.begin(), filled.end(), relegated), 0);
    EXPECT_EQ(filled.size(), 12u);
}

} // namespace
