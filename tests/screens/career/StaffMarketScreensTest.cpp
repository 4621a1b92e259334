/*
 * Builds a league of three clubs with the staff market, the candidate card and its two pop-ups,
 * then drives them as a user would: set the dropdowns, press search, open a row, press the
 * approach button. The first fixture checks what the list shows, in both orientations. A second
 * one derives from it and checks which warning or pop-up an approach ends in. The market, the
 * offer count and the warnings live in static state, so the resets between tests and cases matter.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/StaffSearchDataCard.h"
#include "screens/career/StaffTransferFilter_Panel.h"
#include "screens/career/StaffTransferMarket_ListItem.h"
#include "screens/career/StaffTransferMarket_Panel.h"
#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/services/SettingsPanel.h"
#include "simulation/StaffController.h"
#include "ui/framework/WarningPopUpList.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

std::vector<std::string> Names(const std::vector<Staff*>& staff)
{
    std::vector<std::string> names;
    for (const Staff* s : staff) names.push_back(s->_name);
    return names;
}

} // namespace

// The staff market's list, its filter pane and the candidate card, over a league of three.
class StaffMarketScreensTest : public DrawnHubWorld {
protected:
    // The base set-up is called as HubWorld's by name, and the screen is then started here with
    // this suite's own date. The clubs must exist before names, budgets and managers are given,
    // and the panels before they can be placed in groups.
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 10, 12}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 10, 12));
        World::SetMyClub(mine);
        // Every agent still talks to the user.
        for (int style = 0; style <= 5; ++style) Utils::SetAgentConfidenceInYou(style, 100.0f);
        // The market and the day's offer count are static, so values left by an earlier test would
        // carry over; a count of four is already enough to block an approach.
        StaffTransferMarket::HardReset();
        TransferMarket::offersMadeToday = 0;
        mine->_clubName = "Harbour Town";
        rivalA->_clubName = "Millbrook Rovers";
        rivalB->_clubName = "Eastcliff";
        for (Club* club : {mine, rivalA, rivalB}) {
            FinanceController& finance = club->GetFinanceController();
            finance.Initialise(club);
            finance._wageBudget = 5000000;
            finance._transferBudget = 4000000;
        }
        boss = &Hire(*mine, StaffType::Manager, 60, "Ian Marsh");
        Hire(*rivalA, StaffType::Manager, 70, "Roy Dunn");
        Hire(*rivalB, StaffType::Manager, 65, "Sam Cole");
        MakeScreens();
        market = StaffTransferMarket_Panel::Create(screens->gameObject(), landscape);
        card = StaffSearchDataCard::Create(screens->gameObject(), landscape);
        compensation = StaffAgreeCompensationPopUp::Create(screens->gameObject(), landscape);
        contract = StaffRenewContractPopUp::Create(screens->gameObject(), landscape);
        // The card in its hub slot, the slots before it empty screens.
        PanelGroup nav;
        // The loop pushes Slot empty panels, at indexes 0 to Slot - 1, so the card lands exactly
        // at index Slot and the market right after it. A panel added or removed before the card
        // would shift it out of its slot.
        nav.m_groupID = "MainNav";
        for (int i = 0; i < StaffSearchDataCard::Slot; ++i)
            nav.m_panels.push_back(host::RectTransform::CreateObject("Slot " + std::to_string(i), screens->gameObject())
                                       ->gameObject()
                                       ->AddComponent<BasePanel>());
        nav.m_panels.push_back(card);
        nav.m_panels.push_back(market);
        manager->m_panelGroups.push_back(nav);
        for (BasePanel* popUp : {static_cast<BasePanel*>(compensation), static_cast<BasePanel*>(contract)}) {
            PanelGroup group;
            group.m_groupID = popUp->gameObject()->name();
            group.m_panels = {popUp};
            manager->m_panelGroups.push_back(group);
        }
        card->agreeCompensationPopUp = compensation;
        card->offerContractPopUp = contract;
        host::App::RunFrames(2);
    }

    Staff& Hire(Club& club, StaffType role, int rating, const char* name)
    {
        Staff& staff = AddStaff(club, role, rating);
        staff._name = name;
        staff.SetClub(&club);
        staff._wage(2000);
        staff.SetContract(host::Date(2020, 7, 1), host::Date(2024, 6, 30));
        return staff;
    }

    // Closes the card before giving it the new candidate, so each call goes through a full opening
    // even when the card is still up from the previous case.
    void Open(Staff& staff)
    {
        card->Dismiss();
        host::App::RunFrames(30);
        card->SetStaff(&staff);
        card->BringIn();
        host::App::RunFrames(30);
    }

    // Runs no frames after BringIn, so the caller has to run some before reading what the market
    // shows.
    void Reopen()
    {
        market->Dismiss();
        host::App::RunFrames(30);
        market->BringIn();
    }

    // Sets the dropdown without raising its change event, so a test's choices are applied together
    // by the press of the search button.
    void Choose(host::Dropdown* dropdown, int value) { dropdown->SetValueWithoutNotify(value); }

    // The choices of the pane, applied: role, contract, rating band, interested, style, sort.
    std::vector<std::string> Apply(int role, int rating, int sort)
    {
        // Contract status and play style are left as they stand, so calls differ in role, rating
        // band and sort alone. The list is read with no frame run after the press, so the search
        // has to finish within it.
        StaffTransferFilter_Panel* pane = market->filterPanel;
        Choose(pane->_staffPosition, role);
        Choose(pane->_staffRating, rating);
        Choose(pane->_interestedInClub, 1);
        Choose(pane->_sortValues, sort);
        pane->UpdateSearch_Pressed();
        return Names(market->ValidTargets());
    }

    std::string LastWarning() const
    {
        const auto& warnings = WarningPopUpList::Warnings();
        return warnings.empty() ? "" : warnings.back().messageText;
    }

    Staff* boss = nullptr;
    StaffTransferMarket_Panel* market = nullptr;
    StaffSearchDataCard* card = nullptr;
    StaffAgreeCompensationPopUp* compensation = nullptr;
    StaffRenewContractPopUp* contract = nullptr;
};

// Rating bands, own staff left out, wage 0, the sort both ways.
TEST_P(StaffMarketScreensTest, TheFilterPaneNarrowsTheListByItsChoices)
{
    // The ratings sit on the band edges: 84 and 86 on either side of 85, which belongs to two
    // bands, and 76 as the lowest of its band. Di Dove matches Al Ames in role and rating, so the
    // club alone tells them apart.
    Hire(*rivalA, StaffType::Coach, 85, "Al Ames");
    Hire(*rivalB, StaffType::Coach, 86, "Bo Burr");
    Hire(*rivalA, StaffType::Scout, 84, "Cy Cole");
    Hire(*mine, StaffType::Coach, 85, "Di Dove");
    Hire(*rivalB, StaffType::Scout, 76, "Ed Eyre")._wage(0);
    // The minimum goes into the static filter before the panel opens. Staff hired here earn 2000
    // and clear it; Ed Eyre's 0 is below 1000, yet he is expected in the list.
    StaffTransferMarket_Panel::filter._minWage = 1000;
    market->BringIn();
    host::App::RunFrames(2);

    const int coach = static_cast<int>(StaffType::Coach);
    const int scout = static_cast<int>(StaffType::Scout);
    // Sort 0 puts the higher rating first, so 86 comes before 85; sort 1, used further down, gives
    // 76 before 84.
    EXPECT_EQ(Apply(coach, 5, 0), (std::vector<std::string>{"Bo Burr", "Al Ames"})) << "85 + takes 85, never the user's own";
    EXPECT_EQ(Apply(coach, 4, 0), (std::vector<std::string>{"Al Ames"})) << "76 - 85 takes 85 too";
    EXPECT_EQ(Apply(scout, 4, 1), (std::vector<std::string>{"Ed Eyre", "Cy Cole"})) << "a wage of 0 passes; low to high";
    EXPECT_EQ(Apply(scout, 5, 0), std::vector<std::string>{});
    EXPECT_TRUE(market->emptyNotice->activeSelf());
}

// Any case, the user's own staff too, whatever the filter; a retired record is no one to hire.
TEST_P(StaffMarketScreensTest, TheNameSearchFindsEveryClubsStaffButNotTheRetired)
{
    Hire(*rivalA, StaffType::Physiotherapist, 40, "Kit Vale");
    Hire(*mine, StaffType::Coach, 50, "Val Moore");
    Staff& retired = Hire(*rivalB, StaffType::Coach, 70, "Ivo Valens");
    retired.Retire();
    ASSERT_LE(retired._clubID, 0);
    // No match is a scout: the hits are a coach and a physiotherapist. If the name search still
    // obeyed the role filter, the list would come back empty.
    market->filter._staffRole = StaffType::Scout;
    market->SetStaffSearchString("vAL");
    market->BringIn();
    host::App::RunFrames(2);
    EXPECT_EQ(Names(market->ValidTargets()), (std::vector<std::string>{"Val Moore", "Kit Vale"}));
    EXPECT_FALSE(market->emptyNotice->activeSelf());

    market->SetStaffSearchString("Nobody");
    Reopen();
    host::App::RunFrames(2);
    EXPECT_TRUE(market->ValidTargets().empty());
    EXPECT_TRUE(market->emptyNotice->activeSelf());
}

TEST_P(StaffMarketScreensTest, ALanguageChangeEmptiesTheSixDropDownsUntilTheNextBringIn)
{
    market->BringIn();
    host::App::RunFrames(2);
    StaffTransferFilter_Panel* pane = market->filterPanel;
    const std::vector<host::Dropdown*> dropdowns = {pane->_staffPosition, pane->_contractStatus, pane->_staffRating,
                                                    pane->_interestedInClub, pane->_playStyle, pane->_sortValues};
    Choose(pane->_staffRating, 3);
    SettingsPanel::OnChangeLanguageAction.Invoke();
    for (host::Dropdown* d : dropdowns) EXPECT_TRUE(d->options().empty());
    Reopen();
    host::App::RunFrames(2);
    for (host::Dropdown* d : dropdowns) EXPECT_FALSE(d->options().empty());
    // Six rating choices match the indexes 0 to 5 that the filter test draws on, 5 being the
    // open-ended top band.
    EXPECT_EQ(pane->_staffPosition->options().size(), 10u);
    EXPECT_EQ(pane->_staffRating->options().size(), 6u);
}

// A row opens the card in the hub's slot on its own staff member; the card and the list drawn.
TEST_P(StaffMarketScreensTest, ARowOpensTheCandidateCard)
{
    Staff& coach = Hire(*rivalA, StaffType::Coach, 62, "Len Hart");
    Hire(*rivalB, StaffType::Physiotherapist, 20, "Kit Vale");
    market->BringIn();
    host::App::RunFrames(2);
    Apply(static_cast<int>(StaffType::Coach), 0, 0);
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-market");

    // The row is looked up by its object name, so renaming the rows breaks this test. The null
    // check has to be an ASSERT, since the next line dereferences the result.
    host::GameObject* first = host::GameObject::Find("Staff Row 0");
    ASSERT_NE(first, nullptr);
    auto* row = first->GetComponent<StaffTransferMarket_ListItem>();
    ASSERT_EQ(row->Shown(), &coach);
    row->Pressed();
    host::App::RunFrames(30);
    EXPECT_TRUE(card->IsActive());
    EXPECT_EQ(card->staffMember, &coach);
    EXPECT_EQ(card->_teamText->text(), "Millbrook Rovers");
    EXPECT_EQ(card->makeApproachBtnText->text(), host::Localisation::Get("Make Approach"));
    ExpectGolden(GoldenDir(), "staff-candidate");
}

INSTANTIATE_TEST_SUITE_P(Orientations, StaffMarketScreensTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

// The approach rules, in landscape only: the first rule that applies ends the press.
class StaffApproachTest : public StaffMarketScreensTest {
protected:
    // What a case of the table changed, put back; the candidate retired and his place empty.
    void Restore(Staff& candidate)
    {
        // Undoes the arrangements of the case table one by one, so a case that changes something
        // new needs its reset added here. Facility levels return to 6 after a case has lowered one
        // to 1.
        user().userMessageData.DaysOverBudget = 0;
        mine->GetFinanceController()._financialHealth = 0;
        TransferMarket::offersMadeToday = 0;
        mine->_fitnessLevel = mine->_medicalLevel = 6;
        if (Staff* scout = mine->_allStaff[static_cast<size_t>(StaffType::Scout)]) scout->Retire();
        mine->_allStaff[static_cast<size_t>(StaffType::Scout)] = nullptr;
        rivalA->_allStaff[static_cast<size_t>(candidate._position)] = nullptr;
        candidate.Retire();
        WarningPopUpList::HardReset();
    }
};

TEST_P(StaffApproachTest, TheFirstRuleThatAppliesEndsThePress)
{
    // One row per rule. The manager's veto needs a candidate under 76 and a manager over 85, so
    // rows testing another rule keep clear of it: the offers case has a 40 under a manager of 45,
    // and the scientist is rated 80.
    struct Case {
        const char* name;
        StaffType role;
        int rating;
        int managerRating;
        // Set up the club before the press.
        std::function<void()> arrange;
        std::string warning;
    };
    auto noop = [] {};
    const std::string scoutTitle = StaffController::GetStaffRoleString(static_cast<int>(StaffType::Scout));
    const std::vector<Case> cases = {
        {"over budget overseas scout", StaffType::OverseasScout, 40, 60,
         [this] { user().userMessageData.DaysOverBudget = 2; }, "BoardBlocksOffers"},
        {"role held", StaffType::Scout, 40, 60, [this] { Hire(*mine, StaffType::Scout, 30, "Own Scout"); },
         Utils::StringFormat(host::Localisation::Get("NeedToFire"), scoutTitle)},
        {"75 under 86", StaffType::Coach, 75, 86, noop, "ManagerNoHire"},
        {"U23 at health 4", StaffType::U23Manager, 60, 60,
         [this] { mine->GetFinanceController()._financialHealth = 4; }, "U23ManagerFinanceInsufficient"},
        {"four offers today", StaffType::Coach, 40, 45, [] { TransferMarket::offersMadeToday = 4; },
         "NoMoreOffersCanBeMadeToday"},
        {"scientist without facilities", StaffType::SportsScientist, 80, 60,
         [this] { mine->_fitnessLevel = 1; }, "NoInterestInJoiningDueToFitnessLevel"},
        {"physio without facilities", StaffType::Physiotherapist, 80, 90,
         [this] { mine->_medicalLevel = 1; }, "NoInterestInJoiningDueToMedicalLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boss->_rating = static_cast<int8_t>(c.managerRating);
        Staff& candidate = Hire(*rivalA, c.role, c.rating, "Candidate");
        // Arranged after the hire and before the card opens, so the card is filled with the club
        // already in the state under test.
        c.arrange();
        Open(candidate);
        card->OnMakeApproach();
        EXPECT_EQ(LastWarning(), c.warning);
        EXPECT_FALSE(compensation->IsActive());
        EXPECT_FALSE(contract->IsActive());
        Restore(candidate);
    }
}

// Rated 76, or under a manager rated 85, a candidate passes the manager; a physio always does.
TEST_P(StaffApproachTest, TheManagersVetoStopsOnlyTheWeakerCandidates)
{
    struct Case {
        StaffType role;
        int rating;
        int managerRating;
    };
    // The first two rows each move one step off the blocked pair of 75 under 86: a candidate of
    // 76, then a manager of 85. The physiotherapist is far below the limit at 20 under 90 and
    // still gets past the manager.
    for (const Case c : {Case{StaffType::Coach, 76, 86}, Case{StaffType::Coach, 75, 85}, Case{StaffType::Physiotherapist, 20, 90}}) {
        SCOPED_TRACE(c.rating);
        WarningPopUpList::HardReset();
        boss->_rating = static_cast<int8_t>(c.managerRating);
        Staff& candidate = Hire(*rivalA, c.role, c.rating, "Candidate");
        Open(candidate);
        card->OnMakeApproach();
        // Other warnings are allowed, since another rule may still stop the approach; the check is
        // that the veto did not.
        EXPECT_NE(LastWarning(), "ManagerNoHire");
        candidate.Retire();
    }
}

TEST_P(StaffApproachTest, AFeeAcceptedGoesStraightToTheContract)
{
    Staff& physio = Hire(*rivalA, StaffType::Physiotherapist, 20, "Kit Vale");
    ASSERT_TRUE(physio.IsStaffMemberAtractedToClub(mine));
    // The bid is recorded before the card opens, and the button then reads Offer Contract where a
    // candidate without one gets Make Approach.
    StaffTransferMarket::PlayerBidMade(physio, 5000, true);
    Open(physio);
    EXPECT_EQ(card->makeApproachBtnText->text(), host::Localisation::Get("Offer Contract"));
    card->OnMakeApproach();
    host::App::RunFrames(2);
    EXPECT_TRUE(contract->IsActive());
    EXPECT_FALSE(compensation->IsActive());
    EXPECT_EQ(LastWarning(), "");
}

// No candidate, a retired one, one who moved while the card was open: nothing opens, no warning.
TEST_P(StaffApproachTest, ABadCandidateDoesNothing)
{
    card->OnMakeApproach();
    Staff& physio = Hire(*rivalA, StaffType::Physiotherapist, 20, "Kit Vale");
    Open(physio);
    // The move happens behind the open card. The press then refreshes the club name from Millbrook
    // Rovers to Eastcliff and opens nothing.
    physio.SetClub(rivalB);
    card->OnMakeApproach();
    EXPECT_EQ(card->_teamText->text(), "Eastcliff") << "the card refills";
    physio.Retire();
    Open(physio);
    card->OnMakeApproach();
    host::App::RunFrames(2);
    EXPECT_FALSE(compensation->IsActive());
    EXPECT_FALSE(contract->IsActive());
    // Nothing clears the warnings between the presses, so one check at the end covers all three.
    EXPECT_TRUE(WarningPopUpList::Warnings().empty());
}

// A TEST_P runs for the fixture it names, so the list and filter tests of the base class are not
// repeated here.
INSTANTIATE_TEST_SUITE_P(Landscape, StaffApproachTest, ::testing::Values(false),
                         [](const auto&) { return "Landscape"; });
