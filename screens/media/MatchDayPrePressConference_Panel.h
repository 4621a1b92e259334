#pragma once

#include "media/MatchDayPrePressConference.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/Typewriter.h"

#include <string>
#include <string_view>

class Avatar;

// The reporter's question before the user's match: an introduction, the question and the
// closing line typed out by the speaking manager, three answers between them. After the closing
// line the live match comes in.
class MatchDayPrePressConference_Panel : public BasePanel {
public:
    using State = MatchDayPrePressConference::ConferenceState;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::PreMatchPressConference; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static MatchDayPrePressConference_Panel* Create(host::GameObject* parent, bool landscape);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void OnPositiveResponse();
    void OnNegativeResponse();
    void OnNeutralResponse();
    void OnClickThrough();
    // The closing line without an answer's effect.
    void ShowFinish();

    // The question is decided on this before the panel comes in.
    MatchDayPrePressConference conference;
    BasePanel* activeMatchPanel = nullptr;

    State GetState() const { return state; }
    const Typewriter& Typing() const { return m_typing; }
    bool Shown(std::string_view part) const;
    std::string TextOf(std::string_view part) const;

protected:
    void Update() override;

private:
    void SetState(State newState);
    void Answer(MatchDayPrePressConference::Answer answer);
    void UpdateDisplayedText();
    // Typing: true once the whole text shows (this frame still draws it all).
    bool TypeText();
    void ShowBtns(bool show);
    void StartAnim();
    void StopAnim();
    void EnterEnd();

    ui::BuiltLayout m_layout;
    Avatar* managerAvatar = nullptr;
    State state = State::End;
    float timeInState = 0.0f;
    Typewriter m_typing{MatchDayPrePressConference::timeToNextLetter};
};
