// Loans: a club's players out on loan and the players it borrows.
#include "simulation/SquadController.h"

#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "markets/transfers/TransferMarket.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>

namespace {

// The check against this is strict: 42 days left keeps a player out on loan, 43 brings him back.
constexpr int kLongInjuryDays = 42;
// Serves as both trigger and target: with 15 players available, up to three are recalled.
constexpr int kRecallBelowAvailable = 18;

// A mail from the board about a loanee, naming the club concerned (none for -1).
void PostLoanMail(MailType type, int32_t expiry, const Player& player, const Club* club)
{
    NewMail mail = ClubMessages::FromTheBoard(type, expiry, 0);
    mail.playerID = player._pID;
    mail.clubID = club ? club->_clubID : -1;
    MailManager::AddMail(mail);
}

// A loanee coming back from the user's club goes on the shortlist with a report for the scout.
void ShortlistForTheScout(Player& player)
{
    TransferMarket::AddShortlistedPlayer(player, StaffType::Scout);
    TransferMarket::AddScoutReport(player._pID, 0);
}

// Erases the first match and keeps the order of the rest. The result tells the caller whether the
// player was there, so that a missing one can be logged.
bool Remove(std::vector<Player*>& players, const Player* player)
{
    const auto it = std::find(players.begin(), players.end(), player);
    if (it == players.end()) return false;
    players.erase(it);
    return true;
}

// A loan ends in its expiry month, and at the end of the season one with expiry 0 or 6 ends too,
// whatever the month. With expiry 1 in month 5 the player stays out even at the end of the season.
bool EndsNow(const Player& player, bool endOfSeason, int month)
{
    const int expiry = player._loanExpiryMonth;
    return (endOfSeason && (expiry == 0 || expiry == 6)) || expiry == month;
}

} // namespace

// ---- Limits.

int SquadController::GetAvailableLoanCount() const
{
    // Players lent out have been moved to _loanedOut, so those on loan in _allPlayers are the ones
    // this club borrows. The result goes negative if it holds more than MaxLoanees.
    const auto& players = _parentClub->_squad._allPlayers;
    const auto onLoan = std::count_if(players.begin(), players.end(), [](const Player* p) { return p && p->IsOnLoan(); });
    return MaxLoanees - static_cast<int>(onLoan);
}

// Borrowed players cannot be lent on, and first-string and reserve players are held back. The
// count of 20 is taken before he leaves: an available player going leaves 19, still clear of the
// recall threshold of 18.
bool SquadController::CanLoanOutPlayer(const Player* player) const
{
    const auto& players = _parentClub->_squad._allPlayers;
    if (!player || player->IsOnLoan() || std::find(players.begin(), players.end(), player) == players.end()) return false;
    if (player->_squadStatus == SquadStatus::FirstString || player->_squadStatus == SquadStatus::Reserves) return false;
    return GetAvailablePlayerCount() >= 20;
}

bool SquadController::IsLoanedOutFromThisClub(const Player* player) const
{
    const auto& loaned = _parentClub->_squad._loanedOut;
    return std::find(loaned.begin(), loaned.end(), player) != loaned.end();
}

// ---- Out on loan.

void SquadController::Loan(Player* loanee, int32_t wagePortion, bool canRecall, bool optionToBuy, int monthExpires)
{
    // Runs on the borrower's controller, so _parentClub is the club taking the player. The
    // lender's side is booked through its own controller in LoanOutPlayer.
    if (!loanee) return;
    // Rounds the borrower's part of the wage to the nearest 50: 1230 / 50 is 24.6, which becomes
    // 25 and so 1250.
    const int32_t reduced = host::Mathf::RoundToInt(static_cast<double>(wagePortion) / 50.0) * 50;
    Club* lender = loanee->GetClub();
    if (!lender) {
        host::Log::Error("Loaning player with no club");
        return;
    }
    loanee->LoanOut();
    // The lender was read before SetClub below points the player at the borrower; from there on
    // only this local still names the lending club.
    lender->_squadController->LoanOutPlayer(loanee, reduced);
    loanee->SetClub(_parentClub);
    // The player now carries just the borrower's part. His full wage stays in _listedValue, from
    // which TakeBack restores it.
    loanee->_wage(reduced);
    loanee->ResetSeasonStats();
    loanee->_loanExpiryMonth = static_cast<int8_t>(monthExpires);
    loanee->_canRecallFromLoan = canRecall;
    loanee->_optionToBuy = optionToBuy;
    _parentClub->_squad._allPlayers.push_back(loanee);

    if (lender->IsUsersClub()) {
        if (TRVUser* user = World::CurrentUser()) {
            user->LoanOutPlayer(*loanee);
            user->ClearLoanOffersForPlayer(*loanee);
            ScreenRequests::Post(ScreenRequest::RefreshLoanOffers{});
        }
    }
    if (_parentClub->IsUsersClub()) {
        TransferMarket::AddToTransferHistory(*loanee, DateManager::gameDate, lender, _parentClub, -1);
        PostLoanMail(MailType::LoanOfferClubAccept, 14, *loanee, lender);
        TransferMarket::RemoveShortlistedPlayer(*loanee);
        SearchAnswered(loanee->_position);
        _parentClub->CheckBudgets(false);
    }
    TransferMarket::AddToGlobalTransferHistory(*loanee, DateManager::gameDate, lender, _parentClub, -1);
    _parentClub->UpdateClubRating();
    PlayerMoved.Invoke(loanee, lender, _parentClub, -1);
}

// Runs on the lender's controller. The lender goes on paying what the borrower does not: a listed
// value of 2000 with a reduced wage of 1250 leaves a share of 750. The floor of 0 covers a portion
// above the listed value. A player missing from _allPlayers is logged, but his loan still stands.
void SquadController::LoanOutPlayer(Player* loanee, int32_t reducedWage)
{
    if (!loanee) return;
    const int32_t share = std::max(loanee->_listedValue - reducedWage, 0);
    AddLoaneeWageShare(*loanee, share);
    _parentClub->_squad._loanedOut.push_back(loanee);
    if (!Remove(_parentClub->_squad._allPlayers, loanee)) host::Log::Error("Trying to loan player from club he doesn't play at");
}

// Rebuilds the lender's books for a loan already running. _wage() holds the reduced wage by now,
// so the share comes out as it did in LoanOutPlayer. Nothing checks for an existing entry: a
// second call for the same loan would book the share and list the player twice.
void SquadController::ReregisterLoan(Player* loanee)
{
    if (!loanee) return;
    // A damaged file can name the borrower as the lender: the loan ends where he plays, as it does
    // when the lender is gone.
    if (loanee->GetClub() == _parentClub) {
        loanee->RemoveFromLoan();
        return;
    }
    AddLoaneeWageShare(*loanee, std::max(loanee->_listedValue - loanee->_wage(), 0));
    _parentClub->_squad._loanedOut.push_back(loanee);
}

// The amount is kept per player so that the return takes off exactly what was added, even if his
// listed value has changed meanwhile. The key is the player's address, so the object must stay
// where it is during the loan.
void SquadController::AddLoaneeWageShare(const Player& loanee, int32_t share)
{
    _parentClub->GetFinanceController().AddLoaneeWage(share);
    _loaneeWageShares.emplace_back(&loanee, share);
}

int32_t SquadController::TakeLoaneeWageShare(const Player& loanee)
{
    const auto it = std::find_if(_loaneeWageShares.begin(), _loaneeWageShares.end(),
                                 [&loanee](const auto& entry) { return entry.first == &loanee; });
    // Every loan out of this club is booked through AddLoaneeWageShare; the fallback only serves a
    // list filled by hand.
    int32_t share = std::max(loanee._listedValue - loanee._wage(), 0);
    if (it != _loaneeWageShares.end()) {
        share = it->second;
        _loaneeWageShares.erase(it);
    }
    _parentClub->GetFinanceController().RemoveLoaneeWage(share);
    return share;
}

// ---- Back from loan.

void SquadController::ReturnLoanee(Player* loanee)
{
    // Runs on the borrower's controller, called by the lender's TakeBack. A missing player is
    // logged and the return carries on.
    if (!Remove(_parentClub->_squad._allPlayers, loanee))
        host::Log::Error("Trying to retrieve loaned player from club who doesn't have him");
    _parentClub->UpdateClubRating();
}

// Moves the player and his wage back but leaves _loanedOut alone, because RetrieveLoans is walking
// that list when it calls this. Each caller drops the entry itself afterwards.
void SquadController::TakeBack(Player& loanee)
{
    // Must come before the wage is restored: the fallback share is listed value minus current
    // wage, which would be 0 once the two are equal.
    TakeLoaneeWageShare(loanee);
    if (Club* borrower = loanee.GetClub())
        borrower->_squadController->ReturnLoanee(&loanee);
    else
        host::Log::Error("loanee is not at a club");
    loanee.SetClub(_parentClub);
    loanee._wage(loanee._listedValue);
    loanee.RemoveFromLoan();
    _parentClub->_squad._allPlayers.push_back(&loanee);
}

void SquadController::RetrieveLoan(Player* loanedPlayer, bool earlyRecall)
{
    // Stops a repeated recall: once he is off _loanedOut, a second call would otherwise take off a
    // wage share again and list him twice in _allPlayers.
    if (!loanedPlayer || !IsLoanedOutFromThisClub(loanedPlayer)) {
        host::Log::Error("Trying to recall a player who is not out on loan from this club");
        return;
    }
    Player& player = *loanedPlayer;
    // Read before TakeBack, after which GetClub() gives this club and the mails could no longer
    // name the borrower.
    Club* borrower = player.GetClub();
    if (borrower && borrower->IsUsersClub()) {
        if (!earlyRecall)
            PostLoanMail(MailType::LoanExpired, 7, player, _parentClub);
        else if (player.IsInjured())
            PostLoanMail(MailType::InjuredLoanBackToAIClub, 7, player, nullptr);
        else
            PostLoanMail(MailType::LoanPlayerClubRecall, 7, player, _parentClub);
        ShortlistForTheScout(player);
    } else if (_parentClub->IsUsersClub()) {
        if (earlyRecall && player.IsInjured()) PostLoanMail(MailType::InjuredLoanBackToOurClub, 7, player, borrower);
        if (TRVUser* user = World::CurrentUser()) user->RecallLoanedPlayer(player);
    }
    TakeBack(player);
    Remove(_parentClub->_squad._loanedOut, &player);
    _parentClub->UpdateClubRating();
}

void SquadController::RetrieveLoans(bool endOfSeason)
{
    std::vector<Player*>& loaned = _parentClub->_squad._loanedOut;
    const int month = DateManager::gameDate.Month();
    TRVUser* user = _parentClub->IsUsersClub() ? World::CurrentUser() : nullptr;
    // Loans that go on, and null entries, move to the front in their old order; the ending ones
    // gather at the tail. They can then be returned in one pass and erased together, without
    // changing the list while it is walked.
    const auto returned = std::stable_partition(loaned.begin(), loaned.end(), [&](Player* player) {
        return !player || !EndsNow(*player, endOfSeason, month);
    });
    for (auto it = returned; it != loaned.end(); ++it) {
        Player& player = **it;
        if (const Club* borrower = player.GetClub(); borrower && borrower->IsUsersClub()) {
            PostLoanMail(MailType::LoanExpired, 3, player, _parentClub);
            ShortlistForTheScout(player);
            if (player._optionToBuy) SendLoanToBuyMail(&player, _parentClub);
        }
        if (user) user->RecallLoanedPlayer(player);
        TakeBack(player);
    }
    // The iterators are still valid here because TakeBack does not touch this list.
    loaned.erase(returned, loaned.end());
    _parentClub->UpdateClubRating();
}

// ---- Recalls.

void SquadController::CheckSquadSizeAndRecallLoanPlayersIfLess18()
{
    const std::vector<Player*>& loaned = _parentClub->_squad._loanedOut;
    if (loaned.empty()) return;
    const int available = GetAvailablePlayerCount();
    if (available >= kRecallBelowAvailable) return;
    const Staff* manager = _parentClub->IsUsersClub() ? _parentClub->GetStaffMember(StaffType::Manager) : nullptr;
    // The number of recalls is fixed at the start and availability is not counted again after each
    // one.
    for (int recalls = kRecallBelowAvailable - available; recalls > 0; --recalls) {
        // The strict comparison gives a tie to the player listed first. RetrieveLoan takes him off
        // the list, so the next round finds someone else.
        Player* best = nullptr;
        for (Player* player : loaned)
            if (player && player->_canRecallFromLoan &&
                (!best || player->GetRoundedOverallRating() > best->GetRoundedOverallRating()))
                best = player;
        if (!best) return;
        // The message goes out before the recall, while GetClub() still names the borrower.
        if (manager) {
            const Club* borrower = best->GetClub();
            ClubMessages::FromStaff(*manager, TickerTapePanelType::RetrieveLoan, "ButtonOkay", 0,
                                    {best->_pID, borrower ? borrower->_clubID : -1});
        }
        RetrieveLoan(best, true);
    }
}

void SquadController::CheckLoanedPlayersForLongInjuries()
{
    std::vector<Player*>& loaned = _parentClub->_squad._loanedOut;
    // From the last: a recall takes only that player off the list.
    for (size_t i = loaned.size(); i-- > 0;) {
        Player* player = loaned[i];
        // Unlike the squad-size recall, this one does not ask for _canRecallFromLoan.
        if (player && player->IsInjured() && player->GetEstimatedDaysLeftUntilRecovery() > kLongInjuryDays)
            RetrieveLoan(player, true);
    }
}

// ---- The option to buy.

void SquadController::SendLoanToBuyMail(Player* forPlayer, Club* parentClub)
{
    if (!forPlayer) return;
    const host::Date today = DateManager::gameDate;
    int32_t delay = 0;
    bool summerNext = false;
    // With the window open the mail goes out at once. Otherwise it waits for the next opening:
    // from month 3 that is the summer window, from month 10 the winter one.
    if (!GameController::IsTransferWindowOpen()) {
        summerNext = today.Month() <= 7;
        const host::Date opens = summerNext ? GameController::GetSummerTransferWindowStartDate()
                                            : GameController::GetWinterTransferWindowStartDate();
        delay = host::Date::DaysBetween(today, opens);
    }
    NewMail mail;
    mail.expiry = 7;
    mail.delay = delay;
    mail.actionFlag = -1;
    mail.playerID = forPlayer->_pID;
    const char* agent = Utils::GetAgentName(forPlayer->_preferredPlaystyle, false);
    // Waiting for the summer window, or having no parent club, makes this an out-of-contract offer
    // from the agent, with no club set. summerNext stays false while a window is open, so a summer
    // month alone does not lead here.
    if (!parentClub || summerNext) {
        mail.mailType = MailType::LoanToBuyOutOfContract;
        mail.sender = agent;
    } else {
        const Staff* manager = parentClub->GetStaffMember(StaffType::Manager);
        mail.mailType = MailType::LoanToBuy;
        // The agent signs when the parent club has no manager.
        mail.sender = manager ? manager->_name : agent;
        mail.clubID = parentClub->_clubID;
    }
    MailManager::AddMail(mail);
}
