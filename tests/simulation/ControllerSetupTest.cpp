#include "simulation/SimulationWorld.h"

namespace {

class ControllerSetupTest : public SimulationWorld {};

TEST_F(ControllerSetupTest, TheReputationFloorIsAppliedOnce)
{
    struct Case {
        int repFixed;
        float reputation;
        float expected;
        int events;
    };
    // The club is rated 60: a manager below 52 is lifted to 52, once per career.
    const std::vector<Case> cases = {{0, 40.0f, 52.0f, 1}, {0, 55.0f, 55.0f, 0}, {1, 40.0f, 40.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        host::GameObject::DestroyAll();
        store.world.ClearClubs();
        SetMyClub(AddClub(Country::England, 1, 60));
        PrefKeys::RepFixed.Set(c.repFixed);
        user().reputation = c.reputation;
        int events = 0;
        auto token = user().ReputationChanged.Subscribe([&events] { ++events; });
        GameController& controller = CreateController();
        user().ReputationChanged.Unsubscribe(token);
        EXPECT_EQ(controller.GetMyClub(), store.Clubs.front().get());
        EXPECT_FLOAT_EQ(user().reputation, c.expected);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(PrefKeys::RepFixed.Get(), 1);
    }
}

TEST_F(ControllerSetupTest, ThereIsOnlyEverOneController)
{
    GameController& first = CreateController();
    GameController::Create();
    EXPECT_EQ(GameController::Instance, &first);
    EXPECT_EQ(host::GameObject::FindGameObjectsWithTag("DestroyOnRestart").size(), 1u);
    EXPECT_TRUE(first.gameObject()->IsKeptAcrossScenes());

    // A second controller made by hand removes itself.
    host::GameObject* extra = host::GameObject::Create("Game Manager");
    extra->AddComponent<GameController>()->Initialise();
    host::App::RunFrames(1);
    EXPECT_EQ(GameController::Instance, &first);
    EXPECT_EQ(host::GameObject::Find("Game Manager"), first.gameObject());
}

TEST_F(ControllerSetupTest, AnUnemployedUserHasNoClub)
{
    AddClub();
    GameController& controller = CreateController();
    EXPECT_EQ(controller.GetMyClub(), nullptr);
}

TEST_F(ControllerSetupTest, LeavingTheClubEndsTheAdvanceAtTheDaysEnd)
{
    Club& club = AddClub();
    AddLeague({&club});
    SetMyClub(club);
    GameController& controller = CreateController();
    DateManager::SetDate({2020, 9, 12});
    controller.Advance();
    host::App::RunFrames(5);
    controller.SetClub(nullptr);
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 9, 13));
    EXPECT_EQ(controller.GetMyClub(), nullptr);
    EXPECT_EQ(user()._club, TRVUser::Unemployed);
}

} // namespace
