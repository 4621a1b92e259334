// The Champions League's knock-out rounds: the round of 16 from the groups and the open draws after
// it; the final is crowned by the shared continental rule.
#include <stdexcept>

#include "competitions/ChampionsLeague.h"
#include "competitions/ContinentalCup.h"
#include "competitions/Fixture.h"

namespace {

constexpr int32_t RoundOf16 = 4;
constexpr int32_t QuarterFinals = 5;

} // namespace

void ChampionsLeague::DrawRoundOf16(const std::vector<Club*>& winners, const std::vector<Club*>& runnersUp)
{
    const std::vector<Fixture*> fixtures = RoundFixtures(RoundOf16);
    if (fixtures.size() != winners.size() * 2)
        throw std::runtime_error("Incorrect number of Fixtures found in " + ErrorName() + " round 4");
    continental::DrawSeededTies(winners, runnersUp, fixtures, RoundOf16Prize);
    _matchesRemaining = static_cast<int32_t>(winners.size());
    _currentRound = RoundOf16;
}

void ChampionsLeague::KnockoutRoundComplete(int32_t round)
{
    const continental::KnockOutDraw draw = continental::CompleteKnockOutRound(_compID, ErrorName(), round);
    const int32_t prize = round == RoundOf16 ? RoundOf16WinPrize : round == QuarterFinals ? QuarterFinalWinPrize : 0;
    for (Club* winner : draw.winners) continental::Pay(winner, prize);
    _matchesRemaining = draw.matchesRemaining;
    _currentRound = round + 1;
}
