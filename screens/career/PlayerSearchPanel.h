#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

namespace host {
class InputField;
}
class TransferMarket_Panel;

// The name search of the transfer area: one name, searched for among the players or the staff.
class PlayerSearchPanel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PlayerSearchPanel; }

    host::InputField* inputField = nullptr;
    // The player market; found by its kind when not set.
    TransferMarket_Panel* transferMarketPanel = nullptr;
    // The staff market; found by its kind when not set.
    BasePanel* staffTransferMarketPanel = nullptr;

    void OnSubmitPlayerSearch();
    void OnSubmitStaffSearch();
    void OnBack() { GoToLastPanel(); }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PlayerSearchPanel* Create(host::GameObject* parent, bool landscape);

private:
    BasePanel* StaffMarket();
    TransferMarket_Panel* PlayerMarket();

    ui::BuiltLayout m_layout;
};
