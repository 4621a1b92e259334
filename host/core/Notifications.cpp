/*
 * Keeps planned notifications in a list sorted by id, with one entry for each id.
 */
#include "host/core/Notifications.h"

#include "host/core/Log.h"

#include <algorithm>

namespace host {

void OfflineNotifications::Schedule(const Planned& notification)
{
    Cancel(notification.id);
    // Inserting before the first larger id keeps the order: 2 goes between 1 and 3.
    auto at = std::find_if(m_pending.begin(), m_pending.end(), [&](const Planned& p) { return p.id > notification.id; });
    m_pending.insert(at, notification);
    Log::Info("Notification planned id=" + std::to_string(notification.id) + " at " +
              notification.fireTime.ToGeneralString());
}

void OfflineNotifications::Cancel(int id)
{
    std::erase_if(m_pending, [id](const Planned& p) { return p.id == id; });
}

} // namespace host
