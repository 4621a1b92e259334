#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

// The host's log, written to stderr: the game's three levels and, below them, the debug lines
// of the rules (figures of a season's run) that only a verbose run shows. There is no log file.
class Log {
public:
    enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

    static void Debug(std::string_view message);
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
    // A run that drives the game (a script) starts each printed line with what this returns (its
    // frame). Empty: none.
    static void SetLinePrefix(std::function<std::string()> prefix);
    // Sees every message written, printed or not (a script waiting for a line, a tool that
    // tallies them). Empty: none. It must not log.
    static void SetObserver(std::function<void(Level, std::string_view)> observer);

private:
    static void Write(Level level, std::string_view message);
};

} // namespace host
