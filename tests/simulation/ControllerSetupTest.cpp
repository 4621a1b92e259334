/*
 * Checks how the GameController is set up and how it ties the user to a club. Creating it applies
 * the one-time reputation floor, takes the user's club and makes that club known to World; SetClub
 * later changes or removes it, and destroying the controller clears it. The tests therefore
 * prepare clubs, user and preferences before they call CreateController. The last test leaves the
 * controller out and follows a loaded club as it collects its staff and players from the store.
 */
#include "simulation/SimulationWorld.h"

#include "model/FinanceController.h"

#include <algorithm>
#include <set>

namespace {

class ControllerSetupTest : public SimulationWorld {};

TEST_F(ControllerSetupTest, TheReputationFloorIsAppliedOnce)
{
    struct Case {
        int repFixed;
        float reputation;
        float expected;
        // Counts the ReputationChanged notices: a lift sends one, an untouched reputation none.
        int events;
    };
    // The club is rated 60: a manager below 52 is lifted to 52, once per career.
    const std::vector<Case> cases = {{0, 40.0f, 52.0f, 1}, {0, 55.0f, 55.0f, 0}, {1, 40.0f, 40.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reputation);
        // The controller of the previous case goes before its club does, and the clubs are cleared
        // so that Clubs.front() is the one added next.
        host::GameObject::DestroyAll();
        store.world.ClearClubs();
        SetMyClub(AddClub(Country::England, 1, 60));
        PrefKeys::RepFixed.Set(c.repFixed);
        user().reputation = c.reputation;
        int events = 0;
        // Subscribed before the controller exists, because the floor is applied while it is being
        // created.
        auto token = user().ReputationChanged.Subscribe([&events] { ++events; });
        GameController& controller = CreateController();
        // The callback refers to the local counter, which ends with this pass of the loop, so it
        // must not stay subscribed.
        user().ReputationChanged.Unsubscribe(token);
        EXPECT_EQ(controller.GetMyClub(), store.Clubs.front().get());
        EXPECT_FLOAT_EQ(user().reputation, c.expected);
        EXPECT_EQ(events, c.events);
        // The flag is set in the second case too, where 55 needed no lift: the check itself is
        // used up, not just the correction.
        EXPECT_EQ(PrefKeys::RepFixed.Get(), 1);
    }
}

TEST_F(ControllerSetupTest, ThereIsOnlyEverOneController)
{
    GameController& first = CreateController();
    // With a controller in place this call must neither replace Instance nor leave a second tagged
    // object.
    GameController::Create();
    EXPECT_EQ(GameController::Instance, &first);
    EXPECT_EQ(host::GameObject::FindGameObjectsWithTag("DestroyOnRestart").size(), 1u);
    EXPECT_TRUE(first.gameObject()->IsKeptAcrossScenes());

    // A second controller made by hand removes itself.
    host::GameObject* extra = host::GameObject::Create("Game Manager");
    extra->AddComponent<GameController>()->Initialise();
    // The extra object is gone only after a frame has run, so the search by name has to wait for
    // it.
    host::App::RunFrames(1);
    EXPECT_EQ(GameController::Instance, &first);
    EXPECT_EQ(host::GameObject::Find("Game Manager"), first.gameObject());
}

TEST_F(ControllerSetupTest, AnUnemployedUserHasNoClub)
{
    // A club in the world is not enough. SetMyClub is not called, so the user has no post and the
    // controller finds no club.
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
    // A few frames put the advance in the middle of its day, so the club is lost while steps are
    // still running. The day is finished, the date moves once to the 13th, and then the advance
    // stops.
    host::App::RunFrames(5);
    controller.SetClub(nullptr, false, false, false);
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 9, 13));
    EXPECT_EQ(controller.GetMyClub(), nullptr);
    EXPECT_EQ(user()._club, TRVUser::Unemployed);
}

// Taking a club: its new manager finds five running deals, ending over two years.
TEST_F(ControllerSetupTest, TakingAClubGivesItsNewManagerFiveSponsors)
{
    Club& mine = AddClub();
    Club& next = AddClub();
    SetMyClub(mine);
    GameController& controller = CreateController();
    DateManager::SetDate({2020, 9, 12});
    FinanceController& finance = next.GetFinanceController();
    finance.Initialise(&next);
    // Empties all five slots first, so the deals found later can only come from taking the club.
    for (int slot = 0; slot < 5; ++slot) finance.UpdateSponsorship(slot, -1, -1, 0);

    controller.SetClub(&next, false, false, false);
    std::vector<int32_t> years;
    std::set<int32_t> sponsors;
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_NE(finance.GetSponsor(slot), -1) << slot;
        EXPECT_EQ((*finance.sponsorshipRevenueWeekly)[slot], finance.GetBaseSponsorshipAmount(slot, false)) << slot;
        sponsors.insert(finance.GetSponsor(slot));
        years.push_back((*finance.sponsorshipExpiryYears)[slot]);
    }
    // Which slot gets the longer deal is left open, so the years are compared sorted: four deals
    // end in 2021 and one in 2022.
    std::sort(years.begin(), years.end());
    EXPECT_EQ(years, (std::vector<int32_t>{2021, 2021, 2021, 2021, 2022}));
    EXPECT_EQ(sponsors.size(), 5u) << "no sponsor holds two slots";
}

// Others read the user's club from the world: it follows the controller's club, and the save keeps
// its name for the slot list.
TEST_F(ControllerSetupTest, TheWorldKnowsTheUsersClubWhileTheControllerLives)
{
    Club& mine = AddClub();
    Club& next = AddClub();
    SetMyClub(mine);
    GameController& controller = CreateController();
    EXPECT_EQ(World::MyClub(), &mine);
    store.SaveGame();
    EXPECT_EQ(PrefKeys::LocalSaveClub.Get(), mine._clubName);

    controller.SetClub(&next, false, false, false);
    EXPECT_EQ(World::MyClub(), &next);
    controller.SetClub(nullptr, false, false, false);
    EXPECT_EQ(World::MyClub(), nullptr);
    store.SaveGame();
    EXPECT_EQ(PrefKeys::LocalSaveClub.Get(), "");

    // A club is set again before the controller is destroyed. Without it World's club would
    // already be null from the step above and the last check would prove nothing.
    controller.SetClub(&mine, false, false, false);
    host::GameObject::DestroyAll();
    host::App::RunFrames(1);
    EXPECT_EQ(World::MyClub(), nullptr) << "no controller, no user's club";
}

// Every club has its controllers from the start, bound to it. A loaded club takes its posts and its
// players from the store's records of it as it is set up; the controllers then read and change the
// club's own lists.
TEST_F(ControllerSetupTest, ALoadedClubTakesItsPostsAndPlayersFromTheStore)
{
    Club& built = AddClub();
    auto bare = std::make_unique<Club>();
    bare->_clubID = 99;
    Club* loaded = store.world.AddClub(std::move(bare));
    for (Club* club : {&built, loaded}) {
        EXPECT_EQ(club->_squadController->GetClub(), club);
        EXPECT_EQ(club->_staffController->GetClub(), club);
    }
    // The staff and player records name their club by _clubID alone. They have to be in the store
    // before Initialise, which turns the ids into pointers in both directions.
    auto managerRecord = std::make_unique<Staff>();
    managerRecord->_staffID = 7;
    managerRecord->_clubID = 99;
    managerRecord->_position = StaffType::Manager;
    Staff& manager = *store.world.AddStaff(std::move(managerRecord));
    auto playerRecord = std::make_unique<Player>();
    playerRecord->_pID = 8;
    playerRecord->_clubID = 99;
    Player& player = *store.world.AddPlayer(std::move(playerRecord));
    // Adding a record to the store does not put the player in the squad; that waits for
    // Initialise.
    ASSERT_TRUE(loaded->_squadController->GetPlayers().empty());

    loaded->Initialise(false);
    EXPECT_EQ(loaded->_allStaff[static_cast<size_t>(StaffType::Manager)], &manager);
    EXPECT_EQ(loaded->GetStaffMember(StaffType::Manager), &manager);
    EXPECT_EQ(manager._currentClub, loaded);
    EXPECT_EQ(loaded->_squadController->GetPlayers(), std::vector<Player*>{&player});
    EXPECT_EQ(player.GetClub(), loaded);

    // A player added after the set-up joins the same list, behind the loaded one. The trailing
    // underscore is there because signed is a C++ keyword.
    Player& signed_ = AddPlayer(loaded);
    EXPECT_EQ(loaded->_squadController->GetPlayers(), (std::vector<Player*>{&player, &signed_}));
}

} // namespace
