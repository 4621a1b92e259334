#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <string>

namespace host {
class Text;
}

namespace ui {

struct ScreenLayout;

// A short notice with a title and a text: the saving notice, which saves the game itself, the
// loading, importing and exporting notices, and the notices that end a request to the board or
// another club (an OK button closes those).
class NotificationPopUp : public BasePanel, public NotificationScreen {
public:
    ScreenKind Kind() const override { return ScreenKind::NotificationPopUp; }

    static const ScreenLayout& Layout();
    static void Register();
    static NotificationPopUp* Create(host::GameObject* parent, bool landscape);

    void SetTitleText(const std::string& title);
    void SetMessageText(const std::string& message);
    // Both texts are term keys; the notice keeps the flags of its last use.
    void SetMessageText(const std::string& newtitleText, const std::string& newMessageText);
    std::string TitleText() const;
    std::string MessageText() const;

    void DoNotificationSave() override;
    void ShowProcessingMessage() override;
    void ShowImportingMessage() override;
    void ShowExportingMessage() override;
    void DismissProcessingMessage() override;
    bool SavePending() const override;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Gone: the scheduler's pop-ups held while it was up come next.
    void DismissCompleteEvent() override;

    // The notified save: over frames, the screens untouchable until it ends. Once it has
    // succeeded the forced loss it holds is settled ("ForceLoss" and s_lossForced cleared); a
    // failed save keeps both, so a restart still counts the abandoned match lost. False when no
    // save could start (no store, or one running).
    static bool StartNotifiedSave();

    float timeOnScreen = 0.0f;
    bool saveOnNotification = false;
    bool waitForDismiss = false;

protected:
    // Replaces the base's: the back key does nothing here.
    void Update() override;
    void OnDestroy() override;

private:
    void Notice(const char* title, const char* text, bool wait);
    void SaveEnded();

    BuiltLayout m_layout;
    host::Text* titleText = nullptr;
    host::Text* messageText = nullptr;
    // The save over frames started at 0.5 s is still being written.
    bool m_saving = false;
    // Brought in again while leaving: its departure ends first and must not release the others.
    bool m_comingIn = false;
};

} // namespace ui
