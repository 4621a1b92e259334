#pragma once

#include "model/CastedEnumerator.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

// A list of TFrom pointers presented as a list of TTo pointers: reading casts the element to TTo,
// writing casts the argument back to TFrom; an element or argument of the wrong type is a
// std::bad_cast. Counting, clearing, removing at an index and copying go straight to the list.
template <typename TTo, typename TFrom>
class CastedList {
public:
    explicit CastedList(std::vector<TFrom*>& base) : m_base(&base) {}

    int Count() const { return static_cast<int>(m_base->size()); }
    bool IsReadOnly() const { return false; }

    TTo* Get(int index) const { return CastElement<TTo>(m_base->at(CheckedIndex(index))); }
    void Set(int index, TTo* item) { (*m_base)[CheckedIndex(index)] = ToBase(item); }
    void Add(TTo* item) { m_base->push_back(ToBase(item)); }
    void Insert(int index, TTo* item)
    {
        if (index < 0 || index > Count()) throw std::out_of_range("Insert index out of range");
        m_base->insert(m_base->begin() + index, ToBase(item));
    }
    bool Contains(TTo* item) const { return IndexOf(item) >= 0; }
    int IndexOf(TTo* item) const
    {
        const auto it = std::find(m_base->begin(), m_base->end(), ToBase(item));
        return it == m_base->end() ? -1 : static_cast<int>(it - m_base->begin());
    }
    bool Remove(TTo* item)
    {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) { m_base->erase(m_base->begin() + CheckedIndex(index)); }
    void Clear() { m_base->clear(); }
    // Copies the list's elements, as they are, into `array` from `arrayIndex` on.
    void CopyTo(std::vector<TFrom*>& array, int arrayIndex) const
    {
        if (arrayIndex < 0 || arrayIndex + Count() > static_cast<int>(array.size()))
            throw std::out_of_range("Copy destination too small");
        std::copy(m_base->begin(), m_base->end(), array.begin() + arrayIndex);
    }
    CastedEnumerator<TTo, TFrom> GetEnumerator() const { return CastedEnumerator<TTo, TFrom>(*m_base); }

private:
    int CheckedIndex(int index) const
    {
        if (index < 0 || index >= Count()) throw std::out_of_range("List index out of range");
        return index;
    }
    static TFrom* ToBase(TTo* item) { return CastElement<TFrom>(item); }

    std::vector<TFrom*>* m_base;
};
