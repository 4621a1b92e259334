/*
 * Turns a term key into text by searching the current language's table, then the en-US one, and
 * gives back the key when neither has it. Choosing a language only marks the tables as not loaded;
 * the next lookup checks both files and parses those whose stamp changed. The shared state has no
 * lock, so calls that touch it must not overlap between threads.
 */
#include "host/core/Localisation.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>
#include <unordered_map>

namespace host {

namespace {
using Table = std::unordered_map<std::string, std::string>;

const std::string kFallbackLanguage = "en-US";

// What a language file was when it was parsed: a file written again (a new inode with our atomic
// writes, or a new size or time) is parsed again.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct ParsedFile {
    FileStamp stamp;
    Table table;
};

const Table kNoTexts;

// Must stay below kFallbackLanguage: statics in one file are initialised in order, and this copies
// it.
std::string s_language = kFallbackLanguage;
// Each language file parsed once, by path: switching language reads no file that did not change.
std::unordered_map<std::string, ParsedFile> s_parsed;
// Never null: each points at the empty table or into s_parsed, whose elements stay put when others
// are inserted.
const Table* s_current = &kNoTexts;
const Table* s_fallback = &kNoTexts;
bool s_loaded = false;
std::set<std::string> s_reportedMissing;

bool StampOf(const std::string& path, FileStamp& stamp)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
    stamp = {st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
    return true;
}

// False, reported, when the file is damaged.
bool ParseTable(const std::string& name, const std::string& code, Table& table)
{
    try {
        std::vector<uint8_t> bytes = Files::ReadPacked(name);
        const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, text] : doc.items()) {
            // A value that is not a string is skipped, so its key counts as missing from this
            // table.
            if (text.is_string()) table.emplace(key, text.get<std::string>());
        }
        return true;
    } catch (const std::exception& e) {
        Log::Error("The texts of language '" + code + "' could not be read: " + e.what());
        return false;
    }
}

const Table& LoadTable(const std::string& code)
{
    const std::string name = "lang/" + code + ".json";
    const std::string path = Files::PackedFolder() + "/" + name;
    FileStamp stamp;
    if (!StampOf(path, stamp)) {
        Log::Warning("There are no texts for language '" + code + "'.");
        return kNoTexts;
    }
    ParsedFile& parsed = s_parsed[path];
    if (parsed.stamp == stamp) return parsed.table;
    // Without this, emplace would keep the old text of a key that the new file changes.
    parsed.table.clear();
    if (!ParseTable(name, code, parsed.table)) {
        // Not kept: a damaged file is read, and reported, again on each load.
        s_parsed.erase(path);
        return kNoTexts;
    }
    // Taken before the read, so a file replaced in between no longer matches at the next load and
    // is parsed again.
    parsed.stamp = stamp;
    return parsed.table;
}

void EnsureLoaded()
{
    if (s_loaded) return;
    // Stays set even if a file fails, so lookups do not retry it until the language changes or
    // Reset runs.
    s_loaded = true;
    s_fallback = &LoadTable(kFallbackLanguage);
    // With en-US current this table is empty, which avoids searching the same texts twice.
    s_current = s_language == kFallbackLanguage ? &kNoTexts : &LoadTable(s_language);
}

// The pointer leads into a cached table, so use it before the next load or Reset. An empty text
// counts as found.
const std::string* Lookup(const std::string& termKey)
{
    EnsureLoaded();
    auto it = s_current->find(termKey);
    if (it != s_current->end()) return &it->second;
    it = s_fallback->find(termKey);
    if (it != s_fallback->end()) return &it->second;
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
    // The set outlives a language change, so a key is warned about once until Reset.
    if (s_reportedMissing.insert(termKey).second) Log::Warning("No text for the term '" + termKey + "'.");
    return termKey;
}

bool Localisation::HasTerm(const std::string& termKey) { return Lookup(termKey) != nullptr; }

size_t Localisation::MissingTermCount() { return s_reportedMissing.size(); }

const std::string& Localisation::CurrentLanguage() { return s_language; }

void Localisation::SetLanguage(const std::string& code)
{
    // An empty code, as DeviceLanguage gives for an unset locale, changes nothing.
    if (code.empty() || code == s_language) return;
    s_language = code;
    s_loaded = false;
}

std::string Localisation::NormaliseLocale(const std::string& posixLocale)
{
    std::string locale = posixLocale;
    // Cutting comes before the test below, so "C.UTF-8" becomes "C" and then empty; "sr_RS@latin"
    // ends as "sr-RS".
    const size_t cut = locale.find_first_of(".@");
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
        // The first variable with a value decides: LC_ALL=C gives an empty locale even if LANG is
        // en_GB.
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
    return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

void Localisation::Reset()
{
    s_language = kFallbackLanguage;
    // Both pointers leave s_parsed before it is cleared, or they would dangle.
    s_current = &kNoTexts;
    s_fallback = &kNoTexts;
    s_parsed.clear();
    s_loaded = false;
    s_reportedMissing.clear();
}

} // namespace host
