/*
 * Reads an offer from the store, shows it and buys it at a press. TakeOffer is the single place
 * that fetches and displays it, called at the start, on enabling, after a balance change and after
 * a purchase.
 */
#include "screens/services/PurchaseButton.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

#include <string>

void PurchaseButton::Start()
{
    // Subscribed here and not in OnEnable, where each enabling would add another purchase per
    // press.
    if (auto* button = gameObject()->GetComponent<host::Button>()) button->onClick.Subscribe([this] { PurchaseProduct(); });
    TakeOffer();
}

void PurchaseButton::OnEnable()
{
    m_balance.Start();
    TakeOffer();
}

void PurchaseButton::OnDisable() { m_balance.Stop(); }

void PurchaseButton::Update()
{
    if (!m_balance.TakeChange()) return;
    TakeOffer();
}

void PurchaseButton::TakeOffer()
{
    purchaseData = StoreManager::GetPurchaseData(_purchaseID);
    if (_nameText) _nameText->SetText(purchaseData->_name);
    if (_descriptionText) _descriptionText->SetText(purchaseData->_description);
    if (_priceText) _priceText->SetText(std::to_string(purchaseData->GetPrice()));
}

void PurchaseButton::PurchaseProduct()
{
    if (!purchaseData) TakeOffer();
    if (!StoreManager::MakeCurrencyPurchase(*purchaseData)) {
        host::Log::Info("Can't afford");
        return;
    }
    TakeOffer();
}
