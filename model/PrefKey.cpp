/*
 * Carries typed preference keys to the host's store. PrefKey's methods call Read or Write, and
 * overload resolution on the value type picks the matching store function.
 */
#include "model/PrefKey.h"

#include "host/core/Prefs.h"

namespace {
int Read(const std::string& key, int whenAbsent) { return host::Prefs::GetInt(key, whenAbsent); }
float Read(const std::string& key, float whenAbsent) { return host::Prefs::GetFloat(key, whenAbsent); }
std::string Read(const std::string& key, const std::string& whenAbsent) { return host::Prefs::GetString(key, whenAbsent); }

void Write(const std::string& key, int value) { host::Prefs::SetInt(key, value); }
void Write(const std::string& key, float value) { host::Prefs::SetFloat(key, value); }
void Write(const std::string& key, const std::string& value) { host::Prefs::SetString(key, value); }
} // namespace

// The key's own absent value is the fallback; reading does not store it.
template <typename T> T PrefKey<T>::Get() const { return Read(key, absent); }
template <typename T> T PrefKey<T>::Get(const T& whenAbsent) const { return Read(key, whenAbsent); }
template <typename T> void PrefKey<T>::Set(const T& value) const { Write(key, value); }
template <typename T> bool PrefKey<T>::Exists() const { return host::Prefs::HasKey(key); }
template <typename T> void PrefKey<T>::Delete() const { host::Prefs::DeleteKey(key); }

// The template bodies are visible only here, and the header declares these instantiations extern.
// A new value type needs a line in both places, plus Read and Write overloads.
template struct PrefKey<int>;
template struct PrefKey<float>;
template struct PrefKey<std::string>;
