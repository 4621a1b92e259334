#pragma once

#include "markets/negotiation/TransferListing.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

// Listing one of the user's players, or offering him around, on screen.
class TransferListPlayerPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransferListPlayerPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    bool SetPlayer(Player* player, int32_t startValue) { return listing.SetPlayer(player, startValue); }
    TransferListing& Listing() { return listing; }

    // The hub makes it alone in a pop-up group of this name.
    static constexpr const char* GroupID = "TransferListPlayerPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static TransferListPlayerPopUp* Create(host::GameObject* parent, bool landscape);

private:
    void Press(void (TransferListing::*action)());
    void Refresh();

    TransferListing listing;
    ui::BuiltLayout m_layout;
};
