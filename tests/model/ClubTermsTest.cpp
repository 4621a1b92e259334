/*
 * Checks the contract terms a club offers a manager, and the job difficulty that one of them
 * depends on. The club sits in a two-club league whose average rating a test can set, and its
 * finance controller is replaced by one that returns a chosen wage budget and records investments.
 * Standard terms come from the budget, the expected finish and the cached difficulty; new contract
 * offers start from the user's current terms, or from the standard ones when he has none. Tests
 * that write the cached difficulty directly rely on it being used as it stands.
 */
#include "ClubTestWorld.h"

#include <gtest/gtest.h>

namespace {

// Finance with a chosen annual wage budget and a record of the investments asked for.
class TermsFinance : public FinanceController {
public:
    // The argument is ignored, so the budget is the one set by the test whatever the wage
    // calculation passes in.
    int32_t GetWageBudget(float) const override { return wageBudget; }
    void ClubInvestment(InvestmentType type) override { investments.push_back(type); }
    int32_t wageBudget = 0;
    std::vector<InvestmentType> investments;
};

class ClubTermsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before the move, after which the club owns the controller; it
        // stays valid as long as the club keeps that controller.
        auto owned = std::make_unique<TermsFinance>();
        finance = owned.get();
        club._financeController = std::move(owned);
        club._expectedRank = 4;
        // England's top division, of the club and one rival: the league's average squad rating
        // is the mean of their two ratings.
        AddBuiltInLeague(Country::England, 1, {&club, &rival});
    }
    // Solves (club + rival) / 2 = average for the rival: a club of 70 and an average of 99 need a
    // rival of 128. The club's own rating must be set first, since it is read here.
    void SetLeagueAverage(int32_t average) { rival._clubRating = 2 * average - club._clubRating; }

    // Declared before the references below, which are bound to clubs inside it.
    ClubWorld world;
    Club& club = *world.club;
    Club& rival = AddClubInTier(world.store.world, 8, Country::England, 1);
    TermsFinance* finance = nullptr;
};

TEST_F(ClubTermsTest, StandardTerms)
{
    finance->wageBudget = 52000000;
    EXPECT_EQ(club.GetMonthlyWageCalc(), 1000) << "1,050 rounds to the even hundred";
    finance->wageBudget = 0;
    club._tier = 9;
    EXPECT_EQ(club.GetMonthlyWageCalc(), 100) << "never below 100";
    finance->wageBudget = 2000000000;
    club._tier = 1;
    EXPECT_EQ(club.GetMonthlyWageCalc(), 2000) << "never above 2,000";

    EXPECT_EQ(club.GetExpectedFinishLowerBound(), 4);
    // The bonus is (lowest expected position + 1) x 12.5 + 50, here 5 x 12.5 + 50. The draw bonus
    // is a quarter of the rounded win bonus, rounded again to fifties: 100 / 4 = 25.
    EXPECT_EQ(club.GetWinBonusCalc(), 100) << "112.5 to the hundred";
    EXPECT_EQ(club.GetDrawBonusCalc(), 50) << "25 rounds to 0, raised by the clamp";
    club._expectedRank = 17;
    EXPECT_EQ(club.GetWinBonusCalc(), 300) << "(17 + 1) x 12.5 + 50 = 275";
    EXPECT_EQ(club.GetDrawBonusCalc(), 100) << "75 to the even fifty";

    // Filling the cache fixes the difficulty, so the ratings of the two clubs play no part in the
    // bonus.
    club.caclulatedJobDifficulty = 59;
    EXPECT_EQ(club.GetHitTargetBonusCalc(), 900);
}

TEST_F(ClubTermsTest, JobDifficultyIsCachedAndCleared)
{
    club._clubRating = 70;
    SetLeagueAverage(70);
    club._staffRating = 70;
    club._expectedRank = 12;  // MidTable
    club._financeController->_financialHealth = 3;
    EXPECT_EQ(club.GetJobDifficulty(), 43) << "43.75 cut toward zero";
    // Better finances alone do not drop the cached value; the change shows only after the reset,
    // as 56.
    club._financeController->_financialHealth = 5;
    EXPECT_EQ(club.GetJobDifficulty(), 43) << "cached";
    club.ResetJobDifficulty();
    EXPECT_EQ(club.GetJobDifficulty(), 56);

    struct Case {
        int expectedRank;
        int32_t averageRating;
        int32_t difficulty;
    };
    for (const Case& c : {Case{1, 70, 75}, Case{4, 70, 68}, Case{17, 70, 43}, Case{1, 99, 100}, Case{17, 35, 1}}) {
        club._expectedRank = static_cast<int8_t>(c.expectedRank);
        // Clears the cached difficulty, as nothing else in the loop does. The rating is set again
        // afterwards, and the league average last because it is worked out from that rating. The
        // last two cases reach the ends of the scale, 100 and 1.
        club.UpdateClubRating();
        club._clubRating = 70;
        SetLeagueAverage(c.averageRating);
        EXPECT_EQ(club.GetJobDifficulty(), c.difficulty) << c.expectedRank << " " << c.averageRating;
    }

    club._currentLeague = nullptr;
    club.ResetJobDifficulty();
    EXPECT_EQ(club.GetJobDifficulty(), 0);
    EXPECT_EQ(club.caclulatedJobDifficulty, -1) << "nothing cached without a league";
}

TEST_F(ClubTermsTest, NewContractOffers)
{
    world.user().currentAgent = 3;
    EXPECT_FLOAT_EQ(Club::GetNewContractScoreMultiplier(27, 1, true), 1.5f);
    world.user().currentAgent = -1;
    struct Case {
        int score;
        int tierChange;
        bool finalOffer;
        float multiplier;
    };
    // The gain from the score stops growing: 45 earns no more than 30. A final offer adds 0.1, as
    // the two cases with a score of 10 show.
    for (const Case& c : {Case{30, 0, false, 1.2f}, Case{45, 0, false, 1.2f}, Case{10, 0, false, 1.0f},
                          Case{0, 0, false, 0.9f}, Case{12, -1, false, 0.85f}, Case{10, 0, true, 1.1f}})
        EXPECT_NEAR(Club::GetNewContractScoreMultiplier(c.score, c.tierChange, c.finalOffer), c.multiplier, 1e-6)
            << c.score;

    world.user().currentAgent = 3;
    struct Term {
        int32_t current;
        int32_t offered;
    };
    // With the multiplier of 1.5, 1,000 becomes 1,500, while 1,800 x 1.5 = 2,700 is held at 2,000.
    // Wages of 2,500 and 3,000 are both offered 2,500, so an offer can be below the current wage.
    for (const Term& t : {Term{1000, 1500}, Term{1800, 2000}, Term{2400, 2000}, Term{2500, 2500}, Term{3000, 2500}}) {
        world.user().monthlyWage = t.current;
        EXPECT_EQ(club.GetNewContractMonthlyWageCalc(27, 1, true), t.offered) << t.current;
    }
    for (const Term& t : {Term{200, 300}, Term{300, 400}}) {
        world.user().winBonus = t.current;
        EXPECT_EQ(club.GetNewContractWinBonusCalc(27, 1, true), t.offered) << t.current;
        // A plain quarter of the offered win bonus, 75 or 100, without the rounding to fifties
        // that the standard draw bonus gets.
        EXPECT_EQ(club.GetNewContractDrawBonusCalc(27, 1, true), t.offered / 4);
    }
    for (const Term& t : {Term{900, 1350}, Term{1200, 1500}, Term{2000, 2000}}) {
        world.user().hitTargetBonus = t.current;
        EXPECT_EQ(club.GetNewContractHitTargetBonusCalc(27, 1, true), t.offered) << t.current;
    }
}

TEST_F(ClubTermsTest, AFirstOfferOfATermIsTheStandardEstimateAndAFinalOneATenthMore)
{
    // Zero means there is no current term to multiply, so the offers start from the standard
    // calculation.
    world.user().monthlyWage = 0;
    world.user().winBonus = 0;
    world.user().hitTargetBonus = 0;
    finance->wageBudget = 52000000;  // standard wage 1,000
    EXPECT_EQ(club.GetNewContractMonthlyWageCalc(20, 0, false), 1000);
    EXPECT_EQ(club.GetNewContractMonthlyWageCalc(20, 0, true), 1100);
    finance->wageBudget = 2000000000;  // standard wage 2,000: the first offer stops at 1,500
    EXPECT_EQ(club.GetNewContractMonthlyWageCalc(20, 0, false), 1500);
    EXPECT_EQ(club.GetNewContractMonthlyWageCalc(20, 0, true), 1500);
    club._expectedRank = 17;  // standard win bonus 300
    EXPECT_EQ(club.GetNewContractWinBonusCalc(20, 0, false), 300);
    EXPECT_EQ(club.GetNewContractWinBonusCalc(20, 0, true), 300) << "330 to the hundred";
    club.caclulatedJobDifficulty = 59;  // standard target bonus 900
    EXPECT_EQ(club.GetNewContractHitTargetBonusCalc(20, 0, false), 900);
    // 900 plus a tenth is 990, which rounds to 1,000.
    EXPECT_EQ(club.GetNewContractHitTargetBonusCalc(20, 0, true), 1000);
}

TEST_F(ClubTermsTest, NewJobFundingAndIdentity)
{
    club._tier = 2;
    club.caclulatedJobDifficulty = 20;
    // The expected rank moves from 4 to 2, so the difficulty of 20 worked out before no longer
    // holds and the cache goes back to -1.
    club.SetUpNewJobWithFunding();
    EXPECT_EQ(club._expectedRank, 2);
    EXPECT_EQ(finance->investments, std::vector{FinanceController::InvestmentType::Billionaire});
    EXPECT_EQ(club.caclulatedJobDifficulty, -1);

    EXPECT_FALSE(club.IsCustomClub());
    world.user().CustomClub = club._clubID;
    EXPECT_TRUE(club.IsCustomClub());

    EXPECT_FALSE(club.IsDummy());
    // Tier 8 lies below England's seven leagues, which makes the club a dummy with a fixed band
    // and bound instead of ones read from a league table.
    club._tier = 8;
    EXPECT_TRUE(club.IsDummy());
    EXPECT_EQ(club.GetExpectedFinish(), ExpectedFinish::UpperMid);
    EXPECT_EQ(club.GetExpectedFinishLowerBound(), 9);
}

} // namespace
