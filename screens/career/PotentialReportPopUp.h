#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>

class Avatar;
class Player;
class PlayerInfo_Panel;
namespace host {
class Text;
}

// Buys the report on a player's potential with coins.
class PotentialReportPopUp : public BasePanel {
public:
    static constexpr const char* GroupID = "PotentialReportPopUp";

    Avatar* avatar = nullptr;
    host::Text* coinCost = nullptr;

    void SetPlayer(Player* reportPlayer, PlayerInfo_Panel* parent);
    void OnAccept();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PotentialReportPopUp* Create(host::GameObject* parent, bool landscape);

private:
    // Kept by id: the player may leave the world while the window waits.
    int32_t playerID = -1;
    PlayerInfo_Panel* _parent = nullptr;
    ui::BuiltLayout m_layout;
};
