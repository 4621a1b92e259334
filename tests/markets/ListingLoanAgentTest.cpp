// Listing a player, offering him around, borrowing on one of two deals and choosing an agent.
#include "MarketWorld.h"

#include "markets/negotiation/AgentChoice.h"
#include "markets/negotiation/AgentTerms.h"
#include "markets/negotiation/LoanTalk.h"
#include "markets/negotiation/TransferListing.h"
#include "model/AfterLoad.h"
#include "model/MoneyValue.h"
#include "model/ScreenRequests.h"
#include "model/SquadStatus.h"
#include "services/StoreManager.h"

#include <gtest/gtest.h>

namespace {

using LoanState = LoanTalk::LoanNegState;

// Shared setup for the listing, loan and agent tests. It tops the user's squad up to 20 players,
// because a club with 18 cannot list anyone and the generated squad may start at exactly that
// size.
class ListingLoanAgentTest : public MarketWorld {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since it creates myClub and the players counted below.
        MarketWorld::SetUp();
        // Tests compare the exact number of recorded warnings and panels, so the record has to
        // start empty.
        ScreenRequests::HardReset();
        while (myClub->_squad._allPlayers.size() < 20) MakePlayer(myClub, PlayingPosition::CM, 60);
    }

    // The lookup is bounds checked, so an index past the squad throws instead of reading a stray
    // pointer.
    Player& Ours(size_t i = 0) { return *myClub->_squad._allPlayers.at(i); }
    static std::deque<ScreenRequest::Warning> Warnings() { return ScreenRequests::RecordedOf<ScreenRequest::Warning>(); }

    // Leaves the user's club with exactly `count` players.
    void SquadOf(size_t count)
    {
        // Only shrinks: a squad already at or below the count is left alone. SetUp guarantees 20,
        // so 18 can be reached.
        auto& squad = myClub->_squad._allPlayers;
        while (squad.size() > count) {
            // The player's own link to the club is cut before he leaves the list, so neither side
            // still refers to the other. His record stays in the store.
            squad.back()->SetClub(nullptr);
            squad.pop_back();
        }
    }

    TransferListing listing;
};

// Exact halves go to the even multiple of 50: 1025 is 20.5 fifties and becomes 20, or 1000, while
// 1075 is 21.5 and becomes 22, or 1100. 1074 is 21.48 fifties, no tie, and drops to 1050.
TEST_F(ListingLoanAgentTest, TheListingFeeRoundsToFiftiesHalvesToEven)
{
    struct Case {
        int32_t fee;
        int32_t rounded;
    };
    for (const Case c : {Case{1025, 1000}, Case{1075, 1100}, Case{1050, 1050}, Case{1074, 1050}, Case{0, 0}})
        EXPECT_EQ(TransferListing::RoundTransferFee(c.fee), c.rounded) << c.fee;
}

TEST_F(ListingLoanAgentTest, TheAskingPriceStaysWithinTheBoundsAndNeverAboveTheValuation)
{
    Player& player = Ours();
    ASSERT_TRUE(listing.SetPlayer(&player, 0));
    listing.Open();
    // Valuation, fee and bounds are fixed by hand after opening, so the expected amounts do not
    // depend on the player's generated rating.
    listing.valuation = 1000000;
    listing.transferFee = 1000000;
    listing.minFee = ToMoney(Utils::RoundToSignificantFigure(500000));
    listing.maxFee = ToMoney(Utils::RoundToSignificantFigure(2000000));
    // A hundred steps are more than enough to reach the bound, so the result shows the clamp and
    // not the step size.
    for (int i = 0; i < 100; ++i) listing.OnIncreaseFee();
    EXPECT_EQ(listing.transferFee, 2000000);
    for (int i = 0; i < 100; ++i) listing.OnDecreaseFee();
    EXPECT_EQ(listing.transferFee, 500000);
    // The fee is driven back to 2000000, twice the valuation, so that accepting has to pick the
    // smaller 1000000.
    for (int i = 0; i < 100; ++i) listing.OnIncreaseFee();
    listing.OnAccept();
    EXPECT_TRUE(listing.dismissed);
    ASSERT_TRUE(player.IsTransferListed());
    EXPECT_EQ(player.GetListedValue(), 1000000) << "listed at the lesser of fee and valuation";
    EXPECT_FALSE(listing.listedText.empty());
}

TEST_F(ListingLoanAgentTest, TheBoardBlocksAListingFromEighteenPlayers)
{
    // Eighteen is the largest squad that is still blocked; the nineteenth player added below lifts
    // the block.
    SquadOf(18);
    Player& player = Ours();
    ASSERT_TRUE(listing.SetPlayer(&player, 0));
    listing.Open();
    listing.OnAccept();
    EXPECT_FALSE(player.IsTransferListed());
    const auto blocked = MailsOf(MailType::TransferListBlocked);
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_EQ(blocked.front().actionFlag, -1);
    // The refusal mail carries the fee that was asked, so it has to match what the listing still
    // shows.
    EXPECT_EQ(blocked.front().value1, listing.GetActualTransferFee());

    MakePlayer(myClub, PlayingPosition::CM, 60);
    // The same listing is accepted again without being reopened, so the squad size must be read at
    // the moment of accepting.
    listing.OnAccept();
    EXPECT_TRUE(player.IsTransferListed());
}

TEST_F(ListingLoanAgentTest, AFirstTeamPlayerWithMoreThanAYearLeftIsNotOfferedAround)
{
    // The status matters as much as the contract: he is a first-team player in both cases, and
    // only the days left differ. 395 days make 13 whole months and block the offer; 365 make 12
    // and let it through.
    Player& player = Ours();
    player.SetSquadStatus(SquadStatus::FirstString);
    struct Case {
        int days;
        const char* warning;
    };
    // 13 and 12 whole 30-day months left.
    for (const Case c : {Case{13 * 30 + 5, "TransferPlayerBlocked"}, Case{12 * 30 + 5, "E_LoanAccepted"}}) {
        // Cleared for each case, or the second would count the first one's warning as well.
        ScreenRequests::HardReset();
        player.SetContract(DateManager::gameDate.AddYears(-1), DateManager::gameDate.AddDays(c.days));
        ASSERT_TRUE(listing.SetPlayer(&player, 0));
        listing.Open();
        listing.OnOfferToClubs();
        EXPECT_TRUE(listing.dismissed);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_EQ(Warnings().front().text, c.warning);
    }
}

TEST_F(ListingLoanAgentTest, ASecondOfferAroundWhileAnOfferMailWaitsSeeksNoBuyers)
{
    Player& player = Ours();
    player.SetSquadStatus(SquadStatus::Surplus);
    // An offer mail for this player is already waiting. It is posted before the count is taken, so
    // any growth afterwards could only come from a new search for buyers.
    MailManager::AddMail(MailType::TransferOfferReceived1, "Club 2", 7, 0, -1, &player);
    const size_t before = PostedMails().size();
    ASSERT_TRUE(listing.SetPlayer(&player, 0));
    listing.Open();
    listing.OnOfferToClubs();
    ASSERT_EQ(Warnings().size(), 1u);
    // The user still gets the ordinary confirmation; only the unchanged mail count shows that the
    // search was skipped.
    EXPECT_EQ(Warnings().front().text, "E_LoanAccepted");
    EXPECT_EQ(PostedMails().size(), before) << "no buyer was sought";
}

// A player on loan showed "listed" and sought buyers while the listing itself did nothing.
TEST_F(ListingLoanAgentTest, APlayerOnLoanOrLockedIsNeitherListedNorOffered)
{
    Player& player = Ours();
    for (const int8_t state : {Player::kOnLoan, Player::kOnLoanNotForSale, Player::kNotForSale}) {
        // Back to unlisted first, because SetPlayer refuses a player in any of the three states,
        // as the last check of the loop shows.
        player._transferState = Player::kUnlisted;
        ASSERT_TRUE(listing.SetPlayer(&player, 0));
        listing.Open();
        ScreenRequests::HardReset();
        // The state changes only after the listing is open, which tests that accepting and
        // offering check it again for themselves.
        player._transferState = state;
        listing.OnAccept();
        listing.OnOfferToClubs();
        EXPECT_TRUE(listing.listedText.empty());
        EXPECT_EQ(player._transferState, state) << "nothing changed";
        // One refusal for accepting and one for offering around.
        ASSERT_EQ(Warnings().size(), 2u);
        EXPECT_EQ(Warnings().front().text, "TransferPlayerBlocked");
        EXPECT_FALSE(listing.SetPlayer(&player, 0));
    }
}

class LoanTalkTest : public ListingLoanAgentTest {
protected:
    // The contract is counted from the current game date, so a test that moves the date must do so
    // before calling this.
    Player& TheirPlayer(int daysLeft)
    {
        Player& player = *Other(1)._squad._allPlayers.front();
        player.SetContract(DateManager::gameDate.AddYears(-1), DateManager::gameDate.AddDays(daysLeft));
        return player;
    }
    LoanTalk talk;
};

// Under 366 days left makes him unwanted, more makes him a prospect. An unwanted player can be
// recalled or bought under each option offered, but gets a second option only in October. A
// prospect has two options in both months, and only the second can be recalled.
TEST_F(LoanTalkTest, TheTermsFollowTheLoanTypeAndTheMonth)
{
    struct Case {
        int month;
        int daysLeft;
        bool secondOption;
        bool recall1, buy1, recall2, buy2;
    };
    const Case cases[] = {
        {1, 200, false, true, true, false, false},
        {10, 200, true, true, true, true, true},
        {1, 800, true, false, false, true, false},
        {10, 800, true, false, false, true, false},
    };
    // One talk serves all four rows, so the terms must be rebuilt each time: the second row allows
    // buying under the first option and the third must not.
    for (const Case& c : cases) {
        DateManager::SetDate(host::Date(2021, c.month, 10));
        Player& player = TheirPlayer(c.daysLeft);
        ASSERT_TRUE(talk.SetPlayer(&player));
        talk.Open();
        talk.SetState(LoanState::showOffers);
        // Month and days are packed into one number for the failure message: October with 800 days
        // reads 10800.
        SCOPED_TRACE(c.month * 1000 + c.daysLeft);
        const bool unwanted = c.daysLeft < 366;
        EXPECT_EQ(talk.GetLoanType(), unwanted ? LoanTalk::PlayerLoanType::unwanted : LoanTalk::PlayerLoanType::prospect);
        EXPECT_TRUE(talk.option1.offered);
        EXPECT_EQ(talk.option2.offered, c.secondOption);
        EXPECT_EQ(talk.option1.canRecall, c.recall1);
        EXPECT_EQ(talk.option1.canBuy, c.buy1);
        // Without a second option its remaining fields mean nothing and are not compared.
        if (!c.secondOption) continue;
        EXPECT_EQ(talk.option2.canRecall, c.recall2);
        EXPECT_EQ(talk.option2.canBuy, c.buy2);
        EXPECT_GE(talk.option2.wage, talk.option1.wage);
        // The unwanted branch is reached only by the October row, as the January one has already
        // been skipped. For a prospect the date depends on the month.
        const host::Date expected = unwanted ? host::Date(2021, 12, 31)
                                    : c.month == 1 ? DateManager::GetEndOfSeasonDate()
                                                   : AgentTerms::GetLoanEndDate(3);
        EXPECT_EQ(talk.option2.expiry, expected);
        EXPECT_EQ(talk.option1.expiry, unwanted ? DateManager::GetEndOfSeasonDate() : AgentTerms::GetLoanEndDate(1));
    }
}

TEST_F(LoanTalkTest, TheClubsManagerSpeaksOrItsAssistantWhileThePostIsVacant)
{
    Player& player = TheirPlayer(800);
    // Only the user's club starts with a manager, so the post at this club is vacant until one is
    // added below.
    const Staff& assistant = AddStaff(Other(1), StaffType::AssistantManager, 50);
    ASSERT_TRUE(talk.SetPlayer(&player));
    talk.Open();
    EXPECT_EQ(talk.managersName, assistant._name) << "not the vacant post's caretaker";
    const Staff& manager = AddStaff(Other(1), StaffType::Manager, 55);
    // Reopened so that the speaker is chosen again with the post now filled.
    talk.Open();
    EXPECT_EQ(talk.managersName, manager._name);
}

TEST_F(LoanTalkTest, TheIntroIsTypedThenTheOffersFollowAndAnAcceptedOptionBorrowsHim)
{
    Player& player = TheirPlayer(800);
    ASSERT_TRUE(talk.SetPlayer(&player));
    talk.Open();
    ASSERT_EQ(talk.negState, LoanState::intro);
    EXPECT_FALSE(talk.managersName.empty()) << "the club's manager speaks";
    // A text of known length replaces the intro, which makes the typing time predictable whatever
    // names the real text holds.
    talk.speech.Start(std::string(100, 'x'));
    talk.Update(1.5f);
    EXPECT_TRUE(talk.speech.Typed());
    // The pause after typing is two seconds: 1.99 is just short of it, and the next 0.02 brings it
    // to 2.01 and moves on to the offers.
    talk.Update(1.99f);
    EXPECT_EQ(talk.negState, LoanState::intro);
    talk.Update(0.02f);
    ASSERT_EQ(talk.negState, LoanState::showOffers);

    int raised = 0;
    // The event is static and the handler refers to a local counter, so it has to be unsubscribed
    // before the test ends.
    const auto token = LoanTalk::OnLoanAgreed.Subscribe([&raised] { ++raised; });
    // Read before accepting, to be compared with the wage he has after the move.
    const int32_t wage = talk.option2.wage;
    talk.OnAcceptOption2();
    LoanTalk::OnLoanAgreed.Unsubscribe(token);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(talk.negState, LoanState::loanAgreed);
    EXPECT_EQ(player.GetClub(), myClub);
    EXPECT_TRUE(player.IsOnLoan());
    EXPECT_EQ(player._wage(), wage);
    talk.Update(10.0f);
    EXPECT_TRUE(talk.dismissed);
}

class AgentChoiceTest : public ListingLoanAgentTest {
protected:
    AgentChoice choice;
};

TEST_F(AgentChoiceTest, TheCurrentAgentIsDisabledAndAnotherIsBoughtWithCoins)
{
    user().SetAgent(1);
    // Enough for one purchase but not two: agent 2 costs 3000 and leaves 9000, which is short of
    // the 10000 for agent 0.
    user()._coins = 12000;
    choice.Open();
    for (int agent = 0; agent < Utils::AgentCount; ++agent)
        EXPECT_EQ(choice.slots[static_cast<size_t>(agent)].enabled, agent != 1) << agent;
    EXPECT_EQ(choice.slots[0].name, "T.Marlowe");
    EXPECT_EQ(choice.slots[0].cost, "10,000");

    int changed = 0;
    const auto token = AgentChoice::AgentChangedEvent.Subscribe([&changed] { ++changed; });
    choice.OnAgentSelected(1);
    EXPECT_EQ(user()._coins, 12000) << "his own agent is not bought again";
    choice.OnAgentSelected(2);
    EXPECT_EQ(user().GetAgent(), 2);
    EXPECT_EQ(user()._coins, 9000);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(choice.dismissed);

    // The successful purchase dismissed the screen, so it is opened again before the failing one.
    choice.Open();
    choice.OnAgentSelected(0);
    AgentChoice::AgentChangedEvent.Unsubscribe(token);
    EXPECT_EQ(user().GetAgent(), 2) << "too few coins keep the agent";
    EXPECT_EQ(user()._coins, 9000);
    EXPECT_FALSE(choice.dismissed);
    const auto panels = ScreenRequests::RecordedOf<ScreenRequest::ShowPanel>();
    // Exactly one panel: neither picking his own agent nor the paid change may send the user to
    // buy coins.
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels.front().panel, ScreenRequest::Panel::BuyCoins);
    EXPECT_TRUE(panels.front().flag);
}

TEST_F(AgentChoiceTest, AnIndexOutsideTheFourHiresTheAgentItPaysForAndKeepsHimAfterLoading)
{
    user()._coins = 6000;
    // Index 9 is taken as the last agent, and the price has to be that same agent's, so that what
    // is paid for is what is hired.
    ASSERT_TRUE(StoreManager::HireAgent(9));
    EXPECT_EQ(user().GetAgent(), Utils::AgentCount - 1);
    EXPECT_EQ(user()._coins, 6000 - Utils::GetAgentCost(Utils::AgentCount - 1));
    TRVUser read;
    // A round trip through the save format followed by the repair step, which must not mistake the
    // stored agent for a damaged value.
    read.Deserialize(user().Serialize(), SaveVersion::kCurrent);
    AfterLoad::RepairUser(read);
    EXPECT_EQ(read.GetAgent(), Utils::AgentCount - 1) << "the paid agent survives a reload";
    AgentChoice choice;
    // Again 9 means the last agent, who is now the current one, so no coins may be taken.
    choice.OnAgentSelected(9);
    EXPECT_EQ(user()._coins, 6000 - Utils::GetAgentCost(Utils::AgentCount - 1)) << "he is not bought twice";
}

} // namespace
