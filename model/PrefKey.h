#pragma once

#include <string>

// One preference: its key, its type and the value a read gives while the key is absent.
template <typename T>
struct PrefKey {
    std::string key;
    T absent{};

    T Get() const;
    // For the few readers that expect another value for an absent key.
    T Get(const T& whenAbsent) const;
    void Set(const T& value) const;
    bool Exists() const;
    void Delete() const;
};

extern template struct PrefKey<int>;
extern template struct PrefKey<float>;
extern template struct PrefKey<std::string>;
