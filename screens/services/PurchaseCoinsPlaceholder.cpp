/*
 * Builds a placeholder that is found as the coins pop-up and remembers why it was opened.
 */
#include "screens/services/PurchaseCoinsPlaceholder.h"

PurchaseCoinsPlaceholder* PurchaseCoinsPlaceholder::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<PurchaseCoinsPlaceholder>();
    Configure(panel, std::move(built), "Purchase Coins PopUp", "PurchaseCoinsTitle", ui::ScreenKind::PurchaseCoinsPopUp);
    return panel;
}

void PurchaseCoinsPlaceholder::ShowPurchaseCoins(bool notEnoughCoinsError)
{
    m_notEnoughCoins = notEnoughCoinsError;
    // When already open, it only takes the new reason and is not brought in twice.
    if (!IsActive()) BringIn();
}
