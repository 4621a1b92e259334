/*
 * Decides approaches for another club's staff and the ending of staff and player contracts. Each
 * decision runs its tests in a fixed order, and the first that fails settles the outcome, so the
 * order also settles which mail is sent. When a termination passes, the club's staff or squad
 * controller carries it out and the board's mail follows. The amounts offered on screen come from
 * the Compensation builders, which derive bounds and step from a single value.
 */
#include "markets/negotiation/StaffContractRules.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "services/AchievementManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRefusalMargin = 10;
constexpr int kOutratesManager = 2;
// A squad of 18 or fewer may not release a player; one of 19 may go down to 18.
constexpr size_t kSmallestSquad = 19;
constexpr int kStreakFixtures = 10;

std::string BoardText() { return Utils::StringFormat(host::Localisation::Get("The_Board")); }

const char* AgentOf(const Staff& staff) { return Utils::GetAgentName(staff._preferredPlaystyle(), false); }

// The enum value is the index into the staff list. The entry may be null, so callers test it.
Staff* ManagerRecord(const Club& club) { return club._allStaff[static_cast<size_t>(StaffType::Manager)]; }

void StaffMail(MailType type, const std::string& sender, int32_t expiry, int32_t actionFlag, Staff& staff)
{
    MailManager::AddMail(type, sender, expiry, 0, actionFlag, nullptr, &staff);
}

void PlayerMail(MailType type, int32_t expiry, int32_t actionFlag, Player& player)
{
    MailManager::AddMail(type, BoardText(), expiry, 0, actionFlag, &player);
}

bool BoardBlocks(const Club& myClub, StaffType role, int32_t amount)
{
    const FinanceController& finance = myClub.GetFinanceController();
    const double remaining = finance.GetRemainingTransferBudget(true);
    const Staff* holder = myClub._allStaff[static_cast<size_t>(role)];
    // An id of -1 marks a caretaker, so such a post counts as vacant. For a filled post the amount
    // must fit the remaining budget.
    if (holder && holder->_staffID != -1) return amount > remaining;
    const double share = DateManager::gameDate.Month() == 6 ? 0.2 : 0.05;
    // A vacant post may overdraw by 5 % of the transfer budget, or 20 % in June. With a budget of
    // 1,000,000 and 100,000 remaining, 150,000 passes and 160,000 is blocked; in June the line is
    // at 300,000.
    return remaining - amount < -(share * finance._transferBudget);
}

} // namespace

StaffContractRules::Compensation StaffContractRules::CompensationFor(const Staff& staff, Club& myClub)
{
    return CompensationOfValue(staff.GetCompensationValue(&myClub));
}

StaffContractRules::Compensation StaffContractRules::CompensationOfValue(int32_t value)
{
    // A value of 100,000 gives a range of 50,000 to 200,000 in steps of 20,000.
    return {value, ToMoney(value * 0.5), ToMoney(value * 2.0), ToMoney(value * 0.2)};
}

StaffContractRules::Compensation StaffContractRules::SeveranceOf(int32_t severance)
{
    // A severance of 0 gives a maximum and a step of 0, so the buttons cannot move the amount.
    return {severance, 0, ToMoney(severance * 2.0), ToMoney(severance * 0.2)};
}

// The last step may be shorter: 190,000 with a step of 20,000 stops at a maximum of 200,000.
void StaffContractRules::Compensation::Increase() { amount = std::min(maximum, amount + increments); }

void StaffContractRules::Compensation::Decrease() { amount = std::max(0, amount - increments); }

// In the default rounding mode 125 is 2.5 fifties and becomes 100, while 175 is 3.5 fifties and
// becomes 200.
int32_t StaffContractRules::RoundCompensation(double amount) { return ToMoney(std::nearbyint(amount / 50.0) * 50.0); }

StaffContractRules::Outcome StaffContractRules::OfferCompensation(Staff& staff, int32_t amount, Club& myClub)
{
    const int32_t value = staff.GetCompensationValue(&myClub);
    TransferMarket::PlayerOrStaffOfferMade();
    ++StaffTransferMarket::tally.approaches;
    // An offer below the value gets no mail and is not recorded as a bid, though it has already
    // been counted as an approach.
    if (amount < value) return Outcome::Ignored;
    const Staff* manager = ManagerRecord(myClub);
    // Staff measure themselves against the user's manager. A manager, or anyone when that record
    // is missing, is measured against the club's rating.
    const int reference =
        staff._position == StaffType::Manager || !manager ? myClub.GetClubRating() : manager->_rating;
    Outcome outcome = Outcome::Agreed;
    // Against a reference of 60, a rating of 70 still agrees and 71 refuses. This comes before the
    // budget, so the board is only asked about someone willing to come.
    if (staff._rating > reference + kRefusalMargin) {
        StaffMail(MailType::NewContractOfferRejected, AgentOf(staff), 7, -2, staff);
        outcome = Outcome::Refused;
    } else if (BoardBlocks(myClub, staff._position, amount)) {
        StaffMail(MailType::StaffTransferBlocked, BoardText(), 7, -2, staff);
        outcome = Outcome::Blocked;
    } else {
        const Club* club = staff.GetClub();
        // Two mails go out, the club's consent and then the agent's interest. Without a club the
        // first has an empty sender.
        StaffMail(MailType::StaffOfferAccepted, club ? club->_clubName : std::string(), 7, -2, staff);
        StaffMail(MailType::ContractOfferInterested, AgentOf(staff), 7, -2, staff);
    }
    // Refused and blocked approaches are recorded too, marked as not agreed.
    StaffTransferMarket::PlayerBidMade(staff, amount, outcome == Outcome::Agreed);
    return outcome;
}

StaffContractRules::Outcome StaffContractRules::TerminateStaff(Staff& staff, int32_t amount, Club& myClub)
{
    // These cases are logged and not mailed, since no contract of this club is at stake.
    if (staff._staffID < 0 || staff._clubID != myClub._clubID) {
        host::Log::Warning("Terminating the contract of " + staff._name + " (id " + std::to_string(staff._staffID) +
                           ") refused: no staff member of the club's");
        return Outcome::Refused;
    }
    const int32_t severance = StaffController::GetDefaultSeverence(staff);
    // Read before Fire, so the steps after it do not depend on what it leaves in the record.
    const StaffType role = staff._position;
    const bool manager = role == StaffType::Manager;
    // A manager can go whatever the budget holds. A severance of 0 skips the test as well, so an
    // overdrawn budget does not hold up a free dismissal.
    if (!manager && severance > 0 && myClub.GetFinanceController().GetRemainingTransferBudget(true) < severance) {
        StaffMail(MailType::TerminateContractBoardRefusal3, BoardText(), 3, -1, staff);
        return Outcome::Refused;
    }
    // With a manager rated 60, a member rated 61 may go and one rated 62 is kept. The manager is
    // compared with himself here and so passes.
    if (const Staff* holder = ManagerRecord(myClub); holder && staff._rating >= holder->_rating + kOutratesManager) {
        StaffMail(MailType::TerminateContractBoardRefusal1, BoardText(), 3, -1, staff);
        return Outcome::Refused;
    }
    // Fire learns only whether the amount is nonzero, not how much it is.
    myClub._staffController->Fire(&staff, amount != 0, false, false);
    if (role != StaffType::OverseasScout && role != StaffType::U23Manager) StaffTransferMarket::SetUpStaffApplicants(role);
    // The fixtures are looked up only when a manager was dismissed.
    if (manager && AreWeOnALosingStreak(myClub)) AchievementManager::UnlockAchievement(Achievement::FireManagerAfterLosingStreak);
    StaffMail(MailType::TerminateContractAgreed, BoardText(), 2, -2, staff);
    return Outcome::Agreed;
}

StaffContractRules::Outcome StaffContractRules::TerminatePlayer(Player& player, Club& myClub)
{
    if (player._clubID != myClub._clubID) {
        host::Log::Warning("Terminating the contract of " + player._playerName + " refused: no player of the club's");
        return Outcome::Refused;
    }
    // One mail answers all three reasons: a small squad, a first-string player, or a player on
    // loan.
    if (myClub._squad._allPlayers.size() < kSmallestSquad || player._squadStatus == SquadStatus::FirstString ||
        player.IsOnLoan()) {
        PlayerMail(MailType::TerminateContractBoardRefusal1, 3, -1, player);
        return Outcome::Refused;
    }
    const int32_t severance = SquadController::GetDefaultSeverence(&player);
    if (severance > 0 && myClub.GetFinanceController().GetRemainingTransferBudget(true) < severance) {
        PlayerMail(MailType::TerminateContractBoardRefusal3, 3, -1, player);
        return Outcome::Refused;
    }
    // The mail below still refers to the player, so his record has to outlive the release.
    myClub._squadController->ReleasePlayer(&player, true, nullptr, 0);
    PlayerMail(MailType::TerminateContractAgreed, 2, -2, player);
    return Outcome::Agreed;
}

bool StaffContractRules::AreWeOnALosingStreak(const Club& club)
{
    if (club.GetGamesPlayed() <= kStreakFixtures - 1) return false;
    const std::vector<Fixture*> fixtures = FixtureManager::GetLastXFixturesForClub(club._clubID, kStreakFixtures);
    // A short list cannot prove the streak, and an empty one would pass the loop below untested.
    if (fixtures.size() < static_cast<size_t>(kStreakFixtures)) return false;
    // One fixture without this club as loser breaks the streak. Clubs are compared by address, so
    // the caller must pass the club object itself and not a copy.
    for (const Fixture* fixture : fixtures)
        if (!fixture || fixture->GetLoser() != &club) return false;
    return true;
}
