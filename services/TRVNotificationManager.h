#pragma once

#include "host/core/Component.h"

// Plans the phone's local notifications (host::Notifications) that call the user back to the game,
// and turns the long-absence ones into a coin bonus or a player incident on return. A screen-less
// object kept across scene changes; absent until the come-back notifications exist.
class TRVNotificationManager : public host::Component {
public:
    static inline TRVNotificationManager* Instance = nullptr;

    // Will pay the return bonus or post the player incident of a long notification whose time has
    // passed, then forget the three planned last time.
    void CheckNotificationPrompts() {}
    // Will cancel the planned notifications and plan twelve short and three long ones from now.
    void SetUpReturnNotifications() {}

protected:
    void Awake() override
    {
        if (!Instance) Instance = this;
    }
    void OnDestroy() override
    {
        if (Instance == this) Instance = nullptr;
    }
};
