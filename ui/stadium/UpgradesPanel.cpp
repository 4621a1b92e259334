/*
 * Builds the club upgrades screen and runs its purchases. One table of offers drives both the
 * layout and the wiring: MakeLayout turns each entry into a named cell, and Create later finds the
 * built parts by the same names to attach pop-ups and handlers. Layouts are made once per
 * orientation and shared by Register and Create. When the manager brings the panel in, the
 * rehabilitation and investment buttons are enabled or greyed from the squad's injuries and the
 * game date.
 */
#include "ui/stadium/UpgradesPanel.h"

#include "screens/services/CoinScreens.h"
#include "screens/services/PurchasePopup_Button.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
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

using Offer = PurchasePopup_Button::PopupTypes;

// The club extras offered here, each opening its offer pop-up.
const std::pair<const char*, Offer> kOffers[] = {
    {"Upgrades Fitness Camp", Offer::FitnessCamp},   {"Upgrades Morale Camp", Offer::MoraleCamp},
    {"Upgrades Luxury Retreat", Offer::LuxuryRetreat}, {"Upgrades PR Campaign", Offer::PRCampaign},
    {"Upgrades Fan Growth", Offer::FanbaseIncrease},  {"Upgrades Away Trip", Offer::ManagerAwayTrip}};

// The default case serves ManagerAwayTrip, so an offer added to the table without its own case
// here would carry the away trip's name.
const char* OfferTerm(Offer offer)
{
    switch (offer) {
    case Offer::FitnessCamp: return "PurchaseFitnessCampName";
    case Offer::MoraleCamp: return "PurchaseMoraleCampName";
    case Offer::LuxuryRetreat: return "PurchaseLuxuryRetreatName";
    case Offer::PRCampaign: return "PurchasePRCampaignName";
    case Offer::FanbaseIncrease: return "PurchaseFanbaseIncreaseName";
    default: return "PurchaseManagerAwayTripName";
    }
}

// An offer's button with its price below it.
Part OfferCell(const char* name, Offer offer, host::Vector2 min, host::Vector2 max)
{
    // The " Price" suffix is part of the contract with Create, which looks the text up by that
    // name to hand it to the pop-up button.
    return MakePart(PartKind::Rect, std::string(name) + " Cell", ui::Between(min, max)).Children({
        ClubScreenParts::Button(name, OfferTerm(offer), {0, 0.35f}, {1, 1}, "ButtonBlue"),
        MakePart(PartKind::Text, std::string(name) + " Price", ui::Between({0, 0}, {1, 0.33f})).Style("Field"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.04f;
    std::vector<Part> children{ClubScreenParts::TopBar("Upgrades", "Upgrades", landscape)};
    const std::pair<const char*, const char*> buttons[] = {
        {"Upgrades Squad Rehab", "SquadRehabilitation"}, {"Upgrades Investment", "Investments"}, {"Upgrades Free Coins", "FreeCoins"}};
    // Landscape: the three on the left, the offers in two columns on the right; portrait: the
    // three above the offers.
    const float bottom = landscape ? 0.1f : 0.55f;
    const float step = (top - bottom) / 3.0f;
    const float left = landscape ? 0.03f : 0.2f;
    const float right = landscape ? 0.37f : 0.8f;
    for (int i = 0; i < 3; ++i) {
        // Heights are fractions measured from the bottom, so rows go down by subtracting. The 0.03
        // is the gap under each button: in portrait the last one ends at 0.55 + 0.03 = 0.58, clear
        // of the offers, which start at 0.52.
        const float rowTop = top - step * static_cast<float>(i);
        children.push_back(ClubScreenParts::Button(buttons[i].first, buttons[i].second, {left, rowTop - step + 0.03f}, {right, rowTop}, "ButtonGold"));
    }
    const float offersTop = landscape ? top : 0.52f;
    const float offersLeft = landscape ? 0.4f : 0.03f;
    const float width = (0.97f - offersLeft) / 2.0f;
    // Three rows fill the space down to 0.05, enough for six offers in two columns; a seventh
    // would need a fourth row and a new divisor.
    const float height = (offersTop - 0.05f) / 3.0f;
    std::vector<std::string> handlers{"Upgrades Back", "Upgrades Squad Rehab", "Upgrades Investment", "Upgrades Free Coins"};
    for (size_t i = 0; i < std::size(kOffers); ++i) {
        // Even entries go left and odd ones right, two to a row. In portrait, entry 3 has x = 0.03
        // + 0.47 = 0.5 and y = 0.52 - 2 * 0.157 = 0.207, the right cell of the middle row.
        const float x = offersLeft + width * static_cast<float>(i % 2);
        const float y = offersTop - height * static_cast<float>(i / 2 + 1);
        children.push_back(OfferCell(kOffers[i].first, kOffers[i].second, {x + 0.01f, y + 0.01f}, {x + width - 0.01f, y + height - 0.01f}));
        handlers.emplace_back(kOffers[i].first);
    }
    ui::ScreenLayout layout;
    layout.name = landscape ? "UpgradesPanel" : "UpgradesPanelPort";
    layout.root = MakePart(PartKind::Image, "Upgrades", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = std::move(handlers);
    return layout;
}

} // namespace

const ui::ScreenLayout& UpgradesPanel::Layout(bool landscape)
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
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
    // The root is off while fields and handlers are filled in, and is switched on only as the last
    // step.
    root->SetActive(false);
    auto* panel = root->AddComponent<UpgradesPanel>();
    ClubScreenParts::ShowUserClubBadge(built, "Upgrades");
    panel->squadRehabButton = built.Get<host::Button>("Upgrades Squad Rehab");
    panel->investmentButton = built.Get<host::Button>("Upgrades Investment");
    built.Bind("Upgrades Squad Rehab", [panel] { panel->OnSquadRehabilitation(); });
    built.Bind("Upgrades Investment", [] { ClubScreenParts::Open("Investments"); });
    built.Bind("Upgrades Free Coins", [panel] { panel->OnFreeCoins(); });
    for (const auto& [name, offer] : kOffers) {
        auto* button = built.Find(name)->AddComponent<PurchasePopup_Button>();
        button->_purchaseType = offer;
        button->_price = built.Get<host::Text>(std::string(name) + " Price");
    }
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Upgrades Back", [panel] { panel->Dismiss(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

bool UpgradesPanel::InvestmentOpen()
{
    const host::Date today = DateManager::gameDate;
    // 30 April is open, 1 May to 8 June closed, 9 June open again.
    return !(today.Month() == 5 || (today.Month() == 6 && today.Day() <= 8));
}

bool UpgradesPanel::AnyPlayerInjured()
{
    const Club* club = World::MyClub();
    // Without a user club nobody counts as injured, and empty squad slots are skipped below.
    if (!club) return false;
    const std::vector<Player*>& players = club->_squad._allPlayers;
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p && p->IsInjured(); });
}

void UpgradesPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The buttons are refreshed only on the manager's call; their state then holds until the next
    // one.
    if (!calledByManager) return;
    if (squadRehabButton) squadRehabButton->SetInteractable(AnyPlayerInjured());
    if (investmentButton) investmentButton->SetInteractable(InvestmentOpen());
}

void UpgradesPanel::OnSquadRehabilitation()
{
    // Checked again at the press, since the button's state dates from the last BringIn.
    if (!AnyPlayerInjured()) return;
    // Any failed purchase leads to the buy-coins panel, provided a panel manager exists.
    if (!StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(StoreManager::PurchaseID::SquadRehabilitation)) && PanelManager::Instance)
        PanelManager::Instance->ShowBuyCoinsPanel(true);
}

void UpgradesPanel::OnFreeCoins() { CoinScreens::OnFreeCoins(); }
