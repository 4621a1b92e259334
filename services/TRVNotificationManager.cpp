/*
 * Schedules local notifications spread over the coming six days plus three at longer delays, and
 * records the type and fire time of the long ones in preference slots. On return,
 * CheckNotificationPrompts reads those slots and acts on a bonus or incident whose time has
 * passed. It has to run before SetUpReturnNotifications, which overwrites the slots with the next
 * plan. Planning cancels the whole range of ids first and then reuses the same ids. One instance
 * survives scene changes and is reached through Instance.
 */
#include "services/TRVNotificationManager.h"

#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Notifications.h"
#include "host/core/Platform.h"
#include "host/core/Random.h"
#include "host/core/Mathf.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Reward.h"
#include "services/RewardsList.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Type = TRVNotificationManager::TRVNotificationType;

// Ids 1 to 12 belong to the short notifications, so the long ones take 13 to 15.
constexpr int kFirstLongID = TRVNotificationManager::numShortNotifications + 1;
constexpr std::array<int, TRVNotificationManager::numLongNotifications> kLongDelayHours = {168, 240, 336};

// Whether the long notification stored in slot i has fired by now; false when its date is missing
// or unreadable.
bool HasFired(int slot)
{
    const PrefKey<std::string> key = PrefKeys::LastNotificationDate(slot);
    if (!key.Exists()) return false;
    const std::optional<host::LocalDateTime> fireTime = host::LocalDateTime::Parse(key.Get());
    if (!fireTime) {
        host::Log::Warning("Unreadable notification date in slot " + std::to_string(slot) + ": " + key.Get());
        return false;
    }
    return *fireTime < host::Clock::Now();
}

host::LocalDateTime AfterHours(const host::LocalDateTime& now, double hours)
{
    // Adding 0.5 before the cast rounds to the nearest second instead of cutting off; this holds
    // for the positive hours passed here.
    return now.AddSeconds(static_cast<int64_t>(hours * 3600.0 + 0.5));
}

} // namespace

void TRVNotificationManager::Awake()
{
    if (Instance && Instance != this) {
        // A second copy, for example from a reloaded scene, removes itself and leaves the first in
        // charge.
        host::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    host::Object::DontDestroyOnLoad(gameObject());
}

void TRVNotificationManager::OnDestroy()
{
    // The guard keeps a duplicate that Awake destroyed from clearing the pointer to the live
    // instance.
    if (Instance == this) Instance = nullptr;
}

std::string TRVNotificationManager::GetNotificationString(TRVNotificationType notification) const
{
    switch (notification) {
    case Return3: {
        const TRVUser* user = World::CurrentUser();
        return Utils::StringFormat(host::Localisation::Get("PN_Return3"), user ? user->GetFormalName() : std::string());
    }
    case Return1:
    case Return2:
    case Return4:
    case Return5:
        return Utils::StringFormat(host::Localisation::Get("PN_Return" + std::to_string(notification)));
    case ReturnGame: {
        const Club* club = World::MyClub();
        // An empty text signals that there is no coming match to announce;
        // SetUpReturnNotifications relies on it to leave ReturnGame out of the draw.
        if (!club || !FixtureManager::GetNextFixtureForClub(club)) return {};
        return Utils::StringFormat(host::Localisation::Get("PN_ReturnGame"));
    }
    case ReturnLong1:
    case ReturnLong2:
    case ReturnLong3:
        // ReturnLong1 is 7 and ReturnGame is 6, so its key ends in 1.
        return Utils::StringFormat(host::Localisation::Get("PN_ReturnLong" + std::to_string(notification - ReturnGame)));
    case ReturnBonus:
        return Utils::StringFormat(host::Localisation::Get("PN_ReturnBonus"),
                                   Reward::GetRewardAmount(Reward::RewardType::ReturnBonus));
    case ReturnIncident:
        return Utils::StringFormat(host::Localisation::Get("PN_ReturnIncident"));
    case none:
        break;
    }
    return {};
}

void TRVNotificationManager::CheckNotificationPrompts()
{
    for (int i = 0; i < numLongNotifications; ++i) {
        const int type = PrefKeys::LastNotificationType(i).Get();
        if (type == ReturnBonus && HasFired(i)) RewardsList::NewReward(Reward::RewardType::ReturnBonus, 0);
        else if (type == ReturnIncident && HasFired(i)) PostIncident();
        else if (type < none || type > ReturnIncident) host::Log::Warning("Unknown notification type " + std::to_string(type) + " cleared");
        // Cleared whether or not it has fired, so a reward is given at most once per plan and a
        // return before the fire time forfeits it.
        PrefKeys::LastNotificationType(i).Set(none);
    }
}

void TRVNotificationManager::PostIncident() const
{
    const Club* club = World::MyClub();
    if (!club || club->_squad._allPlayers.empty()) return;
    using K = TickerTapeEntry::TickerTapePanelType;
    static constexpr std::array<K, 3> kinds = {K::PlayerBehaviour1, K::PlayerBehaviour2, K::PlayerBehaviour3};
    const K kind = kinds[static_cast<size_t>(host::Random::Range(0, static_cast<int>(kinds.size())))];
    const std::vector<Player*>& squad = club->_squad._allPlayers;
    const Player* player = squad[static_cast<size_t>(host::Random::Range(0, static_cast<int>(squad.size())))];
    TickerTapeList::NewMessage(club, kind, "Decline", "AGREE", -1, player->_pID, kind == K::PlayerBehaviour1 ? -30 : -40);
}

void TRVNotificationManager::SetUpReturnNotifications()
{
    ClearOldNotifications();
    const host::LocalDateTime now = host::Clock::Now();

    std::vector<Type> shortTypes = {Return1, Return2, Return3, Return4, Return5};
    if (!GetNotificationString(ReturnGame).empty()) shortTypes.push_back(ReturnGame);
    for (int k = 1; k <= numShortNotifications; ++k) {
        // Ids 7 to 12 go over days 1 to 6 again, moved by one to three hours either way: k = 8
        // means day 2, so 48 hours with a shift of 2.5 becomes 50.5 or 45.5.
        const int day = k <= 6 ? k : k - 6;
        double hours = 24.0 * day;
        if (k > 6) {
            const float shift = host::Random::Range(1.0f, 3.0f);
            hours += host::Random::Range(0, 100) <= 50 ? shift : -shift;
        }
        // The drawn type stays in the list, so the same text may come up on several days.
        const Type type = shortTypes[static_cast<size_t>(host::Random::Range(0, static_cast<int>(shortTypes.size())))];
        ScheduleNotification(GetNotificationString(type), AfterHours(now, hours), k);
    }

    std::vector<Type> longTypes = {ReturnLong1, ReturnLong2, ReturnLong3, ReturnBonus, ReturnIncident};
    for (int i = 0; i < numLongNotifications; ++i) {
        const size_t pick = static_cast<size_t>(host::Random::Range(0, static_cast<int>(longTypes.size())));
        const Type type = longTypes[pick];
        // Removing the drawn type keeps the three long notifications different, so at most one
        // bonus and one incident are planned.
        longTypes.erase(longTypes.begin() + static_cast<std::ptrdiff_t>(pick));
        const host::LocalDateTime fireTime = AfterHours(now, kLongDelayHours[static_cast<size_t>(i)]);
        ScheduleNotification(GetNotificationString(type), fireTime, kFirstLongID + i);
        // These two entries are what CheckNotificationPrompts later judges the notification by, so
        // they must match what was just scheduled under id 13 + i.
        PrefKeys::LastNotificationType(i).Set(type);
        PrefKeys::LastNotificationDate(i).Set(fireTime.ToGeneralString());
    }
}

void TRVNotificationManager::ClearOldNotifications()
{
    for (int id = 1; id < kFirstLongID + numLongNotifications; ++id) host::Notifications::Current().Cancel(id);
}

void TRVNotificationManager::ScheduleNotification(const std::string& text, const host::LocalDateTime& fireTime, int id)
{
    ScheduleNotificationForAndroidWithMessage(text, fireTime, id);
}

void TRVNotificationManager::ScheduleNotificationForAndroidWithMessage(const std::string& text,
                                                                       const host::LocalDateTime& fireTime, int id)
{
    host::Notifications::Current().Schedule({id, host::Platform::Current().ProductName(), text, fireTime});
}
