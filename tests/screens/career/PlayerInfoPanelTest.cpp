/*
 * Tests the two player information screens, one for the user's own players and one for the others,
 * together with the retraining pop-up, the report texts and the talks opened from the buttons. The
 * base fixture builds a league of three clubs on 10 July 2021 and puts the panels in groups before
 * the manager's first frame; the derived one adds the talks' pop-ups through a virtual hook. A
 * typical test makes a player, changes the fields a rule reads, calls SetPlayer and presses a
 * button's handler directly. It then reads the button states, the texts or the last warning.
 * Warnings, offer counts and the game date are shared state, so warnings are reset between steps.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/ShownPopUps.h"
#include "model/PlayerRetrainingTimer.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/PlayerRetraining_Popup.h"
#include "screens/career/PotentialReport.h"
#include "screens/career/PotentialReportComponent.h"
#include "screens/career/ScoutReport.h"
#include "screens/career/ScoutReportComponent.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "services/StoreManager.h"
#include "ui/club/PlayerStatsDisplay.h"
#include "simulation/SquadController.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/WarningPopUpList.h"

#include <stdexcept>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Expected texts go through the same lookup as the screens, so the tests hold whatever wording the
// language file gives.
std::string Term(const char* key) { return host::Localisation::Get(key); }

// The two player information screens over a small league, with the retraining pop-up in its group.
class PlayerInfoPanelTest : public DrawnHubWorld {
protected:
    // The order matters: date and league first, then the user's club, the screens, the panels in
    // their groups, and last one step of the application, in which the manager starts.
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 7, 10}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 7, 10));
        World::SetMyClub(mine);
        MakeScreens();
        WarningPopUpList::HardReset();
        ShownPopUps::tickerTapeShowingMsg = true;
        // The last argument tells the two instances apart: true for the screen of the user's own
        // players, false for the one of all others.
        own = PlayerInfo_Panel::Create(screens->gameObject(), landscape, true);
        other = PlayerInfo_Panel::Create(screens->gameObject(), landscape, false);
        retraining = PlayerRetraining_Popup::Create(screens->gameObject(), landscape);
        // Each in a group of its own, none brought in: the manager joins them at its start.
        for (BasePanel* panel : {static_cast<BasePanel*>(own), static_cast<BasePanel*>(other), static_cast<BasePanel*>(retraining)}) {
            PanelGroup group;
            // The running number keeps the group ids apart even when two panels have objects of
            // the same name.
            group.m_groupID = panel->gameObject()->name() + std::to_string(manager->m_panelGroups.size());
            group.m_panels = {panel};
            manager->m_panelGroups.push_back(group);
        }
        AddPopUps();
        host::App::Step();
    }

    // More pop-ups in their groups, before the manager's first frame.
    virtual void AddPopUps() {}

    // Unlike the panels in SetUp, a pop-up is filed under its class's own GroupID. It returns the
    // pointer with its type kept, so that a caller can create, register and store it in one
    // expression.
    template <typename PopUp>
    PopUp* InGroup(PopUp* popUp)
    {
        PanelGroup group;
        group.m_groupID = PopUp::GroupID;
        group.m_panels = {popUp};
        manager->m_panelGroups.push_back(group);
        return popUp;
    }

    // Warnings outlive a test because they are static, so they are cleared before the base class
    // takes the world down.
    void TearDown() override
    {
        WarningPopUpList::HardReset();
        DrawnHubWorld::TearDown();
    }

    // A contracted player of `club`, 25 years old, signed a year ago until 2024.
    Player& Contracted(Club* club)
    {
        // A null club makes a player without one; tests then set _clubID themselves for scholars
        // and retired players.
        Player& p = AddPlayer(club);
        p._playerName = "Jon Marr";
        p._dateOfBirth = "3/1/1996";
        p._contractStart = "7/1/2020";
        p._contractEnd = "6/30/2024";
        // Has to follow the two date strings. A test that changes either of them calls it again
        // before it uses the player.
        p.InitialiseContract();
        p._overall = 60.0f;
        p._morale = 60.0f;
        p._fitness = 100.0f;
        p._preferredPlaystyle = 1;
        return p;
    }

    // A central midfielder whose defending makes a full back of him.
    Player& Learner()
    {
        Player& p = Contracted(mine);
        p._position = PlayingPosition::CM;
        // Defending 50 stands above midfielding 40 in a player placed in midfield, and the other
        // two skills stay at 30, so another position is worth offering.
        p._defending = 50.0f;
        p._midfielding = 40.0f;
        p._attacking = 30.0f;
        p._finishing = 30.0f;
        return p;
    }

    // Gives an empty text when there is no warning, since back() on an empty list is undefined;
    // tests can therefore compare with "" to say that nothing was refused.
    std::string LastWarning() const
    {
        return WarningPopUpList::Warnings().empty() ? std::string() : WarningPopUpList::Warnings().back().messageText;
    }

    // Tests must pick the instance that fits the player: a scholar, a player of the club or one it
    // has lent out belongs to own, the rest to other.
    PlayerInfo_Panel* own = nullptr;
    PlayerInfo_Panel* other = nullptr;
    PlayerRetraining_Popup* retraining = nullptr;
};

TEST_P(PlayerInfoPanelTest, EachPlayerIsShownByTheInstanceOfHisCategory)
{
    using C = PlayerInfo_Panel::Category;
    Player& scholar = AddPlayer(nullptr);
    // The category is read from special club numbers: -20 marks a scholar and -4 a retired player,
    // while a player added without a club counts as a free agent.
    scholar._clubID = -20;
    Player& mineP = AddPlayer(mine);
    Player& theirs = AddPlayer(rivalA);
    Player& free = AddPlayer(nullptr);
    Player& retired = AddPlayer(nullptr);
    retired._clubID = -4;
    Player& lent = AddPlayer(rivalB);
    lent._transferState = Player::kOnLoan;
    // He plays for the rival, yet his place in our loaned-out list makes him LoanedOut and keeps
    // him on our own screen.
    mine->_squad._loanedOut.push_back(&lent);
    const struct {
        Player* player;
        C category;
        bool ownScreen;
    } cases[] = {{&scholar, C::Scholar, true}, {&mineP, C::Own, true},        {&lent, C::LoanedOut, true},
                 {&theirs, C::Other, false},   {&free, C::FreeAgent, false}, {&retired, C::Retired, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerInfo_Panel::CategoryOf(*c.player), c.category) << c.player->_pID;
        EXPECT_EQ(PlayerInfo_Panel::ShownByOwnScreen(c.category), c.ownScreen) << c.player->_pID;
    }
}

TEST_P(PlayerInfoPanelTest, TheColourScaleRunsFromRedThroughYellowToGreen)
{
    // Red stays full up to the middle while green rises to 0.2/0.7, about 0.286; at the top green
    // is full and red has dropped to 0.25. Blue is exactly 0 throughout, so it needs no tolerance.
    const struct {
        float v, r, g;
    } cases[] = {{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.2f / 0.7f}, {1.0f, 0.25f, 1.0f}};
    for (const auto& c : cases) {
        const host::Color colour = PlayerInfo_Panel::ScaleColour(c.v);
        EXPECT_NEAR(colour.r, c.r, 1e-5f) << c.v;
        EXPECT_NEAR(colour.g, c.g, 1e-5f) << c.v;
        EXPECT_EQ(colour.b, 0.0f);
    }
}

TEST_P(PlayerInfoPanelTest, ScholarsShowWhatTheirYearReveals)
{
    // Two scholar numbers: at -20 behaviour and form are question marks, at -10 they are revealed.
    // Wage, value, expiry and potential follow the same rule for both.
    for (int16_t club : {-20, -10}) {
        Player& p = Contracted(nullptr);
        p._clubID = club;
        own->SetPlayer(&p);
        const bool revealed = club == -10;
        // Comparing two truth values checks both directions at once: hidden when it must be, and
        // shown when it must be.
        EXPECT_EQ(own->TextOf("Info Behaviour") == "?", !revealed) << club;
        EXPECT_EQ(own->TextOf("Info Average Form") == "?", !revealed) << club;
        EXPECT_EQ(own->TextOf("Info Wage"), Term("Youth Wage"));
        EXPECT_EQ(own->TextOf("Info Value"), Term("NotApplicable"));
        EXPECT_EQ(own->TextOf("Info Contract Expiry"), p.GetContractExpiryYearString());
        EXPECT_TRUE(own->Shown("Info Youth Potential"));
        EXPECT_FALSE(own->Shown("Info Transfer List"));
    }
}

TEST_P(PlayerInfoPanelTest, ALoaneeShowsHisListedValueAndNoActionHelps)
{
    Player& p = Contracted(mine);
    p._transferState = Player::kOnLoan;
    // The lending club is remembered here while he counts as one of ours.
    p._lastClubID = rivalA->_clubID;
    p._wage(2000);
    p._listedValue = 5000;
    own->SetPlayer(&p);
    EXPECT_EQ(own->TextOf("Info Contract Expiry"), Term("NotApplicable"));
    EXPECT_EQ(own->TextOf("Info Value"), Term("NotApplicable"));
    // The listed value of 5000 comes first, and his own wage of 2000 follows in brackets on a
    // second line.
    EXPECT_EQ(own->TextOf("Info Wage"), Utils::GetFormattedCurrency(5000) + "\n(" + Utils::GetFormattedCurrency(2000) + ")");
    EXPECT_TRUE(own->Shown("Info Loan Status"));
    for (const char* button : {"Info Transfer List", "Info Renew", "Info Terminate", "Info Loan"})
        EXPECT_FALSE(own->Enabled(button)) << button;

    // The next player, not on loan, shows neither the loan line nor the last one's date.
    Player& next = Contracted(mine);
    // The same screen is filled again, which shows that SetPlayer clears what the last player left
    // behind.
    own->SetPlayer(&next);
    EXPECT_FALSE(own->Shown("Info Loan Status"));
    EXPECT_FALSE(own->Shown("Info Loan Expiry"));
}

TEST_P(PlayerInfoPanelTest, ListingWaitsForNinetyDaysAtTheClubAndAnOpenWindow)
{
    Player& p = Contracted(mine);
    // The limit itself is tested: 90 days at the club are too few, 91 are enough.
    for (int days : {90, 91}) {
        p._contractStart = DateManager::gameDate.AddDays(-days).ToString("M/d/yyyy");
        p.InitialiseContract();
        own->SetPlayer(&p);
        EXPECT_EQ(own->Enabled("Info Transfer List"), days == 91) << days;
    }
    // By 5 October he has been at the club for 178 days (91 and 87 more), so it can only be the
    // closed window that disables the button. Its label stays the same.
    DateManager::SetDate(host::Date(2021, 10, 5));
    own->SetPlayer(&p);
    EXPECT_FALSE(own->Enabled("Info Transfer List"));
    EXPECT_EQ(own->TextOf("Info Transfer List"), Term("Transfer List"));
}

TEST_P(PlayerInfoPanelTest, InOctoberOnlyFreeAgentsCanBeApproached)
{
    // Outside the window the two kinds of player part: one without a club can still be offered a
    // contract, one under contract cannot be approached.
    DateManager::SetDate(host::Date(2021, 10, 5));
    Player& free = Contracted(nullptr);
    Player& contracted = Contracted(rivalA);
    other->SetPlayer(&free);
    EXPECT_TRUE(other->Enabled("Info Approach"));
    EXPECT_EQ(other->TextOf("Info Approach"), Term("Offer Contract"));
    other->SetPlayer(&contracted);
    EXPECT_FALSE(other->Enabled("Info Approach"));
    EXPECT_EQ(other->TextOf("Info Approach"), Term("Make Approach"));
}

TEST_P(PlayerInfoPanelTest, ARetiredPlayersScreenEnablesNothing)
{
    Player& p = Contracted(nullptr);
    p._clubID = -4;
    other->SetPlayer(&p);
    for (const char* button : {"Info Approach", "Info Loan", "Info Shortlist"}) EXPECT_FALSE(other->Enabled(button)) << button;
    // The handler is called although its button is disabled, so it must refuse a retired player by
    // itself.
    other->OnShortlist();
    EXPECT_FALSE(TransferMarket::IsShortlisted(p));
}

TEST_P(PlayerInfoPanelTest, TheApproachRulesApplyInOrder)
{
    Player& p = Contracted(rivalA);
    other->SetPlayer(&p);
    TRVUser& u = user();
    // Over budget comes first.
    u.userMessageData.DaysOverBudget = 1;
    other->OnClickMakeApproach();
    EXPECT_EQ(LastWarning(), Term("BoardBlocksOffers"));
    u.userMessageData.DaysOverBudget = 0;
    // LastWarning reads the newest entry, so an old one left in the list would pass for the answer
    // to the next press.
    WarningPopUpList::HardReset();

    // Three offers made today still allow an approach; the fourth is one too many.
    for (int i = 0; i < 3; ++i) TransferMarket::PlayerOrStaffOfferMade();
    other->OnClickMakeApproach();
    // Rules out just the daily limit; another answer to this approach would not fail the test.
    EXPECT_NE(LastWarning(), Term("NoMoreOffersToday"));
    WarningPopUpList::HardReset();
    TransferMarket::PlayerOrStaffOfferMade();
    other->OnClickMakeApproach();
    EXPECT_EQ(LastWarning(), Term("NoMoreOffersToday"));
}

TEST_P(PlayerInfoPanelTest, ASquadAtItsTargetSizeCountingLoansIsTooBigToApproach)
{
    Player& p = Contracted(rivalA);
    other->SetPlayer(&p);
    // The size is asked for and not written as a number, since it belongs to the club. With a
    // target of 25, the squad is filled to 23 and the approach is not refused for size; 24
    // registered and one lent out make 25, and it is.
    const int target = mine->_squadController->GetTargetSquadSize();
    while (mine->_squadController->GetPlayerCount() < target - 2) AddPlayer(mine);
    other->OnClickMakeApproach();
    EXPECT_NE(LastWarning(), Term("BoardBlocksApprochSquadTooBig"));
    WarningPopUpList::HardReset();
    // One more registered and one loaned out reach the target.
    AddPlayer(mine);
    Player& lent = AddPlayer(rivalB);
    lent._transferState = Player::kOnLoan;
    // Being listed here is what makes the lent player count towards the club's squad, although he
    // was added to the rival.
    mine->_squad._loanedOut.push_back(&lent);
    other->OnClickMakeApproach();
    EXPECT_EQ(LastWarning(), Term("BoardBlocksApprochSquadTooBig"));
}

TEST_P(PlayerInfoPanelTest, BringingInWithNoPlayerGoesBackAndAnEmptyPlayerThrows)
{
    // The throw leaves the screen without a player, and that is the state the next step needs.
    EXPECT_THROW(own->SetPlayer(nullptr), std::runtime_error);
    own->BringIn();
    // Thirty frames give the screen time to come in, find no player and leave again.
    host::App::RunFrames(30);
    EXPECT_FALSE(own->IsActive());
}

TEST_P(PlayerInfoPanelTest, AStaffBribeDoesNotRerunAPlayersApproach)
{
    Player& p = Contracted(rivalA);
    other->SetPlayer(&p);
    other->BringIn();
    host::App::RunFrames(30);
    // One field holds the id of a player or of a staff member, and the flag below says which.
    // Without looking at the flag, the screen would take a staff member's number for this
    // player's.
    user().paidToApproachPlayerStaff = p._pID;
    user().paidToApproachIsStaff = true;
    user().SetupPaidForBid = true;
    // The open screen looks at SetupPaidForBid as frames run: it leaves the mark alone while the
    // flag says staff, and clears it within two frames once it says player.
    host::App::RunFrames(2);
    EXPECT_TRUE(user().SetupPaidForBid) << "the staff screens answer a staff member's bribe";
    user().paidToApproachIsStaff = false;
    host::App::RunFrames(2);
    EXPECT_FALSE(user().SetupPaidForBid);
}

TEST_P(PlayerInfoPanelTest, APlayerWhoChangedClubWhileShownIsShownAgainAndNothingElseHappens)
{
    Player& p = Contracted(rivalA);
    other->SetPlayer(&p);
    // Signed by the user's club while his screen was open.
    std::erase(rivalA->_squad._allPlayers, &p);
    // A transfer touches several places: the old squad's list, the player's club pointer, his club
    // number and the new squad's list. Leaving one out would give a player who belongs to two
    // clubs or to none.
    p.SetClub(mine);
    p._clubID = mine->_clubID;
    mine->_squad._allPlayers.push_back(&p);
    // The press finds that he no longer fits this screen, so he is handed to the other instance
    // and the shortlist stays as it was.
    other->OnShortlist();
    EXPECT_FALSE(TransferMarket::IsShortlisted(p));
    EXPECT_EQ(own->GetPlayer(), &p) << "his own club's screen shows him now";
}

TEST_P(PlayerInfoPanelTest, ARenewalIsRefusedWithMoreThanEighteenMonthsLeft)
{
    Player& p = Contracted(mine);
    // Counted in months of 30 days, 19 * 30 + 5 = 575 days are 19 whole months and too many. The
    // 545 days further down are 18 and no longer refused for this reason.
    p._contractEnd = DateManager::gameDate.AddDays(19 * 30 + 5).ToString("M/d/yyyy");
    p.InitialiseContract();
    own->SetPlayer(&p);
    own->OnClickRenewContract();
    // A player who does not want to stay may answer with another refusal, so this text is expected
    // just of a willing one.
    if (p.IsPlayerAttractedToNewContract()) {
        EXPECT_EQ(LastWarning(), Term("ThanksForInterestFewYearsLeft"));
    }
    WarningPopUpList::HardReset();
    p._contractEnd = DateManager::gameDate.AddDays(18 * 30 + 5).ToString("M/d/yyyy");
    p.InitialiseContract();
    // SetPlayer is not called again: the handler reads the contract from the player as he is now.
    own->OnClickRenewContract();
    EXPECT_NE(LastWarning(), Term("ThanksForInterestFewYearsLeft"));
}

// ---- Reports

TEST(PotentialReportTest, TheLevelAPotentialReaches)
{
    // 79.0 and 79.5 land on different levels, so the fraction counts and must not be cut off
    // before the comparison.
    const struct {
        float potential;
        const char* term;
    } cases[] = {{79.0f, "PotentialReportTopLeagues"}, {79.5f, "PotentialReportHighestLevel"}, {49.0f, "PotentialReportNonLeague"},
                 {56.5f, "PotentialReportThirdTier"}};
    for (const auto& c : cases) EXPECT_EQ(PotentialReportComponent::ThoughtsTerm(c.potential), c.term) << c.potential;
}

TEST(PotentialReportTest, AreasGrowByThePotentialOverTheRating)
{
    Player p;
    p._overall = 60.0f;
    p._potential = 75.0f;
    // The factor is 75 / 60 = 1.25, and an area of 62 grows to 77.5, cut down to 77.
    EXPECT_EQ(static_cast<int>(std::floor(PotentialReportComponent::GrowthFactor(p) * 62.0f)), 77);
    // Rated 0 his growth cannot be told: the areas stay as they are, not infinite.
    p._overall = 0.0f;
    EXPECT_EQ(PotentialReportComponent::GrowthFactor(p), 1.0f);
}

TEST(ScoutReportTest, TheQualityAPlayerAddsToAClubRated70)
{
    // Compared with a club rated 70: an equal rating adds quality, four points fewer still
    // strengthen it, five fewer do not.
    EXPECT_EQ(ScoutReportComponent::QualityTerm(70, 70), "ScoutReportAddQuality");
    EXPECT_EQ(ScoutReportComponent::QualityTerm(66, 70), "ScoutReportStrengthen");
    EXPECT_EQ(ScoutReportComponent::QualityTerm(65, 70), "ScoutReportWontImprove");
}

// A layout may carry either twin of each report: both read the same for the same player.
TEST_P(PlayerInfoPanelTest, EachReportsPanelTwinReadsAsItsComponent)
{
    Player& p = Contracted(rivalA);
    p._potential = 75.0f;
    host::GameObject* root = screens->gameObject();
    // Makes a new text object at each call, so that the twins write to separate labels and cannot
    // overwrite each other's result.
    auto text = [root](const char* name) { return host::GameObject::Create(name, root)->AddComponent<host::Text>(); };
    auto* potentialPanel = host::GameObject::Create("Potential Panel", root)->AddComponent<PotentialReport>();
    auto* potentialComponent = host::GameObject::Create("Potential Component", root)->AddComponent<PotentialReportComponent>();
    auto* scoutPanel = host::GameObject::Create("Scout Panel", root)->AddComponent<ScoutReport>();
    auto* scoutComponent = host::GameObject::Create("Scout Component", root)->AddComponent<ScoutReportComponent>();
    // The twins are different classes, so both are cast to their common base to go into one list.
    for (PotentialReportParts* parts : {static_cast<PotentialReportParts*>(potentialPanel), static_cast<PotentialReportParts*>(potentialComponent)}) {
        parts->_thoughts = text("Thoughts");
        parts->SetPlayer(&p);
    }
    for (ScoutReportParts* parts : {static_cast<ScoutReportParts*>(scoutPanel), static_cast<ScoutReportParts*>(scoutComponent)}) {
        parts->headScoutQualityText = text("Quality");
        parts->headScoutStatusText = text("Status");
        parts->attractedToYourClubText = text("Attracted");
        parts->SetPlayer(&p);
    }
    // One twin is checked against the expected term for a potential of 75, then the twins against
    // each other; comparing them alone would miss the same mistake in both.
    EXPECT_EQ(potentialPanel->_thoughts->text(), Term("PotentialReportTopLeagues"));
    EXPECT_EQ(potentialPanel->_thoughts->text(), potentialComponent->_thoughts->text());
    // Two empty texts would also be equal, so the text must first be there.
    EXPECT_FALSE(scoutPanel->headScoutQualityText->text().empty());
    EXPECT_EQ(scoutPanel->headScoutQualityText->text(), scoutComponent->headScoutQualityText->text());
    EXPECT_EQ(scoutPanel->headScoutStatusText->text(), scoutComponent->headScoutStatusText->text());
    EXPECT_EQ(scoutPanel->attractedToYourClubText->text(), scoutComponent->attractedToYourClubText->text());
}

// ---- Retraining

TEST_P(PlayerInfoPanelTest, RetrainingCostsByAgeAndNeverPaysTheUser)
{
    const int32_t base = StoreManager::GetBasePrice(StoreManager::PurchaseID::RetrainPlayerFirstPos);
    // With a base price of 0 all the costs below would be 0 and the comparison would prove
    // nothing.
    ASSERT_GT(base, 0);
    const struct {
        const char* born;
        float modifier;
    } cases[] = {{"1/1/1991", 1.5f}, {"1/1/1998", 0.8f}};
    for (const auto& c : cases) {
        Player& p = Contracted(mine);
        p._dateOfBirth = c.born;
        EXPECT_NEAR(PlayerRetraining_Popup::GetRetrainingModifier(p), c.modifier, 1e-5f) << c.born;
        EXPECT_EQ(PlayerRetraining_Popup::GetRetrainingCost(p, 1), static_cast<int32_t>(c.modifier * static_cast<float>(base)));
    }
    Player& child = Contracted(mine);
    child._dateOfBirth = "1/1/2011";
    // At ten years old the modifier falls below zero, and the cost stops at 0, or a purchase would
    // add coins.
    EXPECT_LT(PlayerRetraining_Popup::GetRetrainingModifier(child), 0.0f);
    EXPECT_EQ(PlayerRetraining_Popup::GetRetrainingCost(child, 1), 0);

    user()._coins = 100;
    // The second guard against the same thing: taking away -50 would turn 100 coins into 150, so a
    // negative amount is refused and the balance stays.
    EXPECT_FALSE(user().SpendCoins(-50));
    EXPECT_EQ(user()._coins, 100);
}

TEST_P(PlayerInfoPanelTest, RetrainingIsRefusedToAnUnwillingPlayer)
{
    Player& p = Contracted(mine);
    own->_retrainingPopup = retraining;
    // Just under 40 he is unwilling; with 60 below, morale no longer stands in the way and the
    // injury is tested by itself.
    p._morale = 39.9f;
    own->SetPlayer(&p);
    own->GetPotentialPositions_Pressed();
    EXPECT_EQ(LastWarning(), Term("NotInterestedInSpecialistTraining"));
    WarningPopUpList::HardReset();
    p._morale = 60.0f;
    // An index of 0 is already an injury; -1 means none.
    p._injuryIndex = 0;
    own->GetPotentialPositions_Pressed();
    EXPECT_EQ(LastWarning(), Term("NotInterestedInSpecialistTraining"));
    WarningPopUpList::HardReset();
    p._injuryIndex = -1;
    own->GetPotentialPositions_Pressed();
    // With good morale and no injury the same press gives no warning, so the two refusals above
    // came from the values changed.
    EXPECT_TRUE(WarningPopUpList::Warnings().empty());
}

TEST_P(PlayerInfoPanelTest, AnOptionWithoutAPositionShowsNothingAndBuysNothing)
{
    user()._coins = 100000;
    Player& learner = Learner();
    retraining->GetPotentialPositions(&learner);
    // Makes sure that there is an option to be left over; otherwise the second half of the test
    // would prove nothing.
    ASSERT_NE(retraining->op1, PlayingPosition::None);
    EXPECT_TRUE(retraining->_option1->activeSelf());
    // Whether there is a second option is left open; its part must merely be visible exactly when
    // a position stands behind it.
    EXPECT_EQ(retraining->_option2->activeSelf(), retraining->op2 != PlayingPosition::None);

    // Rated 0 nothing is worth learning: no option of the last player stays.
    Player& none = Contracted(mine);
    none._overall = 0.0f;
    retraining->GetPotentialPositions(&none);
    EXPECT_EQ(retraining->op1, PlayingPosition::None);
    EXPECT_EQ(retraining->op2, PlayingPosition::None);
    EXPECT_FALSE(retraining->_option1->activeSelf());
    EXPECT_FALSE(retraining->_option2->activeSelf());
    EXPECT_TRUE(retraining->_noOption->gameObject()->activeSelf());
    // The handlers are called although the options are hidden, so they must check the position
    // themselves: no coins go and no timer starts.
    retraining->Option1_Pressed();
    retraining->Option2_Pressed();
    EXPECT_EQ(user()._coins, 100000);
    EXPECT_EQ(user().GetPlayerRetrainingTimer(none._pID), nullptr);
}

TEST_P(PlayerInfoPanelTest, ABoughtRetrainingStartsItsTimerAndTheScreenSaysSo)
{
    Player& learner = Learner();
    user()._coins = 100000;
    own->SetPlayer(&learner);
    EXPECT_EQ(own->TextOf("Info Retrain"), Term("TrainingButton"));
    retraining->GetPotentialPositions(&learner);
    // Taken before the purchase, so that the expected balance does not depend on what buying
    // changes.
    const int32_t cost = PlayerRetraining_Popup::GetRetrainingCost(learner, 1);
    retraining->Option1_Pressed();
    // The purchase is saved, over frames.
    EXPECT_TRUE(host::App::RunUntil([] { return !PanelManager::NotifiedSavePending(); }, 2000));
    // The coins are compared after the pending save has finished, within at most 2000 frames.
    EXPECT_EQ(user()._coins, 100000 - cost);
    const PlayerRetrainingTimer* timer = user().GetPlayerRetrainingTimer(learner._pID);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->countdown, 90);
    EXPECT_EQ(timer->newPos, retraining->op1);
    // No SetPlayer follows the purchase: the screen still showing him has to update its button by
    // itself.
    EXPECT_FALSE(own->Enabled("Info Retrain"));
    // Positions read as their texts, never as the keys of those texts.
    const std::string newPosition = Term(Player::GetExactRoleString(timer->newPos).c_str());
    EXPECT_NE(own->TextOf("Info Retrain").find(newPosition), std::string::npos) << own->TextOf("Info Retrain");
    EXPECT_EQ(own->TextOf("Info Position"), Term(Player::GetExactRoleString(learner._position).c_str()));
    // If the lookup returned the key itself, the line above would hold with the key on screen;
    // this one would fail.
    EXPECT_NE(own->TextOf("Info Position"), Player::GetExactRoleString(learner._position));
}

TEST_P(PlayerInfoPanelTest, ARetiringPlayerLeavesTheShortlist)
{
    Player& p = Contracted(rivalA);
    TransferMarket::AddShortlistedPlayer(p, StaffType::Max);
    // No screen is open for him, so retiring has to clear the shortlist entry by itself.
    p.Retire();
    EXPECT_FALSE(TransferMarket::IsShortlisted(p));
}

TEST_P(PlayerInfoPanelTest, TheSeasonBlockShowsHisFiguresAndQuestionMarksUntilHeIsScouted)
{
    Player& p = Contracted(mine);
    // A reference to the player's own figures: what the loop below writes is what the next
    // SetPlayer shows.
    PlayerSeasonStats& season = p.GetSeasonStats();
    season._matchesPlayed = 12;
    season._subbedOn = 3;
    season._yellowCards = 2;
    season._redCards = 1;
    season._fouls = 9;
    season._leagueGoals = 7;
    // Goals adds these two to the seven league goals, which is why 9 is expected there and 7 under
    // League Goals.
    season._nlGoals = 2;
    season._assists = 4;
    season._starPlayer = 1;
    const struct {
        uint16_t completed, failed;
        // No passes at all give no percentage, which also avoids dividing by zero. Exact halves go
        // to the even number: 1 of 8 is 12.5 and shows 12, 3 of 8 is 37.5 and shows 38, and 199 of
        // 200 is 99.5 and shows 100.
        std::string success;
    } passes[] = {{0, 0, Term("NotApplicable")}, {1, 2, "33%"}, {1, 7, "12%"}, {3, 5, "38%"}, {199, 1, "100%"}};
    PlayerStatsDisplay* screen = PlayerStatsDisplay::Create(screens->gameObject(), landscape);
    // The separate statistics display is filled through the same SetPlayer call, so both must show
    // the same percentage.
    own->_statsDisplay = screen;
    for (const auto& c : passes) {
        SCOPED_TRACE(c.success);
        season._successfulPasses = c.completed;
        season._failedPasses = c.failed;
        own->SetPlayer(&p);
        EXPECT_EQ(own->TextOf("Info Season Pass Success"), c.success);
        EXPECT_EQ(own->TextOf("Info Season Passes Made"), std::to_string(c.completed + c.failed));
        EXPECT_EQ(own->TextOf("Info Season Passes Completed"), std::to_string(c.completed));
        EXPECT_EQ(screen->_passSuccess->text(), c.success);
    }
    const std::pair<const char*, const char*> figures[] = {{"Played", "12"}, {"Subbed", "3"}, {"Goals", "9"}, {"League Goals", "7"},
                                                           {"Assists", "4"}, {"Star", "1"}, {"Fouls", "9"}, {"Yellows", "2"}, {"Reds", "1"}};
    for (const auto& [part, shown] : figures) EXPECT_EQ(own->TextOf(std::string("Info Season ") + part), shown) << part;
    EXPECT_TRUE(own->Shown("Info Season"));

    Player& theirs = Contracted(rivalA);
    theirs.GetSeasonStats() = season;
    theirs.GetSeasonStats()._leagueGoals = 30;
    other->SetPlayer(&p);
    other->SetPlayer(&theirs);
    for (const auto& [part, shown] : figures)
        EXPECT_EQ(other->TextOf(std::string("Info Season ") + part), std::string(part) == "League Goals" ? "7" : "?") << part;
    EXPECT_EQ(other->TextOf("Info Season Pass Success"), "?");

    Player& scholar = AddPlayer(nullptr);
    scholar._clubID = -20;
    own->SetPlayer(&scholar);
    // A scholar has no season block at all, rather than one full of question marks.
    EXPECT_FALSE(own->Shown("Info Season"));
}

TEST_P(PlayerInfoPanelTest, TheScreenAsDrawn)
{
    Player& p = Contracted(rivalA);
    other->SetPlayer(&p);
    other->BringIn();
    // The screen must have finished coming in, or the picture would catch it on its way.
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "players-info-other");
}

// The screens with the talks' pop-ups their buttons open.
class PlayerActionsTest : public PlayerInfoPanelTest {
protected:
    // Runs inside the base SetUp, after the screens exist and before the first step, so the
    // manager finds these groups when it starts. The pointers stay null until then.
    void AddPopUps() override
    {
        fee = InGroup(TransfersMakeOfferPopUp::Create(screens->gameObject(), landscape));
        contract = InGroup(StaffRenewContractPopUp::Create(screens->gameObject(), landscape));
        listing = InGroup(TransferListPlayerPopUp::Create(screens->gameObject(), landscape));
        termination = InGroup(StaffTerminateContractPopUp::Create(screens->gameObject(), landscape));
        loan = InGroup(LoanAgreement_Popup::Create(screens->gameObject(), landscape));
    }

    // The player each pop-up talks about, or null while it is shut.
    const Player* Subject(BasePanel* popUp)
    {
        // Asked first, because a closed pop-up may still hold the player of its last talk.
        if (!popUp->IsActive()) return nullptr;
        if (popUp == fee) return fee->Talk().player;
        if (popUp == contract) return contract->Talk().player;
        if (popUp == listing) return listing->Listing().player;
        if (popUp == termination) return termination->PlayerMember();
        // Anything that is not one of the four above is taken for the loan pop-up, so pass only
        // pop-ups of this fixture.
        return loan->Talk().player;
    }

    TransfersMakeOfferPopUp* fee = nullptr;
    StaffRenewContractPopUp* contract = nullptr;
    TransferListPlayerPopUp* listing = nullptr;
    StaffTerminateContractPopUp* termination = nullptr;
    LoanAgreement_Popup* loan = nullptr;
};

// Each button opens its talk on the shown player; the approach of a player whose agent was paid
// goes straight to the fee or the terms.
TEST_P(PlayerActionsTest, EachActionOpensItsPopUpOnTheShownPlayer)
{
    // Both budgets are far above what the talks need, so that no refusal for money takes the place
    // of the pop-up.
    mine->GetFinanceController()._transferBudget = 50000000;
    mine->GetFinanceController()._wageBudget = 5000000;
    struct Case {
        const char* name;
        Club* club;
        // A pointer to the handler lets one loop press different buttons on whichever screen fits
        // the player.
        void (PlayerInfo_Panel::*press)();
        BasePanel* popUp;
    };
    const Case cases[] = {
        {"list", mine, &PlayerInfo_Panel::OnClickTransferListPlayer, listing},
        {"terminate", mine, &PlayerInfo_Panel::OnClickTerminateContract, termination},
        {"approach for his fee", rivalA, &PlayerInfo_Panel::OnClickMakeApproach, fee},
        {"offer a free agent terms", nullptr, &PlayerInfo_Panel::OnClickMakeApproach, contract},
        {"borrow", rivalA, &PlayerInfo_Panel::OnClickLoanPlayer, loan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = Contracted(c.club);
        // 200 days at the club are beyond the 90 that listing asks for.
        p._contractStart = DateManager::gameDate.AddDays(-200).ToString("M/d/yyyy");
        p.InitialiseContract();
        // A countryman: no league rule stands in the way.
        p._countryID = mine->_countryID;
        // The paid id has to be this player's and the staff flag false, and both are set anew for
        // each case because each makes a new player.
        user().paidToApproachPlayerStaff = p._pID;
        user().paidToApproachIsStaff = false;
        PlayerInfo_Panel* screen = c.club == mine ? own : other;
        screen->SetPlayer(&p);
        (screen->*c.press)();
        host::App::RunFrames(2);
        // Checked before the pop-up's player, so that a refusal shows its text in the failure and
        // not just a missing pop-up.
        EXPECT_EQ(LastWarning(), "");
        EXPECT_EQ(Subject(c.popUp), &p);
        c.popUp->Dismiss();
        // The pop-up needs time to leave before the next case opens another.
        host::App::RunFrames(30);
        WarningPopUpList::HardReset();
    }
}

// Three offers turned down and pulled: at the fourth approach his club's commercial manager
// refuses to talk, and no fee talk opens.
TEST_P(PlayerActionsTest, AfterThreeBidsHisClubTakesNoMoreOffers)
{
    mine->GetFinanceController()._transferBudget = 50000000;
    mine->GetFinanceController()._wageBudget = 5000000;
    Staff& commercial = AddStaff(*rivalA, StaffType::CommercialManager, 60);
    // An unusual number, so that the warning's avatar at the end can be recognised as this
    // manager's.
    commercial._avatarID = 4321;
    Player& p = Contracted(rivalA);
    p._countryID = mine->_countryID;
    user().paidToApproachPlayerStaff = p._pID;
    user().paidToApproachIsStaff = false;
    other->SetPlayer(&p);
    for (int bid = 1; bid <= 3; ++bid) {
        SCOPED_TRACE(bid);
        other->OnClickMakeApproach();
        host::App::RunFrames(2);
        ASSERT_EQ(Subject(fee), &p);
        FeeTalk& talk = fee->Talk();
        // The fee is fixed by hand: 300000 is below the 400000 asked, so accepting leads to
        // improveOffer and not to a deal.
        talk.minimumFee = 400000;
        talk.offer = 300000;
        talk.OnAccept();
        ASSERT_EQ(talk.currentState, FeeTalk::TransferOfferState::improveOffer);
        // Going back gives the bid up, but it still counts: the number of bids rises by one each
        // round, to three.
        talk.OnBack();
        host::App::RunFrames(30);
        ASSERT_EQ(Subject(fee), nullptr);
        EXPECT_EQ(TransferMarket::GetNumPlayerBids(p), bid);
        EXPECT_EQ(LastWarning(), "");
    }
    other->OnClickMakeApproach();
    host::App::RunFrames(2);
    EXPECT_EQ(Subject(fee), nullptr);
    ASSERT_FALSE(WarningPopUpList::Warnings().empty());
    EXPECT_EQ(LastWarning(), Term("NotAcceptingOffersForPlayerNow"));
    EXPECT_EQ(WarningPopUpList::Warnings().back().titleText, rivalA->_clubName);
    EXPECT_EQ(WarningPopUpList::Warnings().back().avatarSeed, 4321);
    // The refused fourth approach is not counted as a bid.
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(p), 3);
}

// What the talk settled shows on the screen behind it once it has gone: an agreed fee turns the
// approach into a contract offer, a listed player's button takes him off the list again, and a
// borrowed player is shown as one of ours.
TEST_P(PlayerActionsTest, TheButtonsShowTheTalksOutcomeOnceItHasGone)
{
    mine->GetFinanceController()._transferBudget = 50000000;
    mine->GetFinanceController()._wageBudget = 5000000;
    // The screen in front, its button pressed: the pop-up it opens talks about the player.
    auto press = [this](PlayerInfo_Panel* screen, Player& p, void (PlayerInfo_Panel::*button)(), BasePanel* popUp) {
        // Fills and brings in the screen before the press, since the later checks read the screen
        // that lies behind the pop-up.
        screen->SetPlayer(&p);
        screen->BringIn();
        host::App::RunFrames(30);
        (screen->*button)();
        host::App::RunFrames(2);
        return Subject(popUp) == &p;
    };
    // Reports success only once the pop-up is no longer active, after the frames it needs to
    // leave.
    auto closed = [this](BasePanel* popUp) {
        popUp->Dismiss();
        host::App::RunFrames(30);
        return Subject(popUp) == nullptr;
    };

    Player& theirs = Contracted(rivalA);
    theirs._countryID = mine->_countryID;
    // Weaker than the club: he is keen to come.
    theirs._overall = 30.0f;
    user().paidToApproachPlayerStaff = theirs._pID;
    user().paidToApproachIsStaff = false;
    ASSERT_TRUE(press(other, theirs, &PlayerInfo_Panel::OnClickMakeApproach, fee));
    FeeTalk& talk = fee->Talk();
    // Offering exactly the minimum is enough to be accepted.
    talk.offer = talk.minimumFee;
    talk.OnAccept();
    ASSERT_TRUE(TransferMarket::HasHadBidAccepted(theirs));
    // The bid is accepted already, but the label behind waits until the talk has closed.
    EXPECT_EQ(other->TextOf("Info Approach"), Term("Make Approach")) << "still talking";
    ASSERT_TRUE(closed(fee));
    EXPECT_EQ(other->TextOf("Info Approach"), Term("Offer Contract"));

    Player& ours = Contracted(mine);
    ours._contractStart = DateManager::gameDate.AddDays(-200).ToString("M/d/yyyy");
    ours.InitialiseContract();
    // A squad big enough for the board to let one go.
    while (mine->_squad._allPlayers.size() < 19) Contracted(mine);
    ASSERT_TRUE(press(own, ours, &PlayerInfo_Panel::OnClickTransferListPlayer, listing));
    listing->Listing().OnAccept();
    ASSERT_TRUE(ours.IsTransferListed());
    ASSERT_TRUE(closed(listing));
    EXPECT_EQ(own->TextOf("Info Transfer List"), Term("RemoveFromTransferList"));
    // Put away on purpose: if it is active at the end, the loan must have brought it in.
    own->Dismiss();

    Player& loanee = Contracted(rivalA);
    loanee._countryID = mine->_countryID;
    ASSERT_TRUE(press(other, loanee, &PlayerInfo_Panel::OnClickLoanPlayer, loan));
    // Jumps straight to the offers, leaving out the steps of the talk before them, and takes the
    // second one.
    loan->Talk().SetState(LoanTalk::LoanNegState::showOffers);
    loan->Talk().OnAcceptOption2();
    ASSERT_TRUE(loanee.IsOnLoan());
    ASSERT_TRUE(closed(loan));
    // The loan began on the other screen. Now that he plays for us, his category has changed, and
    // our own screen comes in with his loan line.
    EXPECT_TRUE(own->IsActive());
    EXPECT_TRUE(own->Shown("Info Loan Status"));
}

// Repeats this fixture's own tests in both orientations; the tests of the base fixture are not
// inherited and have their own line below.
INSTANTIATE_TEST_SUITE_P(Layouts, PlayerActionsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

INSTANTIATE_TEST_SUITE_P(Layouts, PlayerInfoPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
