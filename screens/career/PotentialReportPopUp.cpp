/*
 * Offers the potential report for one player at a coin price. The caller names the player with
 * SetPlayer before the pop-up is brought in, because BringIn looks up the price by the stored id.
 * Accepting looks the player up again and tries the purchase: success tells the parent panel to
 * show the potential and closes the pop-up, while failure opens the coin shop panel instead.
 */
#include "screens/career/PotentialReportPopUp.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/markets/TalkView.h"
#include "services/StoreManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include <string>

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

ui::ScreenLayout MakeLayout()
{
    // TalkLayout takes the parts, then their portrait places, then the names of the buttons that
    // need handlers. The cost label has no portrait entry.
    return TalkView::TalkLayout(
        "PotentialReportPopUp",
        {
            Label("Potential Buy Title", At({0.5f, 1}, {0, -90}, {1300, 80})),
            Label("Potential Buy Text", At({0.5f, 0.5f}, {0, 80}, {1300, 80})),
            Label("Potential Buy Cost", At({0.5f, 0.5f}, {0, -40}, {600, 90})),
            Press("Potential Buy", At({0.5f, 0}, {-260, 60}, {420, 100}), "BuyPotentialReport"),
            Press("Potential Buy Back", At({0.5f, 0}, {260, 60}, {420, 100}), "Back", "ButtonBlue"),
        },
        {{"Potential Buy Title", At({0.5f, 1}, {0, -90}, {900, 80})},
         {"Potential Buy Text", At({0.5f, 0.5f}, {0, 80}, {900, 140})},
         {"Potential Buy", At({0.5f, 0}, {0, 190}, {600, 100})},
         {"Potential Buy Back", At({0.5f, 0}, {0, 60}, {600, 100})}},
        {"Potential Buy", "Potential Buy Back"});
}

} // namespace

const ui::ScreenLayout& PotentialReportPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PotentialReportPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

PotentialReportPopUp* PotentialReportPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PotentialReportPopUp>();
    // The parts are used without a null test, so these names must stay equal to those in
    // MakeLayout.
    built.Get<host::Text>("Potential Buy Title")->SetText(host::Localisation::Get("Get Potential Report"));
    built.Get<host::Text>("Potential Buy Text")->SetText(host::Localisation::Get("PotentialReportOffer"));
    popUp->coinCost = built.Get<host::Text>("Potential Buy Cost");
    built.Bind("Potential Buy", [popUp] { popUp->OnAccept(); });
    built.Bind("Potential Buy Back", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

// The parent is kept as a bare pointer and is called after a purchase, so it must still exist
// then. A null player is stored as id -1.
void PotentialReportPopUp::SetPlayer(Player* reportPlayer, PlayerInfo_Panel* parent)
{
    playerID = reportPlayer ? reportPlayer->_pID : -1;
    _parent = parent;
}

void PotentialReportPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The price is refreshed only when the manager makes the call; otherwise the text stays as it
    // was.
    if (calledByManager && coinCost) coinCost->SetText(std::to_string(StoreManager::GetPotentialReportCost(World::PlayerByID(playerID))));
}

void PotentialReportPopUp::OnAccept()
{
    Player* player = World::PlayerByID(playerID);
    // If the player is gone, the press does nothing: no purchase is tried and the pop-up stays
    // open.
    if (!player) return;
    if (!StoreManager::PurchasePotentialReport(*player)) {
        // The pop-up is not dismissed on this path, so the user can accept again after getting
        // coins.
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        return;
    }
    if (_parent) _parent->ShowPotential();
    Dismiss();
}
