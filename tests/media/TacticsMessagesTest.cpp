/*
 * Checks when a manager changes his tactics, at the start of the season or in the middle, and when
 * players take over their coach's playing style. A typical case sets up club, manager or coach,
 * scripts the random draw where one matters, calls the club's check and then reads both the queued
 * ticker message and the changed fields. Said expects exactly one message, so the queues are
 * emptied before each case of a table. Contract and birth dates are counted back from the game
 * date, which therefore has to be set first.
 */
#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "messages/MessageCounts.h"
#include "model/FinanceController.h"
#include "model/FormationID.h"
#include "model/PlayStyle.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = TickerTapePanelType;
using F = FormationID;

// The user's club and three rivals in one league of the second tier, its manager of personality 4
// playing 4-4-2, balanced and balanced; June 2021.
class TacticsMessagesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate({2021, 6, 25});
        club = &AddClub(Country::England, 2, 60);
        for (int i = 0; i < 3; ++i) rivals.push_back(&AddClub(Country::England, 2, 60));
        // The user's club goes in first, followed by the rivals, which makes a league of four.
        std::vector<Club*> table = {club};
        table.insert(table.end(), rivals.begin(), rivals.end());
        AddLeague(table, Country::England, 2);
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 60, 4);
        manager->_preferredFormation = F::_442;
        manager->_mentality = 1;
        manager->_tactic = 1;
        coach = &AddStaff(*club, StaffType::Coach, 60);
        // Last season in the same tier and tenth: neither promoted, relegated nor champion. Tests
        // change these to reach the other branches.
        club->_lastTier = 2;
        club->_lastSeasonRank = 10;
        user().HitTargets = false;
        user().LastSeasonTargetRankDiff = 0;
    }

    // The only message queued, its kind and params.
    static QueuedTicker Said()
    {
        const std::vector<QueuedTicker> queued = QueuedTickers();
        EXPECT_EQ(queued.size(), 1u);
        // A failed EXPECT does not stop the test, so an empty queue returns a blank message
        // instead of reading past the end.
        return queued.empty() ? QueuedTicker{} : queued[0];
    }
    static int K(Type kind) { return static_cast<int>(kind); }

    // Promoted into this league, rated and paid against the rivals (each rated 60 on 1,000,000).
    void Promoted(int rating, int32_t wages)
    {
        // Tier 3 last season against tier 2 now is what makes the club count as promoted. The
        // rating is then measured against the rivals' 60 and the wages against their 1,000,000.
        club->_lastTier = 3;
        club->_clubRating = rating;
        club->GetFinanceController()._wageBudget = wages;
        for (Club* rival : rivals) rival->GetFinanceController()._wageBudget = 1000000;
    }

    // Born on 1 January: his age in whole years is the same all spring and summer.
    Player& Signed(int age, int daysAtClub, PlayStyle style)
    {
        Player& p = AddPlayer(club);
        // A 24-year-old in June 2023 gets "1/1/1999". The year is read when the player is made, so
        // changing the date afterwards would change his age.
        p._dateOfBirth = "1/1/" + std::to_string(DateManager::gameDate.Year() - age);
        p._contractStartDate = DateManager::gameDate.AddDays(-daysAtClub);
        p._preferredPlaystyle = static_cast<int8_t>(style);
        p._overall = 60.0f;
        p._fitness = 100.0f;
        return p;
    }
    void CoachFor(int days, PlayStyle style)
    {
        coach->_contractStartDate = DateManager::gameDate.AddDays(-days);
        // On Staff the style is set through a call, while on Player it is a plain field.
        coach->_preferredPlaystyle(static_cast<int8_t>(style));
    }

    Club* club = nullptr;
    std::vector<Club*> rivals;
    Staff* manager = nullptr;
    Staff* coach = nullptr;
};

TEST_F(TacticsMessagesTest, APromotedManagerSitsDeeperOnlyWhenOutclassedByRatingAndWages)
{
    // Rating 50 is below 60 and 500,000 is below 1,000,000, so both put the club in the lower part
    // and 4-3-3 becomes 4-5-1. With 2,000,000 in wages or a rating of 70 one of the two no longer
    // does, and the shape stays. A draw of 24 keeps it as well, where 99 lets it change.
    const struct {
        F formation;
        int rating;
        int32_t wages;
        int keepDraw;
        Type said;
        F after;
    } cases[] = {
        {F::_433, 50, 2000000, 99, Type::ManagerSameGoodTactics, F::_433}, // lower by rating, upper by wages
        {F::_433, 50, 500000, 99, Type::ManagerNewTacticsAfterPromotion, F::_451},
        {F::_433, 50, 500000, 24, Type::ManagerSameGoodTactics, F::_433}, // a quarter keep their shape
        {F::_3412, 50, 500000, 99, Type::ManagerSameGoodTactics, F::_3412}, // not in the table
        {F::_352, 70, 500000, 99, Type::ManagerSameGoodTactics, F::_352},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.formation));
        EmptyMessageQueues();
        Promoted(c.rating, c.wages);
        manager->_preferredFormation = c.formation;
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.keepDraw)});
        club->CheckManagersTacticsStartOfSeason();
        const QueuedTicker said = Said();
        EXPECT_EQ(said.panelType, K(c.said));
        EXPECT_EQ(manager->_preferredFormation, c.after);
        if (c.said == Type::ManagerNewTacticsAfterPromotion) {
            // The new shape travels in the message, so it must match what the manager now plays.
            EXPECT_EQ(said.param1, static_cast<int>(c.after));
        }
    }
}

TEST_F(TacticsMessagesTest, TheSeasonStartsVerdictFollowsPersonalityTargetsAndRank)
{
    // Personality 3 keeps his tactics even nine places short. Hitting the targets or finishing
    // first earns the "good tactics" message, and a club relegated from tier 1 gets none. For the
    // rest the target gap decides: at -4 nothing changes, at -5 a draw of 99 brings new tactics
    // while 49 still keeps the old ones.
    const struct {
        int personality;
        bool hitTargets;
        int lastRank;
        int lastTier;
        int rankDiff;
        int keepDraw;
        int said; // -1 none
        F after;
    } cases[] = {
        {3, false, 10, 2, -9, 99, K(Type::ManagerSameTactics), F::_442},
        {4, true, 10, 2, -9, 99, K(Type::ManagerSameGoodTactics), F::_442},
        {4, false, 1, 2, -9, 99, K(Type::ManagerSameGoodTactics), F::_442},
        {4, false, 20, 1, -9, 99, -1, F::_442}, // relegated
        {4, false, 10, 2, -4, 99, K(Type::ManagerSameTactics), F::_442},
        {4, false, 10, 2, -5, 99, K(Type::ManagerNewTacticsToImprove), F::_4411},
        {4, false, 10, 2, -5, 49, K(Type::ManagerSameTactics), F::_442},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rankDiff);
        SCOPED_TRACE(c.personality);
        EmptyMessageQueues();
        // A case that brings new tactics alters formation, mentality and tactic, so these go back
        // to their starting values for each row.
        manager->_personality = static_cast<int8_t>(c.personality);
        manager->_preferredFormation = F::_442;
        manager->_mentality = 1;
        manager->_tactic = 1;
        user().HitTargets = c.hitTargets;
        club->_lastSeasonRank = static_cast<int8_t>(c.lastRank);
        club->_lastTier = static_cast<int8_t>(c.lastTier);
        user().LastSeasonTargetRankDiff = c.rankDiff;
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.keepDraw)});
        club->CheckManagersTacticsStartOfSeason();
        if (c.said < 0) {
            EXPECT_TRUE(QueuedTickers().empty());
            // Nothing is queued for the relegated club, and Said would fail on an empty queue.
            continue;
        }
        const QueuedTicker said = Said();
        EXPECT_EQ(said.panelType, c.said);
        EXPECT_EQ(manager->_preferredFormation, c.after);
        if (c.said == K(Type::ManagerNewTacticsToImprove)) {
            EXPECT_EQ(said.param1, static_cast<int>(F::_4411));
            EXPECT_EQ(said.param2, 2) << "balanced goes attacking";
            EXPECT_EQ(said.param3, 0) << "balanced drops off";
            EXPECT_EQ(manager->_mentality, 2);
            EXPECT_EQ(manager->_tactic, 0);
        }
    }
}

TEST_F(TacticsMessagesTest, InJanuaryAManagerFarBehindChangesOneTimeInFiveUnlessHePlays3421)
{
    // A higher rank number is a worse place: nine below the expected finish counts as far behind.
    // It is set once and holds for the whole table.
    club->SetCurrentRank(club->GetExpectedFinishLowerBound() + 9);
    // Draws 19 and 20 sit on either side of the one-in-five limit. Personality 2 and the 3-4-2-1
    // manager get draw 0, the luckiest one, to show that they stay put for their own reasons and
    // not because of the draw.
    const struct {
        int personality;
        F formation;
        int draw;
        Type said;
        F after;
    } cases[] = {
        {4, F::_442, 19, Type::ManagerNewTacticsBehindTarget, F::_4411},
        {4, F::_442, 20, Type::ManagerNoNewTacticsBehindTarget, F::_442},
        {2, F::_442, 0, Type::ManagerNoNewTacticsBehindTarget, F::_442},
        {5, F::_3421, 0, Type::ManagerNoNewTacticsBehindTarget, F::_3421},
        {4, F::_541, 0, Type::ManagerNewTacticsBehindTarget, F::_343},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        EmptyMessageQueues();
        manager->_personality = static_cast<int8_t>(c.personality);
        manager->_preferredFormation = c.formation;
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.draw)});
        club->CheckManagersTacticsMidSeason();
        EXPECT_EQ(Said().panelType, K(c.said));
        EXPECT_EQ(manager->_preferredFormation, c.after);
    }

    // The last case left a message behind, which would spoil the check for an empty queue.
    EmptyMessageQueues();
    club->SetCurrentRank(club->GetExpectedFinishLowerBound() + 8);
    club->CheckManagersTacticsMidSeason();
    EXPECT_TRUE(QueuedTickers().empty()) << "eight places behind is not far enough";
}

TEST_F(TacticsMessagesTest, PlayersTakeTheCoachsStyleAfterThirtyDaysAYearAboveFourteen)
{
    // The wait is 30 days for each year above 14: at 24 that is 10 x 30 = 300, and 299 is too
    // short for player or coach alike. At 14 the product is zero, so the coach's own 60 days
    // decide. At 20 it is 180, well covered by 400, which leaves the pair of styles to decide:
    // Possession does not turn Direct nor LongBall turn Possession, but both accept Counter.
    const struct {
        int age;
        int playerDays;
        int coachDays;
        PlayStyle own;
        PlayStyle coaching;
        bool adopts;
    } cases[] = {
        {24, 300, 300, PlayStyle::Direct, PlayStyle::Possession, true},
        {24, 299, 300, PlayStyle::Direct, PlayStyle::Possession, false},
        {24, 300, 299, PlayStyle::Direct, PlayStyle::Possession, false},
        {14, 60, 60, PlayStyle::Counter, PlayStyle::LongBall, true},
        {14, 60, 59, PlayStyle::Counter, PlayStyle::LongBall, false}, // the coach's first 60 days
        {20, 400, 400, PlayStyle::Possession, PlayStyle::Direct, false},
        {20, 400, 400, PlayStyle::Possession, PlayStyle::Counter, true},
        {20, 400, 400, PlayStyle::LongBall, PlayStyle::Possession, false},
        {20, 400, 400, PlayStyle::LongBall, PlayStyle::Counter, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        SCOPED_TRACE(c.playerDays);
        EmptyMessageQueues();
        // Removes the previous case's player, who could otherwise change style too and add a
        // second message.
        club->_squad._allPlayers.clear();
        // Comes before CoachFor and Signed, which count back from it. The later year also keeps
        // contracts inside the game's own time: 400 days back is May 2022, while from June 2021 it
        // would be May 2020, before the game began.
        DateManager::SetDate({2023, 6, 25});
        CoachFor(c.coachDays, c.coaching);
        Player& p = Signed(c.age, c.playerDays, c.own);
        // The counter runs on from case to case, so the difference is compared and not the total.
        const int64_t before = MessageCounts::playStyleChanges;
        club->CheckPlayerPlayStylesAgainstCoach();
        EXPECT_EQ(p._preferredPlaystyle, static_cast<int8_t>(c.adopts ? c.coaching : c.own));
        EXPECT_EQ(MessageCounts::playStyleChanges - before, c.adopts ? 1 : 0);
        const std::vector<QueuedTicker> said = QueuedTickers();
        // Stops the test on a wrong size, because the first message is read by index below.
        ASSERT_EQ(said.size(), c.adopts ? 1u : 0u);
        if (c.adopts) {
            EXPECT_EQ(said[0].panelType, K(Type::PlayerChangePlaystyle));
            EXPECT_EQ(said[0].subjectID, p._pID);
            EXPECT_EQ(said[0].param1, static_cast<int>(c.coaching));
        }
    }
}

TEST_F(TacticsMessagesTest, ContractsOlderThanTheGameCountFromItsStartAndOtherClubsChangeQuietly)
{
    // Both signed before the game began, 7 June 2020: a year and more under the coach by June 2021.
    DateManager::SetDate({2021, 6, 25});
    Club& other = AddClub(Country::England, 2, 60);
    Staff& otherCoach = AddStaff(other, StaffType::Coach, 60);
    // Neither his 2015 contract nor the player's from 2016 is counted in full. From 7 June 2020 to
    // 25 June 2021 is 365 + 18 = 383 days, above the 6 x 30 = 180 needed at 20.
    otherCoach._contractStartDate = {2015, 7, 1};
    otherCoach._preferredPlaystyle(static_cast<int8_t>(PlayStyle::Counter));
    Player& p = AddPlayer(&other);
    p._dateOfBirth = "1/1/2001";
    p._contractStartDate = {2016, 7, 1};
    p._preferredPlaystyle = static_cast<int8_t>(PlayStyle::Direct);
    p._fitness = 100.0f;

    other.CheckPlayerPlayStylesAgainstCoach();
    EXPECT_EQ(p._preferredPlaystyle, static_cast<int8_t>(PlayStyle::Counter)) << "20 years old: 180 days needed, 383 counted";
    // The style change itself happens at any club; the message depends on the club being the
    // user's, and SetUp made that a different one.
    EXPECT_TRUE(QueuedTickers().empty()) << "only the user's club hears of it";
}

} // namespace
