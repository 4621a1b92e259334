// The contract talk's pop-up over a small league: the board's notice on a blocked offer and the
// way home after a deal.
#include "NegotiationWorld.h"
#include "ui/TestScreens.h"
#include "ui/framework/WarningPopUpList.h"

#include "host/ui/Button.h"
#include "markets/transfers/TransferMarket.h"
#include "model/ScreenRequests.h"
#include "screens/markets/StaffRenewContractPopUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds to the negotiation world a free agent, the contract pop-up and two navigation panels, so
// that a finished talk has a home screen to go to. The panels are placed in groups before any
// frames run, since the manager hands them their group as it starts.
class ContractPopUpTest : public NegotiationWorld {
protected:
    void SetUp() override
    {
        NegotiationWorld::SetUp();
        MakeTalkWorld(host::Date(2021, 7, 12));
        freeAgent = &AddPlayer(nullptr);
        MakeScreens();
        contract = StaffRenewContractPopUp::Create(screens->gameObject(), true);
        PanelGroup popUps;
        popUps.m_groupID = StaffRenewContractPopUp::GroupID;
        popUps.m_panels = {contract};
        manager->m_panelGroups.push_back(popUps);
        home = host::RectTransform::CreateObject("Home Screen", screens->gameObject())
                   ->gameObject()
                   ->AddComponent<KindPanel<ui::ScreenKind::HomeScreen>>();
        // The screen the talk was opened from.
        BasePanel* from = host::RectTransform::CreateObject("Player Screen", screens->gameObject())->gameObject()->AddComponent<BasePanel>();
        PanelGroup nav;
        nav.m_groupID = "MainNav";
        nav.m_panels = {home, from};
        manager->m_panelGroups.push_back(nav);
        host::App::RunFrames(2);
        // The requests and warnings are static and would otherwise carry over from one test to the
        // next.
        ScreenRequests::HardReset();
        WarningPopUpList::HardReset();
    }

    void OpenTalk()
    {
        // A failed assertion here leaves only this helper and not the calling test, which is why
        // the test checks for itself that the pop-up is active.
        ASSERT_TRUE(contract->SetPlayer(freeAgent, 0));
        contract->BringIn();
        host::App::RunFrames(30);
    }

    static std::vector<std::string> Warnings()
    {
        // No warning pop-up here: the warnings wait in their queue.
        std::vector<std::string> texts;
        for (const WarningEntry& w : WarningPopUpList::Warnings()) texts.push_back(w.messageText);
        return texts;
    }

    Player* freeAgent = nullptr;
    StaffRenewContractPopUp* contract = nullptr;
    BasePanel* home = nullptr;
};

static void Press(const char* button)
{
    // The button is looked up by its object's name and must exist, as the result is used
    // unchecked. The 30 frames let the panels finish coming in or going out before the next check.
    host::GameObject::Find(button)->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
}

// The contract talk's board block brings in the board's notice; the OK of a done deal, the home
// screen.
TEST_F(ContractPopUpTest, TheContractTalkShowsTheBoardsNoticeAndGoesHomeAfterADeal)
{
    // With no wage budget the board blocks the offer: pressing accept dismisses the talk, closes
    // the pop-up and queues one notice.
    mine->GetFinanceController()._wageBudget = 0;
    OpenTalk();
    ASSERT_TRUE(contract->IsActive());
    ContractTalk& talk = contract->Talk();
    // Ten seconds at once take the talk past its intro, and Refresh() then brings the buttons in
    // line with its new state.
    talk.Update(10.0f);
    contract->Refresh();
    Press("acceptBtn");
    EXPECT_TRUE(talk.dismissed);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Offerreceived"});
    EXPECT_FALSE(contract->IsActive());

    mine->GetFinanceController()._wageBudget = 5000000;
    ScreenRequests::HardReset();
    WarningPopUpList::HardReset();
    // The market's records are static too, so the first talk's are cleared before the second
    // begins with the same player.
    TransferMarket::HardReset();
    OpenTalk();
    talk.Update(10.0f);
    // Meets the demand exactly, with the term held inside the wanted range and the wage and fee
    // taken from the package. The package is read after the term is set.
    talk.term = std::clamp(talk.term, talk.minDesiredTerm, talk.maxDesiredTerm);
    talk.wage = talk.GetPackage().demandedWage;
    talk.signingOnFeeAmount = talk.GetPackage().demandedFee;
    contract->Refresh();
    Press("acceptBtn");
    ASSERT_EQ(talk.currentState, ContractTalk::WageOfferState::feeAgreed);
    EXPECT_FALSE(home->IsActive());
    // The same button serves twice: the first press agrees the deal and leaves home inactive, the
    // second is the OK that closes the talk and brings home in.
    Press("acceptBtn");
    EXPECT_TRUE(home->IsActive());
    EXPECT_FALSE(contract->IsActive());
    EXPECT_TRUE(Warnings().empty());
}

} // namespace
