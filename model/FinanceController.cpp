#include "model/FinanceController.h"

#include "model/RecordStream.h"

#include <string>

namespace {

// The ledger integers from _lwCommercialIncome to _netWageChanges, in the order of the record.
using LedgerField = int32_t FinanceController::*;
constexpr LedgerField LedgerFields[] = {
    &FinanceController::_lwCommercialIncome,
    &FinanceController::_lwCompetitionIncome,
    &FinanceController::_lwMerchIncome,
    &FinanceController::_lwSponsorshipIncome,
    &FinanceController::_twSponsorshipIncome,
    &FinanceController::_lwTVIncome,
    &FinanceController::_twTVIncome,
    &FinanceController::_lwGateIncome,
    &FinanceController::_lwTransferFeesIncome,
    &FinanceController::_lwOtherIncome,
    &FinanceController::_twMerchIncome,
    &FinanceController::_twGateIncome,
    &FinanceController::_homeGateReceiptsCollected,
    &FinanceController::_awayGateReceiptsCollected,
    &FinanceController::_neutralGateReceiptsCollected,
    &FinanceController::_netHomeGateReceiptsCollected,
    &FinanceController::_netAwayGateReceiptsCollected,
    &FinanceController::_netNeutralGateReceiptsCollected,
    &FinanceController::_twTransferFeesIncome,
    &FinanceController::_twCompetitionIncome,
    &FinanceController::_twOtherIncome,
    &FinanceController::_netCommercialIncome,
    &FinanceController::_netMerchIncome,
    &FinanceController::_netCompetitionIncome,
    &FinanceController::_netSponsorshipIncome,
    &FinanceController::_netTVIncome,
    &FinanceController::_netGateIncome,
    &FinanceController::_seasonTotalTicketPrice,
    &FinanceController::_netSeasonTotalTicketPrice,
    &FinanceController::_netTransferFeesIncome,
    &FinanceController::_netOtherIncome,
    &FinanceController::_lwDevCosts,
    &FinanceController::_lwTransferCosts,
    &FinanceController::_lwAgentCosts,
    &FinanceController::_lwWageCosts,
    &FinanceController::_lwWageFines,
    &FinanceController::_lwOtherWageCosts,
    &FinanceController::_lwOperatingCosts,
    &FinanceController::_lwStadCosts,
    &FinanceController::_lwCommercialCosts,
    &FinanceController::_lwTrainingCosts,
    &FinanceController::_lwAcademyCosts,
    &FinanceController::_twDevCosts,
    &FinanceController::_twTransferCosts,
    &FinanceController::_twAgentCosts,
    &FinanceController::_netDevCosts,
    &FinanceController::_netTransferCosts,
    &FinanceController::_netAgentCosts,
    &FinanceController::_netWageCosts,
    &FinanceController::_netOtherWageCosts,
    &FinanceController::_netOperatingCosts,
    &FinanceController::_netStadCosts,
    &FinanceController::_netCommercialCosts,
    &FinanceController::_netTrainingCosts,
    &FinanceController::_netAcademyCosts,
    &FinanceController::_witheldWages,
    &FinanceController::_witheldTransfer,
    &FinanceController::_netWageChanges,
};
static_assert(std::size(LedgerFields) == 58, "the record holds 58 ledger integers");

// The integers after the sponsorship and advertising arrays, in record order.
constexpr LedgerField TailFields[] = {
    &FinanceController::_remainingStadiumAdvertisingOffers,
    &FinanceController::_remainingStadiumNamingRightsOffers,
    &FinanceController::_remainingStadiumScoreboardPartnerOffers,
    &FinanceController::_remainingStadiumDigitalPartnerOffers,
    &FinanceController::_lastYearsRevenue,
    &FinanceController::_lastYearsNet,
    &FinanceController::_additionalBudgetFromFunds,
    &FinanceController::_seasonTicketSales,
};

// Last season's figures, between the ledger and the season-target bonus.
constexpr LedgerField LastYearFields[] = {
    &FinanceController::_lastYearsTVRevenue,
    &FinanceController::_lastYearsSponsorshipRevenue,
    &FinanceController::_lastYearsGateReceipts,
    &FinanceController::_lastYearsMerchandiseRevenue,
    &FinanceController::_lastYearsCommercialSalesRevenue,
    &FinanceController::_lastYearsCompetitionIncome,
};

} // namespace

FinanceController::FinanceController()
{
    _sponsorshipIds.fill(-1);
    _sponsorshipExpiryYears.fill(-1);
    _sponsorshipRevenueWeekly.fill(0);
    _stadiumAdvertisingIds.fill(-1);
    _stadiumAdvertisingRevenue.fill(0);

    m_workingSponsorshipIds.fill(-1);
    m_workingSponsorshipExpiryYears.fill(-1);
    m_workingSponsorshipRevenueWeekly.fill(0);
    sponsorshipIds = &m_workingSponsorshipIds;
    sponsorshipExpiryYears = &m_workingSponsorshipExpiryYears;
    sponsorshipRevenueWeekly = &m_workingSponsorshipRevenueWeekly;
}

void FinanceController::Initialise(Club* parentClub)
{
    _parentClub = parentClub;
    sponsorshipIds = &_sponsorshipIds;
    sponsorshipExpiryYears = &_sponsorshipExpiryYears;
    sponsorshipRevenueWeekly = &_sponsorshipRevenueWeekly;
}

std::vector<uint8_t> FinanceController::Serialize() const { return WriteRecord(*this); }

int FinanceController::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void FinanceController::Serialise(RecordStream& s)
{
    // Checked up front so a short record leaves the controller as it was.
    if (s.Reading() && s.Remaining() < RecordSize)
        throw RecordError("Finance record cut short at byte " + std::to_string(s.Position()) + ": " +
                          std::to_string(s.Remaining()) + " of 470 bytes");
    s.SByte(_financialHealth);
    for (int32_t* field : {&_balance, &_wageBudget, &_devBudget, &_initialTransferBudget, &_transferBudget})
        s.Int32(*field);
    s.Float(_tvMoney);
    s.Float(_supplementaryMoney);
    for (LedgerField field : LedgerFields) s.Int32(this->*field);
    for (LedgerField field : LastYearFields) s.Int32(this->*field);
    s.Bool(_payHitSeasonTargetBonus);
    for (auto* values : {&_sponsorshipIds, &_sponsorshipExpiryYears, &_sponsorshipRevenueWeekly})
        s.Each(*values, [](RecordStream& e, int32_t& v) { e.Int32(v); });
    for (auto* values : {&_stadiumAdvertisingIds, &_stadiumAdvertisingRevenue})
        s.Each(*values, [](RecordStream& e, int32_t& v) { e.Int32(v); });
    for (LedgerField field : TailFields) s.Int32(this->*field);
}

void FinanceController::ClearSeasonLedger()
{
    for (LedgerField field : LedgerFields) {
        if (field == &FinanceController::_twSponsorshipIncome || field == &FinanceController::_twTVIncome ||
            field == &FinanceController::_lwWageFines || field == &FinanceController::_witheldWages)
            continue;
        this->*field = 0;
    }
}
