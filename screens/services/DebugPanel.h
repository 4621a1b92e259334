#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>

namespace host {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace host

// The support screen: the access code support gives out for the day empties the user's inbox.
class DebugPanel : public BasePanel {
public:
    enum class CodeType { clearEmails = 0, invlidCode = 1 };

    host::Text* enterCodePrompt = nullptr;
    host::Text* activationMsg = nullptr;
    host::InputField* inputNumber = nullptr;
    host::Button* backBtn = nullptr;
    host::Button* okayBtn = nullptr;
    // The last code entered; -1 when the field held no whole number.
    int32_t userCode = -1;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::DebugPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnValueChanged();
    void OnActivateCode();
    CodeType AuthenticateCode(int32_t code) const;
    static int32_t GetCurrentCode(CodeType codeType);
    void HandleResult(CodeType codeType);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static DebugPanel* Create(host::GameObject* parent, bool landscape);
};
