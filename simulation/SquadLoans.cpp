// Loans: a club's players out on loan and the players it borrows.
#include "simulation/SquadController.h"

#include <algorithm>

int SquadController::GetAvailableLoanCount() const
{
    const auto& players = _parentClub->_squad._allPlayers;
    const auto onLoan = std::count_if(players.begin(), players.end(), [](const Player* p) { return p && p->IsOnLoan(); });
    return MaxLoanees - static_cast<int>(onLoan);
}

bool SquadController::CanLoanOutPlayer(const Player* /*player*/) const { return false; }
void SquadController::Loan(Player* /*loanee*/, int32_t /*wagePortion*/, bool /*canRecall*/, bool /*optionToBuy*/, int /*monthExpires*/) {}
void SquadController::LoanOutPlayer(Player* /*loanee*/, int32_t /*reducedWage*/) {}
void SquadController::RetrieveLoan(Player* /*loanedPlayer*/, bool /*earlyRecall*/) {}
void SquadController::RetrieveLoans(bool /*endOfSeason*/) {}
void SquadController::ReturnLoanee(Player* /*loanee*/) {}
void SquadController::CheckLoanedPlayersForLongInjuries() {}
void SquadController::CheckSquadSizeAndRecallLoanPlayersIfLess18() {}
void SquadController::ReregisterLoan(Player* /*loanee*/) {}
bool SquadController::IsLoanedOutFromThisClub(const Player* player) const
{
    const auto& loaned = _parentClub->_squad._loanedOut;
    return std::find(loaned.begin(), loaned.end(), player) != loaned.end();
}
void SquadController::SendLoanToBuyMail(Player* /*forPlayer*/, Club* /*parentClub*/) {}
