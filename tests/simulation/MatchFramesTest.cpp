#include "simulation/SimulationWorld.h"

#include "host/core/Time.h"

#include <vector>

namespace {

// Plays every fixture, in the order it is asked; those of round 2 it settles without ticks.
class MixedEngine : public MatchSimulation {
public:
    bool MatchEngineQuickSimFixture(Fixture& fixture, bool) override
    {
        fixture._played = true;
        order.push_back(fixture._gameID);
        return fixture._round != 2;
    }
    std::vector<int32_t> order;
};

class MatchFramesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        mine = &AddClub();
        home = &AddClub();
        away = &AddClub();
        AddLeague({mine, home, away});
        SetMyClub(*mine);
        DateManager::SetDate(today);
        MatchSimulation::Set(&engine);
    }
    void AddFixtures(int count, uint8_t round)
    {
        for (int i = 0; i < count; ++i) AddFixture(*home, *away, today)._round = round;
    }

    // The frames the day's matches waited.
    int FramesOfTheDay()
    {
        GameController& controller = *GameController::Instance;
        const int before = host::Time::frameCount;
        auto handle = controller.StartCoroutine(controller.ProcessMatches(today));
        EXPECT_TRUE(host::App::RunUntil([&handle] { return !handle.IsRunning(); }, 100));
        return host::Time::frameCount - before;
    }

    const host::Date today{2020, 9, 12};
    Club* mine = nullptr;
    Club* home = nullptr;
    Club* away = nullptr;
    MixedEngine engine;
};

// A frame holds 50 fixtures played tick by tick; those settled without ticks fill none.
TEST_F(MatchFramesTest, FiftyPlayedFixturesFillAFrameAndSettledOnesNone)
{
    CreateController();
    static_assert(GameController::MatchesPerFrame == 50);
    struct Case {
        const char* name;
        int ticked;
        int settled;
        int frames;
    };
    const Case cases[] = {
        {"played ones just short of a frame", 49, 0, 0},
        {"played ones filling a frame", 50, 0, 1},
        {"a league day of settled ones", 12, 400, 0},
        {"settled ones between the played ones", 100, 300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureManager::AllFixtures.clear();
        // The settled ones first: they count for nothing, whatever their order.
        AddFixtures(c.settled, 2);
        AddFixtures(c.ticked, 1);
        EXPECT_EQ(FramesOfTheDay(), c.frames);
        for (const auto& fixture : FixtureManager::AllFixtures) EXPECT_TRUE(fixture->_played);
    }
}

// A frame whose budget is spent waits for the next even short of its 50, and still gets one fixture
// done; the fixtures are played in the same order however the frames fall.
TEST_F(MatchFramesTest, ASpentFrameBudgetEndsTheFrameEarlyWithoutChangingWhatIsPlayed)
{
    CreateController();
    AddFixtures(3, 2);
    AddFixtures(60, 1);
    AddFixtures(3, 2);
    const std::vector<int32_t> inStoreOrder = [] {
        std::vector<int32_t> ids;
        for (const auto& fixture : FixtureManager::AllFixtures) ids.push_back(fixture->_gameID);
        return ids;
    }();
    struct Case {
        const char* name;
        double budgetSeconds;
        int frames;
    };
    const Case cases[] = {
        {"no budget: the count alone", 0.0, 1},
        {"a budget never reached: the count still caps a frame", 3600.0, 1},
        {"a budget spent by every fixture: one fixture a frame", 1e-12, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& fixture : FixtureManager::AllFixtures) fixture->_played = false;
        engine.order.clear();
        GameController::FrameBudgetSeconds = c.budgetSeconds;
        EXPECT_EQ(FramesOfTheDay(), c.frames);
        EXPECT_EQ(engine.order, inStoreOrder);
    }
}

// The user's own fixture is not played by the day's matches and fills no frame.
TEST_F(MatchFramesTest, TheUsersFixtureCountsForNoFrame)
{
    AddFixtures(149, 2);
    Fixture& ours = AddFixture(*mine, *home, today);
    GameController& controller = CreateController();
    EXPECT_EQ(FramesOfTheDay(), 0);
    EXPECT_FALSE(ours._played);
    EXPECT_TRUE(controller.IsMatchDay());
}

} // namespace
