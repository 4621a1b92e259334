// The transfer lists of the hub until their screens exist: which rows offer which talk, and the
// checks made before a talk's pop-up opens.
#include "NegotiationWorld.h"
#include "ui/TestScreens.h"
#include "ui/framework/WarningPopUpList.h"

#include "host/ui/Button.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/ScreenRequests.h"
#include "model/SquadStatus.h"
#include "model/World.h"
#include "screens/markets/HireAgentPopUp.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "ui/hub/TransfersPlaceholder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Action = TransfersPlaceholder::Action;

// One world for the whole suite: a listed player at the rival, a free agent, and each pop-up in
// its own group beside the lists and the home screen. Market, requests and warnings are static, so
// SetUp clears them for every test.
class TransfersPlaceholderTest : public NegotiationWorld {
protected:
    void SetUp() override
    {
        NegotiationWorld::SetUp();
        MakeTalkWorld(host::Date(2021, 7, 12));
        AddStaff(*rivalA, StaffType::CommercialManager, 60).SetClub(rivalA);
        // The index relies on the squad that MakeTalkWorld has just added to the rival.
        listed = rivalA->_squad._allPlayers[3];
        listed->SetContract(host::Date(2020, 7, 1), host::Date(2023, 6, 30));
        listed->SetSquadStatus(SquadStatus::Reserves);
        listed->TransferListPlayer(listed->GetGenericPlayerValuation());
        // A player added without a club is what the lists treat as a free agent.
        freeAgent = &AddPlayer(nullptr);
        MakeScreens();
        fee = InGroup(TransfersMakeOfferPopUp::Create(screens->gameObject(), true));
        contract = InGroup(StaffRenewContractPopUp::Create(screens->gameObject(), true));
        listing = InGroup(TransferListPlayerPopUp::Create(screens->gameObject(), true));
        loan = InGroup(LoanAgreement_Popup::Create(screens->gameObject(), true));
        agents = InGroup(HireAgentPopUp::Create(screens->gameObject(), true));
        lists = TransfersPlaceholder::Create(screens->gameObject(), true);
        // The home panel carries its screen kind because no pop-up is given a pointer to it here,
        // yet the contract pop-up must bring it back after a deal.
        home = host::RectTransform::CreateObject("Home Screen", screens->gameObject())
                   ->gameObject()
                   ->AddComponent<KindPanel<ui::ScreenKind::HomeScreen>>();
        PanelGroup group;
        group.m_groupID = "MainNav";
        group.m_panels = {home, lists};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
        // Cleared last, after the first frames, so that nothing queued while the screens started
        // is counted by Warnings().
        ScreenRequests::HardReset();
        WarningPopUpList::HardReset();
    }

    // The group's id comes from the pop-up's own type, so it matches the id under which that
    // screen is asked for.
    template <typename PopUp>
    PopUp* InGroup(PopUp* popUp)
    {
        PanelGroup group;
        group.m_groupID = PopUp::GroupID;
        group.m_panels = {popUp};
        manager->m_panelGroups.push_back(group);
        return popUp;
    }

    // Tests change the market behind the lists' back, so the lists are refreshed by hand before
    // the names are read. Bringing them in is skipped when they are already open.
    std::vector<std::string> Shown()
    {
        if (!lists->IsActive()) lists->BringIn();
        host::App::RunFrames(2);
        lists->Refresh();
        return lists->ShownButtons();
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    static std::vector<std::string> Warnings()
    {
        // No warning pop-up here: the warnings wait in their queue.
        std::vector<std::string> texts;
        for (const WarningEntry& w : WarningPopUpList::Warnings()) texts.push_back(w.messageText);
        return texts;
    }

    Player* listed = nullptr;
    Player* freeAgent = nullptr;
    TransfersMakeOfferPopUp* fee = nullptr;
    StaffRenewContractPopUp* contract = nullptr;
    TransferListPlayerPopUp* listing = nullptr;
    LoanAgreement_Popup* loan = nullptr;
    HireAgentPopUp* agents = nullptr;
    TransfersPlaceholder* lists = nullptr;
    BasePanel* home = nullptr;
};

// A listed player is approached for his fee, a free agent and a player whose fee was agreed are
// offered a contract; the user's own are renewed or listed.
TEST_F(TransfersPlaceholderTest, EachRowOffersItsTalk)
{
    std::vector<std::string> names = Shown();
    EXPECT_TRUE(Has(names, "Approach 0"));
    EXPECT_TRUE(Has(names, "Contract 0")) << "the free agent";
    EXPECT_TRUE(Has(names, "Renew Player 0"));
    EXPECT_TRUE(Has(names, "List Player 0"));
    EXPECT_EQ(names.front(), "Approach 0") << "the listed player comes before the free agents";

    // The agreed fee moves the player from one kind of row to another: he loses "Approach 0", and
    // as the free agent keeps "Contract 0", he becomes "Contract 1".
    TransferMarket::PlayerTransferBidMade(*listed, 500000, true, true);
    names = Shown();
    EXPECT_FALSE(Has(names, "Approach 0"));
    EXPECT_TRUE(Has(names, "Contract 1")) << "after his fee, the listed player's terms";

    lists->NextPage();
    EXPECT_TRUE(Has(lists->ShownButtons(), "Renew Player 4")) << "the squad's second page";

    Staff& coach = AddStaff(*rivalA, StaffType::Coach, 50);
    coach.SetClub(rivalA);
    // Looked at before the bid too, so that the row seen afterwards is shown to come from the bid
    // and not from the coach merely being at the rival.
    EXPECT_FALSE(Has(Shown(), "Contract Staff 0"));
    StaffTransferMarket::PlayerBidMade(coach, 20000, true);
    names = Shown();
    EXPECT_TRUE(Has(names, "Contract Staff 0")) << "his compensation agreed";
}

// The press opens its pop-up on its player once the checks pass.
TEST_F(TransfersPlaceholderTest, APressOpensItsPopUpOnItsPlayer)
{
    Shown();
    host::GameObject::Find("Approach 0")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(2);
    EXPECT_TRUE(fee->IsActive());
    EXPECT_EQ(fee->Talk().player, listed);
    // What the talk changed shows in the lists once it closes.
    TransferMarket::PlayerTransferBidMade(*listed, 500000, true, true);
    host::GameObject::Find("backBtn")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_FALSE(fee->IsActive());
    // ShownButtons is read directly here. Going through Shown() would refresh the lists and hide
    // it if they failed to update themselves when the pop-up closed.
    EXPECT_FALSE(Has(lists->ShownButtons(), "Approach 0"));

    Player& ours = *mine->_squad._allPlayers.front();
    // Act takes the player himself, so these talks are opened without looking for his row's
    // button.
    lists->Act(Action::Renew, ours);
    host::App::RunFrames(2);
    EXPECT_EQ(contract->Talk().player, &ours);
    lists->Act(Action::List, ours);
    host::App::RunFrames(2);
    EXPECT_EQ(listing->Listing().player, &ours);
    lists->HireAgent();
    host::App::RunFrames(2);
    EXPECT_TRUE(agents->IsActive());
}

// Each refusal is the screen's warning, and the pop-up stays shut.
TEST_F(TransfersPlaceholderTest, TheChecksRefuseWithTheirWarnings)
{
    // The arrange step is a plain function pointer, so its lambdas cannot capture; the player they
    // work on comes in as the argument.
    struct Case {
        const char* name;
        Action action;
        bool freeAgent;
        void (*arrange)(Player&);
        const char* warning;
    };
    // Each case stands right at a limit: the day's offers are set equal to the maximum, or three
    // bids are already in, so that the next attempt has to be refused.
    const Case cases[] = {
        {"the day's offers made", Action::Approach, false,
         [](Player&) { TransferMarket::offersMadeToday = TransferMarket::maxDailyOffers; }, "NoMoreOffersToday"},
        {"three bids for the fee", Action::Approach, false,
         [](Player& p) { for (int i = 0; i < 3; ++i) TransferMarket::PlayerTransferBidMade(p, 1000, false, true); },
         "NotAcceptingOffersForPlayerNow"},
        {"three bids for the terms", Action::Contract, true,
         [](Player& p) { for (int i = 0; i < 3; ++i) TransferMarket::PlayerWagesProposed(p, true); },
         "NotAcceptingOffersForPlayerNow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean market. If the first case's full count of daily offers
        // survived, the second could be refused for that reason and show the wrong warning. The
        // player is then put back on the list.
        TransferMarket::HardReset();
        TransferMarket::ListPlayer(*listed);
        ScreenRequests::HardReset();
        WarningPopUpList::HardReset();
        Player& player = c.freeAgent ? *freeAgent : *listed;
        c.arrange(player);
        lists->Act(c.action, player);
        host::App::RunFrames(2);
        // The whole queue is compared, so a second warning fails the case as much as a wrong one
        // does.
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        EXPECT_FALSE(fee->IsActive());
        EXPECT_FALSE(contract->IsActive());
    }
}

// The button must exist under that name. Thirty frames are run so that a pop-up that closes has
// gone before its state is checked.
static void Press(const char* button)
{
    host::GameObject::Find(button)->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
}

// The contract talk's board block brings in the board's notice; the OK of a done deal, the home
// screen.
TEST_F(TransfersPlaceholderTest, TheContractTalkShowsTheBoardsNoticeAndGoesHomeAfterADeal)
{
    // With no wage budget left, the board has to block whatever wage the free agent is offered.
    mine->GetFinanceController()._wageBudget = 0;
    lists->Act(Action::Contract, *freeAgent);
    host::App::RunFrames(30);
    ASSERT_TRUE(contract->IsActive());
    ContractTalk& talk = contract->Talk();
    // Ten seconds are passed to the talk by hand so that it is ready for an answer, and the
    // refresh then brings the buttons in line with it.
    talk.Update(10.0f);
    contract->Refresh();
    Press("acceptBtn");
    EXPECT_TRUE(talk.dismissed);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Offerreceived"});
    EXPECT_FALSE(contract->IsActive());

    // The second half repeats the talk with money available. Requests, warnings and market are
    // cleared first so that the blocked offer leaves no trace in it.
    mine->GetFinanceController()._wageBudget = 5000000;
    ScreenRequests::HardReset();
    WarningPopUpList::HardReset();
    TransferMarket::HardReset();
    lists->Act(Action::Contract, *freeAgent);
    host::App::RunFrames(30);
    // The reference taken in the first half is used again, so the pop-up must keep one talk object
    // and restart it rather than make a new one.
    talk.Update(10.0f);
    // The offer is made to be accepted: wage and fee are just what is demanded, and the term is
    // moved into the wanted range. With a range of 2 to 4, for example, a term of 1 becomes 2.
    talk.term = std::clamp(talk.term, talk.minDesiredTerm, talk.maxDesiredTerm);
    talk.wage = talk.GetPackage().demandedWage;
    talk.signingOnFeeAmount = talk.GetPackage().demandedFee;
    contract->Refresh();
    Press("acceptBtn");
    ASSERT_EQ(talk.currentState, ContractTalk::WageOfferState::feeAgreed);
    EXPECT_FALSE(home->IsActive());
    // The same button does two jobs. The first press makes the offer and leaves the talk at
    // feeAgreed with the home screen still hidden; this second one is the OK that closes the
    // pop-up and goes home.
    Press("acceptBtn");
    EXPECT_TRUE(home->IsActive());
    EXPECT_FALSE(contract->IsActive());
    EXPECT_TRUE(Warnings().empty());
}

} // namespace
