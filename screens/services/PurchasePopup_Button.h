#pragma once

#include "host/core/Component.h"
#include "services/StoreManager.h"
#include "ui/hub/BalanceSubscription.h"

#include <cstdint>

class PurchasePopup;
namespace host {
class Text;
}

// On a button: one club extra on offer, its description and price (an investment's added funds
// and wage-cap boost), and the offer pop-up it opens.
class PurchasePopup_Button : public host::Component {
public:
    enum class PopupTypes : int32_t {
        FitnessCamp,
        MoraleCamp,
        LuxuryRetreat,
        SquadRehab,
        PRCampaign,
        FanbaseIncrease,
        BillionaireInvestment,
        LocalInvestment,
        GlobalInvestment,
        SupportersInvestment,
        CelebrityInvestment,
        ManagerAwayTrip,
        MultiMillionaireInvestment,
    };
    static constexpr int kPopupTypes = 13;

    // Configured.
    PurchasePopup* _purchasePanel = nullptr;
    PopupTypes _purchaseType = PopupTypes::FitnessCamp;
    host::Text* _descriptionText = nullptr;
    host::Text* _price = nullptr;

    static StoreManager::PurchaseID PurchaseOf(PopupTypes type);
    void BringInPopup();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The description and price of the offer as it stands: the price of a camp rises with each
    // bought this season, so the texts follow every change of the balance.
    void ShowOffer();
    void ShowInvestment(bool showWageCap);

    BalanceSubscription m_balance;
};
