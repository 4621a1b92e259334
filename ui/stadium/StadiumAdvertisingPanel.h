#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class ClubBadge;
class StadiumAdvertisingTile;
namespace host {
class GameObject;
class Text;
} // namespace host

// The advertising sold at the user's ground: the billboards, the two premium partners and the
// naming rights; a vacant place's push spends coins to bring offers, which come later by mail.
class StadiumAdvertisingPanel : public BasePanel {
public:
    ClubBadge* clubBadge = nullptr;
    std::vector<StadiumAdvertisingTile*> advertisingTiles;
    StadiumAdvertisingTile* namingRightsTile = nullptr;
    std::vector<StadiumAdvertisingTile*> premiumAdvertisingTiles;
    host::Text* numBilboardsAds = nullptr;
    host::Text* bilboardRevenue = nullptr;
    host::Text* numPremiumAds = nullptr;
    host::Text* totalRevenue = nullptr;
    host::Text* premiumRevenue = nullptr;
    host::Text* groundName = nullptr;


    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Refresh();
    static bool AreAdvertisingOffersPending();
    static bool ArePremiumAdvertisingOffersPending(int type);
    void OnSelectAdvertising(int slot);
    void OnSelectPremiumAdvertising(int slot);
    void OnSelectNamingRights();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static StadiumAdvertisingPanel* Create(host::GameObject* parent, bool landscape);
};
