/*
 * Plays a press conference as a chain of timed states: a delay, the typed introduction, a pause,
 * the typed question, a wait for an answer, the typed closing line, a last delay and the end.
 * SetState does the work of entering a state, and Update moves the clock and the typewriter on,
 * then lets UpdateDisplayedText decide whether the state is over. Only the wait is not left by
 * time or typing; it needs an answer button or ShowFinish. The conference object supplies the
 * texts and takes the answer's effect, so it must be prepared before the panel comes in.
 */
#include "screens/media/MatchDayPrePressConference_Panel.h"

#include "screens/markets/TalkView.h"
#include "services/Avatar.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// These names tie together the layout, its portrait overrides, the handler list, the bindings and
// the later lookups, so each part's name is written once here.
constexpr const char* kFace = "Press Face";
constexpr const char* kName = "Press Manager Name";
constexpr const char* kSpeech = "Press Speech";
constexpr const char* kPositive = "Press Positive";
constexpr const char* kNegative = "Press Negative";
constexpr const char* kNeutral = "Press Neutral";
constexpr const char* kSkip = "Press Skip";

ui::ScreenLayout MakeLayout()
{
    // The skip button is the paper behind the speech: both share a centre, and 1100 by 480 against
    // 1060 by 440 leaves a margin of 20 on each side.
    std::vector<ui::Part> parts{
        ui::MakePart(ui::PartKind::Rect, kFace, At({0.5f, 0.5f}, {-600, 200}, {300, 300})),
        Label(kName, At({0.5f, 0.5f}, {-600, 20}, {380, 60})),
        ui::MakePart(ui::PartKind::Button, kSkip, At({0.5f, 0.5f}, {180, 160}, {1100, 480})).Style("Paper"),
        Label(kSpeech, At({0.5f, 0.5f}, {180, 160}, {1060, 440})),
        Press(kPositive, At({0.5f, 0.5f}, {-500, -330}, {460, 150}), "PressConfNeutral"),
        Press(kNegative, At({0.5f, 0.5f}, {0, -330}, {460, 150}), "PressConfNeutral", "ButtonBlue"),
        Press(kNeutral, At({0.5f, 0.5f}, {500, -330}, {460, 150}), "PressConfNeutral", "ButtonBlue"),
    };
    // In portrait the answers are stacked instead of standing in a row: 130 high and 150 apart,
    // which leaves gaps of 20. The paper keeps its margin of 20 around the speech.
    std::vector<ui::PartOverride> portrait{
        {kFace, At({0.5f, 0.5f}, {-250, 560}, {300, 300})},
        {kName, At({0.5f, 0.5f}, {200, 560}, {480, 70})},
        {kSkip, At({0.5f, 0.5f}, {0, 80}, {960, 640})},
        {kSpeech, At({0.5f, 0.5f}, {0, 80}, {920, 600})},
        {kPositive, At({0.5f, 0.5f}, {0, -340}, {900, 130})},
        {kNegative, At({0.5f, 0.5f}, {0, -490}, {900, 130})},
        {kNeutral, At({0.5f, 0.5f}, {0, -640}, {900, 130})},
    };
    ui::ScreenLayout layout =
        TalkView::TalkLayout("Pre Match Press", std::move(parts), std::move(portrait), {kPositive, kNegative, kNeutral, kSkip});
    return layout;
}

void SetCaptionText(const ui::BuiltLayout& built, const char* button, const std::string& text)
{
    host::GameObject* object = built.Find(button);
    if (!object) return;
    if (auto* caption = object->GetComponentInChildren<host::Text>(true)) caption->SetText(text);
}

} // namespace

const ui::ScreenLayout& MatchDayPrePressConference_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void MatchDayPrePressConference_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

MatchDayPrePressConference_Panel* MatchDayPrePressConference_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<MatchDayPrePressConference_Panel>();
    // The answer buttons differ only in part name and method, so one loop wires them all.
    const std::pair<const char*, void (MatchDayPrePressConference_Panel::*)()> buttons[] = {
        {kPositive, &MatchDayPrePressConference_Panel::OnPositiveResponse},
        {kNegative, &MatchDayPrePressConference_Panel::OnNegativeResponse},
        {kNeutral, &MatchDayPrePressConference_Panel::OnNeutralResponse},
    };
    for (const auto& [part, handler] : buttons) {
        auto* sound = built.Find(part)->AddComponent<CommonButtonFunctions>();
        // The handler is copied by an init-capture because C++17 does not let a lambda capture a
        // structured binding by its plain name. The copy also outlives the loop.
        built.Bind(part, [panel, sound, handler = handler] {
            sound->PlayButtonSound();
            (panel->*handler)();
        });
    }
    // The speech is bound apart from the answers because a tap on it plays no button sound.
    built.Bind(kSkip, [panel] { panel->OnClickThrough(); });
    if (host::Text* speech = built.Get<host::Text>(kSpeech)) {
        // The typed part in the text's own colour, the rest laid out unseen.
        speech->SetSupportRichText(true);
        speech->SetAlignment(host::TextAnchor::UpperLeft);
    }
    panel->managerAvatar = Avatar::Create(built.Find(kFace), 300.0f);
    // From here on lookups go through m_layout; the local layout has been moved from.
    panel->m_layout = std::move(built);
    return panel;
}

void MatchDayPrePressConference_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    Club* mine = World::MyClub();
    const Staff* manager = mine ? mine->GetStaffMember(StaffType::Manager) : nullptr;
    if (managerAvatar && manager) managerAvatar->SetFromSeed(manager->_avatarID);
    // Without a manager the name is blanked, so the one from an earlier showing cannot remain.
    TalkView::SetText(m_layout, kName, manager ? manager->_name : std::string());
    // Each showing starts the whole sequence again, whatever state the last one reached.
    SetState(State::StartDelay);
}

void MatchDayPrePressConference_Panel::SetState(State newState)
{
    switch (newState) {
    case State::StartDelay:
        StopAnim();
        // Clears what an earlier conference left behind, since the parts are reused.
        for (const char* button : {kPositive, kNegative, kNeutral}) SetCaptionText(m_layout, button, "");
        TalkView::SetText(m_layout, kSpeech, "");
        ShowBtns(false);
        break;
    case State::Intro:
        // The text is fetched on entering the state, so later changes to the conference do not
        // alter a line already being typed.
        m_typing.Start(conference.GetIntroText());
        StartAnim();
        break;
    case State::IntroPause:
    case State::EndDelay: StopAnim(); break;
    case State::Question:
        StartAnim();
        m_typing.Start(conference.GetQuestionText());
        TalkView::SetText(m_layout, kSpeech, "");
        break;
    case State::WaitForResponse:
        // The captions are filled in before the buttons appear, so no blank answer is shown.
        SetCaptionText(m_layout, kPositive, conference.GetPositiveBtnText());
        SetCaptionText(m_layout, kNegative, conference.GetNegativeBtnText());
        SetCaptionText(m_layout, kNeutral, conference.GetNeutralBtnText());
        ShowBtns(true);
        StopAnim();
        break;
    case State::Finish:
        ShowBtns(false);
        TalkView::SetText(m_layout, kSpeech, "");
        m_typing.Start(conference.GetFinishText());
        StartAnim();
        break;
    case State::End: break;
    }
    state = newState;
    // Resetting the clock on every change lets each pause be measured from its own start.
    timeInState = 0.0f;
}

void MatchDayPrePressConference_Panel::Update()
{
    BasePanel::Update();
    // End is also the initial state, so nothing runs until BringIn sets StartDelay.
    if (state == State::End) return;
    timeInState += host::Time::deltaTime;
    // The typewriter moves before the text is drawn, so this frame's letters show in this frame.
    m_typing.Advance(host::Time::deltaTime);
    UpdateDisplayedText();
}

bool MatchDayPrePressConference_Panel::TypeText()
{
    host::Text* speech = m_layout.Get<host::Text>(kSpeech);
    if (speech) speech->SetText(m_typing.Markup(speech->color()));
    // Progress is judged by the typewriter and not by the label, so the sequence goes on even
    // without a speech text.
    return m_typing.Typed() >= m_typing.Length();
}

void MatchDayPrePressConference_Panel::UpdateDisplayedText()
{
    // One case runs per call, so at most one change of state happens in a frame.
    switch (state) {
    case State::StartDelay:
        if (timeInState > MatchDayPrePressConference::startDelay) SetState(State::Intro);
        break;
    case State::Intro:
        if (TypeText()) SetState(State::IntroPause);
        break;
    case State::IntroPause:
        if (timeInState > MatchDayPrePressConference::speechPauseDuration) SetState(State::Question);
        break;
    case State::Question:
        if (TypeText()) SetState(State::WaitForResponse);
        break;
    case State::Finish:
        if (TypeText()) SetState(State::EndDelay);
        break;
    case State::EndDelay:
        if (timeInState > MatchDayPrePressConference::endDelay) EnterEnd();
        break;
    case State::WaitForResponse:
    case State::End: break;
    }
}

void MatchDayPrePressConference_Panel::EnterEnd()
{
    // Set before the match panel comes in: Update returns early from now on, so the panel is
    // brought in once per conference.
    state = State::End;
    timeInState = 0.0f;
    if (activeMatchPanel) activeMatchPanel->BringIn();
}

void MatchDayPrePressConference_Panel::Answer(MatchDayPrePressConference::Answer answer)
{
    // Once per conference: the buttons answer only while the question waits.
    if (state != State::WaitForResponse) return;
    // Applied before Finish, because entering that state reads the closing text.
    conference.ApplyAnswer(answer);
    SetState(State::Finish);
}

void MatchDayPrePressConference_Panel::OnPositiveResponse() { Answer(MatchDayPrePressConference::Answer::Positive); }
void MatchDayPrePressConference_Panel::OnNegativeResponse() { Answer(MatchDayPrePressConference::Answer::Negative); }
void MatchDayPrePressConference_Panel::OnNeutralResponse() { Answer(MatchDayPrePressConference::Answer::Neutral); }
// Unlike the answers this does not check the state, so it jumps to the closing line from wherever
// the conference is.
void MatchDayPrePressConference_Panel::ShowFinish() { SetState(State::Finish); }

void MatchDayPrePressConference_Panel::OnClickThrough()
{
    switch (state) {
    case State::Intro:
    case State::Question:
    // Only the typing is finished here; the next update draws the whole text and makes the change
    // of state.
    case State::Finish: m_typing.Complete(); break;
    case State::StartDelay:
    case State::IntroPause: timeInState = MatchDayPrePressConference::startDelay; break;
    case State::WaitForResponse:
    case State::EndDelay:
    case State::End: break;
    }
}

void MatchDayPrePressConference_Panel::ShowBtns(bool show)
{
    for (const char* button : {kPositive, kNegative, kNeutral}) {
        TalkView::Show(m_layout, button, show);
        if (host::GameObject* object = m_layout.Find(button))
            if (auto* control = object->GetComponent<host::Button>()) control->SetInteractable(show);
    }
    // The speech takes a tap to hurry it only while no answer is asked for.
    if (host::GameObject* skip = m_layout.Find(kSkip))
        if (auto* control = skip->GetComponent<host::Button>()) control->SetInteractable(!show);
}

void MatchDayPrePressConference_Panel::StartAnim()
{
    if (managerAvatar) managerAvatar->Speak(true);
}

void MatchDayPrePressConference_Panel::StopAnim()
{
    if (managerAvatar) managerAvatar->Speak(false);
}

bool MatchDayPrePressConference_Panel::Shown(std::string_view part) const
{
    const host::GameObject* object = m_layout.Find(part);
    // A part counts as shown only if its parents are active too; an unknown name gives false.
    return object && object->activeInHierarchy();
}

std::string MatchDayPrePressConference_Panel::TextOf(std::string_view part) const
{
    const host::GameObject* object = m_layout.Find(part);
    if (!object) return {};
    const host::Text* text = object->GetComponent<host::Text>();
    // Labels carry the text themselves, while for a button it is the caption in a child.
    if (!text) text = object->GetComponentInChildren<host::Text>(true);
    return text ? text->text() : std::string();
}
