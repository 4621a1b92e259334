#pragma once

#include "model/FinanceController.h"
#include "services/StoreManager.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <optional>
#include <string>

class Avatar;

// One club extra on offer for coins (camps, rehabilitation, fan growth, PR, the away trip and the
// investments): what it does, what it adds to the club, its price, and the buy button.
class PurchasePopup : public BasePanel {
public:
    static const ui::ScreenLayout& Layout();
    static void Register();
    static PurchasePopup* Create(host::GameObject* parent, bool landscape);
    // The scene's offer pop-up, found below its panel manager.
    static PurchasePopup* InScene();

    void SetPurchaseType(StoreManager::PurchaseID purchaseID);
    // Brings in the scene's offer pop-up showing that offer; false, logged, in a scene without it.
    static bool Offer(StoreManager::PurchaseID purchaseID);
    // Pays the price shown; short of coins the coins pop-up opens and the offer stays.
    void PurchasePressed();
    // The icon of an offer, -1 for none.
    static int IconIndex(StoreManager::PurchaseID purchaseID);
    // The investments as the club's finances know them; none for the other offers.
    static std::optional<FinanceController::InvestmentType> InvestmentOf(StoreManager::PurchaseID purchaseID);

    std::string TextOf(std::string_view part) const;
    bool Shows(std::string_view part) const;

private:
    void ShowInfo(const StoreManager::CurrencyPurchase& purchase);

    ui::BuiltLayout m_layout;
    Avatar* avatar = nullptr;
    std::optional<StoreManager::CurrencyPurchase> _purchase;
};

// The follow-up messages of a bought camp, retreat or rehabilitation, from the staff who run it.
namespace PurchaseFollowUps {
void Post(StoreManager::PurchaseID purchaseID);
}
