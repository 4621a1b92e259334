/*
 * Pins the binary layout of a finance record: 470 bytes without padding, starting with a signed
 * byte and made up mostly of 32-bit integers, with two floats and a flag among them. Two tables of
 * member pointers describe single integers, and FillDistinct writes known values through them
 * before a controller is serialized. One test looks for those values at fixed offsets; other tests
 * read the bytes back, cut them short or write through the bound sponsorship arrays. A field
 * inserted into the record shifts the offsets behind it, so the tables and the literal offsets
 * have to change together.
 */
#include "model/FinanceController.h"

#include "RecordBytes.h"

#include <gtest/gtest.h>

namespace {

using Field = int32_t FinanceController::*;

// The ledger integers from offset 29, four bytes each, in the documented order.
const Field LedgerInRecordOrder[] = {
    &FinanceController::_lwCommercialIncome, &FinanceController::_lwCompetitionIncome,
    &FinanceController::_lwMerchIncome, &FinanceController::_lwSponsorshipIncome,
    &FinanceController::_twSponsorshipIncome, &FinanceController::_lwTVIncome, &FinanceController::_twTVIncome,
    &FinanceController::_lwGateIncome, &FinanceController::_lwTransferFeesIncome, &FinanceController::_lwOtherIncome,
    &FinanceController::_twMerchIncome, &FinanceController::_twGateIncome,
    &FinanceController::_homeGateReceiptsCollected, &FinanceController::_awayGateReceiptsCollected,
    &FinanceController::_neutralGateReceiptsCollected, &FinanceController::_netHomeGateReceiptsCollected,
    &FinanceController::_netAwayGateReceiptsCollected, &FinanceController::_netNeutralGateReceiptsCollected,
    &FinanceController::_twTransferFeesIncome, &FinanceController::_twCompetitionIncome,
    &FinanceController::_twOtherIncome, &FinanceController::_netCommercialIncome,
    &FinanceController::_netMerchIncome, &FinanceController::_netCompetitionIncome,
    &FinanceController::_netSponsorshipIncome, &FinanceController::_netTVIncome, &FinanceController::_netGateIncome,
    &FinanceController::_seasonTotalTicketPrice, &FinanceController::_netSeasonTotalTicketPrice,
    &FinanceController::_netTransferFeesIncome, &FinanceController::_netOtherIncome,
    &FinanceController::_lwDevCosts, &FinanceController::_lwTransferCosts, &FinanceController::_lwAgentCosts,
    &FinanceController::_lwWageCosts, &FinanceController::_lwWageFines, &FinanceController::_lwOtherWageCosts,
    &FinanceController::_lwOperatingCosts, &FinanceController::_lwStadCosts, &FinanceController::_lwCommercialCosts,
    &FinanceController::_lwTrainingCosts, &FinanceController::_lwAcademyCosts, &FinanceController::_twDevCosts,
    &FinanceController::_twTransferCosts, &FinanceController::_twAgentCosts, &FinanceController::_netDevCosts,
    &FinanceController::_netTransferCosts, &FinanceController::_netAgentCosts, &FinanceController::_netWageCosts,
    &FinanceController::_netOtherWageCosts, &FinanceController::_netOperatingCosts,
    &FinanceController::_netStadCosts, &FinanceController::_netCommercialCosts,
    &FinanceController::_netTrainingCosts, &FinanceController::_netAcademyCosts, &FinanceController::_witheldWages,
    &FinanceController::_witheldTransfer, &FinanceController::_netWageChanges,
};

// Pairs a member with the offset of its first byte, for the single integers that lie outside the
// ledger run.
struct PlacedField {
    Field field;
    size_t offset;
};

// The gaps between these offsets belong to other fields: 21 to 28 hold the two floats, 29 to 260
// the 58 ledger integers (29 + 58 * 4 = 261), 285 the bonus flag and 286 to 437 the slot arrays.
// The last integer starts at 466, which ends the record at 470.
const PlacedField PlacedInRecord[] = {
    {&FinanceController::_balance, 1},
    {&FinanceController::_wageBudget, 5},
    {&FinanceController::_devBudget, 9},
    {&FinanceController::_initialTransferBudget, 13},
    {&FinanceController::_transferBudget, 17},
    {&FinanceController::_lastYearsTVRevenue, 261},
    {&FinanceController::_lastYearsSponsorshipRevenue, 265},
    {&FinanceController::_lastYearsGateReceipts, 269},
    {&FinanceController::_lastYearsMerchandiseRevenue, 273},
    {&FinanceController::_lastYearsCommercialSalesRevenue, 277},
    {&FinanceController::_lastYearsCompetitionIncome, 281},
    {&FinanceController::_remainingStadiumAdvertisingOffers, 438},
    {&FinanceController::_remainingStadiumNamingRightsOffers, 442},
    {&FinanceController::_remainingStadiumScoreboardPartnerOffers, 446},
    {&FinanceController::_remainingStadiumDigitalPartnerOffers, 450},
    {&FinanceController::_lastYearsRevenue, 454},
    {&FinanceController::_lastYearsNet, 458},
    {&FinanceController::_additionalBudgetFromFunds, 462},
    {&FinanceController::_seasonTicketSales, 466},
};

// Every saved field gets a value of its own, so a field written in the wrong place shows.
void FillDistinct(FinanceController& f)
{
    f._financialHealth = 4;
    // Starts below zero so that the sign has to survive too: the balance becomes -500000 + 1009 =
    // -498991 and the last of the 19 fields -480829.
    int32_t next = -500000;
    for (const auto& placed : PlacedInRecord) f.*placed.field = next += 1009;
    // The ledger values run from 1017 to 1000 + 58 * 17 = 1986, clear of the negative range used
    // above.
    next = 1000;
    for (Field field : LedgerInRecordOrder) f.*field = next += 17;
    // Both numbers are exact in a 32-bit float, so their raw bytes can be compared without
    // allowing for rounding.
    f._tvMoney = 1234567.5f;
    f._supplementaryMoney = -0.25f;
    f._payHitSeasonTargetBonus = true;
    for (int i = 0; i < FinanceController::SponsorshipSlots; ++i) {
        f._sponsorshipIds[i] = i == 2 ? -1 : 300 + i;
        f._sponsorshipExpiryYears[i] = i == 2 ? -1 : 2021 + i;
        f._sponsorshipRevenueWeekly[i] = 5000 * (i + 1);
    }
    for (int i = 0; i < FinanceController::AdvertisingSlots; ++i) {
        // Slots 0, 3, 6 and 9 are vacant yet still get a revenue, so the two arrays must be stored
        // independently of each other.
        f._stadiumAdvertisingIds[i] = i % 3 == 0 ? -1 : 700 + i;
        f._stadiumAdvertisingRevenue[i] = 90000 + i;
    }
    // This field is not part of the record: the read-back test expects 0 here, not 777.
    f._loanedOutWages = 777;
}

} // namespace

TEST(FinanceControllerRecord, NewControllerHasVacantSlots)
{
    FinanceController f;
    for (int i = 0; i < FinanceController::SponsorshipSlots; ++i) {
        EXPECT_EQ(f._sponsorshipIds[i], -1);
        EXPECT_EQ(f._sponsorshipExpiryYears[i], -1);
        EXPECT_EQ(f._sponsorshipRevenueWeekly[i], 0);
        // The working arrays start out vacant as well, although nothing has bound them to the
        // saved ones yet.
        EXPECT_EQ((*f.sponsorshipIds)[i], -1);
    }
    for (int i = 0; i < FinanceController::AdvertisingSlots; ++i) {
        EXPECT_EQ(f._stadiumAdvertisingIds[i], -1);
        EXPECT_EQ(f._stadiumAdvertisingRevenue[i], 0);
    }
    EXPECT_EQ(f._balance, 0);
    EXPECT_EQ(f._financialHealth, 0);
}

TEST(FinanceControllerRecord, FieldsSitAtTheirDocumentedOffsets)
{
    FinanceController f;
    FillDistinct(f);
    const std::vector<uint8_t> bytes = f.Serialize();
    // Fatal on purpose, because the checks below index up to byte 469.
    ASSERT_EQ(bytes.size(), 470u);

    EXPECT_EQ(bytes[0], 4);
    for (const auto& placed : PlacedInRecord) EXPECT_EQ(Int32At(bytes, placed.offset), f.*placed.field) << placed.offset;
    // Entry i starts at 29 + 4 * i, so the order of the table is itself under test; the last
    // entry, index 57, lies at 257.
    for (size_t i = 0; i < std::size(LedgerInRecordOrder); ++i)
        EXPECT_EQ(Int32At(bytes, 29 + 4 * i), f.*LedgerInRecordOrder[i]) << "ledger field " << i;
    EXPECT_EQ(RecordBytes().F32(1234567.5f).bytes, std::vector<uint8_t>(bytes.begin() + 21, bytes.begin() + 25));
    EXPECT_EQ(RecordBytes().F32(-0.25f).bytes, std::vector<uint8_t>(bytes.begin() + 25, bytes.begin() + 29));
    EXPECT_EQ(bytes[285], 1);
    // Three arrays of six integers follow one another, 24 bytes apart: the expiry year of slot 2,
    // for example, is at 310 + 8 = 318.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Int32At(bytes, 286 + 4 * i), f._sponsorshipIds[i]);
        EXPECT_EQ(Int32At(bytes, 310 + 4 * i), f._sponsorshipExpiryYears[i]);
        EXPECT_EQ(Int32At(bytes, 334 + 4 * i), f._sponsorshipRevenueWeekly[i]);
    }
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Int32At(bytes, 358 + 4 * i), f._stadiumAdvertisingIds[i]);
        EXPECT_EQ(Int32At(bytes, 398 + 4 * i), f._stadiumAdvertisingRevenue[i]);
    }
}

TEST(FinanceControllerRecord, ReadsBackEverySavedFieldAtAnyVersion)
{
    FinanceController original;
    FillDistinct(original);
    // Read as unsigned, this byte would come back as 253.
    original._financialHealth = -3;  // a signed byte
    const std::vector<uint8_t> record = original.Serialize();

    // Two bytes of something else in front: the reader starts where it is told.
    std::vector<uint8_t> data(2 + record.size(), 0xAA);
    std::copy(record.begin(), record.end(), data.begin() + 2);
    for (int version = 1; version <= 6; ++version) {
        FinanceController read;
        // The result is the position after the record, not its length, so a caller can go on
        // reading from 472.
        EXPECT_EQ(read.Deserialize(data, 2, version), 2 + 470);
        // One comparison covers all the saved bytes, but a mistake shared by writer and reader
        // would cancel out here; the offset test is what catches that.
        EXPECT_EQ(read.Serialize(), record);
        EXPECT_EQ(read._financialHealth, -3);
        EXPECT_EQ(read._loanedOutWages, 0);
        EXPECT_EQ(read._sponsorshipIds[2], -1);
        EXPECT_FLOAT_EQ(read._tvMoney, 1234567.5f);
        EXPECT_TRUE(read._payHitSeasonTargetBonus);
    }
}

TEST(FinanceControllerRecord, InitialiseBindsTheWorkingSponsorshipArraysToTheSavedOnes)
{
    FinanceController f;
    (*f.sponsorshipIds)[0] = 55;  // before binding, the working arrays are separate
    EXPECT_EQ(f._sponsorshipIds[0], -1);

    // Binding needs no club. From here on the pointers lead to the saved arrays, so a write
    // through them shows up in the record without a copying step.
    f.Initialise(nullptr);
    (*f.sponsorshipIds)[1] = 66;
    (*f.sponsorshipExpiryYears)[1] = 2024;
    (*f.sponsorshipRevenueWeekly)[1] = 1500;
    EXPECT_EQ(f._sponsorshipIds[1], 66);
    EXPECT_EQ(f._sponsorshipExpiryYears[1], 2024);
    EXPECT_EQ(f._sponsorshipRevenueWeekly[1], 1500);
    EXPECT_EQ(Int32At(f.Serialize(), 286 + 4), 66);
}

TEST(FinanceControllerRecord, ShortRecordIsAnErrorAndLeavesTheControllerAlone)
{
    FinanceController original;
    FillDistinct(original);
    const std::vector<uint8_t> record = original.Serialize();
    // Each shortened record is read into a new controller, so one attempt cannot influence the
    // next.
    ExpectEveryPrefixIsRecordError(record, [](const std::vector<uint8_t>& data) {
        FinanceController f;
        f.Deserialize(data, 0, 6);
    });

    FinanceController untouched;
    // 469 of the 470 bytes. Health and balance come first in the record, so a reader that stored
    // fields as it went would leave 4 and -498991 behind before it failed.
    const std::vector<uint8_t> cut(record.begin(), record.end() - 1);
    EXPECT_THROW(untouched.Deserialize(cut, 0, 6), RecordError);
    EXPECT_EQ(untouched._balance, 0);
    EXPECT_EQ(untouched._financialHealth, 0);
}
