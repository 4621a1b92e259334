#pragma once

#include "model/ConstructionJob.h"
#include "model/ConstructionType.h"
#include "ui/framework/BasePanel.h"

#include <cstdint>
#include <optional>

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

class Club;
class Stadium_Panel;
class TRVUser;

// Confirms one building job at the user's club, paid with money or coins, or the speeding-up of a
// running one with coins. Every widget but the money button may be absent.
class FacilitiesUpgradePopUp : public BasePanel {
public:
    host::Text* titleText = nullptr;
    host::Text* upgradeString = nullptr;
    host::Text* descString = nullptr;
    host::Text* developmentText = nullptr;
    host::Text* expediteCostText = nullptr;
    host::Text* coinDevCostText = nullptr;
    host::Button* upgradeButton = nullptr;
    Stadium_Panel* _stadiumPanel = nullptr;
    host::GameObject* _notEnoughFundsDisplay = nullptr;
    host::GameObject* _realCosts = nullptr;
    host::GameObject* _expediteCosts = nullptr;
    // Shows why a job was refused before anything was paid.
    host::Text* refusalText = nullptr;

    ConstructionType upgrade = ConstructionType::stadium;
    int32_t upgradeToLevel = 0;
    // The money cost of an upgrade; the coin price of a speed-up.
    int32_t cost = 0;
    int32_t _coinCost = 0;
    bool _isExpedite = false;
    std::optional<ConstructionJob> job;

    void SetUpgradeDetails(ConstructionType upgradeType, int32_t newLevel, int32_t totalCost, bool isForExpedite);
    void SetExpediteDetails(ConstructionType upgradeType);
    void BringIn(bool calledByManager) override;
    using BasePanel::BringIn;
    // Brings the pop-up in through its group where it has one, so the group keeps one in front.
    void Open();
    void FinancePurchasePress();
    void CoinPurchasePressed();

    // The coin price of a new stadium of toTier built from currentTier (the top tier carries a
    // surcharge); the stadium preview shows the same figure.
    static int32_t GetStadiumCoinPrice(int toTier, int currentTier);
    // The coin price of speeding a job of that kind up with remainingDays left.
    static int32_t GetExpediteCoinPrice(ConstructionType type, int remainingDays);

private:
    void FillUpgrade(Club& club, const TRVUser& user);
    void FillExpedite(Club& club);
    void PayExpedite();
    // False, with the reason shown and nothing paid, when the controller would refuse the job.
    bool JobAccepted(const Club& club);
    void ProcessUpgrade(Club& club);
    void ShowCostGroups(bool expedite);
};
