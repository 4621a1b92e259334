#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace host {

// A multicast event. Subscribe returns a token for Unsubscribe. Handlers may subscribe or
// unsubscribe (themselves or others) while the event is being invoked: removed handlers are not
// called again, handlers added during an invoke are first called on the next one.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler)
    {
        Token token = ++m_lastToken;
        m_entries.push_back({token, std::move(handler), true});
        return token;
    }

    void Unsubscribe(Token token)
    {
        for (auto& e : m_entries) {
            if (e.token == token && e.alive) {
                e.alive = false;
                m_dead = true;
            }
        }
        Compact();
    }

    void Invoke(Args... args)
    {
        // A handler that throws must not leave the event thinking it is still being invoked,
        // or removed handlers would never be dropped.
        struct Depth {
            Event& event;
            explicit Depth(Event& e) : event(e) { ++event.m_depth; }
            ~Depth()
            {
                --event.m_depth;
                event.Compact();
            }
        } depth(*this);
        const size_t count = m_entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!m_entries[i].alive) continue;
            // Copy: the handler may unsubscribe itself and the vector may grow under it.
            Handler h = m_entries[i].handler;
            h(args...);
        }
    }

    void Clear()
    {
        for (auto& e : m_entries) e.alive = false;
        m_dead = true;
        Compact();
    }

    int Count() const
    {
        int n = 0;
        for (const auto& e : m_entries) n += e.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool alive;
    };

    void Compact()
    {
        if (m_depth > 0 || !m_dead) return;
        std::erase_if(m_entries, [](const Entry& e) { return !e.alive; });
        m_dead = false;
    }

    std::vector<Entry> m_entries;
    Token m_lastToken = 0;
    int m_depth = 0;
    bool m_dead = false;
};

} // namespace host
