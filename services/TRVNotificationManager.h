#pragma once

#include "host/core/Clock.h"
#include "host/core/Component.h"

#include <cstdint>
#include <string>

// Plans the phone's local notifications (host::Notifications) that call the user back to the game,
// and turns the long-absence ones into a coin bonus or a player incident on return. A screen-less
// object kept across scene changes.
class TRVNotificationManager : public host::Component {
public:
    enum TRVNotificationType : int32_t {
        none = 0,
        Return1 = 1,
        Return2 = 2,
        Return3 = 3,
        Return4 = 4,
        Return5 = 5,
        ReturnGame = 6,
        ReturnLong1 = 7,
        ReturnLong2 = 8,
        ReturnLong3 = 9,
        ReturnBonus = 10,
        ReturnIncident = 11,
    };

    static constexpr int numShortNotifications = 12;
    static constexpr int numLongNotifications = 3;
    static constexpr const char* notificationTypeKey = "LastNotificationType";
    static constexpr const char* notificationDateKey = "LastNotificationDate";

    static inline TRVNotificationManager* Instance = nullptr;

    std::string GetNotificationString(TRVNotificationType notification) const;
    // Pays the return bonus or posts the player incident of a long notification whose time has
    // passed, then forgets the three planned last time.
    void CheckNotificationPrompts();
    // Cancels the planned notifications and plans twelve short and three long ones from now.
    void SetUpReturnNotifications();
    void ClearOldNotifications();
    void ScheduleNotification(const std::string& text, const host::LocalDateTime& fireTime, int id);
    void ScheduleNotificationForAndroidWithMessage(const std::string& text, const host::LocalDateTime& fireTime, int id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PostIncident() const;
};
