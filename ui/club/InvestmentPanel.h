#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/hub/BalanceSubscription.h"

class RaiseFinanceScreenUtil;
namespace host {
class Button;
class GameObject;
}

// The outside investors the user may bring into his club.
class InvestmentPanel : public BasePanel {
public:
    // May be absent.
    host::Button* BillionaireInvestmentBtn = nullptr;
    // Configured: the investors' buttons of this screen.
    RaiseFinanceScreenUtil* raiseFinance = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::InvestmentPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static InvestmentPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetBillionaireButton();
    void SetButtons();

    BalanceSubscription m_balance;
};
