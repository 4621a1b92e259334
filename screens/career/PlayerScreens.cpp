/*
 * Hooks the player and transfer-market screens into the hub. Each block works in two steps: the
 * screen class registers its own layouts, then the hub scene is given a factory that builds the
 * panel on a parent for the current orientation. A screen is filed under a group or slot name, a
 * screen kind, or both, depending on the overload used. Nothing is built here directly; panels
 * come from the factories when the hub calls them.
 */
#include "screens/career/PlayerScreens.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/PlayerRetraining_Popup.h"
#include "screens/career/PlayerSearchPanel.h"
#include "screens/career/PotentialReportPopUp.h"
#include "screens/career/TransferMarketMain_Panel.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "ui/hub/GameHubScene.h"

void PlayerScreens::Register()
{
    PlayerInfo_Panel::Register();
    // One panel class fills two places, so its layouts register once while its factory registers
    // twice.
    for (bool own : {true, false}) {
        const ui::ScreenKind kind = own ? ui::ScreenKind::PlayerInfoPanel : ui::ScreenKind::PlayerInfoPanelOther;
        // `own` is captured by value because the loop variable is gone once a stored factory runs
        // later.
        GameHubScene::RegisterScreen(own ? PlayerInfo_Panel::OwnSlot : PlayerInfo_Panel::OtherSlot, kind,
                                     [own](host::GameObject* parent, bool landscape) { return PlayerInfo_Panel::Create(parent, landscape, own); });
    }
    PotentialReportPopUp::Register();
    GameHubScene::RegisterScreen(PotentialReportPopUp::GroupID, [](host::GameObject* parent, bool landscape) {
        return PotentialReportPopUp::Create(parent, landscape);
    });
    PlayerRetraining_Popup::Register();
    GameHubScene::RegisterScreen(PlayerRetraining_Popup::GroupID, [](host::GameObject* parent, bool landscape) {
        return PlayerRetraining_Popup::Create(parent, landscape);
    });
    PlayerSearchPanel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::PlayerSearchPanel, [](host::GameObject* parent, bool landscape) {
        return PlayerSearchPanel::Create(parent, landscape);
    });
    TransferMarketMain_Panel::Register();
    // Filed by kind alone, without the group name that the other two transfer panels pass.
    GameHubScene::RegisterScreen(ui::ScreenKind::TransfersPanel, [](host::GameObject* parent, bool landscape) {
        return TransferMarketMain_Panel::Create(parent, landscape);
    });
    TransferMarket_Panel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::TransferMarketPanel, [](host::GameObject* parent, bool landscape) {
        return TransferMarket_Panel::Create(parent, landscape);
    });
    TransferMarketShortlist_Panel::Register();
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::TransferMarketShortlistPanel, [](host::GameObject* parent, bool landscape) {
        return TransferMarketShortlist_Panel::Create(parent, landscape);
    });
}
