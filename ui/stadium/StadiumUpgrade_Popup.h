#pragma once

#include "ui/framework/BasePanel.h"

#include <cstdint>

namespace host {
class Button;
class Text;
} // namespace host

class Club;
class StadiumController;
class Stadium_Panel;

// Picks a future stadium tier and shows its capacity, build time, coin price and fan gain before
// the upgrade pop-up takes over.
class StadiumUpgrade_Popup : public BasePanel {
public:
    Stadium_Panel* _parent = nullptr;
    // Shows the previewed tier on the grounds.
    StadiumController* _stadDisplay = nullptr;
    host::Text* _headerText = nullptr;
    host::Text* _timeText = nullptr;
    host::Text* _startingCapacity = nullptr;
    host::Text* _maxCapacity = nullptr;
    host::Text* _price = nullptr;
    host::Text* _ticketDemand = nullptr;
    host::Text* _fanbaseIncrease = nullptr;
    host::Text* _upgradeStadToLevelTxt = nullptr;
    host::Button* _nextRankBtn = nullptr;
    host::Button* _prevRankBtn = nullptr;
    host::Button* _upgradeBtn = nullptr;
    int32_t previewTier = 1;

    void BringIn(bool calledByManager) override;
    using BasePanel::BringIn;
    void Dismiss(bool calledByManager) override;
    using BasePanel::Dismiss;
    void NextRankPressed();
    void PrevRankPressed();
    void PurchasePressed();
    void UpdateDisplay();

    // The whole-percent fan gain a finished stadium of toTier brings, as the club's own rule grows it.
    static int32_t FanbaseGainPercent(Club& club, int toTier);

private:
    int TierCap(Club& club) const;
};
