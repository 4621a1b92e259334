#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

class Avatar;
class Player;
namespace host {
class GameObject;
class Text;
} // namespace host

// The price of retraining a player for another position, from the player information screen.
class SpecialistTrainingPopUp : public BasePanel, public ui::PlayerInfoScreen {
public:
    Avatar* avatar = nullptr;
    host::Text* coinCost = nullptr;
    Player* player = nullptr;

    void SetPlayer(Player* reportPlayer) override { player = reportPlayer; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Only closes: the retraining itself is chosen on the player's screen.
    void OnAccept() { Dismiss(); }

    static constexpr const char* GroupID = "SpecialistTrainingPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static SpecialistTrainingPopUp* Create(host::GameObject* parent, bool landscape);
};
