/*
 * Every message passes through Write, which counts it, keeps it as the last of its level, shows it
 * to the observer and only then applies the minimum level. Quietening the log therefore changes
 * what is printed, not what the counts or the observer see.
 */
#include "host/core/Log.h"

#include <array>
#include <cstdio>

namespace host {

namespace {
Log::Level s_minimum = Log::Level::Info;
// Indexed by the numeric value of Level, so a new level needs a larger array here, in s_last and
// in the prefixes of Write.
std::array<int, 4> s_counts{};
std::array<std::string, 4> s_last;
std::function<std::string()> s_prefix;
std::function<void(Log::Level, std::string_view)> s_observer;
} // namespace

void Log::Debug(std::string_view message) { Write(Level::Debug, message); }
void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }

void Log::SetMinimumLevel(Level level) { s_minimum = level; }
Log::Level Log::MinimumLevel() { return s_minimum; }

int Log::Count(Level level) { return s_counts[static_cast<int>(level)]; }
const std::string& Log::LastMessage(Level level) { return s_last[static_cast<int>(level)]; }

void Log::ResetCounts()
{
    s_counts = {};
    for (auto& m : s_last) m.clear();
}

void Log::SetLinePrefix(std::function<std::string()> prefix) { s_prefix = std::move(prefix); }

void Log::SetObserver(std::function<void(Level, std::string_view)> observer) { s_observer = std::move(observer); }

void Log::Write(Level level, std::string_view message)
{
    int i = static_cast<int>(level);
    s_counts[i]++;
    s_last[i].assign(message);
    if (s_observer) s_observer(level, message);
    if (level < s_minimum) return;
    static const char* const prefixes[] = {"", "", "Warning: ", "Error: "};
    const std::string line = s_prefix ? s_prefix() : std::string();
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%s%.*s\n", line.c_str(), prefixes[i], static_cast<int>(message.size()), message.data());
}

} // namespace host
