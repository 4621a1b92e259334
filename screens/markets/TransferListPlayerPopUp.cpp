/*
 * Shows the asking price for one of the user's players and passes the buttons on to a
 * TransferListing. The player is set first, then the manager brings the panel in, which opens the
 * listing and draws it. The price and its limits are the listing's concern: after each action the
 * panel redraws from it and closes if it asks for that.
 */
#include "screens/markets/TransferListPlayerPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "model/Player.h"
#include "model/Utils.h"

namespace {

using TalkView::Label;
using ui::At;

// In portrait the three lower buttons are stacked at heights 60, 190 and 320, 130 apart for a
// height of 100. offerText has no portrait entry and keeps its place between the two fee buttons,
// which move in from 380 to 340.
ui::ScreenLayout MakeLayout()
{
    return TalkView::TalkLayout(
        "TransferListPlayerPopUp",
        {
            Label("playerName", At({0.5f, 1}, {0, -80}, {1400, 80})),
            Label("recommendAskingPrice", At({0.5f, 1}, {0, -200}, {1400, 70})),
            Label("offerText", At({0.5f, 0.5f}, {0, 0}, {500, 90})),
            TalkView::Adjust("decreaseFeeBtn", At({0.5f, 0.5f}, {-380, 0}, {160, 100}), false),
            TalkView::Adjust("increaseFeeBtn", At({0.5f, 0.5f}, {380, 0}, {160, 100}), true),
            TalkView::Press("backBtn", At({0.5f, 0}, {-500, 60}, {400, 100}), "Back", "ButtonBlue"),
            TalkView::Press("offerToClubsBtn", At({0.5f, 0}, {0, 60}, {400, 100}), "OfferToClubs", "ButtonBlue"),
            TalkView::Press("acceptBtn", At({0.5f, 0}, {500, 60}, {400, 100}), "TransferListBtn"),
        },
        {{"playerName", At({0.5f, 1}, {0, -80}, {940, 80})},
         {"recommendAskingPrice", At({0.5f, 1}, {0, -200}, {940, 70})},
         {"decreaseFeeBtn", At({0.5f, 0.5f}, {-340, 0}, {160, 100})},
         {"increaseFeeBtn", At({0.5f, 0.5f}, {340, 0}, {160, 100})},
         {"backBtn", At({0.5f, 0}, {0, 60}, {600, 100})},
         {"offerToClubsBtn", At({0.5f, 0}, {0, 190}, {600, 100})},
         {"acceptBtn", At({0.5f, 0}, {0, 320}, {600, 100})}},
        {"decreaseFeeBtn", "increaseFeeBtn", "backBtn", "offerToClubsBtn", "acceptBtn"});
}

} // namespace

const ui::ScreenLayout& TransferListPlayerPopUp::Layout()
{
    // Made once and shared by Register and Create.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TransferListPlayerPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

TransferListPlayerPopUp* TransferListPlayerPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<TransferListPlayerPopUp>();
    built.Bind("decreaseFeeBtn", [popUp] { popUp->Press(&TransferListing::OnDecreaseFee); });
    built.Bind("increaseFeeBtn", [popUp] { popUp->Press(&TransferListing::OnIncreaseFee); });
    built.Bind("offerToClubsBtn", [popUp] { popUp->Press(&TransferListing::OnOfferToClubs); });
    built.Bind("acceptBtn", [popUp] { popUp->Press(&TransferListing::OnAccept); });
    // Back closes the panel directly and leaves the listing untouched, unlike the other four
    // buttons, which go through Press.
    built.Bind("backBtn", [popUp] { popUp->Dismiss(); });
    // Comes last, because the bindings above still need built.
    popUp->m_layout = std::move(built);
    return popUp;
}

void TransferListPlayerPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Opening is tied to the manager's call, so bringing the panel in any other way keeps the
    // listing as it was.
    if (!calledByManager) return;
    listing.Open();
    Refresh();
}

void TransferListPlayerPopUp::Press(void (TransferListing::*action)())
{
    (listing.*action)();
    Refresh();
    // The board's notification of the listing.
    if (!listing.listedText.empty()) TalkView::ShowNotice("The_Board", listing.listedText);
    // Closing comes after the redraw and the notice. IsActive guards against dismissing a panel
    // that is no longer up.
    if (listing.dismissed && IsActive()) Dismiss();
}

void TransferListPlayerPopUp::Refresh()
{
    // With no player the texts stay as they are; this guard also protects the name lookup below.
    if (!listing.player) return;
    TalkView::SetText(m_layout, "playerName", listing.player->_playerName);
    TalkView::SetText(m_layout, "recommendAskingPrice", listing.recommendAskingPrice);
    TalkView::SetText(m_layout, "offerText", Utils::GetFormattedCurrency(listing.GetActualTransferFee()));
}
