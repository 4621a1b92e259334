#pragma once

#include "host/core/Color.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

namespace host {
class Button;
class GameObject;
class Image;
class Text;
} // namespace host

class Club;
class FacilitiesUpgradePopUp;

// A summary of the stadium facilities (ground, capacity, funds, rating, upgrade cost, match-day
// revenue per head) with their upgrade button, headed by the grounds' snapshot.
class StadiumFacilities_Panel : public BasePanel {
public:
    host::Text* location = nullptr;
    host::Text* capacitySmall = nullptr;
    host::Text* developmentBudgetRemaining = nullptr;
    host::Text* ratingText = nullptr;
    host::Text* upgradeText = nullptr;
    host::Text* matchdayRevenuePerHead = nullptr;
    host::Color ownedCol{0.2f, 0.7f, 0.3f, 1};
    host::Color unownedCol{0.5f, 0.5f, 0.5f, 1};
    std::vector<host::Image*> upgardeImages;
    host::Button* upgradeButton = nullptr;
    FacilitiesUpgradePopUp* facilitiesUpgradePopUp = nullptr;
    Club* myClub = nullptr;

    void BringIn(bool calledByManager) override;
    using BasePanel::BringIn;
    // Opens the upgrade only while the facilities window would: below the stadium tier and the top
    // level, with no facilities job running.
    void OnUpgradeFacilities();
    bool CanUpgradeFacilities() const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    // Without an upgrade pop-up (the hub has none) the upgrade button stays hidden.
    static StadiumFacilities_Panel* Create(host::GameObject* parent, bool landscape, FacilitiesUpgradePopUp* popUp);
};
