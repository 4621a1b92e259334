// The advance steps: days on through the hub's own advance button, as a user who takes every
// default answer plays them.
#include "app/ScreenParts.h"
#include "app/ScriptedRun.h"

#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "messages/Mail.h"
#include "messages/MailDecisions.h"
#include "messages/MailManager.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "model/DateManager.h"
#include "model/SceneID.h"
#include "simulation/GameController.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"

namespace {

// The buttons that close what comes up on the way, each with what it closes. The match day goes
// with its defaults from today's fixture to kick-off and back to the hub; the scenes not built yet
// have one button, back to the hub.
struct DefaultButton {
    const char* part;
    const char* what;
    // The part that tells the pop-up is up, where the button's own name is shared with others.
    const char* shownBy = nullptr;
    // A screen in the hub, which a script may have opened itself: left up between steps.
    bool screen = false;
};
constexpr DefaultButton kDefaultButtons[] = {
    {"Message Okay", "a notice"},
    {"Paper Close", "a newspaper"},
    {"Awards Skip", "the season's awards"},
    {"OnClaimReward", "a reward"},
    {"Ticker Quit", "a conversation"},
    {"Ticker Action 0", "a conversation"},
    {"Ticker Back", "a conversation"},
    {"backBtn", "the agents an answer opened", "agentBtns0", true},
    {"Call Hang Up", "a phone call"},
    {"Placeholder Back", "a screen an answer opened", nullptr, true},
    {"Squad Back", "the squad an answer opened", nullptr, true},
    {"Youth Back", "the youth academy an answer opened", nullptr, true},
    {"Friendly Back", "the friendly booking", nullptr, true},
    {"Advice Back", "the manager's advice an answer opened", nullptr, true},
    {"Info Back", "a player's card an answer opened", nullptr, true},
    {"Staff Card Back", "a staff card an answer opened", nullptr, true},
    {"Transfers Player Search Back", "the scout search an answer opened", nullptr, true},
    {"Warning Okay", "a warning"},
    {"OnDismissFeeback", "the rating question"},
    {"OnDislikeApp", "the rating question"},
    {"Scene Button", "a scene"},
    {"Stadium Home", "the stadium an answer opened"},
    {"Prematch Continue", "today's fixture"},
    {"Todays Continue", "today's fixtures"},
    {"Press Neutral", "the press's question"},
    {"Press Skip", "the press's question"},
    {"Selection Pop Confirm", "the line-ups"},
    {"Preview Begin Match", "the squad preview"},
    {"Half Time Resume", "the break"},
    {"Live Skip", "the match"},
    {"End Match Continue", "the result"},
    {"Press Continue", "the press"},
    {"PM Continue", "the day's results"},
};

std::string ActiveScene() { return host::SceneManager::GetActiveScene().name; }

bool HomeShown()
{
    PanelManager* manager = PanelManager::Instance.Get();
    BasePanel* home = manager ? manager->GetPanelByName("Home Screen") : nullptr;
    return home && home->IsActive();
}

// The back button of a screen an answer opened over the home screen, when it covers the advance
// button; none otherwise.
std::string BackOverAdvance()
{
    std::string why;
    if (!HomeShown() || !ScreenParts::Shown("Advance Button") || ScreenParts::Touchable("Advance Button", why)) return "";
    const size_t end = why.rfind('\'');
    const size_t start = end == std::string::npos || end == 0 ? std::string::npos : why.rfind('\'', end - 1);
    if (start == std::string::npos) return "";
    const std::string cover = why.substr(start + 1, end - start - 1);
    return cover.ends_with(" Back") && ScreenParts::Shown(cover) ? cover : "";
}

bool SaveNoticeShown() { return PanelManager::NotifiedSavePending() || ScreenParts::Shown("Notification PopUp"); }

bool Advancing() { return GameController::Instance && GameController::Instance->IsAdvancing(); }

// The first default button a touch reaches; one coming in over another (the press over the day's
// results) goes before the covered one. Only covered ones shown: the first, whose touch says why.
const DefaultButton* PopUpInTheWay(bool screens = true)
{
    const DefaultButton* covered = nullptr;
    std::string why;
    for (const DefaultButton& button : kDefaultButtons) {
        if ((!screens && button.screen) || !ScreenParts::Shown(button.shownBy ? button.shownBy : button.part)) continue;
        if (ScreenParts::Touchable(button.part, why)) return &button;
        if (!covered) covered = &button;
    }
    return covered;
}

} // namespace

ScriptedRun::Result ScriptedRun::AdvanceDays(const Script::Step& step)
{
    const host::Date target = DateManager::gameDate.AddDays(*step.number);
    return AdvanceUntilDone([target] { return DateManager::gameDate >= target; }, *step.number,
                            std::to_string(*step.number) + " days on");
}

ScriptedRun::Result ScriptedRun::AdvanceToMatchDay(const Script::Step&)
{
    constexpr int kDays = 400;
    // A mail or notice may stop the days on the match day's morning, before its matches: that is
    // the match day too, and the next press of the advance button goes to the match.
    return AdvanceUntilDone(
        [] {
            const GameController* game = GameController::Instance;
            return game && (game->IsMatchDay() || game->MatchDayAhead()) && HomeShown() && !PopUpInTheWay();
        },
        kDays, "the next match day");
}

ScriptedRun::Result ScriptedRun::AdvanceUntil(const Script::Step& step)
{
    constexpr int kDays = 400;
    return AdvanceUntilDone([&step] { return ScreenParts::Shown(step.part); }, step.number.value_or(kDays),
                            "'" + step.part + "'", true);
}

ScriptedRun::Result ScriptedRun::AdvanceUntilDone(const std::function<bool()>& done, int days, const std::string& what,
                                                  bool keepAwaited)
{
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    if (!IsScene(ActiveScene(), SceneID::Hub) || !GameController::Instance)
        return "the days advance from the hub, and the scene is " + ActiveScene();
    const host::Date last = DateManager::gameDate.AddDays(days);
    for (;;) {
        if (done()) break;
        if (DateManager::gameDate > last)
            return what + " did not come within " + std::to_string(days) + " days (on " + DateManager::gameDate.ToString("D") + ")";
        Result result;
        if (ClearTheWay(done, result)) {
            if (!result.empty()) return result;
            continue;
        }
        if (Result pressed = PressAdvance(done, last); !pressed.empty()) return pressed;
    }
    // Reached while the days still run: a touch stops them at the end of the day.
    if (Advancing()) {
        host::Input::InjectClick(host::Screen::Size() * 0.5f);
        Frame();
    }
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    // What came up as the days stopped is closed as it would have been on the way.
    while (IsScene(ActiveScene(), SceneID::Hub) && !Advancing() && PopUpInTheWay() && !(keepAwaited && done())) {
        Result result;
        ClearTheWay(done, result);
        if (!result.empty()) return result;
    }
    return "";
}

ScriptedRun::Result ScriptedRun::CloseInTheWay(const char* part, const char* what)
{
    host::Log::Info(std::string("Closed ") + what + " by '" + part + "' in " + ActiveScene());
    ++m_closedOnTheWay;
    Result result = Touch(part);
    return result.empty() ? SettleScreens() : result;
}

ScriptedRun::Result ScriptedRun::ClosePopUps(const Script::Step&) { return CloseArrivedPopUps(false); }

bool ScriptedRun::ClearTheWay(const std::function<bool()>& done, Result& result)
{
    // A save an answer started shows its notice until the save has ended, and the notice then
    // goes by itself.
    if (SaveNoticeShown()) {
        if (!RunUntil([] { return !SaveNoticeShown(); })) result = "the save's notice never went in " + ActiveScene();
        return true;
    }
    // A pop-up holds the days until it is closed, so it goes first.
    if (const DefaultButton* button = PopUpInTheWay()) {
        std::string why;
        if (!ScreenParts::Touchable(button->part, why)) {
            // Covered by a screen still coming in (the press over the day's results): it gets
            // the frames it needs to show its own way on.
            RunUntil([&why] {
                const DefaultButton* next = PopUpInTheWay();
                return !next || ScreenParts::Touchable(next->part, why);
            });
            button = PopUpInTheWay();
            if (!button) return true;
        }
        result = CloseInTheWay(button->part, button->what);
        return true;
    }
    if (Advancing()) return false;
    if (!AtRest()) {
        int quiet = 0;
        if (!RunUntil([this, &quiet] {
                quiet = AtRest() || PopUpInTheWay() ? quiet + 1 : 0;
                return quiet > 3;
            }))
            result = "the screens are still busy in " + ActiveScene();
        return true;
    }
    // The results scene shows its way on once the result is saved.
    if (IsScene(ActiveScene(), SceneID::PostMatch)) {
        if (!RunUntil([] { return ScreenParts::Shown("PM Continue"); })) result = "the result was not saved in " + ActiveScene();
        return true;
    }
    if (!IsScene(ActiveScene(), SceneID::Hub)) {
        result = "the days stopped in " + ActiveScene() + ", which has no way back to the hub; clickable: " +
                 ScreenParts::ClickableList();
        return true;
    }
    // A screen an answer opened over the home screen covers the advance button.
    if (const std::string back = BackOverAdvance(); !back.empty()) {
        result = CloseInTheWay(back.c_str(), "a screen an answer opened");
        return true;
    }
    // A screen over the home screen still typing its words (the season's ceremony) shows its way
    // on when it is done.
    if (std::string why; HomeShown() && ScreenParts::Shown("Advance Button") && !ScreenParts::Touchable("Advance Button", why)) {
        if (!RunUntil([&why] { return PopUpInTheWay() || ScreenParts::Touchable("Advance Button", why); })) result = why;
        return true;
    }
    if (MailManager::GetFirstMailAwaitingAnswer()) {
        result = AnswerWaitingMails(done);
        return true;
    }
    if (!HomeShown()) {
        host::Log::Info("Back to the hub's home screen by the back key");
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        Frame();
        result = SettleScreens();
        if (result.empty() && !HomeShown())
            result = "the back key did not bring the home screen back; clickable: " + ScreenParts::ClickableList();
        return true;
    }
    return false;
}

ScriptedRun::Result ScriptedRun::CloseArrivedPopUps(bool screenOverAdvance, const std::string& wanted)
{
    constexpr int kMostPopUps = 60;
    m_closingPopUps = true;
    Result result;
    for (int closed = 0; result.empty() && IsScene(ActiveScene(), SceneID::Hub) && !Advancing(); ++closed) {
        std::string why;
        if (!wanted.empty() && ScreenParts::Touchable(wanted, why)) break;
        // A screen that came up as a pop-up was answered is the answer's, not the script's.
        const DefaultButton* button = PopUpInTheWay(screenOverAdvance || closed > 0);
        if (!button) break;
        if (closed == kMostPopUps) result = "the pop-ups in the hub never ran out";
        else result = CloseInTheWay(button->part, button->what);
    }
    if (const std::string back = screenOverAdvance ? BackOverAdvance() : ""; result.empty() && !back.empty())
        result = CloseInTheWay(back.c_str(), "a screen an answer opened");
    m_closingPopUps = false;
    return result;
}

// The advance button opens the first waiting mail, as the user meets it. When that is what the
// script waits for, it stays open; else every waiting mail takes its default answer.
ScriptedRun::Result ScriptedRun::AnswerWaitingMails(const std::function<bool()>& done)
{
    if (Result touched = Touch("Advance Button"); !touched.empty()) return touched;
    if (Result settled = SettleScreens(); !settled.empty()) return settled;
    if (done()) return "";
    auto* display = PanelManager::Instance ? dynamic_cast<MailDisplay_Panel*>(PanelManager::Instance->GetMailDisplayPanel()) : nullptr;
    if (display) {
        if (Result answered = AnswerOnDisplay(*display); !answered.empty()) return answered;
    } else {
        for (Mail* mail : MailManager::AnswerWaitingWithDefault()) {
            host::Log::Info("Answered the mail '" + mail->GetHeader() + "' from " + mail->_sender + " with its default");
            ++m_closedOnTheWay;
        }
    }
    MailManager::ReadMail();
    // Back through the screens the answers opened: the mail, the inbox, a card. A pop-up that came
    // up on the way is closed by the caller first.
    for (int presses = 0; !HomeShown() && !PopUpInTheWay(false) && presses < 4; ++presses) {
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        Frame();
        if (Result settled = SettleScreens(); !settled.empty()) return settled;
    }
    if (HomeShown() || PopUpInTheWay(false)) return "";
    return "the back key did not bring the home screen back from the mail; clickable: " + ScreenParts::ClickableList();
}

// Each waiting mail opened on the mail display and answered by its default button, as the
// user would; a mail without buttons is read and left.
ScriptedRun::Result ScriptedRun::AnswerOnDisplay(MailDisplay_Panel& display)
{
    for (int answered = 0; Mail* mail = MailManager::GetFirstMailAwaitingAnswer(); ++answered) {
        if (answered > 200) return "the waiting mails never ran out";
        if (display.GetMail() != mail) display.SetMail(mail);
        const std::string header = mail->GetHeader();
        const uint32_t id = mail->_mailID;
        const std::optional<MailDecisions::Button> button = MailDecisions::DefaultButton(*mail);
        if (button) {
            host::Log::Info("Answered the mail '" + header + "' from " + mail->_sender + " by its " +
                            (*button == MailDecisions::Button::Left ? "left" : "right") + " button");
            if (*button == MailDecisions::Button::Left) display.OnBack();
            else display.OnAccept();
            ++m_closedOnTheWay;
            if (Result settled = SettleScreens(); !settled.empty()) return settled;
        }
        // By id: the answer may have removed the mail.
        if (Mail* still = MailManager::GetFirstMailAwaitingAnswer(); still && still->_mailID == id) still->_requiresAction = -2;
    }
    return "";
}

ScriptedRun::Result ScriptedRun::PressAdvance(const std::function<bool()>& done, const host::Date& last)
{
    // At least a frame: the days may run on behind a scene that is coming up.
    if (Advancing()) Frame();
    else if (Result touched = Touch("Advance Button"); !touched.empty()) return touched;
    // The days run until something stops them (a mail, a match, a pop-up) or the goal is met.
    const bool stopped = RunUntil([&] {
        return done() || DateManager::gameDate > last || PopUpInTheWay() || !IsScene(ActiveScene(), SceneID::Hub) ||
               (!Advancing() && AtRest());
    });
    return stopped ? "" : "the days did not stop within " + std::to_string(GiveUpFrames) + " frames";
}
