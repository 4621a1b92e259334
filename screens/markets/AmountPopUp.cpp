/*
 * Supplies the layout and behaviour shared by pop-ups that show an amount and a typed line.
 * AmountLayout adds the common parts to a pop-up's own texts, and Attach later finds and binds
 * those parts by the same names, so both must get the same prefix. After Attach, a derived pop-up
 * starts its line with StartLine, and Update types it out frame by frame. The change buttons step
 * the compensation and rewrite its text, while accepting is left to the derived class.
 */
#include "screens/markets/AmountPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/NotificationPopUp.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "services/Avatar.h"

namespace {

using ui::At;

constexpr float kFaceWidth = 200.0f;

// The line as typed so far, in the text's own colour.
void ShowTyped(const ui::BuiltLayout& built, std::string_view part, const Typewriter& typewriter)
{
    if (auto* view = built.Get<host::Text>(part)) view->SetText(typewriter.Markup(view->color()));
}

} // namespace

ui::ScreenLayout AmountPopUp::AmountLayout(const std::string& name, const std::string& prefix, std::vector<ui::Part> texts,
                                           std::vector<ui::PartOverride> portrait)
{
    const std::string face = prefix + " Face";
    const std::string cancel = prefix + " Cancel";
    const std::string accept = prefix + " Accept";
    // The face, cancel and accept names carry the prefix, but the amount and its change buttons
    // have fixed names that Attach and HideChangeButtons repeat literally. Renaming one here means
    // renaming it there.
    texts.push_back(ui::MakePart(ui::PartKind::Rect, face, At({0, 1}, {80, -60}, {220, 260})));
    texts.push_back(TalkView::Label("compensationText", At({0.5f, 0}, {0, 200}, {420, 70})));
    texts.push_back(TalkView::Adjust("decreaseBtn", At({0.5f, 0}, {-320, 195}, {100, 80}), false));
    texts.push_back(TalkView::Adjust("increaseBtn", At({0.5f, 0}, {320, 195}, {100, 80}), true));
    texts.push_back(TalkView::Press(cancel, At({0.5f, 0}, {-300, 50}, {420, 100}), "Cancel", "ButtonBlue"));
    texts.push_back(TalkView::Press(accept, At({0.5f, 0}, {300, 50}, {420, 100}), "Accept"));
    portrait.push_back({face, At({0.5f, 1}, {0, -50}, {220, 260})});
    portrait.push_back({"compensationText", At({0.5f, 0}, {0, 260}, {420, 70})});
    portrait.push_back({"decreaseBtn", At({0.5f, 0}, {-300, 255}, {100, 80})});
    portrait.push_back({"increaseBtn", At({0.5f, 0}, {300, 255}, {100, 80})});
    portrait.push_back({cancel, At({0.5f, 0}, {-240, 50}, {420, 100})});
    portrait.push_back({accept, At({0.5f, 0}, {240, 50}, {420, 100})});
    return TalkView::TalkLayout(name, std::move(texts), std::move(portrait), {"decreaseBtn", "increaseBtn", cancel, accept});
}

void AmountPopUp::Attach(ui::BuiltLayout built, const std::string& prefix, const char* linePart)
{
    // Finding and binding go through built, so they must come before it is moved into m_layout.
    avatar = Avatar::Create(built.Find(prefix + " Face"), kFaceWidth);
    built.Bind("decreaseBtn", [this] { OnDecrease(); });
    built.Bind("increaseBtn", [this] { OnIncrease(); });
    built.Bind(prefix + " Cancel", [this] { Dismiss(); });
    built.Bind(prefix + " Accept", [this] { OnAccept(); });
    m_layout = std::move(built);
    // Keeps the pointer and not a copy of the text, so the caller must pass a string that outlives
    // the pop-up, such as a literal.
    m_linePart = linePart;
}

void AmountPopUp::UpdateCompensationText()
{
    TalkView::SetText(m_layout, "compensationText", Utils::GetFormattedCurrency(compensation.amount));
}

void AmountPopUp::OnIncrease()
{
    compensation.Increase();
    UpdateCompensationText();
}

void AmountPopUp::OnDecrease()
{
    compensation.Decrease();
    UpdateCompensationText();
}

void AmountPopUp::StartLine(const std::string& text)
{
    typewriter.Start(text);
    // Shown at once, so the previous line does not stay on screen until the next Update.
    ShowTyped(m_layout, m_linePart, typewriter);
}

void AmountPopUp::HideChangeButtons()
{
    TalkView::Show(m_layout, "decreaseBtn", false);
    TalkView::Show(m_layout, "increaseBtn", false);
}

void AmountPopUp::Update()
{
    BasePanel::Update();
    // Typing pauses while the panel is inactive, and a finished line is no longer rewritten each
    // frame.
    if (!IsActive() || !typewriter.Speaking()) return;
    typewriter.Advance(host::Time::deltaTime);
    ShowTyped(m_layout, m_linePart, typewriter);
}

void AmountPopUp::Notify(const char* messageKey)
{
    // A notice set from outside wins. Otherwise the search under the panel manager includes
    // inactive objects, since a notice waiting to be brought in may be switched off. The result is
    // not stored, so the search runs again on the next call.
    ui::NotificationPopUp* notice = notification;
    if (!notice && PanelManager::Instance)
        notice = PanelManager::Instance->gameObject()->GetComponentInChildren<ui::NotificationPopUp>(true);
    if (!notice) {
        host::Log::Warning(std::string("No notice to show ") + messageKey);
        return;
    }
    notice->SetTitleText(host::Localisation::Get("The_Board"));
    notice->SetMessageText(host::Localisation::Get(messageKey));
    notice->BringIn();
}
