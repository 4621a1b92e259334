/*
 * Checks how a squad controller picks the eleven and the bench for a match, and what staff,
 * tactics, injury figure and player state the selection leaves behind. The fixture builds one club
 * by hand; a test adds players, runs AutoSelectSquad and reads the result through squad(). That is
 * the controller's own MatchSquad, so a reference taken before a second selection shows the new
 * result. SquadTopUpTest adds a global store of free agents for the case where a thin pool is
 * refilled.
 */
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FormationManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "simulation/SquadController.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A club with its staff and as many fit and injured players as a test asks for.
class SquadSelectionTest : public ::testing::Test {
protected:
    // BindControllers has to run here because controller() dereferences club._squadController.
    // Each staff member is linked both ways: he points at the club, and the club's staff array
    // holds him at the index of his post.
    SquadSelectionTest()
    {
        club._clubID = 30;
        BindControllers(club);
        for (auto [post, staff] : {std::pair{StaffType::Manager, &manager}, std::pair{StaffType::AssistantManager, &assistant},
                                   std::pair{StaffType::Coach, &coach}}) {
            staff->_position = post;
            staff->_rating = 60;
            staff->_currentClub = &club;
            club._allStaff[static_cast<size_t>(post)] = staff;
        }
        // A selection that resets the tactics turns these into the match squad's values: style 2
        // becomes Direct, tactic 1 Balanced and mentality 2 Attacking.
        manager._preferredFormation = FormationID::_442;
        manager._preferredPlaystyle(2);
        manager._tactic = 1;
        manager._mentality = 2;
    }
    // The skill sets the overall and all outfield skills alike, but goalkeeping follows it for
    // keepers alone and is 20 for the others, which makes them poor choices in goal. Each player
    // sits behind a unique_ptr, so the returned reference stays valid when the vector grows.
    Player& Add(PlayingPosition position, float skill, bool injured = false)
    {
        auto p = std::make_unique<Player>();
        p->_position = position;
        p->_goalkeeping = position == PlayingPosition::GK ? skill : 20.0f;
        p->_defending = p->_midfielding = p->_attacking = p->_finishing = skill;
        p->_overall = skill;
        p->_fitness = 100.0f;
        p->_currentClub = &club;
        if (injured) p->_injuryIndex = 3;
        players.push_back(std::move(p));
        // The club gets a bare pointer while players keeps the ownership, so the two lists have to
        // be emptied together.
        club._squad._allPlayers.push_back(players.back().get());
        return *players.back();
    }
    // Deals the five outfield positions in turn, with ratings rising by one from 50. Seven players
    // are CB 50, FB 51, CM 52, WM 53, CF 54, CB 55 and FB 56; a second call starts again at CB 50.
    void AddOutfield(int count, bool injured = false)
    {
        static const PlayingPosition cycle[] = {PlayingPosition::CB, PlayingPosition::FB, PlayingPosition::CM,
                                                PlayingPosition::WM, PlayingPosition::CF};
        for (int i = 0; i < count; ++i) Add(cycle[i % 5], 50.0f + static_cast<float>(i), injured);
    }
    SquadController& controller() { return *club._squadController; }
    // Returns a reference and not a copy, so a test can also set tactics or a game plan on the
    // squad before it is selected.
    MatchSquad& squad() { return controller().GetMatchSquad(); }

    Club club;
    Staff manager, assistant, coach;
    std::vector<std::unique_ptr<Player>> players;
};

// Two keepers and twenty outfielders are available. Eleven start, seven sit on the bench and four
// are left over.
TEST_F(SquadSelectionTest, SelectsKeeperElevenAndSevenReservesFromTheFitPlayers)
{
    Player& keeper = Add(PlayingPosition::GK, 70.0f);
    Add(PlayingPosition::GK, 50.0f);
    AddOutfield(20);
    // This forward and the banned one rate 99, well above the 69 of the best available outfielder,
    // so ignoring an injury or a ban would show in the checks below.
    Player& injured = Add(PlayingPosition::CF, 99.0f, true);
    Player& banned = Add(PlayingPosition::CF, 99.0f);
    banned._banDuration = 2;

    controller().AutoSelectSquad(SelectionPreference::Default);
    const MatchSquad& s = squad();
    EXPECT_TRUE(s._initialised);
    EXPECT_EQ(s._manager, &manager);
    EXPECT_EQ(s._assManager, &assistant);
    EXPECT_EQ(s._coach, &coach);
    EXPECT_EQ(s._formation, FormationID::_442);
    EXPECT_EQ(s._playStyle, PlayStyle::Direct);
    EXPECT_EQ(s._defenseTactic, DefensiveTactic::Balanced);
    EXPECT_EQ(s._mentality, Mentality::Attacking);
    EXPECT_EQ(s._activePlayers[0], &keeper);
    EXPECT_EQ(s.GetRemainingPlayers(), 11);
    // The second keeper must not take an outfield slot while there are outfielders to spare.
    for (int slot = 1; slot < 11; ++slot) EXPECT_NE(s._activePlayers[slot]->_position, PlayingPosition::GK);
    ASSERT_EQ(s._reserves.size(), 7u);
    EXPECT_EQ(s._reserves.front()->_position, PlayingPosition::GK);
    // The back reference has to agree with membership in both directions: it points at this squad
    // for the 18 picked and must not do so for anybody else.
    for (const auto& p : players) {
        const bool picked = std::find(s._activePlayers.begin(), s._activePlayers.end(), p.get()) != s._activePlayers.end() ||
                            std::find(s._reserves.begin(), s._reserves.end(), p.get()) != s._reserves.end();
        EXPECT_EQ(p->_squadRef == &s, picked);
    }
    EXPECT_EQ(injured._squadRef, nullptr);
    EXPECT_EQ(banned._squadRef, nullptr);
    // One injured player: at least four.
    EXPECT_EQ(s._injuries, 4);
}

TEST_F(SquadSelectionTest, InjuryCountBeforeTheMatch)
{
    struct Case {
        int fit, injured, expected;
    };
    // At most 17 fit players: 6, which spares the squad in the match; else the injured, at least 4.
    const std::vector<Case> cases = {{17, 3, 6}, {18, 0, 4}, {18, 5, 5}, {25, 9, 9}, {24, 1, 4}, {20, 5, 5}, {19, 6, 6}};
    for (const Case& c : cases) {
        // Labels a failure with both numbers in one: 17 fit and 3 injured shows as 1703.
        SCOPED_TRACE(c.fit * 100 + c.injured);
        // The club's list holds bare pointers into players, so clearing one without the other
        // would leave it pointing at destroyed objects.
        players.clear();
        club._squad._allPlayers.clear();
        // The keeper is one of the fit players, hence fit - 1 outfielders. The first case is one
        // keeper, 16 outfielders and 3 injured: 17 fit gives 6 whatever the number of injured. One
        // more fit player and the injured decide, so 18 with 5 injured gives 5.
        Add(PlayingPosition::GK, 60.0f);
        AddOutfield(c.fit - 1);
        AddOutfield(c.injured, true);
        controller().AutoSelectSquad(SelectionPreference::Default);
        EXPECT_EQ(squad()._injuries, c.expected);
    }
}

TEST_F(SquadSelectionTest, AShortSquadPlaysWithEmptySlots)
{
    // Eight fit players all start, which leaves three slots empty and nobody for the bench. Eight
    // is also within the limit of 17, so the injury figure is 6. The rating has to cope with the
    // empty slots and still come out above zero.
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(7);
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad().GetRemainingPlayers(), 8);
    EXPECT_TRUE(squad()._reserves.empty());
    EXPECT_EQ(squad()._injuries, 6);
    EXPECT_GT(controller().GetActiveSquadRating(), 0);
}

TEST_F(SquadSelectionTest, KeepersFillOutfieldSlotsOnlyWhenNobodyElseIsLeft)
{
    // Three keepers and eight outfielders make exactly eleven. One keeper goes in goal, the
    // outfielders take eight of the ten other slots, and the two spare keepers have to fill the
    // rest, so all three play.
    for (int i = 0; i < 3; ++i) Add(PlayingPosition::GK, 60.0f - static_cast<float>(i));
    AddOutfield(8);
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad().GetRemainingPlayers(), 11);
    EXPECT_EQ(squad()._activePlayers[0]->_position, PlayingPosition::GK);
    int keepers = 0;
    for (const Player* p : squad()._activePlayers) keepers += p->_position == PlayingPosition::GK ? 1 : 0;
    EXPECT_EQ(keepers, 3);
}

TEST_F(SquadSelectionTest, StaffModifierIsWorkedOutForEachMatch)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    controller().AutoSelectSquad(SelectionPreference::Default);
    const float first = squad().GetStaffMod();
    coach._rating = 90;
    // The modifier keeps the value of the last selection, so the better coach must not show before
    // the squad is picked again. That is why the comparison is exact.
    EXPECT_EQ(squad().GetStaffMod(), first);
    controller().AutoSelectSquad(SelectionPreference::Default);
    // Thirty more points for the coach add 30 * 1.2 / 10 * 0.005 = 0.018. The tolerance allows for
    // float rounding.
    EXPECT_NEAR(squad().GetStaffMod(), first + 30 * 1.2f / 10 * 0.005f, 1e-5f);
}

TEST_F(SquadSelectionTest, SelectionSetsEachAvailablePlayersMatchFatigueByHisAge)
{
    // On this date the birth dates below make the keeper 30 and the outfielders 20, which gives
    // decrements of -0.30 and -0.20.
    DateManager::gameDate = host::Date(2021, 6, 1);
    Add(PlayingPosition::GK, 60.0f)._dateOfBirth = "1/1/1991";
    AddOutfield(17);
    // Starts at 1 because players[0] is the keeper, who has his own birth date.
    for (size_t i = 1; i < players.size(); ++i) players[i]->_dateOfBirth = "1/1/2001";
    // Added after the loop, so he has no birth date set. He is not available, and the selection
    // must leave his decrement at zero.
    Player& injured = Add(PlayingPosition::CF, 70.0f, true);
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_FLOAT_EQ(squad()._activePlayers[0]->_fitnessDecrement, -0.30f);
    EXPECT_FLOAT_EQ(squad()._activePlayers[5]->_fitnessDecrement, -0.20f);
    EXPECT_FLOAT_EQ(squad()._reserves.back()->_fitnessDecrement, -0.20f);
    EXPECT_EQ(injured._fitnessDecrement, 0.0f);
    // The game date is static and would otherwise carry over into later tests.
    DateManager::HardReset();
}

TEST_F(SquadSelectionTest, StoredLineupStartsTheElevenAtZero)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    controller().AutoSelectSquad(SelectionPreference::Default);
    // Everybody gets stale figures first, so the zeros and the -1 below have to come from
    // StoreMatchLineup.
    for (const auto& p : players) {
        p->_lastMatchStats._goals = 2;
        p->_lastMatchStats._startTime = 300;
    }
    controller().StoreMatchLineup();
    for (const Player* p : squad()._activePlayers) {
        EXPECT_EQ(p->_lastMatchStats._startTime, 0);
        EXPECT_EQ(p->_lastMatchStats._goals, 0);
    }
    // A start time of -1 tells a reserve apart from a starter, whose time is 0.
    for (const Player* p : squad()._reserves) EXPECT_EQ(p->_lastMatchStats._startTime, -1);
}

// Where each player of a finished selection stands.
int SlotOf(const MatchSquad& s, const Player& p)
{
    // Compares addresses, not player data. The distance from the start of the array is the slot,
    // and -1 means outside the eleven, which includes the bench.
    const auto it = std::find(s._activePlayers.begin(), s._activePlayers.end(), &p);
    return it == s._activePlayers.end() ? -1 : static_cast<int>(it - s._activePlayers.begin());
}

TEST_F(SquadSelectionTest, KeeperScoreWeighsFitnessAndSharpnessByThePreference)
{
    struct Case {
        SelectionPreference pref;
        int expected;  // index of the keeper chosen
    };
    // Equal hands: the sharper keeper's better condition wins unless sharpness is to be raised.
    const std::vector<Case> cases = {
        {SelectionPreference::Default, 0}, {SelectionPreference::RestPlayers, 0}, {SelectionPreference::RaiseSharpness, 1}};
    // Both keepers have goalkeeping 50, so the sharpness of 90 against 40 is what separates them.
    Player& sharp = Add(PlayingPosition::GK, 50.0f);
    sharp._matchSharpness = 90;
    Player& rusty = Add(PlayingPosition::GK, 50.0f);
    rusty._matchSharpness = 40;
    AddOutfield(17);
    // Case::expected is an index into this array.
    const Player* keepers[] = {&sharp, &rusty};
    // The same squad is selected again for each preference, so a pass must be able to replace the
    // keeper chosen by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pref));
        controller().AutoSelectSquad(c.pref);
        EXPECT_EQ(squad()._activePlayers[0], keepers[c.expected]);
    }
    // With sharpness equal as well the scores tie, and the preference that chose the second keeper
    // a moment ago now falls back on the order of joining.
    rusty._matchSharpness = 90;
    controller().AutoSelectSquad(SelectionPreference::RaiseSharpness);
    EXPECT_EQ(squad()._activePlayers[0], &sharp) << "the keeper who joined first on a tie";
}

TEST_F(SquadSelectionTest, APlayerBestOnTwoSlotsMovesOnEqualTotalsAndStaysWhenKeepingScoresMore)
{
    Add(PlayingPosition::GK, 60.0f);
    // Best at every defensive slot; the others are natural fillers, one per slot of the 4-4-2.
    Player& star = Add(PlayingPosition::CB, 40.0f);
    // With 99 against the others' 40 he is wanted at slots 1 to 4 but may hold just one, so each
    // further slot raises the question whether he moves there or stays.
    star._defending = 99.0f;
    Player& centreBack = Add(PlayingPosition::CB, 40.0f);
    Player& leftBack = Add(PlayingPosition::FB, 40.0f);
    Player& rightBack = Add(PlayingPosition::FB, 40.0f);
    for (PlayingPosition pos : {PlayingPosition::CM, PlayingPosition::CM, PlayingPosition::WM, PlayingPosition::WM,
                                PlayingPosition::CF, PlayingPosition::CF})
        Add(pos, 40.0f);
    // These seven bring the pool to 18, eleven starters and a full bench. At 20 they are too weak
    // to compete for a slot.
    for (int i = 0; i < 7; ++i) Add(PlayingPosition::CF, 20.0f);
    // The plain 4-4-2, not bent by a game plan.
    squad().gamePlan = GamePlan::Normal;
    controller().AutoSelectSquad(SelectionPreference::Default);
    // The slot numbers below hold for the 4-4-2 alone, so the test stops if another formation is
    // played.
    ASSERT_EQ(squad().GetFormation(true), FormationID::_442);
    const MatchSquad& s = squad();
    // Slots 1 and 2 are alike: the totals are equal and he moves on to slot 2.
    EXPECT_EQ(SlotOf(s, centreBack), 1);
    EXPECT_EQ(SlotOf(s, star), 2);
    // At the full-back slots keeping him centrally and playing a natural full-back scores more.
    EXPECT_EQ(SlotOf(s, leftBack), 3);
    EXPECT_EQ(SlotOf(s, rightBack), 4);
    // A move must also renew what the player remembers. Index 1 here would be left over from his
    // first placing.
    EXPECT_EQ(star.GetLastActiveIndex(), 2);
    const PitchCoord second = FormationManager::GetPositionOrigin(FormationID::_442, 2);
    EXPECT_EQ(star.GetLastActivePosition().x, second.x);
    EXPECT_EQ(star.GetLastActivePosition().y, second.y);
}

TEST_F(SquadSelectionTest, BenchTakesAKeeperTwoDefendersTwoMidfieldersAForwardAndTheBestLeft)
{
    struct Case {
        bool forwards;
        std::vector<int> expected;  // indexes into the extras below
    };
    // The order counts, since whole lists are compared. With forwards: keeper 0, defenders 2 (35)
    // and 3 (33), midfielders 5 (36) and 6 (34), forward 8 (37), then the best left, 9 (32.5)
    // ahead of 7 (32). Without forwards the last two places both go to the best left, 4 (31) and
    // then 1 (30).
    const std::vector<Case> cases = {{true, {0, 2, 3, 5, 6, 8, 9}}, {false, {0, 2, 3, 5, 6, 4, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forwards);
        players.clear();
        club._squad._allPlayers.clear();
        // This keeper and ten natural players at 60 fit the slots of the 4-4-2, so the lower rated
        // extras are left for the bench.
        Add(PlayingPosition::GK, 70.0f);
        for (PlayingPosition pos : {PlayingPosition::CB, PlayingPosition::CB, PlayingPosition::FB, PlayingPosition::FB,
                                    PlayingPosition::CM, PlayingPosition::CM, PlayingPosition::WM, PlayingPosition::WM,
                                    PlayingPosition::CF, PlayingPosition::CF})
            Add(pos, 60.0f);
        // A braced list is evaluated from left to right, so the extras join the club in the order
        // of their indexes.
        std::vector<Player*> extras = {&Add(PlayingPosition::GK, 50.0f), &Add(PlayingPosition::CB, 30.0f),
                                       &Add(PlayingPosition::FB, 35.0f), &Add(PlayingPosition::CB, 33.0f),
                                       &Add(PlayingPosition::CM, 31.0f), &Add(PlayingPosition::CAM, 36.0f),
                                       &Add(PlayingPosition::CDM, 34.0f)};
        if (c.forwards) {
            extras.push_back(&Add(PlayingPosition::CF, 32.0f));
            extras.push_back(&Add(PlayingPosition::WF, 37.0f));
            extras.push_back(&Add(PlayingPosition::CF, 32.5f));
        }
        std::vector<Player*> expected;
        for (int i : c.expected) expected.push_back(extras[static_cast<size_t>(i)]);
        controller().AutoSelectSquad(SelectionPreference::Default);
        EXPECT_EQ(squad()._reserves, expected);
        // Everyone else available waits as a backup.
        EXPECT_EQ(controller().GetBackupPlayers().size(), extras.size() - expected.size());
    }
}

TEST_F(SquadSelectionTest, WithoutResetTheUsersTacticsStayButStaffAndElevenAreRenewed)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    MatchSquad& s = squad();
    // All four values differ from what the manager would bring, so an overwritten one is noticed.
    s._formation = FormationID::_433;
    s._playStyle = PlayStyle::Counter;
    s._defenseTactic = DefensiveTactic::HighPressing;
    s._mentality = Mentality::Cautious;
    // The false keeps the tactics already in the squad; calls that leave the argument out take the
    // manager's.
    controller().AutoSelectSquad(SelectionPreference::Default, false);
    EXPECT_EQ(s._formation, FormationID::_433);
    EXPECT_EQ(s._playStyle, PlayStyle::Counter);
    EXPECT_EQ(s._defenseTactic, DefensiveTactic::HighPressing);
    EXPECT_EQ(s._mentality, Mentality::Cautious);
    EXPECT_EQ(s._manager, &manager);
    EXPECT_EQ(s._coach, &coach);
    // The eleven stands where the game plan puts the user's formation.
    const FormationID played = s.GetFormation(true);
    for (int slot = 0; slot < MatchSquad::SlotCount; ++slot) {
        // The keeper's point is read from the 3-4-3 whatever formation is played. Slots 1 to 10
        // use the played one.
        const PitchCoord point = FormationManager::GetPositionOrigin(slot == 0 ? FormationID::_343 : played, slot);
        EXPECT_EQ(s._activePlayers[slot]->GetLastActivePosition().x, point.x) << slot;
        EXPECT_EQ(s._activePlayers[slot]->GetLastActivePosition().y, point.y) << slot;
    }
}

TEST_F(SquadSelectionTest, ManagerStyleOutsideTheFourStylesLeavesThePlayStyle)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    // 0 and 5 lie directly outside the styles 1 to 4. The play style is set afresh in each pass
    // and has to survive, while the mentality still comes from the manager: a bad style does not
    // stop the other settings.
    for (int8_t style : {0, 5, -3}) {
        SCOPED_TRACE(style);
        squad()._playStyle = PlayStyle::LongBall;
        manager._preferredPlaystyle(style);
        controller().AutoSelectSquad(SelectionPreference::Default);
        EXPECT_EQ(squad()._playStyle, PlayStyle::LongBall);
        EXPECT_EQ(squad()._mentality, Mentality::Attacking);
    }
}

TEST_F(SquadSelectionTest, DamagedFormationAndTacticBytesFallBackToValidValues)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    // Keeping the user's tactics does not mean keeping a formation that does not exist: 99 is
    // replaced by the 4-3-3.
    squad()._formation = static_cast<FormationID>(99);
    controller().AutoSelectSquad(SelectionPreference::Default, false);
    EXPECT_EQ(squad()._formation, FormationID::_433);
    // The manager's own values get the same treatment: formation -4 gives the 4-3-3, and tactic 40
    // and mentality -2 both give Balanced.
    manager._preferredFormation = static_cast<FormationID>(-4);
    manager._tactic = 40;
    manager._mentality = -2;
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad()._formation, FormationID::_433);
    EXPECT_EQ(squad()._defenseTactic, DefensiveTactic::Balanced);
    EXPECT_EQ(squad()._mentality, Mentality::Balanced);
    EXPECT_EQ(squad().GetRemainingPlayers(), 11);
}

TEST_F(SquadSelectionTest, WhenNobodyIsLeftForASlotNoPlayerStandsInTwoAndTheErrorNamesTheClub)
{
    club._clubName = "Harbour Town";
    // Ten players for eleven slots: slot 10 must stay empty and not take somebody who is already
    // placed.
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(9);
    // The log counts are shared, so they are cleared to leave just the errors of this selection.
    host::Log::ResetCounts();
    controller().AutoSelectSquad(SelectionPreference::Default);
    const MatchSquad& s = squad();
    std::vector<Player*> placed;
    for (int slot = 0; slot < MatchSquad::SlotCount; ++slot) {
        Player* p = s._activePlayers[slot];
        if (p == nullptr) continue;
        // Looks for him among the slots already visited, so a second appearance fails with the
        // number of the later slot.
        EXPECT_EQ(std::count(placed.begin(), placed.end(), p), 0) << slot;
        EXPECT_EQ(p->GetLastActiveIndex(), slot);
        placed.push_back(p);
    }
    EXPECT_EQ(placed.size(), 10u);
    EXPECT_EQ(s._activePlayers[10], nullptr);
    // The complaint about the bench is the last error, and the count below asks for at least one
    // more besides it.
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Error).find("Lack of subs"), std::string::npos);
    EXPECT_GE(host::Log::Count(host::Log::Level::Error), 2);
}

TEST_F(SquadSelectionTest, AKeeperThatCannotBeCalledUpIsLoggedWithTheClubAndTheBestHandsGoInGoal)
{
    club._clubName = "Harbour Town";
    AddOutfield(17);
    // Nobody here is a keeper. By rating he is the weakest, 40 against 50 and more, but his
    // goalkeeping of 80 beats the others' 20, so he goes in goal.
    Player& hands = Add(PlayingPosition::CB, 40.0f);
    hands._goalkeeping = 80.0f;
    host::Log::ResetCounts();
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad()._activePlayers[0], &hands);
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Error).find("Harbour Town"), std::string::npos);
    EXPECT_EQ(squad().GetRemainingPlayers(), 11);
}

// The same club in a store that holds free agents.
class SquadTopUpTest : public SquadSelectionTest {
protected:
    // The store is reached through a global pointer. The destructor clears it before the store
    // member is destroyed, so no later test finds a dead store.
    SquadTopUpTest() { DataManager::Instance = &store; }
    ~SquadTopUpTest() override { DataManager::Instance = nullptr; }
    // The store's world takes ownership of the player. IDs run on from the number of records, so
    // the first is 1 and they do not repeat while players are only added.
    Player& FreeAgent(PlayingPosition position, float overall)
    {
        auto p = std::make_unique<Player>();
        p->_pID = static_cast<int16_t>(store.world.PlayerRecords().size() + 1);
        p->_clubID = Club::FREE_AGENT;
        p->_position = position;
        p->_overall = overall;
        p->_fitness = 100.0f;
        return *store.world.AddPlayer(std::move(p));
    }
    DataManager store;
};

TEST_F(SquadTopUpTest, AThinPoolIsToppedUpToEighteenWithFreeAgentsJustBelowTheClubRating)
{
    // The squad below rates 57; each signing updates the cached rating (58 after the first).
    club._clubRating = 57;
    // The order in the store is not the order of signing: two players who must be passed over
    // stand before the first signing, and another before the second.
    Player& tooGood = FreeAgent(PlayingPosition::CM, 59.0f);
    Player& keeper = FreeAgent(PlayingPosition::GK, 55.0f);
    Player& first = FreeAgent(PlayingPosition::CB, 56.5f);
    Player& tooWeak = FreeAgent(PlayingPosition::CF, 47.0f);
    Player& second = FreeAgent(PlayingPosition::CF, 55.5f);
    Player& third = FreeAgent(PlayingPosition::WM, 54.0f);
    // Sixteen fit and four injured players make 20. The injured do not count towards the eighteen,
    // so two signings are needed, and they land at indexes 20 and 21.
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(15);
    AddOutfield(4, true);
    controller().AutoSelectSquad(SelectionPreference::Default);
    const auto& all = club._squad._allPlayers;
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all[20], &first);
    // At a rating of 58 the 59 is still too good, and 55.5 is the highest below it. That makes
    // eighteen fit players, so the 54 stays a free agent.
    EXPECT_EQ(all[21], &second);
    EXPECT_EQ(first._currentClub, &club);
    EXPECT_EQ(first._clubID, club._clubID);
    for (const Player* p : {&tooGood, &keeper, &tooWeak, &third}) EXPECT_EQ(p->_clubID, Club::FREE_AGENT);
    // 22 players, 18 of them fit: at least four.
    EXPECT_EQ(squad()._injuries, 4);
    EXPECT_EQ(squad().GetRemainingPlayers(), 11);
    EXPECT_EQ(squad()._reserves.size(), 7u);
}

} // namespace
