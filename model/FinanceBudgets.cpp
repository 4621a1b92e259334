// The board's season budgets, outside investment, the moves between the budgets and the user's
// budget requests.
#include "model/FinanceController.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "model/ClubMessages.h"
#include "model/ScreenRequests.h"
#include "model/DateManager.h"
#include "model/FinanceMoney.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <map>

using namespace FinanceMoney;

namespace {

// By financial tier 1 to 8; the tier is capped at 5, so 6 to 8 only complete the table.
constexpr float kWageShare[] = {0.55f, 0.3f, 0.16f, 0.12f, 0.11f, 0.1f, 0.1f, 0.1f};
constexpr float kTVFactor[] = {1.8f, 0.18f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
constexpr float kTransferFactor[] = {25, 3, 1, 1, 1, 1, 1, 1};

// Tiers count from 1, so tier 1 reads slot 0. A tier of 0 or 9 gives the caller's fallback: 0 for
// wages and TV money, 1 for the transfer factor.
float ByTier(const float (&table)[8], int tier, float outside) { return tier >= 1 && tier <= 8 ? table[tier - 1] : outside; }

// One kind of outside investment: its funds, wage cap and fanbase gains, message and counter.
struct InvestmentRow {
    float funds;        // of the base investment
    int32_t wageCap;    // percent
    float fanbase;      // percent
    TickerTapePanelType ticker;
    // Member of the user's data to count up, or nullptr for a kind that isn't counted.
    // GetWageCapMultiplier reads the same counters.
    int32_t UserMessageData::*counter;
};

// The type's numeric value is the row index, so the rows must stay in the order of InvestmentType.
// A value outside 0 to 5 gives nullptr, which the callers test for. The rows are static, so the
// returned pointer stays valid.
const InvestmentRow* Investment(FinanceController::InvestmentType type)
{
    using T = TickerTapePanelType;
    static const InvestmentRow rows[] = {
        {2.0f, 15, 5, T::NewBillionaireInvestment, &UserMessageData::BillionaireInvestmentsThisSeason},
        {0.25f, 5, 3, T::NewBillionaireInvestmentNonewDeal, &UserMessageData::GlobalInvestmentsThisSeason},
        {0.4f, 0, 1, T::GlobalLocalInvestment, nullptr},
        {0.6f, 0, 2, T::GlobalLocalInvestment, nullptr},
        {1.0f, 0, 2, T::GlobalLocalInvestment, nullptr},
        {0.75f, 10, 3, T::NewBillionaireInvestmentNonewDeal, &UserMessageData::MillionaireInvestmentsThisSeason},
    };
    const int index = static_cast<int>(type);
    return index >= 0 && index < 6 ? &rows[index] : nullptr;
}

// The user's requests to the board are closed from 1 April to 7 June.
bool BudgetRequestsClosed()
{
    // Both ends count as closed: 31 March is open, 1 April and 7 June are closed, 8 June is open
    // again.
    const host::Date today = DateManager::GetDate();
    const int month = today.Month();
    return (month >= 4 && month <= 5) || (month == 6 && today.Day() <= 7);
}

// Rounds the weekly figure and not the annual one, then multiplies back. The result is a multiple
// of 52 unless it is clamped, so a later division by 52 gives the rounded weekly wage with no
// remainder.
int32_t RoundedWeekly(int64_t annual) { return Clamp32(static_cast<int64_t>(Utils::RoundToSignificantFigure(static_cast<double>(annual / 52))) * 52); }

// Weeks left in the season times the weekly gap between the wage budget and the bill.
int64_t WageSpareToSeasonEnd(int64_t totalWageBudget, int32_t bill)
{
    // The budget is annual and the bill weekly. With a budget of 5,200,000, a bill of 110,000 and
    // 10 weeks left, this is (100,000 - 110,000) * 10 = -100,000; a negative result is the
    // shortfall.
    return (totalWageBudget / 52 - bill) * static_cast<int64_t>(DateManager::GetWeeksUntilEndOfSeason());
}

} // namespace

// ---- Budget reads -------------------------------------------------------------------------------

int32_t FinanceController::GetTotalWageBudget() const { return Clamp32(TotalWageBudget64()); }
int32_t FinanceController::GetWeeklyWageBudget() const { return Clamp32(TotalWageBudget64() / 52); }

// The two forms measure different things. Per week it sets the weekly budget against the current
// bill; otherwise it takes the wages booked so far this season off the annual budget.
int32_t FinanceController::GetRemainingWageBudget(bool perWeek) const
{
    if (perWeek) return Clamp32(TotalWageBudget64() / 52 - GetTotalWageBill(true));
    return Clamp32(TotalWageBudget64() - _netWageCosts);
}

int64_t FinanceController::GetTransferSpending() const
{
    // The cast on the first term makes the whole sum 64-bit, so large costs can't overflow. It
    // joins the season's costs to those of the current week, which makes a purchase count at once.
    // Withheld money is not part of it.
    return static_cast<int64_t>(_netTransferCosts) + _twTransferCosts + _netDevCosts + _twDevCosts + _netAgentCosts +
           _twAgentCosts;
}

int32_t FinanceController::GetRemainingTransferBudget(bool excludeWitheld) const
{
    // The result goes negative once spending passes the budget; the board's forced moves below
    // rely on that sign.
    return Clamp32(_transferBudget - GetTransferSpending() - (excludeWitheld ? _witheldTransfer : 0));
}

// ---- Tables -------------------------------------------------------------------------------------

float FinanceController::GetWageModifier(int tier) { return ByTier(kWageShare, tier, 0.0f); }
float FinanceController::GetTVModifier(int tier) { return ByTier(kTVFactor, tier, 0.0f); }
float FinanceController::GetTransferModifier(int tier) { return ByTier(kTransferFactor, tier, 1.0f); }

// Health runs from 1, the most generous, to 5. A health of 4 cuts the transfer budget to a quarter
// but the wage budget only to 0.9. A null club or a health outside the range leaves the amount
// unchanged at 1.0.
float FinanceController::GetFinancialHealthModifier(FinancialHealthMod type, const Club* forClub)
{
    static constexpr float wage[] = {1.4f, 1.25f, 1.0f, 0.9f, 0.75f};
    static constexpr float transfer[] = {1.5f, 1.2f, 1.0f, 0.25f, 0.1f};
    static constexpr float reinvest[] = {0.6f, 0.4f, 0.3f, 0.1f, 0.0f};
    if (!forClub) return 1.0f;
    const int health = forClub->GetFinanceController()._financialHealth;
    if (health < 1 || health > 5) return 1.0f;
    switch (type) {
    case FinancialHealthMod::Wage: return wage[health - 1];
    case FinancialHealthMod::Transfer: return transfer[health - 1];
    case FinancialHealthMod::TransferReinvest: return reinvest[health - 1];
    default: return 1.0f;
    }
}

// The expected finish indexes the table directly, and values outside 0 to 8 count as 1.0. The
// user's own club in playingAnyClubMode loses 0.2 afterwards, so 1.0 becomes 0.8, provided a
// GameController exists.
float FinanceController::GetExpectationsModifier(int expectedFinish) const
{
    static constexpr float modifiers[] = {1.2f, 1.15f, 1.1f, 1.06f, 1.04f, 1.0f, 1.2f, 1.15f, 1.1f};
    float m = expectedFinish >= 0 && expectedFinish < 9 ? modifiers[expectedFinish] : 1.0f;
    const TRVUser* user = World::CurrentUser();
    const Club* mine = World::MyClub();
    if (user && user->playingAnyClubMode && mine && _parentClub && mine->_clubID == _parentClub->_clubID &&
        GameController::Instance != nullptr)
        m -= 0.2f;
    return m;
}

// ---- Season budgets -----------------------------------------------------------------------------

int FinanceController::GetTVPeerTier() const
{
    // Needs _parentClub, so callers check or set it first. A club below the country's last league
    // is grouped with that league: tier 6 in a country with 4 leagues gives 4.
    const int tier = _parentClub->GetTier(false);
    const int leagues = CompetitionManager::GetLeagueCountForCountry(_parentClub->_countryID);
    return tier > leagues ? leagues : tier;
}

// TV money grows with the summed fanbase of the peer tier, not the club's own, while the factor
// comes from the club's financial tier. The overload without arguments finds that sum itself by
// walking the world's clubs.
float FinanceController::GetTVMoney(int64_t peerFanbase) const
{
    return GetTVModifier(_parentClub->GetFinancialTier()) * static_cast<float>(peerFanbase);
}

float FinanceController::GetTVMoney() const
{
    if (!_parentClub) return 0.0f;
    const int peerTier = GetTVPeerTier();
    int64_t fans = 0;
    for (const auto& club : World::Clubs())
        if (club && club->_countryID == _parentClub->_countryID && club->_tier == peerTier) fans += Fanbase(*club);
    return GetTVMoney(fans);
}

int32_t FinanceController::GetWageBudget(float expMod) const
{
    // With 100,000 fans at financial tier 1, the fan part is 0.55 * 100,000 * 52 = 2,860,000.
    // Supplementary and TV money of 1,000,000 together add 400,000. Health 3 leaves 3,260,000 as
    // it is, and an expMod of 1.1 makes it 3,586,000 a year.
    if (!_parentClub) return 0;
    const float fans = static_cast<float>(Fanbase(*_parentClub));
    const float shared = static_cast<float>(Finite(_supplementaryMoney) + Finite(_tvMoney)) * 0.4f;
    const float share = GetWageModifier(_parentClub->GetFinancialTier());
    return ToMoney(GetFinancialHealthModifier(FinancialHealthMod::Wage, _parentClub) * (share * fans * 52.0f + shared) * expMod);
}

int32_t FinanceController::GetTransferBudget(float expMod) const
{
    // Works like the wage budget, with a 35% share of the supplementary and TV money and no factor
    // of 52. The extra from the club's funds is added last, so neither health nor expectations
    // scale it.
    if (!_parentClub) return 0;
    const float fans = static_cast<float>(Fanbase(*_parentClub));
    const float shared = static_cast<float>(Finite(_supplementaryMoney) + Finite(_tvMoney)) * 0.35f;
    const float factor = GetTransferModifier(_parentClub->GetFinancialTier());
    return ToMoney(GetFinancialHealthModifier(FinancialHealthMod::Transfer, _parentClub) * (factor * fans + shared) * expMod +
                   static_cast<float>(_additionalBudgetFromFunds));
}

int32_t FinanceController::RoundedWageBudget(float expMod) const { return RoundedWeekly(GetWageBudget(expMod)); }

// Rounds the whole sum, the extra from funds included, so that extra must be set before this is
// called.
int32_t FinanceController::RoundedTransferBudget(float expMod) const
{
    return ToMoney(Utils::RoundToSignificantFigure(GetTransferBudget(expMod)));
}

void FinanceController::CalculateBudgets()
{
    if (!_parentClub) return;
    const int peerTier = GetTVPeerTier();
    int64_t fans = 0;
    for (const auto& club : World::Clubs())
        if (club && club->_countryID == _parentClub->_countryID && club->_tier == peerTier) fans += Fanbase(*club);
    CalculateBudgets(fans);
}

// Sums the fanbases per country and tier in one pass, so the clubs don't walk the whole world one
// by one as the overload without arguments does. Only clubs in the given list count as peers.
void FinanceController::CalculateAllBudgets(const std::vector<Club*>& clubs)
{
    std::map<std::pair<int, int>, int64_t> peers;
    for (const Club* club : clubs)
        if (club) peers[{static_cast<int>(club->_countryID), club->_tier}] += Fanbase(*club);
    for (Club* club : clubs) {
        if (!club) continue;
        FinanceController& finance = club->GetFinanceController();
        // GetTVPeerTier dereferences the parent club, so it has to be set before the lookup below.
        if (!finance._parentClub) finance._parentClub = club;
        // Looks up the capped tier, while the sums are keyed by the clubs' actual tier. If no
        // listed club plays in it, the peer fanbase is 0 and so is the TV money.
        const auto found = peers.find({static_cast<int>(club->_countryID), finance.GetTVPeerTier()});
        finance.CalculateBudgets(found == peers.end() ? 0 : found->second);
    }
}

// Season rollover, where order matters: keep last season's figures, clear the ledger, renew the TV
// and supplementary money, then derive the wage and transfer budgets from them.
void FinanceController::CalculateBudgets(int64_t peerFanbase)
{
    if (!_parentClub) return;
    // These copies must come before ClearSeasonLedger, which zeroes the net income fields they
    // read. _tvMoney likewise still holds last season's amount until it is replaced below.
    _lastYearsSponsorshipRevenue = _netSponsorshipIncome;
    _lastYearsCompetitionIncome = _netCompetitionIncome;
    _lastYearsGateReceipts = _netGateIncome;
    _lastYearsMerchandiseRevenue = _netMerchIncome;
    _lastYearsCommercialSalesRevenue = _netCommercialIncome;
    _lastYearsTVRevenue = ToMoney(Finite(_tvMoney));
    _lastYearsRevenue = Clamp32(GetAnnualIncome());
    _lastYearsNet = GetAnnualNet();
    ClearSeasonLedger();

    const double supplementary = Finite(_supplementaryMoney);
    // Supplementary money shrinks by 12 million at each rollover and stops at 0: 30 million
    // becomes 18, then 6, then 0. It drops before the budgets are worked out, so they use the
    // reduced amount.
    _supplementaryMoney = supplementary > 0 ? static_cast<float>(std::max(supplementary - 12000000.0, 0.0)) : 0.0f;
    const float m = GetExpectationsModifier(static_cast<int>(_parentClub->GetExpectedFinish()));
    // Has to be set before the two budgets, since both take a share of _tvMoney.
    _tvMoney = static_cast<float>(ToMoney(Utils::RoundToSignificantFigure(GetTVMoney(peerFanbase))));
    _wageBudget = RoundedWageBudget(m);

    // Reset first, so a club whose balance doesn't pass the test gets no extra from an earlier
    // season.
    _additionalBudgetFromFunds = 0;
    if (_balance > 2.5 * static_cast<double>(GetThreshold())) {
        // The share falls as the board style rises: style 1 gives (12 - 1) * 2 = 22% of the
        // balance, style 5 gives 14%.
        const double share = (12 - _parentClub->_boardStyle) * 2 / 100.0;
        _additionalBudgetFromFunds = ToMoney(Utils::RoundToSignificantFigure(ToMoney(share * _balance)));
    }
    // _initialTransferBudget keeps the season's starting amount while _transferBudget moves;
    // NewBoardInvestmentReduction later takes half of it as its cut.
    _transferBudget = _initialTransferBudget = RoundedTransferBudget(m);
}

int32_t FinanceController::GetBoardRecommendWageForStaffFromClub(const Staff& staff, Club& fromClub)
{
    // A rating equal to the club's earns 6% of the weekly wage budget. The clamp keeps the share
    // between 0.5% (22 below: -0.055 + 0.06) and 12.25% (25 above: 0.0625 + 0.06), before the
    // factor for the position.
    const float edge = std::clamp(static_cast<float>(staff._rating - fromClub.GetClubRating()), -22.0f, 25.0f);
    const float weekly = static_cast<float>(fromClub.GetFinanceController()._wageBudget) / 52.0f;
    return ToMoney((edge * 0.0025f + 0.06f) * weekly * Staff::GetWageModifier(staff._position));
}

// ---- Moves between the budgets ------------------------------------------------------------------

bool FinanceController::TransferToWageBudget(int32_t amount, bool ignoreBudgetLimit)
{
    // The amount must be strictly below what is left after withheld money, so this can't use up
    // the budget completely. ignoreBudgetLimit lifts that test but a negative amount is still
    // refused, as it would reverse the move.
    if (amount < 0 || (!ignoreBudgetLimit && amount >= GetRemainingTransferBudget(true))) return false;
    Add(_transferBudget, -static_cast<int64_t>(amount));
    // Wage moves go into _netWageChanges. _wageBudget stays at the board's own figure, which other
    // methods use as the base for percentages.
    Add(_netWageChanges, amount);
    return true;
}

bool FinanceController::WageToTransferBudget(int32_t amount)
{
    // Checked against the annual budget less wages already booked, not against the current bill.
    // Unlike the opposite move, the full remainder may be taken.
    if (amount < 0 || amount > GetRemainingWageBudget(false)) return false;
    Add(_netWageChanges, -static_cast<int64_t>(amount));
    Add(_transferBudget, amount);
    return true;
}

void FinanceController::AdjustWageBudget(float percent)
{
    // percent is a factor around 1: 1.1 adds a tenth of _wageBudget, and 1.0 changes nothing.
    Add(_netWageChanges, ToMoney((percent - 1.0f) * static_cast<float>(_wageBudget)));
}

void FinanceController::NewBoardInvestment(int32_t transferBudgetIncrease, int32_t wageBudgetIncrease)
{
    // The transfer part is real money and raises the balance as well as the budget. The wage part
    // only raises the allowance.
    UpdateBalance(transferBudgetIncrease);
    Add(_transferBudget, transferBudgetIncrease);
    Add(_netWageChanges, wageBudgetIncrease);
}

// Cuts both budgets without going below existing commitments, books the threshold amount as a
// development cost and returns that amount.
int32_t FinanceController::NewBoardInvestmentReduction()
{
    const int32_t t = GetThreshold();
    const int64_t need = static_cast<int64_t>(GetTotalWageBill(true)) * DateManager::GetWeeksUntilEndOfSeason();
    const int64_t free = TotalWageBudget64() - _netWageCosts;
    if (need < free) {
        // With 1,000,000 free and a cut of 200,000, a need of 500,000 allows the full cut. A need
        // of 900,000 limits it to 100,000, so the bill can still be paid to the season's end.
        const int64_t cut = ToMoney(0.2f * static_cast<float>(_wageBudget));
        // The free wage budget shrinks by a fifth of the initial one, or to what the bill needs.
        Add(_netWageChanges, need > free - cut ? need - free : -cut);
    }
    // Booked before the transfer budget is read below: development costs count as transfer
    // spending, so the cut already allows for this amount.
    Add(_twDevCosts, t);

    const int64_t remaining = GetRemainingTransferBudget(true);
    const int64_t spent = std::max<int64_t>(_transferBudget - remaining, 0);
    const int64_t left = _transferBudget - spent;
    // Takes half the initial budget but never goes below what is spent. With a budget of 10
    // million, an initial 8 and 3 spent, 6 remain; with 7 spent, the budget stops at 7. When it is
    // already overspent, the budget is raised by the shortfall, which brings the remainder to 0.
    if (left > 0)
        _transferBudget = Clamp32(spent + _initialTransferBudget / 2 > _transferBudget
                                      ? spent
                                      : static_cast<int64_t>(_transferBudget) - _initialTransferBudget / 2);
    else if (left < 0)
        Add(_transferBudget, remaining < 0 ? -remaining : remaining);
    return t;
}

// ---- Investment ---------------------------------------------------------------------------------

int32_t FinanceController::GetBaseInvestment() const
{
    if (!_parentClub) return 500000;
    const int tier = _parentClub->GetTier(true);
    // The tier multiplies as well, so tier 1 counts 15 times the fanbase, tier 2 counts 8 times,
    // tier 3 three times and tier 4 four times. The 64-bit multiplier keeps the product from
    // overflowing.
    const int64_t multiplier = tier == 1 ? 15 : tier == 2 ? 4 : 1;
    const int64_t b = std::max<int64_t>(multiplier * tier * Fanbase(*_parentClub), 500000);
    // Larger sums round in coarser steps. Tier 2 with 300,000 fans gives 2,400,000, which is
    // rounded in steps of 1,000,000.
    const double step = b >= 10000000 ? 5000000.0 : b >= 1000000 ? 1000000.0 : 250000.0;
    return ToMoney(Utils::RoundToIncrement(static_cast<double>(b), step));
}

int32_t FinanceController::GetInvestmentForType(InvestmentType type) const
{
    const InvestmentRow* row = Investment(type);
    return row ? ToMoney(row->funds * static_cast<float>(GetBaseInvestment())) : 0;
}

void FinanceController::GetInvestmentIncrease(InvestmentType type, int32_t& wageCapIncrease, int32_t& addedFunds,
                                              float& fanbase) const
{
    // All three outputs are written even for an unknown type, which yields zeros, so callers need
    // not initialise them.
    const InvestmentRow* row = Investment(type);
    wageCapIncrease = row ? row->wageCap : 0;
    addedFunds = GetInvestmentForType(type);
    fanbase = row ? row->fanbase : 0.0f;
}

void FinanceController::ClubInvestment(InvestmentType type)
{
    const bool mine = IsUsersClub(_parentClub);
    TRVUser* user = World::CurrentUser();
    if (const InvestmentRow* row = Investment(type); row && _parentClub) {
        // The funds arrive with the week's other income; the weekly close pays them in.
        const int32_t funds = GetInvestmentForType(type);
        Add(_twOtherIncome, funds);
        // The transfer budget rises at once, so the funds can be planned with before they reach
        // the balance.
        Add(_transferBudget, funds);
        const bool billionaire = type == InvestmentType::Billionaire;
        // Must follow the calculation of the funds: the base investment is read from the fanbase,
        // and growing that first would raise the sum. A billionaire's fanbase gain is applied here
        // only for the user's club.
        if (!billionaire || mine) _parentClub->AdjustFanbaseByPercentage(1.0 + row->fanbase / 100.0, false);
        if (mine && user) {
            TickerTapePanelType ticker = row->ticker;
            if (billionaire && (user->playingAnyClubMode || _parentClub->IsCustomClub()))
                ticker = TickerTapePanelType::NewBillionaireInvestmentNonewDeal;
            ClubMessages::FromClub(*_parentClub, ticker, "ButtonOkay", 1, {funds, row->wageCap > 0 ? row->wageCap : -1, -1});
            // Counted only for the user's club: another club's money raises none of his prices or caps.
            if (row->counter) ++(user->userMessageData.*(row->counter));
            ScreenRequests::Post(ScreenRequest::NotifiedSave{});
        }
    }
    // Morale and the user's contract react only when the investment goes to the user's own club.
    if (!mine) return;
    MoraleManager::IncreaseMoraleAfterInvestment(static_cast<int>(type));
    if (user) user->ExtendContractAfterInvestment(static_cast<int>(type));
}

float FinanceController::GetWageCapMultiplier() const
{
    static constexpr float byHealth[] = {1.5f, 1.35f, 1.25f, 1.1f, 1.0f};
    // The bonuses add up and don't multiply. Health 3, a custom club and one billionaire
    // investment give 1.25 + 0.1 + 0.15 = 1.5, which the text form shows as 50%.
    float m = _financialHealth >= 1 && _financialHealth <= 5 ? byHealth[_financialHealth - 1] : 1.0f;
    if (_parentClub && _parentClub->IsCustomClub()) m += 0.1f;
    const TRVUser* user = World::CurrentUser();
    if (user && IsUsersClub(_parentClub)) {
        const UserMessageData& data = user->userMessageData;
        // These weights repeat the wage caps of 15, 5 and 10 percent in the investment rows, which
        // the messages quote. Change both together.
        m += 0.15f * static_cast<float>(data.BillionaireInvestmentsThisSeason) +
             0.05f * static_cast<float>(data.GlobalInvestmentsThisSeason) +
             0.1f * static_cast<float>(data.MillionaireInvestmentsThisSeason);
    }
    return m;
}

std::string FinanceController::GetWageCapMultiplierText() const
{
    return std::to_string(host::Mathf::RoundToInt((GetWageCapMultiplier() - 1.0f) * 100.0f)) + "%";
}

// ---- Wage-budget requests -----------------------------------------------------------------------

bool FinanceController::GetNewBudgetsIfWageIncreaseRequestAccepted(int32_t& newWageBudget, int32_t& newTransferBudget) const
{
    // The outputs start as the current budgets, so a refusal still leaves usable values.
    // AcceptWageBudgetIncreaseRequest relies on this, since it doesn't look at the result.
    newWageBudget = GetTotalWageBudget();
    newTransferBudget = _transferBudget;
    const TRVUser* user = World::CurrentUser();
    const int n = std::max(user ? user->userMessageData.NumberWageBudgetRequests : 0, 0);
    const int weeks = DateManager::GetWeeksUntilEndOfSeason();
    // No weeks left: nothing to spread the money over.
    if (n >= 3 || weeks <= 0) return false;
    // Indexed by the number of earlier requests, so later ones get less. share is the part of the
    // remaining transfer budget on offer; cap and floor are parts of the weekly wage budget.
    static constexpr float share[] = {0.5f, 0.3f, 0.3f};
    static constexpr float cap[] = {0.12f, 0.08f, 0.06f};
    static constexpr float floor[] = {0.05f, 0.05f, 0.04f};
    const float weekly = static_cast<float>(TotalWageBudget64()) / 52.0f;
    // First request, 100,000 weekly wages, 20 weeks left: 1,000,000 of transfer money offers
    // 25,000 a week, capped at 12,000, so 240,000 moves. With 300,000 it offers 7,500 and moves
    // 150,000. With 160,000 it offers 4,000, below the floor of 5,000, and is refused.
    const float perWeek = share[n] * static_cast<float>(GetRemainingTransferBudget(true)) / static_cast<float>(weeks);
    float increase;
    if (perWeek > cap[n] * weekly) increase = cap[n] * weekly * static_cast<float>(weeks);
    else if (perWeek > floor[n] * weekly) increase = perWeek * static_cast<float>(weeks);
    else return false;
    const int32_t e = ToMoney(Utils::RoundToSignificantFigure(increase));
    newWageBudget = RoundedWeekly(TotalWageBudget64() + e);
    newTransferBudget = Clamp32(static_cast<int64_t>(_transferBudget) - e);
    return true;
}

bool FinanceController::CanAffordWageBudgetIncrease() const
{
    int32_t wage = 0, transfer = 0;
    return GetNewBudgetsIfWageIncreaseRequestAccepted(wage, transfer);
}

void FinanceController::AcceptWageBudgetIncreaseRequest()
{
    int32_t newWage = 0, newTransfer = 0;
    GetNewBudgetsIfWageIncreaseRequestAccepted(newWage, newTransfer);
    // newWage is a total, so the part above _wageBudget replaces _netWageChanges. The transfer
    // budget pays the difference between old and new changes, so it matches the rounded weekly
    // wage exactly: going from 0 to 260,000 takes 260,000 off it.
    const int64_t changes = static_cast<int64_t>(newWage) - _wageBudget;
    Add(_transferBudget, _netWageChanges - changes);
    _netWageChanges = Clamp32(changes);
    if (TRVUser* user = World::CurrentUser()) ++user->userMessageData.NumberWageBudgetRequests;
}

void FinanceController::AcceptEmergencyWageBudgetIncreaseRequest(float emergencyAmount)
{
    // Moves the amount without testing what is left, so the transfer budget may fall below what is
    // already spent.
    const int32_t amount = ToMoney(emergencyAmount);
    Add(_transferBudget, -static_cast<int64_t>(amount));
    Add(_netWageChanges, amount);
}

void FinanceController::BudgetMail(int mailType, int32_t actionFlag, int32_t value1, int32_t value2, int32_t value3) const
{
    NewMail mail = ClubMessages::FromTheBoard(static_cast<MailType>(mailType), 7, 0);
    mail.actionFlag = actionFlag;
    mail.clubID = _parentClub ? _parentClub->_clubID : -1;
    mail.value1 = value1;
    mail.value2 = value2;
    mail.value3 = value3;
    MailManager::AddMail(mail);
}

namespace {

void NoteBudgetRequest()
{
    if (TRVUser* user = World::CurrentUser()) {
        // Stores the month, 1 to 12, so a value above 0 means a request was made.
        // RequestAllBudgetsIncrease tests for that.
        user->userMessageData.BudgetChangedRequested = DateManager::GetDate().Month();
        user->userMessageData.BudgetChangedPreviously = 1;
    }
}

} // namespace

// Sends an offer or a refusal by mail and moves no money itself; the accept methods do that.
void FinanceController::RequestWageBudgetIncrease()
{
    if (!_parentClub) return;
    int32_t newWage = 0, newTransfer = 0;
    const bool affordable = GetNewBudgetsIfWageIncreaseRequestAccepted(newWage, newTransfer);
    const int refused = static_cast<int>(MailType::BudgetIncreaseRequestRefused);
    const int offer = static_cast<int>(MailType::WageBudgetIncreaseRequest);
    if (BudgetRequestsClosed() || !affordable) {
        // With more than 18 available players the refusal stands, and it returns before the
        // request is noted.
        if (_parentClub->_squadController->GetAvailablePlayerCount() > 18) {
            BudgetMail(refused, -1, 0, 0, 0);
            return;
        }
        // A thin squad gets an emergency offer even so.
        const int32_t x = ToMoney(Utils::RoundToSignificantFigure(1.5 * GetAveragePlayerWageBill()));
        // The emergency amount is treated as annual, hence the division by 52 after adding it. The
        // last value is 1 here and 0 for a normal offer, which tells the two apart.
        BudgetMail(offer, 0, Clamp32((TotalWageBudget64() + x) / 52), x, 1);
    } else {
        // The mail carries the new weekly wage and the amount leaving the transfer budget, not the
        // new transfer budget.
        BudgetMail(offer, 0, newWage / 52, Clamp32(static_cast<int64_t>(_transferBudget) - newTransfer), 0);
    }
    NoteBudgetRequest();
}

// ---- All-budgets requests -----------------------------------------------------------------------

bool FinanceController::CanIncreaseBudgets() const
{
    if (!_parentClub) return false;
    const ExpectedFinish ef = _parentClub->GetExpectedFinish();
    // Win and Promotion are excluded because the price of a boost is a higher target.
    // AcceptAllBudgetIncreaseRequest repeats that test, as the target may have changed since the
    // offer.
    return _financialHealth <= 4 && ef != ExpectedFinish::Promotion && ef != ExpectedFinish::Win;
}

void FinanceController::GetNewBudgetsIfIncreaseAccepted(int32_t& newWageBudget, int32_t& newTransferBudget) const
{
    const float m = _parentClub ? GetExpectationsModifier(static_cast<int>(_parentClub->GetExpectedFinish())) : 1.0f;
    // Only the gain from 0.05 more is added to the present budget, so earlier moves and fees are
    // kept. If the formula gives 1,000,000 now and 1,050,000 after, a budget of 700,000 becomes
    // 750,000 before rounding.
    const int64_t current = GetTransferBudget(m);
    newWageBudget = RoundedWageBudget(m + 0.05f);
    newTransferBudget = ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(GetTransferBudget(m + 0.05f)) + _transferBudget - current));
}

void FinanceController::GetNewBudgetsIfTargetsLowered(int32_t& newWageBudget, int32_t& newTransferBudget) const
{
    const float m = _parentClub ? GetExpectationsModifier(static_cast<int>(_parentClub->GetExpectedFinish())) : 1.0f;
    // The same difference method with 0.05 less, so the transfer budget drops by what the lower
    // target costs.
    const int64_t current = GetTransferBudget(m);
    newWageBudget = RoundedWageBudget(m - 0.05f);
    newTransferBudget = ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(GetTransferBudget(m - 0.05f)) + _transferBudget - current));
}

// Passes the fields themselves as outputs. This works because the wage field is written first and
// the transfer formula doesn't read it, while the old _transferBudget is read before it is
// overwritten.
void FinanceController::GiveAllBudgetBoost() { GetNewBudgetsIfIncreaseAccepted(_wageBudget, _transferBudget); }

void FinanceController::AcceptAllBudgetIncreaseRequest()
{
    if (!_parentClub) return;
    const ExpectedFinish ef = _parentClub->GetExpectedFinish();
    if (ef == ExpectedFinish::Win || ef == ExpectedFinish::Promotion) return;
    GiveAllBudgetBoost();
    // Raised after the boost, because the boost derives its modifier from the expected finish.
    // Raising the rank first would price the budgets at the new target.
    _parentClub->_expectedRank = static_cast<int8_t>(_parentClub->GetNextHighestExpectedRank());
}

void FinanceController::AcceptAllBudgetDecreaseRequest()
{
    // AvoidRelegation is the lowest target, so nothing could be given up in return for the smaller
    // budgets.
    if (!_parentClub || _parentClub->GetExpectedFinish() == ExpectedFinish::AvoidRelegation) return;
    GetNewBudgetsIfTargetsLowered(_wageBudget, _transferBudget);
    _parentClub->_expectedRank = static_cast<int8_t>(_parentClub->GetNextLowestExpectedRank());
}

void FinanceController::RequestAllBudgetsIncrease()
{
    if (!_parentClub) return;
    const TRVUser* user = World::CurrentUser();
    // A wage request that led to an offer sets the same field, so it blocks this request too.
    const bool asked = user && user->userMessageData.BudgetChangedRequested > 0;
    if (BudgetRequestsClosed() || asked || !CanIncreaseBudgets()) {
        BudgetMail(static_cast<int>(MailType::BudgetIncreaseRequestRefused), -1, 0, 0, 0);
        return;
    }
    int32_t newWage = 0, newTransfer = 0;
    GetNewBudgetsIfIncreaseAccepted(newWage, newTransfer);
    BudgetMail(static_cast<int>(MailType::AllBudgetsIncreaseRequest), 0, newWage / 52, newTransfer,
               static_cast<int32_t>(_parentClub->GetNextHighestExpectedFinish()));
    NoteBudgetRequest();
}

void FinanceController::RequestBudgetIncreaseForSeating()
{
    if (!_parentClub) return;
    Club& club = *_parentClub;
    int32_t extraSeats = 0, cost = 0;
    // Demand must exceed one and a half times capacity: over 30,000 for 20,000 seats.
    // CanUpgradeSeating comes last and fills in the cost, which is used only when the whole test
    // passes.
    if (club.GetTicketDemand() > 1.5 * club.GetCapacity(false) && _balance > 0 && club.CanUpgradeSeating(extraSeats, cost)) {
        const int32_t c = ToMoney(Utils::RoundToSignificantFigure(cost));
        // The money is granted at once; the mail reports it and needs no acceptance.
        Add(_transferBudget, c);
        NewMail mail = ClubMessages::FromTheBoard(MailType::FundsIncreaseCapacity, 7, 0);
        mail.value1 = c;
        MailManager::AddMail(mail);
        return;
    }
    BudgetMail(static_cast<int>(MailType::FundsIncreaseCapacityNo), -1, 0, 0, 0);
}

// ---- The board's moves when over budget ---------------------------------------------------------

bool FinanceController::ForceWageBudgetIncreaseWhenOverBudget()
{
    // A weekly budget of 100,000, a bill of 110,000 and 10 weeks left give d = -100,000. That sum
    // moves to wages only if more than 100,000 of transfer money is free, so this rescue can't
    // overspend the other budget.
    const int64_t d = WageSpareToSeasonEnd(TotalWageBudget64(), GetTotalWageBill(true));
    if (d > 0 || -d >= GetRemainingTransferBudget(true)) return false;
    Add(_transferBudget, d);
    Add(_netWageChanges, -d);
    return true;
}

bool FinanceController::ForceTransferBudgetIncreaseWhenOverBudget()
{
    // The sign is flipped, so o is the overspend. A remainder of -300,000 needs at least 300,000
    // of spare wages up to the season's end, and exactly that amount moves, leaving the transfer
    // remainder at 0.
    const int64_t o = -static_cast<int64_t>(GetRemainingTransferBudget(true));
    if (o < 0) return false;
    const int64_t spare = WageSpareToSeasonEnd(TotalWageBudget64(), GetTotalWageBill(true));
    if (spare < 0 || spare < o) return false;
    Add(_netWageChanges, -o);
    Add(_transferBudget, o);
    return true;
}

void FinanceController::ClampBudgetsToCurrentSpending()
{
    // Removes the headroom in both budgets and leaves overspent ones alone. With a bill of 90,000
    // and a _wageBudget of 5,200,000, the changes become 4,680,000 - 5,200,000 = -520,000.
    const int32_t bill = GetTotalWageBill(true);
    if (bill < GetWeeklyWageBudget()) _netWageChanges = Clamp32(52 * static_cast<int64_t>(bill) - _wageBudget);
    const int32_t remaining = GetRemainingTransferBudget(true);
    if (remaining > 0) Add(_transferBudget, -static_cast<int64_t>(remaining));
}

// ---- Confidence ---------------------------------------------------------------------------------

int FinanceController::GetFinancialConfidence() const
{
    float a = 0, b = 0, cw = 0, d = 0;
    const int32_t fans = _parentClub ? Fanbase(*_parentClub) : 0;
    if (fans > 0) {
        const float f = static_cast<float>(fans);
        const float tier = static_cast<float>(_parentClub->GetTier(true));
        // Money is measured per fan and scaled by tier, so clubs of different size compare. A net
        // of 400,000 with 100,000 fans in tier 2 gives 4 * 2 * 0.5 = 4 points.
        a = std::clamp(static_cast<float>(GetAnnualNet()) / f * tier * 0.5f, -10.0f, 10.0f);
        b = std::clamp(static_cast<float>(GetRemainingTransferBudget(true)) / f * tier, -10.0f, 10.0f);
        // Unlike its neighbours this part has no limit of its own; only the final clamp bounds it.
        cw = static_cast<float>(TotalWageBudget64() / 52 - GetTotalWageBill(true)) / f * tier;
        d = std::clamp(static_cast<float>(_balance) / f * tier * 0.5f, -15.0f, 20.0f);
    } else if (_parentClub) {
        host::Log::Warning("Club " + std::to_string(_parentClub->_clubID) + " has no fanbase: its money counts as 0 for the board");
    }
    // Health sets the base: 90 points at health 1, 54 at 3 and 18 at 5. Without a fanbase the
    // other parts stay 0, which also avoids dividing by zero, and the base alone decides.
    const float total = a + static_cast<float>(108 - 18 * ValidHealth()) + cw + b + d;
    return static_cast<int>(std::clamp(total, 5.0f, 99.0f));
}

bool FinanceController::ShouldForceSell() const
{
    if (!_parentClub) return false;
    // The limit rises with the board style, so style 5 forces a sale at a confidence of 38 where
    // style 1 waits until 28. Unknown styles use the strictest limit.
    static constexpr int limits[] = {28, 32, 34, 36, 38};
    const int style = _parentClub->_boardStyle;
    return GetFinancialConfidence() <= (style >= 1 && style <= 5 ? limits[style - 1] : 38);
}
