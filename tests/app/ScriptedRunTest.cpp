// The scripted-run driver's steps on a small scene of its own, and the script files it refuses.
#include "../support/HostFixture.h"

#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/sdl/RenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/InputField.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/UIManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

// The scene is described once, on the first call, and the static copy is handed out by reference,
// so each reload of the test scene builds from the same description.
const ui::ScreenLayout& TestLayout()
{
    static const ui::ScreenLayout layout = [] {
        // Some parts exist for one refusal or lookup. "Cover" comes after "Hidden Button" at the
        // same place and is larger, 400 by 160 over 300 by 100, so a click there is refused.
        // "Press Me" is labelled "Press", so a script can name it either way.
        ui::ScreenLayout l;
        l.name = "ScriptTestScene";
        l.root = MakePart(PartKind::Image, "Backdrop", ui::Fill()).Children({
            MakePart(PartKind::Text, "Status", At({0.5f, 1}, {0, -60}, {800, 80})).Fixed("Ready"),
            MakePart(PartKind::Button, "Press Me", At({0.2f, 0.7f}, {0, 0}, {300, 100})).Fixed("Press"),
            MakePart(PartKind::Button, "Hidden Button", At({0.5f, 0.7f}, {0, 0}, {300, 100})).Fixed("Hidden"),
            MakePart(PartKind::Image, "Cover", At({0.5f, 0.7f}, {0, 0}, {400, 160})),
            MakePart(PartKind::Image, "Zone A", At({0.2f, 0.35f}, {0, 0}, {300, 300})).Children({
                MakePart(PartKind::Image, "Token", At({0.5f, 0.5f}, {0, 0}, {100, 100})),
            }),
            MakePart(PartKind::Image, "Zone B", At({0.5f, 0.35f}, {0, 0}, {300, 300})),
            MakePart(PartKind::Image, "Name Field", At({0.8f, 0.5f}, {0, 0}, {400, 90})).Children({
                MakePart(PartKind::Text, "Name Text", ui::Fill()),
            }),
            MakePart(PartKind::Image, "Wheel", At({0.8f, 0.2f}, {0, 0}, {300, 200})),
            MakePart(PartKind::Image, "Late Part", At({0.8f, 0.8f}, {0, 0}, {200, 100})),
        });
        return l;
    }();
    return layout;
}

// The status line is how a handler tells a check that it ran. The part is used without a null
// test, so the scene must be loaded first.
void SetStatus(const std::string& text)
{
    host::GameObject::Find("Status")->GetComponent<host::Text>()->SetText(text);
}

// Moves the token with the pointer and lays it in the zone it is let go over.
class DragToZone : public host::Component, public host::IBeginDragHandler, public host::IDragHandler, public host::IEndDragHandler {
public:
    // Nothing happens to the token's parent until the release; the drag is judged by its end point
    // alone.
    void OnBeginDrag(host::PointerEventData&) override {}
    void OnDrag(host::PointerEventData&) override {}
    void OnEndDrag(host::PointerEventData& e) override
    {
        // A release outside both zones leaves the token under its old parent. The checks read that
        // parent, not the token's position.
        for (const char* zone : {"Zone A", "Zone B"}) {
            host::GameObject* target = host::GameObject::Find(zone);
            if (host::RectTransform::Of(target)->WorldRect().Contains(e.position)) gameObject()->SetParent(target);
        }
    }
};

class ScrollCounter : public host::Component, public host::IScrollHandler {
public:
    // The cast gives whole numbers in the status: a script's "by -3" reads "Scrolled -3", where a
    // float would be written with decimals.
    void OnScroll(host::PointerEventData& e) override { SetStatus("Scrolled " + std::to_string(static_cast<int>(e.scrollDelta.y))); }
};

// The back key, drawn buttons (one closes the game), and a part that comes up two seconds in.
class SceneKeeper : public host::Component {
protected:
    // Drawn buttons exist only through the calls made in each frame, so both calls must stay ahead
    // of the early return that ends most frames.
    void Update() override
    {
        if (host::Input::ConsumeBackKey()) SetStatus("Back");
        if (host::ImmediateGui::Button(host::Rect(20, 20, 200, 60), "Drawn")) SetStatus("Drawn pressed");
        if (host::ImmediateGui::Button(host::Rect(240, 20, 200, 60), "Close")) host::App::Quit();
        // The count goes up before the comparison, so the lines below run on the 120th update and
        // on no other; from 121 on the test fails again.
        if (++m_frames != 120) return;
        late->SetActive(true);
        // The "wait-log Late part shown" case looks for this text, so the two must be changed
        // together.
        host::Log::Info("Late part shown");
    }

public:
    // Set by BuildTestScene as the scene is built, before the first update uses it. The scene owns
    // the object.
    host::GameObject* late = nullptr;

private:
    int m_frames = 0;
};

// Registered as the scene's builder, so it runs again at each load and must leave everything in
// its starting state, with nothing carried over from an earlier case.
void BuildTestScene()
{
    host::RectTransform* canvas = host::RectTransform::CreateObject("Test Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    canvas->gameObject()->AddComponent<UIManager>();
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(TestLayout(), canvas->gameObject(), true);
    built.Bind("Press Me", [] { SetStatus("Pressed"); });
    built.Find("Token")->AddComponent<DragToZone>();
    built.Find("Wheel")->AddComponent<ScrollCounter>();
    auto* field = built.Find("Name Field")->AddComponent<host::InputField>();
    field->SetTextComponent(built.Get<host::Text>("Name Text"));
    auto* keeper = built.root()->AddComponent<SceneKeeper>();
    keeper->late = built.Find("Late Part");
    // The part starts hidden so that "wait-for Late Part" has something to wait for. The keeper
    // sits on the root and holds a pointer, so it can bring the part up without looking for it.
    keeper->late->SetActive(false);
}

// Uses the driver's own verbs, so these scripts are read by the same rules as real ones. On a
// malformed line the message lands in `error` and no steps come back.
std::vector<Script::Step> Parse(const std::string& text, std::string& error)
{
    return Script::Parse(text, "test.txt", ScriptedRun::Verbs(), error);
}

std::string TextOf(const char* part) { return host::GameObject::Find(part)->GetComponent<host::Text>()->text(); }

} // namespace

class ScriptedRunTest : public HostFixture {
protected:
    // "Other Scene" is registered with an empty builder so that its name is known though no script
    // goes there. That separates "the scene is X, not Y" from "there is no scene".
    void SetUp() override
    {
        HostFixture::SetUp();
        host::SceneManager::RegisterScene("Script Test", BuildTestScene);
        host::SceneManager::RegisterScene("Other Scene", [] {});
    }

    // The scene's objects go while the UI system is still installed; then the system is taken
    // down, and the base fixture closes last.
    void TearDown() override
    {
        host::GameObject::DestroyAll();
        host::UiSystem::Uninstall();
        host::UiSystem::Reset();
        HostFixture::TearDown();
    }

    // A run of `script` on the test scene, kept for the checks.
    ScriptedRun& MakeRun(const std::string& script, int frameLimit = -1)
    {
        // A test plays many scripts on one fixture, so the objects left by the last case are
        // cleared before the next run.
        host::GameObject::DestroyAll();
        std::string error;
        std::vector<Script::Step> steps = Parse(script, error);
        // A fatal assertion cannot be used in a function that returns a value, so a bad script is
        // recorded as a failure and the run is still made.
        EXPECT_EQ(error, "");
        ScriptedRun::Game game;
        // Handed to the run as its way to start the game. The app is reset before the backend is
        // installed and the scene asked for, so each run begins with a fresh app.
        game.start = [this] {
            host::App::Reset();
            host::UiSystem::Install(&m_backend);
            host::SceneManager::LoadScene("Script Test");
        };
        // Ending does nothing here, which leaves the scene standing after Run returns; the checks
        // read its parts then.
        game.end = [] {};
        // Replaces the previous run, so a reference returned earlier is dead after this line. The
        // start function holds the fixture's `this`, which outlives the run.
        m_run = std::make_unique<ScriptedRun>(std::move(steps), game, &m_backend, frameLimit);
        return *m_run;
    }

    // For scripts that need no hooks; a test that sets a hook calls MakeRun and starts the run
    // itself.
    ScriptedRun::Outcome Play(const std::string& script, int frameLimit = -1) { return MakeRun(script, frameLimit).Run(); }

    // Declared before m_run because members are destroyed in reverse order: the run holds a
    // pointer to this backend and must go first.
    host::NullRenderBackend m_backend{host::Screen::ReferenceResolution()};
    std::unique_ptr<ScriptedRun> m_run;
};

TEST_F(ScriptedRunTest, EveryStepActsOnTheScene)
{
    struct Case {
        const char* script;
        std::function<void()> check;
    };
    // Where the check is empty, reaching Done is the whole test. The "click-if Nowhere" case shows
    // that a missing part is passed over and the next step still runs; typing twice shows that the
    // second text replaces the first.
    const std::vector<Case> cases = {
        {"click Press Me", [] { EXPECT_EQ(TextOf("Status"), "Pressed"); }},
        {"click Press", [] { EXPECT_EQ(TextOf("Status"), "Pressed"); }},
        {"click Drawn", [] { EXPECT_EQ(TextOf("Status"), "Drawn pressed"); }},
        {"drag Token -> Zone B", [] { EXPECT_EQ(host::GameObject::Find("Token")->parent()->name(), "Zone B"); }},
        {"type Name Field = Alex Ryan", [] { EXPECT_EQ(TextOf("Name Text"), "Alex Ryan"); }},
        {"type Name Field = Alex\ntype Name Field = Bo", [] { EXPECT_EQ(TextOf("Name Text"), "Bo"); }},
        {"key escape", [] { EXPECT_EQ(TextOf("Status"), "Back"); }},
        {"scroll Wheel by -3", [] { EXPECT_EQ(TextOf("Status"), "Scrolled -3"); }},
        {"wait-for Late Part\nclick Late Part", [this] { EXPECT_GE(m_run->Frames(), 120); }},
        {"click-if Nowhere\nclick-if Press Me", [] { EXPECT_EQ(TextOf("Status"), "Pressed"); }},
        {"settle\nexpect-scene Script Test", [] {}},
        {"wait-log Late part shown", [this] { EXPECT_GE(m_run->Frames(), 120); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Done is required before the check runs, since a script that stopped early would leave
        // the scene in a state the check is not about.
        ASSERT_EQ(Play(std::string(c.script) + "\n"), ScriptedRun::Outcome::Done) << m_run->Failure();
        c.check();
    }
}

TEST_F(ScriptedRunTest, WaitsGiveUpAtTheirLimit)
{
    struct Case {
        const char* script;
        const char* why;
    };
    // Two kinds of refusal are mixed: waits that run out after 36000 frames, and steps refused for
    // what they name. In "click Close" the click itself succeeds, and it is the following settle
    // that finds the game closed.
    const std::vector<Case> cases = {
        {"wait-for Never", "'Never' was not shown within 36000 frames"},
        {"wait-log never written", "no line with 'never written' was logged within 36000 frames"},
        {"expect-scene Other Scene", "the scene is Script Test, not Other Scene, after 36000 frames"},
        {"expect-scene No Such Scene", "there is no scene 'No Such Scene'"},
        {"click No Such Part", "no part 'No Such Part' is on screen; clickable: Press Me, Name Field, Drawn, Close"},
        {"click Close\nsettle", "the game closed without a quit step"},
        {"click Hidden Button", "'Hidden Button' is covered by 'Cover'"},
        {"type Press Me = x", "'Press Me' is not an input field"},
        {"choose Press Me = 1", "'Press Me' is not a drop-down"},
        {"screenshot shot", "this run draws nothing to take a picture of"},
        {"open No Such Screen", "there is no screen 'No Such Screen'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Play(c.script), ScriptedRun::Outcome::StepFailed);
        // Looks for the reason anywhere in the message, so text around it does not matter.
        EXPECT_NE(m_run->Failure().find(c.why), std::string::npos) << m_run->Failure();
        // The number in the expected text picks out the waits that ran their full length; these
        // must last 36001 frames, the limit and one more.
        if (std::string(c.why).find("36000") != std::string::npos) {
            // The first frame loads the scene.
            EXPECT_EQ(m_run->Frames(), 1 + ScriptedRun::GiveUpFrames);
        }
    }
}

TEST_F(ScriptedRunTest, SettleGivesUpWhileTheScreensStayLocked)
{
    // The hook has to be in place before the run starts, so the run is made first and started
    // below.
    ScriptedRun& run = MakeRun("click Press Me\nsettle");
    // Taken once the scene is up, after the first step, and never given back.
    run.afterStep = [](const Script::Step&) { UIManager::LockWhile([] { return true; }); };
    EXPECT_EQ(run.Run(), ScriptedRun::Outcome::StepFailed);
    EXPECT_EQ(run.Failure(), "the screens are still busy in Script Test after 36000 frames");
}

TEST_F(ScriptedRunTest, TheFrameLimitStopsAScriptThatNeverEnds)
{
    // The limit of 100 frames is far below the 36000 at which the wait would give up, so the run
    // is cut short with its own outcome, not a failed step.
    EXPECT_EQ(Play("wait-for Never\n", 100), ScriptedRun::Outcome::FrameLimit);
    EXPECT_EQ(m_run->Frames(), 100);
    EXPECT_EQ(ScriptedRun::ExitStatus(ScriptedRun::Outcome::FrameLimit), 3);
    EXPECT_EQ(ScriptedRun::ExitStatus(ScriptedRun::Outcome::Done), 0);
}

TEST(Script, ReadsEveryForm)
{
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(
        "# a comment\n\n  click  Nav Inbox  \nadvance-until Form Slot 3 12\nadvance-until Form Slot\ndrag A -> B C\n"
        "type Field = \nscroll List by -2\nnew-career 17\nnew-career\nscreenshot hub-1.png\n"
        "until-log Full time: click-if Half Time Resume\n",
        "walk.txt", ScriptedRun::Verbs(), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].part, "Nav Inbox");
    // The source keeps the double space inside the line and loses the spaces at its ends, while
    // the part is trimmed on both sides.
    EXPECT_EQ(steps[0].source, "click  Nav Inbox");
    // Just the last number is split off: "Form Slot 3 12" is the part "Form Slot 3" and 12 days.
    EXPECT_EQ(steps[1].part, "Form Slot 3");
    EXPECT_EQ(steps[1].number, 12);
    EXPECT_EQ(steps[2].part, "Form Slot");
    EXPECT_FALSE(steps[2].number.has_value());
    EXPECT_EQ(steps[3].value, "B C");
    EXPECT_EQ(steps[4].part, "Field");
    // Typing nothing is a valid step, unlike choosing nothing, which the next test sees refused.
    EXPECT_EQ(steps[4].value, "");
    EXPECT_EQ(steps[5].number, -2);
    EXPECT_EQ(steps[6].number, 17);
    EXPECT_FALSE(steps[7].number.has_value());
    EXPECT_EQ(steps[8].part, "hub-1.png");
    EXPECT_EQ(steps[9].part, "Full time");
    ASSERT_EQ(steps[9].inner.size(), 1u);
    EXPECT_EQ(steps[9].inner[0].part, "Half Time Resume");
    // The repeated step carries the line of the until-log step that holds it, so its messages
    // point to a real line of the file.
    EXPECT_EQ(steps[9].inner[0].line, 12);
}

TEST(Script, RefusesAMalformedLineNamingIt)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"fly", "walk.txt:1: unknown step 'fly'"},
        {"# note\n\nclick A\nfly away", "walk.txt:4: unknown step 'fly'"},
        {"click", "walk.txt:1: click needs a part"},
        {"wait-for   ", "walk.txt:1: wait-for needs a part"},
        {"drag A B", "walk.txt:1: drag needs 'PART -> PART'"},
        {"drag A ->", "walk.txt:1: drag needs 'PART -> PART'"},
        {"type Field", "walk.txt:1: type needs 'PART = TEXT'"},
        {"type = x", "walk.txt:1: type needs 'PART = TEXT'"},
        {"choose Box =", "walk.txt:1: choose needs an option after '='"},
        {"key space", "walk.txt:1: key takes escape or enter, not 'space'"},
        {"scroll List", "walk.txt:1: scroll needs 'PART by N'"},
        {"scroll List by x", "walk.txt:1: scroll needs 'PART by N'"},
        {"scroll List by 0", "walk.txt:1: scroll needs 'PART by N'"},
        {"advance-days", "walk.txt:1: advance-days needs a whole number above 0, not ''"},
        {"advance-days 0", "walk.txt:1: advance-days needs a whole number above 0, not '0'"},
        {"advance-days ten", "walk.txt:1: advance-days needs a whole number above 0, not 'ten'"},
        {"advance-until", "walk.txt:1: advance-until needs a part"},
        {"advance-until Inbox 0", "walk.txt:1: advance-until needs a number of days above 0, not 0"},
        {"new-career 0", "walk.txt:1: new-career takes a club id"},
        {"new-career abc", "walk.txt:1: new-career takes a club id"},
        {"settle now", "walk.txt:1: settle takes nothing after it"},
        {"screenshot", "walk.txt:1: screenshot needs a name"},
        {"screenshot ../hub", "walk.txt:1: screenshot needs a name"},
        {"screenshot shots/hub", "walk.txt:1: screenshot needs a name"},
        {"screenshot .hidden", "walk.txt:1: screenshot needs a name"},
        {"until-log Full time", "walk.txt:1: until-log needs 'TEXT: STEP'"},
        {"click A\nuntil-log Full time: fly", "walk.txt:2: unknown step 'fly'"},
        {"until-log A: until-log B: settle", "walk.txt:1: until-log repeats one plain step, not 'until-log B: settle'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // One bad line empties the whole result, even when good lines come before it, so no script
        // is played in part.
        EXPECT_TRUE(Script::Parse(c.text, "walk.txt", ScriptedRun::Verbs(), error).empty());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message may go on after the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    // A file that cannot be read is reported by its path without a line number, since no line was
    // reached.
    EXPECT_TRUE(Script::Read("/nonexistent/walk.txt", ScriptedRun::Verbs(), error).empty());
    EXPECT_EQ(error.rfind("/nonexistent/walk.txt: cannot be read", 0), 0u) << error;
}
