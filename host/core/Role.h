#pragma once

namespace host {

// Base of a role interface: how a folder reaches work that a later folder owns (a folder never
// includes one below it). The earlier folder declares the role with a few entry points whose
// defaults work headless; the owner derives from it and registers its implementation at start-up
// with Set. With nothing registered (tests, parts not built yet) the defaults answer.
template <typename T>
class Role {
public:
    virtual ~Role() = default;

    static T& Get()
    {
        static T fallback;
        return s_current ? *s_current : fallback;
    }

    // nullptr restores the defaults.
    static void Set(T* implementation) { s_current = implementation; }
    static bool IsSet() { return s_current != nullptr; }

private:
    static inline T* s_current = nullptr;
};

} // namespace host
