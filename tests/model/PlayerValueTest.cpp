// A player's price and pay: valuation, fees, minimum wage, rounding and the clubs he is drawn to.
#include "ClubTestWorld.h"

#include "model/Player.h"
#include "model/Utils.h"
#include "simulation/GameController.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test starts from the same first-string player of 31, overall 70 and potential 74, at a club
// rated 72, then changes just the inputs its rule depends on. The worked numbers in the tests rest
// on these values, so changing one here shifts many expected results.
class PlayerValueTest : public ::testing::Test {
protected:
    PlayerValueTest()
    {
        world.club->_clubRating = 72;
        // Health 3: the average wage is the budget over (31 - 3 + 7) * 52 = 1,820 shares.
        FinanceController& finance = world.club->GetFinanceController();
        finance._financialHealth = 3;
        // 1,820,000 over 1,820 shares makes the average wage exactly 1,000.
        finance._wageBudget = 1820000;
        player._clubID = world.club->_clubID;
        player._currentClub = world.club;
        player._squadStatus = SquadStatus::FirstString;
        SetPlayer(70, 74, 31);
    }

    // Gives the player new ratings and an age on the current game date, so a test that moves the
    // date must do so before calling this.
    void SetPlayer(float overall, float potential, int age)
    {
        player._overall = overall;
        player._potential = potential;
        // The birthday lies ten days back, so the age is already reached and a leap day cannot tip
        // the day-of-year comparison in GetAge.
        player._dateOfBirth = DateManager::gameDate.AddYears(-age).AddDays(-10).ToString();
        // The player keeps his parsed birth date, so without clearing this flag a second SetPlayer
        // would change the text but not the age.
        player._dobInitialised = false;
    }

    ClubWorld world;
    Player player;
};

TEST_F(PlayerValueTest, ValuationFollowsTheSquadStatus)
{
    // f = max((70 - 72) * 0.06 + 1 - 0.1, 0.04) * 0.9 = 0.702; prospects use (2 O + P) / 3.
    struct Case {
        SquadStatus status;
        double unrounded;
    } cases[] = {
        {SquadStatus::FirstString, 0.702 * 70 * 1000 * 8},  // 393,120
        {SquadStatus::Reserves, 0.702 * 70 * 1000 * 6},
        {SquadStatus::Surplus, 0.702 * 70 * 1000 * 5},
        // f = ((214 / 3 - 72) * 0.03 + 1) * 0.9 = 0.882, no star or age term.
        {SquadStatus::Prospects, 0.882 * (214 / 3.0) * 1000 * 4},
    };
    for (const Case& c : cases) {
        // Only the status changes between cases. It picks the multiplier, 8, 6, 5 or 4, and
        // prospects also switch to the blended rating 214 / 3 = 71.33.
        player._squadStatus = c.status;
        // The expected value drops the fraction before rounding, the order these figures need to
        // match: 393,120 becomes 390,000.
        EXPECT_EQ(player.GetGenericPlayerValuation(), static_cast<int32_t>(Utils::RoundToSignificantFigure(std::trunc(c.unrounded))))
            << static_cast<int>(c.status);
    }
    EXPECT_EQ(Utils::RoundToSignificantFigure(393120), 390000);
    player._squadStatus = SquadStatus::FirstString;
    EXPECT_EQ(player.GetGenericPlayerValuation(), 390000);

    // Without a current club there is no club rating to compare him with, and the valuation is 0.
    player._currentClub = nullptr;
    EXPECT_EQ(player.GetGenericPlayerValuation(), 0);
}

TEST_F(PlayerValueTest, AnUnassessedPlayerIsAssessedByHisClubFirst)
{
    // Not on his club's list: the assessment leaves him without a status, and without a fee.
    player._squadStatus = SquadStatus::None;
    // Asking for a fee triggers the assessment when the status is None. He is missing from
    // _allPlayers, so the status stays None and the fee is 0.
    EXPECT_EQ(player.GetMinTransferFee(false), 0) << "still unassessed: no fee";
    EXPECT_EQ(player._squadStatus, SquadStatus::None);

    // On the list of a club with a manager: valued by the status the club gives him.
    world.club->_squad._allPlayers = {&player};
    world.Hire(StaffType::Manager, 60);
    // This call has a side effect: it gives the player a status before valuing him. The second
    // call below finds that status set and must return the same amount.
    const int32_t valuation = player.GetGenericPlayerValuation();
    ASSERT_NE(player._squadStatus, SquadStatus::None);
    EXPECT_GT(valuation, 0);
    EXPECT_EQ(player.GetGenericPlayerValuation(), valuation);
}

TEST_F(PlayerValueTest, MinimumFeeListedAndUnlisted)
{
    // Q = (70 + 148) / 3 - 72; below the club: f = (Q * 0.06 + 1 - 0.1) * 0.9.
    const double f = (((70 + 2 * 74) / 3.0 - 72) * 0.06 + 0.9) * 0.9;
    auto rounded = [](double fee) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(std::trunc(fee))); };
    // Unlisted, the potential counts twice: 0.846 * 72.67 * 8,000 = 491,808 before rounding.
    // Listed, on the next line, it counts once with a smaller multiplier: 0.846 * 72 * 6,000 =
    // 365,472.
    EXPECT_EQ(player.GetMinTransferFee(false), rounded(f * (70 + 2 * 74) / 3.0 * 1000 * 8));
    EXPECT_EQ(player.GetMinTransferFee(true), rounded(f * (70 + 74) / 2.0 * 1000 * 6));
    player._squadStatus = SquadStatus::Surplus;
    EXPECT_EQ(player.GetMinTransferFee(true), rounded(f * 70 * 1000 * 3.5)) << "surplus always uses the overall";

    // A star (rounded overall above 84): capped factor 1.3 * 0.9 and the star factor 1.8.
    player._squadStatus = SquadStatus::FirstString;
    SetPlayer(85, 85, 25);
    EXPECT_EQ(player.GetMinTransferFee(false), 1400000);  // 1.8 * 1.17 * 85 * 1000 * 8 = 1,432,080

    // For an unlisted player UpdateValue stores the unlisted minimum fee as his value. Once he is
    // listed it must leave the field alone, which the otherwise impossible price of 5 makes
    // visible.
    player.UpdateValue();
    EXPECT_EQ(player._listedValue, 1400000);
    player._transferState = Player::kListed;
    player._listedValue = 5;
    player.UpdateValue();
    EXPECT_EQ(player._listedValue, 5) << "a listed player keeps his asking price";
}

TEST_F(PlayerValueTest, WorthToABuyingClubByAge)
{
    // Top term 1/6; at 31, e = max(0 * 0.07 - 0.1, -0.96) and m = 5.5; at 20, r = 72 and e = 0.
    EXPECT_EQ(player.GetBaseValueToClub(world.club), 357000);
    SetPlayer(70, 74, 20);
    EXPECT_EQ(player.GetBaseValueToClub(world.club), 444000);
    EXPECT_EQ(player.GetBaseValueToClub(nullptr), 0);
}

TEST_F(PlayerValueTest, SmallestAcceptedFeeFollowsTheContractLeft)
{
    const int32_t fee = player.GetMinTransferFee(false);
    struct Case {
        int monthsLeft;
        double k;
    } cases[] = {{0, 0.5}, {12, 0.75}, {24, 1.0}, {60, 1.25}};
    for (const Case& c : cases) {
        // Months are counted as thirty days plus five spare days, so 12 gives 365 days and 60
        // gives 1,805. The less time is left, the smaller the share of the fee the club holds out
        // for, from 1.25 down to 0.5.
        player._contractEndDate = DateManager::gameDate.AddDays(c.monthsLeft * 30 + 5);
        EXPECT_EQ(player.GetMinFeeThatTheClubWillAccept(), Player::RoundWage(c.k * fee)) << c.monthsLeft;
    }
    // The 60-month contract of the last case still applies and would ask for 1.25 times the fee.
    // The asking price of 1,000 is lower, so it caps the result.
    player._transferState = Player::kListed;
    player._listedValue = 1000;
    EXPECT_EQ(player.GetMinFeeThatTheClubWillAccept(), 1000) << "never above his asking price";
}

TEST_F(PlayerValueTest, StarPlayers)
{
    struct Case {
        float overall;
        int clubRating;
        // Two routes lead to star status: an overall of 85 at a club rated 90, or five points
        // above the club, 77 against 72. The overall is compared unrounded, as 84.9 fails although
        // it would round to 85.
        bool star;
    } cases[] = {{85.0f, 90, true}, {84.9f, 90, false}, {77.0f, 72, true}, {76.9f, 72, false}};
    for (const Case& c : cases) {
        world.club->_clubRating = c.clubRating;
        player._overall = c.overall;
        EXPECT_EQ(player.IsStarPlayer(), c.star) << c.overall;
    }
    player._currentClub = nullptr;
    EXPECT_FALSE(player.IsStarPlayer());
}

TEST_F(PlayerValueTest, MinimumWageByOverall)
{
    struct Case {
        float overall;
        // The wage has a floor of 250 and a ceiling of 120,000 that 88 and 99 share. It steps from
        // 49,000 to 60,000 between 81.9 and 82, so the border belongs to the higher band.
        double wage;
    } cases[] = {{40.0f, 250}, {81.9f, 49000}, {82.0f, 60000}, {88.0f, 120000}, {99.0f, 120000}};
    for (const Case& c : cases) {
        player._overall = c.overall;
        EXPECT_NEAR(player.GetMinimumWage(), c.wage, 0.01) << c.overall;
    }
}

TEST_F(PlayerValueTest, ADamagedRatingWritesNoGarbageMoney)
{
    // Converting NaN to an integer is undefined behaviour in C++, so it has to be caught before
    // the cast. The fees then fall to 0 and the minimum wage to its floor of 250.
    player._overall = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(player.GetGenericPlayerValuation(), 0);
    EXPECT_EQ(player.GetMinTransferFee(false), 0);
    EXPECT_EQ(player.GetBaseValueToClub(world.club), 0);
    EXPECT_EQ(player.GetMinimumWage(), 250.0);
    // Starting at -1 shows that the call really writes both results even with a damaged rating; an
    // early return would leave them negative.
    int32_t agent = -1, minWage = -1;
    player.GetNewMinimumAndAgentDemands(world.club, agent, minWage);
    EXPECT_GE(agent, 0);
    EXPECT_GE(minWage, 0);

    player._overall = 70.0f;
    // Infinity passes through the arithmetic as a huge fee, not as NaN, so it ends at the upper
    // limit instead of at 0.
    player._potential = std::numeric_limits<float>::infinity();
    EXPECT_EQ(player.GetMinTransferFee(false), INT32_MAX) << "clamped, not wrapped";
}

TEST(PlayerWageRounding, TiesGoToTheEvenMultipleOfFifty)
{
    struct Case {
        double wage;
        // 125 / 50 is 2.5 and goes to 2, giving 100, while 175 / 50 is 3.5 and goes to 4, giving
        // 200. 126 is no tie and goes to the nearest multiple, 150. An amount beyond 32 bits stops
        // at INT32_MAX.
        int32_t rounded;
    } cases[] = {{125, 100}, {175, 200}, {126, 150}, {0, 0}, {1e12, INT32_MAX}};
    for (const Case& c : cases) EXPECT_EQ(Player::RoundWage(c.wage, 1000), c.rounded) << c.wage;
}

TEST_F(PlayerValueTest, DemandsStartFromTheRightBase)
{
    // The second club has the same rating and finances as the first, so the modifier differs only
    // through the player's relation to the club that asks.
    Club other;
    other._clubID = 8;
    other._clubRating = 72;
    other.GetFinanceController()._wageBudget = 1820000;
    other.GetFinanceController()._financialHealth = 3;
    int32_t agent = 0, minWage = 0;

    // The call returns its amounts through the two reference arguments and also leaves the
    // modifier it used in baseRatingModifier, which the checks read.
    player.GetNewMinimumAndAgentDemands(world.club, agent, minWage);
    EXPECT_FLOAT_EQ(player.baseRatingModifier, 1.1f) << "renewal";
    EXPECT_GT(minWage, 0);
    player.GetNewMinimumAndAgentDemands(&other, agent, minWage);
    EXPECT_FLOAT_EQ(player.baseRatingModifier, 1.2f) << "a player of another club";

    player._currentClub = nullptr;
    player._clubID = Club::FREE_AGENT;
    // 1.3 differs from both 1.1 and 1.2, so a call that overwrote the modifier of an unattached
    // player would show.
    player.baseRatingModifier = 1.3f;
    player.GetNewMinimumAndAgentDemands(&other, agent, minWage);
    EXPECT_FLOAT_EQ(player.baseRatingModifier, 1.3f) << "an unattached player keeps his own";
    EXPECT_GT(agent, 0);

    // Out on loan: the parent club renews him.
    other._squad._loanedOut.push_back(&player);
    // He plays for the first club but stands on the other club's loaned-out list. The same
    // question from the other club gave 1.2 above; the list entry alone turns it into a renewal at
    // 1.1.
    player._currentClub = world.club;
    player._clubID = world.club->_clubID;
    player.GetNewMinimumAndAgentDemands(&other, agent, minWage);
    EXPECT_FLOAT_EQ(player.baseRatingModifier, 1.1f);
}

TEST_F(PlayerValueTest, DisgruntledDemandFollowsTheRatingGap)
{
    Club bigger;
    // The gap of 10 is between the two clubs, 82 against 72. The player's own overall of 70 plays
    // no part, as it would make the gap 12.
    bigger._clubRating = 82;
    player._wage(10000);
    // (1.4 + 0.05 * 10) * 10,000 = 19,000.
    EXPECT_EQ(player.GetDisgruntledWageDemand(&bigger), 19000);
    player._currentClub = nullptr;
    EXPECT_EQ(player.GetDisgruntledWageDemand(&bigger), 0);
}

TEST_F(PlayerValueTest, AttractivenessAgeTerms)
{
    SetPlayer(70, 74, 28);
    // Ratings and club stay fixed in the loop, so subtracting this base leaves only the age term.
    // Age 27 gives the same result as 28, the zero point.
    const int base = player.GetAttractiveness(world.club);
    struct Case {
        int age;
        int term;
    } cases[] = {{27, 0}, {23, -1}, {31, 1}, {34, 2}, {18, -2}, {-3, -5} /* born in the future: age 1 */};
    for (const Case& c : cases) {
        SetPlayer(70, 74, c.age);
        EXPECT_EQ(player.GetAttractiveness(world.club) - base, c.term) << c.age;
    }
    EXPECT_EQ(player.GetAttractiveness(nullptr), 0);
}

TEST_F(PlayerValueTest, AReleasedPlayerIsNotDrawnBackWithoutAnOption)
{
    player._overall = 1.0f;  // any club's attractiveness is enough
    player._currentClub = nullptr;
    player._clubID = Club::FREE_AGENT;
    // He has no club now, but his last club is the one asking. That alone blocks his interest,
    // even though his overall of 1 would make any club good enough.
    player._lastClubID = world.club->_clubID;
    EXPECT_FALSE(player.IsPlayerAttractedToClub(world.club));
    EXPECT_FALSE(player.CanPlayerBePersuadedToJoinClub(world.club));
    EXPECT_EQ(player.GetAttractedColour(world.club), player.notInterested);
    player._optionToBuy = true;
    EXPECT_TRUE(player.IsPlayerAttractedToClub(world.club));
    EXPECT_EQ(player.GetAttractedColour(world.club), player.veryInterested);

    // The option settles only the attraction. Persuasion still weighs his rating, so at 99 the two
    // answers part.
    player._overall = 99.0f;
    EXPECT_TRUE(player.IsPlayerAttractedToClub(world.club)) << "his option draws him back whatever his rating";
    EXPECT_FALSE(player.CanPlayerBePersuadedToJoinClub(world.club));
}

TEST_F(PlayerValueTest, ANewContractAttractsByTheSlotRating)
{
    world.ManagedByUser();
    world.Hire(StaffType::Manager, 60);
    player._morale = 50;
    // The two ratings are set to opposite extremes, so the answer tells which of them was used.
    player._overall = 99.0f;
    player._activeRating = 1.0f;
    EXPECT_TRUE(player.IsPlayerAttractedToNewContract()) << "his slot's rating counts, not his overall";
    player._activeRating = 99.0f;
    EXPECT_FALSE(player.IsPlayerAttractedToNewContract());
    // No slot yet: the overall stands in for it.
    player._activeRating = 0.0f;
    EXPECT_FALSE(player.IsPlayerAttractedToNewContract());
    player._overall = 1.0f;
    // Set to 0 again so that this call also starts without a slot rating, whatever the previous
    // one left in the field.
    player._activeRating = 0.0f;
    EXPECT_TRUE(player.IsPlayerAttractedToNewContract());

    // Low morale and a refusal to renew each block the contract on their own. Morale goes back to
    // 50 before _wontRenew is set, so the last check does not pass because of morale.
    player._morale = 19;
    EXPECT_FALSE(player.IsPlayerAttractedToNewContract());
    player._morale = 50;
    player._wontRenew = true;
    EXPECT_FALSE(player.IsPlayerAttractedToNewContract());
}

TEST_F(PlayerValueTest, LoanableOnlyWhenListedShortOrYoungAndInTheWindow)
{
    // The first day of the window already counts as open. The date is set before the loop because
    // birth dates and contract ends are computed from it.
    DateManager::SetDate(GameController::GetSummerTransferWindowStartDate());
    player._overall = 1.0f;  // any club draws him
    struct Case {
        int8_t state;
        SquadStatus status;
        int age, daysLeft;
        // The last two columns part for an unlisted prospect: IsPlayerLoanable refuses him, while
        // the check by club accepts him if prospects are asked for. A listed player of 25 needs
        // 365 days or fewer left; at 20 even 900 days will do. Reserves and players already on
        // loan are refused.
        bool withProspects, loanable, byClub;
    } cases[] = {
        {Player::kListed, SquadStatus::FirstString, 25, 365, false, true, true},
        {Player::kListed, SquadStatus::FirstString, 25, 366, false, false, false},
        {Player::kListed, SquadStatus::FirstString, 20, 900, false, true, true},
        {Player::kUnlisted, SquadStatus::Prospects, 25, 900, false, false, false},
        {Player::kUnlisted, SquadStatus::Prospects, 25, 900, true, false, true},
        {Player::kUnlisted, SquadStatus::Reserves, 19, 100, true, false, false},
        {Player::kOnLoan, SquadStatus::Prospects, 19, 100, true, false, false},
    };
    for (const Case& c : cases) {
        player._transferState = c.state;
        player._squadStatus = c.status;
        SetPlayer(1, 74, c.age);
        player._contractEndDate = DateManager::gameDate.AddDays(c.daysLeft);
        EXPECT_EQ(player.IsPlayerLoanable(), c.loanable) << c.age << " " << c.daysLeft;
        EXPECT_EQ(player.IsPlayerLoanableByClub(world.club, c.withProspects), c.byClub) << c.age << " " << c.daysLeft;
    }
    // The window shut.
    SetPlayer(1, 74, 25);
    player._contractEndDate = DateManager::gameDate.AddDays(365);
    player._transferState = Player::kListed;
    player._squadStatus = SquadStatus::FirstString;
    // Must hold first, so that the refusal below can only come from the date. Moving on shortens
    // the contract further, which keeps the rule on remaining days satisfied.
    ASSERT_TRUE(player.IsPlayerLoanableByClub(world.club, false));
    DateManager::SetDate(GameController::GetSummerTransferWindowEndDate().AddDays(1));
    EXPECT_FALSE(player.IsPlayerLoanableByClub(world.club, false));
}

} // namespace
