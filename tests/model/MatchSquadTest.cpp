/*
 * Checks how a match squad turns its stored formation, style, mentality and pressing into what it
 * plays under a game plan, and how it rates its players and staff. The plan is chosen from ratings
 * before the match and from score and minute during it; the mappings then apply it when a getter
 * is asked for the adjusted value. MatchSquadTest supplies a full side of equal skill, so expected
 * ratings follow from the slot weights alone. MatchSquadStaffTest adds a manager, an assistant and
 * a coach at a computer club, whose terms feed one cached staff modifier.
 */
#include "ClubTestWorld.h"
#include "PlayerWithSkills.h"
#include "host/core/Log.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using enum GamePlan;

// Players of even skill in every slot of a 4-4-2, and a bench.
class MatchSquadTest : public ::testing::Test {
protected:
    // Even skills of 60 make a full side rate 60 in each sector, so an empty slot shows up as a
    // plain fraction of 60. The squad holds bare pointers into `eleven`, which lets a test change
    // a player and see the squad's rating follow. The initialised flag is set by hand because the
    // sector ratings are 0 without it.
    MatchSquadTest()
    {
        for (Player& p : eleven) p = PlayerWithSkills(PlayingPosition::CM, 60.0f, 60.0f, 60.0f, 60.0f, 60.0f);
        for (size_t i = 0; i < eleven.size(); ++i) squad._activePlayers[i] = &eleven[i];
        squad._formation = FormationID::_442;
        squad._initialised = true;
    }
    std::array<Player, 11> eleven;
    MatchSquad squad;
};

TEST_F(MatchSquadTest, ANewSquadIsEmptyAndPlaysVeryDefensive)
{
    const MatchSquad fresh;
    EXPECT_EQ(fresh.GetGamePlan(), VeryDefensive);
    EXPECT_EQ(fresh.GetRemainingPlayers(), 0);
    EXPECT_TRUE(fresh._reserves.empty());
    EXPECT_FALSE(fresh._initialised);
    EXPECT_EQ(fresh._staffMod, 0.0f);
    EXPECT_EQ(fresh._formation, FormationID::_352);
    // Unwatched matches therefore play the very-defensive mapping.
    EXPECT_EQ(fresh.GetFormation(true), FormationID::_532);
}

// Calls the static mapping directly, so no squad state is involved. The result depends on both
// inputs: _4321 becomes _4231 under Attacking but _433 under AllOutAttack.
TEST(MatchSquadMapping, FormationsByPlan)
{
    using enum FormationID;
    struct Case {
        FormationID raw;
        GamePlan plan;
        FormationID expected;
    };
    const std::vector<Case> cases = {
        {_352, VeryDefensive, _532}, {_343, VeryDefensive, _541}, {_424, VeryDefensive, _4411},
        {_433, VeryDefensive, _451}, {_3412, Cautious, _3421},     {_442D, Cautious, _4321},
        {_4231, Cautious, _4141},    {_334, Cautious, _343},       {_451, Attacking, _4411},
        {_4321, Attacking, _4231},   {_4141, Attacking, _442D},    {_3421, Attacking, _3412},
        {_541, AllOutAttack, _343},  {_4321, AllOutAttack, _433},  {_532, AllOutAttack, _334},
        {_442, AllOutAttack, _424},  {_442, Normal, _442},         {_541, Normal, _541},
        // Outside the table the raw value stays.
        {Count, VeryDefensive, Count}, {_433, static_cast<GamePlan>(9), _433},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: the last digit is the plan,
        // the digits before it the raw formation value.
        SCOPED_TRACE(static_cast<int>(c.raw) * 10 + static_cast<int>(c.plan));
        EXPECT_EQ(MatchSquad::MapFormation(c.raw, c.plan), c.expected);
    }
}

TEST(MatchSquadMapping, StylesMentalitiesAndPressingByPlan)
{
    using S = PlayStyle;
    // Rows by plan from VeryDefensive to AllOutAttack; columns Possession, Direct, LongBall, Counter.
    const std::array<std::array<S, 4>, 5> styles = {{
        {S::Counter, S::Counter, S::Counter, S::Counter},
        {S::Possession, S::Counter, S::Counter, S::Counter},
        {S::Possession, S::Direct, S::LongBall, S::Counter},
        {S::Possession, S::Direct, S::LongBall, S::Direct},
        {S::Direct, S::LongBall, S::LongBall, S::LongBall},
    }};
    // Columns low, middle, high.
    const std::array<std::array<int, 3>, 5> levels = {{{0, 0, 0}, {0, 1, 1}, {0, 1, 2}, {1, 2, 2}, {2, 2, 2}}};
    // The loop index doubles as the enumeration value, so the rows of both tables must stay in the
    // order of GamePlan, 0 for VeryDefensive up to 4 for AllOutAttack.
    for (int plan = 0; plan < 5; ++plan) {
        SCOPED_TRACE(plan);
        const auto p = static_cast<GamePlan>(plan);
        // Style values start at 1, with 0 meaning unset, hence the +1 between table column and
        // style.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(MatchSquad::MapPlayStyle(static_cast<S>(s + 1), p), styles[plan][s]);
        // Mentality and pressing share one table of levels. Under Cautious the levels 0, 1, 2
        // become 0, 1, 1: high drops to middle, while low stays where it is.
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(static_cast<int>(MatchSquad::MapMentality(static_cast<Mentality>(l), p)), levels[plan][l]);
            EXPECT_EQ(static_cast<int>(MatchSquad::MapDefensiveTactic(static_cast<DefensiveTactic>(l), p)),
                      levels[plan][l]);
        }
    }
    // An unset style and a stray level come back unchanged.
    EXPECT_EQ(MatchSquad::MapPlayStyle(static_cast<S>(0), AllOutAttack), static_cast<S>(0));
    // VeryDefensive turns each known level into 0, so getting 5 back shows that a stray value
    // bypasses the table instead of being clamped into it.
    EXPECT_EQ(MatchSquad::MapMentality(static_cast<Mentality>(5), VeryDefensive), static_cast<Mentality>(5));
}

// The getters' flag asks for the value after the plan: true gives _424 for a _442 under
// AllOutAttack, false gives the stored _442. The stored fields are never overwritten by the plan,
// which is why cancelling it is enough to get the raw values back from the same calls.
TEST_F(MatchSquadTest, GettersApplyThePlanUnlessItIsCancelled)
{
    squad._playStyle = PlayStyle::Possession;
    squad._mentality = Mentality::Balanced;
    squad._defenseTactic = DefensiveTactic::Balanced;
    squad.gamePlan = AllOutAttack;
    EXPECT_EQ(squad.GetFormation(true), FormationID::_424);
    EXPECT_EQ(squad.GetPlayStyle(true), PlayStyle::Direct);
    EXPECT_EQ(squad.GetMentality(true), Mentality::Attacking);
    EXPECT_EQ(squad.GetDefensiveTactic(true), DefensiveTactic::HighPressing);
    EXPECT_EQ(squad.GetFormation(false), FormationID::_442);

    squad.CancelGamePlan();
    EXPECT_EQ(squad.GetFormation(true), FormationID::_442);
    EXPECT_EQ(squad.GetPlayStyle(true), PlayStyle::Possession);
    EXPECT_EQ(squad.GetMentality(true), Mentality::Balanced);
    EXPECT_EQ(squad.GetDefensiveTactic(true), DefensiveTactic::Balanced);
}

// The score worked out in the margins is a tenth of the rating difference, plus 0.5 at home or
// minus 0.5 away. Both limits belong to the milder plan: 1 is still Normal and 2 still Attacking,
// and likewise -1 and -2 on the other side. The last row gives -1.6 - 0.5 = -2.1 and so falls
// through to VeryDefensive.
TEST(MatchSquadPlan, PrepareGamePlanThresholds)
{
    struct Case {
        int our, opp;
        bool home;
        GamePlan expected;
    };
    const std::vector<Case> cases = {
        {75, 60, true, Attacking},   // 0.5 + 1.5 = 2
        {76, 60, true, AllOutAttack}, // 2.1
        {65, 60, true, Normal},      // 1
        {55, 60, false, Normal},     // -1
        {54, 60, false, Cautious},   // -1.1
        {45, 60, false, Cautious},   // -2
        {44, 60, false, VeryDefensive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.our);
        MatchSquad squad;
        squad.PrepareGamePlan(c.our, c.opp, c.home);
        EXPECT_EQ(squad.GetGamePlan(), c.expected);
    }
}

// Walks the stages of a match. Minute 0 chooses from the ratings, minute 20 leaves the plan alone
// even at 0-3, minute 45 also weighs the time remaining, and by minute 70 the goal difference and
// the venue decide. A plan set by the user before the match holds at minute 68 and gives way at
// 70. A level score means Attacking at home but Cautious away.
TEST(MatchSquadPlan, UpdateGamePlanByMinute)
{
    struct Case {
        const char* name;
        bool alteredPreMatch, ignore;
        bool home;
        int our, opp, ourGoals, oppGoals, minute, remaining;
        GamePlan expected;
    };
    const std::vector<Case> cases = {
        {"minute 0 chooses as before the match", false, true, true, 75, 60, 0, 0, 0, 90, Attacking},
        {"minute 0 keeps a plan the user chose", true, true, true, 75, 60, 0, 0, 0, 90, Normal},
        {"minute 20 changes nothing", false, false, true, 90, 40, 0, 3, 20, 70, Normal},
        {"minute 45 weighs the time left", false, false, true, 70, 60, 0, 1, 45, 80, Attacking},
        {"", false, false, true, 70, 60, 0, 1, 45, 0, AllOutAttack},
        {"a cancelled plan stays after minute 30", false, true, true, 90, 40, 0, 3, 45, 45, Normal},
        {"a user's pre-match plan stays until 68", true, false, true, 90, 40, 0, 3, 68, 22, Normal},
        {"home, 1 up at 70", true, false, true, 60, 60, 1, 0, 70, 20, Cautious},
        {"home, 2 up", false, false, true, 60, 60, 3, 1, 70, 20, VeryDefensive},
        {"home, level", false, false, true, 60, 60, 1, 1, 70, 20, Attacking},
        {"home, behind", false, false, true, 60, 60, 0, 1, 70, 20, AllOutAttack},
        {"away, 1 up at 70", false, false, false, 60, 60, 1, 0, 70, 20, VeryDefensive},
        {"away, level", false, false, false, 60, 60, 2, 2, 70, 20, Cautious},
        {"away, 1 behind", false, false, false, 60, 60, 0, 1, 70, 20, Attacking},
        {"away, 2 behind", false, false, false, 60, 60, 0, 2, 70, 20, AllOutAttack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(c.minute);
        MatchSquad squad;
        // Starting from Normal makes a kept plan distinguishable from a fresh squad's
        // VeryDefensive, and gives the value that previousGamePlan must hold after the update.
        squad.gamePlan = Normal;
        squad.planAlteredPreMatch = c.alteredPreMatch;
        squad.ignoreGamePlan = c.ignore;
        squad.UpdateGamePlan(c.our, c.opp, c.home, c.ourGoals, c.oppGoals, c.minute, c.remaining);
        EXPECT_EQ(squad.GetGamePlan(), c.expected);
        EXPECT_EQ(squad.previousGamePlan, Normal);
        // Kick-off clears a cancellation, so both minute 0 cases start with the flag set. Later
        // minutes leave it to its earlier value, which is how a cancelled plan keeps its hold.
        if (c.minute == 0) {
            EXPECT_FALSE(squad.ignoreGamePlan);
        }
    }
}

// The pre-match mark is sticky: the last call passes false for a change during the match, yet the
// mark set by the call before it remains. UpdateGamePlan relies on that mark to hold back its own
// choices.
TEST(MatchSquadPlan, ChoosingAFormationSetsANormalPlanAndRemembersPreMatch)
{
    MatchSquad squad;
    squad.SetFormationAndUpdateGamePlan(FormationID::_433, false);
    EXPECT_EQ(squad._formation, FormationID::_433);
    EXPECT_EQ(squad.GetGamePlan(), Normal);
    EXPECT_FALSE(squad.planAlteredPreMatch);
    squad.SetFormationAndUpdateGamePlan(FormationID::_442, true);
    squad.SetFormationAndUpdateGamePlan(FormationID::_451, false);
    EXPECT_TRUE(squad.planAlteredPreMatch);
}

// A sector rating is the sum of skill times slot weight, divided by the weights of all ten
// outfield slots, filled or not. Leaving a slot empty therefore lowers the rating instead of
// averaging over those who remain.
TEST_F(MatchSquadTest, SectorRatingsCountAnEmptySlotsWeight)
{
    EXPECT_FLOAT_EQ(squad.GetAttackRating(false, false), 60.0f);
    EXPECT_FLOAT_EQ(squad.GetMidRating(false, false), 60.0f);
    EXPECT_FLOAT_EQ(squad.GetDefensiveRating(false, false), 60.0f);

    // Slot 7 of a 4-4-2 is (1,16); its attack weight of 40 of the 290 stays in the sum.
    squad._activePlayers[7] = nullptr;
    // 290 - 40 = 250 of the weight is still filled, which gives about 51.7 instead of 60.
    EXPECT_FLOAT_EQ(squad.GetAttackRating(false, false), 60.0f * 250.0f / 290.0f);
    // Its midfield weight is 50 of 330, its defence weight 10 of 380.
    EXPECT_FLOAT_EQ(squad.GetMidRating(false, false), 60.0f * 280.0f / 330.0f);
    // The same gap costs little here: 370 of 380 leaves about 58.4, because the slot weighs only
    // 10 in defence.
    EXPECT_FLOAT_EQ(squad.GetDefensiveRating(false, false), 60.0f * 370.0f / 380.0f);

    // The keeper does not count.
    squad._activePlayers[7] = &eleven[7];
    // Slot 0 is the keeper's, so emptying it must leave the rating at exactly 60.
    squad._activePlayers[0] = nullptr;
    EXPECT_FLOAT_EQ(squad.GetAttackRating(false, false), 60.0f);

    squad.UpdateRatings();
    EXPECT_FLOAT_EQ(squad._attackRating, 60.0f);

    // Without the flag the ratings are 0 although ten outfield players are in place, so a squad
    // must be marked as initialised before it is rated.
    squad._initialised = false;
    EXPECT_EQ(squad.GetAttackRating(false, false), 0.0f);
    EXPECT_EQ(squad.GetMidRating(true, true), 0.0f);
    EXPECT_EQ(squad.GetDefensiveRating(true, true), 0.0f);
}

// The second flag of the sector getters chooses between the plain rows and those moved by the
// pressing. The defence weight of slot 9 is 5 in both, so the two results differ only through the
// sum of weights below the line.
TEST_F(MatchSquadTest, ShiftedSectorRatingsReadTheShiftedRows)
{
    // Only slot 9 (7,22) has a player of skill 60; high pressing puts him at row 24 and the rest
    // of the rows move too.
    for (Player*& slot : squad._activePlayers) slot = nullptr;
    squad._activePlayers[9] = &eleven[9];
    squad._defenseTactic = DefensiveTactic::HighPressing;
    float weights = 0.0f;
    // Starts at slot 1 because the keeper has no share, and sums all ten outfield slots although
    // nine are empty, as the rating itself does.
    for (int slot = 1; slot < 11; ++slot)
        weights += static_cast<float>(Player::GetDefenseWeighting(
            FormationManager::GetPositionOrigin(FormationID::_442, slot, DefensiveTactic::HighPressing).y));
    EXPECT_FLOAT_EQ(squad.GetDefensiveRating(false, true), 60.0f * 5.0f / weights);
    EXPECT_FLOAT_EQ(squad.GetDefensiveRating(false, false), 60.0f * 5.0f / 380.0f);
}

// Ten players at 80.5 make 805, and 805 / 11 is about 73.2, returned as 73. Dividing by the ten
// present would give 80, so an empty slot counts as a player with no fitness.
TEST_F(MatchSquadTest, FitnessRatingDividesByElevenWithEmptySlots)
{
    for (Player& p : eleven) p._fitness = 80.5f;
    squad._activePlayers[3] = nullptr;
    EXPECT_EQ(squad.GetFitnessRating(), 73);  // 805 / 11
}

// Puts each kind of reserve in one list: a poor one, a null, a better one already taken off, and
// two equals. The null is logged and passed over, the end time of 1200 rules out the better
// player, and of the equal pair the one listed first wins.
TEST_F(MatchSquadTest, BestSubSkipsPlayersTakenOffAndKeepsTheEarlierOnATie)
{
    Player first = PlayerWithSkills(PlayingPosition::CM, 10.0f, 50.0f, 50.0f, 50.0f, 50.0f);
    Player twin = first;
    Player better = PlayerWithSkills(PlayingPosition::CM, 10.0f, 80.0f, 80.0f, 80.0f, 80.0f);
    // No skills and out of his side: rated below 0.
    Player useless = PlayerWithSkills(PlayingPosition::FB, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    better._lastMatchStats._endTime = 1200;
    squad._reserves = {&useless, nullptr, &better, &first, &twin};
    // The log count carries over from whatever ran before, so the test compares against a starting
    // value instead of expecting exactly 1.
    const int errors = host::Log::Count(host::Log::Level::Error);
    EXPECT_EQ(squad.GetBestSub({7, 14}), &first);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Null entry in reserves");

    // One reserve rates below 0 and the other has been taken off, so there is no one to send on
    // and callers must expect null.
    squad._reserves = {&useless, &better};
    EXPECT_EQ(squad.GetBestSub({7, 14}), nullptr);
}

// A player who is not among the reserves is ignored, which keeps a stranger out of the side. A
// real substitution is a swap: the man replaced takes the place in the reserves, so the bench
// keeps its size and the availability by position changes with it.
TEST_F(MatchSquadTest, SubstitutePlayerSwapsOnlyAReserve)
{
    Player sub, stranger;
    sub._position = PlayingPosition::CF;
    squad._reserves = {&sub};
    squad.SubstitutePlayer(4, &stranger);
    EXPECT_EQ(squad._activePlayers[4], &eleven[4]);

    EXPECT_TRUE(squad.IsSubAvailable(PlayingPosition::CF));
    EXPECT_FALSE(squad.IsSubAvailable(PlayingPosition::GK));
    squad.SubstitutePlayer(4, &sub);
    EXPECT_EQ(squad._activePlayers[4], &sub);
    EXPECT_EQ(squad._reserves, std::vector<Player*>{&eleven[4]});
    EXPECT_FALSE(squad.IsSubAvailable(PlayingPosition::CF));
}

// The gap at slot 5 checks that a null is stepped over and that later players keep their own slot
// number: slot 9 still gets index 9 and the point (7,22).
TEST_F(MatchSquadTest, UpdateActivePlayersGivesEachHisSlotPoint)
{
    squad._activePlayers[5] = nullptr;
    squad.UpdateActivePlayers();
    EXPECT_EQ(eleven[0]._lastActivePos, PitchCoord(10, 0));
    EXPECT_EQ(eleven[9]._lastActivePos, PitchCoord(7, 22));
    EXPECT_EQ(eleven[9]._lastActiveIndex, 9);
}

// Each of the four saved preferences is checked on its own, with its own fallback and its own
// warning. The values are one kind of bad each: 40 and 7 are too high, -1 too low, and style 0 is
// unset because styles count from 1.
TEST(MatchSquadPreferences, SavedValuesOutsideTheirRangesFallBack)
{
    Staff manager;
    manager._preferredFormation = static_cast<FormationID>(40);
    manager._preferredPlaystyle(0);
    manager._tactic = 7;
    manager._mentality = -1;
    MatchSquad squad;
    squad._manager = &manager;
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    squad.ApplyManagerPreferences();
    EXPECT_EQ(squad._formation, FormationID::_433);
    EXPECT_EQ(squad._playStyle, PlayStyle::Possession);
    EXPECT_EQ(squad._defenseTactic, DefensiveTactic::Balanced);
    EXPECT_EQ(squad._mentality, Mentality::Balanced);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + 4);

    // Valid values must replace the fallbacks left by the first call. Tactic and mentality count
    // from 0, so 2 is HighPressing and 0 is Cautious, whereas style 3 is LongBall.
    manager._preferredFormation = FormationID::_4141;
    manager._preferredPlaystyle(3);
    manager._tactic = 2;
    manager._mentality = 0;
    squad.ApplyManagerPreferences();
    EXPECT_EQ(squad._formation, FormationID::_4141);
    EXPECT_EQ(squad._playStyle, PlayStyle::LongBall);
    EXPECT_EQ(squad._defenseTactic, DefensiveTactic::HighPressing);
    EXPECT_EQ(squad._mentality, Mentality::Cautious);
}

// ---- Style rating and staff modifier, in a club world.
class MatchSquadStaffTest : public MatchSquadTest {
protected:
    // Staff and players all want style 2 and belong to the rivals, so a test starts from full
    // agreement at a club that is not the user's. The overall of 70 is the baseline the staff
    // modifier subtracts.
    MatchSquadStaffTest()
    {
        rivals._clubName = "Rovers";
        rivals._clubID = 8;
        manager = &Staffed(StaffType::Manager, 70, 2);
        assistant = &Staffed(StaffType::AssistantManager, 60, 2);
        coach = &Staffed(StaffType::Coach, 50, 2);
        squad._manager = manager;
        squad._assManager = assistant;
        squad._coach = coach;
        for (Player& p : eleven) {
            p._preferredPlaystyle = 2;
            p._overall = 70.0f;
            p._currentClub = &rivals;
        }
    }
    Staff& Staffed(StaffType post, int rating, int style)
    {
        Staff& staff = world.Hire(post, rating);
        staff._currentClub = &rivals;
        staff._preferredPlaystyle(static_cast<int8_t>(style));
        return staff;
    }
    // Makes the world's club the user's and gives it a run of exactly the given number of wins.
    // The reset matters because a test calls this repeatedly and old fixtures would lengthen the
    // run; the older defeat marks where it ends. With 0 wins only the defeat is added.
    void WinsOfTheUser(int wins)
    {
        world.ManagedByUser();
        FixtureManager::HardReset();
        // Newest first: the wins, then a defeat before them.
        const host::Date day(2022, 5, 1);
        for (int i = 0; i < wins; ++i) AddPlayedFixture("E_2", *world.club, rivals, day.AddDays(-7 * i), 2, 0);
        AddPlayedFixture("E_2", *world.club, rivals, day.AddDays(-7 * wins), 0, 1);
    }
    ClubWorld world;
    // A computer club; the world's club is the user's when a test says so.
    Club rivals;
    // The staff as hired, kept so that a test can alter one or take one out of the squad and put
    // him back.
    Staff* manager = nullptr;
    Staff* assistant = nullptr;
    Staff* coach = nullptr;
};

// Agreement with the manager's style earns 0.3 for the assistant, 0.3 for the coach and 0.25 for
// each player, so full agreement gives 3.35. Disagreement costs 0.3 for a staff member and 0.2 for
// a player.
TEST_F(MatchSquadStaffTest, StyleRatingCountsStaffAndPlayersAgainstTheManager)
{
    EXPECT_FLOAT_EQ(squad.GetStyleRating(), 0.6f + 11 * 0.25f);
    coach->_preferredPlaystyle(3);
    for (int i = 0; i < 4; ++i) eleven[static_cast<size_t>(i)]._preferredPlaystyle = 1;
    squad._activePlayers[10] = nullptr;
    // The assistant and the coach cancel out, six players agree and four do not, and the empty
    // slot counts for neither: 1.5 - 0.8 = 0.7.
    EXPECT_FLOAT_EQ(squad.GetStyleRating(), 0.3f - 0.3f + 6 * 0.25f - 4 * 0.2f);
    // A missing assistant or coach adds nothing; without a manager there is nothing to agree with.
    squad._coach = nullptr;
    EXPECT_FLOAT_EQ(squad.GetStyleRating(), 0.3f + 6 * 0.25f - 4 * 0.2f);
    squad._manager = nullptr;
    EXPECT_EQ(squad.GetStyleRating(), 0.0f);
}

// For a computer club the weights are 8, 1.2 and 1.2 over 10, giving 69.2 here. A missing
// assistant makes the whole term 0, not just his share.
TEST_F(MatchSquadStaffTest, StaffTermsForAComputerClubAndTheUsersClub)
{
    EXPECT_FLOAT_EQ(squad.GetStaffRatingTerm(), (70 * 8 + 60 * 1.2f + 50 * 1.2f) / 10);
    squad._assManager = nullptr;
    EXPECT_EQ(squad.GetStaffRatingTerm(), 0.0f);
    squad._assManager = assistant;

    // Once the club is the user's, his own rating joins in: the weights are 10, 6, 6 and 3 over
    // 25, and (40 + 60) / 2 = 50 is his rating, so the term is 60.4.
    World::SetMyClub(&rivals);
    world.user().reputation = 40.0f;
    world.user().managerialRating = 60;  // user rating 50
    EXPECT_FLOAT_EQ(squad.GetStaffRatingTerm(), (700 + 360 + 300 + 150) / 25.0f);
    // Forcing the manager's style lowers his weight from 10 to 9.5 while the divisor stays 25, so
    // the term drops from 60.4 to 59.
    world.user().ForceManagerToMatchYourPlayStyle = 1;
    EXPECT_FLOAT_EQ(squad.GetStaffRatingTerm(), (665 + 360 + 300 + 150) / 25.0f);
}

// Breaks one condition at a time and restores it before the next, so each 0 has a single cause:
// the year, the matches played, the any-club mode, then the user's rating. Raising only the
// earlier club's matches from 4 to 40 ends the term, so matches at former clubs count too.
TEST_F(MatchSquadStaffTest, NewManagerTermOnlyInTheFirstYearForALowRatedUser)
{
    World::SetMyClub(&rivals);
    world.user().reputation = 40.0f;
    world.user().managerialRating = 60;
    world.user()._currentClubRecords = TRVUser::ClubRecord();
    world.user()._currentClubRecords->_played = 6;
    world.user()._playerClubRecords.emplace(1);
    (*world.user()._playerClubRecords)[0]._played = 4;
    EXPECT_EQ(squad.GetNewManagerTerm(), 0.0f);  // the game year is 2022
    DateManager::SetDate(host::Date(2020, 9, 1));
    EXPECT_FLOAT_EQ(squad.GetNewManagerTerm(), 20 * 0.3f);
    (*world.user()._playerClubRecords)[0]._played = 40;
    EXPECT_EQ(squad.GetNewManagerTerm(), 0.0f);
    (*world.user()._playerClubRecords)[0]._played = 4;
    world.user().playingAnyClubMode = true;
    EXPECT_EQ(squad.GetNewManagerTerm(), 0.0f);
    world.user().playingAnyClubMode = false;
    world.user().managerialRating = 80;  // user rating 60
    EXPECT_EQ(squad.GetNewManagerTerm(), 0.0f);
}

// The term is 6 minus the length of the run, and 0 up to six wins: 10 wins give -4. It is static
// and looks at the user's club, whichever squad asks.
TEST_F(MatchSquadStaffTest, StreakTermCostsAPointForEachWinPastSix)
{
    EXPECT_EQ(MatchSquad::GetStreakTerm(), 0);  // no user club
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {6, 0}, {7, -1}, {10, -4}};
    for (const auto& [wins, term] : cases) {
        SCOPED_TRACE(wins);
        WinsOfTheUser(wins);
        EXPECT_EQ(MatchSquad::GetStreakTerm(), term);
    }
}

// The user's run of wins lowers the modifier of a rival squad: seven wins take 1 off the sum, so
// 2.55 * 0.005 becomes 1.55 * 0.005. The change is seen only after ResetStaffMod, because the
// first result is kept.
TEST_F(MatchSquadStaffTest, StaffModifierSumsItsTermsAndIsWorkedOutAgainAfterAReset)
{
    // s 3.35, a 69.2, overall 70: (3.35 + 69.2 - 70) * 0.005 + 1.
    EXPECT_NEAR(squad.GetStaffMod(), 1.01275f, 1e-5f);
    // Cached until the next match starts.
    WinsOfTheUser(7);
    EXPECT_NEAR(squad.GetStaffMod(), 1.01275f, 1e-5f);
    squad.ResetStaffMod();
    EXPECT_NEAR(squad.GetStaffMod(), 1.00775f, 1e-5f);
    // Clamped on the way out, kept unclamped.
    coach->_rating = 100;
    manager->_rating = 100;
    FixtureManager::HardReset();
    World::SetMyClub(nullptr);
    squad.ResetStaffMod();
    // The staff term is now 99.2, so the sum gives 1 + 32.55 * 0.005 = 1.16275, which the getter
    // cuts to 1.04 while the field keeps the full value.
    EXPECT_FLOAT_EQ(squad.GetStaffMod(), 1.04f);
    EXPECT_GT(squad._staffMod, 1.04f);
    // The lower limit: a staff term of 20 against an overall of 99 would give about 0.62, and the
    // getter returns 0.94.
    for (Player& p : eleven) p._overall = 99.0f;
    manager->_rating = 1;
    squad.ResetStaffMod();
    EXPECT_FLOAT_EQ(squad.GetStaffMod(), 0.94f);
}

// The text shows the stored formation beside the one after the plan, so a mapping such as _442 to
// _541 can be read off directly.
TEST_F(MatchSquadStaffTest, DebugTextNamesTheClubFormationsAndPlan)
{
    squad.gamePlan = VeryDefensive;
    EXPECT_EQ(squad.GetDebugFormationText(),
              "Rovers default formation = _442, gamePlan = VeryDefensive, actual formation = _541");
}

// Without a manager there is no choice to take, and the formation already set must survive.
TEST_F(MatchSquadStaffTest, ResetFormationTakesTheManagersChoice)
{
    manager->_preferredFormation = FormationID::_4231;
    squad.ResetFormation();
    EXPECT_EQ(squad._formation, FormationID::_4231);
    squad._manager = nullptr;
    squad._formation = FormationID::_442;
    squad.ResetFormation();
    EXPECT_EQ(squad._formation, FormationID::_442);
}

} // namespace
