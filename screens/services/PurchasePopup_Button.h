#pragma once

#include "host/core/Component.h"
#include "services/StoreManager.h"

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

private:
    void ShowInvestment(bool showWageCap);
};
