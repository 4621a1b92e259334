/*
 * Follows players through international duty: who is called up, on which days, in what condition
 * they return, and how a World Cup is filled and decided. The tests drive CompetitionManager's
 * static functions and read the results from the players' duty flags, the user's list of
 * qualifiers, and the queued mails, tickers and headlines. Those queues are shared by the process,
 * so they are cleared before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "CompetitionsTestWorld.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "support/WorldBuilder.h"

namespace {

using host::Date;
using Type = CompetitionManager::InternationalType;

class Internationals : public ::testing::Test {
protected:
    void SetUp() override { ScreenRequests::HardReset(); }
    void TearDown() override { ScreenRequests::HardReset(); }

    // Creates a fully fit player with the next id, starting from 1, and hands it to the world,
    // which owns it from then on. The returned reference stays good because only the owning
    // pointer moves, not the player.
    Player& AddPlayer(Country nation, PlayingPosition position, float overall, Club* club = nullptr)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(++lastID);
        player->_playerName = "P" + std::to_string(lastID);
        player->_countryID = nation;
        player->_position = position;
        player->_overall = overall;
        player->_fitness = 100.0f;
        player->_currentClub = club;
        // Must come before the move below, which empties the local pointer. The squad keeps a
        // plain pointer to the same player.
        if (club) club->_squad._allPlayers.push_back(player.get());
        return *world.Store().world.AddPlayer(std::move(player));
    }
    static std::vector<PostedMail> MailsOf(MailType type)
    {
        std::vector<PostedMail> found;
        for (const auto& mail : PostedMails())
            if (mail.mailType == static_cast<int32_t>(type)) found.push_back(mail);
        return found;
    }

    CompetitionsTestWorld world;
    int lastID = 0;
};

// A season on the calendar: every day from July 2020 to mid-July 2021 through the schedule.
TEST_F(Internationals, TheSeasonsBreaksAndTournamentRunOnTheirMondays)
{
    // One player of a nation without a tournament this season and one of a nation that has one;
    // the difference between their two histories is the tournament.
    Player& english = AddPlayer(Country::England, PlayingPosition::GK, 80);
    Player& nigerian = AddPlayer(static_cast<Country>(848), PlayingPosition::CF, 80);
    std::vector<std::pair<Date, bool>> englishChanges, nigerianChanges;
    bool englishWas = false, nigerianWas = false;
    bool breakOnTuesdayAfterStart = false;
    // Runs the schedule once for each of the 378 days, with the date set first. Skipping a day
    // could jump over a Monday on which duty starts or ends.
    for (Date day(2020, 7, 1); day <= Date(2021, 7, 13); day = day.AddDays(1)) {
        DateManager::SetDate(day);
        CompetitionManager::CheckInternationalSchedule(day);
        // Records a day only when the flag flips. The assignment inside the call stores the new
        // value for the next comparison and passes it on, so entries alternate between true and
        // false.
        if (english._onInternationalDuty != englishWas) englishChanges.emplace_back(day, englishWas = english._onInternationalDuty);
        if (nigerian._onInternationalDuty != nigerianWas) nigerianChanges.emplace_back(day, nigerianWas = nigerian._onInternationalDuty);
        // 25 August 2020 is six days before the break's Monday, 31 August. The break already
        // counts as on, although no player is on duty until that Monday.
        if (day == Date(2020, 8, 25)) breakOnTuesdayAfterStart = CompetitionManager::IsInternationalBreak();
    }
    EXPECT_TRUE(breakOnTuesdayAfterStart); // the whole week before a break's Monday is a break week
    // Each break lasts from one Monday to the next, for example 5 to 12 October.
    const std::vector<std::pair<Date, bool>> breaks = {
        {Date(2020, 8, 31), true},  {Date(2020, 9, 7), false},   {Date(2020, 10, 5), true},  {Date(2020, 10, 12), false},
        {Date(2020, 11, 16), true}, {Date(2020, 11, 23), false}, {Date(2021, 3, 22), true},  {Date(2021, 3, 29), false},
    };
    EXPECT_EQ(englishChanges, breaks);
    std::vector<std::pair<Date, bool>> withTournament = breaks;
    // Five weeks, from 31 May to 5 July, and only for the Nigerian player; the English history
    // must stay at the four breaks.
    withTournament.emplace_back(Date(2021, 5, 31), true); // the African Cup of Nations
    withTournament.emplace_back(Date(2021, 7, 5), false);
    EXPECT_EQ(nigerianChanges, withTournament);
    // Picked on 23 November, cleared when the tournament ends.
    const auto qualified = MailsOf(MailType::QualifiedTeams);
    ASSERT_EQ(qualified.size(), 1u);
    EXPECT_EQ(qualified[0].value1, static_cast<int32_t>(Type::AfricanCupOfNations));
    EXPECT_TRUE(world.user.IntTournamentQualifiers->empty());
}

TEST_F(Internationals, SquadsByPositionRatingAndFitnessToPlay)
{
    // A major nation: 5 keepers (one injured for 13 days, one for 14); a minor nation needs above 67.
    Player& keeper1 = AddPlayer(Country::England, PlayingPosition::GK, 50);
    Player& keeper2 = AddPlayer(Country::England, PlayingPosition::GK, 70);
    Player& injured13 = AddPlayer(Country::England, PlayingPosition::GK, 90);
    Player& injured14 = AddPlayer(Country::England, PlayingPosition::GK, 95);
    Player& keeper3 = AddPlayer(Country::England, PlayingPosition::GK, 40);
    // The fitness is worked back from 60 by the player's own daily gain. With a gain of 2 a day,
    // 60 - 13 * 2 = 34 would be back at 60 after 13 days. It is set after InjurePlayer so that
    // this value is the one that counts.
    injured13.InjurePlayer(12);
    injured13._fitness = 60.0f - 13.0f * injured13.GetDailyFitnessIncrease();
    injured14.InjurePlayer(12);
    injured14._fitness = 60.0f - 14.0f * injured14.GetDailyFitnessIncrease();
    Player& minor67 = AddPlayer(Country::Iceland, PlayingPosition::CB, 67);
    Player& minor68 = AddPlayer(Country::Iceland, PlayingPosition::CB, 68);

    CompetitionManager::StartInternationalBreakForAllNations();
    EXPECT_TRUE(injured13._onInternationalDuty);
    // The best keeper of all, at 95, stays at home: 14 days to recovery is one too many, whatever
    // the rating.
    EXPECT_FALSE(injured14._onInternationalDuty);
    // With the 95 out, the places go to 90, 70 and 50, and the 40 is fourth. The 50 also shows
    // that the minimum of the minor nations does not apply to England.
    EXPECT_TRUE(keeper2._onInternationalDuty && keeper1._onInternationalDuty);
    EXPECT_FALSE(keeper3._onInternationalDuty); // three keepers
    EXPECT_FALSE(minor67._onInternationalDuty);
    EXPECT_TRUE(minor68._onInternationalDuty);
}

TEST_F(Internationals, ReturningPlayersAreTiredAndSentHomeEvenWithoutAClub)
{
    // The rows fit a loss of 30 that stops at 60: 95 - 30 = 65, while 75 - 30 = 45 is held at 60.
    // A player already below 60, like the 55, loses nothing.
    const struct {
        float before, after;
    } cases[] = {{75, 60}, {95, 65}, {55, 55}};
    std::vector<Player*> players;
    for (const auto& c : cases) {
        players.push_back(&AddPlayer(Country::England, PlayingPosition::CB, 80));
        players.back()->_fitness = c.before;
        players.back()->_onInternationalDuty = true;
    }
    // Precondition of the case: with no club for the user, ending the break must still work
    // through every player.
    ASSERT_EQ(World::MyClub(), nullptr);
    CompetitionManager::EndInternationalBreakForAllNations(Type::Friendly);
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->_fitness, cases[i].after) << cases[i].before;
        EXPECT_FALSE(players[i]->_onInternationalDuty);
        EXPECT_FALSE(players[i]->IsInjured()); // a squad of 10 or fewer brings no injury home
    }
}

TEST_F(Internationals, TheClubsStaffReportTheReturn)
{
    EmptyMessageQueues();
    Club& club = world.AddClub(Country::England, 1);
    world.SetMyClub(&club);
    Staff physio, assistant;
    physio._staffID = 41;
    assistant._name = "Assistant";
    // The club keeps plain pointers to staff that live on the test's stack, so both must outlive
    // the call that reports the return.
    club._allStaff[static_cast<size_t>(StaffType::Physiotherapist)] = &physio;
    club._allStaff[static_cast<size_t>(StaffType::AssistantManager)] = &assistant;
    for (int i = 0; i < 4; ++i) {
        Player& p = AddPlayer(Country::England, PlayingPosition::CB, 80, &club);
        p._onInternationalDuty = true;
        // Two of the four come back injured, which matches the two tickers expected below; the
        // mail is a single one for the whole group.
        if (i < 2) p.InjurePlayer(12);
    }
    CompetitionManager::ReturnInternationalPlayersAndCheckInjures(Type::Friendly);
    EXPECT_EQ(QueuedTickers().size(), 2u);
    EXPECT_EQ(MailsOf(MailType::PlayersReturn).size(), 1u);
    // Unsets the user's club before the two staff members go out of scope.
    world.SetMyClub(nullptr);
}

TEST_F(Internationals, QualifiersAndWinners)
{
    Player& star = AddPlayer(Country::France, PlayingPosition::CF, 90);
    CompetitionManager::SelectWorldCupQualifiers();
    const std::vector<Country>& list = *world.user.IntTournamentQualifiers;
    ASSERT_EQ(list.size(), 32u);
    // A set drops duplicates, so 32 entries here mean that no nation qualified twice.
    EXPECT_EQ(std::set<Country>(list.begin(), list.end()).size(), 32u);
    const std::set<int> centralPool = {111, 871, 110, 107};
    // The third place in the list is kept for one nation drawn from this pool; the five African
    // places are only counted, wherever they stand.
    EXPECT_EQ(centralPool.count(static_cast<int>(list[2])), 1u);
    const std::set<int> africanPool = {848, 403, 811, 402, 835, 855, 404, 829};
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](Country c) { return africanPool.count(static_cast<int>(c)) > 0; }), 5);

    // A star for every favourite: each end names the winner's best player.
    std::map<int, int> stars = {{static_cast<int>(Country::France), star._pID}};
    for (int nation : {1, 301, 3, 307, 312, 319, 335}) {
        // The weaker player is added first, so simply taking a nation's first player would name
        // the wrong one.
        AddPlayer(static_cast<Country>(nation), PlayingPosition::CF, 50);
        stars[nation] = AddPlayer(static_cast<Country>(nation), PlayingPosition::CF, 85)._pID;
    }
    std::set<int> winners;
    for (int i = 0; i < 30; ++i) {
        // Everyone goes back on duty and the queues are emptied in each round, so the single
        // headline and the return home belong to this ending and not to an earlier one.
        for (const auto& p : World::Players()) p->_onInternationalDuty = true;
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        CompetitionManager::EndWorldCup();
        const auto headlines = PendingHeadlineRecords();
        ASSERT_EQ(headlines.size(), 1u);
        const auto& h = headlines.front();
        EXPECT_NE(h.intparam2, h.intparam3); // winner and runner-up differ
        // A winner that is not among the favourites also fails here: the map would supply 0, and
        // player ids start at 1.
        EXPECT_EQ(h.intparam1, stars[h.intparam2]);
        winners.insert(h.intparam2);
        EXPECT_FALSE(star._onInternationalDuty); // sent home
    }
    // The winner is drawn, so thirty endings must not all name the same nation.
    EXPECT_GT(winners.size(), 1u);
    EXPECT_TRUE(world.user.IntTournamentQualifiers->empty());
}

} // namespace
