#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <string>
#include <string_view>

class Avatar;

// The club's money, not coins, falls short: the board member's face and a request to the board
// for higher budgets, offered only while the budgets can still be raised.
class NotEnoughFundsPopUp : public BasePanel {
public:
    static constexpr const char* kName = "Not Enough Funds";

    static const ui::ScreenLayout& Layout();
    static void Register();
    static NotEnoughFundsPopUp* Create(host::GameObject* parent, bool landscape);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnRequestFundsFromBoard();
    void OnCancel();

    bool Shows(std::string_view part) const;
    bool CanRequest() const;

private:
    ui::BuiltLayout m_layout;
    Avatar* avatar = nullptr;
    host::GameObject* boardRequestButton = nullptr;
};
