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
    void Stop();

private:
    TRVUser* m_user = nullptr;
    host::Event<>::Token m_token = 0;
};
