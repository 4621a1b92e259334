/*
 * Tests the notifications that call a user back to the game and what happens on the return. A load
 * first settles the three long slots remembered in preferences, paying a bonus or posting an
 * incident when one is due, then plans fifteen new notifications on the device. The fixture owns
 * both the clock and the device, so a test lets days pass by moving a member and reads the plan
 * directly. Rewards, ticker messages and fixtures are global queues, which are emptied or checked
 * around the steps.
 */
#include "host/core/Clock.h"
#include "host/core/GameObject.h"
#include "host/core/Notifications.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "services/TRVNotificationManager.h"

#include "support/HostFixture.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <set>

namespace {

using Type = TRVNotificationManager::TRVNotificationType;

// A career with a club, a squad and a device clock the test moves; the device keeps what is planned.
class ComeBackNotifications : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        store.CurrentUser->_firstName = "Jane";
        store.CurrentUser->_lastName = "Smith";
        club = &AddClubInTier(store.world, 1, Country::England, 1);
        rival = &AddClubInTier(store.world, 2, Country::England, 1);
        World::SetMyClub(club);
        AddSquad(store.world, *club);
        // The queues and fixtures are global, so leftovers of an earlier test would otherwise show
        // up in the checks for empty lists.
        EmptyMessageQueues();
        FixtureManager::HardReset();
        host::Notifications::Install(&device);
        // The lambda reads the member on each call, so changing it moves the clock for the code
        // under test. It holds a pointer to this fixture and has to be removed in TearDown.
        host::Clock::SetNowSource([this] { return now; });
        manager = host::GameObject::Create("TRVNotificationManager")->AddComponent<TRVNotificationManager>();
    }
    void TearDown() override
    {
        // The clock source and the device both point into this fixture, so they are taken out
        // before its members go away. The club pointer is likewise cleared while the store still
        // holds the club.
        host::Clock::SetNowSource(nullptr);
        host::Notifications::Install(nullptr);
        FixtureManager::HardReset();
        EmptyMessageQueues();
        World::SetMyClub(nullptr);
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    // A load of the career at the current time: check what was planned, then plan again.
    void Load()
    {
        // The order matters: planning overwrites the slots' types and dates, so a check made
        // afterwards would find only future times and a bonus that had fired would go unpaid.
        manager->CheckNotificationPrompts();
        manager->SetUpReturnNotifications();
    }
    // Widening to 64 bits before the multiplication keeps a large number of hours from overflowing
    // int.
    void PassHours(int hours) { now = now.AddSeconds(int64_t{hours} * 3600); }
    // Reads the three long slots back in slot order; 0 stands for a cleared slot.
    std::vector<int> LongTypes() const
    {
        std::vector<int> types;
        for (int i = 0; i < 3; ++i) types.push_back(PrefKeys::LastNotificationType(i).Get());
        return types;
    }
    // What a load planned in a long slot, that many hours from now.
    void PlanInSlot(int slot, Type type, int hoursFromNow)
    {
        // Type and date are separate preferences and both are needed for a slot to count. A
        // negative number of hours puts the slot in the past.
        PrefKeys::LastNotificationType(slot).Set(type);
        PrefKeys::LastNotificationDate(slot).Set(now.AddSeconds(int64_t{hoursFromNow} * 3600).ToGeneralString());
    }

    ServicesState services;
    DataManager store;
    Club* club = nullptr;
    Club* rival = nullptr;
    host::OfflineNotifications device;
    host::LocalDateTime now{host::Date(2026, 3, 14), 9, 30, 0};
    TRVNotificationManager* manager = nullptr;
};

TEST_F(ComeBackNotifications, PlansTwelveShortAndThreeDifferentLongOnesReplacingTheLastLoad)
{
    // Repeated loads show that the count stays at fifteen instead of growing, and they give the
    // varying times and types many chances to break a rule.
    for (int load = 0; load < 20; ++load) {
        SCOPED_TRACE(load);
        Load();
        const auto& pending = device.Pending();
        // An ASSERT, because the checks below index up to entry 14 without looking at the size
        // again.
        ASSERT_EQ(pending.size(), 15u) << "every load cancels ids 1 to 15 first";
        for (size_t i = 0; i < pending.size(); ++i) {
            EXPECT_EQ(pending[i].id, static_cast<int>(i) + 1);
            EXPECT_EQ(pending[i].title, "Trevallo");
        }
        // The first six days at the load's exact hour, the next six within three hours of it.
        for (int k = 1; k <= 12; ++k) {
            // Entries 7 to 12 start again at day 1, so a day gets one notification at the exact
            // hour and one shifted from it: k = 8 belongs to day 2, as k = 2 does.
            const int day = k <= 6 ? k : k - 6;
            const host::LocalDateTime exact = now.AddSeconds(int64_t{day} * 24 * 3600);
            const host::LocalDateTime fire = pending[static_cast<size_t>(k - 1)].fireTime;
            if (k <= 6) EXPECT_EQ(fire, exact) << k;
            else {
                EXPECT_GE(fire, exact.AddSeconds(-3 * 3600)) << k;
                EXPECT_LE(fire, exact.AddSeconds(3 * 3600)) << k;
                EXPECT_NE(fire, exact) << k;
            }
        }
        const std::vector<int> types = LongTypes();
        // A set drops duplicates, so a size of 3 means that the three types differ.
        EXPECT_EQ(std::set<int>(types.begin(), types.end()).size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(types[static_cast<size_t>(i)], Type::ReturnLong1);
            // The long slots fall due after 7, 10 and 14 days, written here as 168, 240 and 336
            // hours.
            EXPECT_EQ(PrefKeys::LastNotificationDate(i).Get(),
                      now.AddSeconds(int64_t{std::array{168, 240, 336}[static_cast<size_t>(i)]} * 3600).ToGeneralString());
            // The long ones follow the twelve short ones, so slot 0 is entry 12. Its text must
            // match the type kept in the preference, since the next check acts on that type and
            // not on what the device showed.
            EXPECT_EQ(pending[static_cast<size_t>(12 + i)].text, manager->GetNotificationString(static_cast<Type>(types[static_cast<size_t>(i)])));
        }
        // Five hours is far less than the 168 of the earliest long slot, so the next load finds
        // nothing due and replaces the plan.
        PassHours(5);
    }
}

TEST_F(ComeBackNotifications, TextsNameTheUserAndTheNextMatchOnlyWhenThereIsOne)
{
    EXPECT_NE(manager->GetNotificationString(Type::Return3).find("J.Smith"), std::string::npos);
    EXPECT_NE(manager->GetNotificationString(Type::ReturnBonus).find("1000"), std::string::npos);
    EXPECT_EQ(manager->GetNotificationString(Type::none), "");
    EXPECT_EQ(manager->GetNotificationString(Type::ReturnGame), "") << "no next fixture";
    // Ten loads look at 150 planned texts. The match text is empty at this point, so it must not
    // be among them.
    for (int load = 0; load < 10; ++load) {
        Load();
        for (const auto& planned : device.Pending())
            EXPECT_FALSE(planned.text.empty()) << planned.id << ": a short one without a text";
    }
    // A match six days ahead of the clock, which the loads above did not move, is enough to give
    // the text something to name.
    AddFixture("E_1", *club, *rival, host::Date(2026, 3, 20));
    EXPECT_FALSE(manager->GetNotificationString(Type::ReturnGame).empty());
}

TEST_F(ComeBackNotifications, TheBonusPaysOnceAtTheFirstLoadAfterItFired)
{
    // After 264 hours the slots at 240 and 168 are past and the one at 336 is still to come. Just
    // the bonus pays, as the other slot that fired is a plain reminder.
    PlanInSlot(0, Type::ReturnBonus, 240);
    PlanInSlot(1, Type::ReturnLong1, 168);
    PlanInSlot(2, Type::ReturnLong2, 336);
    PassHours(11 * 24);
    Load();
    EXPECT_EQ(ServicesState::Rewards(), (std::vector<RewardType>{RewardType::ReturnBonus}));
    // The same day again: the load before replanned everything from then on.
    RewardsList::HardReset();
    // The load before set new dates at least 168 hours ahead, so an hour later nothing is due.
    PassHours(1);
    Load();
    EXPECT_TRUE(ServicesState::Rewards().empty());
}

TEST_F(ComeBackNotifications, AReturnBeforeTheTimeDiscardsAllThree)
{
    PlanInSlot(0, Type::ReturnBonus, 240);
    PlanInSlot(1, Type::ReturnIncident, 168);
    PlanInSlot(2, Type::ReturnLong3, 336);
    PassHours(2 * 24);
    // The check runs without the planning step, which would fill the slots again before they could
    // be read. Only 48 hours have passed, and the earliest slot was set for 168.
    manager->CheckNotificationPrompts();
    EXPECT_EQ(LongTypes(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(ServicesState::Rewards().empty());
    EXPECT_TRUE(TickerMessages().empty());
    manager->SetUpReturnNotifications();
    EXPECT_EQ(device.Pending().size(), 15u);
}

TEST_F(ComeBackNotifications, AnIncidentFinesOnePlayerOfTheSquadAtTheFrontOfTheQueue)
{
    // A message already waiting gives the front of the queue a meaning: the incident has to be
    // placed ahead of it.
    TickerTapeList::NewMessage(club, TickerTapePanelType::RateApp, "Back", "Go", 0);
    std::set<int> kinds;
    // One round posts one of three kinds, so several rounds collect them in the set that is
    // compared at the end.
    for (int round = 0; round < 12; ++round) {
        // Due after one hour, with two hours passed before the check, so the incident counts as
        // fired in each round.
        PlanInSlot(0, Type::ReturnIncident, 1);
        PassHours(2);
        manager->CheckNotificationPrompts();
        const TickerTapeEntry* front = TickerMessages().front();
        ASSERT_NE(front->panelType, TickerTapePanelType::RateApp) << round;
        kinds.insert(static_cast<int>(front->panelType));
        const bool first = front->panelType == TickerTapePanelType::PlayerBehaviour1;
        // The first kind carries -30, the other two -40.
        EXPECT_EQ(front->param2, first ? -30 : -40);
        EXPECT_EQ(front->param3, -1);
        EXPECT_EQ(front->backBtnText, "Decline");
        EXPECT_EQ(front->advanceBtnText, "AGREE");
        const auto& squad = club->_squad._allPlayers;
        // The first parameter is the id of the fined player, who may be anyone in the squad but
        // must belong to it.
        EXPECT_TRUE(std::any_of(squad.begin(), squad.end(), [&](const Player* p) { return p->_pID == front->param1; }));
    }
    EXPECT_EQ(kinds, (std::set<int>{static_cast<int>(TickerTapePanelType::PlayerBehaviour1),
                                    static_cast<int>(TickerTapePanelType::PlayerBehaviour2),
                                    static_cast<int>(TickerTapePanelType::PlayerBehaviour3)}));
}

// What a damaged preference holds is cleared without paying or posting anything.
TEST_F(ComeBackNotifications, BadSlotsAreClearedAndPayNothing)
{
    struct Case {
        const char* what;
        int type;
        const char* date;
    };
    // The first two rows pair a wrong type with a readable past date, the others a valid type with
    // a date that is missing or cannot be read. Month 13 with day 45 has the right form but is no
    // calendar day.
    const Case cases[] = {
        {"type above the table", 12, "1/1/2020 1:00:00 AM"},
        {"negative type", -3, "1/1/2020 1:00:00 AM"},
        {"bonus with an unreadable date", Type::ReturnBonus, "soon"},
        {"bonus with no date", Type::ReturnBonus, nullptr},
        {"incident with a date out of range", Type::ReturnIncident, "13/45/2020 1:00:00 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefKeys::LastNotificationType(0).Set(c.type);
        // A null date means the key is absent. It has to be deleted, because the row before left
        // its own text there.
        if (c.date) PrefKeys::LastNotificationDate(0).Set(c.date);
        else PrefKeys::LastNotificationDate(0).Delete();
        manager->CheckNotificationPrompts();
        EXPECT_EQ(PrefKeys::LastNotificationType(0).Get(), 0);
        EXPECT_TRUE(ServicesState::Rewards().empty());
        EXPECT_TRUE(TickerMessages().empty());
    }
    // A club with no players has no one to fine.
    club->_squad._allPlayers.clear();
    // Due an hour ago, so the empty squad is what keeps the incident from being posted.
    PlanInSlot(0, Type::ReturnIncident, -1);
    manager->CheckNotificationPrompts();
    EXPECT_TRUE(TickerMessages().empty());
}

} // namespace
