/*
 * Ties one balance listener to the user who was current at the start.
 */
#include "ui/hub/BalanceSubscription.h"

#include "model/TRVUser.h"
#include "model/World.h"

#include <utility>

bool BalanceSubscription::Start(std::function<void()> onChange)
{
    // A restart must not leave the earlier listener subscribed.
    Stop();
    m_changed = false;
    m_user = World::CurrentUser();
    if (!m_user) return false;
    m_token = m_user->BalanceChanged.Subscribe(std::move(onChange));
    return true;
}

bool BalanceSubscription::Start()
{
    // The handler captures this, so the object must not move or end before Stop.
    return Start([this] { m_changed = true; });
}

bool BalanceSubscription::TakeChange()
{
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

void BalanceSubscription::Stop()
{
    if (m_user && m_user == World::CurrentUser()) m_user->BalanceChanged.Unsubscribe(m_token);
    m_user = nullptr;
}
