#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace host {

// A map that is walked in the order its keys were first added, as the game's saved dictionaries
// are. Lookups walk the entries: the maps it holds stay small enough for that to be the cheap way.
template <typename K, typename V>
class InsertionMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    void reserve(size_t count) { m_entries.reserve(count); }

    iterator find(const K& key)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&key](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&key](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The key's value; a key not yet held is added at the end with a default value.
    V& operator[](const K& key)
    {
        const auto it = find(key);
        if (it != end()) return it->second;
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }

    // Adds the key at the end; false, changing nothing, when it is held already.
    bool emplace(const K& key, V value)
    {
        if (contains(key)) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    bool erase(const K& key)
    {
        const auto it = find(key);
        if (it == end()) return false;
        m_entries.erase(it);
        return true;
    }

    // Removes every entry the predicate holds for, the others keeping their order, in one pass.
    template <typename Predicate>
    size_t erase_if(Predicate predicate)
    {
        return std::erase_if(m_entries, predicate);
    }

    bool operator==(const InsertionMap&) const = default;

private:
    std::vector<value_type> m_entries;
};

} // namespace host
