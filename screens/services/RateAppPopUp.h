#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

namespace host {
class GameObject;
}

// The app-rating question: first whether the user likes the game (a yes opens the store's rating
// page), after a no a feedback question.
class RateAppPopUp : public BasePanel {
public:
    // The game's feedback page, opened from the feedback view.
    static constexpr const char* kFeedbackPage = "https://trevallo.example.org/feedback";

    ui::ScreenKind Kind() const override { return ui::ScreenKind::RateAppPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static RateAppPopUp* Create(host::GameObject* parent, bool landscape);

    static bool IsShowingPopUp();
    void OnLikeApp();
    void OnDislikeApp();
    void OnRefuseRateApp();
    void OnSendFeedback();
    void OnDismissFeeback();
    void DismissPopUp();

    host::GameObject* ratingDlg = nullptr;
    host::GameObject* lowRatingDlg = nullptr;

protected:
    // Gone or switched off while asking (a change of scene): the scheduler must not wait for it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopShowing();
    ui::BuiltLayout m_layout;
};
