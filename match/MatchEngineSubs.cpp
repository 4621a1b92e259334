/*
 * Handles what happens to a side during a match: game plans, tiring, injuries, substitutions,
 * fouls and cards. On the fatigue path a FatiguePass carries one reading of the ball, distances
 * and squads through the slots; an injury leads into ProcessSubstitution and then a fresh reading.
 * Planned substitutions reach the same method through _nextSubFrame, which holds the tick of each
 * side's next decision. A foul can end in SendOff, which empties the slot and has the line-up
 * refitted. Team 0 is the home side and team 1 the away side throughout.
 */
#include "match/MatchEngine.h"
#include "match/MatchEngineShape.h"

#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/InjuryData.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The injury test's odds, (100 - condition)^1.5, never reach this draw.
constexpr int kInjuryDraws = 2000000;
// The highest odds there can be: a condition of 0 gives 100^1.5 = 1000. A draw at or above it can
// injure no one, so the player's condition need not be read for it.
constexpr int kInjuryCeiling = 1000;
constexpr uint64_t kInjuryThreshold = host::RandomGenerator::RangeThreshold(kInjuryDraws, kInjuryCeiling);
// A squad whose count has reached this is spared injuries and fatigue.
constexpr int kMaxInjuries = 5;
// The keeper runs less than his distance to the ball says.
constexpr int kKeeperDistance = 15;
// Below this many on the pitch a side gets no more cards.
constexpr int kMinPlayersForCards = 9;
// The card draw runs from 0 to 239: 0 is a straight red, 1 to 29 a yellow and the rest no card, so
// 1 in 240 and 29 in 240.
constexpr int kCardDraws = 240;
constexpr int kYellowBelow = 30;
constexpr int kShortestPlanPeriod = 35;
constexpr int kPlanPeriodStep = 5;

// Low-key matches carry a one-match ban for a sending-off. With no fixture the answer is false, so
// the longer bans apply.
bool LowKeyMatch(const Fixture* fixture)
{
    return fixture && (fixture->_fixtureType == FixtureType::Friendly || fixture->_fixtureType == FixtureType::U23);
}

} // namespace

Club* MatchEngine::GetSideClub(int team) const
{
    if (_activeFixture) {
        Club* club = team == 0 ? _activeFixture->_homeTeam : _activeFixture->_awayTeam;
        if (club) return club;
        // The fixture may hold just the ID, so the club is then looked up in the world.
        return World::ClubByID(team == 0 ? _activeFixture->_homeTeamID : _activeFixture->_awayTeamID);
    }
    return _teams[static_cast<size_t>(team)] ? _teams[static_cast<size_t>(team)]->GetClub() : nullptr;
}

int MatchEngine::GetSideGoals(int team) const { return team == 0 ? _hGoals : _aGoals; }

// Ten ticks make a minute: tick 457 is minute 45. Minutes remaining stop at 0 once play runs past
// MatchDur. A side without a club is rated 0.
void MatchEngine::UpdateGamePlans(int team)
{
    MatchSquad* squad = _teams[static_cast<size_t>(team)];
    if (squad) {
        const int matchTime = _matchTicks / 10;
        const int minutesRemaining = std::max(0, MatchDur / 10 - matchTime);
        Club* ours = GetSideClub(team);
        Club* theirs = GetSideClub(1 - team);
        squad->UpdateGamePlan(ours ? ours->GetClubRating() : 0, theirs ? theirs->GetClubRating() : 0, team == 0,
                              GetSideGoals(team), GetSideGoals(1 - team), matchTime, minutesRemaining);
        if (squad->gamePlan != squad->previousGamePlan) GamePlan_Event.Invoke(ours, squad->gamePlan, _hGoals == _aGoals);
    }
    // Raised even when the plan stayed the same or the side has no squad.
    onFormationChange.Invoke();
}

// Ticks between two reviews of the plan; a better manager shortens it. Sector ratings that floor
// to 20 and a manager rated 8 give (20 - 24) * 5 + 70 = 50 ticks, or five minutes. The squad must
// exist, which ApplyGamePlanTimer checks first.
int MatchEngine::GetGamePlanPeriod(int team) const
{
    const MatchSquad* squad = _teams[static_cast<size_t>(team)];
    const float sectors =
        squad->GetDefensiveRating(true, false) + squad->GetMidRating(true, false) + squad->GetAttackRating(true, false);
    const int manager = squad->_manager ? squad->_manager->_rating : 0;
    return std::max((static_cast<int>(std::floor(sectors)) - 3 * manager) * kPlanPeriodStep + 70, kShortestPlanPeriod);
}

void MatchEngine::ApplyGamePlanTimer(int team)
{
    // Every period is a multiple of 5 of at least 35: other ticks need no ratings.
    if (_matchTicks < kShortestPlanPeriod || _matchTicks % kPlanPeriodStep != 0) return;
    if (_teams[static_cast<size_t>(team)] && _matchTicks % GetGamePlanPeriod(team) == 0) UpdateGamePlans(team);
}

// The test is for equality, so a side on the ball has its stamp pushed on one tick at a time to
// stay level with the clock until it loses possession.
void MatchEngine::CheckPlannedSubstitutions()
{
    for (int team = 0; team < 2; ++team) {
        if (_matchTicks != _nextSubFrame[static_cast<size_t>(team)]) continue;
        // A side decides only while the other side has the ball.
        if (_teamOnBall != team)
            ProcessSubstitution(team, true);
        else
            ++_nextSubFrame[static_cast<size_t>(team)];
    }
}

// The caller must have set pass.points, and both squads must exist. Everything else in the pass is
// overwritten, so it can be called again midway.
void MatchEngine::ReadTick(FatiguePass& pass) const
{
    const PitchCoord ball = _ballLoc;
    pass.ball = ball;
    pass.teamOnBall = _teamOnBall;
    pass.carrier = _currentPlayer;
    // Side by side, one call a side: inside a loop over the sides the compiler measures lane by lane.
    pass.points[0]->To(ball, pass.distances[0]);
    pass.points[1]->To(ball, pass.distances[1]);
    for (size_t team = 0; team < 2; ++team) {
        // Slot 0 is the keeper's.
        pass.distances[team][0] += kKeeperDistance;
        pass.squads[team] = _teams[team];
        pass.spared[team] = _teams[team]->_injuries > kMaxInjuries;
    }
}

// Defined before its callers so that the tick's loop gets it inline; the rare injury stays out.
inline void MatchEngine::TirePlayer(int team, int slot, FatiguePass& pass, host::Random::Held& stream)
{
    // A slot is null after a sending-off has left the side short.
    Player* player = pass.squads[static_cast<size_t>(team)]->_activePlayers[static_cast<size_t>(slot)];
    if (player == nullptr) return;
    const int distance = pass.distances[static_cast<size_t>(team)][static_cast<size_t>(slot)];
    // Fitness comes before the carrier check, so the carrier still tires and escapes just the
    // injury draw.
    player->ApplyFitnessChange(static_cast<float>(distance), team == pass.teamOnBall);
    // The carrier of either side is spared: a substitute must not inherit the ball.
    if (player == pass.carrier) return;
    int r = 0;
    if (stream.RangeUnder(kInjuryDraws, kInjuryCeiling, kInjuryThreshold, r)) [[unlikely]] {
        // The injury and the substitute it calls for draw on the shared source.
        stream.Release();
        TestAndReread(team, *player, r, pass);
        stream.Retake();
    }
}

void MatchEngine::TestAndReread(int team, Player& player, int r, FatiguePass& pass)
{
    // The rest of the pass measures from the points it began with, whatever the test changes.
    for (size_t side = 0; side < 2; ++side)
        if (pass.points[side] != &m_keptPoints[side]) {
            // The pointers start out aimed at the shape cache, which a later Shape call may
            // rebuild in place. A second injury in the same pass finds them already on the copies
            // and leaves those alone.
            m_keptPoints[side] = *pass.points[side];
            pass.points[side] = &m_keptPoints[side];
        }
    InjuryTest(team, player, r);
    // The test may have swapped a player or raised the injury count, so squads and spared flags
    // are read afresh for the slots still to come.
    ReadTick(pass);
}

// Injures when r is below (100 - condition)^1.5. Condition 75 gives 25^1.5 = 125, so r of 0 to 124
// injures and 125 does not. At condition 100 even r = 0 does nothing.
void MatchEngine::InjuryTest(int team, Player& player, int r)
{
    const float tiredness = std::max(100.0f - player.Condition(), 0.0f);
    if (std::pow(tiredness, 1.5f) <= static_cast<float>(r)) return;
    player.InjurePlayer(InjuryData::GetRandomInjury(false));
    ++_teams[static_cast<size_t>(team)]->_injuries;
    PlayerInjured_Event.Invoke(&player);
    // The player must already be marked injured, since that is how the search finds him. Passing
    // false leaves the side's planned substitution time alone.
    ProcessSubstitution(team, false);
}

void MatchEngine::UpdateFitnessAndInjuries()
{
    if (_activeFixture && _activeFixture->_fixtureType == FixtureType::U23) return;
    FatiguePass pass;
    pass.points = {&Shape(0).originDistances, &Shape(1).originDistances};
    ReadTick(pass);
    host::Random::Held stream;
    // Slots on the outside and sides on the inside make the two teams take turns, which fixes the
    // order of the random draws.
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int team = 0; team < 2; ++team)
            if (!pass.spared[static_cast<size_t>(team)]) TirePlayer(team, slot, pass, stream);
}

// Tires and tests a single slot, measured from its origin in the formation passed in instead of
// the squad's cached shape. The keeper's extra is added again because this overwrites the distance
// ReadTick had already raised.
void MatchEngine::TireAndTest(int team, int slot, FormationID formation)
{
    FatiguePass pass;
    pass.points = {&Shape(0).originDistances, &Shape(1).originDistances};
    ReadTick(pass);
    const int keeper = slot == 0 ? kKeeperDistance : 0;
    pass.distances[static_cast<size_t>(team)][static_cast<size_t>(slot)] =
        FormationManager::GetPositionOrigin(formation, slot).Distance(pass.ball) + keeper;
    host::Random::Held stream;
    TirePlayer(team, slot, pass, stream);
}

// Higher means more reason to change. Fitness 70, one yellow, a rating of 60 against the
// substitute's 55 and no comfortable lead give 5 + 125 - 70 - 5 = 55, above the 45 needed. At
// fitness 90 the score is 35 and he stays on.
int MatchEngine::GetSubstitutionScore(Player& player, const Player& candidate, PitchCoord point, bool comfortable)
{
    return (comfortable ? 15 : 5) * player._lastMatchStats._yellowCards + 125 -
           static_cast<int>(std::floor(player._fitness)) -
           static_cast<int>(std::floor(player.GetActiveRating() - candidate.GetRatingForLocation(point, true)));
}

// Returns true once a decision was made, even if it was to change nobody; false means the limit is
// reached or no substitute was found.
bool MatchEngine::ProcessSubstitution(int teamIndex, bool activePlay)
{
    MatchSquad* squad = _teams[static_cast<size_t>(teamIndex)];
    if (squad->_stats._subsMade >= subCount) return false;
    const bool comfortable = GetSideGoals(teamIndex) - GetSideGoals(1 - teamIndex) >= 2;
    const FormationID formation = squad->GetFormation(true);

    Player* candidate = nullptr;
    int slotOff = -1;
    int bestScore = std::numeric_limits<int>::min();
    for (int slot = 0; slot < SlotCount; ++slot) {
        Player* player = squad->_activePlayers[static_cast<size_t>(slot)];
        if (player == nullptr || player == _currentPlayer) continue;
        const PitchCoord point = FormationManager::GetPositionOrigin(formation, slot);
        // The first injured player in slot order ends the search, and his 1000 passes either
        // threshold. If nobody can replace him, candidate becomes null and he stays on.
        if (player->IsInjured()) {
            candidate = squad->GetBestSub(point);
            slotOff = slot;
            bestScore = 1000;
            break;
        }
        // A player who came on as a substitute is not taken off again unless injured.
        if (player->_lastMatchStats._startTime > 0) continue;
        Player* sub = squad->GetBestSub(point);
        if (sub == nullptr) continue;
        const int score = GetSubstitutionScore(*player, *sub, point, comfortable);
        // Equal scores keep the lower slot.
        if (candidate == nullptr || score > bestScore) {
            candidate = sub;
            slotOff = slot;
            bestScore = score;
        }
    }
    if (candidate == nullptr) {
        host::Log::Error("No available subs");
        return false;
    }
    if (bestScore > 45 || (comfortable && bestScore > 20)) {
        Player* off = squad->_activePlayers[static_cast<size_t>(slotOff)];
        squad->SubstitutePlayer(slotOff, candidate);
        candidate->SetActivePosition(slotOff, FormationManager::GetPositionOrigin(squad->_formation, slotOff));
        const int16_t now = GetMatchTime();
        candidate->_lastMatchStats._startTime = now;
        candidate->NewMatchRating();
        off->_lastMatchStats._endTime = now;
        ++squad->_stats._subsMade;
        SubstitutionEvent.Invoke(candidate, off);
    }
    // The next decision falls 60 to 119 ticks later, about 6 to 12 minutes. A false return above
    // leaves the stamp unmoved.
    if (activePlay) _nextSubFrame[static_cast<size_t>(teamIndex)] += host::Random::Range(60, 120);
    return true;
}

// Books a change without touching the line-up or checking the substitution limit. The player
// coming on must not be null; the one going off may be.
void MatchEngine::ManualSubstitution(Player* on, Player* off)
{
    const int16_t now = GetMatchTime();
    on->_lastMatchStats._startTime = now;
    on->NewMatchRating();
    if (off) off->_lastMatchStats._endTime = now;
    if (on->_squadRef) ++on->_squadRef->_stats._subsMade;
    SubstitutionEvent.Invoke(on, off);
}

void MatchEngine::Foul(Player* victim, Player* fouler)
{
    const int team = OOPIndex();
    MatchSquad* squad = _teams[static_cast<size_t>(team)];
    MatchStats& stats = squad->_stats;
    ++_foulsInHalf;
    ++stats._foulsMade;
    ++fouler->_lastMatchStats._fouls;
    if (_ballLoc.y < 23)
        _freekickGiven = true;
    else
        _penaltyGiven = true;

    int card = 0;
    // A side down to eight still has its fouls counted but draws no card.
    if (GetRemainingPlayers(squad) >= kMinPlayersForCards) {
        const int r = host::Random::Range(0, kCardDraws);
        const bool lowKey = LowKeyMatch(_activeFixture);
        if (r == 0) {
            card = 2;
            ++stats._redCards;
            ++fouler->_lastMatchStats._redCards;
            // A straight red brings a ban of 3 or 4 matches, or 1 in a low-key one.
            SendOff(team, fouler, lowKey ? 1 : 3 + host::Random::Range(0, 2));
        } else if (r < kYellowBelow) {
            card = 1;
            ++stats._yellowCards;
            // A second yellow becomes a red, reported as card 3. Both yellows leave the side's and
            // the player's counts, so a side on 1 goes to 2, then 0, with one red added.
            if (++fouler->_lastMatchStats._yellowCards >= 2) {
                card = 3;
                stats._yellowCards -= 2;
                ++stats._redCards;
                fouler->_lastMatchStats._yellowCards = 0;
                ++fouler->_lastMatchStats._redCards;
                SendOff(team, fouler, lowKey ? 1 : 2);
            }
        }
    }
    if (_penaltyGiven) RecordMoment(MatchEvent::PenaltyGiven, ShotType::Penalty, victim, fouler, false);
    FoulEvent.Invoke(_penaltyGiven, card, fouler, victim);
}

void MatchEngine::SendOff(int team, Player* player, int banMatches)
{
    MatchSquad* squad = _teams[static_cast<size_t>(team)];
    // The slot must be emptied first, because UpdateActiveSquad refits just the sides with fewer
    // than eleven left.
    for (Player*& slot : squad->_activePlayers)
        if (slot == player) slot = nullptr;
    // He leaves the pitch at the time of the card.
    player->_lastMatchStats._endTime = GetMatchTime();
    UpdateActiveSquad();
    player->SuspendPlayer(banMatches, true, false);
    player->AdjustMatchRating(Player::MatchRatingEvent::RedCard);
}

void MatchEngine::UpdateActiveSquad()
{
    for (MatchSquad* squad : _teams)
        if (squad && squad->GetRemainingPlayers() < SlotCount) RefitSquad(*squad);
}

// Deals the remaining players out again from slot 0 upwards, so the gaps end up in the highest
// slots: ten players fill slots 0 to 9.
void MatchEngine::RefitSquad(MatchSquad& squad)
{
    std::array<Player*, SlotCount> pool{};
    int left = 0;
    for (Player*& slot : squad._activePlayers) {
        if (slot) pool[static_cast<size_t>(left++)] = slot;
        slot = nullptr;
    }
    const FormationID formation = squad.GetFormation(true);
    for (int slot = 0; slot < SlotCount && left > 0; ++slot) {
        const PlayingPosition position = FormationManager::GetRoleForPos(formation, slot);
        const PitchCoord point = FormationManager::GetPositionOrigin(formation, slot);
        // Players of the slot's own position go first, whatever the others' ratings. If none is
        // left, as when a lone keeper is sent off, everyone in the pool competes on rating at that
        // point.
        const bool anyOfPosition =
            std::any_of(pool.begin(), pool.begin() + left, [position](const Player* p) { return p->_position == position; });
        int best = -1;
        int bestRating = 0;
        for (int i = 0; i < left; ++i) {
            const Player* p = pool[static_cast<size_t>(i)];
            if (anyOfPosition && p->_position != position) continue;
            const int rating = p->GetSelectionRating(point, SelectionPreference::Default);
            // Testing best < 0 takes the first eligible player even on a rating of 0, so best is a
            // valid index after the loop.
            if (best < 0 || rating > bestRating) {
                best = i;
                bestRating = rating;
            }
        }
        squad._activePlayers[static_cast<size_t>(slot)] = pool[static_cast<size_t>(best)];
        // Closes the gap so the first `left` entries stay filled and in order.
        std::copy(pool.begin() + best + 1, pool.begin() + left, pool.begin() + best);
        pool[static_cast<size_t>(--left)] = nullptr;
    }
    squad.UpdateActivePlayers();
}

int MatchEngine::GetRemainingPlayers(const MatchSquad* squad) const { return squad ? squad->GetRemainingPlayers() : 0; }

bool MatchEngine::CanAlterPlaystlye() const { return _stateIndex >= 2 && !_isShootOut; }
