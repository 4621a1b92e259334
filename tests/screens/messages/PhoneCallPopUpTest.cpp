/*
 * Tests the phone call pop-up by letting it ring through the panel manager, then answering,
 * refusing or hanging up and letting frames pass. Two things are followed: the visible buttons,
 * and the shared flag ShownPopUps::inPhoneCall, which stays up while the pop-up is closed and the
 * caller waits to ring back. Waiting times are checked by looking on both sides of the moment.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "messages/ShownPopUps.h"
#include "model/World.h"
#include "screens/messages/PhoneCallPopUp.h"

#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The call pop-up in its group over a small league, reached through the panel manager's door.
class PhoneCallPopUpTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        MakeScreens();
        ShownPopUps::HardReset();
        caller = &AddStaff(*rivalA, StaffType::Manager, 60);
        caller->_name = "Bert Olsen";
        caller->_currentClub = rivalA;
        commercial = &AddStaff(*mine, StaffType::CommercialManager, 60);
        commercial->_currentClub = mine;
        player = &AddPlayer(mine);
        player->_playerName = "Tom Keld";
        player->_wage(2000);
        popUp = PhoneCallPopUp::Create(screens->gameObject(), landscape);
        // The calls start through the manager and not on the pop-up itself, so the pop-up must be
        // in one of the manager's groups before a phone rings.
        PanelGroup group;
        group.m_groupID = "PhoneCallPopUp";
        group.m_panels = {popUp};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
    }

    // The first argument picks the kind of call: 1 for a loan here, 2 for a sponsor in the last
    // test, which passes numbers in place of people.
    void RingForLoan() { manager->StartPhoneCall(1, caller, player, 5, 1000, 200, 1500); }

    static void Settle(int frames = 30) { host::App::RunFrames(frames); }

    Staff* caller = nullptr;
    Staff* commercial = nullptr;
    Player* player = nullptr;
    PhoneCallPopUp* popUp = nullptr;
};

TEST_P(PhoneCallPopUpTest, TheLoanCallRingsThenTypesTheCallersWords)
{
    RingForLoan();
    Settle();
    ASSERT_TRUE(popUp->IsActive());
    EXPECT_TRUE(ShownPopUps::inPhoneCall);
    EXPECT_EQ(popUp->TextOf("Call Caller Name"), "Bert Olsen");
    EXPECT_TRUE(popUp->Shown("Call Answer"));
    EXPECT_FALSE(popUp->Shown("Call Agree"));
    ExpectGolden(GoldenDir(), "phone-call-ringing");

    popUp->OnAnswer();
    EXPECT_FALSE(popUp->Shown("Call Answer"));
    EXPECT_TRUE(popUp->Shown("Call Agree"));
    EXPECT_TRUE(popUp->Shown("Call Disagree"));
    Settle(3);
    // Three frames in, typing has begun but is not done, which the two bounds pin down without
    // fixing the exact letter.
    EXPECT_GT(popUp->Typing().Typed(), 0u);
    EXPECT_LT(popUp->Typing().Typed(), popUp->Typing().Length());
    popUp->OnClickThrough();
    Settle(2);
    ExpectGolden(GoldenDir(), "phone-call-answered");
}

TEST_P(PhoneCallPopUpTest, ThePulledOutCallerHangsUpOnceHisWordsHaveStood)
{
    RingForLoan();
    Settle();
    popUp->OnAnswer();
    for (int i = 0; i < 3; ++i) popUp->OnDisagree();
    EXPECT_EQ(popUp->Call().GetLoanState(), PhoneCall::LoanState::pullOut);
    EXPECT_FALSE(popUp->Shown("Call Agree"));
    popUp->OnClickThrough();
    // At sixty frames a second this first wait is one second, short of the two, and the next one
    // brings it to three and a half.
    Settle(60);
    EXPECT_TRUE(popUp->IsActive()) << "the words stand two seconds";
    Settle(150);
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
}

TEST_P(PhoneCallPopUpTest, AHungUpPhoneRingsOnceMoreASecondLater)
{
    RingForLoan();
    Settle();
    popUp->OnHangUp();
    Settle(30);
    EXPECT_FALSE(popUp->IsActive());
    // The flag stays up between the two rings although the window is closed, so the game still
    // counts as being in a call. The second hang-up ends it, and 150 frames give a third ring time
    // to show itself.
    EXPECT_TRUE(ShownPopUps::inPhoneCall);
    Settle(60);
    EXPECT_TRUE(popUp->IsActive()) << "the caller rings back";
    EXPECT_TRUE(popUp->Shown("Call Answer"));
    popUp->OnHangUp();
    Settle(150);
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
}

TEST_P(PhoneCallPopUpTest, ASponsorsAgentRingsWithoutABadge)
{
    store.CurrentUser->_firstName = "Ann";
    manager->StartPhoneCall(2, 3, 0, 1000, 3, 2);
    Settle();
    ASSERT_TRUE(popUp->IsActive());
    EXPECT_FALSE(popUp->Shown("Call Badge"));
    EXPECT_FALSE(popUp->TextOf("Call Caller Name").empty());
    popUp->OnAnswer();
    EXPECT_TRUE(popUp->Shown("Call Disagree"));
    popUp->OnClickThrough();
    Settle(2);
    ExpectGolden(GoldenDir(), "phone-call-sponsor");
}

INSTANTIATE_TEST_SUITE_P(Layouts, PhoneCallPopUpTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
