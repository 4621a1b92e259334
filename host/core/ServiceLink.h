#pragma once

namespace host {

// Base of the links through which an earlier part of the game calls a later one: the earlier
// folder declares an abstract class whose virtual methods have empty or minimal default bodies,
// the later folder derives from it and registers its implementation at start-up with Set.
// With nothing registered (headless tests, parts not built yet) the defaults answer.
template <typename T>
class ServiceLink {
public:
    virtual ~ServiceLink() = default;

    static T& Get()
    {
        static T fallback;
        return s_current ? *s_current : fallback;
    }

    // nullptr restores the defaults.
    static void Set(T* link) { s_current = link; }
    static bool IsSet() { return s_current != nullptr; }

private:
    static inline T* s_current = nullptr;
};

} // namespace host
