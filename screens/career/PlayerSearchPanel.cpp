/*
 * Takes a typed name and hands it to either the player market or the staff market, then brings
 * that market in. Create builds the declared layout, attaches the panel to its root and binds the
 * three buttons. A search press finds its market through the panel manager the first time, keeps
 * the pointer, sets the search string and opens the market. When the market or the input field is
 * absent, the press logs a warning and the panel stays where it is.
 */
#include "screens/career/PlayerSearchPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/InputField.h"
#include "screens/career/TransferMarket_Panel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

ui::Part Button(const std::string& name, ui::Placement place, const std::string& term, const std::string& style)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "PlayerSearchPanel";
    layout.root = MakePart(PartKind::Image, "Transfers Name Search", ui::Between({0, 0}, {1, 1})).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Search Card", At({0.5f, 0.5f}, {0, 0}, {1200, 700})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Search Title", At({0.5f, 1}, {0, -40}, {1100, 90})).Term("PlayerSearch").Style("Body"),
            MakePart(PartKind::InputField, "Search Input", At({0.5f, 0.5f}, {0, 80}, {900, 110})).Term("EnterName").Style("Field"),
            Button("Search Players", At({0.5f, 0.5f}, {-240, -120}, {440, 110}), "SearchPlayers", "ButtonGold"),
            Button("Search Staff", At({0.5f, 0.5f}, {240, -120}, {440, 110}), "SearchStaff", "ButtonGold"),
            Button("Search Back", At({0.5f, 0}, {0, 40}, {360, 100}), "Back", "ButtonBlue"),
        }),
    });
    // On the wide card the two search buttons sit side by side: centred at -240 and 240 and 440
    // wide, they leave a gap of 40. The portrait card is narrower, so they are stacked at 0 and
    // -150, which with a height of 110 again leaves 40.
    layout.portrait = {{"Search Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1000})},
                       {"Search Title", At({0.5f, 1}, {0, -40}, {900, 90})},
                       {"Search Input", At({0.5f, 0.5f}, {0, 200}, {850, 110})},
                       {"Search Players", At({0.5f, 0.5f}, {0, 0}, {600, 110})},
                       {"Search Staff", At({0.5f, 0.5f}, {0, -150}, {600, 110})}};
    // These names must match the button parts above and the Bind calls in Create.
    layout.handlers = {"Search Players", "Search Staff", "Search Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& PlayerSearchPanel::Layout()
{
    // Built on the first call and kept, so registration and every Create share one layout.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PlayerSearchPanel::Register() { ui::DeclaredScreens::Register(Layout()); }

PlayerSearchPanel* PlayerSearchPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<PlayerSearchPanel>();
    panel->inputField = built.Get<host::InputField>("Search Input");
    built.Bind("Search Players", [panel] { panel->OnSubmitPlayerSearch(); });
    built.Bind("Search Staff", [panel] { panel->OnSubmitStaffSearch(); });
    built.Bind("Search Back", [panel] { panel->OnBack(); });
    // Must come last: moving `built` away ends its use here, so the lookups and bindings are done
    // before it.
    panel->m_layout = std::move(built);
    return panel;
}

BasePanel* PlayerSearchPanel::StaffMarket()
{
    // A failed lookup leaves the pointer null, so the next press tries again.
    if (!staffTransferMarketPanel && PanelManager::Instance)
        staffTransferMarketPanel = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::StaffTransferMarketPanel);
    return staffTransferMarketPanel;
}

TransferMarket_Panel* PlayerSearchPanel::PlayerMarket()
{
    // The cast gives null if the panel of this kind is of another class, which the caller treats
    // as no market.
    if (!transferMarketPanel && PanelManager::Instance)
        transferMarketPanel = dynamic_cast<TransferMarket_Panel*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::TransferMarketPanel));
    return transferMarketPanel;
}

void PlayerSearchPanel::OnSubmitPlayerSearch()
{
    TransferMarket_Panel* market = PlayerMarket();
    if (!inputField || !market) {
        host::Log::Warning("Name search: no player market to search");
        return;
    }
    // The string is set before the market comes in, so it is there when the market opens. Empty
    // text is passed on as it is.
    market->SetPlayerSearchString(inputField->text());
    market->BringIn();
}

void PlayerSearchPanel::OnSubmitStaffSearch()
{
    BasePanel* market = StaffMarket();
    // The staff market is known only as a BasePanel, so its search interface is reached by a
    // cross-cast. A null market casts to null, so testing `search` covers both.
    auto* search = dynamic_cast<ui::StaffSearchScreen*>(market);
    if (!inputField || !search) {
        host::Log::Warning("Name search: no staff market to search");
        return;
    }
    search->SetStaffSearchString(inputField->text());
    market->BringIn();
}
