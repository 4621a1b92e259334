/*
 * Checks how the agent helpers in Utils turn a playing style into one of four agents, and how they
 * move that agent's stored confidence. The fixture's world owns the user whose four floats the
 * helpers change, and the tests read and write those floats directly to see the effect of a call.
 * Within a test the values carry over from step to step, so the order of the calls matters. The
 * last test runs without the fixture and with no DataManager.
 */
#include "ClubTestWorld.h"
#include "support/HostFixture.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class AgentsTest : public HostFixture {
protected:
    // Returns a reference into the user's own data, so assigning to it sets the state that the
    // next Utils call works on.
    std::array<float, 4>& Confidence() { return world.user().userMoraleData.agentConfidenceInYou; }
    Player PlayerOfStyle(int style)
    {
        Player player;
        player._preferredPlaystyle = static_cast<int8_t>(style);
        return player;
    }

    ClubWorld world;
};

} // namespace

TEST_F(AgentsTest, NamesFacesAndTermsByStyleAndNumber)
{
    // Styles 1 to 4 belong to agents 0 to 3, so style 3 gives agent 2. With the flag set, the
    // fallback name and face are returned whatever the style.
    const Player longBall = PlayerOfStyle(3);
    EXPECT_STREQ(Utils::GetAgentName(longBall, false), "L.Ormond");
    EXPECT_EQ(Utils::GetAgentAvatar(longBall, false), 395183302);
    EXPECT_STREQ(Utils::GetAgentName(longBall, true), "V.Crowdell");
    EXPECT_EQ(Utils::GetAgentAvatar(longBall, true), 440914136);

    Staff coach;
    coach._preferredPlaystyle(1);
    EXPECT_STREQ(Utils::GetAgentName(coach, false), "T.Marlowe");
    EXPECT_EQ(Utils::GetAgentAvatar(coach, false), 330237168);

    struct Case { int agent; const char* name; int32_t face, cost; float fee; int32_t boost; };
    const Case cases[] = {
        {0, "T.Marlowe", 330237168, 10000, 0.15f, 8}, {1, "D.Kestrel", 512678136, 8000, 0.10f, 6},
        {2, "L.Ormond", 395183302, 3000, 0.06f, 3},   {3, "S.Valdera", 465497406, 5000, 0.08f, 4},
        {4, "V.Crowdell", 440914136, 5000, 0.08f, 4}, {-1, "V.Crowdell", 440914136, 5000, 0.08f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.agent);
        EXPECT_STREQ(Utils::GetAgentName(c.agent), c.name);
        EXPECT_EQ(Utils::GetAgentAvatar(c.agent), c.face);
        EXPECT_EQ(Utils::GetAgentCost(c.agent), c.cost);
        EXPECT_FLOAT_EQ(Utils::GetAgentFee(c.agent), c.fee);
        EXPECT_EQ(Utils::GetAgentRepBoost(c.agent), c.boost);
    }
    // A style with no agent of its own gets the fallback name. For the confidence values style 0
    // is treated differently: it reads and writes agent 0.
    for (int style : {0, 5, -3}) EXPECT_STREQ(Utils::GetAgentName(style, false), "V.Crowdell") << style;

    // The draw covers the four real agents; the fallback must not come up.
    for (int i = 0; i < 200; ++i) {
        const int agent = Utils::GetRandomAgent();
        ASSERT_GE(agent, 0);
        ASSERT_LT(agent, 4);
    }
}

TEST_F(AgentsTest, NegotiationsMoveTheConfidenceWithinItsBounds)
{
    const Player counter = PlayerOfStyle(4);
    struct Case { float before; void (*change)(const Player&); float after; };
    // The first two rows check the bounds, the last two the plain amounts: 60 - 10 = 50 and 30 +
    // 40 = 70.
    const Case cases[] = {
        {95.0f, &Utils::BoostAgentConfidenceOnBribe, 100.0f},
        {5.0f, &Utils::DropAgentConfidenceOnAwfulBid, 0.0f},
        {60.0f, &Utils::DropAgentConfidenceOnFailedBid, 50.0f},
        {30.0f, &Utils::BoostAgentConfiedenceOnSuccessfulDeal, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Confidence() = {1.0f, 2.0f, 3.0f, c.before};
        c.change(counter);
        EXPECT_FLOAT_EQ(Confidence()[3], c.after);
        EXPECT_FLOAT_EQ(Confidence()[0], 1.0f) << "only the player's own agent moves";
    }

    // A plain number here is an agent, not a style: slot 1 still holds 2 from the loop, and the
    // bribe adds 50.
    Utils::BoostAgentConfidenceOnBribe(1);
    EXPECT_FLOAT_EQ(Confidence()[1], 52.0f);
    Utils::SetAgentConfidenceInYou(counter, 140.0f);
    EXPECT_FLOAT_EQ(Utils::GetAgentConfidenceInYou(counter), 100.0f);

    // The limit is strict: exactly 40 still counts as confidence, and 39.9 does not.
    for (auto [value, lost] : {std::pair{40.0f, false}, std::pair{39.9f, true}}) {
        Confidence()[3] = value;
        EXPECT_EQ(Utils::HasAgentLostConfidenceInYou(counter), lost) << value;
    }
}

TEST_F(AgentsTest, AStyleOutsideTheFourNeverReachesPastTheStoredValues)
{
    Confidence() = {11.0f, 22.0f, 33.0f, 44.0f};
    EXPECT_FLOAT_EQ(Utils::GetAgentConfidenceInYou(0), 11.0f) << "style 0 is agent 0's";
    Utils::SetAgentConfidenceInYou(0, 15.0f);
    EXPECT_FLOAT_EQ(Confidence()[0], 15.0f);

    for (int style : {5, 9, -1, 127}) {
        SCOPED_TRACE(style);
        host::Log::ResetCounts();
        EXPECT_FLOAT_EQ(Utils::GetAgentConfidenceInYou(style), Utils::defaultAgentConfidence);
        Utils::SetAgentConfidenceInYou(style, 99.0f);
        Utils::AdjustAgentConfidenceInYouByPlayStyle(style, 10.0f);
        Utils::BoostAgentConfidenceOnBribe(PlayerOfStyle(style));
        // One warning for each of the four calls above, the read included.
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 4);
    }
    // Agent numbers are checked as well: 4 is one past the end of the array.
    for (int agent : {4, -1}) Utils::AdjustAgentConfidenceInYou(agent, 10.0f);
    EXPECT_EQ(Confidence(), (std::array<float, 4>{15.0f, 22.0f, 33.0f, 44.0f})) << "nothing written";
}

TEST_F(AgentsTest, DailyRecoveryBelowTheThresholdAndTheResetToTheDefault)
{
    Confidence() = {30.0f, 49.0f, 50.0f, 70.0f};
    Utils::UpdateAllAgentsConfidenceInYou();
    // Values below 50 gain 15, so 30 becomes 45 and 49 becomes 64, while exactly 50 stays. The
    // second call lifts 45 to 60 and leaves 64 alone.
    EXPECT_EQ(Confidence(), (std::array<float, 4>{45.0f, 64.0f, 50.0f, 70.0f}));
    Utils::UpdateAllAgentsConfidenceInYou();
    EXPECT_EQ(Confidence(), (std::array<float, 4>{60.0f, 64.0f, 50.0f, 70.0f})) << "a penalty outlasts the night";

    Confidence() = {0.0f, 100.0f, 12.5f, 70.0f};
    Utils::ResetAllAgentsConfidenceInYou();
    EXPECT_EQ(Confidence(), (std::array<float, 4>{70.0f, 70.0f, 70.0f, 70.0f}));
}

TEST(AgentsWithoutAUser, ReadTheDefaultAndChangeNothing)
{
    // Instance is global, so it is put back at the end. The checks between are EXPECT, not ASSERT,
    // so a failure does not skip that step.
    DataManager* previous = DataManager::Instance;
    DataManager::Instance = nullptr;
    EXPECT_FLOAT_EQ(Utils::GetAgentConfidenceInYou(2), Utils::defaultAgentConfidence);
    Utils::UpdateAllAgentsConfidenceInYou();
    Utils::ResetAllAgentsConfidenceInYou();
    Utils::AdjustAgentConfidenceInYou(1, 5.0f);
    DataManager::Instance = previous;
}
