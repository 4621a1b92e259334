// The negotiation rules used without a pop-up: the agent's term, wage and fee rounding, a loan's end.
#include "MarketWorld.h"

#include "markets/negotiation/AgentTerms.h"

#include <gtest/gtest.h>

namespace {

// Scripted draws of 0..99: 40 is the last that gives one year with less than 13 months left, 60
// with 13 or more; above 21 it is two years without a draw.
class Draws : public host::Random::Script {
public:
    // Installs itself as the random script for as long as it lives. The destructor clears the
    // script instead of restoring an earlier one, so two Draws must not overlap; in the loops
    // below each one ends with its pass.
    explicit Draws(double value) : value(value) { host::Random::SetScript(this); }
    ~Draws() override { host::Random::SetScript(nullptr); }
    // Gives the same value on every call and counts the calls, so a test can tell a term settled
    // by chance from one settled by age.
    bool Next(double& out) override
    {
        out = value;
        ++drawn;
        return true;
    }
    double value;
    int drawn = 0;
};

TEST(AgentTermsTest, AnAgentsTermFollowsTheAgeAndTheMonthsLeft)
{
    struct Case {
        int age;
        int months;
        double draw;
        int years;
        int draws;
    };
    // The first row draws 0, low enough for one year at a younger age, so two years with no draw
    // taken shows that age 22 decides first. The other rows sit in pairs on both sides of a limit.
    for (const Case& c : {Case{22, 5, 0, 2, 0}, Case{20, 12, 40, 1, 1}, Case{20, 12, 41, 2, 1}, Case{20, 13, 60, 1, 1},
                          Case{20, 13, 61, 2, 1}}) {
        Draws draws(c.draw);
        EXPECT_EQ(AgentTerms::GetRandomAgentTerm(c.age, c.months), c.years)
            << c.age << " " << c.months << " " << c.draw;
        EXPECT_EQ(draws.drawn, c.draws);
    }
}

class AgentTermsWorld : public MarketWorld {};

TEST_F(AgentTermsWorld, APlayersTermFollowsHisAgeAndWhereHeIs)
{
    struct Case {
        const char* what;
        int age;
        int where; // 0 free agent, 1 another club, 2 the user's club, 3 a scholar
        int years;
    };
    for (const Case& c : {Case{"22 and free", 22, 0, 3}, Case{"27 elsewhere", 27, 1, 3}, Case{"30 and free", 30, 0, 2},
                          Case{"30 elsewhere", 30, 1, 3}, Case{"30 at the user's club", 30, 2, 2},
                          Case{"a scholar", 17, 3, 2}}) {
        Club* club = c.where == 1 ? &Other(1) : c.where == 2 ? myClub : nullptr;
        Player& player = MakePlayer(club, PlayingPosition::CM, 60, c.age);
        if (c.where == 3) player._clubID = -10;
        Draws draws(0);
        EXPECT_EQ(AgentTerms::GetRandomAgentTerm(player), c.years) << c.what;
        EXPECT_EQ(draws.drawn, 0) << c.what;
    }
}

TEST(AgentTermsTest, WagesRoundToFiftyAtLeastFiftyAndFeesToASignificantFigure)
{
    struct Case {
        float wage;
        int32_t rounded;
    };
    // Halves go to the even multiple of fifty: 75 / 50 = 1.5 becomes 2, so 100, and 125 / 50 = 2.5
    // also becomes 2. 25 rounds to 0 and is raised to the minimum, as is -100.
    for (const Case c : {Case{25, 50}, Case{75, 100}, Case{125, 100}, Case{-100, 50}, Case{1024, 1000}})
        EXPECT_EQ(AgentTerms::RoundWage(c.wage), c.rounded) << c.wage;
    EXPECT_EQ(AgentTerms::RoundTransferFee(1234567), static_cast<int32_t>(Utils::RoundToSignificantFigure(1234567)));
}

TEST_F(AgentTermsWorld, ALoanEndsAtAMonthsEndThatManyMonthsOn)
{
    struct Case {
        host::Date today;
        int months;
        host::Date end;
    };
    // The day of the month plays no part: 15 January plus one month ends on the last of February,
    // the 29th in leap year 2024, and 31 August plus three ends on 30 November.
    for (const Case& c : {Case{{2021, 1, 15}, 1, {2021, 2, 28}}, Case{{2024, 1, 15}, 1, {2024, 2, 29}},
                          Case{{2021, 8, 31}, 3, {2021, 11, 30}}}) {
        DateManager::SetDate(c.today);
        EXPECT_EQ(AgentTerms::GetLoanEndDate(c.months), c.end) << c.today;
    }
}

} // namespace
