// What happens near goal: shots, saves, the scramble for a parried ball, crosses, corners, free
// kicks, penalties and the bookkeeping of a goal.
#include "match/MatchEngine.h"

#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Achievement.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/World.h"
#include "services/AchievementManager.h"

#include <algorithm>
#include <array>

namespace {

using Rating = Player::MatchRatingEvent;

// A loose ball from a save lands short of the six-yard line, away from the posts.
constexpr int kParryMinX = 5;
// Both maxima are inclusive, so the draw in KeeperSave adds 1 to them: Range leaves out its upper
// bound for whole numbers.
constexpr int kParryMaxX = 15;
constexpr int kParryMinY = 25;
constexpr int kParryMaxY = 28;

// Slot 0 is the keeper's and may be empty, so callers test the result before using it.
Player* Keeper(const MatchSquad& squad) { return squad._activePlayers[0]; }

// The slot's table point as a side stands to meet a loose ball: mentality when it attacks,
// pressing when it defends.
PitchCoord AttackingPoint(const MatchSquad& squad, int slot)
{
    return FormationManager::GetPositionOrigin(squad.GetFormation(true), slot, squad.GetMentality(true));
}

PitchCoord DefendingPoint(const MatchSquad& squad, int slot)
{
    return FormationManager::GetPositionOrigin(squad.GetFormation(true), slot, squad.GetDefensiveTactic(true));
}

// GoalScored and KeeperSave do not count shots. A caller that wants the attempt in the statistics
// calls this once, and a goal goes in as on target.
void CountShot(MatchSquad& side, Player& shooter, bool onTarget)
{
    ++(onTarget ? side._stats._shotsOnTarget : side._stats._shotsOffTarget);
    ++shooter._lastMatchStats._shots;
}

void CreditAssist(Player& player)
{
    ++player._lastMatchStats._assists;
    player.AdjustMatchRating(Rating::Assist);
}

// The occupied slot of a side whose raw finishing is best, among those the filter lets through.
template <typename Filter>
Player* BestRawFinisher(const MatchSquad& squad, int firstSlot, Filter&& eligible)
{
    Player* best = nullptr;
    for (int slot = firstSlot; slot < MatchEngine::SlotCount; ++slot) {
        Player* player = squad._activePlayers[static_cast<size_t>(slot)];
        // The strict comparison keeps the lower slot when two players are level. The result is
        // null when no occupied slot passes the filter.
        if (player && eligible(*player) && (!best || player->GetFinishing(false) > best->GetFinishing(false))) best = player;
    }
    return best;
}

// A CF on the ball hands one shot in three to a wide forward of his side, when he has one.
Player* ChooseShooter(const MatchSquad& attackers, Player* carrier)
{
    // A null carrier comes straight back, and Shoot then gives up. The random number is drawn only
    // for a CF, so moving that test would shift the sequence of later draws.
    if (!carrier || carrier->_position != PlayingPosition::CF || host::Random::Range(0, 3) != 0) return carrier;
    std::array<Player*, MatchEngine::SlotCount> wide{};
    int count = 0;
    for (Player* player : attackers._activePlayers)
        if (player && player->_position == PlayingPosition::WF) wide[static_cast<size_t>(count++)] = player;
    return count > 0 ? wide[static_cast<size_t>(host::Random::Range(0, count))] : carrier;
}

// The side of the user's club in the fixture; -1 when it does not play.
int UsersSide(const Fixture* fixture)
{
    const Club* myClub = World::MyClub();
    // With no fixture or no club the answer is -1, which matches neither side index, so
    // comparisons with 0 or 1 simply fail.
    if (!fixture || !myClub) return -1;
    if (fixture->_homeTeam == myClub) return 0;
    if (fixture->_awayTeam == myClub) return 1;
    return -1;
}

} // namespace

int MatchEngine::SideOf(const Player& player) const
{
    if (player._squadRef == _teams[0]) return 0;
    // A player whose squad is neither of the two in play is taken to belong to the side on the
    // ball.
    return player._squadRef == _teams[1] ? 1 : _teamOnBall;
}

void MatchEngine::GoalKick()
{
    const MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    // The first occupied slot takes the kick, which is the keeper whenever there is one. A side
    // with no players leaves possession as it was.
    for (Player* player : defenders._activePlayers)
        if (player) {
            // (10,28) in the attackers' frame is the defenders' own six-yard line.
            SwitchPossession(player, 10, PitchLength - 1);
            return;
        }
}

// Settles a shot in two draws: first whether it is on target, from the attack against the defence
// and the distance, then whether the keeper stops it. Each outcome goes on to GoalScored,
// KeeperSave, GoalKick or AwardCorner.
void MatchEngine::Shoot(int distance)
{
    // ParryFrom sets the flag, and it is used up here even if no shooter is found, so it marks one
    // shot at most. A rebound takes precedence over a free kick, and both over the type given by
    // distance.
    const bool rebound = _reboundShot;
    _reboundShot = false;
    MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    const MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    Player* shooter = ChooseShooter(attackers, _currentPlayer);
    if (!shooter) return;
    _currentPlayer = shooter;

    const float aMod = GetSquadModifier(_teamOnBall);
    const float dMod = GetSquadModifier(OOPIndex());
    const float a = (shooter->GetAttacking(true, aMod) + shooter->GetFinishing(true, aMod)) * 0.5f;
    const float d = defenders.GetDefensiveRating(true, true) * dMod;
    // Taking 70 percent of the weaker rating off both sides widens the gap between them. With a =
    // d = 60 the base is 42, the ratio 1 and q 45; with a = 40 and d = 60 the base is 28, the
    // ratio 12/32 and q about 17. The cap of 1.8 holds q to 81.
    const float base = std::min(d, a) * 0.7f;
    // A defence rated 0 leaves nothing to divide by: the shot gets the floor.
    const float ratio = d - base > 0.0f ? (a - base) / (d - base) : 0.0f;
    const float q = std::max(15.0f, std::min(1.8f, ratio) * 45.0f);

    const int r = host::Random::Range(0, 100);
    const ShotType kind = distance > 5 ? ShotType::LongShot : ShotType::ShortShot;
    const ShotType type = rebound ? ShotType::Rebound : _freekickGiven ? ShotType::Freekick : kind;
    // Each step of distance takes 0.15 off the factor. At distance 3 with q at 45 the left side is
    // 42.75, so the draws 0 to 42 are on target, 43 in 100. From distance 10 on the factor is
    // negative and no shot is on target.
    const bool onTarget = (1.4f - 0.15f * static_cast<float>(distance)) * q > static_cast<float>(r);
    CountShot(attackers, *shooter, onTarget);
    if (!onTarget) {
        shooter->AdjustMatchRating(Rating::MissedShot);
        RecordMoment(MatchEvent::MissedShot, type, shooter, nullptr, false);
        ShotMade_Event.Invoke(shooter, false, type, false);
        // Nine misses in ten end in a goal kick, the tenth in a corner.
        if (host::Random::Range(0, 10) != 0)
            GoalKick();
        else
            AwardCorner();
        return;
    }
    shooter->AdjustMatchRating(Rating::OnTargetShot);
    const float f = shooter->GetFinishing(true, aMod);
    float k = 0.0f;
    if (Player* keeper = Keeper(defenders)) {
        const float g = keeper->GetGoalkeeping(true, dMod);
        // The goal needs a draw below f, so a wider range favours the keeper, and distance widens
        // it. With f = g = 60, distance 4 and CatchupMod at 0, the range is 60 + 60 * 1.8 = 168, a
        // goal about 36 times in 100. Without a keeper k stays 0 and any positive f scores.
        k = host::Random::Range(0.0f, f + g * (0.325f * static_cast<float>(distance) + 0.5f + CatchupMod(_teamOnBall)));
    }
    if (k < f)
        GoalScored(shooter, type);
    else
        KeeperSave(true, type, shooter);
}

// Decides what becomes of a ball the keeper stops: parried into play, tipped out for a corner, or
// held. It does not count the shot, and a null keeper is allowed.
void MatchEngine::KeeperSave(bool allowCommentary, ShotType shotType, Player* striker)
{
    const MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    const MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    const float a = attackers.GetAttackRating(true, false) * GetSquadModifier(_teamOnBall);
    Player* keeper = Keeper(defenders);
    float r = 0.0f;
    if (keeper) {
        const float g = keeper->GetGoalkeeping(true, 1.0f) * GetSquadModifier(OOPIndex());
        // The range falls into three bands: below a is a parry, from a up to 2a a corner, the rest
        // a hold. With a = g = 60 it runs to 600, so parry and corner get a tenth each. With no
        // keeper r stays 0, which is a parry for any positive a.
        r = host::Random::Range(0.0f, 2.0f * a + 8.0f * g);
        keeper->AdjustMatchRating(Rating::Save);
    }
    const bool parried = r < a;
    const bool tippedOut = !parried && r < 2.0f * a;
    if (tippedOut) AwardCorner();
    // Recorded and announced before the parry or goal kick below moves the ball on.
    RecordMoment(MatchEvent::SavedShot, shotType, striker, nullptr, tippedOut);
    ShotMade_Event.Invoke(striker, true, shotType, tippedOut);
    if (allowCommentary && keeper) KeeperSave_Event.Invoke(keeper, parried);
    // A held ball leads to a goal kick, except in a shoot-out, where nothing follows it.
    if (parried) {
        // Drawn in turn: the order of a call's arguments is the compiler's choice.
        const int column = host::Random::Range(kParryMinX, kParryMaxX + 1);
        const int row = host::Random::Range(kParryMinY, kParryMaxY + 1);
        ParryFrom(PitchCoord(column, row), striker);
    } else if (!tippedOut && !_isShootOut)
        GoalKick();
}

void MatchEngine::Parry(PitchCoord parryLoc) { ParryFrom(parryLoc, _currentPlayer); }

// Gives a loose ball to one outfield player of either side by a single weighted draw. The shooter
// cannot win his own rebound, and keepers take no part because the loop starts at slot 1.
void MatchEngine::ParryFrom(PitchCoord parryLoc, const Player* shooter)
{
    const MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    const MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    const float aMod = GetSquadModifier(_teamOnBall);
    const float dMod = GetSquadModifier(OOPIndex());
    // Each side's points are laid out in its own frame, so the defenders' distances need the ball
    // turned round: (7,26) becomes (13,2) on a pitch of 29 rows.
    const PitchCoord mirrored(20 - parryLoc.x, PitchLength - 1 - parryLoc.y);
    constexpr int kOutfield = SlotCount - 1;
    // Index i stands for slot i + 1. A weight left at 0 belongs to an empty slot or to the
    // shooter.
    std::array<float, kOutfield> attack{};
    std::array<float, kOutfield> defend{};
    for (int slot = 1; slot < SlotCount; ++slot) {
        const auto i = static_cast<size_t>(slot - 1);
        const Player* mate = attackers._activePlayers[static_cast<size_t>(slot)];
        if (mate && mate != shooter) {
            const float d = static_cast<float>(AttackingPoint(attackers, slot).Distance(parryLoc));
            // Nearness scales the receiver value: at distance 4 the factor is 0.9, so a value of
            // 50 weighs 45. The floor of 0.1 leaves even a distant or weak player a small chance.
            attack[i] = std::clamp((1.0f - 0.02f * (d + 1.0f)) * mate->GetReceiverValue(parryLoc.y, aMod), 0.1f, 200.0f);
        }
        if (const Player* opponent = defenders._activePlayers[static_cast<size_t>(slot)]) {
            const float d = static_cast<float>(DefendingPoint(defenders, slot).Distance(mirrored));
            defend[i] = std::clamp((1.0f - 0.02f * (d + 1.0f)) * opponent->GetReceiverValue(mirrored.y, dMod), 0.1f, 200.0f);
        }
    }
    const float attackTotal = SumWeights(attack, kOutfield);
    // One draw covers both sides, the attackers' weights first. With totals of 300 and 500, a draw
    // of 250 falls to an attacker and one of 420 to a defender, which is why the second pick
    // starts from attackTotal.
    const float r = host::Random::Range(0.0f, attackTotal + SumWeights(defend, kOutfield));
    if (const int slot = PickWeighted(attack, kOutfield, r, 1); slot >= 0) {
        _reboundShot = true;
        SwitchPossession(attackers._activePlayers[static_cast<size_t>(slot)], parryLoc);
    } else if (const int other = PickWeighted(defend, kOutfield, r, 1, attackTotal); other >= 0) {
        // The spot is handed over in the attackers' frame, as in GoalKick; the mirrored one serves
        // only for the weights.
        SwitchPossession(defenders._activePlayers[static_cast<size_t>(other)], parryLoc);
    }
}

void MatchEngine::HeaderAtGoal(Player& crosser, Player& striker, ShotType type)
{
    MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    const float f = striker.GetFinishing(true, GetSquadModifier(_teamOnBall));
    float k = 0.0f;
    if (Player* keeper = Keeper(*_teams[static_cast<size_t>(OOPIndex())])) {
        const float g = keeper->GetGoalkeeping(true, GetSquadModifier(OOPIndex()));
        // As in Shoot, but with a fixed keeper weight in place of distance: f = g = 60 and
        // CatchupMod at 0 give a range of 156, a goal about 38 times in 100.
        k = host::Random::Range(0.0f, f + g * (CatchupMod(_teamOnBall) + 1.6f));
    }
    if (k < f) {
        CountShot(attackers, striker, true);
        // Credited here because GoalScored gives assists for short shots only.
        CreditAssist(crosser);
        GoalScored(&striker, type);
        return;
    }
    const bool onTarget = host::Random::Range(0, 2) == 0;
    CountShot(attackers, striker, onTarget);
    if (onTarget) {
        striker.AdjustMatchRating(Rating::OnTargetShot);
        KeeperSave(true, type, &striker);
    } else {
        GoalKick();
    }
}

// Plays a cross in stages: the marker may cut it out, then a striker is chosen, then it ends in a
// header at goal, a corner, a keeper's claim or a clearance.
void MatchEngine::Cross()
{
    Player* crosser = _currentPlayer;
    if (!crosser) return;
    Cross_Event.Invoke(crosser);
    MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    const float aMod = GetSquadModifier(_teamOnBall);
    const float a = crosser->GetAttacking(true, aMod);
    const float f = crosser->GetFinishing(true, aMod);

    const PitchCoord ball = _ballLoc;
    Player* marker = SelectPlayer(&defenders, Defending, PitchCoord(20 - ball.x, PitchLength - 1 - ball.y), 0.04f, false, nullptr);
    if (marker && !_freekickGiven) {
        const float p = marker->GetDefense(true, GetSquadModifier(OOPIndex()));
        // The marker wins with chance p / (p + mean of a and f), so equal values make it even. A
        // free kick skips this duel.
        if (p > host::Random::Range(0.0f, (a + f) * 0.5f + p)) {
            if (host::Random::Range(0, 10) < 9)
                SwitchPossession(marker, ball);
            else
                AwardCorner();
            return;
        }
    }

    Player* striker = SelectPlayer(&attackers, Finishing, PitchCoord(10, 27), 0.03f, true, crosser);
    if (!striker) {
        GoalKick();
        return;
    }
    // Only logged; play carries on with the same man in both roles.
    if (striker == crosser) host::Log::Error("Receiver is Crosser");
    const ShotType type = _freekickGiven ? ShotType::Freekick : ShotType::Cross;
    // Two crosses in seven reach the striker's head. Of the others, one in ten is a corner, two in
    // ten go to the keeper and seven in ten are cleared, and none of these counts as a shot.
    if (host::Random::Range(0, 7) < 2) {
        HeaderAtGoal(*crosser, *striker, type);
        return;
    }
    const int r = host::Random::Range(0, 10);
    if (r == 0)
        AwardCorner();
    else if (r <= 2)
        KeeperSave(false, ShotType::Cross, striker); // the keeper claims it
    else
        GoalKick(); // cleared
}

void MatchEngine::Corner()
{
    // Cleared on entry, because the saves below can award another corner, which clearing at the
    // end could wipe out.
    _cornerGiven = false;
    MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    const MatchSquad& defenders = *_teams[static_cast<size_t>(OOPIndex())];
    ++attackers._stats._corners;
    Player* taker = nullptr;
    for (int slot = 1; slot < SlotCount; ++slot) {
        Player* player = attackers._activePlayers[static_cast<size_t>(slot)];
        // The outfield player with the best possession takes it, the lower slot winning a tie.
        if (player && (!taker || player->GetPossession(true, 1.0f) > taker->GetPossession(true, 1.0f))) taker = player;
    }
    if (!taker) return;
    CornerTaken_Event.Invoke(taker);

    const float aMod = GetSquadModifier(_teamOnBall);
    const float d = defenders.GetDefensiveRating(true, true) * GetSquadModifier(OOPIndex());
    // The delivery beats the defence only when the draw exceeds d. With d = 60 and possession 80
    // the range is 88, so 28 parts in 88 get through, about 32 in 100.
    if (!(d < host::Random::Range(0.0f, d + taker->GetPossession(true, aMod) * 0.35f))) {
        KeeperSave(true, ShotType::Corner, taker);
        return;
    }
    Player* header = SelectPlayer(&attackers, Finishing, _ballLoc, 0.0f, true, taker);
    if (!header) {
        GoalKick();
        return;
    }
    const Player* keeper = Keeper(defenders);
    const float g = keeper ? keeper->GetGoalkeeping(true, GetSquadModifier(OOPIndex()) * (CatchupMod(_teamOnBall) + 1.0f)) : 0.0f;
    // The header scores when the draw passes g: with g = 60 and finishing 60 the range is 96, a
    // goal in 36 parts of 96. An absent keeper counts as 0, so nearly any draw scores.
    if (g < host::Random::Range(0.0f, g + header->GetFinishing(true, aMod) * 0.6f)) {
        CreditAssist(*taker);
        CountShot(attackers, *header, true);
        GoalScored(header, ShotType::Corner);
        return;
    }
    const bool onTarget = host::Random::Range(0, 3) == 0;
    CountShot(attackers, *header, onTarget);
    if (onTarget) {
        KeeperSave(true, ShotType::Corner, header);
    } else {
        RecordMoment(MatchEvent::MissedShot, ShotType::Corner, header, nullptr, false);
        ShotMade_Event.Invoke(header, false, ShotType::Corner, false);
        GoalKick();
    }
}

// From row 18 or below the kick is played as a pass through CheckForChallenge. Nearer goal it is a
// cross or a shot with equal chance; row 19 gives Shoot a distance of 6.
void MatchEngine::FreeKick()
{
    if (_ballLoc.y <= 18) {
        // Cleared first: a foul on the pass gives a new free kick, which must stand.
        _freekickGiven = false;
        CheckForChallenge(host::Random::Range(1, 7), true);
        return;
    }
    // Still set while the ball is in play, so the cross or shot is typed as a free kick.
    if (host::Random::Range(0, 2) == 0)
        Cross();
    else
        Shoot(25 - _ballLoc.y);
    _freekickGiven = false;
}

void MatchEngine::Penalty()
{
    _penaltyGiven = false;
    _ballLoc = PitchCoord(10, 25);
    MatchSquad& attackers = *_teams[static_cast<size_t>(_teamOnBall)];
    // The search starts at slot 0, so the keeper can be the taker if his raw finishing is the
    // best.
    Player* taker = BestRawFinisher(attackers, 0, [](const Player&) { return true; });
    if (!taker) return;
    _currentPlayer = taker;
    const bool scored = host::Random::Range(0, 100) < 85;
    // Of the 15 in 100 not scored, half miss the goal and half are saved. A save counts as on
    // target, and a parry from it leaves the ball in play.
    const bool missed = !scored && host::Random::Range(0, 2) == 0;
    CountShot(attackers, *taker, !missed);
    if (scored) {
        GoalScored(taker, ShotType::Penalty);
    } else if (missed) {
        RecordMoment(MatchEvent::MissedShot, ShotType::Penalty, taker, nullptr, false);
        ShotMade_Event.Invoke(taker, false, ShotType::Penalty, false);
        GoalKick();
    } else {
        KeeperSave(true, ShotType::Penalty, taker);
    }
}

// Takers come in order of raw finishing, each kicking once before anyone kicks again: with eleven
// players the twelfth kick returns to the first taker. The result is null only for an empty squad.
Player* MatchEngine::ShootoutTaker(MatchSquad& squad)
{
    const auto fresh = [](const Player& player) { return !player._lastMatchStats._tookPenalty; };
    if (Player* taker = BestRawFinisher(squad, 0, fresh)) return taker;
    // Every player has kicked: the order begins again.
    for (Player* player : squad._activePlayers)
        if (player) player->_lastMatchStats._tookPenalty = false;
    return BestRawFinisher(squad, 0, fresh);
}

void MatchEngine::ShootoutPenalty()
{
    _penaltyGiven = false;
    _ballLoc = PitchCoord(10, 25);
    Player* taker = ShootoutTaker(*_teams[static_cast<size_t>(_teamOnBall)]);
    if (!taker) return;
    // Marked before the kick is settled, so that he is passed over next time however it ends.
    taker->_lastMatchStats._tookPenalty = true;
    _currentPlayer = taker;
    // The draws 0 to 64 score, 65 in 100; the rest split evenly between save and miss. Unlike
    // Penalty, this adds nothing to the shot counts and gives no goal kick after a miss.
    if (host::Random::Range(0, 100) <= 64)
        GoalScored(taker, ShotType::Penalty);
    else if (host::Random::Range(0, 2) == 0)
        KeeperSave(true, ShotType::Penalty, taker);
    else {
        RecordMoment(MatchEvent::MissedShot, ShotType::Penalty, taker, nullptr, false);
        ShotMade_Event.Invoke(taker, false, ShotType::Penalty, false);
    }
}

void MatchEngine::GoalScored(Player* scorer, ShotType shotType)
{
    if (!scorer) return;
    const int side = SideOf(*scorer);
    // With a forced loss, a goal by the user's side becomes a save before any score is touched.
    // UsersSide returns -1 when the club is not playing, so the test then fails.
    if (_forceLoss && side == UsersSide(_activeFixture)) {
        KeeperSave(false, shotType, scorer);
        return;
    }
    // A short shot set up by a team-mate earns him an assist half the time. Headers from crosses
    // and corners are credited by their callers.
    if (shotType == ShotType::ShortShot && _lastPlayer && _lastPlayer != scorer && _lastPlayer->_squadRef == scorer->_squadRef &&
        host::Random::Range(0, 2) == 0)
        CreditAssist(*_lastPlayer);

    ++(side == 0 ? _hGoals : _aGoals);
    if (_isShootOut && _activeFixture) ++(side == 0 ? _activeFixture->_homePenalties : _activeFixture->_awayPenalties);
    // Shoot-out kicks raise the running score and the fixture's penalties, but not the goal
    // statistics or the ratings.
    if (!_isShootOut) {
        MatchSquad& conceding = *_teams[static_cast<size_t>(1 - side)];
        ++_teams[static_cast<size_t>(side)]->_stats._goals;
        conceding._stats._conceeded += 1.0f;
        if (Player* keeper = Keeper(conceding)) keeper->AdjustMatchRating(Rating::Conceded);
        ++scorer->_lastMatchStats._goals;
        scorer->AdjustMatchRating(Rating::Goal);
    }
    RecordMoment(MatchEvent::Goal, shotType, scorer, nullptr, false);
    GoalScored_Event.Invoke(scorer, shotType);
    CheckGoalAchievements(scorer, shotType);
    // The side that conceded kicks off.
    _kickoff = 1 - side;
}

void MatchEngine::CheckGoalAchievements(Player* scorer, ShotType /*shotType*/)
{
    const int side = UsersSide(_activeFixture);
    // Only a goal by the user's side with at most one minute left, outside a shoot-out, goes
    // further. GoalScored calls this after raising the score, so the lead tested below already
    // includes the goal.
    if (side < 0 || !scorer || SideOf(*scorer) != side || _isShootOut || GetRemainingMatchDurationInMinutes() > 1) return;
    const int ours = side == 0 ? _hGoals : _aGoals;
    const int theirs = side == 0 ? _aGoals : _hGoals;
    if (ours > theirs)
        AchievementManager::UnlockAchievement(Achievement::ScoreLastMinuteWinner);
}
