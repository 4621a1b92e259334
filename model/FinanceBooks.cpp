// The weekly books, match-day money, season money and financial health of a club.
#include "model/FinanceController.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "model/Achievement.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceMoney.h"
#include "model/Player.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "services/AchievementManager.h"

#include <algorithm>

using namespace FinanceMoney;

namespace {

int32_t StaffRating(const Staff* staff) { return staff ? staff->_rating : 0; }

// A ground of no level holds nobody (its capacity read would log the damage on every call).
int32_t GroundCapacity(const Club& club)
{
    if (club._stadiumLevel < 1 || club._stadiumLevel > Club::maxStadiumLevel) return 0;
    return club.GetCapacity(false);
}

// Widens before adding, so ten full 32-bit figures cannot overflow. Callers that need 32 bits
// clamp the result themselves.
int64_t Sum(std::initializer_list<int32_t> values)
{
    int64_t total = 0;
    for (int32_t v : values) total += v;
    return total;
}

// A mail from the board about the club's money.
void BoardMoneyMail(MailType type, int32_t expiry, int32_t actionFlag, const Club* club, int32_t value1,
                    int32_t value2 = 0)
{
    NewMail mail = ClubMessages::FromTheBoard(type, expiry, 0);
    mail.actionFlag = actionFlag;
    // The tax and dividend mails pass no club, which leaves clubID as FromTheBoard set it.
    if (club) mail.clubID = club->_clubID;
    mail.value1 = value1;
    mail.value2 = value2;
    MailManager::AddMail(mail);
}

// Picks the part of the balance paid out, with t the club's threshold. For t = 1,000,000, a
// balance of 9,000,000 gives 30 or 40%, 7,000,000 gives 20 to 30%, 3,000,000 gives 10 to 20%, and
// 2,500,000 or less gives nothing. Above 700,000,000 the threshold no longer matters.
float DividendShare(int64_t balance, int64_t t)
{
    if (balance > 700000000) return host::Random::Range(0.5f, 0.6f);
    // Three bands of two or three rolls each: the richer the club, the larger the share.
    auto twoRolls = [](float low, float mid, float high) {
        // The second roll is a fresh one, so the odds are about 1/3 for low, 4/9 for mid and 2/9
        // for high.
        if (host::Random::Range(0, 90) < 30) return low;
        return host::Random::Range(0, 90) < 60 ? mid : high;
    };
    if (balance > 8 * t) return host::Random::Range(0, 100) < 50 ? 0.3f : 0.4f;
    if (balance > 6 * t) return twoRolls(0.2f, 0.25f, 0.3f);
    if (static_cast<double>(balance) > 2.5 * static_cast<double>(t)) return twoRolls(0.1f, 0.15f, 0.2f);
    return 0.0f;
}

} // namespace

// ---- Threshold, health and balance ------------------------------------------------------------

int32_t FinanceController::GetThreshold() const
{
    // The yardstick for health, dividends and end-of-season charges: 100,000 fans make it
    // 2,000,000 in financial tier 1 and 500,000 in the others. The fans are held in 64 bits so the
    // product cannot overflow before the clamp.
    if (!_parentClub) return 0;
    const int64_t fans = Fanbase(*_parentClub);
    return Clamp32(fans * (_parentClub->GetFinancialTier() == 1 ? 20 : 5));
}

// Rates from 1 (best) to 5 (worst). For t = 1,000,000 the limits are 3,000,000, 1,500,000,
// -1,500,000 and -3,000,000, and a balance exactly on a limit falls into the worse band.
int FinanceController::HealthForBalance(int64_t b, int64_t t)
{
    if (b > 3 * t) return 1;
    const double half = 1.5 * static_cast<double>(t);
    if (static_cast<double>(b) > half) return 2;
    if (static_cast<double>(b) > -half) return 3;
    if (b > -3 * t) return 4;
    return 5;
}

int FinanceController::GetCurrentFinancialHealth() const { return HealthForBalance(_balance, GetThreshold()); }

std::string FinanceController::GetFinancialHealthString(int financialHealth)
{
    static const char* const terms[] = {"HealthVerygood", "HealthGood", "HealthOkay", "HealthWeak", "HealthVeryPoor"};
    // The scale starts at 1 and the array at 0. A rating outside 1 to 5 gives an empty string.
    return financialHealth >= 1 && financialHealth <= 5 ? terms[financialHealth - 1] : "";
}

host::Color FinanceController::GetFinancialHealthStringColour(int financialHealth)
{
    static const char* const colours[] = {"006A01", "00BC00", "A99036", "DD7205"};
    // Rating 5 shares the last colour with values outside the scale.
    return Utils::HexToColor(financialHealth >= 1 && financialHealth <= 4 ? colours[financialHealth - 1] : "C61A00");
}

void FinanceController::UpdateBalance(int64_t amount)
{
    // The sum is formed in 64 bits and clamped before narrowing, so a large booking stops at the
    // limit instead of flipping the sign.
    _balance = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(_balance) + amount, -kBalanceLimit, kBalanceLimit));
}

void FinanceController::AdjustFinancialHealth()
{
    const int before = _financialHealth;
    const int after = GetCurrentFinancialHealth();
    _financialHealth = static_cast<int8_t>(after);
    // Other clubs only store the new rating. For the user's club a lower number is better, so a
    // drop earns 2 reputation and a rise costs 2, however many steps were crossed.
    if (after == before || !IsUsersClub(_parentClub)) return;
    if (TRVUser* user = World::CurrentUser()) user->AdjustReputation(after < before ? 2.0f : -2.0f, true);
}

void FinanceController::RepairAfterLoad(Club& owner)
{
    // The repairs run before the clubs are set up: the threshold needs the owner already.
    if (!_parentClub) _parentClub = &owner;
    const int32_t club = owner._clubID;
    for (float* amount : {&_tvMoney, &_supplementaryMoney}) {
        if (std::isfinite(*amount)) continue;
        host::Log::Warning("Club " + std::to_string(club) + " had non-finite money in its finances, repaired to 0");
        *amount = 0.0f;
    }
    // A rating within the scale is kept even if it disagrees with the balance. Only one outside it
    // is worked out again, which needs the owner set above.
    if (_financialHealth >= 1 && _financialHealth <= 5) return;
    const int health = GetCurrentFinancialHealth();
    host::Log::Warning("Club " + std::to_string(club) + "'s financial health had " + std::to_string(_financialHealth) +
                       ", repaired to " + std::to_string(health));
    _financialHealth = static_cast<int8_t>(health);
}

// ---- Bookings -----------------------------------------------------------------------------------

void FinanceController::ReceiveFunds(int32_t amount) { Add(_twOtherIncome, amount); }
// Bookings like this leave the balance alone. The _tw amount waits until UpdateWeeklyFinances
// copies it to the _lw books, adds it to the season's _net books and settles the week.
void FinanceController::AwardTvMoney(int32_t amount) { Add(_twTVIncome, amount); }
void FinanceController::GrantAwardMoney(int32_t amount)
{
    if (amount != 0) Add(_twCompetitionIncome, amount);
}
void FinanceController::RecieveSponshordhipBonus(int32_t amount) { Add(_twSponsorshipIncome, amount); }
void FinanceController::SpendDevFunds(int32_t amount) { Add(_twDevCosts, amount); }
void FinanceController::PaySeverance(int32_t amount) { Add(_twTransferCosts, amount); }
void FinanceController::PaySigningOnFee(int32_t amount) { Add(_twTransferCosts, amount); }
void FinanceController::PaySigningOnFee(int32_t wage, int32_t term, bool signingFromAnotherClub)
{
    Add(_twTransferCosts, GetSigningOnFee(wage, term, signingFromAnotherClub));
}
void FinanceController::PayAgentFee(int32_t amount) { Add(_twAgentCosts, GetAgentFee(amount)); }
void FinanceController::PayAgentFee(int32_t wage, int32_t term) { Add(_twAgentCosts, GetAgentFee(wage, term)); }

// Books both sides of a transfer: the cost here, and for the payee the income, its budget share
// and an agent fee. At a rate of 0.1, a fee of 1,000,000 costs the seller 100,000 in agent costs.
// Without a payee only the buyer's side is booked.
void FinanceController::PayTransferFee(Club* payee, int32_t amount, bool usingWitheldFunds)
{
    if (usingWitheldFunds) ReleaseWitheldTransferFunds(amount);
    Add(_twTransferCosts, amount);
    if (!payee) return;
    FinanceController& seller = payee->GetFinanceController();
    seller.ReceiveTransferFee(amount);
    Add(seller._twAgentCosts, GetAgentFee(amount));
}

void FinanceController::ReceiveTransferFee(int32_t amount)
{
    Add(_twTransferFeesIncome, amount);
    // The part of a fee that may be spent again falls by a quarter per health step: all of it at
    // 1, half at 3, none at 5. It uses the stored rating, not one freshly worked out from the
    // balance.
    Add(_transferBudget, ToMoney((1.25f - 0.25f * static_cast<float>(_financialHealth)) * static_cast<float>(amount)));
}

void FinanceController::WitholdTransferFunds(int32_t amount) { Add(_witheldTransfer, amount); }
void FinanceController::ReleaseWitheldTransferFunds(int32_t amount)
{
    // Stops at 0, so releasing more than was withheld leaves no negative reserve.
    _witheldTransfer = Clamp32(std::max<int64_t>(static_cast<int64_t>(_witheldTransfer) - amount, 0));
}
// Fines are collected here and taken off the wage costs when the week closes.
void FinanceController::FinePlayer(int32_t fineAmount) { Add(_lwWageFines, fineAmount); }
void FinanceController::AddLoaneeWage(int32_t wage) { Add(_loanedOutWages, wage); }
void FinanceController::RemoveLoaneeWage(int32_t wage)
{
    _loanedOutWages = Clamp32(std::max<int64_t>(static_cast<int64_t>(_loanedOutWages) - wage, 0));
}

void FinanceController::SetCreateAClubBalance()
{
    _balance = 0;
    // Has to follow the reset of the balance, which the rating is worked out from.
    _financialHealth = static_cast<int8_t>(GetCurrentFinancialHealth());
}

// ---- Fees ---------------------------------------------------------------------------------------

float FinanceController::GetAgentRate()
{
    const TRVUser* user = World::CurrentUser();
    // An agent of -1 is treated like no user at all: the flat rate of 0.1 applies. The rate
    // follows the user even when the fee belongs to another club.
    if (!user || user->currentAgent == -1) return 0.1f;
    return Utils::GetAgentFee(user->currentAgent);
}

int32_t FinanceController::GetAgentFee(int64_t amount) { return ToMoney(GetAgentRate() * static_cast<float>(amount)); }

int32_t FinanceController::GetAgentFee(int32_t wage, int32_t term)
{
    // The wage is weekly and the term in years, so 10,000 for 3 years is 1,560,000 and the fee at
    // 0.1 is 156,000. Casting the wage first makes the whole product 64-bit.
    return ToMoney(GetAgentRate() * static_cast<float>(static_cast<int64_t>(wage) * term * 52));
}

int32_t FinanceController::GetSigningOnFee(int32_t wage, int32_t term, bool signingFromAnotherClub)
{
    // On the same 1,560,000 contract this gives 156,000 for a player from another club and 78,000
    // otherwise.
    const float share = signingFromAnotherClub ? 0.1f : 0.05f;
    return ToMoney(share * static_cast<float>(static_cast<int64_t>(wage) * term * 52));
}

// ---- Queries ------------------------------------------------------------------------------------

int32_t FinanceController::GetTotalPlayerWageBill(bool includeLoanees) const
{
    // Loaned-out wages are a running total of their own, so they count even without a club.
    if (!_parentClub) return includeLoanees ? _loanedOutWages : 0;
    int64_t total = includeLoanees ? _loanedOutWages : 0;
    for (const Player* player : _parentClub->_squad._allPlayers)
        if (player) total += player->_wage();
    return Clamp32(total);
}

int32_t FinanceController::GetTotalWageBill(bool includeLoanees) const
{
    int64_t total = GetTotalPlayerWageBill(includeLoanees);
    if (_parentClub)
        for (const Staff* staff : _parentClub->_allStaff)
            if (staff) total += staff->_wage();
    return Clamp32(total);
}

int32_t FinanceController::GetAveragePlayerWageBill() const
{
    if (!_parentClub) return 0;
    double total = 0.0;
    int earners = 0;
    for (const Player* player : _parentClub->_squad._allPlayers) {
        // Players without a wage are left out of the count as well as the sum, otherwise they
        // would pull the average down.
        if (!player || player->_wage() <= 0) continue;
        total += player->_wage();
        ++earners;
    }
    return earners == 0 ? 0 : ToMoney(static_cast<float>(total) / static_cast<float>(earners));
}

// Covers closed weeks only: this week's bookings join the _net figures when UpdateWeeklyFinances
// runs.
int64_t FinanceController::GetAnnualIncome() const
{
    return Sum({_netCommercialIncome, _netMerchIncome, _netCompetitionIncome, _netSponsorshipIncome, _netTVIncome,
                _netGateIncome, _netTransferFeesIncome, _netOtherIncome});
}

int64_t FinanceController::GetAnnualOutgoings() const
{
    return Sum({_netDevCosts, _netTransferCosts, _netAgentCosts, _netWageCosts, _netOtherWageCosts, _netOperatingCosts,
                _netStadCosts, _netCommercialCosts, _netTrainingCosts, _netAcademyCosts});
}

int32_t FinanceController::GetAnnualNet() const { return Clamp32(GetAnnualIncome() - GetAnnualOutgoings()); }

int64_t FinanceController::GetLastWeekIncome() const
{
    return Sum({_lwCommercialIncome, _lwCompetitionIncome, _lwMerchIncome, _lwSponsorshipIncome, _lwTVIncome,
                _lwGateIncome, _lwTransferFeesIncome, _lwOtherIncome});
}

int64_t FinanceController::GetLastWeekOutgoings() const
{
    return Sum({_lwDevCosts, _lwTransferCosts, _lwAgentCosts, _lwWageCosts, _lwOtherWageCosts, _lwOperatingCosts,
                _lwStadCosts, _lwCommercialCosts, _lwTrainingCosts, _lwAcademyCosts});
}

// Unlike the annual totals, this adds the open week, so a deal shows as soon as it is booked.
int64_t FinanceController::GetTransferIncome() const { return Sum({_netTransferFeesIncome, _twTransferFeesIncome}); }

int64_t FinanceController::GetTransferOutgoings() const
{
    return Sum({_netAgentCosts, _twAgentCosts, _netTransferCosts, _twTransferCosts});
}

namespace {

// A season total per match with gate money; 0 before the first.
float PerGame(int32_t total, const FinanceController& f)
{
    // The match counts and the season totals both move when the week closes, so the two sides of
    // the division cover the same weeks.
    const int64_t games = Sum({f._netHomeGateReceiptsCollected, f._netAwayGateReceiptsCollected, f._netNeutralGateReceiptsCollected});
    return games == 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(games);
}

} // namespace

float FinanceController::GetGateReceiptsPerGame() const { return PerGame(_netGateIncome, *this); }
float FinanceController::GetMerchRevenuePerGame() const { return PerGame(_netMerchIncome, *this); }
// Each match adds its ticket price once, whatever the attendance, so matches at 20 and 30 average
// 25.
float FinanceController::GetAverageTicketPrice() const { return PerGame(_netSeasonTotalTicketPrice, *this); }

int32_t FinanceController::GetFinancialFairPlay() const
{
    const int64_t income = GetAnnualIncome();
    if (income == 0) return 0;
    // Wages as a percentage of income: 60 million against 100 million gives 60. No income also
    // reads as 0, which avoids dividing by zero.
    return ToMoney(static_cast<float>(Sum({_netWageCosts, _netOtherWageCosts})) / static_cast<float>(income) * 100.0f);
}

int32_t FinanceController::GetEndOfSeasoRewardBonus() const
{
    const TRVUser* user = World::CurrentUser();
    const float bonus = user ? user->hittingTargetBonus : 0.0f;
    // hittingTargetBonus is a fraction of a year's wages: a weekly bill of 100,000 with 0.1 gives
    // 520,000.
    return ToMoney(static_cast<double>(GetTotalWageBill(true)) * 52.0 * bonus);
}

int64_t FinanceController::GetProjectedAnnualWage() const
{
    int64_t weeks = DateManager::GetWeeksUntilEndOfSeason();
    // On the season's last day a whole new year of wages is projected. With 0 weeks left on
    // another date nothing is added for the weeks to come.
    if (weeks == 0) weeks = DateManager::GetDate() == DateManager::GetEndOfSeasonDate() ? 52 : 0;
    return _netWageCosts + weeks * GetTotalWageBill(true) + GetEndOfSeasoRewardBonus();
}

// Money withheld for transfers counts as spent, next to the season's bookings and those of the
// open week.
int64_t FinanceController::GetProjectedAnnualSpend() const
{
    // The season-target bonus is part of the projected wages already.
    return Sum({_witheldTransfer, _netTransferCosts, _twTransferCosts, _netDevCosts, _netAgentCosts, _twAgentCosts,
                _twDevCosts}) +
           GetProjectedAnnualWage();
}

float FinanceController::GetCommercialLevel() const
{
    if (!_parentClub) return 0.0f;
    if (const Staff* commercial = _parentClub->_allStaff[static_cast<int>(StaffType::CommercialManager)])
        return 0.01f * static_cast<float>(commercial->_rating);
    // Without a commercial manager the club's manager stands in at three quarters of his rating:
    // 80 gives 0.6 instead of 0.8. With neither the level is 0.
    return 0.0075f * static_cast<float>(StaffRating(_parentClub->_allStaff[static_cast<int>(StaffType::Manager)]));
}

int32_t FinanceController::GetWeeklyCommercialIncome() const
{
    if (!_parentClub) return 0;
    const int64_t perTier = Fanbase(*_parentClub) / FinancialTierDivisor(*_parentClub);
    // The fans are divided by the tier divisor first, in whole numbers. If that leaves 50,000,
    // facilities level 4 makes a yearly base of 1,000,000, and a commercial level of 0.8 turns it
    // into about 15,385 a week.
    const int64_t base = perTier * (_parentClub->_facilitiesLevel * 5);
    return ToMoney(GetCommercialLevel() * static_cast<float>(base) / 52.0f);
}

// ---- Ticket prices ------------------------------------------------------------------------------

int32_t FinanceController::GetBaseVenueTicketPrice(const Club& ground)
{
    // Starts at 18 and gains 1 per 50,000 fans, so 500,000 fans give 28.
    return ToMoney(static_cast<float>(ground._fanbase) / 50000.0f + 18.0f);
}

float FinanceController::GetActualTicketPrice(int32_t forGatePrice)
{
    const Club* mine = World::MyClub();
    const int32_t base = mine ? GetBaseVenueTicketPrice(*mine) : 18;
    // The gate price is a percentage of the base price of the user's own club: 110 on a base of 28
    // is 30.8.
    return static_cast<float>(forGatePrice) / 100.0f * static_cast<float>(base);
}

int32_t FinanceController::GetHomeVenueTicketPrice(const Club& ground)
{
    TRVUser* user = World::CurrentUser();
    const Club* mine = World::MyClub();
    // The user's pricing applies whenever the ground is theirs, even if another club's books are
    // asking. Other grounds charge the base price.
    if (user && mine && mine->_clubID == ground._clubID) return ToMoney(GetActualTicketPrice(user->GatePrice()));
    return GetBaseVenueTicketPrice(ground);
}

int32_t FinanceController::GetNeutralVenueTicketPrice(const Club& homeTeam, const Club& awayTeam)
{
    // Added in double so two large fanbases cannot overflow. Clubs of 500,000 and 250,000 fans
    // give a price of 45.
    const double fans = static_cast<double>(homeTeam._fanbase) + awayTeam._fanbase;
    return ToMoney(static_cast<float>(fans) / 50000.0f + 30.0f);
}

// ---- The week -----------------------------------------------------------------------------------

void FinanceController::UpdateWeeklyFinances()
{
    // Closes the week in a fixed order: income into the _lw books, then into the season, then the
    // _tw books cleared, then costs, then the balance. Income has to be complete before the costs,
    // because operating and commercial costs are shares of it. A second call in one week would
    // charge wages and running costs again.
    Club* club = _parentClub;
    const bool mine = IsUsersClub(club);
    const int64_t budget = static_cast<int64_t>(_wageBudget) + _netWageChanges;
    const int32_t bill = GetTotalWageBill(true);

    // Income of the week.
    _lwCommercialIncome = GetWeeklyCommercialIncome();
    _lwTVIncome = Clamp32(static_cast<int64_t>(_twTVIncome) + ToMoney(Finite(_tvMoney) / 52.0));
    const int sponsorshipType = static_cast<int>(SponsorshipType::max);
    // Added to the week's bonuses before the copy to _lwSponsorshipIncome below, so both reach the
    // books as one figure.
    Add(_twSponsorshipIncome, mine ? GetSponsorshipRevenue(sponsorshipType, false) : GetBaseSponsorshipAmount(sponsorshipType, false));
    _lwMerchIncome = _twMerchIncome;
    _lwGateIncome = _twGateIncome;
    _lwTransferFeesIncome = _twTransferFeesIncome;
    _lwOtherIncome = Clamp32(static_cast<int64_t>(_twOtherIncome) + ToMoney(Finite(_supplementaryMoney) / 52.0));
    // The divisor is 52 x 8, an eighth of a week's wage budget: 4,160,000 adds 10,000. It has to
    // follow the assignment above, which would overwrite it.
    if (club && club->_allStaff[static_cast<int>(StaffType::U23Manager)]) Add(_lwOtherIncome, budget / 416);
    _lwCompetitionIncome = _twCompetitionIncome;
    _lwSponsorshipIncome = _twSponsorshipIncome;

    Add(_netCommercialIncome, _lwCommercialIncome);
    Add(_netMerchIncome, _lwMerchIncome);
    Add(_netCompetitionIncome, _lwCompetitionIncome);
    Add(_netSponsorshipIncome, _lwSponsorshipIncome);
    Add(_netTVIncome, _lwTVIncome);
    Add(_netGateIncome, _lwGateIncome);
    Add(_netTransferFeesIncome, _lwTransferFeesIncome);
    Add(_netOtherIncome, _lwOtherIncome);
    Add(_netHomeGateReceiptsCollected, _homeGateReceiptsCollected);
    Add(_netAwayGateReceiptsCollected, _awayGateReceiptsCollected);
    Add(_netNeutralGateReceiptsCollected, _neutralGateReceiptsCollected);
    Add(_netSeasonTotalTicketPrice, _seasonTotalTicketPrice);
    // Cleared only after the copies and season totals have been made. Anything left here would be
    // booked again next week.
    for (int32_t* field : {&_twOtherIncome, &_twTransferFeesIncome, &_twCompetitionIncome, &_twSponsorshipIncome,
                           &_twTVIncome, &_twMerchIncome, &_twGateIncome, &_seasonTotalTicketPrice,
                           &_homeGateReceiptsCollected, &_awayGateReceiptsCollected, &_neutralGateReceiptsCollected})
        *field = 0;

    // Costs of the week.
    _lwWageCosts = Clamp32(static_cast<int64_t>(bill) - _lwWageFines);
    // The flag works once: it drops after this week even if there was no user or no bonus to pay.
    if (_payHitSeasonTargetBonus) {
        const TRVUser* user = World::CurrentUser();
        if (user && user->hittingTargetBonus != 0.0f) Add(_lwWageCosts, GetEndOfSeasoRewardBonus());
        _payHitSeasonTargetBonus = false;
    }
    // Unspent wage budget raises these costs and an overspend lowers them, by at most a tenth of
    // the initial weekly budget.
    const int64_t tenth = std::abs(static_cast<int64_t>(_wageBudget) / 520);
    // With a wage budget of 5,200,000 and no changes, the base is 10,000 and a week's budget
    // 100,000. A bill of 96,000 gives 14,000, while one of 130,000 is limited to -10,000 and gives
    // 0.
    _lwOtherWageCosts = Clamp32(static_cast<int64_t>(_wageBudget) / 520 + std::clamp(budget / 52 - bill, -tenth, tenth));
    // Healthier clubs spend a larger share: a sixth of income at health 1, one twenty-second at
    // health 5. On 600,000 that is 100,000 or 27,272. ValidHealth keeps the divisor from reaching
    // 0.
    _lwOperatingCosts = Clamp32(GetLastWeekIncome() / (4 * ValidHealth() + 2));
    _lwStadCosts = club ? WeeklyStadiumCosts(*club) : 0;
    _lwCommercialCosts = ToMoney(_lwCommercialIncome * 0.25f);
    // Campaign costs come on top of the quarter of commercial income, and only for the user's
    // club, whose campaigns the user record holds.
    if (mine)
        if (const TRVUser* user = World::CurrentUser()) Add(_lwCommercialCosts, user->campaignController.GetWeeklyCosts());
    const int32_t fans = club ? Fanbase(*club) : 0;
    // The fans are divided first, so remainders are dropped: 100,000 fans at level 3 cost 200 x 5
    // = 1,000 for training and 400 x 5 = 2,000 for the academy below.
    _lwTrainingCosts = club ? Clamp32(static_cast<int64_t>(fans / 500) * (club->_trainingLevel + 2)) : 0;
    _lwAcademyCosts = club ? Clamp32(static_cast<int64_t>(fans / 250) * (club->_youthLevel + 2)) : 0;
    _lwDevCosts = _twDevCosts;
    _lwTransferCosts = _twTransferCosts;
    _lwAgentCosts = _twAgentCosts;

    Add(_netAgentCosts, _twAgentCosts);
    Add(_netDevCosts, _twDevCosts);
    Add(_netTransferCosts, _twTransferCosts);
    Add(_netWageCosts, _lwWageCosts);
    Add(_netOtherWageCosts, _lwOtherWageCosts);
    Add(_netOperatingCosts, _lwOperatingCosts);
    Add(_netStadCosts, _lwStadCosts);
    Add(_netCommercialCosts, _lwCommercialCosts);
    Add(_netTrainingCosts, _lwTrainingCosts);
    Add(_netAcademyCosts, _lwAcademyCosts);
    // Costs are cleared separately from income because the fines were still needed for the wage
    // costs above.
    _twAgentCosts = _twDevCosts = _twTransferCosts = _lwWageFines = 0;

    // Waits until the last _lw figure is set. The stored health rating is not touched here;
    // AdjustFinancialHealth does that.
    UpdateBalance(GetLastWeekNet());
    if (mine) UnlockRevenueAchievements();
    if (FinancesUpdated) FinancesUpdated();
}

int FinanceController::ValidHealth() const
{
    // A stored rating outside the scale is replaced by one from the balance for this use only,
    // without being saved.
    return _financialHealth >= 1 && _financialHealth <= 5 ? _financialHealth : GetCurrentFinancialHealth();
}

int32_t FinanceController::WeeklyStadiumCosts(Club& club) const
{
    const int32_t capacity = GroundCapacity(club);
    // Also keeps the division by capacity below from meeting a zero.
    if (capacity <= 0) return 0;
    const int64_t seats = static_cast<int64_t>(capacity) * club.GetStadiumTier() * 20;
    // Only the filled part of the ground costs money, and never more than all of it. With 26,000
    // seats at tier 2 a year costs 1,040,000, so a full ground costs 20,000 a week and a
    // half-filled one 10,000.
    const float filled = std::min(1.0f, club.FanDesire() * static_cast<float>(Fanbase(club)) / static_cast<float>(capacity));
    return ToMoney(static_cast<float>(seats) / 52.0f * filled);
}

void FinanceController::UnlockRevenueAchievements() const
{
    // Uses season income before costs, so a club making a loss can still qualify. It runs after
    // the week has been added to those totals.
    const int64_t income = GetAnnualIncome();
    if (income <= 1000000) return;
    AchievementManager::UnlockAchievement(Achievement::Achieve1MilRevenue);
    if (income > 100000000) AchievementManager::UnlockAchievement(Achievement::Achieve100MilRevenue);
    if (income > 1000000000) AchievementManager::UnlockAchievement(Achievement::Achieve1BilRevenue);
}

// ---- The match ----------------------------------------------------------------------------------

void FinanceController::AddFixtureRevenue(const FixtureRevenue& f)
{
    // Books only this club's part of a match, so each club that earns from it needs its own call.
    if (!f.home || !f.away || !_parentClub) return;
    const int32_t a = std::max(f.attendance, 0);
    if (f.competitionTie) {
        if (f.prematchAward != 0) Add(_twCompetitionIncome, f.prematchAward);
        // Types 1 and 2 share the gate and finish here. Type 0 goes on to the home-club rules
        // below, and other types leave only the award.
        if (f.revenueType == 1 || f.revenueType == 2) {
            const bool neutral = f.revenueType == 2;
            const int32_t price = neutral ? GetNeutralVenueTicketPrice(*f.home, *f.away) : GetHomeVenueTicketPrice(*f.home);
            const FinanceController& host = f.home->GetFinanceController();
            // Half of the 45% share: 20,000 people at 30 make 270,000, so 135,000 for this club.
            Add(_twGateIncome, ToMoney(static_cast<float>(a) * static_cast<float>(price) * 0.45f) / 2);
            // Merchandise follows the home club's facilities and commercial level, not this
            // club's. The 0.55 is half the 1.1 used for a home match below.
            Add(_twMerchIncome, ToMoney(a * 0.55 * f.home->_facilitiesLevel * static_cast<double>(host.GetCommercialLevel())));
            Add(neutral ? _neutralGateReceiptsCollected : _awayGateReceiptsCollected, 1);
            Add(_seasonTotalTicketPrice, price);
            return;
        }
        if (f.revenueType != 0) return;
    }
    // From here on only the home club earns, so a visitor leaves with at most the award booked
    // above.
    if (f.home != _parentClub) return;
    const int32_t price = GetHomeVenueTicketPrice(*_parentClub);
    // Season-ticket holders paid up front in FinaliseSeasonTicketSales, so in the league only the
    // rest pay: 20,000 present with 12,000 tickets sold leaves 8,000. Merchandise still counts
    // everyone.
    const int32_t paying = f.leagueFixture && _seasonTicketSales > 0 ? std::max(0, a - _seasonTicketSales) : a;
    Add(_twGateIncome, ToMoney(static_cast<float>(price) * 0.45f * static_cast<float>(paying)));
    Add(_twMerchIncome,
        ToMoney(GetCommercialLevel() * (static_cast<float>(a) * 1.1f * static_cast<float>(_parentClub->_facilitiesLevel))));
    Add(_homeGateReceiptsCollected, 1);
    Add(_seasonTotalTicketPrice, price);
}

// ---- The season ---------------------------------------------------------------------------------

void FinanceController::FinaliseSeasonTicketSales()
{
    if (!_parentClub) return;
    Club& club = *_parentClub;
    const float demand = static_cast<float>(std::max(club.GetTicketDemand(), 0));
    const float rating = static_cast<float>(StaffRating(club.GetStaffMember(StaffType::CommercialManager)));
    // The commercial manager's lead over the club rating counts up to 5 points either way, which
    // moves sales between 40 and 60% of demand.
    const float edge = std::clamp(rating - static_cast<float>(club.GetClubRating()), -5.0f, 5.0f);
    const float sales = (edge / 50.0f + 0.5f) * demand;
    // A tenth of the ground is kept back however high the demand. The figure has to be set before
    // the league's home matches, since AddFixtureRevenue subtracts it from the attendance.
    _seasonTicketSales = ToMoney(std::min(sales, static_cast<float>(GroundCapacity(club)) * 0.9f));

    const std::optional<BuiltInCompetitions::LeagueRow> league =
        club.GetCurrentLeague() ? CompetitionManager::GetLeagueRow(club._countryID, club._tier) : std::nullopt;
    // One home match against each other team: 19 in a league of 20. Without a league there are
    // none, and the revenue is 0.
    const int homeGames = league && league->teamCount > 1 ? league->teamCount - 1 : 0;
    // Holders pay 80% of the ticket price per match: 30 x 0.8 x 19 x 12,000 is 5,472,000.
    const int32_t revenue = ToMoney(static_cast<double>(GetHomeVenueTicketPrice(club)) * 0.8 * homeGames * _seasonTicketSales);
    if (IsUsersClub(&club)) BoardMoneyMail(MailType::SeasonTicketSales, 7, -1, &club, _seasonTicketSales, revenue);
    // The whole season's money lands in this week's gate income without a match being counted, so
    // the per-game figures spread it over the matches played.
    Add(_twGateIncome, revenue);
}

void FinanceController::ProcessEndOfSeasonCosts(bool boradWillDevelopNewStadium)
{
    // Pulls extreme balances back towards the middle. With a threshold of 1,000,000, a balance
    // above 2,500,000 loses 300,000 to 500,000 and one below -2,500,000 gains as much. A planned
    // stadium waives the charge but not the help.
    const int64_t t = GetThreshold();
    const bool mine = IsUsersClub(_parentClub);
    const double limit = 2.5 * static_cast<double>(t);
    // Unexpected costs leave the balance once, for every club (no second charge through the week's books).
    if (_balance > limit && !boradWillDevelopNewStadium) {
        const int32_t v = ToMoney(host::Random::Range(0.3f, 0.5f) * static_cast<float>(t));
        UpdateBalance(-static_cast<int64_t>(v));
        if (mine) BoardMoneyMail(MailType::UnexpectedCosts, 14, -1, _parentClub, v);
    } else if (_balance < -limit) {
        const int32_t v = ToMoney(host::Random::Range(0.3f, 0.5f) * static_cast<float>(t));
        UpdateBalance(v);
        if (mine) BoardMoneyMail(MailType::InjectedFunds, 7, -1, _parentClub, v);
    }
}

void FinanceController::ProcessTaxAndDividends(bool boradWillDevelopNewStadium)
{
    const bool mine = IsUsersClub(_parentClub);
    const int64_t net = GetAnnualIncome() - GetAnnualOutgoings();
    // A fifth of a season's net can pass 32 bits; its size in the mail is formed in 64.
    const int64_t tax = static_cast<int64_t>(Utils::RoundToIncrement(-static_cast<double>(net) * 0.2, 25));
    // Comes before the mail, which shows the balance after tax, and before the dividend, which is
    // taken from what is left.
    UpdateBalance(tax);
    if (tax != 0 && mine)
        BoardMoneyMail(tax > 0 ? MailType::AnnualTaxRebate : MailType::AnnualTaxPaid, 7, -2, nullptr,
                       Clamp32(tax > 0 ? tax : -tax), _balance);

    // Dividends need the user's club, a profitable season, money left after tax and a stored
    // health of 1 or 2. That rating is not refreshed after the tax above.
    if (!mine || boradWillDevelopNewStadium || _financialHealth < 1 || _financialHealth > 2 || net <= 0 || _balance <= 0)
        return;
    const float share = DividendShare(_balance, GetThreshold());
    const int32_t dividend = ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(_balance) * share));
    // Catches a share of 0, which DividendShare gives at 2.5 times the threshold or less, so no
    // empty payment is mailed.
    if (dividend < 1) return;
    UpdateBalance(-static_cast<int64_t>(dividend));
    BoardMoneyMail(MailType::Dividends, 7, -2, nullptr, dividend);
}
