#pragma once

#include <cstddef>
#include <string>

namespace host {

// Term key -> text in the current language, from assets/lang/<code>.json (a flat JSON object).
// A key missing there falls back to en-US, then to the key itself (reported once per key).
class Localisation {
public:
    static std::string Get(const std::string& termKey);
    static bool HasTerm(const std::string& termKey);
    // How many different terms were asked for without a text since the last reset.
    static size_t MissingTermCount();

    static const std::string& CurrentLanguage();
    static void SetLanguage(const std::string& code);

    // The device's locale from LC_ALL, LC_MESSAGES or LANG: "en_GB.UTF-8" -> "en-GB".
    // Empty when unset or "C"/"POSIX".
    static std::string DeviceLocale();
    // Its two parts: "en" and "GB" (the region empty when the locale names none).
    static std::string DeviceLanguage();
    static std::string DeviceRegion();
    // The same rule on any locale text (exposed for tests).
    static std::string NormaliseLocale(const std::string& posixLocale);

    // Back to en-US with nothing loaded.
    static void Reset();
};

} // namespace host
