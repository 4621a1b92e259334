#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <string>

// The coins pop-up every coin-spending screen opens when the balance is short: it says so and
// leads to the free coins.
class PurchaseCoinsPopUp : public BasePanel, public ui::PurchaseCoinsScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PurchaseCoinsPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    using BasePanel::Dismiss;
    void Dismiss(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PurchaseCoinsPopUp* Create(host::GameObject* parent, bool landscape);

    void ShowPurchaseCoins(bool notEnoughCoinsError) override;
    void OnFreeCoins();
    bool NotEnoughCoins() const { return notEnoughCoins; }
    std::string TextOf(std::string_view part) const;

private:
    void ShowTitle();

    ui::BuiltLayout m_layout;
    bool notEnoughCoins = false;
};
