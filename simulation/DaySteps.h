#pragma once

#include "host/core/Date.h"
#include "host/core/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameController;
class Player;
class Staff;

// What the rows of one processed day read and leave for the rows after them.
struct DayState {
    // None when the calendar moves without a game controller.
    GameController* controller = nullptr;
    host::Date date;
    // The day runs again after the user's match: its opening rows already ran.
    bool repeatAfterMatch = false;
    // Decided with the day's flags, before the date can move (the end of season moves it).
    bool weekly = false;
    bool saveAtEnd = false;
    bool windowOpen = false;
    bool windowDay = false;
    // The new season's pool, listed before the clubs' start-of-season update and read after it.
    std::vector<Player*> freeAgents;
    std::vector<Staff*> freeStaff;
};

// The one ordered table of the named steps of a game day: the day loop's rows (the season and
// close-season steps, the staff market, the month end, the week, Monday, every day, the windows)
// the calendar's daily updates, which run right after the date has moved, and the stages of the
// new season's preparation, each after one frame. Each row says when
// it runs; its body is registered by the part that owns the work. The walk itself handles the
// frame yields and the two stops.
class DaySteps {
public:
    enum class Phase { Day, Calendar, NewSeason };
    enum class Kind {
        Step,
        // One frame passes.
        Frame,
        // The user's match was met: the day stops with the date unchanged.
        MatchDayStop,
        // The season has ended: a notified save, then the loop stops.
        SeasonEndStop,
    };
    using When = bool (*)(const DayState&);
    using Plain = std::function<void(DayState&)>;
    using Async = std::function<host::Task(DayState&)>;

    struct Row {
        const char* name;
        Phase phase;
        Kind kind;
        When when;
    };

    static const std::vector<Row>& Table();

    // One body per step; a second body or an unknown name throws std::logic_error.
    static void Register(std::string_view name, Plain body);
    static void RegisterTask(std::string_view name, Async body);
    static bool HasBody(std::string_view name);
    // The steps of the table that have no body yet.
    static std::vector<std::string> Missing();
    // Forgets every body (a new start-up).
    static void ClearBodies();

    // Called with a row's name just before its body runs (tests record the walk with it).
    static inline std::function<void(std::string_view)> Observer;

    // Runs a step's body; a step without one is logged once and skipped.
    static bool IsAsync(size_t row);
    static void RunPlain(size_t row, DayState& state);
    static host::Task RunAsync(size_t row, DayState& state);
    // The calendar rows, in order, for the state; the date has already moved.
    static void RunCalendar(DayState& state);
};
