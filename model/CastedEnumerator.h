#pragma once

#include <stdexcept>
#include <typeinfo>
#include <type_traits>
#include <vector>

// Casts one element of a list of TFrom pointers to a TTo pointer; an element of another type is a
// std::bad_cast (a null element stays null).
template <typename TTo, typename TFrom>
TTo* CastElement(TFrom* item)
{
    if (item == nullptr) return nullptr;
    TTo* cast = nullptr;
    if constexpr (std::is_convertible_v<TFrom*, TTo*>) cast = item;
    else cast = dynamic_cast<TTo*>(item);
    if (cast == nullptr) throw std::bad_cast();
    return cast;
}

// Walks a list of TFrom pointers presenting each element as a TTo pointer. Like the list it came
// from, it must not outlive the list.
template <typename TTo, typename TFrom>
class CastedEnumerator {
public:
    explicit CastedEnumerator(const std::vector<TFrom*>& base) : m_base(&base) {}

    // The element at the current position; std::out_of_range before the first MoveNext or past the end.
    TTo* Current() const
    {
        if (m_index < 0 || m_index >= static_cast<int>(m_base->size())) throw std::out_of_range("Enumerator not on an element");
        return CastElement<TTo>((*m_base)[m_index]);
    }
    bool MoveNext()
    {
        if (m_index < static_cast<int>(m_base->size())) ++m_index;
        return m_index < static_cast<int>(m_base->size());
    }
    void Reset() { m_index = -1; }
    void Dispose() {}

private:
    const std::vector<TFrom*>* m_base;
    int m_index = -1;
};
