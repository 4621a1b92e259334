#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

namespace host {
class InputField;
}

// The name search of the transfer area: one name, searched for among the players or the staff.
class PlayerSearchPanel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PlayerSearchPanel; }

    host::InputField* inputField = nullptr;
    // The staff market; found by its kind when not set.
    BasePanel* staffTransferMarketPanel = nullptr;

    void OnSubmitStaffSearch();
    void OnBack() { GoToLastPanel(); }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PlayerSearchPanel* Create(host::GameObject* parent, bool landscape);

private:
    BasePanel* StaffMarket();

    ui::BuiltLayout m_layout;
};
