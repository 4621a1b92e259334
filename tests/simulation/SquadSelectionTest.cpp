#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "simulation/SimulationService.h"
#include "simulation/SquadController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A club with its staff and as many fit and injured players as a test asks for.
class SquadSelectionTest : public ::testing::Test {
protected:
    SquadSelectionTest()
    {
        club._clubID = 30;
        SimulationService::AttachControllers(club);
        for (auto [post, staff] : {std::pair{StaffType::Manager, &manager}, std::pair{StaffType::AssistantManager, &assistant},
                                   std::pair{StaffType::Coach, &coach}}) {
            staff->_position = post;
            staff->_rating = 60;
            staff->_currentClub = &club;
            club._allStaff[static_cast<size_t>(post)] = staff;
        }
        manager._preferredFormation = FormationID::_442;
        manager._preferredPlaystyle(2);
        manager._tactic = 1;
        manager._mentality = 2;
    }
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
        club._squad._allPlayers.push_back(players.back().get());
        return *players.back();
    }
    void AddOutfield(int count, bool injured = false)
    {
        static const PlayingPosition cycle[] = {PlayingPosition::CB, PlayingPosition::FB, PlayingPosition::CM,
                                                PlayingPosition::WM, PlayingPosition::CF};
        for (int i = 0; i < count; ++i) Add(cycle[i % 5], 50.0f + static_cast<float>(i), injured);
    }
    SquadController& controller() { return *club._squadController; }
    MatchSquad& squad() { return controller().GetMatchSquad(); }

    Club club;
    Staff manager, assistant, coach;
    std::vector<std::unique_ptr<Player>> players;
};

TEST_F(SquadSelectionTest, SelectsKeeperElevenAndSevenReservesFromTheFitPlayers)
{
    Player& keeper = Add(PlayingPosition::GK, 70.0f);
    Add(PlayingPosition::GK, 50.0f);
    AddOutfield(20);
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
    for (int slot = 1; slot < 11; ++slot) EXPECT_NE(s._activePlayers[slot]->_position, PlayingPosition::GK);
    ASSERT_EQ(s._reserves.size(), 7u);
    EXPECT_EQ(s._reserves.front()->_position, PlayingPosition::GK);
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
    const std::vector<Case> cases = {{17, 3, 6}, {18, 0, 4}, {18, 5, 5}, {25, 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit * 100 + c.injured);
        players.clear();
        club._squad._allPlayers.clear();
        Add(PlayingPosition::GK, 60.0f);
        AddOutfield(c.fit - 1);
        AddOutfield(c.injured, true);
        controller().AutoSelectSquad(SelectionPreference::Default);
        EXPECT_EQ(squad()._injuries, c.expected);
    }
}

TEST_F(SquadSelectionTest, AShortSquadPlaysWithEmptySlots)
{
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
    EXPECT_EQ(squad().GetStaffMod(), first);
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_NEAR(squad().GetStaffMod(), first + 30 * 1.2f / 10 * 0.005f, 1e-5f);
}

TEST_F(SquadSelectionTest, SelectionSetsEachAvailablePlayersMatchFatigueByHisAge)
{
    DateManager::gameDate = host::Date(2021, 6, 1);
    Add(PlayingPosition::GK, 60.0f)._dateOfBirth = "1/1/1991";
    AddOutfield(17);
    for (size_t i = 1; i < players.size(); ++i) players[i]->_dateOfBirth = "1/1/2001";
    Player& injured = Add(PlayingPosition::CF, 70.0f, true);
    controller().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_FLOAT_EQ(squad()._activePlayers[0]->_fitnessDecrement, -0.30f);
    EXPECT_FLOAT_EQ(squad()._activePlayers[5]->_fitnessDecrement, -0.20f);
    EXPECT_FLOAT_EQ(squad()._reserves.back()->_fitnessDecrement, -0.20f);
    EXPECT_EQ(injured._fitnessDecrement, 0.0f);
    DateManager::HardReset();
}

TEST_F(SquadSelectionTest, StoredLineupStartsTheElevenAtZero)
{
    Add(PlayingPosition::GK, 60.0f);
    AddOutfield(17);
    controller().AutoSelectSquad(SelectionPreference::Default);
    for (const auto& p : players) {
        p->_lastMatchStats._goals = 2;
        p->_lastMatchStats._startTime = 300;
    }
    controller().StoreMatchLineup();
    for (const Player* p : squad()._activePlayers) {
        EXPECT_EQ(p->_lastMatchStats._startTime, 0);
        EXPECT_EQ(p->_lastMatchStats._goals, 0);
    }
    for (const Player* p : squad()._reserves) EXPECT_EQ(p->_lastMatchStats._startTime, -1);
}

} // namespace
