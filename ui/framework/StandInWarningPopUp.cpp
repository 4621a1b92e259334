/*
 * Shows queued warnings one at a time on a card with an OK button. Queue stores the title and
 * message and calls ShowNext if the panel is not active. Dismissing the panel ends in
 * DismissCompleteEvent, which clears the shown pair and calls ShowNext again, so the queue empties
 * in posting order.
 */
#include "ui/framework/StandInWarningPopUp.h"

#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"

namespace ui {

namespace {

ScreenLayout MakeLayout()
{
    ScreenLayout layout;
    layout.name = "StandInWarningPopUp";
    layout.root = MakePart(PartKind::Image, "Warning PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Warning Card", At({0.5f, 0.5f}, {0, 0}, {1000, 560}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Warning Title", At({0.5f, 1}, {0, -30}, {920, 90})).Style("Body"),
                MakePart(PartKind::Text, "Warning Text", At({0.5f, 0.5f}, {0, 10}, {920, 260})).Style("Body"),
                MakePart(PartKind::Button, "Warning Okay", At({0.5f, 0}, {0, 30}, {360, 100}))
                    .Term("ButtonOkay")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    // Portrait gives the extra height to the message: the card goes from 560 to 700 and the text
    // from 260 to 400.
    layout.portrait = {{"Warning Card", At({0.5f, 0.5f}, {0, 0}, {1000, 700})},
                       {"Warning Text", At({0.5f, 0.5f}, {0, 20}, {920, 400})}};
    layout.handlers = {"Warning Okay"};
    return layout;
}

// A title or text may be a term key or a finished text.
std::string Words(const std::string& keyOrText)
{
    // Text that matches no term is shown as it came, so callers can pass a key or a composed
    // sentence without saying which.
    return host::Localisation::HasTerm(keyOrText) ? host::Localisation::Get(keyOrText) : keyOrText;
}

} // namespace

const ScreenLayout& StandInWarningPopUp::Layout()
{
    static const ScreenLayout layout = MakeLayout();
    return layout;
}

void StandInWarningPopUp::Register() { DeclaredScreens::Register(Layout()); }

StandInWarningPopUp* StandInWarningPopUp::Create(host::GameObject* parent, bool landscape)
{
    BuiltLayout built = LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StandInWarningPopUp>();
    // The handler keeps a plain pointer to the component, which sits on the root of the same built
    // parts as the button.
    built.Bind("Warning Okay", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void StandInWarningPopUp::Queue(const std::string& title, const std::string& message)
{
    m_queue.emplace_back(title, message);
    if (!IsActive()) ShowNext();
}

void StandInWarningPopUp::ShowNext()
{
    // Outside every group it cannot be shown: the warnings wait.
    if (m_queue.empty() || !HasParentGroup()) return;
    // Both strings are copied out before the pop destroys the pair. They are kept as posted and
    // put through Words only for display, so ShownTitle returns the key where a key was given.
    std::tie(m_shownTitle, m_shownMessage) = m_queue.front();
    m_queue.pop_front();
    m_layout.Get<host::Text>("Warning Title")->SetText(Words(m_shownTitle));
    m_layout.Get<host::Text>("Warning Text")->SetText(Words(m_shownMessage));
    BringIn();
}

void StandInWarningPopUp::DismissCompleteEvent()
{
    BasePanel::DismissCompleteEvent();
    // Cleared first, so the getters report empty texts if no other warning follows.
    m_shownTitle.clear();
    m_shownMessage.clear();
    ShowNext();
}

} // namespace ui
