/*
 * Follows the record books of TRVUser through a career: results, trophies and managers are added
 * to the current records, and leaving a club moves its record to the list of former clubs. Later
 * questions, such as how long the job has lasted or whether he has worked abroad, are answered
 * from those books and from the user's own club. The books are optional values that start out
 * empty and are made when first needed. Dates come from DateManager, so the day has to be set
 * before the call that stamps it.
 */
#include "ClubTestWorld.h"
#include "model/Achievement.h"
#include "model/RewardType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ClubRecord = TRVUser::ClubRecord;

// Each test starts on 4 October 2021 at club 7, which is where the start date 10/4/2021 and the id
// 7 in the checks come from.
class UserRecords : public ::testing::Test {
protected:
    UserRecords()
    {
        DateManager::SetDate(host::Date(2021, 10, 4));
        user()._club = world.club->_clubID;
    }
    ~UserRecords() override { DateManager::HardReset(); }

    TRVUser& user() { return world.user(); }
    Club& AddClub(int16_t id, Country country)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = id;
        club->_countryID = country;
        return *world.store.world.AddClub(std::move(club));
    }
    ClubRecord Former(int32_t clubID, const std::string& endDate, int32_t cups = 0, int32_t titles = 0)
    {
        ClubRecord r;
        r._clubID = clubID;
        r._endDate = endDate;
        r.cupWins = cups;
        r.leagueTitles = titles;
        return r;
    }
    Staff& Manager(int16_t staffID)
    {
        Staff& manager = world.Hire(StaffType::Manager, 70);
        world.store.world.ChangeStaffID(manager, staffID);
        manager._name = "J.Doyle";
        manager._avatarID = 4411;
        return manager;
    }

    ClubWorld world;
};

} // namespace

TEST_F(UserRecords, ResetStartsASpellAtTheUsersClub)
{
    // The fields are dirtied first so that Reset has something to undo. The season, opponent and
    // avatar go to -1, while scores, counts and averages go to 0.
    ClubRecord r;
    r._played = 9;
    r.recordWinSeason = 2019;
    r.leadingScorerName = "A.Striker";
    r.mostSuccessfulManagerPtsPerGame = 2.5f;
    r._endDate = "1/1/2020";
    r.Reset();
    EXPECT_EQ(r._played, 0);
    EXPECT_EQ(r._clubID, 7);
    EXPECT_EQ(r._startDate, "10/4/2021");
    EXPECT_EQ(r._endDate, "");
    EXPECT_EQ(r.recordWinSeason, -1);
    EXPECT_EQ(r.highestAttendanceOpponent, -1);
    EXPECT_EQ(r.mostSuccessfulManagerAvatar, -1);
    EXPECT_EQ(r.recordWinHomeScore, 0);
    EXPECT_EQ(r.leadingScorerName, "");
    EXPECT_EQ(r.mostSuccessfulManagerPtsPerGame, 0.0f);

    // Without a job the new spell has no club, shown as -1.
    user()._club = TRVUser::Unemployed;
    r.Reset();
    EXPECT_EQ(r._clubID, -1);
}

TEST_F(UserRecords, ResultsGoToBothRecordsMadeWhenMissing)
{
    // The result code is 1 for a win, 0 for a draw and 2 for a defeat. The last two arguments of
    // the call are the same in every case, so the code alone decides the outcome.
    struct Case { int result; bool league; int points, leaguePlayed, won, drawn, lost; };
    const Case cases[] = {
        {1, true, 3, 1, 1, 0, 0},
        {0, true, 1, 1, 0, 1, 0},
        {0, false, 0, 0, 0, 1, 0},  // a cup draw adds no points and no league match
        {2, true, 0, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Emptied each time, so the call has to create both records before it counts the match.
        user()._currentClubRecords.reset();
        user()._currentManagerRecords.reset();
        user().AddResultToRecords(c.result, c.league, 2, 2);
        for (const auto* r : {&user()._currentClubRecords, &user()._currentManagerRecords}) {
            ASSERT_TRUE(r->has_value());
            EXPECT_EQ((*r)->_played, 1);
            EXPECT_EQ((*r)->_points, c.points) << c.result << c.league;
            EXPECT_EQ((*r)->_leaguePlayed, c.leaguePlayed);
            // Packs three counts of 0 or 1 into one number, so a lone draw gives 2 and no other
            // mix does; one check then covers all three.
            EXPECT_EQ((*r)->_won + 2 * (*r)->_drawn + 4 * (*r)->_lost, c.won + 2 * c.drawn + 4 * c.lost);
            EXPECT_EQ((*r)->_startDate, "10/4/2021");
        }
    }
}

TEST_F(UserRecords, TheLongestServingManagerIsTheOneInPost)
{
    user().AddResultToRecords(1, true, 1, 0);
    EXPECT_EQ(user()._currentClubRecords->longestManagerGames, 0) << "no manager in post";
    Manager(31);
    user().AddResultToRecords(1, true, 1, 0);
    // Two, although the manager came after the first match: the figure is the number of matches in
    // the record, not those since he was hired.
    EXPECT_EQ(user()._currentClubRecords->longestManagerGames, 2);
    EXPECT_EQ(user()._currentClubRecords->longestManagerName, "J.Doyle");
    EXPECT_EQ(user()._currentClubRecords->longestManagerAvatar, 4411);
}

TEST_F(UserRecords, TheMostSuccessfulManagerNeedsTwoMatchesAndAPost)
{
    // best is points per match: 4 points in 2 matches give 2.0. One match with 3 points would give
    // 3.0 but is too few to count, and a staff id of -1 or a null manager leaves the record at 0.
    struct Case { const char* name; int played, points; int16_t staffID; bool given; float best; };
    const Case cases[] = {
        {"two matches", 2, 4, 31, true, 2.0f},
        {"one match", 1, 3, 31, true, 0.0f},
        {"a caretaker", 4, 12, -1, true, 0.0f},
        {"no manager", 4, 12, 31, false, 0.0f},
    };
    Staff& manager = Manager(31);
    for (const Case& c : cases) {
        // Clearing both makes new records, which the lines after it dereference, and drops the
        // best figure of the previous case.
        user().ClearCurrentClubRecords();
        user().ClearCurrentManagerRecords();
        user()._currentManagerRecords->_played = c.played;
        user()._currentManagerRecords->_points = c.points;
        manager._staffID = c.staffID;
        user().CheckManagersCareerForRecords(c.given ? &manager : nullptr);
        EXPECT_FLOAT_EQ(user()._currentClubRecords->mostSuccessfulManagerPtsPerGame, c.best) << c.name;
        EXPECT_EQ(user()._currentClubRecords->mostSuccessfulManagerName, c.best > 0 ? "J.Doyle" : "") << c.name;
    }
    // A worse record leaves the best one standing.
    user()._currentManagerRecords->_played = 2;
    user()._currentManagerRecords->_points = 4;
    manager._staffID = 31;
    user().CheckManagersCareerForRecords(&manager);
    // 2 points in 2 matches is 1.0, below the 2.0 just recorded.
    user()._currentManagerRecords->_points = 2;
    user().CheckManagersCareerForRecords(&manager);
    EXPECT_FLOAT_EQ(user()._currentClubRecords->mostSuccessfulManagerPtsPerGame, 2.0f);
}

TEST_F(UserRecords, LeavingAClubArchivesItsRecord)
{
    // Nothing yet: the books are made, nothing archived.
    user().ClearCurrentClubRecords();
    ASSERT_TRUE(user()._playerClubRecords.has_value());
    EXPECT_TRUE(user()._playerClubRecords->empty());
    EXPECT_EQ(user()._currentClubRecords->_clubID, 7);

    // A record still without a club archives nothing.
    user()._currentClubRecords->_clubID = -1;
    user()._currentClubRecords->_played = 5;
    user().ClearCurrentClubRecords();
    EXPECT_TRUE(user()._playerClubRecords->empty());
    EXPECT_EQ(user()._currentClubRecords->_played, 0);

    user()._currentClubRecords->_played = 12;
    user()._currentClubRecords->cupWins = 1;
    DateManager::SetDate(host::Date(2021, 12, 14));
    // The club changes before the books are closed. The archived record keeps the 7 it was opened
    // with, and the new one takes its club from the user and so gets -1.
    user()._club = TRVUser::Unemployed;
    user().ClearCurrentClubRecords();
    ASSERT_EQ(user()._playerClubRecords->size(), 1u);
    const ClubRecord& archived = user()._playerClubRecords->back();
    EXPECT_EQ(archived._clubID, 7);
    EXPECT_EQ(archived._played, 12);
    EXPECT_EQ(archived.cupWins, 1);
    EXPECT_EQ(archived._startDate, "10/4/2021");
    EXPECT_EQ(archived._endDate, "12/14/2021");
    EXPECT_EQ(user()._currentClubRecords->_clubID, -1);
    EXPECT_EQ(user()._currentClubRecords->_played, 0);
}

TEST_F(UserRecords, TimeInTheCurrentJob)
{
    EXPECT_EQ(user().GetTimeInCurrentJob(), 0) << "no record";
    user().ClearCurrentClubRecords();
    DateManager::SetDate(host::Date(2021, 10, 20));
    // From 4 to 20 October is 16 days; a start date that does not parse gives 0.
    EXPECT_EQ(user().GetTimeInCurrentJob(), 16);
    user()._currentClubRecords->_startDate = "not a date";
    EXPECT_EQ(user().GetTimeInCurrentJob(), 0);
}

TEST_F(UserRecords, TheClubsLeftLastYearAndTheOneLeftLast)
{
    AddClub(20, Country::England);
    AddClub(21, Country::England);
    Club& last = AddClub(22, Country::England);
    Club& never = AddClub(23, Country::England);
    DateManager::SetDate(host::Date(2031, 10, 4));
    // The last entry counts by its place in the list, not by date: 6/30/2021 is older than others
    // here and still closes club 22. For the rest the limit is under 365 days, and one recent
    // spell is enough, so the 2001 entry for club 20 does not reopen it.
    user()._playerClubRecords = std::vector<ClubRecord>{
        Former(20, "10/5/2030"),   // 364 days ago
        Former(21, "10/4/2030"),   // 365 days ago
        Former(20, "1/1/2001"),
        Former(21, "garbled"),     // no date: not recent
        Former(22, "6/30/2021"),   // the newest: ten years on, still closed
    };
    struct Case { const Club* club; bool managed; };
    const Case cases[] = {{world.club, true}, {world.store.world.FindClub(20), true},
                          {world.store.world.FindClub(21), false}, {&last, true}, {&never, false}};
    for (const Case& c : cases) EXPECT_EQ(user().HasManangedClubInTheLastYear(*c.club), c.managed) << c.club->_clubID;
}

TEST_F(UserRecords, ManagedInAnotherCountry)
{
    AddClub(40, Country::Spain);
    EXPECT_FALSE(user().HasManagedInAnotherCountry(Country::England)) << "no records";
    user().ClearCurrentClubRecords();
    EXPECT_FALSE(user().HasManagedInAnotherCountry(Country::England));
    // The current record is enough: club 7 counts as abroad when the question is asked for Spain.
    EXPECT_TRUE(user().HasManagedInAnotherCountry(Country::Spain));
    // A former club not in the store is skipped; a known one abroad counts.
    user()._playerClubRecords->push_back(Former(99, "1/1/2020"));
    EXPECT_FALSE(user().HasManagedInAnotherCountry(Country::England));
    user()._playerClubRecords->push_back(Former(40, "1/1/2021"));
    EXPECT_TRUE(user().HasManagedInAnotherCountry(Country::England));
}

TEST_F(UserRecords, TrophiesMakeMissingBooksAndCountTheWholeCareer)
{
    // A user with no record books at all: the trophy still counts.
    user().IncreaseCupWins("E_1C", 2021);
    ASSERT_TRUE(user()._currentClubRecords && user()._currentManagerRecords && user()._playerClubRecords);
    EXPECT_EQ(user()._currentClubRecords->cupWins, 1);
    EXPECT_EQ(user()._currentManagerRecords->cupWins, 1);
    ASSERT_EQ(user().trophiesWon.size(), 1u);
    EXPECT_EQ(user().trophiesWon[0].competitionID, "E_1C");
    // A trophy reward, queued at the front.
    ASSERT_EQ(RewardsList::rewards.size(), 1u);
    const Reward& trophy = RewardsList::rewards.front();
    EXPECT_EQ(trophy.rewardtype, RewardType::Trophy);
    EXPECT_EQ(trophy.extraRewardInfo, 5);
    EXPECT_EQ(trophy.extraRewardInfoString, "E_1C");
    EXPECT_TRUE(world.services.UnlockedList().empty());

    // The third cup of the career, the first at this club.
    user()._currentClubRecords->cupWins = 0;
    user()._playerClubRecords->push_back(Former(20, "1/1/2020", 2));
    user().IncreaseCupWins("E_C2", 2022);
    EXPECT_EQ(world.services.UnlockedList(), std::vector<Achievement>{Achievement::Achieve3CupWins});
}

TEST_F(UserRecords, LeagueTitlesUnlockTheirMilestones)
{
    using A = Achievement;
    // before is the number of titles held ahead of the call. With 9, 4 go to the former club and 5
    // to the present one, and the new title makes 10. Milestones passed earlier are reported
    // again, so 10 lists all three.
    struct Case { int before; std::vector<A> unlocked; };
    const Case cases[] = {
        {1, {}},
        {2, {A::Win3LeagueTitles}},
        {4, {A::Win3LeagueTitles, A::Win5LeagueTitles}},
        {9, {A::Win3LeagueTitles, A::Win5LeagueTitles, A::Win10LeagueTitles}},
    };
    for (const Case& c : cases) {
        world.services.Reset();
        // Titles split between a former club and the present one.
        user()._playerClubRecords = std::vector<ClubRecord>{Former(20, "1/1/2020", 0, c.before / 2)};
        user()._currentClubRecords = ClubRecord{};
        user()._currentClubRecords->leagueTitles = c.before - c.before / 2;
        user().IncreaseLeagueTitles("E_1", 2022);
        EXPECT_EQ(world.services.UnlockedList(), c.unlocked) << c.before + 1 << " titles";
    }
    EXPECT_EQ(RewardsList::rewards.front().extraRewardInfoString, "E_1") << "the last trophy queued comes first";
}

TEST_F(UserRecords, CupWinnersStartFromTheTableOnAnEmptyMap)
{
    EXPECT_EQ(user().GetDomCupWinner("E_1C"), 26);
    EXPECT_EQ(user().GetDomCupWinner("U_1C"), 342);
    EXPECT_EQ(user().GetDomCupWinner("X_1C"), -1);
    user().SetDomCupWinner("E_1C", 7);
    EXPECT_EQ(user().GetDomCupWinner("E_1C"), 7);
    // Counted after an unknown id was asked for and a known one replaced, so an entry added by
    // either would show.
    EXPECT_EQ(user().domCupWinners.size(), 9u);
}
