#include <gtest/gtest.h>

#include "model/Club.h"
#include "model/DataManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"

namespace {

std::unique_ptr<Player> MakePlayer(int16_t id, int16_t clubID = 1)
{
    auto p = std::make_unique<Player>();
    p->_pID = id;
    p->_clubID = clubID;
    return p;
}

TEST(World, IndexesFollowAddRemoveAndIdChanges)
{
    World world;
    Player* first = world.AddPlayer(MakePlayer(7));
    Player* twin = world.AddPlayer(MakePlayer(7));
    Player* negative = world.AddPlayer(MakePlayer(-3));
    Player* top = world.AddPlayer(MakePlayer(32767));
    // Two records with one id: the first in list order answers, as a search of the list did.
    EXPECT_EQ(world.FindPlayer(7), first);
    EXPECT_EQ(world.FindPlayer(-3), negative);
    EXPECT_EQ(world.FindPlayer(32767), top);
    // Ids outside the 16-bit range, and ids no record has, find nothing.
    EXPECT_EQ(world.FindPlayer(32767 + 65536), nullptr);
    EXPECT_EQ(world.FindPlayer(-32769), nullptr);
    EXPECT_EQ(world.FindPlayer(8), nullptr);

    // The first holder goes: the second takes over the id, and the pool lets go of it.
    world.emptyPlayers = {first, negative};
    world.RemovePlayersIf([&](const Player& p) { return &p == first; });
    EXPECT_EQ(world.FindPlayer(7), twin);
    EXPECT_EQ(world.emptyPlayers, std::vector<Player*>{negative});
    EXPECT_EQ(world.PlayerRecords().size(), 3u);

    // A record that takes another id answers for the new one only.
    world.ChangePlayerID(*twin, 40);
    EXPECT_EQ(world.FindPlayer(7), nullptr);
    EXPECT_EQ(world.FindPlayer(40), twin);
    EXPECT_EQ(twin->_pID, 40);
    // Moving onto an id held by an earlier record leaves that record answering.
    world.ChangePlayerID(*top, -3);
    EXPECT_EQ(world.FindPlayer(-3), negative);
    EXPECT_EQ(world.FindPlayer(32767), nullptr);

    world.emptyPlayers.push_back(negative);
    world.ClearPlayers();
    EXPECT_EQ(world.FindPlayer(-3), nullptr);
    EXPECT_TRUE(world.emptyPlayers.empty());
}

TEST(World, ClubsAndStaffHaveIndexesOfTheirOwn)
{
    World world;
    auto club = std::make_unique<Club>();
    club->_clubID = 12;
    Club* c = world.AddClub(std::move(club));
    auto staff = std::make_unique<Staff>();
    staff->_staffID = 12;
    Staff* s = world.AddStaff(std::move(staff));
    EXPECT_EQ(world.FindClub(12), c);
    EXPECT_EQ(world.FindStaff(12), s);
    EXPECT_EQ(world.FindPlayer(12), nullptr);
    world.ChangeStaffID(*s, 13);
    EXPECT_EQ(world.FindStaff(13), s);
    EXPECT_EQ(world.FindStaff(12), nullptr);

    world.myClub = c;
    world.ClearClubs();
    EXPECT_EQ(world.FindClub(12), nullptr);
    EXPECT_EQ(world.myClub, nullptr); // never left pointing at a deleted club
    world.ClearStaff();
    EXPECT_EQ(world.FindStaff(13), nullptr);
}

TEST(World, StaticAccessorsReadTheLiveStore)
{
    DataManager* previous = DataManager::Instance;
    DataManager::Instance = nullptr;
    EXPECT_TRUE(World::Clubs().empty());
    EXPECT_EQ(World::ClubByID(1), nullptr);
    EXPECT_EQ(World::CurrentUser(), nullptr);
    World::SetMyClub(nullptr); // no store: nothing to set
    EXPECT_EQ(World::MyClub(), nullptr);

    DataManager store;
    DataManager::Instance = &store;
    auto club = std::make_unique<Club>();
    club->_clubID = 5;
    Club* c = store.world.AddClub(std::move(club));
    Player* p = store.world.AddPlayer(MakePlayer(9));
    EXPECT_EQ(World::ClubByID(5), c);
    EXPECT_EQ(World::PlayerByID(9), p);
    EXPECT_EQ(store.FindClub(5), c);
    World::SetMyClub(c);
    EXPECT_EQ(World::MyClub(), c);
    EXPECT_EQ(store.world.myClub, c);
    EXPECT_EQ(&World::Clubs(), &store.Clubs);
    DataManager::Instance = previous;
}

} // namespace
