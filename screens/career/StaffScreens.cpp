/*
 * Enters the staff and loan screens in the hub. Each screen class first registers itself, then the
 * hub receives a function that creates the screen under a given parent for landscape or portrait.
 * The pop-ups have a separate entry point, so that the caller can place them after the screens.
 */
#include "screens/career/StaffScreens.h"

#include "screens/career/LoanOffersPanel.h"
#include "screens/career/LoanWatchPanel.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/career/SpecialistTrainingPopUp.h"
#include "screens/career/StaffSearchDataCard.h"
#include "screens/career/StaffTrainingPopUp.h"
#include "screens/career/StaffTransferMarket_Panel.h"
#include "screens/career/Staff_Panel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/GameHubScene.h"

void StaffScreens::Register()
{
    Staff_Panel::Register();
    // This screen is registered by its kind alone; the calls below that begin with a string or a
    // class constant name a group as well.
    GameHubScene::RegisterScreen(ui::ScreenKind::StaffPanel, [](host::GameObject* parent, bool landscape) {
        return Staff_Panel::Create(parent, landscape);
    });
    ui::DeclaredScreens::RegisterScreenButton("Staff Market", "Staff Main", "Staff Search");
    MyStaffDataCard::Register();
    GameHubScene::RegisterScreen(MyStaffDataCard::GroupID, ui::ScreenKind::MyStaffDataCard,
                                 [](host::GameObject* parent, bool landscape) { return MyStaffDataCard::Create(parent, landscape); });
    StaffTransferMarket_Panel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::StaffTransferMarketPanel, [](host::GameObject* parent, bool landscape) {
        return StaffTransferMarket_Panel::Create(parent, landscape);
    });
    LoanOffersPanel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::LoanOffersPanel, [](host::GameObject* parent, bool landscape) {
        return LoanOffersPanel::Create(parent, landscape);
    });
    LoanWatchPanel::Register();
    // Registered under its group without a ScreenKind, unlike the other screens of this function.
    GameHubScene::RegisterScreen("MainNav", [](host::GameObject* parent, bool landscape) { return LoanWatchPanel::Create(parent, landscape); });
    StaffSearchDataCard::Register();
    // StaffSearchDataCard::Register has just entered both of its layouts; Create later picks one
    // of them by the landscape flag.
    GameHubScene::RegisterScreen(StaffSearchDataCard::Slot, ui::ScreenKind::StaffSearchDataCard,
                                 [](host::GameObject* parent, bool landscape) { return StaffSearchDataCard::Create(parent, landscape); });
}

void StaffScreens::RegisterPopUps()
{
    // Both pop-ups are registered by group alone, with no ScreenKind.
    StaffTrainingPopUp::Register();
    GameHubScene::RegisterScreen(StaffTrainingPopUp::GroupID, [](host::GameObject* parent, bool landscape) {
        return StaffTrainingPopUp::Create(parent, landscape);
    });
    SpecialistTrainingPopUp::Register();
    GameHubScene::RegisterScreen(SpecialistTrainingPopUp::GroupID, [](host::GameObject* parent, bool landscape) {
        return SpecialistTrainingPopUp::Create(parent, landscape);
    });
}
