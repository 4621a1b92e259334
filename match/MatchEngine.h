#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Random.h"
#include "match/SlotDistances.h"
#include "model/DefensiveTactic.h"
#include "model/FormationID.h"
#include "model/GamePlan.h"
#include "model/MatchSpeed.h"
#include "model/Mentality.h"
#include "model/PitchCoord.h"
#include "model/PlayStyle.h"

#include <array>
#include <cstdint>
#include <string>

class Club;
class Fixture;
class MatchSquad;
class MatchStats;
class Player;

// Plays one fixture tick by tick: 900 ticks of regular time (ten a match minute), added time,
// extra time and a shoot-out. A watched match lives on a host object of the live screen and
// advances at most one tick a frame; the day loop's engine plays whole fixtures in one call.
// Pitch points are in the frame of the side on the ball unless said otherwise.
class MatchEngine : public host::Component {
public:
    enum class ActionArea : int32_t {
        Defense = 0,
        Possession = 1,
        Penetrate = 2,
        AttackingLong = 3,
        AttackingMid = 4,
        CrossLong = 5,
        AttackingShort = 6,
        CrossShort = 7,
        Shooting = 8,
    };

    enum class ShotType : int32_t {
        ShortShot = 0,
        LongShot = 1,
        Cross = 2,
        Corner = 3,
        Freekick = 4,
        Penalty = 5,
        Rebound = 6,
    };

    // The kinds of match event the highlight catalogue and viewer know.
    enum class MatchEvent : int32_t {
        Pass = 0,
        Foul = 1,
        OutForThrow = 2,
        ThrowTaken = 3,
        FailedCross = 4,
        SuccessfulCross = 5,
        MissedShot = 6,
        SavedShot = 7,
        Goal = 8,
        Tackle = 9,
        Interception = 10,
        OutForCorner = 11,
        CornerFailed = 12,
        CornerSuccess = 13,
        OutForGoalKick = 14,
        FreeKickGiven = 15,
        FreeKickTaken = 16,
        PenaltyGiven = 17,
        PenaltyTaken = 18,
    };

    static constexpr int PitchLength = 29;
    static constexpr int Defending = 1;
    static constexpr int Midfielding = 2;
    static constexpr int Attacking = 4;
    static constexpr int Finishing = 8;
    // Slots of a line-up; slot 0 is the keeper.
    static constexpr int SlotCount = 11;

    // ---- Set-up, clock and states.
    // Registers the engine's part of the data store's reset (and the engine's roles); once per
    // program, from the game's services.
    static void Install();
    // Empties what all engines share (the data store's reset).
    static void HardReset();

    void PrepFixture(Fixture& fixture);
    void SetSpeed(MatchSpeed level);
    MatchSpeed GetSpeed() const { return _speed; }
    void StartMatch();
    void Pause() { ++_matchPaused; }
    void Resume() { --_matchPaused; }
    bool IsPaused() const { return _matchPaused > 0; }
    void AddDelay(float duration) { _delay += duration; }
    void SkipToEnd();
    // The per-frame step with the frame's duration (Update passes the host's frame time).
    void Step(float frameSeconds);
    // One tick of a watched match.
    void MatchFrame();
    void KickOff(int teamRef);
    // The end of a period.
    void HalfTime();

    MatchSquad* GetTeam(int index) const { return _teams[index]; }
    MatchStats& GetTeamStats(bool homeTeam) const;
    int GetHomeScore() const { return _hGoals; }
    int GetAwayScore() const { return _aGoals; }
    int GetCurrentHalf() const { return _stateIndex; }
    int GetSubCount() const { return subCount; }
    PitchCoord GetBallPos(bool teamRelative) const;
    int GetTeamOnBall() const { return _teamOnBall; }
    void SetTeamOnBall(int team) { _teamOnBall = team; }
    int OOPIndex() const { return 1 - _teamOnBall; }
    void IncrementState() { ++_stateIndex; }
    void SetState(int newState) { _stateIndex = newState; }
    int16_t GetMatchTime() const;
    std::string GetMatchTimeString(bool abbr) const;
    int GetRemainingMatchDurationInMinutes() const;
    float GetSquadModifier(int teamIndex) const;
    float CatchupMod(int team) const;
    bool IsMatchActive() const { return _matchActive; }
    bool IsMatchPrepped() const { return _matchPrepped; }
    Fixture* GetActiveFixture() const { return _activeFixture; }
    Player* GetCurrentPlayer() const { return _currentPlayer; }
    Player* GetLastPlayer() const { return _lastPlayer; }
    int16_t GetMatchTicks() const { return _matchTicks; }

    // ---- The tick and open play.
    void MatchUpdate();
    static ActionArea GetAreaForZone(int zone);
    void Action_Defense();
    void Action_Possession();
    void Action_Penetrate();
    void Action_AttackingLong();
    void Action_AttackingMid();
    void Action_CrossLong();
    void Action_AttackingShort();
    void Action_CrossShort();
    void Action_Shooting();
    void CheckForChallenge(int passDist, bool reduceDistPenalty);
    // 0 the pass gets through, 1 the challenger wins the ball, 2 a foul.
    int ProcessChallenge(Player* challenger, Player* recipient, PitchCoord targetLoc, int passDist);
    void SwitchPossession(Player* newPlayer, PitchCoord newBallLoc);
    void SwitchPossession(Player* newPlayer, int x, int y);
    Player* SelectPlayer(MatchSquad* team, int selectionStat, PitchCoord loc, float falloff, bool inPos,
                         Player* excludePlayer);

    // Weighted draws over slots: weights[i] belongs to slot first + i and the running sum starts at
    // startSum (a second group continues the first's sums). The first slot of positive weight whose
    // running sum reaches r wins; a slot of weight 0 never does. -1 for none.
    template <size_t N>
    static int PickWeighted(const std::array<float, N>& weights, int count, float r, int first,
                            float startSum = 0.0f);
    // The total of the first count weights after startSum, added in PickWeighted's order so that a
    // draw of the total finds its slot.
    template <size_t N>
    static float SumWeights(const std::array<float, N>& weights, int count, float startSum = 0.0f);

    // ==== Substitutions, game plans, fitness, injuries and discipline (MatchEngineSubs.cpp) ====
    void UpdateGamePlans(int team);
    // After a regular tick: re-evaluates the side's plan when the tick is a multiple of its period.
    void ApplyGamePlanTimer(int team);
    // Open play: the planned substitution checks of both sides.
    void CheckPlannedSubstitutions();
    // Open play: fitness and injuries of both sides.
    void UpdateFitnessAndInjuries();
    bool ProcessSubstitution(int teamIndex, bool activePlay);
    void ManualSubstitution(Player* on, Player* off);
    void Foul(Player* victim, Player* fouler);
    void UpdateActiveSquad();
    int GetRemainingPlayers(const MatchSquad* squad) const;
    bool CanAlterPlaystlye() const;
    void AddMeddling(int cost) { _playerMeddlingCost += cost; }
    int GetMeddlingCost() const { return _playerMeddlingCost; }
    // The club of a side: the fixture's, else the squad's own.
    Club* GetSideClub(int team) const;
    int GetSideGoals(int team) const;
    // Ticks between a side's game-plan re-evaluations.
    int GetGamePlanPeriod(int team) const;
    // How much a starter needs replacing by that reserve at his slot's point.
    static int GetSubstitutionScore(Player& player, const Player& candidate, PitchCoord point, bool comfortable);
    // One player's fatigue and injury test of the tick; formation with the game plan.
    void TireAndTest(int team, int slot, FormationID formation);
    // A red card: off the pitch now, the rest re-fitted, the ban and the rating event.
    void SendOff(int team, Player* player, int banMatches);
    // The remaining players re-fitted into the formation's slots by position and selection rating.
    void RefitSquad(MatchSquad& squad);
    // ==== end of substitutions block ====

    // ==== Shots, saves, goals and set pieces (MatchEngineShots.cpp) ====
    void Shoot(int distance);
    void KeeperSave(bool allowCommentary, ShotType shotType, Player* striker);
    void Parry(PitchCoord parryLoc);
    void Cross();
    void Corner();
    void AwardCorner() { _cornerGiven = true; }
    void FreeKick();
    void Penalty();
    void ShootoutPenalty();
    void GoalScored(Player* scorer, ShotType shotType);
    void CheckGoalAchievements(Player* scorer, ShotType shotType);

private:
    // The side a player plays for (by his match squad; the side on the ball when he has none).
    int SideOf(const Player& player) const;
    // The defenders' first occupied slot takes the ball on their six-yard line.
    void GoalKick();
    void ParryFrom(PitchCoord parryLoc, const Player* shooter);
    void HeaderAtGoal(Player& crosser, Player& striker, ShotType type);
    // The best raw finisher who has not kicked yet; when all have, the order begins again.
    static Player* ShootoutTaker(MatchSquad& squad);

public:
    // ==== end of shots block ====

    // ==== Match end, shoot-out and quick simulation (MatchEngineEnd.cpp) ====
    void MatchEnded();
    bool QuickSimFixture(Fixture& fixture, bool forceLoss);
    int DebugSkipSim(Fixture& fixture);
    void PenaltyShootout();
    int GetRemainingPenalties(int team) const;
    void ResetMatchData();
    // After each kick of a watched shoot-out: ends it or moves on to the next kick.
    void ShootoutDecision();
    // The fixture's gate and merchandise income for the home club, then the away club.
    void BookFixtureRevenue();
    // A score drawn from the two clubs' ratings alone, the squads untouched: the favourite scores up
    // to 5 and the other up to 2, unless the draw upsets it.
    static void DrawStatisticalScore(Fixture& fixture);

private:
    // The user's morale, records and reputation after his match.
    void RecordUsersResult(int result);
    // Squads, statistics, data and gate money of a fixture to simulate; false without both clubs.
    bool PrepareQuickSim(Fixture& fixture, bool forceLoss);
    // A domestic fixture of another country than the user's club's: a statistical result.
    static bool PlayedAbroad(const Fixture& fixture);
    void PlayTicks(int from, int to);
    // An abandoned match: the opponents score a penalty before the first tick.
    void ForcedLossPenalty();
    // The quick simulation's shoot-out: the kicks, then the tallies into the score.
    void QuickShootout();
    // All ten kicks, then pairs until the tallies differ.
    void TakeShootoutKicks();

public:
    // ==== end of match-end block ====

    // ==== Moments a watched match replays (MatchEngineMoments.cpp) ====
    // A shot, goal or awarded penalty as the highlight viewer is handed it.
    struct HighlightMoment {
        int16_t tick = 0;
        // MissedShot, SavedShot, Goal or PenaltyGiven.
        MatchEvent eventType = MatchEvent::Goal;
        ShotType shotType = ShotType::ShortShot;
        // True for the away side: the shooter's, or the fouled player's.
        bool attackingTeam = false;
        // The shooter; for an award the fouled player.
        Player* keyPlayer1 = nullptr;
        // For an award the fouler.
        Player* keyPlayer2 = nullptr;
        bool resultedInCorner = false;
        bool operator==(const HighlightMoment&) const = default;
    };
    static constexpr int MaxMoments = 64;
    // Watched matches record from PrepFixture on; the day loop's engine never does.
    void SetRecordMoments(bool on) { m_recordMoments = on; }
    // This match's first MaxMoments moments, in order.
    const HighlightMoment* GetHighlights() const { return m_moments.data(); }
    int GetHighlightCount() const { return m_momentCount; }
    // Moments past MaxMoments, counted and not kept.
    int GetDroppedMoments() const { return m_droppedMoments; }

private:
    void ClearMoments();
    void RecordMoment(MatchEvent eventType, ShotType shotType, Player* key1, Player* key2, bool corner);

    std::array<HighlightMoment, MaxMoments> m_moments{};
    int32_t m_momentCount = 0;
    int32_t m_droppedMoments = 0;
    bool m_recordMoments = false;

public:

    // Events, in declaration order.
    host::Event<> MatchUpdated_Event;
    host::Event<> MatchEnded_Event;
    host::Event<int> EndOfHalf_Event;
    host::Event<> EndOfMatch_Event;
    host::Event<> PenaltyShootout_Event;
    host::Event<> Kickoff_Event;
    host::Event<int> CornerGiven_Event;
    host::Event<Player*, bool, ShotType, bool> ShotMade_Event;
    host::Event<Player*, ShotType> GoalScored_Event;
    host::Event<bool, int, Player*, Player*> FoulEvent;
    host::Event<Player*, Player*> SubstitutionEvent;
    host::Event<Club*, GamePlan, bool> GamePlan_Event;
    host::Event<Player*> CornerTaken_Event;
    host::Event<Player*, bool> KeeperSave_Event;
    host::Event<Player*> Cross_Event;
    host::Event<MatchSquad*, MatchSquad*, int> QuietCommentaryEvent;
    host::Event<> SkipMatch_Event;
    // A player injured in the match, from the injury test.
    host::Event<Player*> PlayerInjured_Event;

    // Shared by all engines: raised after every game-plan re-evaluation of either side.
    static inline host::Event<> onFormationChange;

    // Fields, in declaration order.
    int32_t MatchDur = 900;
    int32_t ExtraTimeDur = 300;
    int32_t _halfTime = 450;
    int32_t _foulsInHalf = 0;
    float _realMatchLength = 150.0f;
    std::array<MatchSquad*, 2> _teams{};
    Player* _lastPlayer = nullptr;
    Player* _currentPlayer = nullptr;
    int32_t _teamOnBall = 0;
    PitchCoord _ballLoc;
    int32_t _activeCounter = 0;
    uint8_t _hGoals = 0;
    uint8_t _aGoals = 0;
    int32_t _stateIndex = 1;
    bool _freekickGiven = false;
    bool _penaltyGiven = false;
    bool _cornerGiven = false;
    bool _reboundShot = false;
    int32_t _kickoff = -1;
    bool _inInjuryTime = false;
    bool _isShootOut = false;
    int32_t subCount = 3;
    bool _matchPrepped = false;
    bool _matchActive = false;
    int32_t _matchPaused = 0;
    int16_t _matchTicks = 0;
    float _tickDelay = 150.0f / 900.0f;
    float _timeSinceLastUpdate = 100000.0f;
    std::array<int32_t, 2> _nextSubFrame{};
    Fixture* _activeFixture = nullptr;
    bool _isNeutral = false;
    float _delay = 0.0f;
    MatchSpeed _speed = MatchSpeed::Fast;
    int32_t _injuryTimeAmount = 0;
    int32_t _playerMeddlingCost = 0;
    bool _forceLoss = false;

protected:
    void Update() override;

private:
    using SlotWeights = std::array<float, SlotCount - 1>;
    using SlotPoints = std::array<PitchCoord, SlotCount>;
    static constexpr int OutfieldSlots = SlotCount - 1;

    // A side's set-up with the game plan applied and its slot points (as they stand, shifted by
    // mentality, shifted by pressing), kept while the squad's own settings stay as they are: every
    // tick reads them for both sides, and they change only when a plan or a setting does.
    struct SideShape {
        struct Key {
            const MatchSquad* squad = nullptr;
            FormationID formation{};
            PlayStyle style{};
            Mentality mentality{};
            DefensiveTactic pressing{};
            GamePlan plan{};
            bool ignorePlan = false;
            bool operator==(const Key&) const = default;
        };
        Key key;
        FormationID formation{};
        PlayStyle style{};
        Mentality mentality{};
        SlotPoints origins{};
        SlotPoints byMentality{};
        SlotPoints byPressing{};
        SlotDistances originDistances;
        SlotDistances mentalityDistances;
        SlotDistances pressingDistances;
    };

    // The clock and the periods.
    void DrawAddedTime();
    void EndRegularPeriod(int half, int ticks, int nextHalfTime, int kickoff);
    // The end of the second half or of extra time: the scores go to the fixture; true when the
    // competition sends it on.
    bool EndOfNinety(int ticks, int nextHalfTime);

    // The tick body's helpers.
    void OpenPlay();
    void PlayArea(ActionArea area);
    // A pass of that length, or a shot for -1.
    void PlayChoice(int choice);
    // The side on the ball's play style (game plan applied) as 0 to 3; -1 outside the table.
    int StyleOnBall();
    void ShootFromRow();
    // A carrier who left the pitch hands the ball to whoever took his slot; a last carrier who
    // left is forgotten.
    void KeepBallOnPitch();
    // The pass weights of a side's slots 1 to 10 at a target with the side's squad modifier,
    // clamped from floor to 200; the carrier and empty slots weigh 0. The slots' distances to the
    // target are from their points shifted by mentality on the ball, else by pressing. Returns
    // startSum plus the weights.
    float ReceiverWeights(int team, float mod, PitchCoord target, float falloff, float floor,
                          const SlotDistances& distances, SlotWeights& weights, float startSum) const;
    // ProcessChallenge with the two sides' squad modifiers already known.
    int ChallengeOutcome(Player* challenger, Player* recipient, PitchCoord targetLoc, int passDist, float attMod,
                         float defMod);
    void CompletePass(Player* passer, Player* receiver, PitchCoord target);
    void SwitchPossessionTo(Player* newPlayer, PitchCoord newBallLoc, bool byPoint);
    // Checked on every read (inline, match/MatchEngineShape.h), rebuilt when a setting differs.
    const SideShape& Shape(int team);
    void RebuildShape(int team, const SideShape::Key& key);
    const SlotPoints& ShiftedSlots(int team, bool byMentality);
    // What the fatigue pass reads of the tick: taken at its start and again after an injury test,
    // whose substitute and listeners may change it. The shared stream is held through the pass,
    // apart from this, so that its state stays in registers.
    struct FatiguePass {
        PitchCoord ball;
        int teamOnBall = 0;
        const Player* carrier = nullptr;
        // Each side's squad, whether it is spared (its injuries past the count) and its slots'
        // distances from the ball, the keeper's lengthened.
        std::array<const MatchSquad*, 2> squads{};
        std::array<bool, 2> spared{};
        std::array<SlotDistances::Row, 2> distances;
        // The slot points the distances are measured from: the sides' shapes, or the copies an
        // injury test takes before it may change them (m_keptPoints).
        std::array<const SlotDistances*, 2> points{};
    };
    void ReadTick(FatiguePass& pass) const;
    // One player's fatigue and injury draw of the pass.
    void TirePlayer(int team, int slot, FatiguePass& pass, host::Random::Held& stream);
    // The injury test of a draw under the ceiling, made while the stream is released; the pass
    // reads the tick again after it. The stream is not handed on, so that it stays in registers.
    void TestAndReread(int team, Player& player, int r, FatiguePass& pass);
    // The injury test of a player whose draw came under the ceiling.
    void InjuryTest(int team, Player& player, int r);
    // Faults a side short of players repeats every tick: each is logged once a match.
    enum class TickFault : uint8_t { NullCarrier = 1, NoChallengerOrRecipient = 2, NullNewCarrier = 4 };
    void LogOncePerMatch(TickFault fault, const char* message);
    static const SlotPoints& ComputeShiftedSlots(const MatchSquad& squad, bool byMentality, SlotPoints& points);
    // The sum of the skills named by the selection flags, with modifiers and match modifier 1.
    static float SkillSum(const Player& player, int selectionStat);

    std::array<SideShape, 2> m_shapes{};
    SlotPoints m_scratchPoints{};
    std::array<SlotDistances, 2> m_keptPoints{};
    uint8_t m_loggedFaults = 0;
};

template <size_t N>
int MatchEngine::PickWeighted(const std::array<float, N>& weights, int count, float r, int first, float startSum)
{
    float sum = startSum;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        if (weights[i] > 0.0f && sum >= r) return first + i;
    }
    return -1;
}

template <size_t N>
float MatchEngine::SumWeights(const std::array<float, N>& weights, int count, float startSum)
{
    float sum = startSum;
    for (int i = 0; i < count; ++i) sum += weights[i];
    return sum;
}
