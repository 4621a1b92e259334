#pragma once

#include "app/Script.h"
#include "host/core/Date.h"

#include <functional>
#include <string>
#include <vector>

class MailDisplay_Panel;
namespace host {
class RenderBackend;
}

// Plays a script's steps on the real game, a frame at a time on the simulated clock, as a user
// would: through the screens' parts, the hub's advance button and the back key. Used by the
// game's --script, by the walk-through and by every screen's test.
class ScriptedRun {
public:
    // How the run starts and ends the game it drives; a run may end it and start it again
    // (quit, then load) in one process.
    struct Game {
        std::function<void()> start;
        std::function<void()> end;
    };

    // The game as the app starts and ends it, on the simulated clock.
    static Game TheGame(host::RenderBackend* backend, bool portrait);

    // Why a run stopped: it ran to its end, a step failed, or the frame limit came first.
    enum class Outcome { Done, StepFailed, FrameLimit };

    // A step gives up after this many frames of waiting.
    static constexpr int GiveUpFrames = 36000;
    // click-if waits this long for its part.
    static constexpr int ClickIfFrames = 60;

    static const std::vector<Script::Verb>& Verbs();

    // `backend` draws the screenshots; `frameLimit` below 0 is none.
    ScriptedRun(std::vector<Script::Step> steps, Game game, host::RenderBackend* backend, int frameLimit = -1);
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Starts the game and plays every step; logs each failure, "Script done" at the end.
    Outcome Run();
    // The game's exit status for an outcome: 0 done, 3 otherwise.
    static int ExitStatus(Outcome outcome);

    // Tests hook their checks here: after each frame the run plays, after each step that passed.
    std::function<void()> afterFrame;
    // Just before each frame, after the run's own look at the screens (benchmarks start their
    // clock here).
    std::function<void()> beforeFrame;
    std::function<void(const Script::Step&)> afterStep;

    int Frames() const { return m_frames; }
    // The lines logged while the current step ran (in afterStep: the step just played).
    const std::vector<std::string>& StepLines() const { return m_lines; }
    // Why the last step failed (empty when none did).
    const std::string& Failure() const { return m_failure; }
    // Notices, pop-ups and mails the advance steps closed or answered by default on the way.
    int ClosedOnTheWay() const { return m_closedOnTheWay; }

    // Steps a frame: the only way the run moves the game on.
    void Frame();
    // Frames until `done` holds (tested before each) or `frames` have run; whether it held.
    bool RunUntil(const std::function<bool()>& done, int frames = GiveUpFrames);

private:
    using Result = std::string;  // empty: the step passed; else why it failed

    struct Verb {
        std::string_view name;
        Script::Form form;
        Result (ScriptedRun::*play)(const Script::Step&);
    };
    static const std::vector<Verb>& Table();

    void StartGame();
    void EndGame();
    Result Play(const Script::Step& step);
    // Ends the run at `step` for `why`, logged.
    Outcome Stopped(const Script::Step* step, const std::string& why, Outcome outcome);
    Result NeedsGame() const;

    Result NewCareer(const Script::Step& step);
    Result PressNewGame();
    Result Load(const Script::Step& step);
    Result Start(const Script::Step& step);
    Result Click(const Script::Step& step);
    Result ClickIf(const Script::Step& step);
    // On the layout choice of a new career, the button of the layout the run plays in.
    Result KeepLayout(const Script::Step& step);
    Result Drag(const Script::Step& step);
    Result Type(const Script::Step& step);
    Result Choose(const Script::Step& step);
    Result Key(const Script::Step& step);
    Result Scroll(const Script::Step& step);
    Result Settle(const Script::Step& step);
    Result WaitFor(const Script::Step& step);
    Result WaitLog(const Script::Step& step);
    // The inner step again and again, a frame between, until a line with the text is logged.
    Result UntilLog(const Script::Step& step);
    Result ExpectScene(const Script::Step& step);
    Result AdvanceDays(const Script::Step& step);
    Result AdvanceToMatchDay(const Script::Step& step);
    Result AdvanceUntil(const Script::Step& step);
    static bool Awaits(const Script::Step& step);
    // The `close-pop-ups` step: what came up is closed now, though the step before waited for it.
    Result ClosePopUps(const Script::Step& step);
    Result Open(const Script::Step& step);
    // Opens `screen` from the hub, through the screens before it.
    Result OpenScreen(const std::string& screen);
    // A declared screen that no button opens: brought in where the scene holds it.
    Result OpenWithoutButton(const std::string& screen);
    Result Screenshot(const Script::Step& step);
    Result Save(const Script::Step& step);
    Result Quit(const Script::Step& step);

    // A touch on the named part, as the user gives it.
    Result Touch(const std::string& part);
    // With a cloud the start-up asks for a sign-in and where the career is kept: a scripted run
    // plays without signing in, on the device's own save (`load`) or a new one.
    void PassCloudStartUp(bool load);
    // Until no transition runs and the screens take touches.
    Result SettleScreens();
    bool AtRest();

    // ---- The advance (ScriptedRunAdvance.cpp)
    // Presses the hub's advance button until `done` holds, at most `days` game days on: waiting
    // mails are answered, notices and pop-ups closed by their default buttons, matches played by
    // their scenes. `what` names the goal in a failure.
    // With `keepAwaited`, what the days waited for stays up though it is a pop-up in the way.
    Result AdvanceUntilDone(const std::function<bool()>& done, int days, const std::string& what,
                            bool keepAwaited = false);
    // The pop-up of that button closed, counted with those closed on the way.
    Result CloseInTheWay(const char* part, const char* what);
    // One thing in the way closed or answered; false when nothing was.
    bool ClearTheWay(const std::function<bool()>& done, Result& result);
    // The hub's pop-ups that came up since the last step (a new job's welcome, a day's messages, one
    // due on the next screen) closed by their default buttons, as the user clears them before he goes
    // on. With `screenOverAdvance` (a step's part is covered), a screen an answer opened over the
    // advance button is left by its back button too; before a step it may be the script's own.
    // Closing stops once `wanted` (when given) takes touches.
    Result CloseArrivedPopUps(bool screenOverAdvance, const std::string& wanted = "");
    bool m_closingPopUps = false;
    Result AnswerWaitingMails(const std::function<bool()>& done);
    Result AnswerOnDisplay(MailDisplay_Panel& display);
    // One press of the advance button from the hub at rest, run until the days stop or `done`.
    Result PressAdvance(const std::function<bool()>& done, const host::Date& last);

    std::vector<Script::Step> m_steps;
    Game m_game;
    host::RenderBackend* m_backend = nullptr;
    int m_frameLimit = -1;
    int m_frames = 0;
    bool m_gameRunning = false;
    // A quit step is closing the game: that is no failure.
    bool m_quitting = false;
    std::string m_failure;
    int m_closedOnTheWay = 0;
    // The log lines written during the current step and the one before, for wait-log.
    std::vector<std::string> m_lines;
    std::vector<std::string> m_previousLines;
    static inline ScriptedRun* s_watching = nullptr;
};
