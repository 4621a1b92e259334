#pragma once

#include "host/core/Object.h"

#include <memory>

namespace host {

// A weak handle to an object or component: reads as absent (nullptr) once the target is destroyed.
template <typename T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target) : m_target(target), m_alive(target ? target->LifeToken() : nullptr) {}

    T* Get() const { return (m_alive && *m_alive) ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ObjectRef(); }

    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace host
