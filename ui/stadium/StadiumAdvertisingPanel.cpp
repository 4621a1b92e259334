/*
 * Shows what advertising space at the user's ground is sold, vacant or not yet available, and lets
 * the user pay to attract offers for a vacant place. The layout functions name every part, and
 * Create finds the parts by those names, wraps them in tiles and binds the presses. Refresh reads
 * the club's finances and sets all tiles and totals from them. Each select method checks that the
 * place is vacant with nothing pending, then pays, records the push, has the commercial manager
 * write and calls Refresh. The screen keeps no sales figures of its own, so it has to be refreshed
 * after a change.
 */
#include "ui/stadium/StadiumAdvertisingPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/PremiumAdvertisingType.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/stadium/StadiumAdvertisingTile.h"

#include <string>

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

// The number of billboard tiles drawn; how many of them can be sold depends on the ground and is
// read in Refresh.
constexpr int kBillboards = 8;
constexpr int kPremium = static_cast<int>(PremiumAdvertisingType::max);
constexpr int kNamingRights = static_cast<int>(SponsorshipType::NamingRights);
using MT = ::MailType;

std::string BillboardName(int slot) { return "Billboard " + std::to_string(slot); }
// These names are also the part names in the layout, so they have to match the list in MakeLayout.
// Type 0 is the scoreboard and any other type gives the digital partner.
std::string PremiumName(int type) { return type == 0 ? "Scoreboard Partner" : "Digital Partner"; }

// Every child's name starts with the tile's name, which keeps names apart across tiles and lets
// MakeTile find them again.
Part Tile(const std::string& name, host::Vector2 min, host::Vector2 max, bool premium)
{
    std::vector<Part> children{
        MakePart(PartKind::Text, name + " Title", Between({0.04f, 0.8f}, {0.96f, 0.98f})).Fixed(name).Style("Body"),
        MakePart(PartKind::Rect, name + " Ad", Between({0.3f, 0.38f}, {0.7f, 0.8f})).Children({
            MakePart(PartKind::Image, name + " Logo", Between({0, 0}, {1, 1})).Children({
                MakePart(PartKind::Text, name + " Initials", Between({0, 0}, {1, 1})).Style("Body"),
            }),
        }),
        MakePart(PartKind::Text, name + " Info", Between({0.04f, 0.4f}, {0.96f, 0.6f})).Style("Body"),
        MakePart(PartKind::Rect, name + " Cost", Between({0.2f, 0.2f}, {0.8f, 0.4f})).Children({
            MakePart(PartKind::Text, name + " Cost Amount", Between({0, 0}, {1, 1})).Style("Body"),
        }),
        MakePart(PartKind::Text, name + " Income", Between({0.04f, 0.02f}, {0.96f, 0.2f})).Style("Body"),
    };
    // The expiry lies over nearly the same band as the cost. The two don't clash, because the cost
    // belongs to a vacant place and the expiry to a sold one.
    if (premium) {
        children.push_back(MakePart(PartKind::Text, name + " Expiry", Between({0.04f, 0.2f}, {0.96f, 0.38f})).Style("Body"));
        children.push_back(MakePart(PartKind::Text, name + " Potential", Between({0.04f, 0.6f}, {0.96f, 0.8f})).Style("Body"));
    }
    return MakePart(PartKind::Button, name, Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
}

// Positions are fractions of the screen measured from the bottom, so rows are laid out by
// subtracting from the top edge.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    // Create looks up the badge and the back button under this same prefix.
    std::vector<Part> children{ClubScreenParts::TopBar("Stadium Advertising", "StadiumAdvertising", landscape)};
    // Billboards in two rows of four above the premium row; the totals at the foot.
    const float boardsBottom = landscape ? 0.42f : 0.5f;
    // The two billboard rows share the height between the top bar and the premium row equally.
    const float rowHeight = (top - boardsBottom) / 2.0f;
    for (int i = 0; i < kBillboards; ++i) {
        // Billboard 5 falls in column 1 of the second row, from 0.26 to 0.49 across. Columns are
        // 0.24 apart and tiles 0.23 wide, which leaves a gap of 0.01; the rows keep the same gap.
        const float left = 0.02f + 0.24f * static_cast<float>(i % 4);
        const float rowTop = top - rowHeight * static_cast<float>(i / 4);
        children.push_back(Tile(BillboardName(i), {left, rowTop - rowHeight + 0.01f}, {left + 0.23f, rowTop}, false));
    }
    const float premiumTop = boardsBottom - 0.01f;
    const float premiumBottom = landscape ? 0.14f : 0.2f;
    const char* premium[] = {"Scoreboard Partner", "Digital Partner", "Naming Rights"};
    for (int i = 0; i < 3; ++i) {
        // The three tiles start at 0.02, 0.34 and 0.66, and the last ends at 0.97, level with the
        // last billboard column.
        const float left = 0.02f + 0.32f * static_cast<float>(i);
        children.push_back(Tile(premium[i], {left, premiumBottom}, {left + 0.31f, premiumTop}, true));
    }
    children.push_back(ClubScreenParts::Card(
        "Stadium Advertising Totals", {0.02f, 0.01f}, {0.98f, premiumBottom - 0.01f},
        {ClubScreenParts::Row("Stadium Advertising Billboard Row", "Billboards", {"Stadium Advertising Billboards", "Stadium Advertising Billboard Revenue"}),
         ClubScreenParts::Row("Stadium Advertising Premium Row", "PremiumAdvertising", {"Stadium Advertising Premium", "Stadium Advertising Premium Revenue"}),
         ClubScreenParts::Row("Stadium Advertising Total Row", "TotalRevenue", {"Stadium Advertising Ground", "Stadium Advertising Total"})}));
    ui::ScreenLayout layout;
    // The two orientations are registered side by side, so each needs its own name.
    layout.name = landscape ? "StadiumAdvertisingPanel" : "StadiumAdvertisingPanelPort";
    layout.root = MakePart(PartKind::Image, "Stadium Advertising", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // Each name here is bound to a handler in Create, the billboards by the loop below.
    layout.handlers = {"Stadium Advertising Back", "Scoreboard Partner", "Digital Partner", "Naming Rights"};
    for (int i = 0; i < kBillboards; ++i) layout.handlers.push_back(BillboardName(i));
    return layout;
}

// The flag has to be the one the tile was laid out with, because the expiry and potential texts
// exist only on premium tiles.
StadiumAdvertisingTile* MakeTile(const ui::BuiltLayout& built, const std::string& name, bool premium)
{
    auto* tile = built.Find(name)->AddComponent<StadiumAdvertisingTile>();
    tile->mainBackground = built.Get<host::Image>(name);
    tile->incomeAmount = built.Get<host::Text>(name + " Income");
    tile->infoText = built.Get<host::Text>(name + " Info");
    tile->adBackground = built.Find(name + " Ad");
    tile->adLogo = built.Get<host::Image>(name + " Logo");
    tile->logoInitials = built.Get<host::Text>(name + " Initials");
    tile->costImage = built.Find(name + " Cost");
    tile->costAmount = built.Get<host::Text>(name + " Cost Amount");
    if (premium) {
        tile->expiry = built.Get<host::Text>(name + " Expiry");
        tile->potentialIncome = built.Get<host::Text>(name + " Potential");
    }
    return tile;
}

Club* MyClub() { return World::MyClub(); }

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// The commercial manager's word that the push went out, when the club has one.
void TellManager(Club& club, MT type, int32_t value)
{
    Staff* manager = club.GetStaffMember(StaffType::CommercialManager);
    // Without a manager no mail is sent, but the push that was paid for still stands.
    if (!manager) return;
    MailManager::AddMail(type, manager->_name, 14, 0, -1, nullptr, manager, &club, value);
}

// Called when a purchase is turned down. Without a panel manager the press simply has no effect.
void CoinsShort()
{
    if (PanelManager::Instance) PanelManager::Instance->ShowBuyCoinsPanel(true);
}

} // namespace

// Both orientations are built on the first call, whichever one is asked for, and are then reused.
const ui::ScreenLayout& StadiumAdvertisingPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void StadiumAdvertisingPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

StadiumAdvertisingPanel* StadiumAdvertisingPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive while tiles, texts and handlers are put in place; the root is switched on only
    // when the panel is complete.
    root->SetActive(false);
    auto* panel = root->AddComponent<StadiumAdvertisingPanel>();
    panel->clubBadge = built.Find("Stadium Advertising Badge")->AddComponent<ClubBadge>();
    // A tile's place in the vector is its billboard slot in the club's finances, and the handler
    // captures that same number by value. Changing the order here would send presses to the wrong
    // slot.
    for (int i = 0; i < kBillboards; ++i) {
        panel->advertisingTiles.push_back(MakeTile(built, BillboardName(i), false));
        built.Bind(BillboardName(i), [panel, i] { panel->OnSelectAdvertising(i); });
    }
    // The index is the premium type, used alike for the tile, the price and the finance calls.
    for (int t = 0; t < kPremium; ++t) {
        panel->premiumAdvertisingTiles.push_back(MakeTile(built, PremiumName(t), true));
        built.Bind(PremiumName(t), [panel, t] { panel->OnSelectPremiumAdvertising(t); });
    }
    panel->namingRightsTile = MakeTile(built, "Naming Rights", true);
    built.Bind("Naming Rights", [panel] { panel->OnSelectNamingRights(); });
    panel->numBilboardsAds = built.Get<host::Text>("Stadium Advertising Billboards");
    panel->bilboardRevenue = built.Get<host::Text>("Stadium Advertising Billboard Revenue");
    panel->numPremiumAds = built.Get<host::Text>("Stadium Advertising Premium");
    panel->premiumRevenue = built.Get<host::Text>("Stadium Advertising Premium Revenue");
    panel->totalRevenue = built.Get<host::Text>("Stadium Advertising Total");
    panel->groundName = built.Get<host::Text>("Stadium Advertising Ground");
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Stadium Advertising Back", [panel] { panel->Dismiss(); });
    // Comes after all tiles and texts have been built, so that it covers the whole tree.
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void StadiumAdvertisingPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Figures are read again only when the manager brings the screen in.
    if (calledByManager) Refresh();
}

// One answer serves all billboards, since their offers are not tied to a slot. While offers are
// still due or an offer mail is waiting, no further billboard push can be bought.
bool StadiumAdvertisingPanel::AreAdvertisingOffersPending()
{
    const Club* club = MyClub();
    if (!club) return false;
    return club->GetFinanceController().GetRemaingAdvertisingOffers() > 0 || MailManager::DoesMailExist(MT::AdvertisingOffer) ||
           MailManager::DoesMailExist(MT::AdvertisingOfferIncrease);
}

// Unlike the billboards, each partner is judged alone, so a push for the scoreboard doesn't block
// one for the digital partner.
bool StadiumAdvertisingPanel::ArePremiumAdvertisingOffersPending(int type)
{
    const Club* club = MyClub();
    if (!club) return false;
    return club->GetFinanceController().GetRemainingPremiumAdvertisingOffers(type) > 0 ||
           MailManager::DoesAdvertisingOfferExistForTypeMailExist(type);
}

// Rebuilds the screen from the club's finances in three passes, billboards, partners and naming
// rights, and adds up counts and revenue on the way. Without a club the screen is left as it is.
void StadiumAdvertisingPanel::Refresh()
{
    Club* club = MyClub();
    if (!club) return;
    const FinanceController& books = club->GetFinanceController();
    const int usable = books.GetNumStadiumAdvertisingSlots();
    // Asked once before the loop, because the answer is the same for each billboard.
    const bool offersPending = AreAdvertisingOffersPending();
    // Totals are 64-bit, so adding several 32-bit revenues can't overflow them.
    int64_t boardTotal = 0;
    int boards = 0;
    for (int i = 0; i < static_cast<int>(advertisingTiles.size()); ++i) {
        StadiumAdvertisingTile* tile = advertisingTiles[static_cast<size_t>(i)];
        if (!tile) continue;
        // Slots are numbered from 0: with five usable, tiles 0 to 4 can be sold and tiles 5 to 7
        // are shown as needing an upgrade.
        if (i >= usable) {
            tile->SetUnavailable();
            continue;
        }
        const int32_t sponsor = books.GetStadiumAdvertiser(i);
        const int32_t revenue = books.GetStadiumAdvertiserRevenue(i);
        tile->SetAdvertiser(sponsor, revenue, offersPending);
        // An id of -1 marks a vacant place, which has been drawn by now but must not count as
        // sold.
        if (sponsor == -1) continue;
        ++boards;
        boardTotal += revenue;
    }
    int64_t premiumTotal = 0;
    int premium = 0;
    // In the order of the premium types, because the loop picks the price by type.
    const StoreManager::PurchaseID prices[] = {StoreManager::PurchaseID::ScoreboardPartner, StoreManager::PurchaseID::DigitalPartner};
    for (int t = 0; t < static_cast<int>(premiumAdvertisingTiles.size()) && t < kPremium; ++t) {
        const int32_t sponsor = books.GetPremiumStadiumAdvertiser(t);
        const int32_t revenue = books.GetPremiumStadiumAdvertiserRevenue(t);
        // A missing tile skips only the drawing; the partner's revenue still counts. The empty
        // last argument means no expiry is shown for a partner.
        if (StadiumAdvertisingTile* tile = premiumAdvertisingTiles[static_cast<size_t>(t)])
            tile->SetPremiumAdvertiser(sponsor, revenue, ArePremiumAdvertisingOffersPending(t), StoreManager::GetBasePrice(prices[t]),
                                       books.GetPremiumSponsorshipAmount(t, true), "");
        if (sponsor == -1) continue;
        ++premium;
        premiumTotal += revenue;
    }
    const int32_t namingSponsor = books.GetSponsor(kNamingRights);
    const int32_t namingAmount = books.GetSponsorshipRevenue(kNamingRights, true);
    // The expiry is asked for only when a sponsor holds the rights; otherwise the empty text hides
    // that line.
    const std::string expiry = namingSponsor != -1 ? books.GetSponsorExpiry(kNamingRights).ToString("M/d/yyyy") : "";
    // Rounded because it is an estimate of what a sponsor might pay, not an agreed sum.
    const int32_t possible = static_cast<int32_t>(Utils::RoundToSignificantFigure(books.GetBaseSponsorshipAmount(kNamingRights, true)));
    if (namingRightsTile)
        namingRightsTile->SetPremiumAdvertiser(namingSponsor, namingAmount, books._remainingStadiumNamingRightsOffers != 0,
                                               StoreManager::GetBasePrice(StoreManager::PurchaseID::NamingRights), possible, expiry);
    // Naming rights count as one more premium place, in both the number sold and the revenue.
    if (namingSponsor != -1) {
        ++premium;
        premiumTotal += namingAmount;
    }
    // Sold out of usable, not out of the tiles drawn: three sold on a ground with room for five
    // reads 3/5.
    SetText(numBilboardsAds, std::to_string(boards) + "/" + std::to_string(usable));
    SetText(bilboardRevenue, Utils::GetFormattedCurrency(boardTotal));
    // The extra one is the naming rights tile, which is held outside the vector; two partner tiles
    // give a total of three.
    SetText(numPremiumAds, std::to_string(premium) + "/" + std::to_string(premiumAdvertisingTiles.size() + 1));
    SetText(premiumRevenue, Utils::GetFormattedCurrency(premiumTotal));
    SetText(totalRevenue, Utils::GetFormattedCurrency(boardTotal + premiumTotal));
    if (clubBadge) clubBadge->SetBadge(club);
    SetText(groundName, club->GetGroundName());
}

// The checks that can refuse a press all come before the purchase, so a press on a sold, unusable
// or pending place costs nothing.
void StadiumAdvertisingPanel::OnSelectAdvertising(int slot)
{
    Club* club = MyClub();
    if (!club || slot < 0 || slot >= static_cast<int>(advertisingTiles.size())) return;
    FinanceController& books = club->GetFinanceController();
    // A place the ground cannot hold yet takes no push: no board would take its offers.
    if (slot >= books.GetNumStadiumAdvertisingSlots()) return;
    if (books.GetStadiumAdvertiser(slot) != -1 || AreAdvertisingOffersPending()) return;
    // A failed purchase leaves the offers untouched and opens the coin panel instead.
    if (!StoreManager::PurchaseAdvertisingPush()) {
        CoinsShort();
        return;
    }
    // The push is recorded before Refresh, which reads the offer state again to choose between the
    // price and the available text.
    books.RecalculateRemainingAdvertisingOffers(true);
    TellManager(*club, MT::AdvertisingEmailGreat, 0);
    Refresh();
}

// Follows the same order as the billboards, but vacancy, pending offers and payment are checked
// for this one partner.
void StadiumAdvertisingPanel::OnSelectPremiumAdvertising(int slot)
{
    Club* club = MyClub();
    if (!club || slot < 0 || slot >= kPremium) return;
    FinanceController& books = club->GetFinanceController();
    if (books.GetPremiumStadiumAdvertiser(slot) != -1 || ArePremiumAdvertisingOffersPending(slot)) return;
    const bool paid = slot == 0 ? StoreManager::PurchaseScoreboardPartner() : StoreManager::PurchaseDigitalPartner();
    if (!paid) {
        CoinsShort();
        return;
    }
    // The slot goes in first, then the number of offers: one is due for this partner.
    books.SetRemainingAdvertisingOffers(slot, 1);
    // The slot travels with the mail, since both partners use the same mail type.
    TellManager(*club, MT::ScoreboardOrDigitalPartner, slot);
    Refresh();
}

// There is only one set of naming rights, so no slot is passed and the offer counter is read and
// written directly.
void StadiumAdvertisingPanel::OnSelectNamingRights()
{
    Club* club = MyClub();
    if (!club) return;
    FinanceController& books = club->GetFinanceController();
    // Any count other than zero is taken as pending, the same test Refresh uses for the tile.
    if (books._remainingStadiumNamingRightsOffers != 0 || books.GetSponsor(kNamingRights) != -1) return;
    if (!StoreManager::PurchaseNamingRights()) {
        CoinsShort();
        return;
    }
    TellManager(*club, MT::StadiumNamingRights, 0);
    // Has to be set before Refresh, so the tile drops its price; it also makes the next press
    // return before paying again.
    books._remainingStadiumNamingRightsOffers = 1;
    Refresh();
}
