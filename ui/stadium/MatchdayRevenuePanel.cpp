/*
 * Builds the commercial overview screen and fills it with the fan and match-day figures of the
 * user's club. Two static layouts supply the named parts; Create builds the one for the
 * orientation, keeps pointers to its widgets and binds the buttons. Fill writes the figures when
 * the panel manager brings the panel in, reading them from the club, its finance controller and
 * the current user. UpdateText rewrites the ticket price alone, so the price pop-up can call it
 * after a change without a full refill.
 */
#include "ui/stadium/MatchdayRevenuePanel.h"

#include "services/Avatar.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/NumberFormat.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/KitColorer.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <cmath>

using ClubScreenParts::Row;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

// Landscape puts the cards side by side, fans from 0.02 to 0.42 of the width and gate from 0.44 to
// 0.98. Portrait stacks them, the gate card ending at 0.585 and the fans card starting at 0.6.
// Create looks widgets up by these part names, so a rename has to be made in both places.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    const host::Vector2 fansMin = landscape ? host::Vector2{0.02f, 0.14f} : host::Vector2{0.02f, 0.6f};
    const host::Vector2 fansMax = landscape ? host::Vector2{0.42f, top} : host::Vector2{0.98f, top};
    const host::Vector2 gateMin = landscape ? host::Vector2{0.44f, 0.14f} : host::Vector2{0.02f, 0.1f};
    const host::Vector2 gateMax = landscape ? host::Vector2{0.98f, top} : host::Vector2{0.98f, 0.585f};
    // Keeps the buttons under the lowest card edge: 0.12 against 0.14 in landscape, 0.085 against
    // 0.1 in portrait.
    const float buttonsTop = landscape ? 0.12f : 0.085f;
    std::vector<Part> children{
        ClubScreenParts::TopBar("Commercial Overview", "CommercialOverview", landscape),
        ClubScreenParts::Card("Commercial Overview Fans", fansMin, fansMax,
                              {Row("Commercial Overview Club Row", "Club", {"Commercial Overview Club"}),
                               Row("Commercial Overview Fanbase Row", "Fanbase", {"Commercial Overview Fanbase"}),
                               Row("Commercial Overview Confidence Row", "FansConfidence", {"Commercial Overview Confidence"}),
                               Row("Commercial Overview Facilities Row", "StadiumFacilitiesLevel", {"Commercial Overview Facilities"}),
                               MakePart(PartKind::Rect, "Commercial Overview Kit Row", ui::Between({0, 0}, {1, 1})).Children({
                                   MakePart(PartKind::Rect, "Commercial Overview Kit", ui::Between({0, 0}, {0.5f, 1})),
                                   MakePart(PartKind::Rect, "Commercial Overview Fan", ui::Between({0.5f, 0}, {1, 1})),
                               })}),
        ClubScreenParts::Card("Commercial Overview Gate", gateMin, gateMax,
                              {Row("Commercial Overview Demand Row", "TicketDemand", {"Commercial Overview Demand"}),
                               Row("Commercial Overview Capacity Row", "Capacity", {"Commercial Overview Capacity"}),
                               Row("Commercial Overview Season Row", "SeasonTicketSales", {"Commercial Overview Season Tickets"}),
                               Row("Commercial Overview Surplus Row", "ShortageSurplus", {"Commercial Overview Surplus"}),
                               Row("Commercial Overview Price Row", "AverageTicketPrice", {"Commercial Overview Price"}),
                               Row("Commercial Overview Gate Row", "AverageGateReceipts", {"Commercial Overview Gate Receipts"}),
                               Row("Commercial Overview Merch Row", "AverageMatchdayMerch", {"Commercial Overview Merch"}),
                               Row("Commercial Overview Weekly Row", "AverageWeeklyCommercial", {"Commercial Overview Weekly"})}),
    };
    for (Part& button : ClubScreenParts::ButtonRow({{"Set Ticket Price", "SetTicketPrice"},
                                                    {"Increase Fanbase", "IncreaseFanbase"},
                                                    {"Commercial Overview Facilities Button", "StadiumFacilities"}},
                                                   {0.02f, 0.02f}, {0.98f, buttonsTop}))
        children.push_back(std::move(button));
    ui::ScreenLayout layout;
    layout.name = landscape ? "MatchdayRevenuePanel" : "MatchdayRevenuePanelPort";
    layout.root = MakePart(PartKind::Image, "Commercial Overview", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // These are the four names Create binds; a button added here needs its own Bind there.
    layout.handlers = {"Commercial Overview Back", "Set Ticket Price", "Increase Fanbase", "Commercial Overview Facilities Button"};
    return layout;
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

std::string Count(int64_t value) { return NumberFormat::Format(value, "#,#"); }

// Drops the fraction towards zero, so 24.9 is shown as 24.
std::string Money(float amount) { return Utils::GetFormattedCurrency(static_cast<int32_t>(std::trunc(amount))); }

} // namespace

// Both layouts are made on the first call, whichever orientation is asked for, and last until the
// program ends, so the returned reference stays valid.
const ui::ScreenLayout& MatchdayRevenuePanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void MatchdayRevenuePanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

MatchdayRevenuePanel* MatchdayRevenuePanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while the component is added and wired, and is switched on again
    // only when the fields, bindings and fitted texts are in place.
    root->SetActive(false);
    auto* panel = root->AddComponent<MatchdayRevenuePanel>();
    panel->_badge = built.Find("Commercial Overview Badge")->AddComponent<ClubBadge>();
    panel->clubName = built.Get<host::Text>("Commercial Overview Club");
    panel->fanbaseEstimate = built.Get<host::Text>("Commercial Overview Fanbase");
    panel->Kits = KitColorer::CreatePreviews(built.Find("Commercial Overview Kit"), ClubCreation_Panel::kKitStyles);
    panel->averageTicketPrice = built.Get<host::Text>("Commercial Overview Price");
    panel->ticketDemand = built.Get<host::Text>("Commercial Overview Demand");
    panel->capacityText = built.Get<host::Text>("Commercial Overview Capacity");
    panel->seasonTicketSalesText = built.Get<host::Text>("Commercial Overview Season Tickets");
    panel->shortageSurplus = built.Get<host::Text>("Commercial Overview Surplus");
    panel->averageGateRecipts = built.Get<host::Text>("Commercial Overview Gate Receipts");
    panel->fansConfidenceText = built.Get<host::Text>("Commercial Overview Confidence");
    panel->fansConfidenceCol = built.Find("Commercial Overview Confidence")->AddComponent<RatingColour>();
    // The colour component is pointed at the confidence text, which Fill writes itself before it
    // asks for the colour.
    panel->fansConfidenceCol->rating = panel->fansConfidenceText;
    panel->fansAvatar = Avatar::Create(built.Find("Commercial Overview Fan"), 60.0f);
    panel->averageWeeklyCommercialRevenue = built.Get<host::Text>("Commercial Overview Weekly");
    panel->averageMatchdayMerchRevenue = built.Get<host::Text>("Commercial Overview Merch");
    panel->stadiumFacilitiesLevel = built.Get<host::Text>("Commercial Overview Facilities");
    panel->increaseFanbaseBtn = built.Get<host::Button>("Increase Fanbase");
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Commercial Overview Back", [panel] { panel->Dismiss(); });
    // Screens are opened by the name of their root part, here the pop-up's "Ticket Price PopUp",
    // not by the layout name "SetTicketPricePopUp".
    built.Bind("Set Ticket Price", [] { ClubScreenParts::Open("Ticket Price PopUp"); });
    built.Bind("Increase Fanbase", [] { ClubScreenParts::Open("Fanbase Campaigns"); });
    built.Bind("Commercial Overview Facilities Button", [] { ClubScreenParts::Open("Stadium Facilities"); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// A call with false runs only the base step and leaves the old figures standing.
void MatchdayRevenuePanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) Fill();
}

// The user's gate price is a setting that FinanceController turns into the amount shown. It is
// read afresh here, so a new price must be stored on the user before this is called. Without a
// user the old text stays.
void MatchdayRevenuePanel::UpdateText()
{
    TRVUser* user = World::CurrentUser();
    if (user) SetText(averageTicketPrice, Money(FinanceController::GetActualTicketPrice(user->GatePrice())));
}

// Without a club the panel keeps whatever it showed before.
void MatchdayRevenuePanel::Fill()
{
    Club* club = World::MyClub();
    if (!club) return;
    SetText(clubName, club->_clubName);
    // The button is hidden, not greyed out, when the club cannot increase its fan base.
    if (increaseFanbaseBtn) increaseFanbaseBtn->gameObject()->SetActive(club->CanIncreaseFanbase());
    if (_badge) _badge->SetBadge(club);
    SetText(fanbaseEstimate, Count(club->_fanbase));
    if (!Kits.empty()) {
        KitColorer::ShowStyle(Kits, club->_kitStyle);
        KitColorer::SetColors(Kits, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    }
    UpdateText();
    const FinanceController& books = club->GetFinanceController();
    // Demand is what remains once season tickets are taken off. With a fan desire of 0.5, 40,000
    // fans and 8,000 season tickets it is 20,000 - 8,000 = 12,000. The product is cut to a whole
    // number before the subtraction.
    const int32_t demand = static_cast<int32_t>(club->FanDesire() * static_cast<float>(club->_fanbase)) - books._seasonTicketSales;
    SetText(ticketDemand, Count(demand));
    const int32_t seats = club->GetCapacity(false);
    SetText(capacityText, Count(seats));
    SetText(seasonTicketSalesText, Count(books._seasonTicketSales));
    // Season ticket holders need seats too, so they are taken off beside a demand that already
    // leaves them out. 25,000 seats less 12,000 and 8,000 give a surplus of 5,000, while 18,000
    // seats would give -2,000, a shortage. Widening the seats first makes the whole subtraction
    // 64-bit.
    SetText(shortageSurplus, NumberFormat::Format(static_cast<int64_t>(seats) - demand - books._seasonTicketSales, "N0"));
    SetText(averageGateRecipts, Money(books.GetGateReceiptsPerGame()));
    SetText(averageMatchdayMerchRevenue, Money(books.GetMerchRevenuePerGame()));
    SetText(averageWeeklyCommercialRevenue, Utils::GetFormattedCurrency(books.GetWeeklyCommercialIncome()));
    const TRVUser* user = World::CurrentUser();
    const float confidence = user ? user->userMoraleData.FansConfidenceInManager() : 0.0f;
    // The text is formatted from the float itself while the colour goes by its whole part, so 70.6
    // is coloured as 70. Without a user both work from 0.
    SetText(fansConfidenceText, NumberFormat::Shortest(confidence));
    if (fansConfidenceCol) fansConfidenceCol->UpdateColour(static_cast<int32_t>(confidence));
    // A fan in the club's shirt; the face is the club's own, the same on every visit.
    if (fansAvatar) {
        fansAvatar->SetFromSeed(club->_clubID);
        const host::Color shirt = Utils::HexToColor(club->_color1);
        fansAvatar->SetPlayerClothes(1, shirt, shirt);
    }
    SetText(stadiumFacilitiesLevel, std::to_string(club->_facilitiesLevel));
}
