#include "simulation/SimulationWorld.h"

#include "host/core/Time.h"

#include <vector>

namespace {

class MatchFramesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        mine = &AddClub();
        home = &AddClub();
        away = &AddClub();
        abroadHome = &AddClub(Country::Spain);
        abroadAway = &AddClub(Country::Spain);
        AddLeague({mine, home, away});
        for (Club* club : {home, away, abroadHome, abroadAway}) AddSquad(store.world, *club);
        SetMyClub(*mine);
        DateManager::SetDate(today);
    }
    // Round 1: friendlies at home, played tick by tick; round 2: league games abroad, which the
    // engine settles without ticks.
    void AddFixtures(int count, uint8_t round)
    {
        for (int i = 0; i < count; ++i) {
            Fixture& fixture = round == 2 ? AddFixture(*abroadHome, *abroadAway, today) : AddFixture(*home, *away, today);
            fixture._round = round;
            if (round == 2) fixture._fixtureType = FixtureType::League;
        }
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
    Club* abroadHome = nullptr;
    Club* abroadAway = nullptr;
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
// done; every fixture is played once however the frames fall.
TEST_F(MatchFramesTest, ASpentFrameBudgetEndsTheFrameEarlyWithoutChangingWhatIsPlayed)
{
    CreateController();
    AddFixtures(3, 2);
    AddFixtures(60, 1);
    AddFixtures(3, 2);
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
        GameController& controller = *GameController::Instance;
        const int64_t before = controller.fixturesSimulated;
        GameController::FrameBudgetSeconds = c.budgetSeconds;
        EXPECT_EQ(FramesOfTheDay(), c.frames);
        for (const auto& fixture : FixtureManager::AllFixtures) EXPECT_TRUE(fixture->_played);
        EXPECT_EQ(controller.fixturesSimulated - before, 66) << "each played once";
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
