#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

class Avatar;
class Player;

// One injured player's injury, his time to recovery and the coin price of a rehabilitation that
// halves it, with the button that buys it.
class PhysioPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PhysioPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PhysioPopUp* Create(host::GameObject* parent, bool landscape);

    void ShowInjuredPlayer(Player* player);
    void PurchasePressed();

    std::string TextOf(std::string_view part) const;
    bool BuyShown() const;

private:
    ui::BuiltLayout m_layout;
    Avatar* avatar = nullptr;
    // Kept by id: the player may leave the world's store while the window waits.
    int32_t injuredPlayerID = -1;
    Player* InjuredPlayer() const;
};
