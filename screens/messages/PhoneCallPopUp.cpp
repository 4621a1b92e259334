/*
 * Shows a phone call from the first ring to the closing of the window. PhoneCall decides what is
 * said and which replies are offered; the handlers pass each press to it, then refresh the buttons
 * and retype the words if they changed. Update drives the typing, stops the talking sound when the
 * words are out and closes the window when the call asks for it. Once the window is hidden,
 * DismissCompleteEvent either lets the phone ring again or moves on to the home screen.
 */
#include "screens/messages/PhoneCallPopUp.h"

#include "screens/markets/TalkView.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SoundManager.h"
#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Korvel_Enums.h"
#include "model/World.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;
using SFX = Korvel_Enums::SFX;

// These names tie the layout, the portrait overrides, the bindings and the later lookups together.
constexpr const char* kClub = "Call Club Name";
constexpr const char* kCaller = "Call Caller Name";
constexpr const char* kBadge = "Call Badge";
constexpr const char* kFace = "Call Face";
constexpr const char* kText = "Call Text";
constexpr const char* kTouch = "Call Text Touch";
constexpr const char* kAnswer = "Call Answer";
constexpr const char* kHangUp = "Call Hang Up";
constexpr const char* kAgree = "Call Agree";
constexpr const char* kDisagree = "Call Disagree";

// Answer and Agree share one place, as do Hang Up and Disagree, in both orientations; ShowButtons
// decides which of them are visible. The touch area has the same centre as the text and reaches 20
// beyond it at each side and 10 above and below.
ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        ui::MakePart(ui::PartKind::Rect, kFace, At({0.5f, 0.5f}, {-600, 230}, {280, 280})),
        ui::MakePart(ui::PartKind::Image, kBadge, At({0.5f, 0.5f}, {640, 300}, {140, 140})),
        Label(kCaller, At({0.5f, 0.5f}, {100, 330}, {900, 70})),
        Label(kClub, At({0.5f, 0.5f}, {100, 260}, {900, 60})),
        ui::MakePart(ui::PartKind::Button, kTouch, At({0.5f, 0.5f}, {150, 10}, {1140, 400})).Style("Paper"),
        Label(kText, At({0.5f, 0.5f}, {150, 10}, {1100, 380})),
        Press(kAnswer, At({0.5f, 0.5f}, {-260, -390}, {440, 100}), "PC_Answer"),
        Press(kHangUp, At({0.5f, 0.5f}, {260, -390}, {440, 100}), "PC_HangUp", "ButtonBlue"),
        Press(kAgree, At({0.5f, 0.5f}, {-260, -390}, {440, 100}), "PC_Agree"),
        Press(kDisagree, At({0.5f, 0.5f}, {260, -390}, {440, 100}), "PC_Disagree", "ButtonBlue"),
    };
    std::vector<ui::PartOverride> portrait{
        {kFace, At({0.5f, 0.5f}, {-330, 560}, {280, 280})},
        {kBadge, At({0.5f, 0.5f}, {330, 560}, {160, 160})},
        {kCaller, At({0.5f, 0.5f}, {0, 360}, {900, 70})},
        {kClub, At({0.5f, 0.5f}, {0, 290}, {900, 60})},
        {kTouch, At({0.5f, 0.5f}, {0, -20}, {960, 520})},
        {kText, At({0.5f, 0.5f}, {0, -20}, {920, 500})},
        {kAnswer, At({0.5f, 0.5f}, {-245, -640}, {440, 100})},
        {kHangUp, At({0.5f, 0.5f}, {245, -640}, {440, 100})},
        {kAgree, At({0.5f, 0.5f}, {-245, -640}, {440, 100})},
        {kDisagree, At({0.5f, 0.5f}, {245, -640}, {440, 100})},
    };
    return TalkView::TalkLayout("Phone Call", std::move(parts), std::move(portrait), {kAnswer, kHangUp, kAgree, kDisagree, kTouch});
}

SoundManager* Sounds() { return SoundManager::Get(); }

// Does nothing if the effect is already playing, so calling it for each new line of the talk does
// not stack a second copy.
void Loop(SFX effect)
{
    SoundManager* sounds = Sounds();
    if (sounds && !sounds->IsSoundEffectPlaying(effect)) sounds->PlaySoundEffect(effect, true, false);
}

} // namespace

const ui::ScreenLayout& PhoneCallPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PhoneCallPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

PhoneCallPopUp* PhoneCallPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PhoneCallPopUp>();
    built.Bind(kAnswer, [popUp] { popUp->OnAnswer(); });
    built.Bind(kHangUp, [popUp] { popUp->OnHangUp(); });
    built.Bind(kAgree, [popUp] { popUp->OnAgree(); });
    built.Bind(kDisagree, [popUp] { popUp->OnDisagree(); });
    built.Bind(kTouch, [popUp] { popUp->OnClickThrough(); });
    popUp->m_avatar = Avatar::Create(built.Find(kFace), 280.0f);
    popUp->m_badge = built.Find(kBadge)->AddComponent<ClubBadge>();
    // Moved only after the face and badge have been looked up in the local layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

// The order of the test matters: without a parent group the call is not even started, and a call
// that PhoneCall refuses leaves the window as it is. The caller is filled in before BringIn, so
// the window opens with the right name and face.
void PhoneCallPopUp::StartPhoneCall(const ScreenRequest::PhoneCall& call)
{
    if (!HasParentGroup() || !m_call.Start(call)) return;
    ShowCaller();
    BringIn();
}

void PhoneCallPopUp::ShowCaller()
{
    const PhoneCall::Caller& caller = m_call.GetCaller();
    TalkView::SetText(m_layout, kClub, caller.clubName);
    TalkView::SetText(m_layout, kCaller, caller.name);
    if (m_avatar) m_avatar->SetFromSeed(caller.avatarSeed);
    // A sponsor shows no club badge.
    TalkView::Show(m_layout, kBadge, caller.badgeClubID >= 0);
    // A negative club ID means no badge, and the lookup is skipped as well.
    if (caller.badgeClubID >= 0 && m_badge) m_badge->SetBadge(World::ClubByID(caller.badgeClubID));
}

// Runs for a new call and again when the phone rings back. The work below is done only on the
// manager's own call: the navigation buttons are disabled, the ringing starts, and the words of an
// earlier conversation are cleared from both the typewriter and the label.
void PhoneCallPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(false);
    Loop(SFX::incomingCall);
    m_typing.Start({});
    ShowButtons();
    TalkView::SetText(m_layout, kText, "");
}

// Answer and Hang Up depend only on whether the call was answered, Agree and Disagree on what the
// call offers at this point. It has to be called after each change to the call.
void PhoneCallPopUp::ShowButtons()
{
    const bool ringing = !m_call.Answered();
    TalkView::Show(m_layout, kAnswer, ringing);
    TalkView::Show(m_layout, kHangUp, ringing);
    TalkView::Show(m_layout, kAgree, m_call.AgreeShown());
    TalkView::Show(m_layout, kDisagree, m_call.DisagreeShown());
}

// A second press is ignored, since it would start the words over. The ringing stops before the
// talking sound can begin.
void PhoneCallPopUp::OnAnswer()
{
    if (m_call.Answered()) return;
    StopLoop(static_cast<int>(SFX::incomingCall));
    m_call.Answer();
    ShowButtons();
    StartTyping();
}

void PhoneCallPopUp::OnHangUp()
{
    m_call.HangUp();
    Dismiss();
}

// The text is copied before the call changes, so the comparison can tell whether there are new
// words. If the call wants to close at once, the window is dismissed without touching the buttons;
// otherwise unchanged words are left as they stand and not typed again.
void PhoneCallPopUp::OnAgree()
{
    const std::string before = m_call.Text();
    m_call.Agree();
    if (m_call.DismissNow()) {
        Dismiss();
        return;
    }
    ShowButtons();
    if (m_call.Text() != before) StartTyping();
}

// Works like OnAgree, but has no immediate way out: the window stays open and Update may close it
// later.
void PhoneCallPopUp::OnDisagree()
{
    const std::string before = m_call.Text();
    m_call.Disagree();
    ShowButtons();
    if (m_call.Text() != before) StartTyping();
}

// Finishes the typing only; the next Update shows the whole text and stops the talking sound.
void PhoneCallPopUp::OnClickThrough() { m_typing.Complete(); }

// Restarts both the typing and the clock that Update compares with the dismissal delay. Empty text
// has nobody talking, so the sound is stopped instead of started.
void PhoneCallPopUp::StartTyping()
{
    m_typing.Start(m_call.Text());
    m_sinceText = 0.0f;
    m_talking = !m_call.Text().empty();
    if (m_talking) Loop(SFX::phoneCall);
    else StopLoop(static_cast<int>(SFX::phoneCall));
}

void PhoneCallPopUp::Update()
{
    m_typing.Advance(host::Time::deltaTime);
    m_sinceText += host::Time::deltaTime;
    if (auto* text = m_layout.Get<host::Text>(kText)) text->SetText(m_typing.Markup(text->color()));
    // While words are still being typed, neither the sound nor the window is closed.
    if (m_typing.Speaking()) return;
    // The flag makes the stop happen once for each text, not in every frame after it.
    if (m_talking) {
        m_talking = false;
        StopLoop(static_cast<int>(SFX::phoneCall));
    }
    // The transition check keeps a window that is already closing from being dismissed again in
    // the following frames.
    if (m_call.DismissAfterText() && m_sinceText >= PhoneCall::dismissAfterSeconds && IsActive() && !IsTransitioning())
        Dismiss();
}

// The header declares the effect as a plain int, so callers cast to int and it is turned back into
// SFX here.
void PhoneCallPopUp::StopLoop(int effect)
{
    if (SoundManager* sounds = Sounds()) sounds->StopSoundEffect(static_cast<SFX>(effect), 0.0f);
}

// Every way of closing ends here, so both loops are stopped whichever one was running. The
// navigation buttons come back only when the user has a club.
void PhoneCallPopUp::Dismiss()
{
    BasePanel::Dismiss();
    SoundManager* sounds = Sounds();
    if (sounds && !sounds->IsSoundEffectPlaying(SFX::hangUp)) sounds->PlaySoundEffect(SFX::hangUp, false);
    StopLoop(static_cast<int>(SFX::incomingCall));
    StopLoop(static_cast<int>(SFX::phoneCall));
    m_talking = false;
    PanelManager* manager = PanelManager::Instance.Get();
    if (manager && World::MyClub()) manager->EnableNavButtons(true);
}

// A closed call returns early, so the phone rings again and the home screen is not opened.
// Otherwise only the sponsor and loan negotiations lead to the home screen; other calls just end.
void PhoneCallPopUp::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    PanelManager* manager = PanelManager::Instance.Get();
    const PhoneCall::Type type = m_call.GetType();
    if (m_call.Closed()) {
        // The window is hidden now: the manager, always there, counts the second.
        if (manager) manager->StartCoroutine(RingAgain());
        return;
    }
    if (manager && (type == PhoneCall::Type::NegotiateSponsor || type == PhoneCall::Type::NegotateLoan))
        manager->GoToHomeScreenPanel();
}

// The coroutine is started on the panel manager but uses this window after the wait, so the window
// must still exist one second later.
host::Task PhoneCallPopUp::RingAgain()
{
    co_await host::WaitForSeconds(1.0f);
    CallAfterHangUp();
}

// Goes straight to BringIn without starting the call anew, so the caller and the state held in
// m_call are kept.
void PhoneCallPopUp::CallAfterHangUp() { BringIn(); }

bool PhoneCallPopUp::Shown(std::string_view part) const { return TalkView::Shown(m_layout, part); }

std::string PhoneCallPopUp::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }
