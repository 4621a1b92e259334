/*
 * Plays the steps of a script against the running game, one frame at a time. Run starts the game
 * and hands each step to the method its verb has in Table; an empty Result means success, and the
 * first non-empty one ends the run. The steps find parts through ScreenParts, inject input and
 * then call Frame, which advances the game, counts towards the frame limit and throws when the run
 * must stop. Waiting steps poll through RunUntil, and the log observer collects the lines that the
 * log steps search.
 */
#include "app/ScriptedRun.h"

#include "app/AppScreens.h"
#include "app/ScreenParts.h"
#include "app/StandInTargets.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Time.h"
#include "host/sdl/RenderBackend.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "simulation/GameController.h"
#include "simulation/NewCareer.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <charconv>

namespace {

// Thrown from a frame once the run's frame limit is reached: the step in progress ends there.
struct FrameLimitReached {};
// Thrown from a frame after which the game is closing though no quit step asked for it (the back
// key pressed on the hub, an interrupt).
struct GameClosing {};

std::string ActiveScene() { return host::SceneManager::GetActiveScene().name; }

bool InHub() { return IsScene(ActiveScene(), SceneID::Hub); }

std::string List(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

template <typename T>
T* ComponentOf(host::GameObject* object)
{
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

// A step's verb is an index into this table, so the order here must be the one that Verbs passes
// on for reading the script.
const std::vector<ScriptedRun::Verb>& ScriptedRun::Table()
{
    using F = Script::Form;
    static const std::vector<Verb> table = {
        {"new-career", F::OptionalNumber, &ScriptedRun::NewCareer},
        {"load", F::None, &ScriptedRun::Load},
        {"start", F::None, &ScriptedRun::Start},
        {"click", F::Part, &ScriptedRun::Click},
        {"click-if", F::Part, &ScriptedRun::ClickIf},
        {"keep-layout", F::None, &ScriptedRun::KeepLayout},
        {"drag", F::PartToPart, &ScriptedRun::Drag},
        {"type", F::PartEqualsText, &ScriptedRun::Type},
        {"choose", F::PartEqualsOption, &ScriptedRun::Choose},
        {"key", F::Key, &ScriptedRun::Key},
        {"scroll", F::PartByNumber, &ScriptedRun::Scroll},
        {"settle", F::None, &ScriptedRun::Settle},
        {"wait-for", F::Part, &ScriptedRun::WaitFor},
        {"wait-log", F::Part, &ScriptedRun::WaitLog},
        {"until-log", F::TextColonStep, &ScriptedRun::UntilLog},
        {"expect-scene", F::Part, &ScriptedRun::ExpectScene},
        {"advance-days", F::Number, &ScriptedRun::AdvanceDays},
        {"advance-to-match-day", F::None, &ScriptedRun::AdvanceToMatchDay},
        {"advance-until", F::PartOptionalNumber, &ScriptedRun::AdvanceUntil},
        {"close-pop-ups", F::None, &ScriptedRun::ClosePopUps},
        {"open", F::Part, &ScriptedRun::Open},
        {"screenshot", F::FileName, &ScriptedRun::Screenshot},
        {"save", F::None, &ScriptedRun::Save},
        {"quit", F::None, &ScriptedRun::Quit},
    };
    return table;
}

const std::vector<Script::Verb>& ScriptedRun::Verbs()
{
    static const std::vector<Script::Verb> verbs = [] {
        std::vector<Script::Verb> names;
        // Copied in table order, so an index found with these verbs is valid in Table() as well.
        for (const Verb& verb : Table()) names.push_back({verb.name, verb.form});
        return names;
    }();
    return verbs;
}

ScriptedRun::ScriptedRun(std::vector<Script::Step> steps, Game game, host::RenderBackend* backend, int frameLimit)
    : m_steps(std::move(steps)), m_game(std::move(game)), m_backend(backend), m_frameLimit(frameLimit)
{
    // The newest run watches the log (a test makes the next before it lets the last go).
    s_watching = this;
    // Both hooks capture this, so they must be gone before the run is; the destructor sees to it.
    // The prefix reads m_frames anew for each line.
    host::Log::SetLinePrefix([this] { return "[F" + std::to_string(m_frames) + "] "; });
    host::Log::SetObserver([this](host::Log::Level, std::string_view line) { m_lines.emplace_back(line); });
}

ScriptedRun::~ScriptedRun()
{
    // A run whose place a newer one has taken leaves the hooks alone, as they now belong to the
    // newer run.
    if (s_watching != this) return;
    s_watching = nullptr;
    host::Log::SetLinePrefix({});
    host::Log::SetObserver({});
}

ScriptedRun::Game ScriptedRun::TheGame(host::RenderBackend* backend, bool portrait)
{
    Game game;
    // The arguments are captured by value because the function is called after TheGame has
    // returned, and again whenever a step restarts the game after a quit.
    game.start = [backend, portrait] {
        AppScreens::StartGame(backend, portrait);
        // Set after AppScreens::StartGame, which resets host::App on its way.
        host::App::SetClock(host::App::Clock::Simulated);
        host::Time::targetFrameRate = 60;
    };
    game.end = [] { AppScreens::EndGame(); };
    return game;
}

// A failed step and a reached frame limit share status 3; only the outcome and the log tell them
// apart.
int ScriptedRun::ExitStatus(Outcome outcome) { return outcome == Outcome::Done ? 0 : 3; }

ScriptedRun::Outcome ScriptedRun::Run()
{
    const Script::Step* current = nullptr;
    // Starting the game is inside the try as well, since its first frame can already throw. In
    // that case current is still null and the report names no line.
    try {
        StartGame();
        // What a step waited for stays up, through screenshots of it, until the script acts.
        bool waited = false;
        for (const Script::Step& step : m_steps) {
            current = &step;
            // The lines logged during the last step are kept one step longer for wait-log. For the
            // first step they are those of the game's start.
            m_previousLines.swap(m_lines);
            m_lines.clear();
            // Pop-ups that came up by themselves are cleared before a step that acts, but not
            // around a wait. After wait-for, screenshot, click, the pop-ups stay for both the
            // screenshot and the click; the step after the click clears them again.
            if (m_gameRunning && !Awaits(step) && !waited) m_failure = CloseArrivedPopUps(false);
            // Skipped when closing the pop-ups failed, so that failure is the one reported for the
            // step.
            if (m_failure.empty()) m_failure = Play(step);
            if (Awaits(step)) waited = true;
            else if (Table().at(step.verb).play != &ScriptedRun::Screenshot) waited = false;
            if (!m_failure.empty()) {
                host::Log::Error("Step failed at line " + std::to_string(step.line) + " (" + step.source + "): " + m_failure);
                return Outcome::StepFailed;
            }
            if (afterStep) afterStep(step);
        }
    } catch (const FrameLimitReached&) {
        // The two frame exceptions do not derive from std::exception, so each needs a handler of
        // its own.
        return Stopped(current, "stopped after " + std::to_string(m_frames) + " frames, the frame limit", Outcome::FrameLimit);
    } catch (const GameClosing&) {
        return Stopped(current, "the game closed without a quit step", Outcome::StepFailed);
    } catch (const std::exception& e) {
        return Stopped(current, std::string("the game failed: ") + e.what(), Outcome::StepFailed);
    }
    host::Log::Info("Script done");
    return Outcome::Done;
}

// Keeps the reason in m_failure, as a failed step does, and logs it with the step's line if a step
// had begun.
ScriptedRun::Outcome ScriptedRun::Stopped(const Script::Step* step, const std::string& why, Outcome outcome)
{
    m_failure = why;
    host::Log::Error("Script " + why +
                     (step ? " at line " + std::to_string(step->line) + " (" + step->source + ")" : std::string()));
    return outcome;
}

void ScriptedRun::Frame()
{
    // Checked before counting: a limit of 100 lets 100 frames run and the next call throws. A
    // negative limit means none.
    if (m_frameLimit >= 0 && m_frames >= m_frameLimit) throw FrameLimitReached{};
    ++m_frames;
    if (beforeFrame) beforeFrame();
    host::App::Step();
    if (afterFrame) afterFrame();
    // Only the quit step sets m_quitting; at other times a closing game ends the run here, before
    // a step can go on with it.
    if (host::App::IsQuitting() && !m_quitting) throw GameClosing{};
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. It may have side effects: the start-up waits press buttons in it.
bool ScriptedRun::RunUntil(const std::function<bool()>& done, int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void ScriptedRun::StartGame()
{
    m_game.start();
    m_gameRunning = true;
    // The first frame loads the first scene: the steps start there.
    Frame();
}

void ScriptedRun::EndGame()
{
    m_game.end();
    m_gameRunning = false;
}

// A step that waits for something to come up, or the step after it, finds the pop-ups as they are.
bool ScriptedRun::Awaits(const Script::Step& step)
{
    // Compares the methods, not the verb names, so a verb can be renamed in the table without a
    // change here.
    const ScriptedRun::Verb& verb = Table().at(step.verb);
    return verb.play == &ScriptedRun::WaitFor || verb.play == &ScriptedRun::WaitLog || verb.play == &ScriptedRun::UntilLog ||
           verb.play == &ScriptedRun::AdvanceUntil;
}

ScriptedRun::Result ScriptedRun::Play(const Script::Step& step)
{
    const Verb& verb = Table().at(step.verb);
    // The steps that until-log repeats come through here too, so the same check covers them.
    if (!m_gameRunning && verb.play != &ScriptedRun::NewCareer && verb.play != &ScriptedRun::Load && verb.play != &ScriptedRun::Start)
        return "the game has quit: only load, new-career or start start it again";
    return (this->*verb.play)(step);
}

// ---- Waiting

bool ScriptedRun::AtRest() { return !UIManager::Locked() && !IsScene(ActiveScene(), SceneID::Loading); }

ScriptedRun::Result ScriptedRun::SettleScreens()
{
    // A scene change asked for lands a frame later: the screens must stay quiet a few frames.
    int quiet = 0;
    const bool settled = RunUntil([this, &quiet] {
        // One busy check starts the count again. Screens already at rest pass on the fourth check,
        // after three frames.
        quiet = AtRest() ? quiet + 1 : 0;
        return quiet > 3;
    });
    return settled ? "" : "the screens are still busy in " + ActiveScene() + " after " + std::to_string(GiveUpFrames) + " frames";
}

ScriptedRun::Result ScriptedRun::Settle(const Script::Step&) { return SettleScreens(); }

ScriptedRun::Result ScriptedRun::WaitFor(const Script::Step& step)
{
    // Shown is enough here, even under another part; whether a touch reaches it is for the click
    // to find out. The failure text describes the screen at the moment of giving up.
    if (RunUntil([&step] { return ScreenParts::Shown(step.part); })) return "";
    return "'" + step.part + "' was not shown within " + std::to_string(GiveUpFrames) + " frames in " + ActiveScene() +
           "; clickable: " + ScreenParts::ClickableList();
}

ScriptedRun::Result ScriptedRun::WaitLog(const Script::Step& step)
{
    // Lines of the step before count: what it did may have been logged while it ran. Each line
    // is read once, however long the wait.
    for (const std::string& line : m_previousLines)
        if (line.find(step.part) != std::string::npos) return "";
    // An index and not an iterator, because the observer appends to m_lines during the frames and
    // the vector may move its contents.
    size_t read = 0;
    auto seen = [this, &step, &read] {
        for (; read < m_lines.size(); ++read)
            if (m_lines[read].find(step.part) != std::string::npos) return true;
        return false;
    };
    if (RunUntil(seen)) return "";
    return "no line with '" + step.part + "' was logged within " + std::to_string(GiveUpFrames) + " frames";
}

ScriptedRun::Result ScriptedRun::UntilLog(const Script::Step& step)
{
    // Searches only what is logged from this step on. Unlike wait-log it ignores the lines of the
    // step before, so an old match cannot end the loop before the inner step has run.
    size_t read = 0;
    auto seen = [this, &step, &read] {
        for (; read < m_lines.size(); ++read)
            if (m_lines[read].find(step.part) != std::string::npos) return true;
        return false;
    };
    const int start = m_frames;
    while (!seen()) {
        // Counted in frames and not in rounds, since one inner step may take many. It is checked
        // between rounds, so a long inner step can run past the limit before the wait gives up.
        if (m_frames - start > GiveUpFrames)
            return "no line with '" + step.part + "' was logged within " + std::to_string(GiveUpFrames) + " frames";
        // The parsed step must hold its inner step, as front() needs one. Its failure ends the
        // whole wait.
        if (Result failed = Play(step.inner.front()); !failed.empty()) return failed;
        // Lets the game move on even when the inner step runs no frame itself, as a screenshot
        // does; without it the frame count would stand still and the loop might never end.
        Frame();
    }
    return "";
}

ScriptedRun::Result ScriptedRun::ExpectScene(const Script::Step& step)
{
    // An unknown name fails at once instead of after the full wait.
    if (!host::SceneManager::HasScene(step.part)) return "there is no scene '" + step.part + "'";
    if (RunUntil([&step] { return ActiveScene() == step.part; })) return "";
    return "the scene is " + ActiveScene() + ", not " + step.part + ", after " + std::to_string(GiveUpFrames) + " frames";
}

// ---- Careers

ScriptedRun::Result ScriptedRun::NewCareer(const Script::Step& step)
{
    // After a quit step the game is started again here, on the same data folder.
    if (!m_gameRunning) StartGame();
    const int club = step.number.value_or(0);
    // A saved career takes the game to the hub instead; damaged saves lead here after their pop-up.
    if (!RunUntil([this] {
            // Called at each check, so the start-up's buttons are pressed one after another as
            // they appear, while the wait goes on.
            PassCloudStartUp(false);
            return IsScene(ActiveScene(), SceneID::UserCreation) || InHub();
        }))
        return "the user creation never came: the scene is " + ActiveScene() + "; clickable: " + ScreenParts::ClickableList();
    if (InHub()) return "a career is already saved in " + host::Files::DataFolder() + ": the game went to the hub";
    // The screens must be quiet before the start screen's button is pressed, or the touch could
    // fall into the scene change.
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    if (Result started = PressNewGame(); !started.empty()) return started;
    // The command line's quick start, which refuses a club id it cannot use once the game has
    // loaded; the name entry is walked by its own steps.
    if (Result refused = ::NewCareer::Start(club, NewCareer::QuickStartFirstName, NewCareer::QuickStartLastName); !refused.empty()) return refused;
    // The hub scene can be active before the career is there, so the controller and the club are
    // waited for too; the log line below uses both without a check.
    if (!RunUntil([] { return InHub() && GameController::Instance && GameController::Instance->GetMyClub(); }))
        return "no career reached the hub: the scene is " + ActiveScene();
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    host::Log::Info("New career at " + GameController::Instance->GetMyClub()->_clubName + " on " +
                    DateManager::gameDate.ToString("D"));
    return "";
}

// The start screen's button, pressed as the user would; the name entry comes behind it.
ScriptedRun::Result ScriptedRun::PressNewGame()
{
    // A step made up only to reuse WaitFor, which reads nothing but its part.
    Script::Step press;
    press.part = "Start Screen New Game";
    if (Result shown = WaitFor(press); !shown.empty()) return shown;
    if (Result pressed = Touch(press.part); !pressed.empty()) return pressed;
    press.part = "New Game Continue";
    // The second button is only waited for, not pressed: its coming up proves that the first press
    // took effect.
    if (Result shown = WaitFor(press); !shown.empty()) return "the start screen's new game led nowhere: " + shown;
    return SettleScreens();
}

ScriptedRun::Result ScriptedRun::Load(const Script::Step&)
{
    if (!m_gameRunning) StartGame();
    // Either scene ends the wait, so a data folder without a career is reported as soon as the
    // user creation comes up, not after the time limit.
    if (!RunUntil([this] {
            PassCloudStartUp(true);
            return InHub() || IsScene(ActiveScene(), SceneID::UserCreation);
        }))
        return "no career was loaded: the scene is " + ActiveScene();
    if (!InHub()) return "no saved career in " + host::Files::DataFolder() + ": the game went to the user creation";
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!club) return "the hub came up without the user's club";
    host::Log::Info("Loaded the career at " + club->_clubName + " on " + DateManager::gameDate.ToString("D"));
    return "";
}

ScriptedRun::Result ScriptedRun::Start(const Script::Step&)
{
    if (!m_gameRunning) StartGame();
    // The start-up's own screens, which load and new-career pass as a player without an account.
    if (!RunUntil([] { return ScreenParts::Shown("Login Skip") || ScreenParts::Shown("Start New Game"); }))
        return "the start-up's screens never came: the scene is " + ActiveScene();
    return SettleScreens();
}

ScriptedRun::Result ScriptedRun::Save(const Script::Step&)
{
    if (!DataManager::Instance || !GameController::Instance) return "there is no career to save";
    // Taken before the request, because the last error message may be left from an earlier save.
    // Only a new error whose message is "Save Failed" fails the step.
    const int errors = host::Log::Count(host::Log::Level::Error);
    ScreenRequests::Post(ScreenRequest::NotifiedSave{});
    // Gives the posted request one frame before its pending state is first asked for.
    Frame();
    if (!RunUntil([] { return !ScreenRequests::NotifiedSavePending(); })) return "the save did not end";
    if (host::Log::Count(host::Log::Level::Error) != errors && host::Log::LastMessage(host::Log::Level::Error) == "Save Failed")
        return "the save failed";
    host::Log::Info("Saved on " + DateManager::gameDate.ToString("D") + " in slot " + std::to_string(PrefKeys::LastSave.Get()));
    return "";
}

ScriptedRun::Result ScriptedRun::Quit(const Script::Step&)
{
    // Each press goes back a screen; the hub's closes the game. The match day has none to press
    // (a press there may land in a replay that holds the screens).
    m_quitting = true;
    // Read once before the loop: a run that starts in a match presses no key at all.
    const bool inMatch = IsScene(ActiveScene(), SceneID::MatchDay);
    for (int press = 0; !inMatch && press < 10 && !host::App::IsQuitting(); ++press) {
        // Each press waits for the screens to settle, so that one press goes back one screen and
        // none falls into a transition.
        if (Result settled = SettleScreens(); !settled.empty()) return settled;
        // Messages come up as the home screen comes back; the back key does not close them.
        if (Result closed = CloseArrivedPopUps(false); !closed.empty()) return closed;
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        // The result is ignored on purpose: a press that only goes back a screen does not quit,
        // and the next round presses again, ten times at most.
        RunUntil([] { return host::App::IsQuitting(); }, 10);
    }
    // From here a game that closes by itself counts as a failure again.
    m_quitting = false;
    // The match day has no way back: the user closes the window in the middle of the match.
    if (!host::App::IsQuitting() && IsScene(ActiveScene(), SceneID::MatchDay)) {
        host::Log::Info("Window closed in " + ActiveScene());
        // No frame is run between this and EndGame, so Frame does not take it for an unasked
        // close.
        host::App::Quit();
    }
    if (!host::App::IsQuitting()) return "the back key did not close the game in " + ActiveScene();
    // Finishes a save still running and writes the preferences. Afterwards Play refuses every step
    // but those that can start the game again.
    EndGame();
    host::Log::Info("Game closed");
    return "";
}

// ---- Touches and keys

void ScriptedRun::PassCloudStartUp(bool load)
{
    // Callers poll this in every scene on the way, so outside the start-up it must do nothing.
    if (!IsScene(ActiveScene(), SceneID::Startup)) return;
    // At most one part is pressed per call. The choice between loading and a new game follows
    // load, while the skip and the confirmation are pressed in both cases.
    for (const char* part : {"Login Skip", load ? "Load Local Save" : "Start New Game", "Start New Game Confirm"}) {
        if (!ScreenParts::Shown(part)) continue;
        std::string why;
        const std::optional<ScreenParts::Target> target = ScreenParts::Touchable(part, why);
        const auto* control = target ? ComponentOf<host::Selectable>(target->object) : nullptr;
        // A part that is covered or takes no touches yet is passed over, and a later call tries it
        // again. A part without a Selectable, such as a drawn button, has no such state and is
        // pressed.
        if (!target || (control && !control->IsInteractable())) continue;
        host::Log::Info(std::string("Start-up: '") + part + "'");
        // Only injects the click; the caller's next frame delivers it.
        host::Input::InjectClick(target->at);
        return;
    }
}

ScriptedRun::Result ScriptedRun::Touch(const std::string& part)
{
    std::string why;
    std::optional<ScreenParts::Target> target = ScreenParts::Touchable(part, why);
    // The part is there but covered: pop-ups that arrived over it are closed and it is looked up
    // once more. While m_closingPopUps is set this is left out, so closing pop-ups does not lead
    // back into itself.
    if (!target && !m_closingPopUps && ScreenParts::Shown(part)) {
        if (Result closed = CloseArrivedPopUps(true, part); !closed.empty()) return closed;
        target = ScreenParts::Touchable(part, why);
    }
    // After a second lookup, why holds the reason of that one.
    if (!target) return why + " (in " + ActiveScene() + ")";
    const auto* control = ComponentOf<host::Selectable>(target->object);
    // Reported as a failure, since a click on a disabled control would do nothing and the script
    // would go on unaware.
    if (control && !control->IsInteractable()) return "'" + part + "' does not take touches now";
    host::Input::InjectClick(target->at);
    Frame();
    return "";
}

ScriptedRun::Result ScriptedRun::Click(const Script::Step& step) { return Touch(step.part); }

ScriptedRun::Result ScriptedRun::ClickIf(const Script::Step& step)
{
    // Only a part that never shows is excused. One that is shown but cannot be touched fails the
    // step as click does.
    if (RunUntil([&step] { return ScreenParts::Shown(step.part); }, ClickIfFrames)) return Touch(step.part);
    host::Log::Info("'" + step.part + "' was not shown: not clicked");
    return "";
}

ScriptedRun::Result ScriptedRun::KeepLayout(const Script::Step& step)
{
    Script::Step choice = step;
    // Picks the button of the layout already in use, so answering the question changes nothing.
    choice.part = DataManager::IsLandscape() ? "Orientation Landscape" : "Orientation Portrait";
    if (Result waited = WaitFor(choice); !waited.empty()) return waited;
    return Touch(choice.part);
}

ScriptedRun::Result ScriptedRun::Drag(const Script::Step& step)
{
    std::string why;
    const std::optional<ScreenParts::Target> from = ScreenParts::Touchable(step.part, why);
    if (!from) return why;
    // Both ends are found before the pointer goes down, so a missing target leaves no press
    // hanging.
    const std::optional<ScreenParts::Target> to = ScreenParts::Touchable(step.value, why);
    if (!to) return why;
    // Pressed, moved in a few even steps (each past the drag threshold) and let go on the target.
    constexpr int kMoves = 6;
    host::Input::InjectPointerDown(from->at);
    Frame();
    for (int move = 1; move <= kMoves; ++move) {
        const float t = static_cast<float>(move) / kMoves;
        // From x 100 to x 400 the moves go to 150, 200 and so on up to 400. The last lies exactly
        // on the target, so the release does not jump.
        host::Input::InjectPointerMove(from->at + (to->at - from->at) * t);
        Frame();
    }
    host::Input::InjectPointerUp(to->at);
    Frame();
    return "";
}

ScriptedRun::Result ScriptedRun::Type(const Script::Step& step)
{
    std::string why;
    const std::optional<ScreenParts::Target> target = ScreenParts::Touchable(step.part, why);
    if (!target) return why;
    auto* field = ComponentOf<host::InputField>(target->object);
    if (!field) return "'" + step.part + "' is not an input field";
    host::Input::InjectClick(target->at);
    Frame();
    // Checked before any key is sent, as the keys would otherwise go to whatever else listens.
    if (!field->isFocused()) return "'" + step.part + "' did not take the keyboard";
    // What it held goes first, a key a frame, as the user clears it.
    for (size_t left = field->text().size(); left > 0 && !field->text().empty(); --left) {
        // The text's size at the start bounds the presses, so a field that does not give up its
        // text cannot hold the loop forever. It ends early once the field is empty.
        host::Input::InjectKeyPress(host::KeyCode::Backspace);
        Frame();
    }
    // An empty text leaves the field cleared, and Return still follows to end the entry.
    if (!step.value.empty()) {
        host::Input::InjectText(step.value);
        Frame();
    }
    host::Input::InjectKeyPress(host::KeyCode::Return);
    Frame();
    return "";
}

ScriptedRun::Result ScriptedRun::Choose(const Script::Step& step)
{
    std::string why;
    const std::optional<ScreenParts::Target> target = ScreenParts::Touchable(step.part, why);
    if (!target) return why;
    auto* dropdown = ComponentOf<host::Dropdown>(target->object);
    if (!dropdown) return "'" + step.part + "' is not a drop-down";
    const auto& options = dropdown->options();
    int index = -1;
    for (size_t i = 0; i < options.size() && index < 0; ++i)
        if (options[i].text == step.value) index = static_cast<int>(i);
    // The option's text comes first, so a number is read as a position only when no option is
    // written that way.
    if (index < 0) {
        int number = -1;
        const auto [end, ec] = std::from_chars(step.value.data(), step.value.data() + step.value.size(), number);
        // The whole value must be a number within the list, counted from zero: "2" is the third
        // option, while "2nd" or an empty value is refused.
        if (ec == std::errc() && end == step.value.data() + step.value.size() && number >= 0 &&
            number < static_cast<int>(options.size()))
            index = number;
    }
    if (index < 0) {
        std::vector<std::string> texts;
        for (const auto& option : options) texts.push_back(option.text);
        return "'" + step.part + "' has no option '" + step.value + "'; options: " + List(texts);
    }
    host::Input::InjectClick(target->at);
    Frame();
    // The list is asked for only after the frame that delivers the click.
    host::GameObject* list = dropdown->ListObject();
    if (!list) return "'" + step.part + "' did not open its list";
    // Rows are found by position and text together, for example "Item 2: Red", so two options with
    // the same text stay apart.
    const std::string item = "Item " + std::to_string(index) + ": " + options[static_cast<size_t>(index)].text;
    host::GameObject* row = nullptr;
    for (host::RectTransform* rect : list->GetComponentsInChildren<host::RectTransform>())
        if (rect->gameObject()->name() == item) row = rect->gameObject();
    if (!row) return "'" + step.part + "' shows no row '" + item + "'";
    // The row is clicked without asking whether something covers it; the value check after the
    // frame shows if the click missed.
    host::Input::InjectClick(host::RectTransform::Of(row)->WorldRect().Center());
    Frame();
    if (dropdown->value() != index) return "'" + step.part + "' did not take option " + std::to_string(index);
    return "";
}

ScriptedRun::Result ScriptedRun::Key(const Script::Step& step)
{
    // Every part other than "escape" becomes Return; the verb's form allows only escape and enter.
    host::Input::InjectKeyPress(step.part == "escape" ? host::KeyCode::Escape : host::KeyCode::Return);
    Frame();
    return "";
}

ScriptedRun::Result ScriptedRun::Scroll(const Script::Step& step)
{
    std::string why;
    const std::optional<ScreenParts::Target> target = ScreenParts::Touchable(step.part, why);
    if (!target) return why;
    host::Input::InjectScroll(target->at, {0, static_cast<float>(step.number.value_or(0))});
    Frame();
    return "";
}

// ---- Screens

ScriptedRun::Result ScriptedRun::Open(const Script::Step& step) { return OpenScreen(step.part); }

ScriptedRun::Result ScriptedRun::OpenScreen(const std::string& screen)
{
    const std::string* button = ui::DeclaredScreens::HubButton(screen);
    if (!button) {
        const std::vector<std::string> names = ui::DeclaredScreens::Names();
        // A declared screen without a hub button is brought in directly; only an undeclared name
        // is an error.
        if (std::find(names.begin(), names.end(), screen) != names.end()) return OpenWithoutButton(screen);
        return "there is no screen '" + screen + "'; screens: " + List(names);
    }
    // A screen of another screen: that one first, as the user goes.
    if (const std::string* from = ui::DeclaredScreens::OpenedFrom(screen)) {
        // Goes back through the screens until one opens from the hub, then presses the buttons
        // outwards. If C opens from B and B from the hub, B's button is pressed first and then
        // C's.
        if (Result opened = OpenScreen(*from); !opened.empty()) return opened;
    } else {
        if (Result settled = SettleScreens(); !settled.empty()) return settled;
        if (!InHub()) return "'" + screen + "' opens from the hub, and the scene is " + ActiveScene();
    }
    if (Result touched = Touch(*button); !touched.empty()) return touched;
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    // The press alone proves nothing, so the screen's object must exist once all is quiet.
    if (!host::GameObject::Find(screen)) return "'" + *button + "' did not open '" + screen + "'";
    return "";
}

ScriptedRun::Result ScriptedRun::OpenWithoutButton(const std::string& screen)
{
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    // Looks in the current scene's panels, whichever scene that is, so unlike a hub button this
    // also works outside the hub.
    PanelManager* panels = PanelManager::Instance.Get();
    BasePanel* panel = panels ? panels->GetPanelByName(screen) : nullptr;
    if (!panel) return "'" + screen + "' is not opened by a button of the hub, and the scene " + ActiveScene() + " holds no such screen";
    panel->BringIn();
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    // A pop-up's object is named after its layout with " PopUp": the panel itself tells.
    if (!panel->IsActive()) return "'" + screen + "' did not open";
    return "";
}

ScriptedRun::Result ScriptedRun::Screenshot(const Script::Step& step)
{
    // Comes first, so a run without drawing creates no folder.
    if (!m_backend || !m_backend->DrawsAnything()) return "this run draws nothing to take a picture of";
    const std::string folder = host::Files::DataFolder() + "/screenshots";
    host::Files::CreateFolder(folder);
    // The ending is added only where it is lacking: "hub" and "hub.png" both give hub.png.
    const bool named = step.part.size() > 4 && step.part.compare(step.part.size() - 4, 4, ".png") == 0;
    const std::string path = folder + "/" + step.part + (named ? "" : ".png");
    if (!m_backend->SavePng(path)) return "the picture could not be written to " + path;
    host::Log::Info("Screenshot written to " + path);
    return "";
}
