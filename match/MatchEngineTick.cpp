/*
 * Plays a match one update at a time. MatchUpdate takes a kick-off or a waiting set piece first
 * and otherwise calls OpenPlay, where the ball's row picks an action and the play style picks a
 * pass length or a shot from the tables. CheckForChallenge then draws who gets the pass, and
 * SwitchPossessionTo records the new carrier and ball. Ball coordinates are seen from the side on
 * the ball, with rows rising towards the opponent's goal, and are mirrored when possession
 * changes.
 */
#include "match/MatchEngine.h"
#include "match/MatchEngineShape.h"

#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"

#include <algorithm>
#include <string>

namespace {

// One step of a play-style table: a draw below `below` plays `pass` (ShotChoice for a shot).
constexpr int ShotChoice = -1;
struct Rung {
    int below;
    int pass;
};
// Rungs are tried in order, so their limits must rise; only the first count of them are read.
struct Ladder {
    int count;
    Rung rungs[3];
    int otherwise;
};

// The possession and penetration actions: pass 0 on a first draw below zeroBelow (none for -1),
// else the ladder on a second draw.
struct BuildUp {
    int zeroBelow;
    Ladder ladder;
};

// Bands(5, 25, 55) plays 4 on draws 0 to 4, 3 up to 24, 2 up to 54 and 1 from 55 on.
constexpr Ladder Bands(int b4, int b3, int b2) { return {3, {{b4, 4}, {b3, 3}, {b2, 2}}, 1}; }

// By play style, Possession to Counter.
constexpr BuildUp PossessionPlay[4] = {
    {20, Bands(5, 25, 55)},
    {15, Bands(10, 45, 80)},
    {-1, {3, {{35, 5}, {80, 4}, {95, 3}}, 2}},
    {10, Bands(25, 65, 90)},
};
constexpr BuildUp PenetratePlay[4] = {
    {20, Bands(5, 25, 55)},
    {20, Bands(10, 45, 80)},
    {10, Bands(35, 80, 95)},
    {20, Bands(25, 65, 90)},
};
// From row 21 a pass of 2 reaches the crossing row 23 and a pass of 1 row 22. The first style
// passes 2 on draws below 55, 1 below 90 and shoots on the rest.
constexpr Ladder AttackingLongPlay[4] = {
    {2, {{55, 2}, {90, 1}}, ShotChoice},
    {2, {{35, 2}, {80, 1}}, ShotChoice},
    {2, {{30, 2}, {70, 1}}, ShotChoice},
    {2, {{40, 2}, {80, 1}}, ShotChoice},
};
constexpr Ladder AttackingMidPlay[4] = {
    {3, {{40, 2}, {65, 3}, {80, 4}}, ShotChoice},
    {3, {{30, 2}, {50, 3}, {70, 4}}, ShotChoice},
    {3, {{25, 2}, {45, 3}, {60, 4}}, ShotChoice},
    {3, {{30, 2}, {55, 3}, {70, 4}}, ShotChoice},
};
constexpr Ladder AttackingShortPlay[4] = {
    {2, {{50, 2}, {80, 1}}, ShotChoice},
    {2, {{30, 2}, {70, 1}}, ShotChoice},
    {2, {{25, 2}, {65, 1}}, ShotChoice},
    {2, {{35, 2}, {70, 1}}, ShotChoice},
};

int Climb(const Ladder& ladder)
{
    const int r = host::Random::Range(0, 100);
    for (int i = 0; i < ladder.count; ++i)
        if (r < ladder.rungs[i].below) return ladder.rungs[i].pass;
    return ladder.otherwise;
}

// Index 0 to 3 of a play style; -1 for a style outside the table.
int StyleIndex(PlayStyle style)
{
    const int value = static_cast<int>(style);
    return value >= 1 && value <= 4 ? value - 1 : -1;
}

// 2.4 raised to n, for the short whole powers a pass uses.
float DistancePenalty(int n)
{
    float b = 2.4f;
    for (int i = 1; i < n; ++i) b *= 2.4f;
    return b;
}

// The share of a receiver's value that reaches him at a pass length.
float PassLengthFactor(int passDist)
{
    if (passDist <= 0) return 4.0f;
    if (passDist == 1) return 2.0f;
    if (passDist == 2) return 1.0f;
    if (passDist == 3) return 0.75f;
    return 0.5f;
}

// The slot a player was last told is the one to look at first.
bool IsOnPitch(const MatchSquad* squad, const Player* player)
{
    // The remembered slot may be out of date or out of range, so it is only a shortcut before the
    // full search.
    const int slot = player->GetLastActiveIndex();
    if (slot >= 0 && slot < MatchSquad::SlotCount && squad->_activePlayers[slot] == player) return true;
    return std::find(squad->_activePlayers.begin(), squad->_activePlayers.end(), player) !=
           squad->_activePlayers.end();
}

// A pass length for the build-up actions; a style outside the table passes 0.
int ChooseBuildUp(const BuildUp (&table)[4], int style)
{
    if (style < 0) return 0;
    const BuildUp& play = table[style];
    if (play.zeroBelow >= 0 && host::Random::Range(0, 100) < play.zeroBelow) return 0;
    return Climb(play.ladder);
}

// A pass length or ShotChoice for the attacking actions; a style outside the table shoots.
int ChooseAttack(const Ladder (&table)[4], int style) { return style < 0 ? ShotChoice : Climb(table[style]); }

} // namespace

// Plays one thing per call: a kick-off takes the call alone, and a set piece waits for a later
// call when another comes before it in this order.
void MatchEngine::MatchUpdate()
{
    if (_activeCounter > 0) --_activeCounter;
    if (_kickoff >= 0) {
        KickOff(_kickoff);
        _kickoff = -1;
        return;
    }
    if (_freekickGiven) {
        FreeKick();
    } else if (_penaltyGiven) {
        Penalty();
    } else if (_reboundShot) {
        ShootFromRow();
    } else if (_cornerGiven) {
        CornerGiven_Event.Invoke(_teamOnBall);
        Corner();
    } else {
        OpenPlay();
    }
}

// The order matters: both steps that can change the line-up come before KeepBallOnPitch, which
// must settle the carrier before an action uses him.
void MatchEngine::OpenPlay()
{
    CheckPlannedSubstitutions();
    if (!_activeFixture || _activeFixture->_fixtureType != FixtureType::U23) UpdateFitnessAndInjuries();
    KeepBallOnPitch();
    PlayArea(GetAreaForZone(_ballLoc.y));
}

void MatchEngine::KeepBallOnPitch()
{
    if (_lastPlayer && _lastPlayer->_squadRef && !IsOnPitch(_lastPlayer->_squadRef, _lastPlayer)) _lastPlayer = nullptr;
    const MatchSquad* squad = _teams[_teamOnBall];
    if (!_currentPlayer || IsOnPitch(squad, _currentPlayer)) return;
    // Substituted while on the ball: the man who took his slot plays on from his spot.
    const int slot = _currentPlayer->GetLastActiveIndex();
    Player* heir = slot >= 0 && slot < SlotCount ? squad->_activePlayers[slot] : nullptr;
    // His slot may be empty after a red card, so the search runs from the last slot back, which
    // leaves the keeper as the final choice.
    for (int s = SlotCount - 1; s >= 0 && !heir; --s) heir = squad->_activePlayers[s];
    _currentPlayer = heir;
}

// Rows run from 0 at the side's own end to 28 at the other. The crosses lie among the attacking
// rows, at 23 and 25, so one more row can change the kind of action. A row outside the range is
// logged and played as Possession.
MatchEngine::ActionArea MatchEngine::GetAreaForZone(int zone)
{
    if (zone >= 0 && zone <= 10) return ActionArea::Defense;
    if (zone >= 11 && zone <= 17) return ActionArea::Possession;
    if (zone >= 18 && zone <= 20) return ActionArea::Penetrate;
    switch (zone) {
    case 21: return ActionArea::AttackingLong;
    case 22: return ActionArea::AttackingMid;
    case 23: return ActionArea::CrossLong;
    case 24: return ActionArea::AttackingShort;
    case 25: return ActionArea::CrossShort;
    case 26:
    case 27:
    case 28: return ActionArea::Shooting;
    default: break;
    }
    host::Log::Error("Invalid action area: " + std::to_string(zone));
    return ActionArea::Possession;
}

void MatchEngine::PlayArea(ActionArea area)
{
    switch (area) {
    case ActionArea::Defense: Action_Defense(); break;
    case ActionArea::Possession: Action_Possession(); break;
    case ActionArea::Penetrate: Action_Penetrate(); break;
    case ActionArea::AttackingLong: Action_AttackingLong(); break;
    case ActionArea::AttackingMid: Action_AttackingMid(); break;
    case ActionArea::CrossLong: Action_CrossLong(); break;
    case ActionArea::AttackingShort: Action_AttackingShort(); break;
    case ActionArea::CrossShort: Action_CrossShort(); break;
    case ActionArea::Shooting: Action_Shooting(); break;
    }
}

void MatchEngine::PlayChoice(int choice)
{
    if (choice == ShotChoice) ShootFromRow();
    else CheckForChallenge(choice, false);
}

int MatchEngine::StyleOnBall() { return StyleIndex(Shape(_teamOnBall).style); }

// Counted so that the last row, 28, is a distance of 1; row 21 is 8.
void MatchEngine::ShootFromRow() { Shoot(29 - _ballLoc.y); }

void MatchEngine::Action_Defense() { CheckForChallenge(host::Random::Range(3, 7), true); }

void MatchEngine::Action_Possession()
{
    if (!_currentPlayer) {
        LogOncePerMatch(TickFault::NullCarrier, "Null Player");
        return;
    }
    PlayChoice(ChooseBuildUp(PossessionPlay, StyleOnBall()));
}

void MatchEngine::Action_Penetrate() { PlayChoice(ChooseBuildUp(PenetratePlay, StyleOnBall())); }

void MatchEngine::Action_AttackingLong() { PlayChoice(ChooseAttack(AttackingLongPlay, StyleOnBall())); }

void MatchEngine::Action_AttackingMid() { PlayChoice(ChooseAttack(AttackingMidPlay, StyleOnBall())); }

void MatchEngine::Action_CrossLong() { Cross(); }

void MatchEngine::Action_AttackingShort() { PlayChoice(ChooseAttack(AttackingShortPlay, StyleOnBall())); }

void MatchEngine::Action_CrossShort() { ShootFromRow(); }

void MatchEngine::Action_Shooting() { ShootFromRow(); }

// Attackers and defenders near a random spot share one scale, and a single draw on it falls to a
// free receiver or to a challenger. With 300 for the attackers and 200 for the defenders, draws up
// to 300 complete the pass; above that a challenger takes on a separately drawn receiver. The
// target row is capped at 28.
void MatchEngine::CheckForChallenge(int passDist, bool reduceDistPenalty)
{
    const int attackers = _teamOnBall;
    const int defenders = OOPIndex();
    MatchSquad* att = _teams[attackers];
    MatchSquad* def = _teams[defenders];
    const int zone = std::min(_ballLoc.y + passDist, 28);
    const int x = host::Random::Range(0, 21);
    const PitchCoord attTarget(x, zone);
    // The defenders' slots are laid out from their own end: target (4, 20) is (16, 8) to them.
    const PitchCoord defTarget(20 - x, 28 - zone);

    const SideShape& attShape = Shape(attackers);
    const SideShape& defShape = Shape(defenders);
    // A pass of 6 out of defence is charged as 2: 5.76 * 0.0035 + 0.04 gives a falloff of about
    // 0.06 per step, or 0.05 for LongBall.
    const float b = DistancePenalty(std::max(1, reduceDistPenalty ? passDist - 4 : passDist));
    const float fa = b * 0.0035f + (attShape.style == PlayStyle::LongBall ? 0.03f : 0.04f);
    // The defenders' reach grows towards their own goal: the falloff is 0.1 at row 3, 0.042 at row
    // 18 and the minimum of 0.005 at row 28.
    const float c = static_cast<float>(28 - zone) * 0.2f;
    const float fd = std::clamp(c * c / 100.0f + 0.002f, 0.005f, 0.1f);

    const float attMod = GetSquadModifier(attackers);
    const float defMod = GetSquadModifier(defenders);
    SlotWeights attWeights{};
    SlotWeights defWeights{};
    const float s =
        ReceiverWeights(attackers, attMod, attTarget, fa, 1.0f, attShape.mentalityDistances, attWeights, 0.0f);
    const float t = ReceiverWeights(defenders, defMod, defTarget, fd, 0.1f, defShape.pressingDistances, defWeights, s);

    Player* passer = _currentPlayer;
    const float r = host::Random::Range(0.0f, t);
    if (r <= s) {
        const int receiver = PickWeighted(attWeights, OutfieldSlots, r, 1);
        if (receiver < 0) {
            LogOncePerMatch(TickFault::NoChallengerOrRecipient, "Invalid challenger or recipient");
            return;
        }
        CompletePass(passer, att->_activePlayers[receiver], attTarget);
        return;
    }
    // The defenders' weights were summed on from s, so the search must start there too, or the
    // draw would land on the wrong man.
    const int challengerSlot = PickWeighted(defWeights, OutfieldSlots, r, 1, s);
    const int recipientSlot =
        challengerSlot < 0 ? -1 : PickWeighted(attWeights, OutfieldSlots, host::Random::Range(0.0f, s), 1);
    if (recipientSlot < 0) {
        LogOncePerMatch(TickFault::NoChallengerOrRecipient, "Invalid challenger or recipient");
        return;
    }
    def->_stats._attemptedChallenges += 1;
    Player* challenger = def->_activePlayers[challengerSlot];
    Player* recipient = att->_activePlayers[recipientSlot];
    switch (ChallengeOutcome(challenger, recipient, attTarget, passDist, attMod, defMod)) {
    case 0: CompletePass(passer, recipient, attTarget); break;
    case 1:
        def->_stats._successfulChallenges += 1;
        att->_stats._failedPasses += 1;
        if (passer) {
            passer->_lastMatchStats._failedPasses += 1;
            passer->AdjustMatchRating(Player::MatchRatingEvent::FailedPass);
        }
        // The target is still in the passing side's coordinates; the change of possession mirrors
        // it.
        SwitchPossession(challenger, attTarget);
        break;
    default: Foul(passer, challenger); break;
    }
}

// A weight's index is its slot minus 1, which is why PickWeighted is given 1 as the first slot.
// The keeper is left out, and the man on the ball is skipped so that he cannot pass to himself.
// Skipped slots are not written, so the caller must hand in zeroed weights.
float MatchEngine::ReceiverWeights(int team, float mod, PitchCoord target, float falloff, float floor,
                                   const SlotDistances& distances, SlotWeights& weights, float startSum) const
{
    const MatchSquad* squad = _teams[team];
    SlotDistances::Row toTarget;
    distances.To(target, toTarget);
    // Summed in slot order as SumWeights does: an empty slot adds nothing.
    float sum = startSum;
    for (int slot = 1; slot < SlotCount; ++slot) {
        const Player* player = squad->_activePlayers[slot];
        if (!player || player == _currentPlayer) continue;
        const float d = static_cast<float>(toTarget[slot]);
        // The added 1 costs even a player on the spot one step: value 60, falloff 0.05 and
        // distance 3 give 0.8 * 60 = 48. The floor below keeps a distant player in the draw.
        const float value = (1.0f - falloff * (d + 1.0f)) * player->GetReceiverValue(target.y, mod);
        const float weight = std::clamp(value, floor, 200.0f);
        weights[slot - 1] = weight;
        sum += weight;
    }
    return sum;
}

// The pass is credited before SwitchPossession, while _teamOnBall is sure to be the passing side.
void MatchEngine::CompletePass(Player* passer, Player* receiver, PitchCoord target)
{
    _teams[_teamOnBall]->_stats._successfulPasses += 1;
    if (passer) {
        passer->_lastMatchStats._successfulPasses += 1;
        passer->AdjustMatchRating(Player::MatchRatingEvent::SuccessfulPass);
    }
    SwitchPossession(receiver, target);
}

int MatchEngine::ProcessChallenge(Player* challenger, Player* recipient, PitchCoord targetLoc, int passDist)
{
    return ChallengeOutcome(challenger, recipient, targetLoc, passDist, GetSquadModifier(_teamOnBall),
                            GetSquadModifier(OOPIndex()));
}

// Returns 0 for a completed pass, 1 for a won ball and 2 for a foul. Value 60 at length 2,
// aggression 40 and defence 50 give v = 60, g = 6, p = 50 and a scale of 122: below 60 the pass
// arrives, below 66 it is a foul, and the remaining 56 go to the challenger. From length 3 on,
// aggression shrinks with the pass factor.
int MatchEngine::ChallengeOutcome(Player* challenger, Player* recipient, PitchCoord targetLoc, int passDist,
                                  float attMod, float defMod)
{
    const float a = PassLengthFactor(passDist);
    const float v = recipient->GetReceiverValue(targetLoc.y, attMod) * a;
    float g = challenger->_aggression * 0.15f;
    if (a < 1.0f) g *= a;
    const float p = challenger->GetDefense(true, defMod);
    const float r = host::Random::Range(0.0f, p + v + 2.0f * g);
    if (r < v) return 0;
    if (r < v + g) return 2;
    return 1;
}

// The two forms differ only in the counter that a Direct or LongBall side gets: 3 and 2 by point,
// 4 from x and y.
void MatchEngine::SwitchPossession(Player* newPlayer, PitchCoord newBallLoc) { SwitchPossessionTo(newPlayer, newBallLoc, true); }

void MatchEngine::SwitchPossession(Player* newPlayer, int x, int y) { SwitchPossessionTo(newPlayer, PitchCoord(x, y), false); }

// newBallLoc is in the coordinates of the side that had the ball. A player of the same squad just
// takes it there; otherwise side, counter and coordinates change together, and (6, 20) becomes
// (14, 8). A null player changes nothing.
void MatchEngine::SwitchPossessionTo(Player* newPlayer, PitchCoord newBallLoc, bool byPoint)
{
    if (!newPlayer) {
        LogOncePerMatch(TickFault::NullNewCarrier, "Null player selected");
        return;
    }
    _lastPlayer = _currentPlayer;
    _currentPlayer = newPlayer;
    _ballLoc = newBallLoc;
    if (newPlayer->_squadRef == _teams[_teamOnBall]) return;
    // Read before the sides are swapped, because the loser's mentality adjusts the winner's
    // counter: a Counter side gets 6, but 7 against Attacking and 4 against Cautious.
    const Mentality lostMentality = Shape(_teamOnBall).mentality;
    _teamOnBall = OOPIndex();
    switch (Shape(_teamOnBall).style) {
    case PlayStyle::Possession: _activeCounter = 4; break;
    case PlayStyle::Direct: _activeCounter = byPoint ? 3 : 4; break;
    case PlayStyle::LongBall: _activeCounter = byPoint ? 2 : 4; break;
    case PlayStyle::Counter: _activeCounter = 6; break;
    default: break;
    }
    switch (lostMentality) {
    case Mentality::Cautious: _activeCounter -= 2; break;
    case Mentality::Attacking: _activeCounter += 1; break;
    default: break;
    }
    _ballLoc = PitchCoord(20 - _ballLoc.x, 28 - _ballLoc.y);
}

Player* MatchEngine::SelectPlayer(MatchSquad* team, int selectionStat, PitchCoord loc, float falloff, bool inPos,
                                  Player* excludePlayer)
{
    // A squad that is neither side has no cached shape, so its points go to the scratch array,
    // which the next such call overwrites.
    const int side = team == _teams[0] ? 0 : team == _teams[1] ? 1 : -1;
    const SlotPoints& points =
        side >= 0 ? ShiftedSlots(side, inPos) : ComputeShiftedSlots(*team, inPos, m_scratchPoints);
    const float spread = falloff * (FormationManager::IsCentral(loc) ? 1.0f : 0.8f);
    SlotWeights weights{};
    for (int slot = 1; slot < SlotCount; ++slot) {
        const Player* player = team->_activePlayers[slot];
        if (!player || player == excludePlayer) continue;
        const float e = static_cast<float>(points[slot].Distance(loc));
        weights[slot - 1] = std::max(SkillSum(*player, selectionStat) * (1.0f - e * spread), 0.1f);
    }
    const float r = host::Random::Range(0.0f, SumWeights(weights, OutfieldSlots));
    const int slot = PickWeighted(weights, OutfieldSlots, r, 1);
    return slot < 0 ? nullptr : team->_activePlayers[slot];
}

// TickFault values must be separate bits within the low 8, or one fault would silence another.
void MatchEngine::LogOncePerMatch(TickFault fault, const char* message)
{
    const auto bit = static_cast<uint8_t>(fault);
    if (m_loggedFaults & bit) return;
    m_loggedFaults |= bit;
    host::Log::Error(message);
}

float MatchEngine::SkillSum(const Player& player, int selectionStat)
{
    float c = 0.0f;
    if (selectionStat & Defending) c += player.GetDefense(true, 1.0f);
    if (selectionStat & Midfielding) c += player.GetPossession(true, 1.0f);
    if (selectionStat & Attacking) c += player.GetAttacking(true, 1.0f);
    if (selectionStat & Finishing) c += player.GetFinishing(true, 1.0f);
    return c;
}

// Refills the side's shape in place, so a reference obtained earlier sees the new values.
// key.squad must not be null, and the distance tables come last because they are built from the
// points.
void MatchEngine::RebuildShape(int team, const SideShape::Key& key)
{
    const MatchSquad& squad = *key.squad;
    SideShape& shape = m_shapes[team];
    shape.key = key;
    shape.formation = squad.GetFormation(true);
    shape.style = squad.GetPlayStyle(true);
    shape.mentality = squad.GetMentality(true);
    for (int slot = 0; slot < SlotCount; ++slot)
        shape.origins[slot] = FormationManager::GetPositionOrigin(shape.formation, slot);
    ComputeShiftedSlots(squad, true, shape.byMentality);
    ComputeShiftedSlots(squad, false, shape.byPressing);
    shape.originDistances.Reset(shape.origins);
    shape.mentalityDistances.Reset(shape.byMentality);
    shape.pressingDistances.Reset(shape.byPressing);
}

const MatchEngine::SlotPoints& MatchEngine::ShiftedSlots(int team, bool byMentality)
{
    const SideShape& shape = Shape(team);
    return byMentality ? shape.byMentality : shape.byPressing;
}

// Writes into the caller's array and returns it. byMentality picks what shifts the formation's
// points: the mentality, or else the defensive tactic.
const MatchEngine::SlotPoints& MatchEngine::ComputeShiftedSlots(const MatchSquad& squad, bool byMentality,
                                                                 SlotPoints& points)
{
    const FormationID formation = squad.GetFormation(true);
    const Mentality mentality = squad.GetMentality(true);
    const DefensiveTactic pressing = squad.GetDefensiveTactic(true);
    for (int slot = 0; slot < SlotCount; ++slot)
        points[slot] = byMentality ? FormationManager::GetPositionOrigin(formation, slot, mentality)
                                   : FormationManager::GetPositionOrigin(formation, slot, pressing);
    return points;
}
