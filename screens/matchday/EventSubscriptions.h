#pragma once

#include "host/core/Event.h"

#include <functional>
#include <utility>
#include <vector>

// The handlers one panel added to the engine's events, so that it removes exactly those. Dropping
// the list without Clear touches no event (an engine destroyed first stays untouched).
class EventSubscriptions {
public:
    template <typename... Args>
    void Add(host::Event<Args...>& event, typename host::Event<Args...>::Handler handler)
    {
        const auto token = event.Subscribe(std::move(handler));
        m_removers.push_back([&event, token] { event.Unsubscribe(token); });
    }

    void Clear()
    {
        for (const auto& remove : m_removers) remove();
        m_removers.clear();
    }

    bool Empty() const { return m_removers.empty(); }

private:
    std::vector<std::function<void()>> m_removers;
};
