#pragma once

#include "host/core/Clock.h"
#include "host/core/PlatformService.h"

#include <string>
#include <vector>

namespace host {

class OfflineNotifications;

// The phone's local notifications: texts the device shows at a planned time, even when the game
// is not running.
class Notifications : public PlatformService<Notifications, OfflineNotifications> {
public:
    struct Planned {
        int id = 0;
        std::string title;
        std::string text;
        LocalDateTime fireTime;
    };

    virtual ~Notifications() = default;
    // A later notification with the same id replaces the earlier one.
    virtual void Schedule(const Planned& notification) = 0;
    // Nothing happens for an id that is not planned.
    virtual void Cancel(int id) = 0;
};

// A device that shows no notifications: what is planned is only kept, in id order, never shown.
class OfflineNotifications final : public Notifications {
public:
    void Schedule(const Planned& notification) override;
    void Cancel(int id) override;
    const std::vector<Planned>& Pending() const { return m_pending; }

private:
    std::vector<Planned> m_pending;
};

} // namespace host
