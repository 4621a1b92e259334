#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The game menu: save, restart, the rollback to a save of the previous save system, the data
// editor, the game-services sign-in, feedback mail and quitting.
class OptionsPanel : public BasePanel {
public:
    static constexpr const char* kFeedbackMail = "mailto:support@trevallo.example.org?subject=Trevallo%20Feedback";

    host::Text* saveButtonText = nullptr;
    host::Button* editorButton = nullptr;
    host::Button* graphicsSettingsButton = nullptr;
    host::Button* quitButton = nullptr;
    BasePanel* editor = nullptr;
    BasePanel* loginPanel = nullptr;
    host::GameObject* RollbackButton = nullptr;
    host::GameObject* freeCoinsBtn = nullptr;
    host::GameObject* permissionsBtn = nullptr;
    host::GameObject* signInOutBtn = nullptr;
    host::Text* signInOutBtnTxt = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::OptionsPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnSaveGame();
    void RestartGame();
    void RollbackGame();
    void OnEditor();
    void OnSignInOut();
    void OnSendEmail();
    // Waits for a save running over frames: quitting in its middle would lose the days since the
    // last whole one.
    void OnExit();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static OptionsPanel* Create(host::GameObject* parent, bool landscape);

private:
    void UpdateSignInButton();
    void ShowSaveDate();
};
