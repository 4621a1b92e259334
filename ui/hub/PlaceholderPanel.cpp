/*
 * Builds one declared card and wraps it in a panel component, either as a plain screen with a back
 * button or as an inbox that lists the mails and answers them. Both Create functions build the
 * parts, add the component to the built root and hand the parts to Configure, which binds the back
 * button and moves the parts into m_layout. Whatever looks up parts through m_layout, such as
 * ShowAnswer and FillList, works only after that move.
 */
#include "ui/hub/PlaceholderPanel.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"

namespace {

// A button of the card's bottom row, centred on its anchor (the card's buttons move between
// anchors, and a pivot at the anchor would move them off centre).
ui::Placement Centred(float x, host::Vector2 size) { return ui::Placement{{x, 0}, {x, 0}, {0.5f, 0}, {0, 30}, size}; }

ui::ScreenLayout MakeLayout()
{
    using ui::MakePart;
    using ui::PartKind;
    ui::ScreenLayout layout;
    layout.name = "PlaceholderPanel";
    layout.root = MakePart(PartKind::Image, "Placeholder", ui::Between({0, 0}, {1, 1})).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Placeholder Card", ui::At({0.5f, 0.5f}, {0, 0}, {1400, 860}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Placeholder Title", ui::At({0.5f, 1}, {0, -30}, {1300, 90})).Style("Body"),
                MakePart(PartKind::Text, "Placeholder Text", ui::At({0.5f, 1}, {0, -120}, {1300, 70}))
                    .Term("NotBuiltYet")
                    .Style("Body"),
                MakePart(PartKind::Text, "Placeholder List", ui::Between({0.03f, 0.2f}, {0.97f, 0.76f})).Style("Body"),
                MakePart(PartKind::Button, "Placeholder Answer", Centred(0.3f, {460, 100}))
                    .Term("AnswerWithDefault")
                    .Sprite("RoundedPanel")
                    .Style("ButtonBlue"),
                MakePart(PartKind::Button, "Placeholder Back", Centred(0.7f, {360, 100}))
                    .Term("Back")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    // Placements that replace the landscape ones by part name. The list has no entry because its
    // anchors are fractions of the card, so it follows the card's new size.
    layout.portrait = {{"Placeholder Card", ui::At({0.5f, 0.5f}, {0, 0}, {1000, 1500})},
                       {"Placeholder Title", ui::At({0.5f, 1}, {0, -30}, {920, 90})},
                       {"Placeholder Text", ui::At({0.5f, 1}, {0, -120}, {920, 70})},
                       {"Placeholder Answer", Centred(0.28f, {440, 100})},
                       {"Placeholder Back", Centred(0.75f, {360, 100})}};
    // Back is bound in Configure; the answer button is bound only by the panels that show it.
    layout.handlers = {"Placeholder Answer", "Placeholder Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& PlaceholderPanel::Layout()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PlaceholderPanel::Register() { ui::DeclaredScreens::Register(Layout()); }

void PlaceholderPanel::Configure(PlaceholderPanel* self, ui::BuiltLayout built, const std::string& objectName,
                                 const std::string& titleTerm, ui::ScreenKind kind)
{
    self->m_kind = kind;
    self->m_titleTerm = titleTerm;
    built.root()->SetName(objectName);
    built.Get<host::Text>("Placeholder Title")->SetText(host::Localisation::Get(titleTerm));
    built.Bind("Placeholder Back", [self] { self->Back(); });
    // Read from the built part because the value depends on the orientation: 0.7 in landscape,
    // 0.75 in portrait. It must be read before ShowAnswer moves the button.
    self->m_backBesideAnswer = host::RectTransform::Of(built.Find("Placeholder Back"))->anchorMin().x;
    // ShowAnswer finds its parts through m_layout, so the move comes first, and nothing after it
    // may use `built`.
    self->m_layout = std::move(built);
    self->ShowAnswer(false);
}

void PlaceholderPanel::ShowAnswer(bool shown)
{
    m_layout.Find("Placeholder Answer")->SetActive(shown);
    // Alone, the back button sits in the middle.
    host::RectTransform* back = host::RectTransform::Of(m_layout.Find("Placeholder Back"));
    // In landscape the back button is at 0.7 with the answer shown and at 0.5 without it. Left and
    // right anchors get the same x, so the button moves without stretching.
    const float x = shown ? m_backBesideAnswer : 0.5f;
    back->SetAnchors({x, back->anchorMin().y}, {x, back->anchorMax().y});
}

// A pop-up is alone in its group, with no panel behind it to go back to: its back closes it.
void PlaceholderPanel::Back()
{
    const PanelGroup* group = GetParentGroup();
    if (group && PanelManager::IsPopUpGroup(group->m_groupID)) Dismiss();
    else GoToLastPanel();
}

PlaceholderPanel* PlaceholderPanel::Create(host::GameObject* parent, bool landscape, const std::string& objectName,
                                           const std::string& titleTerm, ui::ScreenKind kind)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<PlaceholderPanel>();
    Configure(panel, std::move(built), objectName, titleTerm, kind);
    return panel;
}

InboxPlaceholder* InboxPlaceholder::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* inbox = built.root()->AddComponent<InboxPlaceholder>();
    // Bound before Configure, which takes `built` away.
    built.Bind("Placeholder Answer", [inbox] { inbox->AnswerWaitingMails(); });
    Configure(inbox, std::move(built), "Inbox", "Inbox", ui::ScreenKind::None);
    // Configure hides the answer button, so this has to follow it.
    inbox->ShowAnswer(true);
    return inbox;
}

void InboxPlaceholder::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) FillList();
}

void InboxPlaceholder::FillList()
{
    std::string list;
    for (Mail* mail : MailManager::GetMail(false)) {
        if (!list.empty()) list += "\n";
        // The mail to open first is marked, as in "> Sender  Header  Date". The brackets keep the
        // choice to the prefix alone; without them the rest of the line would belong to one
        // branch.
        list += (static_cast<int64_t>(mail->_mailID) == mailOnLoad ? "> " : "") + mail->_sender + "  " + mail->GetHeader() + "  " + mail->_sendDate;
    }
    m_layout.Get<host::Text>("Placeholder List")->SetText(list.empty() ? host::Localisation::Get("NoMail") : list);
}

std::string InboxPlaceholder::ListText() const { return m_layout.Get<host::Text>("Placeholder List")->text(); }

void InboxPlaceholder::AnswerWaitingMails()
{
    MailManager::AnswerWaitingWithDefault();
    mailOnLoad = -1;
    MailManager::ReadMail();
    // Rebuilt last, so that the list shows the mails as the two manager calls left them, with no
    // mark.
    FillList();
}
