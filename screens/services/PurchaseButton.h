#pragma once

#include "host/core/Component.h"
#include "services/StoreManager.h"
#include "ui/hub/BalanceSubscription.h"

#include <optional>

namespace host {
class Text;
}

// On a button: one coin purchase bought at a press, its name, description and price shown.
class PurchaseButton : public host::Component {
public:
    // Configured.
    StoreManager::PurchaseID _purchaseID = StoreManager::PurchaseID::FitnessCamp;
    host::Text* _nameText = nullptr;
    host::Text* _descriptionText = nullptr;
    host::Text* _priceText = nullptr;

    // The offer as shown; taken again after a purchase and whenever the balance changes, so the
    // price charged is the one on the button.
    std::optional<StoreManager::CurrencyPurchase> purchaseData;

    void PurchaseProduct();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TakeOffer();

    BalanceSubscription m_balance;
};
