/*
 * Checks how the store hands out, reuses and repairs its player and staff records. Ids and pool
 * draws are tested on small hand-made lists; the recycling tests then run the whole step, in which
 * retired people swap identities, new players are made and short staff roles are topped up. Club
 * ids carry the state of a person: -4 is retired, -3 a free agent, 0 a free record and 5000
 * unattached staff. Staff role lists are built after the records are added and before the
 * recycling, which works from them.
 */
#include <gtest/gtest.h>

#include <set>

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/StaffKeyPair.h"

namespace {

// Holds a store of its own for each test, with helpers that add records to it. The helpers set the
// id before handing the record over, and return a plain pointer to a record the store owns.
class RecordLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed gives each test the same draws, and a fixed date keeps ages the same from
        // run to run.
        host::Random::InitState(7);
        DateManager::SetDate(host::Date(2021, 6, 7));
    }
    // The hook is static and may hold a lambda that refers to a local of the finished test, so it
    // must not outlive it.
    void TearDown() override { DataManager::NewPlayerDrawn = nullptr; }

    Player* AddPlayer(int16_t id, int16_t clubID, float potential = 50.0f, const char* name = "J.Smith")
    {
        auto p = std::make_unique<Player>();
        p->_pID = id;
        p->_clubID = clubID;
        p->_potential = potential;
        p->_playerName = name;
        p->_nationality = "English";
        return store.world.AddPlayer(std::move(p));
    }
    Staff* AddStaff(int16_t id, StaffType role, int16_t clubID, const char* name = "B.Staff")
    {
        auto s = std::make_unique<Staff>();
        s->_staffID = id;
        s->_position = role;
        s->_clubID = clubID;
        s->_name = name;
        return store.world.AddStaff(std::move(s));
    }
    Club* AddClub(int16_t id)
    {
        auto c = std::make_unique<Club>();
        c->_clubID = id;
        c->_countryID = Country::England;
        return store.world.AddClub(std::move(c));
    }

    DataManager store;
};

TEST_F(RecordLists, NextFreePlayerIdStaysInTheAcceptedRange)
{
    struct Case {
        std::vector<int16_t> ids;
        int16_t expected;
    };
    // Normally the next id is one above the highest accepted one, and negative ids do not count.
    // Once 27000 or more is taken, the search starts again from 0: with 1, 2 and 28500 held, the
    // answer is 0.
    const Case cases[] = {
        {{}, 0},
        {{-3, -1}, 0},
        {{0, 1, 5}, 6},
        {{26999}, 27000},
        {{0, 1, 2, 27000}, 3},       // the top is reached: the lowest free id
        {{0, 1, 30001}, 2},          // an out-of-range id never pushes new ids up
        {{1, 2, 28500}, 0},
    };
    for (const Case& c : cases) {
        store.world.ClearPlayers();
        for (int16_t id : c.ids) AddPlayer(id, 1);
        // The last id is the highest only because each list above is written in ascending order.
        EXPECT_EQ(store.GetNextFreePlayerID(), c.expected) << "highest " << (c.ids.empty() ? -1 : c.ids.back());
    }
}

TEST_F(RecordLists, NextFreeStaffIdIsUnusedWhateverTheIdsHeld)
{
    struct Case {
        std::vector<int16_t> ids;
        int16_t expected;
    };
    // The answer is above both the highest id and the list positions: 7 and 3 give 8, while four
    // records that all have id 0 give 4 rather than 1. One above 32767 would not fit in int16_t,
    // hence the search from the bottom.
    const Case cases[] = {
        {{}, 0},
        {{0, 1, 2}, 3},
        {{7, 3}, 8},            // ids above the list positions
        {{0, 0, 0, 0}, 4},      // duplicates: past the list size
        {{1, 32767}, 0},        // the top of the range is taken: the lowest free id
    };
    for (const Case& c : cases) {
        store.world.ClearStaff();
        for (int16_t id : c.ids) AddStaff(id, StaffType::Coach, 1);
        EXPECT_EQ(store.GetNextFreeStaffID(), c.expected) << c.ids.size() << " records";
    }
}

TEST_F(RecordLists, EmptyPlayerFromPoolSkipsRecordsThatHaveAClub)
{
    Club* club = AddClub(1);
    Player* taken = AddPlayer(10, 0);
    taken->SetClub(club);
    Player* free = AddPlayer(11, 0);
    store.EmptyPlayers = {taken, free};
    EXPECT_EQ(store.GetEmptyPlayer(nullptr), free);
    // The record with a club is dropped from the pool as well, not put back, so it cannot come up
    // at the next draw.
    EXPECT_TRUE(store.EmptyPlayers.empty());
}

TEST_F(RecordLists, EmptyPlayerOnAnEmptyWorldIsANewRecord)
{
    // With nothing in the pool the store adds a record itself and keeps ownership; the pointer
    // returned is to that same record.
    Player* p = store.GetEmptyPlayer(nullptr);
    ASSERT_EQ(store.Players.size(), 1u);
    EXPECT_EQ(p, store.Players[0].get());
    EXPECT_EQ(p->_pID, 0);
    EXPECT_EQ(p->_playerName, "A.Finch");
    EXPECT_EQ(p->_countryID, Country::England);
    EXPECT_EQ(p->_nationality, "English");
    // Another draw with an empty pool appends the next id.
    EXPECT_EQ(store.GetEmptyPlayer(nullptr)->_pID, 1);
}

TEST_F(RecordLists, RetiringTwiceAddsOnce)
{
    Player* p = AddPlayer(3, -4);
    store.PlayerRetired(p);
    // A record pooled twice could be given out as two different players.
    store.PlayerRetired(p);
    EXPECT_EQ(store.EmptyPlayers.size(), 1u);
}

TEST_F(RecordLists, StaffListHasEmployedAndUnattachedOnly)
{
    // Only the club id decides: 12 counts as employed although no such club is in the store.
    // Retired (-4) and free (0) records are left out, and the scout belongs to another list.
    AddStaff(0, StaffType::Coach, 5000);
    AddStaff(1, StaffType::Coach, 12);
    AddStaff(2, StaffType::Coach, -4);
    AddStaff(3, StaffType::Coach, 0);
    AddStaff(4, StaffType::Scout, 12);
    store.BuildStaffOrdered();
    std::vector<int16_t> ids;
    for (const Staff* s : store.GetStaffList(StaffType::Coach)) ids.push_back(s->_staffID);
    EXPECT_EQ(ids, (std::vector<int16_t>{0, 1}));
    // Ten roles have a list, though only two of them have staff here.
    EXPECT_EQ(store._staffOrdered.size(), 10u);
}

TEST_F(RecordLists, RecyclingSwapsIdentitiesAndBringsStaffBack)
{
    // The new players the recycling makes land on free records ahead in the pool, leaving the
    // reused records' identities as they are.
    for (int i = 0; i < 200; ++i) AddPlayer(static_cast<int16_t>(1000 + i), 0);
    AddClub(1);
    // The highest potential among the retired players, so this is the one who swaps with the
    // retired coach. There is only one such coach, which leaves the second player's name alone.
    Player* best = AddPlayer(1, -4, 80.0f, "P.Best");
    Player* second = AddPlayer(2, -4, 70.0f, "P.Second");
    Player* badFree = AddPlayer(30001, 0);
    AddPlayer(30002, 1); // out of range but still at a club: kept
    Staff* retired = AddStaff(0, StaffType::Coach, -4, "S.Retired");
    retired->_nationality = "Scottish";
    Staff* longGone = AddStaff(1, StaffType::Coach, -1, "S.LongGone");
    (void)badFree;
    store.BuildStaffOrdered();

    store.StaffAndPlayerRecycling();

    // Looked up by id because the record has been removed and the pointer to it may no longer be
    // used. An id out of range is tolerated only while its holder is at a club.
    EXPECT_EQ(store.FindPlayer(30001), nullptr);
    EXPECT_NE(store.FindPlayer(30002), nullptr);
    EXPECT_EQ(retired->_name, "P.Best");
    EXPECT_EQ(retired->_clubID, -3);
    // The swap works both ways: the player record takes the coach's name and nationality, and both
    // records come back as free agents.
    EXPECT_EQ(best->_playerName, "S.Retired");
    EXPECT_EQ(best->_nationality, "Scottish");
    EXPECT_EQ(second->_playerName, "P.Second");
    EXPECT_EQ(best->_clubID, -3);
    // -1 became 0 and, as the first free coach, went back to the pool for the one who retired.
    EXPECT_EQ(longGone->_clubID, 5000);
}

TEST_F(RecordLists, RecyclingNewPlayerCountFollowsRetirements)
{
    struct Case {
        int retired;
        int created;
    };
    // The steps change at 400 and after 800: 400 retirements already give 300 new players, 800
    // still give 300, and 801 give 400.
    const Case cases[] = {{350, 200}, {399, 200}, {400, 300}, {800, 300}, {801, 400}};
    for (const Case& c : cases) {
        store.world.ClearPlayers();
        store.world.ClearStaff();
        // The pool holds plain pointers to the players just cleared, so it must be emptied with
        // them.
        store.EmptyPlayers.clear();
        for (int i = 0; i < c.retired; ++i) AddPlayer(static_cast<int16_t>(i), -4);
        store.BuildStaffOrdered();
        int generated = 0;
        // Counts one call per new player. It is set again in each round because it refers to that
        // round's counter. Potential lies in 40 up to but not including 88, age in 17 to 28.
        DataManager::NewPlayerDrawn = [&](Player&, float potential, PlayerRole, int age) {
            ++generated;
            EXPECT_GE(potential, 40.0f);
            EXPECT_LT(potential, 88.0f);
            EXPECT_GE(age, 17);
            EXPECT_LT(age, 29);
        };
        store.StaffAndPlayerRecycling();
        EXPECT_EQ(generated, c.created) << c.retired << " retired";
    }
}

TEST_F(RecordLists, RecyclingFillsTheNewPlayersWithTheGamesGenerator)
{
    for (int i = 0; i < 350; ++i) AddPlayer(static_cast<int16_t>(i), -4);
    store.BuildStaffOrdered();
    store.StaffAndPlayerRecycling();
    int generated = 0;
    for (const auto& p : store.Players) {
        // Nobody was a free agent before the recycling, and with no staff there is no swap, so
        // this club id picks out the new players alone.
        if (p->_clubID != Club::FREE_AGENT) continue;
        ++generated;
        EXPECT_GE(p->GetAge(), 17) << p->_pID;
        EXPECT_LE(p->GetAge(), 28) << p->_pID;
        EXPECT_GT(p->_overall, 2.0f) << p->_pID;
        // The small margin allows for float rounding when a player has grown up to his potential.
        EXPECT_LE(p->_overall, p->_potential + 0.01f) << p->_pID;
        EXPECT_FLOAT_EQ(p->_fitness, 100.0f);
    }
    EXPECT_EQ(generated, 200);
}

TEST_F(RecordLists, RecyclingTopsUpRolesWithUniqueIds)
{
    AddClub(1);
    AddClub(2);
    AddPlayer(0, 1, 60.0f, "K.Namesake");
    // Ids that are not list positions: a new id equal to the list size would clash with 3.
    AddStaff(3, StaffType::Manager, 1);
    AddStaff(0, StaffType::Scout, 2);
    store.BuildStaffOrdered();

    store.StaffAndPlayerRecycling();

    // Roles are topped up from what they hold: managers from 1 to 32, scouts from 1 to 2, and a
    // role without staff gets 1.
    EXPECT_EQ(store._staffOrdered[StaffType::Manager].size(), 32u);
    EXPECT_EQ(store._staffOrdered[StaffType::Scout].size(), 2u);
    EXPECT_EQ(store._staffOrdered[StaffType::U23Manager].size(), 1u);
    std::set<int16_t> ids;
    // insert reports false in second for an id already in the set, which is how a clash shows.
    for (const auto& s : store.Staff) EXPECT_TRUE(ids.insert(s->_staffID).second) << "duplicate " << s->_staffID;
    const Staff& made = *store.Staff.back();
    EXPECT_EQ(made._clubID, 5000);
    // The store's one player is K.Namesake, so the surname drawn for new staff can only be his;
    // the initial is drawn apart, and is checked only for being a capital.
    EXPECT_EQ(made._name.substr(1), ".Namesake");
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(made._name[0])));
}

} // namespace

namespace {

TEST_F(RecordLists, StaffKeyPairFindsItsStaffAgainAfterJson)
{
    Staff* coach = AddStaff(7, StaffType::Coach, 1);
    // Load finds staff through this static pointer, so it must point to the test's store, and it
    // is cleared at the end because the store dies with the test.
    DataManager::Instance = &store;
    const std::string text = host::Json::ToJSON(StaffKeyPair(coach), StaffKeyPair::JsonTypeName);
    StaffKeyPair back = host::Json::FromJSON<StaffKeyPair>(text);
    // The JSON carries the id and not the pointer, which stays null until Load looks the id up.
    EXPECT_EQ(back._staff, nullptr);
    back.Load();
    EXPECT_EQ(back._staff, coach);
    back._staffID = 99;
    // An id that nobody has clears the pointer from the earlier Load instead of leaving it in
    // place.
    back.Load();
    EXPECT_EQ(back._staff, nullptr);
    StaffKeyPair none(nullptr);
    EXPECT_EQ(none._staffID, 0);
    DataManager::Instance = nullptr;
}

} // namespace

namespace {

TEST_F(RecordLists, DebugDataCheckReportsEachBadOrDuplicateRecord)
{
    AddPlayer(1, 1);
    AddPlayer(1, 2);
    AddPlayer(2, 2);
    AddClub(5);
    AddClub(5);
    AddClub(-1);
    AddStaff(3, StaffType::Coach, 5);
    AddStaff(4, StaffType::Coach, 5);
    // The counts are shared by the whole process, so errors logged earlier would add to the total.
    host::Log::ResetCounts();
    store.DebugDataCheck();
    // One duplicate player, one duplicate club, one club with id -1; the staff are sound.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 3);
    AddStaff(4, StaffType::Scout, 5);
    host::Log::ResetCounts();
    store.DebugDataCheck();
    // The three errors from before are reported again, plus the repeated staff id 4, which clashes
    // even though the two hold different roles.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 4);
}

} // namespace
