/*
 * Makes the commercial screens known to the hub in three steps: each panel class registers itself,
 * the hub gets a named factory for the screens it can open, and buttons on existing screens are
 * tied to the screens they lead to. Nothing is shown from here. A new screen that opens by a
 * button needs an entry in all three steps.
 */
#include "ui/stadium/CommercialScreens.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/GameHubScene.h"
#include "ui/stadium/CommercialSponsorshipPanel.h"
#include "ui/stadium/FanbaseCampaignsPanel.h"
#include "ui/stadium/MatchdayRevenuePanel.h"
#include "ui/stadium/SetTicketPricePopUp.h"
#include "ui/stadium/SponsorshipContractPopUp.h"
#include "ui/stadium/StadiumAdvertisingPanel.h"
#include "ui/stadium/StadiumFacilities_Panel.h"
#include "ui/stadium/UpgradesPanel.h"

namespace CommercialScreens {

void Register()
{
    // Registering is separate from creating: CommercialSponsorshipPanel::Register, for one,
    // declares its wide and tall layouts and builds no objects.
    MatchdayRevenuePanel::Register();
    SetTicketPricePopUp::Register();
    StadiumAdvertisingPanel::Register();
    CommercialSponsorshipPanel::Register();
    FanbaseCampaignsPanel::Register();
    UpgradesPanel::Register();
    StadiumFacilities_Panel::Register();
    GameHubScene::RegisterScreen("Upgrades", [](host::GameObject* parent, bool landscape) { return UpgradesPanel::Create(parent, landscape); });
    GameHubScene::RegisterScreen("FanbaseCampaigns", [](host::GameObject* parent, bool landscape) {
        return FanbaseCampaignsPanel::Create(parent, landscape);
    });
    // Declared only: sponsors' offers are answered by mail and phone, not through a game screen.
    SponsorshipContractPopUp::Register();
    GameHubScene::RegisterScreen("CommercialSponsors", [](host::GameObject* parent, bool landscape) {
        return CommercialSponsorshipPanel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("StadiumAdvertising", [](host::GameObject* parent, bool landscape) {
        return StadiumAdvertisingPanel::Create(parent, landscape);
    });
    // The hub's name for a screen need not resemble its class: "CommercialOverview" creates a
    // MatchdayRevenuePanel.
    GameHubScene::RegisterScreen("CommercialOverview", [](host::GameObject* parent, bool landscape) {
        return MatchdayRevenuePanel::Create(parent, landscape);
    });
    // The hub holds no upgrade pop-up: upgrades start in the stadium scene.
    GameHubScene::RegisterScreen("StadiumFacilities", [](host::GameObject* parent, bool landscape) {
        return StadiumFacilities_Panel::Create(parent, landscape, nullptr);
    });
    GameHubScene::RegisterScreen("TicketPricePopUp", [](host::GameObject* parent, bool landscape) {
        return SetTicketPricePopUp::Create(parent, landscape);
    });
    // Screens are named with spaces here, as "Commercial Sponsors" is at the root of its layout,
    // while the factories above are registered without them. Keep both spellings in step when
    // renaming a screen.
    ui::DeclaredScreens::RegisterScreenButton("Commercial Overview", "Finances", "Finances Commercial Button");
    ui::DeclaredScreens::RegisterScreenButton("Stadium Advertising", "Finances", "Finances Advertising Button");
    ui::DeclaredScreens::RegisterScreenButton("Commercial Sponsors", "Finances", "Finances Sponsors Button");
    ui::DeclaredScreens::RegisterScreenButton("Fanbase Campaigns", "Finances", "Finances Campaigns Button");
    ui::DeclaredScreens::RegisterScreenButton("Upgrades", "Finances", "Finances Upgrades Button");
    // These last two are reached from the commercial overview, not from the finance screen, so
    // their buttons are named under that screen.
    ui::DeclaredScreens::RegisterScreenButton("Ticket Price PopUp", "Commercial Overview", "Set Ticket Price");
    ui::DeclaredScreens::RegisterScreenButton("Stadium Facilities", "Commercial Overview", "Commercial Overview Facilities Button");
}

} // namespace CommercialScreens
