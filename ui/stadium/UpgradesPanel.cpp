#include "ui/stadium/UpgradesPanel.h"

#include "screens/services/CoinScreens.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/FitTexts.h"

#include <algorithm>

using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.04f;
    std::vector<Part> children{ClubScreenParts::TopBar("Upgrades", "Upgrades", landscape)};
    const std::pair<const char*, const char*> buttons[] = {
        {"Upgrades Squad Rehab", "SquadRehabilitation"}, {"Upgrades Investment", "Investments"}, {"Upgrades Free Coins", "FreeCoins"}};
    const float step = (top - 0.1f) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        const float rowTop = top - step * static_cast<float>(i);
        children.push_back(ClubScreenParts::Button(buttons[i].first, buttons[i].second, {0.2f, rowTop - step + 0.03f}, {0.8f, rowTop}, "ButtonGold"));
    }
    ui::ScreenLayout layout;
    layout.name = landscape ? "UpgradesPanel" : "UpgradesPanelPort";
    layout.root = MakePart(PartKind::Image, "Upgrades", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {"Upgrades Back", "Upgrades Squad Rehab", "Upgrades Investment", "Upgrades Free Coins"};
    return layout;
}

} // namespace

const ui::ScreenLayout& UpgradesPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void UpgradesPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

UpgradesPanel* UpgradesPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<UpgradesPanel>();
    panel->squadRehabButton = built.Get<host::Button>("Upgrades Squad Rehab");
    panel->investmentButton = built.Get<host::Button>("Upgrades Investment");
    built.Bind("Upgrades Squad Rehab", [panel] { panel->OnSquadRehabilitation(); });
    built.Bind("Upgrades Investment", [] { ClubScreenParts::Open("Investments"); });
    built.Bind("Upgrades Free Coins", [panel] { panel->OnFreeCoins(); });
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Upgrades Back", [panel] { panel->Dismiss(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

bool UpgradesPanel::InvestmentOpen()
{
    const host::Date today = DateManager::gameDate;
    return !(today.Month() == 5 || (today.Month() == 6 && today.Day() <= 8));
}

bool UpgradesPanel::AnyPlayerInjured()
{
    const Club* club = World::MyClub();
    if (!club) return false;
    const std::vector<Player*>& players = club->_squad._allPlayers;
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p && p->IsInjured(); });
}

void UpgradesPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (squadRehabButton) squadRehabButton->SetInteractable(AnyPlayerInjured());
    if (investmentButton) investmentButton->SetInteractable(InvestmentOpen());
}

void UpgradesPanel::OnSquadRehabilitation()
{
    if (!AnyPlayerInjured()) return;
    if (!StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(StoreManager::PurchaseID::SquadRehabilitation)) && PanelManager::Instance)
        PanelManager::Instance->ShowBuyCoinsPanel(true);
}

void UpgradesPanel::OnFreeCoins() { CoinScreens::OnFreeCoins(); }
