// A player's contract, club, transfer state and the texts and kit shown for him.
#include "model/Player.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/YouthManager.h"

#include <algorithm>

namespace {

// The end of a contract is always 30 June of a year.
std::string ContractEndText(int year) { return "06/30/" + std::to_string(year); }

// An unreadable text leaves the zero date; an empty one is simply no contract.
host::Date ParseContractDate(const Player& player, const std::string& text)
{
    if (text.empty()) return host::Date();
    std::optional<host::Date> parsed = host::Date::Parse(text);
    if (!parsed) host::Log::Error("Player " + player._playerName + " has invalid contract date of: " + text);
    return parsed.value_or(host::Date());
}

} // namespace

void Player::InitialiseContract()
{
    // The texts are the saved form and the dates are derived from them, so this must run once the
    // texts are loaded; until then every day count works from zero dates.
    _contractStartDate = ParseContractDate(*this, _contractStart);
    _contractEndDate = ParseContractDate(*this, _contractEnd);
}

void Player::SetContract(const host::Date& startDate, const host::Date& endDate)
{
    _contractStartDate = startDate;
    _contractEndDate = endDate;
    _contractStart = startDate.ToString();
    // Only the year of the end date reaches the text, so pass 30 June: any other day would count
    // differently once InitialiseContract parses the text back.
    _contractEnd = ContractEndText(endDate.Year());
    _wontRenew = false;
}

void Player::ExtendContract(int years, int32_t withAlternateSigningOnFee)
{
    // Always 30 June, as the saved text reads back: the exact-day contract warnings count from it.
    _contractEndDate = host::Date(_contractEndDate.Year() + years, 6, 30);
    // Years are added to the old end, not to today: a contract to 2026 extended by 3 runs to 30
    // June 2029. The start date stays, so GetTimeInJob keeps counting.
    _contractEnd = ContractEndText(_contractEndDate.Year());
    _wontRenew = false;
    if (_currentClub == nullptr) return;
    FinanceController& finance = _currentClub->GetFinanceController();
    // For a player out on loan, GetCurrentWage gives the wage before the loan, so the loan wage
    // does not enter the fees.
    finance.PayAgentFee(GetCurrentWage(), years);
    // A positive amount replaces the signing-on fee worked out from wage and years; zero or less
    // selects the worked-out one.
    if (withAlternateSigningOnFee > 0)
        finance.PaySigningOnFee(withAlternateSigningOnFee);
    else
        finance.PaySigningOnFee(GetCurrentWage(), years, false);
}

int Player::GetRemainingContractDays() const
{
    if (IsUnattached()) return 0;
    return std::max(host::Date::DaysBetween(DateManager::gameDate, _contractEndDate), 0);
}

int Player::GetRemainingContractMonths() const { return GetRemainingContractDays() / 30; }

int Player::GetDaysToContractDeadline()
{
    if (_currentClub == nullptr) return 0;
    const int rounded = GetRoundedOverallRating();
    // Remaining days are never below 0, so a deadline of 0 lets this player renew up to the last
    // day. For others, a rating of 70 at age 30 gives 70 + 15 + 30 = 115 days.
    if (_currentClub == World::MyClub() && !_wontRenew && !_retiring && rounded < _currentClub->GetClubRating())
        return 0;
    return rounded + 15 + GetAgeForRules();
}

std::string Player::GetContractExpiryYearString() const
{
    if (_currentClub == nullptr && !IsUserYouth()) return "-";
    return std::to_string(GetContractExpiryYear());
}

int Player::GetTimeInJob() const
{
    // -1 keeps the unattached apart from a player on his first day, who gets 0.
    if (IsUnattached()) return -1;
    return host::Date::DaysBetween(_contractStartDate, DateManager::gameDate);
}

void Player::SetClub(Club* club)
{
    // Must come before _clubID is overwritten, since IsUserYouth reads that id.
    if (IsUserYouth()) YouthManager::RemoveYouth(*this);
    if (club != nullptr) {
        // Joining from the pool, or setting the same club again, keeps the earlier _lastClubID.
        if (_clubID != Club::FREE_AGENT && _clubID != club->_clubID) _lastClubID = _clubID;
        _clubID = club->_clubID;
    } else {
        _lastClubID = _clubID;
        _clubID = Club::FREE_AGENT;
        _morale = static_cast<float>(host::Random::Range(40, 61));
        _wage(0);
    }
    _currentClub = club;
}

// ---- Transfer state.

void Player::TransferListPlayer(int32_t askingPrice)
{
    // A player already listed keeps his old asking price; he has to be unlisted before a new one
    // is taken.
    if (_transferState > kUnlisted) return;
    _listedValue = askingPrice;
    _transferState = kListed;
    TransferMarket::ListPlayer(*this);
}

void Player::Unlist()
{
    // The state is cleared whatever it was, even a loan or a block, which is why callers here test
    // IsTransferListed first.
    _transferState = kUnlisted;
    TransferMarket::UnlistPlayer(*this);
}

void Player::BlockTransfers()
{
    if (IsTransferListed()) Unlist();
    // The block survives a loan: state 3 becomes 4 here, and RemoveFromLoan later turns 4 into
    // kNotForSale.
    _transferState = IsOnLoan() ? kOnLoanNotForSale : kNotForSale;
}

void Player::LoanOut()
{
    if (IsTransferListed()) Unlist();
    // Keeps the wage for GetCurrentWage, replacing any asking price or valuation. Call it before
    // the loan wage is set and not again during the loan, or the kept wage is lost.
    _listedValue = _wages;
    _transferState = _transferState == kNotForSale ? kOnLoanNotForSale : kOnLoan;
}

void Player::RemoveFromLoan()
{
    // Only the state changes. Once it does, GetCurrentWage returns _wages again, so a caller that
    // needs the wage before the loan must read it first.
    if (_transferState == kOnLoanNotForSale)
        _transferState = kNotForSale;
    else if (_transferState == kOnLoan)
        _transferState = kUnlisted;
}

void Player::ResetPlayerTransferState()
{
    if (_transferState == kOnLoanNotForSale || _transferState == kOnLoan) {
        // A reset does not end a loan; it only lifts the block on the loaned player.
        _transferState = kOnLoan;
        return;
    }
    if (IsTransferListed()) Unlist();
    _transferState = kUnlisted;
}

host::Date Player::GetLoanExpiryDate() const
{
    const host::Date today = DateManager::gameDate;
    const host::Date seasonEnd = DateManager::GetEndOfSeasonDate();
    const int month = _loanExpiryMonth;
    if (month == seasonEnd.Month()) return host::Date(seasonEnd.Year(), 5, 31);
    if (month < 1 || month > 12) {
        // 0 is the regular value for the end of the season, so only other values outside 1 to 12
        // are logged; all of them end on 31 May.
        if (month != 0) host::Log::Error("Player " + _playerName + " has invalid loan month: " + std::to_string(month));
        return host::Date(seasonEnd.Year(), 5, 31);
    }
    if (month == 12) return host::Date(today.Year(), 12, 31);
    // A month already past means next year: in November 2025, month 1 gives 31 January 2026, while
    // month 11 gives 30 November 2025.
    const int year = month >= today.Month() ? today.Year() : today.Year() + 1;
    return host::Date(year, month, host::Date::DaysInMonth(year, month));
}

// ---- Texts and kit.

std::string Player::GetContractStatusString()
{
    // The first match wins, so the order is the priority. Youths are tested before the club, as
    // one without a club would otherwise show as a free agent.
    if (IsUserYouth()) return "Youth Player";
    if (_currentClub == nullptr) return "FreeAgent";
    if (IsOnLoan()) return "OnLoan";
    if (IsTransferListed()) return "Transferlisted";
    if (_retiring) return "Retiring";
    if (GetRemainingContractDays() < GetDaysToContractDeadline() || _wontRenew) return "Won tRenew";
    // Months are whole blocks of 30 days: 360 days give 12 and "Undercontract", 359 give 11 and
    // "ContractExp".
    return GetRemainingContractMonths() > 11 ? "Undercontract" : "ContractExp";
}

std::string Player::GetSquadStatusString() const
{
    switch (_squadStatus) {
    case SquadStatus::FirstString: return "First String";
    case SquadStatus::Reserves: return "Reserves";
    case SquadStatus::Prospects: return "Prospect";
    case SquadStatus::Surplus: return "Surplus";
    default: return "None";
    }
}

namespace {

bool IsPosition(PlayingPosition position)
{
    if (position >= PlayingPosition::GK && position <= PlayingPosition::CF) return true;
    host::Log::Error("Player has no valid role");
    return false;
}

} // namespace

std::string Player::GetRoleString(PlayingPosition position)
{
    if (!IsPosition(position)) return "";
    switch (GetRole(position)) {
    case PlayerRole::GoalKeeper: return "POSGK";
    case PlayerRole::Defender: return "POSDEF";
    case PlayerRole::Midfielder: return "POSMID";
    default: return "POSFOR";
    }
}

std::string Player::GetExactRoleString(PlayingPosition position)
{
    // Indexed by the value of the position, so the order must follow PlayingPosition from GK to
    // CF; IsPosition keeps the index in range.
    static const char* const terms[] = {"GoalkeeperShort",
                                        "CenterBackShort",
                                        "FullBackShort",
                                        "CenterDefensiveMidfieldShort",
                                        "CenterMidfieldShort",
                                        "WideMidfieldShort",
                                        "CenterAttackingMidfieldShort",
                                        "WideForwardShort",
                                        "CenterForwardShort"};
    return IsPosition(position) ? terms[static_cast<int>(position)] : "";
}

std::string Player::GetPersonaliyString() const { return Utils::GetPlayerPersonalityString(_personality); }
std::string Player::GetBehaviourString() const { return Utils::GetBehaviourString(_behaviour); }
std::string Player::GetAgressionString() const { return Utils::GetAgressionString(_aggression); }
std::string Player::GetWorkRateString() const { return Utils::GetWorkRateString(GetWorkRate()); }

int Player::GetKitStyle() const { return _currentClub != nullptr ? _currentClub->_kitStyle + 1 : 1; }

host::Color Player::GetKitColor(int index) const
{
    // A youth's colours come from the user's club, whatever _currentClub holds; GetKitStyle makes
    // no such exception.
    const Club* club = IsUserYouth() ? World::MyClub() : _currentClub;
    if (club == nullptr) return index == 1 ? host::Color(0.5f, 0.5f, 0.5f, 1.0f) : host::Color::White();
    return Utils::HexToColor(index == 1 ? club->_color1 : club->_color2);
}
