#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Avatar;
class ClubBadge;
class KitColorer;
class RatingColour;
namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The match-day economics of the user's club: fan base, ticket demand against the seats and the
// season tickets, the ticket price and what a game brings. Every widget may be absent.
class MatchdayRevenuePanel : public BasePanel {
public:
    ClubBadge* _badge = nullptr;
    host::Text* clubName = nullptr;
    host::Text* fanbaseEstimate = nullptr;
    std::vector<KitColorer*> Kits;
    host::Text* averageTicketPrice = nullptr;
    host::Text* ticketDemand = nullptr;
    host::Text* capacityText = nullptr;
    host::Text* seasonTicketSalesText = nullptr;
    host::Text* shortageSurplus = nullptr;
    host::Text* averageGateRecipts = nullptr;
    host::Text* fansConfidenceText = nullptr;
    RatingColour* fansConfidenceCol = nullptr;
    Avatar* fansAvatar = nullptr;
    host::Text* averageWeeklyCommercialRevenue = nullptr;
    host::Text* averageMatchdayMerchRevenue = nullptr;
    host::Text* stadiumFacilitiesLevel = nullptr;
    host::Button* increaseFanbaseBtn = nullptr;


    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // The average ticket price, after the gate price changed.
    void UpdateText();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static MatchdayRevenuePanel* Create(host::GameObject* parent, bool landscape);

private:
    void Fill();
};
