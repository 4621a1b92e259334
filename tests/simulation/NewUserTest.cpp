/*
 * Checks what a started career writes into the user record, how a game day moves the agents'
 * confidence, and that a new agent brings a fresh draw of vacancies. The fixture adds one league
 * of fourteen clubs to the base world and sets 7 June 2020, so each test begins from the same
 * state.
 */
#include "simulation/SimulationWorld.h"

#include "model/Utils.h"
#include "simulation/NewCareer.h"

#include <array>

namespace {

class NewUserTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        std::vector<Club*> league;
        for (int i = 0; i < 14; ++i) league.push_back(&AddClub());
        AddLeague(league);
        store.DataLoaded = true;
        DateManager::SetDate({2020, 6, 7});
    }

    // Vacancies made together close a week apart, the first after 56 days.
    static int FirstClosingTime() { return JobManager::GetJobs()[0]->_expiry; }
};

} // namespace

TEST_F(NewUserTest, ABadgeOfAnEarlierCareerComesBackWithTheNewOne)
{
    PrefKeys::Badge.Set(4);
    user().currentAgent = TRVUser().currentAgent;  // as the store makes a record for a new game
    ASSERT_EQ(NewCareer::Start(0, "Ada", "Lowe"), "");
    EXPECT_EQ(user().managerialRating, 75);
    EXPECT_EQ(user().GetCoachingLevel(), 4);
    EXPECT_EQ(user().GetAgent(), -1);
    EXPECT_FLOAT_EQ(user().GetRating(), 62.0f) << "a new manager has no agent's boost";
    EXPECT_EQ(user().GetFormalName(), "A.Lowe");
    EXPECT_EQ(user().gatePrice, 100);
}

TEST_F(NewUserTest, AGameDayLiftsOnlyTheAgentsBelowTheThreshold)
{
    ASSERT_EQ(NewCareer::Start(0, "Ada", "Lowe"), "");
    // Held by reference, so the check after the day reads the live record.
    std::array<float, 4>& confidence = user().userMoraleData.agentConfidenceInYou;
    confidence = {30.0f, 49.0f, 50.0f, 70.0f};
    RunOneDay({2020, 8, 12});
    // 30 and 49 gain 15 each, while 50 sits on the threshold and stays, like 70.
    EXPECT_EQ(confidence, (std::array<float, 4>{45.0f, 64.0f, 50.0f, 70.0f}));
}

TEST_F(NewUserTest, ANewAgentBringsNewVacancies)
{
    ASSERT_EQ(FirstClosingTime(), 56);
    // Moves the first closing time off 56, so the 56 seen after SetAgent can only come from a new
    // draw.
    JobManager::UpdateJobs();
    ASSERT_EQ(FirstClosingTime(), 55);
    DateManager::SetDate({2021, 2, 28});
    user().SetAgent(2);
    EXPECT_EQ(FirstClosingTime(), 56) << "drawn anew";
    EXPECT_EQ(user().GetAgentContractExpire(), 2021);
}
