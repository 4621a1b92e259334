/*
 * Finds the text for a term in two tables, the current language's and the en-US fallback, which
 * are filled from packed JSON files on the first lookup. Changing the language only clears the
 * loaded flag, so the next lookup reads the tables again. The device locale functions read the
 * environment alone and touch no table, so applying their result is left to the caller.
 */
#include "host/core/Localisation.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace host {

namespace {
using Table = std::unordered_map<std::string, std::string>;

const std::string kFallbackLanguage = "en-US";

std::string s_language = kFallbackLanguage;
Table s_current;
Table s_fallback;
bool s_loaded = false;
std::set<std::string> s_reportedMissing;

Table LoadTable(const std::string& code)
{
    Table table;
    const std::string name = "lang/" + code + ".json";
    if (!Files::PackedExists(name)) {
        Log::Warning("There are no texts for language '" + code + "'.");
        return table;
    }
    // A parse error is logged and leaves the table empty, so lookups go on to the fallback or the
    // key.
    try {
        std::vector<uint8_t> bytes = Files::ReadPacked(name);
        const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, text] : doc.items()) {
            // A value that is not a string is skipped, so its term counts as missing.
            if (text.is_string()) table.emplace(key, text.get<std::string>());
        }
    } catch (const std::exception& e) {
        Log::Error("The texts of language '" + code + "' could not be read: " + e.what());
    }
    return table;
}

void EnsureLoaded()
{
    if (s_loaded) return;
    // Set before loading, so a missing or broken file is not tried again at each lookup.
    s_loaded = true;
    s_fallback = LoadTable(kFallbackLanguage);
    // For en-US the current table stays empty, since the fallback already holds the same texts.
    s_current = s_language == kFallbackLanguage ? Table() : LoadTable(s_language);
}

// The pointer leads into a table, so it holds only until the next reload or reset.
const std::string* Lookup(const std::string& termKey)
{
    EnsureLoaded();
    auto it = s_current.find(termKey);
    if (it != s_current.end()) return &it->second;
    it = s_fallback.find(termKey);
    if (it != s_fallback.end()) return &it->second;
    return nullptr;
}

std::string EnvOrEmpty(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
} // namespace

std::string Localisation::Get(const std::string& termKey)
{
    if (const std::string* text = Lookup(termKey)) return *text;
    // The set outlives a language change: a term already reported is not warned about again.
    if (s_reportedMissing.insert(termKey).second) Log::Warning("No text for the term '" + termKey + "'.");
    return termKey;
}

bool Localisation::HasTerm(const std::string& termKey) { return Lookup(termKey) != nullptr; }

size_t Localisation::MissingTermCount() { return s_reportedMissing.size(); }

const std::string& Localisation::CurrentLanguage() { return s_language; }

void Localisation::SetLanguage(const std::string& code)
{
    if (code.empty() || code == s_language) return;
    s_language = code;
    s_loaded = false;
}

std::string Localisation::NormaliseLocale(const std::string& posixLocale)
{
    std::string locale = posixLocale;
    const size_t cut = locale.find_first_of(".@");
    // Cutting comes before the comparison, so "C.UTF-8" becomes "C" and gives an empty result.
    if (cut != std::string::npos) locale.resize(cut);
    if (locale.empty() || locale == "C" || locale == "POSIX") return "";
    for (char& c : locale) {
        if (c == '_') c = '-';
    }
    return locale;
}

std::string Localisation::DeviceLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = EnvOrEmpty(name);
        // The first variable that is set decides, even when it normalises to nothing: LC_ALL=C
        // hides LANG=en_GB.
        if (!value.empty()) return NormaliseLocale(value);
    }
    return "";
}

std::string Localisation::DeviceLanguage()
{
    const std::string locale = DeviceLocale();
    return locale.substr(0, locale.find('-'));
}

std::string Localisation::DeviceRegion()
{
    const std::string locale = DeviceLocale();
    const size_t dash = locale.find('-');
    // Without the check, npos + 1 would wrap to 0 and "en" would be returned as its own region.
    return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

void Localisation::Reset()
{
    s_language = kFallbackLanguage;
    s_current.clear();
    s_fallback.clear();
    s_loaded = false;
    s_reportedMissing.clear();
}

} // namespace host
