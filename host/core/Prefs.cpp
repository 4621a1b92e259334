/*
 * Keeps the preferences in one in-memory map, filled from the JSON file on first use and written
 * back only as a whole. Getters and setters call Load first, directly or through Find. Saving has
 * two steps: TakeSnapshot turns the map into numbered text, and WriteSnapshot puts that text on
 * disk, possibly on another thread. The mutex covers the file and s_lastWritten but not the map,
 * so code that touches the map belongs on one thread.
 */
#include "host/core/Prefs.h"

#include "host/core/Files.h"
#include "host/core/Json.h"
#include "host/core/Log.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

namespace host {

namespace {
using Value = std::variant<int, float, std::string>;

std::map<std::string, Value> s_values;
bool s_loaded = false;
// Snapshots are taken on the main thread only; they may be written on others.
uint64_t s_snapshotsTaken = 0;
std::mutex s_writeMutex;
uint64_t s_lastWritten = 0;

// The form of a number in the file decides its type: 2 becomes an int and 2.0 a float, so GetFloat
// on a stored 2 gives the default. A value that fits no branch is left out of the map: 3000000000
// exceeds the int maximum of 2147483647, falls through to the warning and is missing from the next
// save.
void ReadEntry(const std::string& key, const nlohmann::json& value)
{
    if (value.is_number_unsigned()) {
        // Read unsigned: the top half of its range would wrap in a signed reading.
        const auto n = value.get<uint64_t>();
        if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            s_values[key] = static_cast<int>(n);
            return;
        }
    } else if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            s_values[key] = static_cast<int>(n);
            return;
        }
    } else if (value.is_number_float()) {
        // Beyond the float range it would become infinity, which the next save cannot write.
        const double d = value.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
            s_values[key] = static_cast<float>(d);
            return;
        }
    } else if (value.is_string()) {
        s_values[key] = value.get<std::string>();
        return;
    }
    Log::Warning("Preference '" + key + "' has an unreadable value and was dropped.");
}

void Load()
{
    if (s_loaded) return;
    // Set before reading, so a missing or damaged file is tried once and not again on each access.
    s_loaded = true;
    s_values.clear();
    const std::string path = Prefs::FilePath();
    if (!Files::FileExists(path)) return;
    try {
        const nlohmann::json doc = nlohmann::json::parse(Files::ReadText(path));
        // Valid JSON of another shape, such as an array, takes the same path as a file that does
        // not parse.
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : doc.items()) ReadEntry(key, value);
    } catch (const std::exception& e) {
        s_values.clear();
        Log::Warning("The preferences file '" + path + "' is damaged and was ignored: " + e.what());
    }
}

template <typename T>
const T* Find(const std::string& key)
{
    Load();
    auto it = s_values.find(key);
    // Null both for a missing key and for a value of another type. The pointer leads into the map,
    // so callers copy the value before anything changes it.
    return it == s_values.end() ? nullptr : std::get_if<T>(&it->second);
}
} // namespace

std::string Prefs::FilePath() { return Files::DataFolder() + "/prefs.json"; }

int Prefs::GetInt(const std::string& key, int defaultValue)
{
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue)
{
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue)
{
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value)
{
    Load();
    s_values[key] = value;
}

void Prefs::SetFloat(const std::string& key, float value)
{
    // JSON has no NaN or infinity; such a value would not come back.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + key + "' was not set: the value is not a finite number.");
        return;
    }
    Load();
    s_values[key] = value;
}

void Prefs::SetString(const std::string& key, const std::string& value)
{
    Load();
    s_values[key] = value;
}

bool Prefs::HasKey(const std::string& key)
{
    Load();
    return s_values.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key)
{
    Load();
    s_values.erase(key);
}

void Prefs::DeleteAll()
{
    // Without this, a first use after the clearing would read the file and bring the deleted keys
    // back. The setters load first for a like reason: a later Load would clear what they stored.
    Load();
    s_values.clear();
}

bool Prefs::Save()
{
    try {
        // A snapshot passed over for a newer one still counts as saved, as the file then holds
        // later values.
        WriteSnapshot(TakeSnapshot());
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("The preferences could not be saved: ") + e.what());
        return false;
    }
}

Prefs::Snapshot Prefs::TakeSnapshot()
{
    Load();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : s_values) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) doc[key] = Json::ShortestDouble(*f);
        else doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text is replaced instead of making dump throw, so one bad string does not
    // block the save. The order starts at 1, above the initial s_lastWritten of 0.
    return {Files::DataFolder(), FilePath(), doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace),
            ++s_snapshotsTaken};
}

bool Prefs::WriteSnapshot(const Snapshot& snapshot)
{
    std::lock_guard lock(s_writeMutex);
    // If snapshots 1 and 2 are taken and 2 is written first, 1 is passed over. An equal order goes
    // through, so the same snapshot can be written again.
    if (snapshot.order < s_lastWritten) return false;
    Files::CreateFolder(snapshot.folder);
    Files::WriteText(snapshot.path, snapshot.text);
    // Reached only when the write did not throw, so a failed snapshot does not shut out an older
    // one.
    s_lastWritten = snapshot.order;
    return true;
}

bool Prefs::NewerWritten(uint64_t order)
{
    std::lock_guard lock(s_writeMutex);
    return s_lastWritten > order;
}

void Prefs::Reset()
{
    // Unsaved changes are lost here. The snapshot counters keep running, so snapshots taken after
    // a reset still rank above earlier ones.
    s_values.clear();
    s_loaded = false;
}

} // namespace host
