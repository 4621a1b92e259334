/*
 * Keeps the controller's money fields in tables of names and member pointers, and uses them to
 * save, load and clear the fields. Serialise walks the tables in record order with the remaining
 * fields in between, so the order of entries is part of the saved format. ClearSeasonLedger walks
 * the ledger table too, which means that a field placed there is both saved and reset each season
 * unless it is excepted. The sponsorship pointers start on working arrays, and Initialise must run
 * to turn them to the saved ones.
 */
#include "model/FinanceController.h"

#include "model/RecordStream.h"

#include <string>

namespace {

using Field = FinanceController::NamedField;
// The field's name as the JSON form writes it, beside the field.
#define NAMED(field) Field{#field, &FinanceController::field}

// The budgets after the health, in the order of the record.
constexpr Field BudgetFields[] = {
    NAMED(_balance), NAMED(_wageBudget), NAMED(_devBudget), NAMED(_initialTransferBudget), NAMED(_transferBudget),
};

// The ledger integers from _lwCommercialIncome to _netWageChanges, in the order of the record.
constexpr Field LedgerFields[] = {
    NAMED(_lwCommercialIncome),
    NAMED(_lwCompetitionIncome),
    NAMED(_lwMerchIncome),
    NAMED(_lwSponsorshipIncome),
    NAMED(_twSponsorshipIncome),
    NAMED(_lwTVIncome),
    NAMED(_twTVIncome),
    NAMED(_lwGateIncome),
    NAMED(_lwTransferFeesIncome),
    NAMED(_lwOtherIncome),
    NAMED(_twMerchIncome),
    NAMED(_twGateIncome),
    NAMED(_homeGateReceiptsCollected),
    NAMED(_awayGateReceiptsCollected),
    NAMED(_neutralGateReceiptsCollected),
    NAMED(_netHomeGateReceiptsCollected),
    NAMED(_netAwayGateReceiptsCollected),
    NAMED(_netNeutralGateReceiptsCollected),
    NAMED(_twTransferFeesIncome),
    NAMED(_twCompetitionIncome),
    NAMED(_twOtherIncome),
    NAMED(_netCommercialIncome),
    NAMED(_netMerchIncome),
    NAMED(_netCompetitionIncome),
    NAMED(_netSponsorshipIncome),
    NAMED(_netTVIncome),
    NAMED(_netGateIncome),
    NAMED(_seasonTotalTicketPrice),
    NAMED(_netSeasonTotalTicketPrice),
    NAMED(_netTransferFeesIncome),
    NAMED(_netOtherIncome),
    NAMED(_lwDevCosts),
    NAMED(_lwTransferCosts),
    NAMED(_lwAgentCosts),
    NAMED(_lwWageCosts),
    NAMED(_lwWageFines),
    NAMED(_lwOtherWageCosts),
    NAMED(_lwOperatingCosts),
    NAMED(_lwStadCosts),
    NAMED(_lwCommercialCosts),
    NAMED(_lwTrainingCosts),
    NAMED(_lwAcademyCosts),
    NAMED(_twDevCosts),
    NAMED(_twTransferCosts),
    NAMED(_twAgentCosts),
    NAMED(_netDevCosts),
    NAMED(_netTransferCosts),
    NAMED(_netAgentCosts),
    NAMED(_netWageCosts),
    NAMED(_netOtherWageCosts),
    NAMED(_netOperatingCosts),
    NAMED(_netStadCosts),
    NAMED(_netCommercialCosts),
    NAMED(_netTrainingCosts),
    NAMED(_netAcademyCosts),
    NAMED(_witheldWages),
    NAMED(_witheldTransfer),
    NAMED(_netWageChanges),
};
// Stops the build if an entry is added or dropped by accident, since every integer after it in the
// record would shift by 4 bytes.
static_assert(std::size(LedgerFields) == 58, "the record holds 58 ledger integers");

// The integers after the sponsorship and advertising arrays, in record order.
constexpr Field TailFields[] = {
    NAMED(_remainingStadiumAdvertisingOffers),
    NAMED(_remainingStadiumNamingRightsOffers),
    NAMED(_remainingStadiumScoreboardPartnerOffers),
    NAMED(_remainingStadiumDigitalPartnerOffers),
    NAMED(_lastYearsRevenue),
    NAMED(_lastYearsNet),
    NAMED(_additionalBudgetFromFunds),
    NAMED(_seasonTicketSales),
};

// Last season's figures, between the ledger and the season-target bonus.
constexpr Field LastYearFields[] = {
    NAMED(_lastYearsTVRevenue),
    NAMED(_lastYearsSponsorshipRevenue),
    NAMED(_lastYearsGateReceipts),
    NAMED(_lastYearsMerchandiseRevenue),
    NAMED(_lastYearsCommercialSalesRevenue),
    NAMED(_lastYearsCompetitionIncome),
};

#undef NAMED

} // namespace

// These spans view constant tables with static storage, so they remain valid for the whole run and
// callers need not copy them.
std::span<const FinanceController::NamedField> FinanceController::Budgets() { return BudgetFields; }
std::span<const FinanceController::NamedField> FinanceController::Ledger() { return LedgerFields; }
std::span<const FinanceController::NamedField> FinanceController::LastYear() { return LastYearFields; }
std::span<const FinanceController::NamedField> FinanceController::Tail() { return TailFields; }

FinanceController::FinanceController()
{
    // Ids and expiry years use -1 for an empty slot, while revenue uses 0 so that empty slots add
    // nothing to a sum.
    _sponsorshipIds.fill(-1);
    _sponsorshipExpiryYears.fill(-1);
    _sponsorshipRevenueWeekly.fill(0);
    _stadiumAdvertisingIds.fill(-1);
    _stadiumAdvertisingRevenue.fill(0);

    m_workingSponsorshipIds.fill(-1);
    m_workingSponsorshipExpiryYears.fill(-1);
    m_workingSponsorshipRevenueWeekly.fill(0);
    // Until Initialise runs, access through these pointers reaches the working arrays and leaves
    // the saved ones untouched.
    sponsorshipIds = &m_workingSponsorshipIds;
    sponsorshipExpiryYears = &m_workingSponsorshipExpiryYears;
    sponsorshipRevenueWeekly = &m_workingSponsorshipRevenueWeekly;
}

void FinanceController::Initialise(Club* parentClub)
{
    _parentClub = parentClub;
    // Switches the pointers to the arrays that Serialise stores. Values already put in the working
    // arrays are not copied over.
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
    // The same calls read and write, depending on the stream's mode, so both directions share one
    // layout. Moving a line here changes the format and makes existing records unreadable.
    s.SByte(_financialHealth);
    for (const Field& f : BudgetFields) s.Int32(this->*f.field);
    s.Float(_tvMoney);
    s.Float(_supplementaryMoney);
    for (const Field& f : LedgerFields) s.Int32(this->*f.field);
    for (const Field& f : LastYearFields) s.Int32(this->*f.field);
    s.Bool(_payHitSeasonTargetBonus);
    // The arrays follow one another whole: all ids, then all expiry years, then all weekly
    // revenues, not slot by slot.
    for (auto* values : {&_sponsorshipIds, &_sponsorshipExpiryYears, &_sponsorshipRevenueWeekly})
        s.Each(*values, [](RecordStream& e, int32_t& v) { e.Int32(v); });
    for (auto* values : {&_stadiumAdvertisingIds, &_stadiumAdvertisingRevenue})
        s.Each(*values, [](RecordStream& e, int32_t& v) { e.Int32(v); });
    for (const Field& f : TailFields) s.Int32(this->*f.field);
}

// CalculateBudgets calls this after copying last season's figures. The balance, the budgets and
// those copies sit in other tables and are not touched. _netWageChanges is in the ledger, so moves
// between the budgets end with the season.
void FinanceController::ClearSeasonLedger()
{
    for (const Field& f : LedgerFields) {
        const auto field = f.field;
        // These four carry over into the new season. _witheldTransfer is not among them, so
        // withheld transfer money is released here while withheld wages stay.
        if (field == &FinanceController::_twSponsorshipIncome || field == &FinanceController::_twTVIncome ||
            field == &FinanceController::_lwWageFines || field == &FinanceController::_witheldWages)
            continue;
        this->*field = 0;
    }
}
