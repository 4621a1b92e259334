#pragma once

// The checks both market files make of every value before anything is restored: a damaged file
// throws, with what is wrong, and changes nothing.
#include "host/core/JsonTextReader.h"
#include "host/core/Log.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace SaveChecks {

[[noreturn]] inline void Damaged(const std::string& why) { throw std::runtime_error(why); }

inline void CheckID(int64_t id, const char* what)
{
    if (id < std::numeric_limits<int16_t>::min() || id > std::numeric_limits<int16_t>::max())
        Damaged(std::string(what) + " " + std::to_string(id) + " is outside 16 bits");
}

inline int32_t IdFromKey(const std::string& key)
{
    int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // Written as the id itself: "012" beside "12" would be a second key for one record.
    if (key.empty() || error != std::errc() || end != key.data() + key.size() || std::to_string(id) != key)
        Damaged("the key '" + key + "' is no decimal id");
    CheckID(id, "the key");
    return id;
}

template <typename E>
void CheckEnum(E value, E last, const char* what)
{
    const auto n = static_cast<int64_t>(value);
    if (n < 0 || n > static_cast<int64_t>(last)) Damaged(std::string(what) + " " + std::to_string(n) + " is out of range");
}

// The file read whole and checked; anything wrong names the file.
template <typename T>
T ReadChecked(const std::string& text, const char* fileName, void (*check)(const T&))
{
    try {
        T data = host::JsonTextReader::ReadAll<T>(text);
        check(data);
        return data;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"") + fileName + "\" could not be read: " + e.what());
    }
}

// A saved entry whose person or club the world no longer holds is let go, with a warning.
inline void Dropped(const char* fileName, const std::string& what, int32_t id)
{
    host::Log::Warning(std::string(fileName) + ": " + what + " " + std::to_string(id) + " names nobody; dropped");
}

} // namespace SaveChecks
