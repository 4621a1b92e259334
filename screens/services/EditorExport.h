#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace host

// The export of the world's names as a pack to the user's cloud folder, under a description.
class EditorExport : public BasePanel {
public:
    // Configured.
    host::Text* promptText = nullptr;
    host::InputField* inputField = nullptr;
    host::Button* exportButton = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::EditorExport; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void OnTextEntryChanged();
    // Runs on in the background once the screen has gone; a file that fails is told in a warning.
    void OnExport();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static EditorExport* Create(host::GameObject* parent, bool landscape);
};
