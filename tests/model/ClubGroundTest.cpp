/*
 * Checks what a club's ground can hold, what it costs to enlarge and how it is rated. A single
 * stored stadium level encodes both the stadium tier and the seating tier, five seating steps to
 * each of seven tiers, and the capacity, upgrade and rating methods all work from it. Some of
 * these methods also write the level back when it is out of range, so the order of calls matters
 * in several tests.
 */
#include "ClubTestWorld.h"

#include "host/core/Log.h"
#include "model/ConstructionJob.h"

#include <gtest/gtest.h>

namespace {

// Finance with a chosen remaining transfer budget.
class BudgetFinance : public FinanceController {
public:
    // The expectation makes a test fail if the club asks for a budget that still includes withheld
    // money.
    int32_t GetRemainingTransferBudget(bool excludeWitheld) const override
    {
        EXPECT_TRUE(excludeWitheld);
        return remaining;
    }
    int32_t remaining = 0;
};

class ClubGroundTest : public ::testing::Test {
protected:
    // The world has to be declared before the reference, because members are initialised in order
    // of declaration and club is taken from world.
    ClubWorld world;
    Club& club = *world.club;

    void SeatingJob() { world.user().RegisterConstructionJob(ConstructionJob(club._clubID, ConstructionType::seating, 30, 13, false)); }
};

TEST_F(ClubGroundTest, TheCapacityTableAndItsBadLevels)
{
    // Entry n - 1 is the capacity of level n. The last five levels are all 120,000, so seating
    // steps in the top tier add no seats.
    const int32_t expected[35] = {1000,  2000,  3000,  4000,  5000,  6000,  7500,  9000,  10500,  12000,  13000,  15500,
                                  18000, 20500, 23000, 24000, 27500, 31000, 34500, 38000, 39000,  43500,  48000,  52500,
                                  57000, 58000, 68000, 78000, 88000, 98000, 120000, 120000, 120000, 120000, 120000};
    for (int level = 1; level <= 35; ++level) EXPECT_EQ(Club::GetCapacity(level), expected[level - 1]) << level;
    // Tier and seating combine as (tier - 1) * 5 + seating, so tier 3 with seating 2 is level 12,
    // which holds 15,500.
    EXPECT_EQ(Club::GetCapacity(3, 2), 15500);
    for (int bad : {0, -1, 36, 100}) {
        host::Log::ResetCounts();
        EXPECT_EQ(Club::GetCapacity(bad), 0) << bad;
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Invalid stadium level") << bad;
    }

    club._stadiumLevel = 40;
    // This has to be asked before the tier, since GetStadiumTier writes the lowered level back
    // into the club.
    EXPECT_EQ(club.GetCapacity(false), 0) << "the capacity does not lower a stored level";
    EXPECT_EQ(club.GetStadiumTier(), 7);
    EXPECT_EQ(club._stadiumLevel, 35) << "the tier does";
}

TEST_F(ClubGroundTest, SeatingWorksTakeAFifthOfTheCapacityForMatches)
{
    club._stadiumLevel = 12;
    SeatingJob();
    // The argument asks for the capacity on match days: 15,500 less a fifth is 12,400. Only a
    // seating job lowers it; once the same job becomes a stadium job the full figure returns.
    EXPECT_EQ(club.GetCapacity(true), 12400);
    EXPECT_EQ(club.GetCapacity(false), 15500);
    world.user().constructionJobs.front()._jobType = ConstructionType::stadium;
    EXPECT_EQ(club.GetCapacity(true), 15500);
}

TEST_F(ClubGroundTest, NewStadiumAndSeatingTiers)
{
    struct Case {
        int level;
        int newTier;
        int seating;
        int expectedLevel;
        int32_t expectedFanbase;
    };
    // A move to a higher tier adds 5% to the fanbase, while a change of seating within the tier
    // adds nothing. A request below the present level is ignored, as with level 3 asked for
    // seating 1. Level 30 going to tier 7 lands on 35 and not on 31, because the top tier counts
    // as fully seated at once.
    const Case cases[] = {
        {4, 2, 1, 6, 1050000}, {1, 1, 3, 3, 1000000}, {3, 1, 1, 3, 1000000}, {30, 7, 1, 35, 1050000},
        {40, 7, 2, 35, 1000000},  // a damaged level above 35 is the top tier already
        {4, 4, 1, 16, 1050000},   // several tiers at once: the fans grow once
    };
    for (const Case& c : cases) {
        club._stadiumLevel = static_cast<int8_t>(c.level);
        club._fanbase = 1000000;
        club.SetStadiumTier(c.newTier, c.seating);
        EXPECT_EQ(club._stadiumLevel, c.expectedLevel) << c.level << " to " << c.newTier;
        EXPECT_EQ(club._fanbase, c.expectedFanbase) << c.level << " to " << c.newTier;
    }
    struct SeatCase {
        int level;
        int seating;
        int expectedLevel;
    };
    // The seating tier is set within the present stadium tier: level 11 is in tier 3, so seating 3
    // gives 10 + 3 = 13. Asking level 13 for seating 2 leaves it alone.
    for (const SeatCase& c : {SeatCase{11, 3, 13}, SeatCase{13, 2, 13}, SeatCase{34, 5, 35}, SeatCase{6, 5, 10}}) {
        club._stadiumLevel = static_cast<int8_t>(c.level);
        club.SetSeatingTier(c.seating);
        EXPECT_EQ(club._stadiumLevel, c.expectedLevel) << c.level;
    }
}

TEST_F(ClubGroundTest, UpgradeOffersAndCosts)
{
    for (auto [tier, cost] : {std::pair{2, 5000000}, {3, 26000000}, {4, 82000000}, {5, 200000000}, {6, 415000000}, {7, 0}})
        EXPECT_EQ(Club::GetNewStadiumCost(tier), cost) << tier;

    // Both start at -1 so that the zeros below prove they are written even when no upgrade is
    // offered.
    int32_t seats = -1;
    int32_t cost = -1;
    club._stadiumLevel = 35;
    EXPECT_FALSE(club.CanUpgradeSeating(seats, cost));
    EXPECT_FALSE(club.CanUpgradeStadium());
    EXPECT_EQ(seats, 0);
    EXPECT_EQ(cost, 0);
    // Level 30 is the last seating step of tier 6, so only a new stadium is left.
    club._stadiumLevel = 30;
    EXPECT_FALSE(club.CanUpgradeSeating(seats, cost));
    EXPECT_TRUE(club.CanUpgradeStadium());
    club._stadiumLevel = 29;
    EXPECT_TRUE(club.CanUpgradeSeating(seats, cost));
    // The seats are the difference between two levels of the table: 98,000 - 88,000.
    EXPECT_EQ(seats, 10000);
    EXPECT_EQ(cost, 6000000);

    club._stadiumLevel = 12;  // stadium tier 3, seating 2
    club.GetSeatingUpgradeDetails(4, seats, cost);
    EXPECT_EQ(seats, 5000);
    EXPECT_EQ(cost, 6000000);
    // Fewer seats than now give a negative difference, 13,000 - 15,500, but the cost stays
    // positive at 3,000,000 for each step in this tier.
    club.GetSeatingUpgradeDetails(1, seats, cost);
    EXPECT_EQ(seats, -2500);
    EXPECT_EQ(cost, 3000000);
    club.GetSeatingUpgradeDetails(2, seats, cost);
    EXPECT_EQ(seats, 0);
    EXPECT_EQ(cost, 0);

    club._trainingLevel = 2;
    club._youthLevel = 3;
    club._medicalLevel = 1;
    club._fitnessLevel = 4;
    club._facilitiesLevel = 2;
    EXPECT_EQ(club.GetTrainingGroundUpgradeCost(), 1600000);
    EXPECT_EQ(club.GetAcademyUpgradeCost(), 2700000);
    EXPECT_EQ(club.GetMedicalUpgradeCost(), 900000);
    EXPECT_EQ(club.GetFitnessUpgradeCost(), 3600000);
    EXPECT_EQ(club.GetFacilitiesUpgradeCost(), 1900000) << "1,860,000 to its significant figure";
}

TEST_F(ClubGroundTest, AffordableUpgradesAreTestedInTheirOrder)
{
    auto finance = std::make_unique<BudgetFinance>();
    // The reference is taken before the move, because the pointer is empty afterwards. The club
    // owns the object from then on, and the test keeps steering it through the reference.
    BudgetFinance& budget = *finance;
    club._financeController = std::move(finance);
    club._stadiumLevel = 15;  // tier 3, seating full
    club._trainingLevel = 3;
    club._youthLevel = 3;
    club._facilitiesLevel = 3;
    club._medicalLevel = 2;  // the medical upgrade costs 1,800,000
    budget.remaining = 1800000;
    EXPECT_FALSE(club.CanAffordUpgrade()) << "only below the budget counts";
    // One unit above the medical cost is enough, which shows that the comparison is strict.
    budget.remaining = 1800001;
    EXPECT_TRUE(club.CanAffordUpgrade());
    club._medicalLevel = 3;
    club._fitnessLevel = 0;
    EXPECT_FALSE(club.CanAffordUpgrade()) << "the fitness facilities are not tested";
    club._stadiumLevel = 14;  // seating 4: the fifth costs 3,000,000
    EXPECT_FALSE(club.CanAffordUpgrade());
    budget.remaining = 3000001;
    EXPECT_TRUE(club.CanAffordUpgrade());
}

TEST_F(ClubGroundTest, RevenuePerHeadAndTheRatingTexts)
{
    club._facilitiesLevel = 4;
    EXPECT_EQ(club.GetMatchdayRevenuePerHead(), 0.0f) << "no commercial manager yet";
    world.Hire(StaffType::CommercialManager, 80);
    EXPECT_FLOAT_EQ(club.GetMatchdayRevenuePerHead(), 8.0f);
    // A level passed in replaces the club's own facilities level. The revenue follows it in
    // proportion, so half of level 4 gives half of 8.0.
    EXPECT_FLOAT_EQ(club.GetMatchdayRevenuePerHead(2), 4.0f);

    // Capacity 20,500 (level 14); a computer club's fans want 0.0225 of the fanbase.
    club._stadiumLevel = 14;
    struct Case {
        int32_t fanbase;
        const char* rating;
    };
    // The fans want about 19,500, 18,000 and 41,000 seats against 20,500. A thousand spare seats
    // rate as Excellent, 2,500 spare as Adequate, and a demand just over twice the capacity as
    // Inadequate.
    for (const Case& c : {Case{866667, "Excellent"}, Case{800000, "Adequate"}, Case{1822223, "Inadequate"}}) {
        club._fanbase = c.fanbase;
        EXPECT_EQ(club.GetStadiumRatingString(false), c.rating) << c.fanbase;
    }
    EXPECT_EQ(club.GetStadiumRatingString(true), "The board rates the stadium as Inadequate");
    // The fanbase is still the last one of the loop, so about 41,000 wanted seats now meet
    // 120,000. Rating the stadium also writes the level back as 35.
    club._stadiumLevel = 40;  // rated as the largest stadium, 120,000 seats
    EXPECT_EQ(club.GetStadiumRatingString(false), "Adequate");
    EXPECT_EQ(club._stadiumLevel, 35);
    club._stadiumLevel = 14;

    club._facilitiesLevel = 3;
    club._trainingLevel = 2;
    club._youthLevel = 4;
    EXPECT_EQ(club.GetStadiumFacilitiesRatingString(false), "Adequate");
    EXPECT_EQ(club.GetTrainingGroundRatingString(false), "Inadequate");
    EXPECT_EQ(club.GetAcademyRatingString(false), "Adequate");
    // Here the rating stays a bare word even with true, unlike the stadium rating above, which
    // becomes a full sentence.
    EXPECT_EQ(club.GetFitnessFacilitiesRatingString(true), "Adequate");
    EXPECT_EQ(club.GetMedicalFacilitiesRatingString(false), "Adequate");
}

} // namespace
