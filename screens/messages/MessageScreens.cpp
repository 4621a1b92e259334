#include "screens/messages/MessageScreens.h"

#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/PlaceholderPanel.h"

namespace {

void RegisterStandIn(ui::ScreenKind kind, const char* objectName, const char* titleTerm)
{
    GameHubScene::RegisterScreen("MainNav", kind, [kind, objectName, titleTerm](host::GameObject* parent, bool landscape) {
        return PlaceholderPanel::Create(parent, landscape, objectName, titleTerm, kind);
    });
}

} // namespace

void MessageScreens::Register()
{
    MailBox_Panel::Register();
    MailDisplay_Panel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::InboxScreen, [](host::GameObject* parent, bool landscape) {
        return MailBox_Panel::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::MailDisplayPanel, [](host::GameObject* parent, bool landscape) {
        return MailDisplay_Panel::Create(parent, landscape);
    });
    RegisterStandIn(ui::ScreenKind::PlayerInfoPanel, "Player Info", "PlayerInfo");
    RegisterStandIn(ui::ScreenKind::StaffSearchDataCard, "Staff Card", "StaffCard");
    RegisterStandIn(ui::ScreenKind::MyStaffDataCard, "My Staff Card", "StaffCard");
}
