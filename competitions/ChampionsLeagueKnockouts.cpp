// The Champions League's knock-out rounds: the round of 16 from the groups, the open draws after
// it, and the final with the new holder and the user's rewards.
#include <stdexcept>

#include "competitions/ChampionsLeague.h"
#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/CareerSimulation.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/OnlineServices.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

constexpr int32_t RoundOf16 = 4;
constexpr int32_t QuarterFinals = 5;

void Unlock(Achievement achievement)
{
    OnlineServices::Get().AchievementManagerUnlockAchievement(static_cast<int32_t>(achievement));
}

// The first runner-up not yet drawn from another group and country than the winner; else the first
// not yet drawn.
size_t Opponent(size_t winner, const Club& club, const std::vector<Club*>& runnersUp, const std::vector<bool>& drawn)
{
    size_t fallback = runnersUp.size();
    for (size_t k = 0; k < runnersUp.size(); ++k) {
        if (drawn[k]) continue;
        if (fallback == runnersUp.size()) fallback = k;
        if (k != winner && runnersUp[k]->_countryID != club._countryID) return k;
    }
    return fallback;
}

} // namespace

void ChampionsLeague::DrawRoundOf16(const std::vector<Club*>& winners, const std::vector<Club*>& runnersUp)
{
    const std::vector<Fixture*> fixtures = RoundFixtures(RoundOf16);
    if (fixtures.size() != winners.size() * 2) FailRound("Incorrect number of Fixtures found in ", RoundOf16);
    std::vector<bool> drawn(runnersUp.size(), false);
    for (size_t j = 0; j < winners.size(); ++j) {
        const size_t k = Opponent(j, *winners[j], runnersUp, drawn);
        drawn[k] = true;
        ContinentalDraw::LayTie(fixtures, j, winners[j], runnersUp[k]);
        for (Club* club : {winners[j], runnersUp[k]}) club->GetFinanceController().GrantAwardMoney(RoundOf16Prize);
    }
    _matchesRemaining = static_cast<int32_t>(winners.size());
    _currentRound = RoundOf16;
}

void ChampionsLeague::KnockoutRoundComplete(int32_t round)
{
    const std::vector<Tie> ties = CompletedTies(round);
    const std::vector<Fixture*> next = RoundFixtures(round + 1);
    const bool twoLegged = next.size() == ties.size();
    if (!twoLegged && next.size() * 2 != ties.size()) FailRound("Incorrect number of Fixtures found in ", round + 1);

    std::vector<Club*> winners;
    for (const Tie& tie : ties) winners.push_back(tie.winner);
    Utils::Shuffle(winners);
    if (twoLegged) {
        for (size_t j = 0; j < next.size() / 2; ++j) ContinentalDraw::LayTie(next, j, winners[2 * j], winners[2 * j + 1]);
        _matchesRemaining = static_cast<int32_t>(next.size() / 2);
    } else {
        for (size_t c = 0; c < next.size(); ++c) ContinentalDraw::SetClubs(*next[c], winners[2 * c], winners[2 * c + 1], -1);
        _matchesRemaining = static_cast<int32_t>(next.size());
    }
    _currentRound = round + 1;
    const int32_t prize = round == RoundOf16 ? RoundOf16WinPrize : round == QuarterFinals ? QuarterFinalWinPrize : 0;
    for (Club* winner : winners) winner->GetFinanceController().GrantAwardMoney(prize);
}

void ChampionsLeague::FinalPlayed(const Fixture& final)
{
    Club* winner = final.GetWinner();
    Club* loser = final.GetLoser();
    if (!winner || !loser) {
        host::Log::Error("Champions League final without a winner: fixture " + std::to_string(final._gameID));
        return;
    }
    // Nothing is open after the final, as a reload of this save would count.
    _matchesRemaining = 0;
    TRVUser* user = World::CurrentUser();
    if (user) {
        user->champsWinner = winner->_clubID;
        user->competitionHistoryManager.AddCupWinner(final._compID, winner->_clubID, true);
    }
    winner->GetFinanceController().GrantAwardMoney(FinalWinPrize);
    loser->GetFinanceController().GrantAwardMoney(FinalLosePrize);
    const Club* mine = World::MyClub();
    if (mine != winner && mine != loser)
        ScreenRequests::Post(ScreenRequest::Headline{static_cast<int32_t>(NewsPaperHeadline::TeamWinsCups),
                                                     winner->_clubID, final._compID, -1, -1, 1});
    if (mine == winner && user) RewardUsersWin(*winner, *user);
}

void ChampionsLeague::RewardUsersWin(Club& winner, TRVUser& user)
{
    CareerSimulation::Get().MoraleManagerUpdateConfidenceImmediatlyAfterWinningCompetition(false, 1, _compID);
    user.IncreaseCupWins(_compID, DateManager::GetDate().Year());
    OnlineServices::Get().RewardsListNewReward(static_cast<int32_t>(RewardType::WinChampionsLeague), 0);
    Unlock(Achievement::WinChampionsLeague);
    if (winner.HasWonLeague()) {
        Unlock(Achievement::WinLeagueAndCupDouble);
        if (winner.HasWonDomesticCup()) Unlock(Achievement::DoTheTreble);
    }
    OnlineServices::Get().RateAppManagerRateOurApp();
}
