/*
 * Compares staff pop-ups with golden images, then presses their real buttons and reads what
 * changed, in both orientations. SetUp builds the clubs, their money, the staff and the panels in
 * that order, so a test only has to hand a pop-up its subject, bring it in and run frames.
 * Outcomes are read back from the panels, from the staff market's static state and from the mail.
 * Widgets are looked up by object name, so renaming one in a screen breaks these tests.
 */
#include "ui/DrawnHubWorld.h"

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "markets/staff/StaffTransferMarket.h"
#include "host/core/Localisation.h"
#include "messages/MailManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "simulation/StaffController.h"
#include "model/World.h"
#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "ui/hub/TransfersPlaceholder.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "ui/framework/NotificationPopUp.h"

#include <string>

namespace {

// The path comes from __FILE__, so the images are looked for beside this source file as it lay
// when compiled, not in the working directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// An absent object or Text component gives a marker such as "<no memberName>" instead of a null
// dereference, so a failed comparison names the part.
std::string TextOf(const char* part)
{
    host::GameObject* object = host::GameObject::Find(part);
    const host::Text* text = object ? object->GetComponent<host::Text>() : nullptr;
    return text ? text->text() : "<no " + std::string(part) + ">";
}

} // namespace

// The staff market's pop-ups over a fixed small world and date, drawn by the software renderer,
// and what their accept buttons leave in the market and the mailbox.
class StaffMarketScreenshotTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 10, 12}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 10, 12));
        World::SetMyClub(mine);
        // The market is reached through static calls, so bids left by an earlier test would
        // otherwise still count in this one.
        StaffTransferMarket::HardReset();
        mine->_clubName = "Harbour Town";
        rivalA->_clubName = "Millbrook Rovers";
        for (Club* club : {mine, rivalA}) {
            FinanceController& finance = club->GetFinanceController();
            finance.Initialise(club);
            finance._wageBudget = 5000000;
            finance._transferBudget = 4000000;
        }
        Staff& boss = AddStaff(*mine, StaffType::Manager, 60);
        boss._name = "Ian Marsh";
        boss.SetClub(mine);
        scout = &AddStaff(*mine, StaffType::Scout, 55);
        scout->_name = "Ron Pike";
        scout->SetClub(mine);
        scout->_wage(1500);
        // Pinned wage and dates keep the drawn figures the same on each run; on 12 October 2021
        // this contract has a little over twenty months left.
        scout->SetContract(host::Date(2020, 7, 1), host::Date(2023, 6, 30));
        coach = &AddStaff(*rivalA, StaffType::Coach, 62);
        coach->_name = "Len Hart";
        coach->SetClub(rivalA);
        coach->_wage(2500);
        coach->SetContract(host::Date(2020, 7, 1), host::Date(2024, 6, 30));
        MakeScreens();
        compensation = InGroup("StaffAgreeCompensationPopUp", StaffAgreeCompensationPopUp::Create(screens->gameObject(), landscape));
        termination = InGroup("StaffTerminateContractPopUp", StaffTerminateContractPopUp::Create(screens->gameObject(), landscape));
        home = InGroup("MainNav", host::RectTransform::CreateObject("Home", screens->gameObject())->gameObject()->AddComponent<BasePanel>());
        transfers = TransfersPlaceholder::Create(screens->gameObject(), landscape);
        // The placeholder joins the group pushed last, here "MainNav", and so shares it with home.
        // This has to run before the notification's group is pushed, or back() would be the wrong
        // group.
        manager->m_panelGroups.back().m_panels.push_back(transfers);
        termination->homeScreen = home;
        notice = InGroup("NotificationPopUp", ui::NotificationPopUp::Create(screens->gameObject(), landscape));
        host::App::RunFrames(2);
    }

    // Gives the panel a group of its own and hands it back, so creating and registering it is one
    // expression.
    template <typename Panel>
    Panel* InGroup(const char* id, Panel* panel)
    {
        PanelGroup group;
        group.m_groupID = id;
        group.m_panels = {panel};
        manager->m_panelGroups.push_back(group);
        return panel;
    }

    void Expect(const std::string& screen) { ExpectGolden(GoldenDir(), screen); }

    // The named object must exist and carry a Button, as neither lookup is checked. The thirty
    // frames let panels finish closing and opening before a test looks at them.
    static void Press(const char* button)
    {
        host::GameObject::Find(button)->GetComponent<host::Button>()->Press();
        host::App::RunFrames(30);
    }

    Staff* scout = nullptr;
    Staff* coach = nullptr;
    StaffAgreeCompensationPopUp* compensation = nullptr;
    StaffTerminateContractPopUp* termination = nullptr;
    ui::NotificationPopUp* notice = nullptr;
    BasePanel* home = nullptr;
    BasePanel* transfers = nullptr;
};

TEST_P(StaffMarketScreenshotTest, ARivalsCoachIsApproachedForHisCompensation)
{
    compensation->SetStaffMember(coach);
    compensation->BringIn();
    // Long enough for the whole line to be typed.
    host::App::RunFrames(600);
    Expect("markets-compensation");
    // The expected amount is asked of the model rather than written down, so the test still holds
    // when the valuation formula changes.
    const int32_t value = coach->GetCompensationValue(mine);
    EXPECT_EQ(compensation->Amounts().amount, value);

    Press("Compensation Accept");
    EXPECT_FALSE(compensation->IsActive());
    ASSERT_TRUE(notice->IsActive());
    EXPECT_EQ(notice->MessageText(), host::Localisation::Get("Offerreceived"));
    // The club's answer comes within the press: the bid, its acceptance and the mail are all there
    // without a day passing.
    EXPECT_EQ(StaffTransferMarket::GetLastPlayerBidAmount(*coach), value);
    EXPECT_TRUE(StaffTransferMarket::HasHadBidAccepted(*coach));
    EXPECT_NE(MailManager::GetMail(MailType::StaffOfferAccepted), nullptr);
}

TEST_P(StaffMarketScreenshotTest, TheScoutIsLetGoForHisSeverance)
{
    // The pop-up gets a staff type, not a person, and finds the member itself; the name check
    // below proves it found Ron Pike.
    termination->SetStaffType(StaffType::Scout);
    termination->BringIn();
    host::App::RunFrames(600);
    Expect("markets-termination");
    EXPECT_EQ(termination->Amounts().amount, StaffController::GetDefaultSeverence(*scout));
    EXPECT_EQ(TextOf("memberName"), "Ron Pike");

    Press("Termination Accept");
    EXPECT_FALSE(termination->IsActive());
    ASSERT_TRUE(notice->IsActive());
    EXPECT_EQ(notice->MessageText(), host::Localisation::Get("ReceivedRequest"));
    EXPECT_TRUE(home->IsActive()) << "the hub comes back";
    // The slot is indexed by staff type. Whether it is now empty or refilled doesn't matter here,
    // just that Ron Pike has left it.
    EXPECT_NE(mine->_allStaff[static_cast<size_t>(StaffType::Scout)], scout);
    EXPECT_NE(MailManager::GetMail(MailType::TerminateContractAgreed), nullptr);
}

// The placeholder's rows: the user's players; each row opens the pop-up on its own player.
TEST_P(StaffMarketScreenshotTest, TheRowsOpenThePopUpsOnTheirPeople)
{
    AddPlayer(mine)._playerName = "Al Moss";
    AddPlayer(mine)._playerName = "Bo Lund";
    transfers->BringIn();
    host::App::RunFrames(30);
    // Rows count from 0, so Al Moss is 0 and Bo Lund 1; a row 2 would mean that someone else is
    // listed.
    EXPECT_EQ(host::GameObject::Find("Terminate Player 2"), nullptr);
    Press("Terminate Player 1");
    EXPECT_TRUE(termination->IsActive());
    ASSERT_NE(termination->PlayerMember(), nullptr);
    EXPECT_EQ(termination->PlayerMember()->_playerName, "Bo Lund");
    // The pop-up serves players and staff alike, so opening it on a player must leave no staff
    // member set.
    EXPECT_EQ(termination->StaffMember(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orientations, StaffMarketScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
