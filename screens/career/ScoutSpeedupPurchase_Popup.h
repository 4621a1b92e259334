/*
 * Declares the offer panel: its user names the search with SetSearch, BringIn fills in face and
 * price, and PurchasePressed acts on the stored position.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>

class Avatar;
namespace host {
class GameObject;
class Text;
} // namespace host

// The paid speed-up of one running scout search.
class ScoutSpeedupPurchase_Popup : public BasePanel {
public:
    Avatar* _scoutAvatar = nullptr;
    host::Text* _costText = nullptr;
    // A PlayingPosition as a number. The default 0 is also a valid index, so it doesn't mark an
    // unset search.
    int32_t searchPos = 0;

    void SetSearch(int32_t position) { searchPos = position; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void PurchasePressed();

    static constexpr const char* GroupID = "ScoutSpeedupPurchasePopUp";
    static constexpr const char* ScreenName = "Scout Speed Up";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static ScoutSpeedupPurchase_Popup* Create(host::GameObject* parent, bool landscape);
};
