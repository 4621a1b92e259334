#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>

class ClubBadge;
class MatchdayRevenuePanel;
namespace host {
class GameObject;
class Text;
} // namespace host

// Sets the user's gate price, a percentage of the ground's base ticket price, in steps of ten
// between 80 and 120; stored only on confirm.
class SetTicketPricePopUp : public BasePanel {
public:
    host::Text* ticketPriceText = nullptr;
    ClubBadge* clubBadge = nullptr;
    host::Text* clubName = nullptr;
    // May be absent.
    MatchdayRevenuePanel* revenuePanel = nullptr;
    int32_t currentTicketPrice = 100;
    int32_t priceIntervals = 10;
    int32_t minTicketPrice = 80;
    int32_t maxTicketPrice = 120;


    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnIncrease();
    void OnDecrease();
    void OnSetTicketPrice();

    static const ui::ScreenLayout& Layout();
    static void Register();
    static SetTicketPricePopUp* Create(host::GameObject* parent, bool landscape);

private:
    void UpdateText();
};
