// A cup's ties settled as results arrive: one match, a replay after a draw, two legs; extra
// time and the prize money of each tie.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "model/Club.h"
#include "model/FinanceController.h"

namespace {

// A draw on the 10th is replayed on the 13th.
constexpr int kReplayDays = 3;

// Winners' prizes by rounds still to the final (0 the final, the last for seven or more), and the
// losers' prizes of the final and, in a tier-1 cup, of the semi-final.
struct PrizeScale {
    std::array<int32_t, 8> winner;
    int32_t finalLoser;
    int32_t semiFinalLoser;
};

// One row per cup tier, 1 to 4. The semi-final loser's prize is 0 below tier 1, which
// GiveResultAward treats as no payment.
constexpr std::array<PrizeScale, 4> Prizes = {{
    {{1800000, 900000, 360000, 180000, 90000, 67500, 27000, 18000}, 900000, 450000},
    {{100000, 25000, 15000, 10000, 7000, 5000, 5000, 5000}, 50000, 0},
    {{50000, 16000, 8000, 7000, 6000, 5000, 5000, 5000}, 25000, 0},
    {{25000, 10000, 5000, 3000, 1000, 1000, 1000, 1000}, 12500, 0},
}};

const PrizeScale& PrizesForTier(int32_t tier)
{
    // Tiers outside 1 to 4 use the nearest row, so tier 0 reads the first and tier 6 the last.
    return Prizes[static_cast<size_t>(std::clamp(tier, 1, 4) - 1)];
}

// A fixture of another club on the replay's day moves to the first later day free for both its
// clubs.
void MoveClash(int32_t clubID, const host::Date& day)
{
    // The search takes the first match of the club on that day. The replay must not be in the
    // store yet, or it could be found as its own clash.
    Fixture* clash = nullptr;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->InvolvesClub(clubID) && fixture->_matchDate == day) {
            clash = fixture.get();
            break;
        }
    }
    if (!clash) return;
    // Gathers the later match days of both clubs in the clash, since the new day has to suit its
    // opponent as well.
    std::vector<host::Date> busy;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture.get() != clash && fixture->_matchDate > day &&
            (fixture->InvolvesClub(clash->_homeTeamID) || fixture->InvolvesClub(clash->_awayTeamID)))
            busy.push_back(fixture->_matchDate);
    }
    // With the replay on the 10th and matches on the 11th and 12th, the clash moves to the 13th.
    // The list is finite, so the loop ends.
    host::Date moved = day.AddDays(1);
    while (std::find(busy.begin(), busy.end(), moved) != busy.end()) moved = moved.AddDays(1);
    clash->_matchDate = moved;
    clash->_dateString = moved.ToString("M/d/yyyy");
    // The fixture already carries its new date, so the old day has to be passed along.
    FixtureManager::DateMoved(*clash, day);
}

} // namespace

CupData::Tie CupData::TwoLegTie(const Fixture& firstLeg, const Fixture& secondLeg)
{
    // A positive lead favours the first leg's home club. If the aggregate is level and that club,
    // now away, wins the shoot-out 4-3, the lead becomes 1 and it goes through.
    int lead = League::TwoLegOutcome(firstLeg, secondLeg).lead;
    // The second leg's away club is the first leg's home club.
    if (lead == 0) lead = secondLeg._awayPenalties - secondLeg._homePenalties;
    if (lead > 0) return {firstLeg._homeTeam, firstLeg._awayTeam};
    if (lead < 0) return {firstLeg._awayTeam, firstLeg._homeTeam};
    // Level with no shoot-out to part them: both pointers stay null, and GiveResultAward pays
    // nothing.
    return {};
}

CupData::Round& CupData::RoundOf(const Fixture& fixture)
{
    if (Round* round = GetRound(fixture._round)) return *round;
    throw std::runtime_error("Round of tournament wanted but does not exist: " + _displayName +
                             std::to_string(fixture._round));
}

const Fixture& CupData::FirstLegOf(const Fixture& secondLeg, int32_t roundIndex) const
{
    const Fixture* first = FixtureManager::GetFixture(secondLeg._replay);
    // The named match must belong to this cup and round and must not itself point to an earlier
    // match. FailDraw does not return, so the dereference below never meets null.
    if (!first || first->_compID != _compID || first->_round != roundIndex || first->_replay >= 0)
        FailDraw("Corresponding first leg doesn't exist in ", roundIndex);
    return *first;
}

// The round's counter counts ties, not matches. A first leg or a draw that earns a replay returns
// without lowering it, which keeps the round open until the deciding match is reported.
void CupData::ReportMatchResult(Fixture& fixture)
{
    Round& round = RoundOf(fixture);
    if (round._roundType == RoundType::TwoLeg) {
        if (fixture._replay < 0) return;
        // The first leg is looked up before the counter drops, so a bad link throws with the count
        // unchanged.
        const Tie tie = TwoLegTie(FirstLegOf(fixture, round._roundIndex), fixture);
        --round._matchesRemaining;
        GiveResultAward(fixture, tie.winner, tie.loser);
    } else if (fixture._replay < 0 && round._roundType == RoundType::ReplayOnDraw &&
               fixture._homeScore == fixture._awayScore) {
        CreateReplay(fixture);
        return;
    } else {
        // A replay settles its tie as a first match would, prize included.
        --round._matchesRemaining;
        GiveResultAward(fixture, fixture.GetWinner(), fixture.GetLoser());
    }
    if (round._matchesRemaining == 0) RoundComplete(&round, false);
}

void CupData::CreateReplay(const Fixture& drawn)
{
    auto replay = std::make_unique<Fixture>();
    replay->_compID = _compID;
    replay->_fixtureType = FixtureType::DomCup;
    replay->_round = drawn._round;
    // This link marks the match as a replay: a second draw is not replayed again, and
    // GoToExtraTime allows it extra time.
    replay->_replay = drawn._gameID;
    replay->_homeTeam = drawn._awayTeam;
    replay->_awayTeam = drawn._homeTeam;
    replay->_homeTeamID = drawn._awayTeamID;
    replay->_awayTeamID = drawn._homeTeamID;
    replay->_matchDate = drawn._matchDate.AddDays(kReplayDays);
    replay->_dateString = replay->_matchDate.ToString("M/d/yyyy");
    // Both clubs' clashes are cleared before the replay joins the store, because MoveClash would
    // otherwise find the replay.
    MoveClash(replay->_homeTeamID, replay->_matchDate);
    MoveClash(replay->_awayTeamID, replay->_matchDate);
    FixtureManager::AddFixture(std::move(replay), false);
}

bool CupData::GoToExtraTime(const Fixture& fixture)
{
    const Round& round = RoundOf(fixture);
    const bool level = fixture._homeScore == fixture._awayScore;
    switch (round._roundType) {
    // A level first match is replayed, so only the replay itself can go to extra time.
    case RoundType::ReplayOnDraw: return fixture._replay >= 0 && level;
    case RoundType::TwoLeg:
        // The aggregate counts, not this match's score. The link is tested first because
        // FirstLegOf throws for a first leg.
        return fixture._replay >= 0 &&
               League::TwoLegOutcome(FirstLegOf(fixture, round._roundIndex), fixture).lead == 0;
    case RoundType::OneLeg: break;
    }
    return level;
}

void CupData::GiveResultAward(const Fixture& fixture, Club* winner, Club* loser)
{
    if (!winner || !loser || fixture._fixtureType != FixtureType::DomCup) return;
    // Rounds count from 1: in a cup of six rounds, round 6 gives 0 and round 5 gives 1. In tier 1
    // that semi-final pays 900000 to the winner and 450000 to the loser.
    const int32_t toFinal = GetRoundCount() - fixture._round;
    if (toFinal < 0) return;
    const PrizeScale& prizes = PrizesForTier(_tier);
    winner->GetFinanceController().GrantAwardMoney(prizes.winner[static_cast<size_t>(std::min(toFinal, 7))]);
    const int32_t loserPrize = toFinal == 0 ? prizes.finalLoser : toFinal == 1 ? prizes.semiFinalLoser : 0;
    if (loserPrize > 0) loser->GetFinanceController().GrantAwardMoney(loserPrize);
}

std::string CupData::RoundText(int32_t roundIndex) const
{
    return _displayName + " round " + std::to_string(roundIndex);
}

void CupData::FailDraw(const std::string& what, int32_t roundIndex) const
{
    throw std::runtime_error(what + RoundText(roundIndex));
}
