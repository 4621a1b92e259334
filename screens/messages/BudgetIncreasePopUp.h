#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

class Avatar;
namespace host {
class GameObject;
class Text;
} // namespace host

// Asks the user's board for a higher wage budget or for higher budgets all round; the board
// answers by mail.
class BudgetIncreasePopUp : public BasePanel {
public:
    static constexpr const char* ScreenName = "Budget Increase";

    // Configured, not filled by code.
    Avatar* boardAvatar = nullptr;
    host::Text* increaseBudgetText = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::BudgetIncreasePopUp; }

    // Without a club both do nothing and leave the pop-up open.
    void OnRequestWageBudgetIncrease();
    void OnRequestAllBudgetIncrease();

    static const ui::ScreenLayout& Layout();
    static void Register();
    static BudgetIncreasePopUp* Create(host::GameObject* parent, bool landscape);
};
