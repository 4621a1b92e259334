/*
 * Shows a card on which the user types a code and presses okay to empty the inbox. Create wires
 * the widgets. A press then takes the typed text through SupportCode::ReadEntry to
 * AuthenticateCode, which compares it with the day's code, and on to HandleResult, which clears
 * the mail or refuses. Either outcome is written to activationMsg, where it stays until the next
 * edit, the next press or the panel manager's next BringIn.
 */
#include "screens/services/DebugPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "messages/MailManager.h"
#include "services/SupportCode.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <optional>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Support" : "SupportPort";
    // Corners of the card as fractions of the full-screen root. The parts inside use fractions of
    // the card: in landscape okayBtn starts at 0.55 of a card that spans 0.2 to 0.8, so at 0.2 +
    // 0.55 * 0.6 = 0.53 of the screen.
    const host::Vector2 cardMin = landscape ? host::Vector2{0.2f, 0.15f} : host::Vector2{0.05f, 0.28f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.8f, 0.85f} : host::Vector2{0.95f, 0.72f};
    layout.root = MakePart(PartKind::Image, "Support", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Support Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "enterCodePrompt", Between({0.05f, 0.72f}, {0.95f, 0.95f})).Term("SupportEnterCode").Style("Body"),
            MakePart(PartKind::InputField, "inputNumber", Between({0.15f, 0.5f}, {0.85f, 0.68f})).Term("SupportCodeHere").Style("Field"),
            MakePart(PartKind::Text, "activationMsg", Between({0.05f, 0.3f}, {0.95f, 0.47f})).Style("Line"),
            MakePart(PartKind::Button, "backBtn", Between({0.05f, 0.05f}, {0.45f, 0.24f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Button, "okayBtn", Between({0.55f, 0.05f}, {0.95f, 0.24f})).Term("SupportActivate").Sprite("RoundedPanel").Style("ButtonGold"),
        }),
    });
    // The same names as the two button parts above and the Bind calls in Create, so a rename has
    // to reach all three.
    layout.handlers = {"backBtn", "okayBtn"};
    return layout;
}

} // namespace

const ui::ScreenLayout& DebugPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void DebugPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

DebugPanel* DebugPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the fields and handlers below are filled in, so the panel is not live
    // while its widget pointers are still null.
    root->SetActive(false);
    auto* panel = root->AddComponent<DebugPanel>();
    panel->enterCodePrompt = built.Get<host::Text>("enterCodePrompt");
    panel->activationMsg = built.Get<host::Text>("activationMsg");
    panel->inputNumber = built.Get<host::InputField>("inputNumber");
    panel->backBtn = built.Get<host::Button>("backBtn");
    panel->okayBtn = built.Get<host::Button>("okayBtn");
    panel->inputNumber->SetCharacterLimit(12);
    panel->inputNumber->onValueChanged.Subscribe([panel](const std::string&) { panel->OnValueChanged(); });
    built.Bind("backBtn", [panel] { panel->GoToLastPanel(); });
    built.Bind("okayBtn", [panel] { panel->OnActivateCode(); });
    root->SetActive(true);
    return panel;
}

void DebugPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only the manager's call resets the buttons and the message.
    if (!calledByManager) return;
    backBtn->SetInteractable(true);
    okayBtn->SetInteractable(true);
    activationMsg->SetText("");
}

void DebugPanel::OnValueChanged()
{
    if (!activationMsg->text().empty()) activationMsg->SetText("");
}

void DebugPanel::OnActivateCode()
{
    // The field is meant for numbers: anything else is no code at all.
    userCode = SupportCode::ReadEntry(inputNumber->text()).value_or(-1);
    HandleResult(AuthenticateCode(userCode));
}

DebugPanel::CodeType DebugPanel::AuthenticateCode(int32_t code) const
{
    // The code of the day has to be positive before it is compared. An unreadable entry arrives as
    // -1, and a current code of -1 would otherwise match it.
    const int32_t current = GetCurrentCode(CodeType::clearEmails);
    return current > 0 && code == current ? CodeType::clearEmails : CodeType::invlidCode;
}

int32_t DebugPanel::GetCurrentCode(CodeType codeType)
{
    return codeType == CodeType::clearEmails ? SupportCode::Today() : -1;
}

void DebugPanel::HandleResult(CodeType codeType)
{
    if (codeType == CodeType::invlidCode) {
        host::Log::Info("Support code refused");
        activationMsg->SetText(host::Localisation::Get("InvalidCode"));
        return;
    }
    // Counted before the clearing, since the log line below reports how many mails there were.
    const size_t delivered = MailManager::MailBox().size();
    MailManager::ClearMail(false);
    host::Log::Info("Inbox cleared: " + std::to_string(delivered) + " mails");
    activationMsg->SetText(host::Localisation::Get("EmailsCleared"));
}
