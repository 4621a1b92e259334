/*
 * Lets the user step the gate price up or down on a card and stores it when confirmed. BringIn
 * loads the stored percentage into a working copy, the two step buttons change that copy within
 * its limits, and OnSetTicketPrice writes it back to the user. Closing the card simply leaves the
 * copy unused, as the next BringIn by the manager loads the stored value again. Raising the price
 * to the top limit also brings a newspaper story and costs fan confidence.
 */
#include "ui/stadium/SetTicketPricePopUp.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/stadium/MatchdayRevenuePanel.h"

#include <algorithm>
#include <cmath>

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// All three buttons get the same position because the horizontal group places them. Three of 300
// with two gaps of 16 take 932 of the group's 960, so a wider button or a fourth would not fit.
ui::Part Button(const char* name, const char* term, const char* style)
{
    return MakePart(PartKind::Button, name, At({0.5f, 0.5f}, {0, 0}, {300, 100})).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "SetTicketPricePopUp";
    layout.root = MakePart(PartKind::Image, "Ticket Price PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Ticket Price Card", At({0.5f, 0.5f}, {0, 0}, {1000, 640})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Ticket Price Title", At({0.5f, 1}, {0, -24}, {920, 80})).Term("SetTicketPrice").Style("Body"),
            MakePart(PartKind::Image, "Ticket Price Badge", At({0, 1}, {60, -120}, {110, 110})).Style("Badge"),
            MakePart(PartKind::Text, "Ticket Price Club", At({0.5f, 1}, {60, -140}, {700, 80})).Style("Body"),
            MakePart(PartKind::Text, "Ticket Price Amount", At({0.5f, 0.5f}, {0, 0}, {500, 150})).Style("Figure"),
            MakePart(PartKind::HorizontalGroup, "Ticket Price Buttons", At({0.5f, 0}, {0, 30}, {960, 100})).Spacing(16).Children({
                Button("Ticket Price Down", "TicketPriceDown", "ButtonBlue"),
                Button("Ticket Price Up", "TicketPriceUp", "ButtonBlue"),
                Button("Ticket Price Confirm", "ButtonConfirm", "ButtonGold"),
            }),
            MakePart(PartKind::Button, "Ticket Price Close", At({1, 1}, {-20, -20}, {100, 100})).Fixed("X").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
    });
    // One layout serves both orientations: portrait replaces the card's size alone, and the parts
    // inside keep their places relative to the card.
    layout.portrait = {{"Ticket Price Card", At({0.5f, 0.5f}, {0, 0}, {1040, 760})}};
    // Create binds these same names, so a renamed button must be changed here, in the card and
    // there.
    layout.handlers = {"Ticket Price Down", "Ticket Price Up", "Ticket Price Confirm", "Ticket Price Close"};
    return layout;
}

} // namespace

const ui::ScreenLayout& SetTicketPricePopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void SetTicketPricePopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

SetTicketPricePopUp* SetTicketPricePopUp::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the fields and buttons are wired, then switched on at the end.
    root->SetActive(false);
    auto* popUp = root->AddComponent<SetTicketPricePopUp>();
    popUp->ticketPriceText = built.Get<host::Text>("Ticket Price Amount");
    popUp->clubName = built.Get<host::Text>("Ticket Price Club");
    // The layout provides a plain image; the component that draws the club's badge is added to it
    // here.
    popUp->clubBadge = built.Find("Ticket Price Badge")->AddComponent<ClubBadge>();
    built.Bind("Ticket Price Down", [popUp] { popUp->OnDecrease(); });
    built.Bind("Ticket Price Up", [popUp] { popUp->OnIncrease(); });
    built.Bind("Ticket Price Confirm", [popUp] { popUp->OnSetTicketPrice(); });
    built.Bind("Ticket Price Close", [popUp] { popUp->Dismiss(); });
    root->SetActive(true);
    return popUp;
}

void SetTicketPricePopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Past this point the working price is reset, so a call not made by the manager keeps the
    // user's unconfirmed choice.
    if (!calledByManager) return;
    // Looked up once and then kept. The cast gives null if the panel of that name is of another
    // type, and the pop-up then works without it.
    if (!revenuePanel && PanelManager::Instance)
        revenuePanel = dynamic_cast<MatchdayRevenuePanel*>(PanelManager::Instance->GetPanelByName("Commercial Overview"));
    TRVUser* user = World::CurrentUser();
    // The price is a percentage, so 100, the unchanged base price, stands in when there is no
    // user.
    currentTicketPrice = user ? user->GatePrice() : 100;
    const Club* club = World::MyClub();
    if (club && clubBadge) clubBadge->SetBadge(club);
    if (club && clubName) clubName->SetText(club->_clubName);
    // The limits and the step are set again on each opening, so values put in these fields
    // beforehand do not last.
    maxTicketPrice = 120;
    priceIntervals = 10;
    minTicketPrice = 80;
    UpdateText();
}

void SetTicketPricePopUp::UpdateText()
{
    if (!ticketPriceText) return;
    // The percentage is turned into a real price for display, with the fraction cut off: 27.9
    // shows as 27. The working percentage is not rounded, so repeated steps do not drift.
    const float price = FinanceController::GetActualTicketPrice(currentTicketPrice);
    ticketPriceText->SetText(Utils::GetFormattedCurrency(static_cast<int32_t>(std::trunc(price))));
}

void SetTicketPricePopUp::OnIncrease()
{
    // Held at the upper limit: from 110 one press gives 120, and another leaves it there.
    currentTicketPrice = std::min(currentTicketPrice + priceIntervals, maxTicketPrice);
    UpdateText();
}

void SetTicketPricePopUp::OnDecrease()
{
    // Held at the lower limit in the same way: 90 goes to 80 and stays.
    currentTicketPrice = std::max(currentTicketPrice - priceIntervals, minTicketPrice);
    UpdateText();
}

void SetTicketPricePopUp::OnSetTicketPrice()
{
    TRVUser* user = World::CurrentUser();
    // Confirming an unchanged price stores nothing and skips the reaction below, so a user already
    // at 120 does not lose confidence again by pressing confirm.
    if (user && currentTicketPrice != user->GatePrice()) {
        user->SetGatePrice(currentTicketPrice);
        // Only a change that lands on the limit counts: 110 to 120 brings the story and takes 20
        // off the fans' confidence, while 100 to 110 or any cut does neither.
        if (currentTicketPrice == maxTicketPrice) {
            Newspaper::SetPendingNewspaper(Newspaper::NewsPaperHeadline::TicketPricesChange, -1, std::nullopt, -1, -1, 1);
            MoraleManager::UpdateFansConfidenceInYou(-20);
        }
    }
    // Comes after the price is stored, so that the panel underneath refreshes with the new one.
    if (revenuePanel) revenuePanel->UpdateText();
    Dismiss();
}
