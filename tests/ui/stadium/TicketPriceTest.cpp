/*
 * Drives the ticket price pop-up and the matchday revenue screen through their handlers, then
 * checks the texts, the stored price, the fans' confidence and the newspaper queue. SetUp links
 * the two screens, so a confirm in the pop-up also reaches the revenue text. A test brings a
 * screen in first, because that is when it reads the stored values, and only then presses buttons.
 * Prices are percentages of the base price, so 100 shows as 38 for the fixture's million fans.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "messages/Newspaper.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "ui/stadium/MatchdayRevenuePanel.h"
#include "ui/stadium/SetTicketPricePopUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The user's club with a million fans, the ticket pop-up and the revenue screen with their texts.
class TicketPriceTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        club->_fanbase = 1000000; // base ticket price 38
        club->GetFinanceController().Initialise(club);
        SetMyClub(*club);
        World::SetMyClub(club);
        // The starting confidence that the anger test compares against.
        user().userMoraleData.FansConfidenceInYou(60.0f);
        popUp = host::GameObject::Create("Ticket Price PopUp")->AddComponent<SetTicketPricePopUp>();
        popUp->ticketPriceText = host::GameObject::Create("Price")->AddComponent<host::Text>();
        revenue = host::GameObject::Create("Commercial Overview")->AddComponent<MatchdayRevenuePanel>();
        revenue->averageTicketPrice = host::GameObject::Create("Average Price")->AddComponent<host::Text>();
        revenue->increaseFanbaseBtn = host::GameObject::Create("Increase Fanbase")->AddComponent<host::Button>();
        // Lets a confirm in the pop-up write the new average price without the revenue screen
        // being brought in again.
        popUp->revenuePanel = revenue;
    }
    void TearDown() override
    {
        // The pointer is held outside the fixture, so it is dropped before the base class takes
        // the simulation down and cannot reach the next test.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    std::string PriceShown() const { return popUp->ticketPriceText->text(); }
    static std::string Money(int32_t amount) { return Utils::GetFormattedCurrency(amount); }
    bool HeadlineQueued()
    {
        // No list at all counts as nothing queued. Other headlines may be waiting too, so the
        // whole list is searched for the ticket price one.
        const std::vector<NewspaperData>* pending = Newspaper::Pending(false);
        if (!pending) return false;
        for (const NewspaperData& paper : *pending)
            if (paper.PendingNewsPaperHeadline == static_cast<int32_t>(NewsPaperHeadline::TicketPricesChange)) return true;
        return false;
    }

    Club* club = nullptr;
    SetTicketPricePopUp* popUp = nullptr;
    MatchdayRevenuePanel* revenue = nullptr;
};

TEST_F(TicketPriceTest, StepsByTenBetweenEightyAndOneHundredTwentyPercent)
{
    popUp->BringIn(true);
    EXPECT_EQ(PriceShown(), Money(38));
    // Two presses take 100 down to 80 and the third must change nothing. On the way up the values
    // are 90, 100, 110, 120, and the fifth press is the spare one.
    for (int i = 0; i < 3; ++i) popUp->OnDecrease();
    EXPECT_EQ(popUp->currentTicketPrice, 80);
    EXPECT_EQ(PriceShown(), Money(30)); // 30.4 cut
    for (int i = 0; i < 5; ++i) popUp->OnIncrease();
    EXPECT_EQ(popUp->currentTicketPrice, 120);
    EXPECT_EQ(PriceShown(), Money(45)); // 45.6 cut
}

TEST_F(TicketPriceTest, ConfirmingTheTopPriceAngersTheFansOnlyWhenItIsNew)
{
    // Starting at 110 puts the top price one press away, so the confirm stores a price that
    // differs from the old one.
    user().SetGatePrice(110);
    popUp->BringIn(true);
    popUp->OnIncrease();
    popUp->OnSetTicketPrice();
    EXPECT_EQ(user().gatePrice, 120);
    EXPECT_TRUE(HeadlineQueued());
    const float angered = user().userMoraleData.FansConfidenceInYou();
    EXPECT_LT(angered, 60.0f);
    EXPECT_EQ(revenue->averageTicketPrice->text(), Money(45));

    // The first headline must be cleared or it would be found again below. The price is now 120
    // already, so the increase has no effect and the confirm stores the same value, which must
    // cost no further confidence.
    Newspaper::ClearNewspaperHeadlines();
    popUp->BringIn(true);
    popUp->OnIncrease();
    popUp->OnSetTicketPrice();
    EXPECT_FALSE(HeadlineQueued());
    EXPECT_EQ(user().userMoraleData.FansConfidenceInYou(), angered);
}

TEST_F(TicketPriceTest, OnlyAConfirmStoresThePrice)
{
    popUp->BringIn(true);
    popUp->OnDecrease();
    // Closing at 90 without a confirm leaves 100 stored, and the next BringIn must start from that
    // 100 and not from the abandoned 90.
    popUp->Dismiss();
    EXPECT_EQ(user().GatePrice(), 100);
    popUp->BringIn(true);
    EXPECT_EQ(popUp->currentTicketPrice, 100);
    popUp->OnDecrease();
    popUp->OnSetTicketPrice();
    EXPECT_EQ(user().GatePrice(), 90);
}

TEST_F(TicketPriceTest, AStoredPriceOffItsStepsIsReadAsTheMiddleOne)
{
    // 105 is in range but between steps, 70 and 130 are on tens but out of range, and -10 is
    // negative. The press up to 110 shows that the fallback to 100 is the working value and not
    // just the one displayed.
    for (int32_t stored : {105, 70, 130, -10}) {
        user().SetGatePrice(stored);
        popUp->BringIn(true);
        EXPECT_EQ(popUp->currentTicketPrice, 100) << stored;
        popUp->OnIncrease();
        EXPECT_EQ(popUp->currentTicketPrice, 110) << stored;
    }
}

TEST_F(TicketPriceTest, TheFanBaseButtonGoesAtFourAndAHalfMillionFans)
{
    // Neighbouring values on both sides of the limit: the button is still there at 4,499,999 and
    // gone at 4,500,000.
    for (int32_t fans : {4499999, 4500000}) {
        club->_fanbase = fans;
        revenue->BringIn(true);
        EXPECT_EQ(revenue->increaseFanbaseBtn->gameObject()->activeSelf(), fans < 4500000) << fans;
    }
}

TEST_F(TicketPriceTest, TheRevenueScreenSetsDemandAgainstSeatsAndSeasonTickets)
{
    revenue->ticketDemand = host::GameObject::Create("Demand")->AddComponent<host::Text>();
    revenue->capacityText = host::GameObject::Create("Capacity")->AddComponent<host::Text>();
    revenue->shortageSurplus = host::GameObject::Create("Surplus")->AddComponent<host::Text>();
    club->_stadiumLevel = 1;
    club->GetFinanceController()._seasonTicketSales = 5000;
    revenue->BringIn(true);
    // Demand is what remains after season tickets, so the surplus takes the 5,000 off again. With
    // 20,000 fans wanting seats and 18,000 seats, demand is 15,000 and the surplus 18,000 - 15,000
    // - 5,000 = -2,000.
    const int32_t demand = static_cast<int32_t>(club->FanDesire() * 1000000.0f) - 5000;
    const int64_t seats = club->GetCapacity(false);
    EXPECT_EQ(revenue->ticketDemand->text(), NumberFormat::Format(static_cast<int64_t>(demand), "#,#"));
    EXPECT_EQ(revenue->shortageSurplus->text(), NumberFormat::Format(seats - demand - 5000, "N0"));
    EXPECT_EQ(revenue->averageTicketPrice->text(), Money(38));
}

} // namespace
