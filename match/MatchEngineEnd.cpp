// The end of a match, watched or simulated; the shoot-out's sequence and decision; the quick
// simulation of the day loop and the statistical result of fixtures abroad.
#include "match/MatchEngine.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kRegularTicks = 900;
constexpr int kExtraTimeTicks = 300;
// Five kicks a side; beyond them the shoot-out is decided pair by pair.
constexpr int kShootoutKicks = 10;

// Fixtures that fail this test bring no gate income, season statistics, user records or report to
// the competition; their result and match statistics are still stored.
bool CountsForCompetition(const Fixture& fixture)
{
    return fixture._fixtureType != FixtureType::Friendly && fixture._fixtureType != FixtureType::U23;
}

// +1 won, -1 lost, 0 drawn, for the club given.
int ResultFor(const Fixture& fixture, const Club* club)
{
    // No winner means a draw. A club that did not take part gets -1 whenever somebody won, so the
    // answer counts only for one of the two sides.
    const Club* winner = fixture.GetWinner();
    if (!winner) return 0;
    return winner == club ? 1 : -1;
}

// The same record is handed to both clubs' finances, so it names both sides and not the receiver.
FinanceController::FixtureRevenue RevenueOf(Fixture& fixture)
{
    FinanceController::FixtureRevenue revenue;
    revenue.competitionTie = fixture._compID.size() > 3;
    revenue.prematchAward = CompetitionManager::GetPrematchAward(fixture);
    revenue.revenueType = CompetitionManager::GetRevenueType(fixture);
    revenue.attendance = fixture.GetAttendance(false);
    revenue.leagueFixture = fixture._fixtureType == FixtureType::League;
    revenue.home = fixture._homeTeam;
    revenue.away = fixture._awayTeam;
    return revenue;
}

// The share of the passes that a home play style takes, and that an away style gives back.
int HomeStyleShare(PlayStyle style)
{
    switch (style) {
    case PlayStyle::Possession: return 70;
    case PlayStyle::Direct: return 60;
    case PlayStyle::LongBall: return 55;
    case PlayStyle::Counter: return 60;
    default: return 50;
    }
}

// Subtracted from the home share: Possession at home against Direct away gives 70 - 10 = 60 per
// cent before the ratings are added.
int AwayStyleShare(PlayStyle style)
{
    switch (style) {
    case PlayStyle::Possession: return 20;
    case PlayStyle::Direct: return 10;
    case PlayStyle::LongBall: return 5;
    case PlayStyle::Counter: return 10;
    default: return 0;
    }
}

// One side of a statistical result: its squad, passes and goals still to credit.
struct SimSide {
    MatchSquad* squad = nullptr;
    bool home = true;
    int passes = 0;
    int goalsLeft = 0;
};

// The goal draws of one role: three chances in turn (the second differs at home for forwards),
// each with an assist in assistIn draws of ten.
struct GoalChances {
    // Each number is a chance in 100 that the next goal falls to the player, tried only after the
    // one before it succeeded.
    std::array<int, 3> homeBelow;
    std::array<int, 3> awayBelow;
    int assistIn;
};

// A home forward scores once in 35 of 100 cases, twice in about 12 (0.35 * 0.35) and three times
// in about 4, as long as his side has goals left.
constexpr GoalChances kForwardGoals{{35, 35, 30}, {35, 30, 30}, 8};
constexpr GoalChances kMidfieldGoals{{15, 15, 20}, {15, 15, 20}, 9};

// A team-mate of slots 1-10 other than the scorer's, chosen at random; none when he is alone.
Player* AssistingMate(const MatchSquad& squad, int scorerSlot)
{
    std::array<Player*, MatchEngine::SlotCount> mates{};
    int count = 0;
    for (int slot = 1; slot < MatchEngine::SlotCount; ++slot) {
        Player* player = squad._activePlayers[static_cast<size_t>(slot)];
        // Packs the candidates at the front of the array, so that one draw below count picks among
        // them evenly even when slots are empty.
        if (player && slot != scorerSlot) mates[static_cast<size_t>(count++)] = player;
    }
    return count > 0 ? mates[static_cast<size_t>(host::Random::Range(0, count))] : nullptr;
}

// The caller must have checked that goalsLeft is above zero. The goal also counts as a shot, so
// the player's own shots have to be set before this runs.
void CreditSimGoal(SimSide& side, Player& scorer, int slot, int assistIn)
{
    ++scorer._lastMatchStats._goals;
    ++scorer._lastMatchStats._shots;
    --side.goalsLeft;
    if (host::Random::Range(0, 10) < assistIn)
        if (Player* mate = AssistingMate(*side.squad, slot)) ++mate->_lastMatchStats._assists;
}

void CreditGoalChain(SimSide& side, Player& scorer, int slot, const GoalChances& chances)
{
    const std::array<int, 3>& below = side.home ? chances.homeBelow : chances.awayBelow;
    for (int chance : below) {
        // The first failed draw ends the chain. Once the side's goals are used up no number is
        // drawn at all.
        if (side.goalsLeft <= 0 || host::Random::Range(0, 100) >= chance) return;
        CreditSimGoal(side, scorer, slot, chances.assistIn);
    }
}

// Needs successful to be no greater than passes, as the difference is stored unsigned. The callers
// keep to this by taking a percentage below 100 of a count that is not negative.
void SetPasses(Player& player, int passes, int successful)
{
    player._lastMatchStats._successfulPasses = static_cast<uint16_t>(successful);
    player._lastMatchStats._failedPasses = static_cast<uint16_t>(passes - successful);
}

// The draws of a forward or a midfielder: his share of the side's passes (per cent), how many of
// them get through (per cent), his shots and his goal chances.
struct AttackingDraws {
    int shareMin, shareMax, passedMin, passedMax, shotsMax;
    const GoalChances& goals;
};

constexpr AttackingDraws kForwardDraws{6, 9, 65, 74, 4, kForwardGoals};
constexpr AttackingDraws kMidfieldDraws{9, 12, 75, 85, 1, kMidfieldGoals};

void SimAttackingPlayer(SimSide& side, Player& player, int slot, const AttackingDraws& draws)
{
    // For a side with 400 passes, a share of 8 gives 32 passes; at 70 per cent 22 of them get
    // through and 10 fail. The + 1 makes the table's upper bounds reachable, since Range leaves
    // its own out.
    const int n = side.passes * host::Random::Range(draws.shareMin, draws.shareMax + 1) / 100;
    SetPasses(player, n, host::Random::Range(draws.passedMin, draws.passedMax + 1) * n / 100);
    // Assigned, not added, and therefore before the goal chain, which adds a shot for each goal.
    player._lastMatchStats._shots = static_cast<uint16_t>(host::Random::Range(0, draws.shotsMax + 1));
    CreditGoalChain(side, player, slot, draws.goals);
}

void SimOutfieldPlayer(SimSide& side, Player& player, int slot)
{
    PlayerMatchStats& stats = player._lastMatchStats;
    switch (player.GetRole()) {
    case PlayerRole::Forward: SimAttackingPlayer(side, player, slot, kForwardDraws); break;
    case PlayerRole::Midfielder: SimAttackingPlayer(side, player, slot, kMidfieldDraws); break;
    default: {
        // Defenders take 9 to 12 per cent of the passes and complete 75 to 89 per cent. They have
        // a single goal draw of 5 in 100, and only at home a chance of a shot without a goal.
        const int n = side.passes * host::Random::Range(9, 13) / 100;
        SetPasses(player, n, n * host::Random::Range(75, 90) / 100);
        // Comes before the goal draw, because assigning 1 afterwards would wipe out the shot that
        // goes with a goal.
        if (side.home && host::Random::Range(0, 10) == 0) stats._shots = 1;
        if (side.goalsLeft > 0 && host::Random::Range(0, 100) < 5) CreditSimGoal(side, player, slot, 9);
        break;
    }
    }
    // Draws 0 to 4 of 150 mean a yellow card. A red is separate: for an away player it is the draw
    // 5, for a home player a second draw of 1 in 170. One player therefore gets at most one card
    // here.
    const int card = host::Random::Range(0, 150);
    bool red = false;
    if (card < 5)
        ++stats._yellowCards;
    else
        red = side.home ? host::Random::Range(0, 170) == 0 : card == 5;
    if (red) {
        ++stats._redCards;
        player.SuspendPlayer(3, true, false);
    }
    player.DecrementFitness(host::Random::Range(90, 110));
}

void SimPlayer(SimSide& side, Player& player, int slot)
{
    // Decided by the player's position and not by slot 0, so a goalkeeper standing in an outfield
    // slot also gets no shots, goals or cards from his own draws, and tires far less.
    if (player._position == PlayingPosition::GK) {
        player._lastMatchStats._successfulPasses = static_cast<uint16_t>(host::Random::Range(0, 5));
        player.DecrementFitness(host::Random::Range(10, 20));
        return;
    }
    SimOutfieldPlayer(side, player, slot);
}

// A match rating of the range [low, high] for every player of the side.
void RateSide(const MatchSquad& squad, int low, int high)
{
    for (int slot = MatchEngine::SlotCount - 1; slot >= 0; --slot)
        if (Player* player = squad._activePlayers[static_cast<size_t>(slot)])
            player->ForceSetMatchRating(static_cast<int16_t>(host::Random::Range(low, high + 1)));
}

int RemainingPlayers(const MatchSquad& squad) { return squad.GetRemainingPlayers(); }

} // namespace

// Reuses _stateIndex as the number of the coming kick, which is why HalfTime must not increment it
// afterwards. Listeners of the event still see the state from before the shoot-out. Both kick
// sequences set _teamOnBall again before each kick.
void MatchEngine::PenaltyShootout()
{
    PenaltyShootout_Event.Invoke();
    _teamOnBall = 1;
    _stateIndex = 1;
    _isShootOut = true;
}

// Kicks a side still has of its five, counting the one about to be taken, with home on the odd
// kicks. At kick 2 home has 5 - 1 = 4 left and away 6 - 1 = 5. Past the tenth kick the result can
// fall below zero, so ShootoutDecision stops using it there.
int MatchEngine::GetRemainingPenalties(int team) const
{
    const bool away = team == 1;
    return (away ? 6 : 5) - static_cast<int>(std::floor(static_cast<float>(_stateIndex + (away ? 1 : 0)) * 0.5f));
}

// An engine that plays one fixture after another would otherwise carry over the last score, the
// open flags or a MatchDur of 1200 from extra time. Sides, fixture and _matchTicks are left to the
// callers.
void MatchEngine::ResetMatchData()
{
    _hGoals = 0;
    _aGoals = 0;
    _activeCounter = 0;
    _inInjuryTime = false;
    _isShootOut = false;
    _stateIndex = 1;
    _freekickGiven = false;
    _penaltyGiven = false;
    _cornerGiven = false;
    _reboundShot = false;
    MatchDur = kRegularTicks;
    ExtraTimeDur = kExtraTimeTicks;
    _halfTime = 450;
    _foulsInHalf = 0;
    _forceLoss = false;
}

void MatchEngine::ShootoutDecision()
{
    Fixture& fixture = *_activeFixture;
    const int k = _stateIndex;
    const int h = fixture._homePenalties;
    const int a = fixture._awayPenalties;
    bool over = false;
    if (k <= kShootoutKicks) {
        const bool homeKicked = k % 2 == 1;
        // GetRemainingPenalties still counts the kick just taken, so it is deducted from the side
        // that took it.
        const int homeLeft = GetRemainingPenalties(0) - (homeKicked ? 1 : 0);
        const int awayLeft = GetRemainingPenalties(1) - (homeKicked ? 0 : 1);
        // Over when the trailing side cannot draw level any more. At 3-0 after kick 6 both sides
        // have 2 left, and 2 is less than 3; at 2-0 play goes on.
        over = h != a && (awayLeft < h - a || homeLeft < a - h);
    } else {
        host::Log::Debug("Penalty number: " + std::to_string(k));
        // Past ten kicks only an even kick can end it, since both sides have then had the same
        // number.
        over = k % 2 == 0 && h != a;
    }
    if (!over) {
        ++_stateIndex;
        return;
    }
    // The tallies become part of the score: 2-2 with 4-3 on penalties is stored as 6-5. MatchEnded
    // takes them off again for the goals in the season statistics.
    fixture._homeScore = static_cast<uint8_t>(fixture._homeScore + h);
    fixture._awayScore = static_cast<uint8_t>(fixture._awayScore + a);
    MatchEnded();
}

// Expects the final score in the fixture already. The fixture is marked as played and recorded
// before the events go out, while the season statistics, the user's records and the competition's
// report follow after them; a listener sees the result but not yet what it leads to. FinishFixture
// comes last, once everything else here has read the fixture and the squads.
void MatchEngine::MatchEnded()
{
    Fixture& fixture = *_activeFixture;
    fixture._played = true;
    FixtureManager::ResultRecorded(fixture);
    // Ends the loop in SkipToEnd and stops Step from playing further ticks.
    _matchActive = false;
    MatchEnded_Event.Invoke();
    Club* home = fixture._homeTeam;
    Club* away = fixture._awayTeam;
    const int homeResult = ResultFor(fixture, home);
    const int32_t attendance = fixture.GetAttendance(true);
    EndOfMatch_Event.Invoke();

    const bool counts = CountsForCompetition(fixture);
    if (counts) {
        // Revenue type 2 is neutral ground, where the home club does not count as host either.
        const bool hosting = CompetitionManager::GetRevenueType(fixture) < 2;
        home->UpdateSeasonStats(homeResult, attendance, hosting, fixture._homeScore - fixture._homePenalties, fixture._compID);
        away->UpdateSeasonStats(-homeResult, attendance, false, fixture._awayScore - fixture._awayPenalties, fixture._compID);
    }
    fixture.SetMatchStats(&_teams[0]->_stats, &_teams[1]->_stats);

    Club* myClub = World::MyClub();
    const bool usersMatch = fixture.InvolvesClub(myClub);
    // Only meaningful when usersMatch holds, and read only then.
    const int usersResult = ResultFor(fixture, myClub);
    if (counts) {
        if (usersMatch) RecordUsersResult(usersResult);
        CompetitionManager::ReportMatchResult(fixture);
        if (usersMatch) myClub->CheckForPostMatchMessages(&fixture, usersResult, MatchDur / 10, _playerMeddlingCost);
    }
    SquadController::FinishFixture(fixture, GetMatchTime());
}

// Morale is updated even without a current user; records and reputation need one. A defeat costs
// 0.02 of reputation, twice what a win brings, and a draw adds 0.001.
void MatchEngine::RecordUsersResult(int result)
{
    Fixture& fixture = *_activeFixture;
    MoraleManager::UpdateMoralePostMatch(&fixture);
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const bool atHome = fixture._homeTeam == World::MyClub();
    const int goalsFor = atHome ? fixture._homeScore : fixture._awayScore;
    const int goalsAgainst = atHome ? fixture._awayScore : fixture._homeScore;
    user->AddResultToRecords(result, fixture._fixtureType == FixtureType::League, goalsFor, goalsAgainst);
    user->AdjustReputation(result > 0 ? 0.01f : result < 0 ? -0.02f : 0.001f, true);
}

bool MatchEngine::PrepareQuickSim(Fixture& fixture, bool forceLoss)
{
    Club* home = fixture._homeTeam;
    Club* away = fixture._awayTeam;
    if (!home || !away) {
        host::Log::Error("Cannot simulate a fixture without both clubs: " + fixture._compID + " game " +
                         std::to_string(fixture._gameID));
        return false;
    }
    _activeFixture = &fixture;
    // The sides are picked before the squads' statistics, staff modifiers and ratings are reset,
    // so that the resets reach the players who will take part.
    SquadController::PickSidesForFixture(fixture);
    _teams = {&home->_squadController->GetMatchSquad(), &away->_squadController->GetMatchSquad()};
    for (MatchSquad* squad : _teams) {
        squad->_stats.Clear();
        // Line-up, staff and winning run may have changed since the last match.
        squad->ResetStaffMod();
        for (Player* player : squad->_activePlayers)
            if (player) player->NewMatchRating();
    }
    ResetMatchData();
    ClearMoments();
    // Set for both cases, because the 7 of a friendly would otherwise stay for the next fixture.
    subCount = fixture._fixtureType == FixtureType::Friendly ? 7 : 3;
    // Has to follow ResetMatchData, which clears the flag.
    _forceLoss = forceLoss;
    _isNeutral = CompetitionManager::GetRevenueType(fixture) == 2;
    // Planned as a watched match plans them.
    for (int32_t& frame : _nextSubFrame) frame = host::Random::Range(550, 850);
    BookFixtureRevenue();
    return true;
}

// Reads _activeFixture, so the set-up must have stored the fixture first. It runs in both set-ups
// before a tick is played, and so also for fixtures that end with a statistical result.
void MatchEngine::BookFixtureRevenue()
{
    Fixture& fixture = *_activeFixture;
    if (!CountsForCompetition(fixture)) return;
    const FinanceController::FixtureRevenue revenue = RevenueOf(fixture);
    fixture._homeTeam->GetFinanceController().AddFixtureRevenue(revenue);
    fixture._awayTeam->GetFinanceController().AddFixtureRevenue(revenue);
}

bool MatchEngine::PlayedAbroad(const Fixture& fixture)
{
    const Club* myClub = World::MyClub();
    const bool domestic = fixture._fixtureType == FixtureType::DomCup || fixture._fixtureType == FixtureType::League;
    // One club's country is enough, as both sides of a domestic fixture share it. Without a club
    // of the user's nothing counts as abroad and the fixture is played tick by tick.
    return domestic && myClub && fixture._homeTeam->_countryID != myClub->_countryID;
}

// Plays from up to but not including to. It calls MatchUpdate alone, without MatchFrame's
// possession count, added time, period changes or update event.
void MatchEngine::PlayTicks(int from, int to)
{
    for (int tick = from; tick < to; ++tick) {
        _matchTicks = static_cast<int16_t>(tick);
        MatchUpdate();
    }
}

void MatchEngine::ForcedLossPenalty()
{
    const Club* myClub = World::MyClub();
    int scoringSide = -1;
    if (_activeFixture->_homeTeam == myClub) scoringSide = 1;
    if (_activeFixture->_awayTeam == myClub) scoringSide = 0;
    // The user's club is not in this fixture, so there is nobody to punish.
    if (scoringSide < 0) return;
    // The highest filled slot, as at a kick-off: a side of ten still takes it.
    const MatchSquad& squad = *_teams[static_cast<size_t>(scoringSide)];
    // Unlike KickOff this goes down to slot 0, so even a lone keeper can be the scorer.
    for (int slot = SlotCount - 1; slot >= 0; --slot)
        if (Player* taker = squad._activePlayers[static_cast<size_t>(slot)]) {
            _teamOnBall = scoringSide;
            GoalScored(taker, ShotType::Penalty);
            return;
        }
}

void MatchEngine::QuickShootout()
{
    Fixture& fixture = *_activeFixture;
    PenaltyShootout();
    // A side without a player cannot kick; two such sides would kick for ever.
    if (RemainingPlayers(*_teams[0]) == 0 && RemainingPlayers(*_teams[1]) == 0) {
        // Nobody can kick, yet the tie needs a winner: lots are drawn.
        host::Log::Warning("Shoot-out without players, decided by lot: " + fixture._homeTeam->_clubName + " v " +
                           fixture._awayTeam->_clubName);
        // A single penalty for the side drawn is enough to make the tallies differ.
        ++(host::Random::Range(0, 2) == 0 ? fixture._homePenalties : fixture._awayPenalties);
    } else {
        TakeShootoutKicks();
    }
    fixture._homeScore = static_cast<uint8_t>(fixture._homeScore + fixture._homePenalties);
    fixture._awayScore = static_cast<uint8_t>(fixture._awayScore + fixture._awayPenalties);
}

// Here kick 1 belongs to side 1, the away side, the reverse of the watched order. All ten kicks
// are taken even when the outcome is settled earlier. At 4-4 after ten, kicks 11 and 12 follow
// before the tallies are compared again.
void MatchEngine::TakeShootoutKicks()
{
    const Fixture& fixture = *_activeFixture;
    for (int kick = 1;; ++kick) {
        // Beyond the ten, only after a completed pair (the home side kicks the even ones).
        if (kick > kShootoutKicks && kick % 2 == 1 && fixture._homePenalties != fixture._awayPenalties) return;
        _teamOnBall = kick % 2;
        ShootoutPenalty();
        _stateIndex = kick + 1;
    }
}

// True only for a fixture played tick by tick. False covers two cases: a club is missing and
// nothing happened, or the fixture was abroad and already has its statistical result.
bool MatchEngine::QuickSimFixture(Fixture& fixture, bool forceLoss)
{
    if (!PrepareQuickSim(fixture, forceLoss)) return false;
    if (PlayedAbroad(fixture)) {
        DebugSkipSim(fixture);
        return false;
    }
    KickOff(0);
    if (forceLoss) ForcedLossPenalty();
    PlayTicks(0, kRegularTicks);
    // The fixture needs the score before GoToExtraTime judges it, and again after extra time.
    fixture._homeScore = _hGoals;
    fixture._awayScore = _aGoals;
    if (CompetitionManager::GoToExtraTime(fixture)) {
        MatchDur = kRegularTicks + ExtraTimeDur;
        // Ticks 900 to 1199 continue the same match, with goals and squads as they stand.
        PlayTicks(kRegularTicks, MatchDur);
        fixture._homeScore = _hGoals;
        fixture._awayScore = _aGoals;
        if (CompetitionManager::GoToExtraTime(fixture)) QuickShootout();
    }
    MatchEnded();
    return true;
}

void MatchEngine::DrawStatisticalScore(Fixture& fixture)
{
    const int hr = fixture._homeTeam->GetClubRating();
    const int ar = fixture._awayTeam->GetClubRating();
    const bool homeStronger = ar < hr;
    // An upset has 3 chances in the rating difference plus 6: one in two for equal clubs, one in
    // ten for a difference of 24.
    const bool upset = host::Random::Range(0, std::abs(hr - ar) + 6) < 3;
    const bool homeFavoured = homeStronger != upset;
    // The favourite draws 0 to 5 and the other side 0 to 2, so the favourite can still draw or
    // lose.
    fixture._homeScore = static_cast<uint8_t>(host::Random::Range(0, homeFavoured ? 6 : 3));
    fixture._awayScore = static_cast<uint8_t>(host::Random::Range(0, homeFavoured ? 3 : 6));
    // When the competition will not accept this score, one more goal for a random side settles it;
    // no extra time or penalties are recorded.
    if (CompetitionManager::GoToExtraTime(fixture)) ++(host::Random::Range(0, 2) == 0 ? fixture._homeScore : fixture._awayScore);
}

// Relies on PrepareQuickSim for _teams and _activeFixture. The score is drawn first, and the
// players' ratings, passes, goals and cards are then made to fit it.
int MatchEngine::DebugSkipSim(Fixture& fixture)
{
    Club& home = *fixture._homeTeam;
    Club& away = *fixture._awayTeam;
    // The ratings of the fixture's own clubs, whoever manages them.
    int share = home._squadController->GetActiveSquadRating() - away._squadController->GetActiveSquadRating() +
                HomeStyleShare(_teams[0]->GetPlayStyle(true)) - AwayStyleShare(_teams[1]->GetPlayStyle(true));
    // Keeps both sides' pass counts from going negative. Ratings of 75 and 70 with Possession
    // against Direct give 5 + 70 - 10 = 65, so 800 passes split into 520 and 280.
    share = std::clamp(share, 0, 100);
    const int passes = host::Random::Range(725, 850);

    DrawStatisticalScore(fixture);

    const int lead = fixture._homeScore - fixture._awayScore;
    const auto rate = [](const MatchSquad& squad, int sideLead) {
        if (sideLead > 0)
            RateSide(squad, 600, 899);
        else if (sideLead < 0)
            RateSide(squad, 400, 699);
        else
            RateSide(squad, 400, 799);
    };
    rate(*_teams[0], lead);
    rate(*_teams[1], -lead);

    const int homePasses = share * passes / 100;
    SimSide sides[2] = {{_teams[0], true, homePasses, fixture._homeScore}, {_teams[1], false, passes - homePasses, fixture._awayScore}};
    // From the highest slot down, both sides in turn, so the high slots get the first chance at
    // the goals. Goals left over at the end are credited to no player.
    for (int slot = SlotCount - 1; slot >= 0; --slot)
        for (SimSide& side : sides)
            if (Player* player = side.squad->_activePlayers[static_cast<size_t>(slot)]) SimPlayer(side, *player, slot);

    // Copied before MatchEnded, so that its listeners read the same score from the engine as from
    // the fixture.
    _hGoals = fixture._homeScore;
    _aGoals = fixture._awayScore;
    MatchEnded();
    return 0;
}
