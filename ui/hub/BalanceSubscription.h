#pragma once

#include "host/core/Event.h"

#include <functional>

class TRVUser;

// A listener to the current user's coin balance, started when a widget is shown and stopped when
// it goes. Stopping after the data store was reset leaves the gone user alone.
class BalanceSubscription {
public:
    // False when there is no user to listen to.
    bool Start(std::function<void()> onChange);
    // Listens without a handler: `TakeChange` tells, once, that the balance changed since. A
    // purchase changes the balance before its item is applied, so readers of the offer ask on the
    // frame after.
    bool Start();
    bool TakeChange();
    void Stop();

private:
    bool m_changed = false;
    TRVUser* m_user = nullptr;
    host::Event<>::Token m_token = 0;
};
