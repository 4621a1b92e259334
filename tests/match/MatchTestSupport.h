#pragma once

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "match/MatchEngine.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/Staff.h"
#include "simulation/SquadController.h"
#include "support/HostFixture.h"
#include "support/WorldBuilder.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Scripted draws for host::Random, in order; once they run out the seeded stream goes on.
class ScriptedRandom : public host::Random::Script {
public:
    ScriptedRandom() { host::Random::SetScript(this); }
    ~ScriptedRandom() override { host::Random::SetScript(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Push(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    void Clear() { m_values.clear(); }
    size_t Left() const { return m_values.size(); }

    bool Next(double& value) override
    {
        if (m_values.empty()) return false;
        value = m_values.front();
        m_values.pop_front();
        return true;
    }

private:
    std::deque<double> m_values;
};

// A league whose ties go on to extra time and penalties while the test says so.
class TieLeague : public League {
public:
    TieLeague()
        : League("T_1", "Test League", "TL", Country::England, 1, 0, 0, 0, "", League::PlayoffType::None, false,
                 false)
    {
    }
    bool GoToExtraTime(const Fixture& /*fixture*/) override { return sendOn; }
    int32_t GetRevenueType(const Fixture& /*fixture*/) override { return revenueType; }
    void ReportMatchResult(Fixture& /*fixture*/) override {}

    bool sendOn = false;
    int32_t revenueType = 0;
};

// One side of a test match: a club with its controllers, staff and players. The eleven stand in
// the formation's slots and seven reserves sit on the bench; every player's skills are `skill`.
struct MatchSide {
    explicit MatchSide(int16_t clubID, float skill = 60.0f, int elevenCount = MatchSquad::SlotCount)
    {
        club._clubID = clubID;
        club._clubName = "Club " + std::to_string(clubID);
        BindControllers(club);
        for (Staff* staff : {&manager, &assistant, &coach}) staff->_rating = 60;
        assistant._position = StaffType::AssistantManager;
        coach._position = StaffType::Coach;
        MatchSquad& s = squad();
        s._manager = &manager;
        s._assManager = &assistant;
        s._coach = &coach;
        s._formation = FormationID::_442;
        s._playStyle = PlayStyle::Possession;
        s._mentality = Mentality::Balanced;
        s._defenseTactic = DefensiveTactic::Balanced;
        s.gamePlan = GamePlan::Normal;
        // Enough injuries already that nobody tires or gets hurt unless a test lowers it.
        s._injuries = 6;
        s._initialised = true;
        for (int i = 0; i < MatchSquad::SlotCount + 7; ++i) {
            Player& p = AddPlayer(skill, i == 0 ? PlayingPosition::GK : PlayingPosition::CM);
            if (i < elevenCount) s._activePlayers[i] = &p;
            else if (i >= MatchSquad::SlotCount) s._reserves.push_back(&p);
        }
        s.UpdateActivePlayers();
    }

    Player& AddPlayer(float skill, PlayingPosition position)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(club._clubID * 100 + static_cast<int>(players.size()));
        player->_position = position;
        player->_goalkeeping = player->_defending = player->_midfielding = skill;
        player->_attacking = player->_finishing = skill;
        player->_overall = skill;
        player->_fitness = 100.0f;
        player->_clubID = club._clubID;
        player->SetClub(&club);
        player->_squadRef = &squad();
        club._squad._allPlayers.push_back(player.get());
        players.push_back(std::move(player));
        return *players.back();
    }

    MatchSquad& squad() { return club._squadController->GetMatchSquad(); }
    Player* slot(int index) { return squad()._activePlayers[index]; }

    Club club;
    Staff manager;
    Staff assistant;
    Staff coach;
    std::vector<std::unique_ptr<Player>> players;
};

// A clean host with two sides, a fixture between them in a test league and an engine on its own
// object, as the live match screen creates it. The frame loop runs at a fixed frame time.
class MatchFixture : public HostFixture {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override
    {
        HostFixture::SetUp();
        host::App::SetFixedDeltaTime(FrameSeconds);
        // A squad short of players calls up youth players, born some years before the match.
        DateManager::HardReset();
        CompetitionManager::HardReset();
        CompetitionManager::Leagues.push_back(league);
        fixture._compID = league->_compID;
        fixture._fixtureType = FixtureType::League;
        fixture._homeTeam = &home.club;
        fixture._awayTeam = &away.club;
        fixture._homeTeamID = home.club._clubID;
        fixture._awayTeamID = away.club._clubID;
        engineObject = host::GameObject::Create("MatchEngine");
        engine = engineObject->AddComponent<MatchEngine>();
    }

    void TearDown() override
    {
        host::Random::SetScript(nullptr);
        CompetitionManager::HardReset();
        MatchEngine::HardReset();
        HostFixture::TearDown();
    }

    // Prepared and started at a speed, as the live screen does it.
    void StartWatched(MatchSpeed speed = MatchSpeed::Ultra)
    {
        engine->PrepFixture(fixture);
        engine->SetSpeed(speed);
        engine->StartMatch();
    }

    // Frames until the match ends (or the limit); the number of frames run.
    int RunToEnd(int maxFrames = 1000000)
    {
        int frames = 0;
        while (engine->IsMatchActive() && frames < maxFrames) {
            host::App::Step();
            ++frames;
        }
        return frames;
    }

    // The two sides on the engine without preparing a fixture (no plan, line-up or revenue step).
    void Attach()
    {
        engine->_teams = {&home.squad(), &away.squad()};
        engine->_activeFixture = &fixture;
        // No planned substitution check falls inside a test's ticks.
        engine->_nextSubFrame = {5000, 5000};
    }

    // Puts the ball at a point of the side on the ball with a carrier of that side.
    void PlaceBall(int team, PitchCoord at, int carrierSlot = 5)
    {
        MatchSide& side = team == 0 ? home : away;
        engine->_teamOnBall = team;
        engine->_currentPlayer = side.slot(carrierSlot);
        engine->_ballLoc = at;
    }

    std::shared_ptr<TieLeague> league = std::make_shared<TieLeague>();
    MatchSide home{1};
    MatchSide away{2};
    Fixture fixture;
    host::GameObject* engineObject = nullptr;
    MatchEngine* engine = nullptr;
};
