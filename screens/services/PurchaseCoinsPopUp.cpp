/*
 * Shows the coins pop-up under one of two titles, depending on whether the player ran short or
 * just opened it. ShowPurchaseCoins stores the reason, ShowTitle turns it into text, and Dismiss
 * clears it again. The built layout is kept because the title is looked up in it at every change.
 */
#include "screens/services/PurchaseCoinsPopUp.h"

#include "screens/markets/TalkView.h"
#include "screens/services/CoinScreens.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        Label("titleText", At({0.5f, 0.5f}, {0, 250}, {1400, 110})),
        ui::MakePart(ui::PartKind::Text, "Purchase Coins Text", At({0.5f, 0.5f}, {0, 60}, {1300, 200})).Term("PurchaseCoinsText").Style("Body"),
        Press("freeCoinsBtn", At({0.5f, 0.5f}, {-280, -280}, {500, 110}), "FreeCoins"),
        Press("Purchase Coins Close", At({0.5f, 0.5f}, {280, -280}, {500, 110}), "ButtonOkay", "ButtonBlue"),
    };
    // In portrait the two buttons, side by side in the base layout, are stacked in the middle and
    // the text box gets narrower and taller.
    std::vector<ui::PartOverride> portrait{
        {"titleText", At({0.5f, 0.5f}, {0, 400}, {900, 110})},
        {"Purchase Coins Text", At({0.5f, 0.5f}, {0, 120}, {900, 300})},
        {"freeCoinsBtn", At({0.5f, 0.5f}, {0, -340}, {600, 120})},
        {"Purchase Coins Close", At({0.5f, 0.5f}, {0, -500}, {600, 120})},
    };
    return TalkView::TalkLayout("Purchase Coins", std::move(parts), std::move(portrait), {"freeCoinsBtn", "Purchase Coins Close"});
}

} // namespace

const ui::ScreenLayout& PurchaseCoinsPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PurchaseCoinsPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

PurchaseCoinsPopUp* PurchaseCoinsPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PurchaseCoinsPopUp>();
    built.Bind("freeCoinsBtn", [popUp] { popUp->OnFreeCoins(); });
    built.Bind("Purchase Coins Close", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void PurchaseCoinsPopUp::ShowPurchaseCoins(bool notEnoughCoinsError)
{
    // Stored before BringIn, which picks the title from it. If the pop-up is already open, only
    // the title is renewed.
    notEnoughCoins = notEnoughCoinsError;
    if (IsActive()) ShowTitle();
    else BringIn();
}

void PurchaseCoinsPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) ShowTitle();
}

void PurchaseCoinsPopUp::ShowTitle()
{
    TalkView::SetText(m_layout, "titleText", host::Localisation::Get(notEnoughCoins ? "NOTENOUGHCOINS" : "PurchaseCoinsTitle"));
}

void PurchaseCoinsPopUp::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    // Reset at closing, so a later opening through BringIn alone gets the plain title instead of
    // the last shortage.
    notEnoughCoins = false;
}

void PurchaseCoinsPopUp::OnFreeCoins() { CoinScreens::OnFreeCoins(); }

std::string PurchaseCoinsPopUp::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }
