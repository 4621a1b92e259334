#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <vector>

class Avatar;
class Club;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// Leaving the current club, for none or for the club whose job the user applied for; only after
// 90 days in the job.
class ResignPopup : public BasePanel, public ui::ResignScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::ResignPopUp; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static ResignPopup* Create(host::GameObject* parent, bool landscape);

    void SetResignToJoinClub(Club* targetClub) override { resignToJoinClub = targetClub; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void ResignPressed();
    void OnDismiss();
    void CanResign();
    void CantResign();

    host::Text* canResignText = nullptr;
    host::Text* cantResignText = nullptr;
    std::vector<host::GameObject*> CanResignBtns;
    std::vector<host::GameObject*> CantResignBtns;
    Avatar* avatar = nullptr;
    Club* resignToJoinClub = nullptr;

private:
    void ShowSet(bool can);

    ui::BuiltLayout m_layout;
};
