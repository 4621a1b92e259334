#pragma once

#include <string>
#include <string_view>

namespace host {

// The host's log: three levels, written to stderr. There is no log file.
class Log {
public:
    enum class Level { Info = 0, Warning = 1, Error = 2 };

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // Messages below this level are dropped (tests and benchmarks quieten the log).
    static void SetMinimumLevel(Level level);
    static Level MinimumLevel();

    // Counts of messages written since the last reset, per level; tests use them to check a
    // warning or error was reported.
    static int Count(Level level);
    static const std::string& LastMessage(Level level);
    static void ResetCounts();
    // Sees every message written at or above the minimum level (a tool that tallies them);
    // nullptr for none.
    using Observer = void (*)(Level level, std::string_view message);
    static void SetObserver(Observer observer);

private:
    static void Write(Level level, std::string_view message);
};

} // namespace host
