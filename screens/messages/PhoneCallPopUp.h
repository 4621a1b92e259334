#pragma once

#include "messages/PhoneCall.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/Typewriter.h"

#include "host/core/Task.h"

class Avatar;
class ClubBadge;

// The ringing phone and the conversation that follows an answer: who rings (club, badge, name,
// face), answer and hang-up, then the caller's words typed out with agree and disagree. The
// rules of the call are PhoneCall's; this window shows them and plays the phone's sounds.
class PhoneCallPopUp : public BasePanel, public ui::PhoneCallScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PhoneCallPopUp; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PhoneCallPopUp* Create(host::GameObject* parent, bool landscape);

    void StartPhoneCall(const ScreenRequest::PhoneCall& call) override;
    void OnAnswer();
    void OnHangUp();
    void OnAgree();
    void OnDisagree();
    void OnClickThrough();
    // The phone rings again with the same call.
    void CallAfterHangUp();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Dismiss() override;
    void DismissCompleteEvent() override;

    const PhoneCall& Call() const { return m_call; }
    const Typewriter& Typing() const { return m_typing; }
    bool Shown(std::string_view part) const;
    std::string TextOf(std::string_view part) const;

protected:
    void Update() override;

private:
    void ShowCaller();
    void ShowButtons();
    void StartTyping();
    void StopLoop(int effect);
    host::Task RingAgain();

    ui::BuiltLayout m_layout;
    PhoneCall m_call;
    Typewriter m_typing{PhoneCall::timeToNextLetter};
    Avatar* m_avatar = nullptr;
    ClubBadge* m_badge = nullptr;
    bool m_talking = false;
    // Real time since the words started: a tap that completes them does not shorten their stand.
    float m_sinceText = 0.0f;
};
