/*
 * Warns about staff contracts that are running out and settles them at the close of a season. The
 * daily check compares the days left on a contract with the days to its deadline and sends mails
 * or panels. The yearly review takes one of two paths: the user's own club gets mails, tier-change
 * wages and retirement announcements, while a computer club re-prices, extends or releases its
 * staff by wage and rating. An announcement sets the _retiring flag, which the daily warnings and
 * RetireRetirees read.
 */
#include "simulation/StaffController.h"

#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffRules.h"

#include <cmath>
#include <string>

using namespace StaffRules;

namespace {

// The expiry of 14 is a default: a caller that wants another value changes the returned mail, as
// the retirement announcement does with 7.
NewMail MailAbout(MailType type, std::string sender, const Staff& staff, int32_t actionFlag)
{
    NewMail mail;
    mail.mailType = type;
    mail.sender = std::move(sender);
    mail.expiry = 14;
    mail.actionFlag = actionFlag;
    mail.staffID = staff._staffID;
    return mail;
}

std::string AgentOf(const Staff& staff) { return Utils::GetAgentName(staff._preferredPlaystyle(), false); }

bool PlayingAsManager()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->PlayingInManagerRole;
}

// Compares years, not dates, and past years count too: with the game in 2025, an expiry in 2024 or
// 2025 ends this season and one in 2026 does not.
bool EndsThisSeason(const Staff& staff) { return staff.GetContractExpiryYear() <= DateManager::gameDate.Year(); }

void AppendName(std::string& names, const Staff& staff)
{
    if (!names.empty()) names += ", ";
    names += staff._name;
}

void PostFromTheBoard(MailType type, const std::string& text)
{
    NewMail mail = ClubMessages::FromTheBoard(type, 7, 0);
    mail.fixedText = text;
    MailManager::AddMail(mail);
}

} // namespace

// ---- Daily warnings, counted back from the contract deadline: each fires on its one day only.

void StaffController::CheckForAndWarnAboutEndingContracts()
{
    // GetStaffMember can put a caretaker into an empty manager post, so it runs before the loop
    // over the same array. No manager at all counts as rating 0.
    const Staff* manager = GetStaffMember(StaffType::Manager);
    const int managerRating = manager ? manager->_rating : 0;
    const bool playingAsManager = PlayingAsManager();
    for (Staff* holder : _parentClub->_allStaff)
        if (holder != nullptr && !IsCaretaker(holder)) ContractWarning(*holder, managerRating, playingAsManager);
}

// The branches test for exact equality, so a day on which this is not called loses its warning.
// With t = 30 they match at 29, 31, 60, 65 and 95 days remaining.
void StaffController::ContractWarning(Staff& staff, int managerRating, bool playingAsManager)
{
    const int t = staff.GetDaysToContractDeadline();
    const int d = staff.GetRemainingContractDays();
    const bool isManager = staff._position == StaffType::Manager;
    if (d == t - 1) {
        // Someone who would not sign anyway causes neither the mail nor the morale update.
        if (!staff.IsStaffMemberAtractedToNewContract()) return;
        MailManager::AddMail(MailAbout(MailType::PlayerUnhappyNoDeal, AgentOf(staff), staff, -2));
        MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(staff);
    } else if (d == t + 1) {
        if (isManager && !playingAsManager && staff.IsStaffMemberAtractedToNewContract())
            ClubMessages::FromStaff(staff, TickerTapePanelType::ManagerContractUp, "ViewProfile", 0, {}, "ButtonOkay");
    } else if (d == t + 30) {
        if (staff._retiring) return;
        const MailType type =
            staff.IsStaffMemberAtractedToNewContract() ? MailType::PlayerWantsDeal : MailType::PlayeDoesntWantDeal;
        MailManager::AddMail(MailAbout(type, AgentOf(staff), staff, -1));
    } else if (d == t + 35 || d == t + 65) {
        // The last two warnings are the manager's advice about other staff, so they are dropped
        // when the user is the manager or the contract is the manager's own.
        if (playingAsManager || isManager) return;
        const Staff* manager = PostHolder(StaffType::Manager);
        const std::string from = manager ? manager->_name : std::string();
        // With a manager rated 80, staff rated 81 or more bring a request to renew at 35 days, and
        // staff rated 75 or less (below 75.2) bring the opposite advice at 65 days.
        if (d == t + 35 && staff._rating > managerRating)
            MailManager::AddMail(MailAbout(MailType::ManagerNewStaffDealRequest, from, staff, -2));
        else if (d == t + 65 && static_cast<float>(managerRating) * 0.94f > static_cast<float>(staff._rating))
            MailManager::AddMail(MailAbout(MailType::ManagerNoNewStaffDealRequest_EmailB, from, staff, -2));
    }
}

void StaffController::ManagerContractReminder(int delay)
{
    Staff* manager = RealHolder(StaffType::Manager);
    if (manager == nullptr || manager->GetContractExpiryYear() > DateManager::gameDate.Year()) return;
    // Besides the two flags, a contract with fewer days left than its deadline requires counts as
    // one that will not be renewed.
    const bool wontRenew = manager->_retiring || manager->_wontRenew ||
                           manager->GetRemainingContractDays() < manager->GetDaysToContractDeadline();
    const auto kind =
        wontRenew ? TickerTapePanelType::ManagerContractExpireWontRenew : TickerTapePanelType::ManagerContractExpireRenew;
    ClubMessages::FromClub(*_parentClub, kind, "ButtonOkay", delay, {manager->_staffID});
}

void StaffController::FinalStaffContractsExpiringReminder()
{
    std::string names;
    for (const Staff* holder : _parentClub->_allStaff)
        if (IsStoredStaff(holder) && EndsThisSeason(*holder)) AppendName(names, *holder);
    if (!names.empty()) PostFromTheBoard(MailType::StaffContractsExpiring, names);
}

// Carries out retirements announced earlier, for contracts that run past this year. Those ending
// this year are left to the contract review, which makes its own retirement roll.
void StaffController::RetireRetirees(bool firstSeason)
{
    if (firstSeason) return;
    for (int post = 0; post < PostCount; ++post) {
        Staff* holder = PostHolder(static_cast<StaffType>(post));
        if (IsStoredStaff(holder) && !EndsThisSeason(*holder) && holder->_retiring) Fire(holder, false, true, false);
    }
}

// ---- The close-season review of 9 June.

void StaffController::RenegotiateContractsAndDetermineRetirees(bool firstSeason)
{
    if (IsMyClub())
        RenegotiateAtMyClub(firstSeason);
    else
        RenegotiateAtComputerClub();
}

namespace {

// A higher tier number is a lower division, so now > last means relegation. The caller must have
// checked that the tiers differ, since equal tiers would fall through to the promotion factors.
// Relegation applies whatever the time in the job, but someone with under 61 days keeps the old
// wage on promotion.
float TierChangeFactor(const Club& club, const Staff& staff)
{
    const int last = club._lastTier;
    const int now = club.GetTier(false);
    if (now > last) return last == 1 ? SquadController::WageAdjustmentOnRelegationFromTier1 : SquadController::WageAdjustmentOnRelegation;
    if (staff.GetTimeInJob() < 61) return 1.0f;
    return now == 1 ? SquadController::WageAdjustmentOnPromotionToTier1 : SquadController::WageAdjustmentOnPromotion;
}

} // namespace

void StaffController::RenegotiateAtMyClub(bool firstSeason)
{
    std::string expired;
    int announced = 0;
    for (int post = 0; post < PostCount; ++post) {
        Staff* holder = PostHolder(static_cast<StaffType>(post));
        if (!IsStoredStaff(holder)) continue;
        if (EndsThisSeason(*holder)) {
            // The name is collected before Fire, so the list does not depend on what Fire does
            // with the record.
            AppendName(expired, *holder);
            Fire(holder, false, holder->RetirementRoll(), false);
            continue;
        }
        // In a first season only expired contracts are handled: no wage changes and no
        // announcements.
        if (firstSeason) continue;
        if (_parentClub->_lastTier != _parentClub->GetTier(false)) {
            const double changed = Utils::RoundToSignificantFigure(holder->_wage() * TierChangeFactor(*_parentClub, *holder));
            holder->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(std::trunc(changed))));
        }
        // RetirementRoll stands last so that it is made only for holders who pass the other tests.
        // At most three retirements are announced in one review; expired contracts do not count
        // towards the three.
        if (!holder->_retiring && announced < 3 && holder->GetTimeInJob() >= 91 && holder->RetirementRoll()) {
            holder->_retiring = true;
            ++announced;
            NewMail mail = MailAbout(MailType::PersonRetiring, AgentOf(*holder), *holder, -1);
            mail.expiry = 7;
            MailManager::AddMail(mail);
        }
    }
    if (!expired.empty()) PostFromTheBoard(MailType::ContractExpired, expired);
}

void StaffController::RenegotiateAtComputerClub()
{
    const bool promoted = _parentClub->_lastTier > _parentClub->GetTier(true);
    // Read once before the loop, so departures during the review do not move the bar for later
    // posts.
    const int clubRating = _parentClub->GetClubRating();
    auto release = [this](Staff* staff) { Fire(staff, false, staff->RetirementRoll(), false); };
    for (int post = 0; post < PostCount; ++post) {
        Staff* holder = PostHolder(static_cast<StaffType>(post));
        if (!IsStoredStaff(holder)) continue;
        const double minimum = holder->GetMinimumWage();
        const int32_t wage = holder->_wage();
        if (!EndsThisSeason(*holder)) {
            if (promoted) {
                const int32_t e = GetRoleWageEstimate(*holder, 0.065f);
                // A promoted club re-prices running contracts too. The estimate may fall a little
                // short of the present wage: at 1000 it must exceed 900, and it must also beat the
                // minimum wage. Otherwise the holder is released although the contract has not
                // ended.
                if (wage * 0.9 < e && minimum < e)
                    holder->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(e)));
                else
                    release(holder);
            } else if (minimum > wage) {
                const int32_t e = GetRoleWageEstimate(*holder, 0.06f);
                // Without promotion, a wage below the holder's minimum is only ever raised; if the
                // estimate is too low, wage and contract stay as they are.
                if (wage < e && minimum < e) holder->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(e)));
            }
            continue;
        }
        if (holder->RetirementRoll()) {
            Fire(holder, false, true, false);
        } else if (holder->_rating < clubRating - 3) {
            release(holder);
        } else if (const int32_t e = GetRoleWageEstimate(*holder, 0.065f); wage < e && minimum < e) {
            holder->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(e)));
            holder->ExtendContract(2, -1);
        } else {
            release(holder);
        }
    }
}
