// The contract talk with an agent: the years he accepts, his package against the offer, his
// verdicts, his counter-offers, and what a deal does to the books, the squads and the mailbox.
#include "MarketWorld.h"

#include "markets/negotiation/AgentTerms.h"
#include "markets/negotiation/ContractTalk.h"
#include "messages/Newspaper.h"
#include "model/MoneyValue.h"
#include "model/ScreenRequests.h"

#include <gtest/gtest.h>

namespace {

using State = ContractTalk::WageOfferState;
using Response = ContractTalk::FreeAgentBidResponse;
using Quality = ContractTalk::OfferQuality;

// gtest builds a new fixture for each test, so the talk itself starts fresh. The transfer markets,
// the mail queues, the recorded screen requests and the agents' confidence are static and outlive
// a test, which is why SetUp and several table rows reset them by hand.
class ContractTalkTest : public MarketWorld {
protected:
    void SetUp() override
    {
        // The base world has to stand first, because the club's rating is read from myClub three
        // lines further on. Most expectations below are written relative to that rating, so they
        // hold whatever rating the seeded club gets.
        MarketWorld::SetUp();
        ScreenRequests::HardReset();
        rating = myClub->GetClubRating();
        Utils::ResetAllAgentsConfidenceInYou();
    }

    Player& FreeAgent(float overall, int age = 26) { return MakePlayer(nullptr, PlayingPosition::CM, overall, age); }
    Player& Ours(size_t i = 0) { return *myClub->_squad._allPlayers.at(i); }

    // Puts the person on the table and then lets Open work out the agent's terms. ASSERT_TRUE
    // leaves only this helper when it fails: the calling test runs on with a talk that was not
    // opened, so look for this failure first when several appear together.
    void Open(Player& player)
    {
        ASSERT_TRUE(talk.SetPlayer(&player, -1));
        talk.Open();
    }

    // A package the test knows: a minimum wage of 10,000 and one year asks 8,500 a week, 442,000
    // in wages and a fee of 44,000, 486,000 in all.
    void KnownDemands(int32_t offeredWage, int32_t offeredFee)
    {
        // Call this after Open, which works out a wage demand and a desired range of its own;
        // these lines overwrite them. The yearly wages are 8,500 x 52 = 442,000. Ending in
        // makeInitialOffer skips the intro, so the next OnAccept counts as the submission of a
        // first offer.
        talk.agentMinimumWage = 10000;
        talk.agentDemands = 10000;
        talk.term = 1;
        talk.minDesiredTerm = 1;
        talk.maxDesiredTerm = 5;
        talk.wage = offeredWage;
        talk.signingOnFeeAmount = offeredFee;
        talk.currentState = State::makeInitialOffer;
    }
    // Wages of 442,000 plus the fee of 44,000. It holds only for the minimum wage and the one-year
    // term that KnownDemands sets, so a change there has to be carried over here.
    static constexpr int64_t kDemanded = 486000;

    // A staff member at his club's post.
    Staff& Employ(Club& club, StaffType role, int staffRating)
    {
        // AddStaff creates the record and SetClub ties him to the club. Afterwards the club's
        // GetStaffMember returns him for that role, which the tests that go through SetStaffType
        // rely on to find him.
        Staff& member = AddStaff(club, role, staffRating);
        member.SetClub(&club);
        return member;
    }

    float Confidence(const Player& player) const { return Utils::GetAgentConfidenceInYou(player); }

    ContractTalk talk;
    int rating = 0;
};

TEST_F(ContractTalkTest, ThePackageMeasuresTheOfferAgainstTheAgentsDemand)
{
    Player& player = FreeAgent(50);
    Open(player);
    // A wage of zero leaves the signing fee as the whole offer. The rows below can then hit a
    // total to the single unit by setting nothing but the fee.
    KnownDemands(0, 0);
    const ContractTalk::Package package = talk.GetPackage();
    EXPECT_EQ(package.demandedWage, 8500);
    EXPECT_EQ(package.demandedPay, 442000);
    EXPECT_EQ(package.demandedFee, 44000);
    EXPECT_EQ(package.demanded, kDemanded);

    struct Case {
        int64_t offered;
        Quality expected;
    };
    // Each pair of rows stands on both sides of a limit. Three quarters of 486,000 is 364,500 and
    // nine tenths is 437,400: 364,499 is awful, 364,500 failed, 437,399 still failed, 437,400
    // close, and only the whole 486,000 is full.
    const Case cases[] = {
        {kDemanded * 3 / 4 - 1, Quality::Awful},  {kDemanded * 3 / 4, Quality::Failed},
        {kDemanded * 9 / 10 - 1, Quality::Failed}, {kDemanded * 9 / 10, Quality::Close},
        {kDemanded - 1, Quality::Close},           {kDemanded, Quality::Full},
    };
    for (const Case& c : cases) {
        talk.signingOnFeeAmount = static_cast<int32_t>(c.offered);
        EXPECT_EQ(talk.GetOfferQuality(), c.expected) << c.offered;
    }
}

TEST_F(ContractTalkTest, APlayersDesiredYearsFollowHisAgeRatingAndClub)
{
    struct Case {
        const char* what;
        int age;
        int overall;
        int potentialAboveR;
        int where;  // 0 free agent, 1 another club, 2 academy youth
        int min;
        int max;
    };
    // The rows change one thing at a time around a limit. At 32, one point above the club's rating
    // lifts the minimum from 1 to 2 years; at 20, a potential of R + 5 instead of R + 4 cuts the
    // maximum from 5 years to 3.
    const Case cases[] = {
        {"32 and above R", 32, rating + 1, 0, 0, 2, 5},
        {"32 at R", 32, rating, 0, 0, 1, 5},
        {"another club", 26, rating, 0, 1, 2, 5},
        {"a scholar", 17, rating - 20, 10, 2, 1, 2},
        {"20 at potential R + 4", 20, rating - 10, 4, 0, 1, 5},
        {"20 at potential R + 5", 20, rating - 10, 5, 0, 1, 3},
        {"21 whatever his rating", 21, rating - 10, 10, 0, 1, 5},
        {"22 below R", 22, rating - 1, 0, 0, 1, 3},
    };
    for (const Case& c : cases) {
        TransferMarket::HardReset();
        // The extra 0.2 shows that the fraction of a rating does not count. The row "32 at R" has
        // an overall of R + 0.2 and still gets the range of a player at R, not that of one above
        // it.
        Player& player = MakePlayer(c.where == 1 ? &Other(1) : nullptr, PlayingPosition::CM, c.overall + 0.2f, c.age);
        player._potential = static_cast<float>(rating + c.potentialAboveR);
        if (c.where == 2) player._clubID = -10;
        // Another club's player can be set only once his club has agreed a fee, so the accepted
        // bid has to be booked before Open. The reset at the top of the loop removes the bid of an
        // earlier row.
        if (c.where == 1) TransferMarket::PlayerTransferBidMade(player, 100000, true, true);
        Open(player);
        EXPECT_EQ(talk.minDesiredTerm, c.min) << c.what;
        EXPECT_EQ(talk.maxDesiredTerm, c.max) << c.what;
    }
}

TEST_F(ContractTalkTest, AStaffMembersDesiredYearsFollowHisRatingAndPersonality)
{
    struct Case {
        const char* what;
        StaffType role;
        int aboveR;
        int personality;
        bool promoted;
        int min;
        int max;
    };
    // The steps are narrow on purpose. At R + 5 a personality of 3 asks for 3 to 5 years while 4
    // asks for 1 to 3, and the higher minimum of 2 years shows at R - 3 but is gone again at R -
    // 4.
    const Case cases[] = {
        {"the promoted assistant", StaffType::AssistantManager, 10, 5, true, 1, 1},
        {"R + 8", StaffType::Coach, 8, 5, false, 1, 4},
        {"R + 5, personality 3", StaffType::Coach, 5, 3, false, 3, 5},
        {"R + 5, personality 4", StaffType::Coach, 5, 4, false, 1, 3},
        {"R - 3", StaffType::Coach, -3, 5, false, 2, 5},
        {"R", StaffType::Coach, 0, 5, false, 1, 5},
        {"R - 4", StaffType::Coach, -4, 5, false, 1, 5},
    };
    for (const Case& c : cases) {
        Staff& member = Employ(*myClub, c.role, rating + c.aboveR);
        member._personality = static_cast<int8_t>(c.personality);
        member.SetContract(DateManager::gameDate.AddYears(-1), DateManager::gameDate.AddYears(1));
        member._wage(3000);
        // The flag lives in the user's data and not in the talk, so each row writes it. Without
        // the write of false, the first row's promotion would hold the later rows to a longest
        // term of one year as well.
        user().userMessageData.PromotedAssistantManagerToManager = c.promoted;
        // Only the role is named here, and the talk takes the person from the user's own post. The
        // member therefore has to be employed, and his contract and personality set, before this
        // call and Open.
        talk.SetStaffType(c.role);
        talk.Open();
        EXPECT_EQ(talk.minDesiredTerm, c.min) << c.what;
        EXPECT_EQ(talk.maxDesiredTerm, c.max) << c.what;
        EXPECT_EQ(talk.maxTerm, c.promoted ? 1 : 5) << c.what;
    }
}

TEST_F(ContractTalkTest, ANewPlayersVerdictsRowByRow)
{
    struct Case {
        const char* what;
        int32_t wage;
        int32_t fee;
        int term;
        bool otherBids;
        Response verdict;
        State next;
        float confidenceChange;
    };
    // With 486,000 demanded, 0 and 300,000 is awful. 4,000 a week and 200,000 make 408,000, and
    // 7,000 with 10,000 make 374,000: both failed, the first weak in the wage (4,000 of 8,500),
    // the second in the fee (10,000 of 44,000). 8,000 with 30,000 makes 446,000, which is close.
    // The two term rows carry a full package, so that only the years can spoil them.
    const Case cases[] = {
        {"awful", 0, 300000, 1, false, Response::RejectOffer, State::ultimatum, -40},
        {"awful among bids", 0, 300000, 1, true, Response::RejectOfferForOtherBids, State::consideringBids, -40},
        {"failed, the wage weaker", 4000, 200000, 1, false, Response::ImproveWageOffer, State::improveWageOffer, -10},
        {"failed, the fee weaker", 7000, 10000, 1, false, Response::ImproveSignOnFeeOffer, State::improveSignOnFeeOffer, -10},
        {"failed among bids", 7000, 10000, 1, true, Response::RejectOfferForOtherBids, State::consideringBids, -10},
        {"close", 8000, 30000, 1, false, Response::FinalOffer, State::finalOffer, 0},
        {"close among bids", 8000, 30000, 1, true, Response::ConsideringOffer, State::consideringBids, 0},
        {"full among bids", 8500, 44000, 1, true, Response::ConsideringOffer, State::consideringBids, 0},
        {"too short", 8500, 44000, 0, false, Response::TermTooShort, State::increaseTerm, 0},
        {"too long", 8500, 44000, 6, false, Response::TermTooLong, State::decreaseTerm, 0},
        {"full", 8500, 44000, 1, false, Response::AcceptOffer, State::feeAgreed, 40},
    };
    for (const Case& c : cases) {
        TransferMarket::HardReset();
        EmptyMessageQueues();
        Utils::ResetAllAgentsConfidenceInYou();
        Player& player = FreeAgent(40);
        // The rival's offer is in the market before the talk opens, as it would be in play. It
        // also comes first in the offer list, which the check of the list's last entry further
        // down depends on.
        if (c.otherBids) TransferMarket::MakeOffer(player, Offer(Other(1), 3000));
        Open(player);
        KnownDemands(c.wage, c.fee);
        // The years: 0 stands for below his range, 6 for above it.
        if (c.term == 0) talk.minDesiredTerm = 2;
        // The term itself stays at one year and the range is moved instead. A longer term would
        // change the wages demanded, and the package would no longer be the known 486,000.
        if (c.term == 6) talk.maxDesiredTerm = 0;
        const float before = Confidence(player);
        talk.OnAccept();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(talk.lastVerdict, c.verdict);
        EXPECT_EQ(talk.currentState, c.next);
        // Confidence stops at 100, so the gain of 40 may come out smaller: from 70 it would be 30.
        // The losses are compared in full.
        EXPECT_FLOAT_EQ(Confidence(player) - before, std::min(c.confidenceChange, 100.0f - before));
        EXPECT_EQ(TransferMarket::offersMadeToday, 1);
        // Starting at none lets a bid that has been cleared read as none after the call below,
        // whatever the call leaves in the variable.
        PlayerBidState bid = PlayerBidState::none;
        TransferMarket::IsPlayerBidOpen(player, bid);
        if (c.next == State::feeAgreed) {
            EXPECT_EQ(player.GetClub(), myClub);
            EXPECT_EQ(player._wage(), 8500);
            EXPECT_EQ(MailsOf(MailType::NewContractOfferConfirmed).size(), 1u);
            EXPECT_EQ(bid, PlayerBidState::none) << "the bid is cleared";
        } else {
            EXPECT_EQ(player.GetClub(), nullptr);
            EXPECT_EQ(bid, PlayerBidState::wagesProposed);
        }
        // The user's offer joins the market's list only when the agent goes off to consider bids.
        // In the other rows there may be no list for the player at all, hence the null check
        // before the last entry is read.
        const auto found = TransferMarket::s_activeOffers.find(player._pID);
        const PlayerOfferList* offers = found == TransferMarket::s_activeOffers.end() ? nullptr : &found->second;
        const bool placed = offers && offers->offers.back()._clubID == myClub->_clubID;
        EXPECT_EQ(placed, c.next == State::consideringBids);
        if (placed) {
            EXPECT_EQ(offers->offers.back()._wageAmount, AgentTerms::RoundWage(static_cast<float>(c.wage)));
        }
    }
}

TEST_F(ContractTalkTest, AFailedOfferToAnAgentWhoLostConfidenceGetsHisThreshold)
{
    Player& player = FreeAgent(40);
    Utils::SetAgentConfidenceInYou(player, 45);
    Open(player);
    // This is the same package of 374,000 that makes an agent at the usual confidence ask for a
    // better fee. The confidence of 45 is the one difference, and it turns the answer into an
    // ultimatum.
    KnownDemands(7000, 10000);
    talk.OnAccept();
    EXPECT_EQ(talk.lastVerdict, Response::RejectOfferThreshold);
    EXPECT_EQ(talk.currentState, State::ultimatumThreshold);
    // The threshold wage starts from the agent's demand of 10,000 and not from the 8,500 of the
    // package. The fee is then a tenth of the wages over the term: a wage of 10,000 for one year
    // gives 52,000 before rounding.
    EXPECT_EQ(talk.wage, AgentTerms::RoundWage(static_cast<float>(ToMoney(Utils::RoundToSignificantFigure(10000)))));
    EXPECT_EQ(talk.signingOnFeeAmount, ToMoney(Utils::RoundToSignificantFigure(talk.wage * talk.term * 52 * 0.1)));
}

TEST_F(ContractTalkTest, OnlyASubmissionFromTheFirstOfferIsRecordedAndCounted)
{
    Player& player = FreeAgent(40);
    Open(player);
    KnownDemands(4000, 200000);
    // KnownDemands has just set the first-offer state, so it is moved on by hand. The package of
    // 408,000 is judged again, but neither the day's count nor the open bid is touched from here.
    talk.currentState = State::improveWageOffer;
    talk.OnAccept();
    EXPECT_EQ(TransferMarket::offersMadeToday, 0);
    PlayerBidState bid = PlayerBidState::none;
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(player, bid));
}

TEST_F(ContractTalkTest, AStaffMembersCloseOfferAmongOtherBidsIsRejectedForThemAndARoleFilledIsWarned)
{
    Staff& coach = AddStaff(*myClub, StaffType::Coach, 50);
    coach._clubID = Club::FREE_AGENT;
    // AddStaff has put the coach in the user's post. Emptying the post and taking his club away
    // makes him a free agent and leaves the role open, otherwise the offer below would meet a
    // filled position.
    myClub->_staffController->SetStaffMember(StaffType::Coach, nullptr);
    coach.SetClub(nullptr);
    auto rival = std::make_shared<StaffTransferOffer>();
    rival->_club = &Other(1);
    rival->_clubID = Other(1)._clubID;
    rival->_wageAmount = 2000;
    StaffTransferMarket::MakeOffer(coach, rival);
    ASSERT_TRUE(talk.SetStaffMember(&coach, 0));
    talk.Open();
    EXPECT_EQ(talk.currentState, State::otherBidsIntro);
    // The package is 446,000, a close one. A player with other bids would go away to consider it,
    // while a staff member turns it down for the others.
    KnownDemands(8000, 30000);
    talk.OnAccept();
    EXPECT_EQ(talk.lastVerdict, Response::RejectOfferForOtherBids);
    EXPECT_EQ(talk.currentState, State::consideringBids);

    // The post is filled while the talk is still open. Even the full package that follows is then
    // stopped by the warning, and the coach stays without a club.
    Staff& holder = Employ(*myClub, StaffType::Coach, 50);
    ASSERT_EQ(myClub->GetStaffMember(StaffType::Coach), &holder);
    KnownDemands(8500, 44000);
    talk.OnAccept();
    EXPECT_EQ(talk.lastVerdict, Response::StaffPositionFilled);
    EXPECT_EQ(talk.currentState, State::makeInitialOffer) << "the dialogue stays";
    const auto warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back().title, "The_Board");
    EXPECT_EQ(coach.GetClub(), nullptr);
}

TEST_F(ContractTalkTest, TheFinalOfferMeetsTheUserAboveTheDemandAndAlwaysRaisesAShortfall)
{
    struct Case {
        const char* what;
        int32_t wage;
        int32_t fee;
        int32_t expected;
    };
    const Case cases[] = {
        // 8,000 is 500 below the demand of 8,500: the agent asks 500 above it, which covers the package.
        {"mirrored", 8000, 30000, 9000},
        // Above the demand the wage stays; the shortfall of 18,000 is 346 a week, rounded to 9,500.
        {"above the demand", 9000, 0, 9500},
        // A shortfall of 100 rounds back to 9,000: one step more.
        {"rounding back", 9000, 17900, 9500},
    };
    for (const Case& c : cases) {
        Player& player = FreeAgent(40);
        Open(player);
        KnownDemands(c.wage, c.fee);
        // All three packages must lie in the close band for the agent to make a final offer:
        // 446,000, 468,000 and 485,900 are each at least 437,400 and short of 486,000.
        talk.OnAccept();
        SCOPED_TRACE(c.what);
        ASSERT_EQ(talk.currentState, State::finalOffer);
        EXPECT_EQ(talk.wage, c.expected);
        EXPECT_EQ(talk.signingOnFeeAmount, c.fee) << "the fee does not change";
        // The final offer can be taken or left but no longer adjusted, so the buttons that change
        // the amounts go and the way back becomes pulling out of the talks.
        EXPECT_FALSE(talk.adjustButtonsShown);
        EXPECT_EQ(talk.backButtonKey, "PullOut");
    }
}

TEST_F(ContractTalkTest, DecliningTheFinalOfferCostsConfidenceAndAcceptingItSigns)
{
    Player& player = FreeAgent(40);
    Open(player);
    KnownDemands(8000, 30000);
    talk.OnAccept();
    ASSERT_EQ(talk.currentState, State::finalOffer);
    const float before = Confidence(player);
    talk.OnDecline();
    EXPECT_TRUE(talk.dismissed);
    EXPECT_FLOAT_EQ(Confidence(player), before - 40);

    // The same talk is opened again for the same player, whose agent is now 40 points less
    // confident. The close package still earns a final offer, so the refusal has not closed the
    // door on him.
    Open(player);
    KnownDemands(8000, 30000);
    talk.OnAccept();
    ASSERT_EQ(talk.currentState, State::finalOffer);
    // The first accept brought the final offer and this one signs at its raised wage of 9,000. A
    // further accept, once the fee is agreed, does nothing but ask for the home screen.
    talk.OnAccept();
    EXPECT_EQ(talk.currentState, State::feeAgreed);
    EXPECT_EQ(player.GetClub(), myClub);
    EXPECT_EQ(player._wage(), 9000);
    talk.OnAccept();
    EXPECT_TRUE(talk.homeScreenRequested);
}

TEST_F(ContractTalkTest, TheFeeButtonsStayBetweenHalfAndTwiceTheStartingFee)
{
    Player& player = FreeAgent(40);
    Open(player);
    const int32_t start = talk.startingSigningOnFee;
    ASSERT_GT(start, 0);
    // A hundred steps are more than the range holds, so the loop ends at the limit. Going down,
    // the fee lands exactly on the minimum.
    for (int i = 0; i < 100; ++i) talk.DecreaseSigningFee();
    EXPECT_EQ(talk.signingOnFeeAmount, talk.GetMinSigningOnFee());
    talk.DecreaseSigningFee();
    EXPECT_EQ(talk.signingOnFeeAmount, talk.GetMinSigningOnFee()) << "down at the minimum stays";
    for (int i = 0; i < 100; ++i) talk.IncreaseSigningFee();
    // Going up, a step that would pass the maximum is not taken at all. The highest fee that can
    // be reached may therefore lie a little below twice the starting fee, which is why this is not
    // a check for equality.
    EXPECT_LE(talk.signingOnFeeAmount, talk.GetMaxSigningOnFee());
    const int32_t top = talk.signingOnFeeAmount;
    talk.IncreaseSigningFee();
    EXPECT_EQ(talk.signingOnFeeAmount, top) << "a step past twice does nothing";
    for (int i = 0; i < 10; ++i) talk.IncreaseTerm();
    EXPECT_EQ(talk.term, 5);
    for (int i = 0; i < 10; ++i) talk.DecreaseTerm();
    EXPECT_EQ(talk.term, 1);
    for (int i = 0; i < 100; ++i) talk.DecreaseWage();
    EXPECT_EQ(talk.wage, talk.minWage);
    EXPECT_GE(talk.wage, 0);
    for (int i = 0; i < 300; ++i) talk.IncreaseWage();
    EXPECT_EQ(talk.wage, talk.maxWage);
}

TEST_F(ContractTalkTest, InJuneARenewalAndANewStaffContractMeetDifferentBoardLimits)
{
    DateManager::SetDate(host::Date(2021, 6, 15));
    FinanceController& finance = myClub->GetFinanceController();
    const float margin = myClub->GetBudgetMargin();
    // The budget set below needs room between the two limits. Dividing the bill by 1 + margin +
    // 0.04 keeps it under 1.5 times the budget only while the margin is below 0.46. With a margin
    // of 0.2 the weekly budget is bill / 1.24, so the limits are about 0.97 and 1.21 times the
    // bill.
    ASSERT_LT(margin, 0.45f);
    // A weekly budget that the bill plus a 3,000 wage passes at 1.5 times but not at 1 + margin.
    const int64_t bill = finance.GetTotalWageBill(true) + 3000;
    finance._wageBudget = static_cast<int32_t>(bill / (1.0 + margin + 0.04) * 52);
    ASSERT_GT(bill, (1.0 + margin) * finance.GetWeeklyWageBudget());
    ASSERT_LT(bill, 1.5 * finance.GetWeeklyWageBudget());

    Staff free;
    free._staffID = 900;
    free._position = StaffType::Physiotherapist;
    free._clubID = Club::FREE_AGENT;
    ASSERT_TRUE(talk.SetStaffMember(&free, 0));
    talk.Open();
    // 3,000 a week without a fee is 156,000, an awful offer. The agent turns it down and nobody is
    // hired, so the wage bill is the same when the renewal below is tried.
    KnownDemands(3000, 0);
    talk.OnAccept();
    EXPECT_NE(talk.lastVerdict, Response::BoardBlockOffer) << "a new contract in June: 1.5";

    Staff& physio = Employ(*myClub, StaffType::Physiotherapist, 40);
    physio.SetContract(DateManager::gameDate.AddYears(-1), DateManager::gameDate.AddDays(20));
    // His wage of zero keeps the bill at the figure worked out above, so the 3,000 offered is
    // again all that is added. The same awful package now ends with the board's mail, which shows
    // that the board is asked before the agent gives his verdict.
    physio._wage(0);
    finance._wageBudget = static_cast<int32_t>(bill / (1.0 + margin + 0.04) * 52);
    EmptyMessageQueues();
    talk.SetStaffType(StaffType::Physiotherapist);
    talk.Open();
    KnownDemands(3000, 0);
    talk.OnAccept();
    EXPECT_TRUE(talk.dismissed) << "a renewal: 1 + margin";
    EXPECT_EQ(MailsOf(MailType::BoardBlocksContractBudget).size(), 1u);
    EXPECT_EQ(physio._wage(), 0) << "nothing of him changes";
}

TEST_F(ContractTalkTest, ARenewalAtTheSameWagePassesTheBoardWithinTheLimitAndExtendsTheContract)
{
    FinanceController& finance = myClub->GetFinanceController();
    Player& player = Ours();
    player._overall = static_cast<float>(rating + 6);
    const host::Date end = player.GetContractExpiry();
    // The bill exactly at the limit: the same wage adds nothing.
    finance._wageBudget = static_cast<int32_t>(finance.GetTotalWageBill(true) / (1.0 + myClub->GetBudgetMargin()) * 52) + 520;
    Open(player);
    EXPECT_TRUE(talk.IsRenewal());
    EXPECT_EQ(talk.titleKey, "ContractExtensionOffer");
    const int32_t current = player._wage();
    talk.minDesiredTerm = 1;
    talk.maxDesiredTerm = 5;
    talk.term = 2;
    // With the agent's minimum at half the present wage, the same wage is good enough for him.
    // That leaves the board's limit as the thing that could still stop the renewal.
    talk.agentMinimumWage = current / 2;
    talk.wage = current;
    talk.currentState = State::makeInitialOffer;
    talk.OnAccept();
    ASSERT_EQ(talk.currentState, State::feeAgreed);
    // A renewal counts from the old end of the contract and not from today. A contract to 2023
    // renewed by two years ends in 2025, and the talk must go on showing 2025 after signing, not
    // 2027.
    EXPECT_EQ(player.GetContractExpiry(), end.AddYears(2));
    EXPECT_EQ(talk.GetExpiryDate(), end.AddYears(2)) << "the signed end, not the term added once more";
    ASSERT_EQ(MailsOf(MailType::ContractRenewalAccepted).size(), 1u);
    EXPECT_EQ(MailsOf(MailType::ContractRenewalAccepted).front().value1, 2);
    const std::vector<NewspaperData>* pending = Newspaper::Pending(false);
    ASSERT_NE(pending, nullptr);
    ASSERT_FALSE(pending->empty());
    EXPECT_EQ(pending->back().PendingNewsPaperHeadline, static_cast<int32_t>(NewsPaperHeadline::MajorRenewalPlayer));
}

TEST_F(ContractTalkTest, ALoanedOutPlayersNewExpiryIsHisContractsEndPlusTheTerm)
{
    Player& player = Ours();
    // The loan takes both calls: the user's club lends him out and the other club takes him in. He
    // then plays elsewhere but is still under the user's contract, so the talk has to treat him as
    // a renewal.
    myClub->_squadController->LoanOutPlayer(&player, 1000);
    Other(1)._squadController->Loan(&player, 1000, false, false, 6);
    ASSERT_TRUE(myClub->_squadController->IsLoanedOutFromThisClub(&player));
    Open(player);
    EXPECT_TRUE(talk.IsRenewal());
    talk.term = 3;
    EXPECT_EQ(talk.GetExpiryDate(), player.GetContractExpiry().AddYears(3));

    Player& free = FreeAgent(40);
    Open(free);
    talk.term = 2;
    // A free agent has no contract to extend. His years run from the current season's date to 1
    // July: two years agreed in 2021 end on 1 July 2023.
    EXPECT_EQ(talk.GetExpiryDate(), host::Date(DateManager::gameDate.Year() + 2, 7, 1));
}

TEST_F(ContractTalkTest, AnotherClubsPlayerSignsWithHisFeeAndTheBoardBlocksByTheRightMail)
{
    Player& player = *Other(1)._squad._allPlayers.front();
    player._overall = 40;
    TransferMarket::PlayerTransferBidMade(player, 250000, true, true);
    Open(player);
    EXPECT_EQ(talk.fee, 250000);
    KnownDemands(8500, 44000);
    talk.OnAccept();
    ASSERT_EQ(talk.currentState, State::feeAgreed);
    EXPECT_EQ(player.GetClub(), myClub);
    const auto completed = MailsOf(MailType::YourTransferCompleted);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed.front().value1, 250000);

    enum class Whose { AnotherClub, FreeAgent, OursOnLoan };
    struct Case {
        Whose whose;
        MailType mail;
    };
    // Our own player out on loan is a renewal, whose block is the budget's.
    for (const Case c : {Case{Whose::AnotherClub, MailType::YourTransferBlocked},
                         Case{Whose::FreeAgent, MailType::BoardBlocksContractBudget},
                         Case{Whose::OursOnLoan, MailType::BoardBlocksContractBudget}}) {
        EmptyMessageQueues();
        Player* next = nullptr;
        if (c.whose == Whose::AnotherClub) {
            next = Other(2)._squad._allPlayers.front();
            TransferMarket::PlayerTransferBidMade(*next, 100000, true, true);
        } else if (c.whose == Whose::FreeAgent) {
            next = &FreeAgent(40);
        } else {
            next = &Ours();
            myClub->_squadController->LoanOutPlayer(next, 1000);
            Other(1)._squadController->Loan(next, 1000, false, false, 6);
            ASSERT_TRUE(myClub->_squadController->IsLoanedOutFromThisClub(next));
        }
        // Read after the loan has been arranged, because that is the club he must still be at once
        // the board has said no.
        const Club* before = next->GetClub();
        // A budget of zero makes the board refuse whatever wage the talk opened with, so
        // KnownDemands is not needed. The accept is given straight from the opening state, and the
        // block comes all the same.
        myClub->GetFinanceController()._wageBudget = 0;
        Open(*next);
        talk.OnAccept();
        EXPECT_TRUE(talk.dismissed);
        EXPECT_TRUE(talk.notice.shown);
        EXPECT_EQ(MailsOf(c.mail).size(), 1u) << static_cast<int>(c.whose);
        EXPECT_EQ(next->GetClub(), before);
    }
}

// The talks took the fee from the book whatever the bid's state: another club's player was signed
// for a refused bid's amount, or for nothing.
TEST_F(ContractTalkTest, AnotherClubsPersonNeedsAnAgreedFeeBeforeTheTalks)
{
    Player& player = *Other(1)._squad._allPlayers.front();
    // The first flag is the answer to the bid, here a refusal. An amount is on the book for him,
    // but it must not count as an agreed fee.
    TransferMarket::PlayerTransferBidMade(player, 50000, false, true);
    EXPECT_FALSE(talk.SetPlayer(&player, 0));
    EXPECT_EQ(talk.player, nullptr);
    const auto warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().title, "The_Board");
    // Going on regardless must do no harm: the talk has nobody set, so opening it and accepting
    // leaves the player at his club and posts no transfer mail.
    talk.Open();
    talk.OnAccept();
    EXPECT_EQ(player.GetClub(), &Other(1));
    EXPECT_TRUE(MailsOf(MailType::YourTransferCompleted).empty());

    Staff& coach = Employ(Other(1), StaffType::Coach, 50);
    EXPECT_FALSE(talk.SetStaffMember(&coach, 0));
    StaffTransferMarket::PlayerBidMade(coach, 20000, true);
    EXPECT_TRUE(talk.SetStaffMember(&coach, 0));
    EXPECT_EQ(talk.fee, 20000);
}

// A refused person leaves the talk as it was: the person already set, his fee and the dialogue.
TEST_F(ContractTalkTest, ARefusedPersonChangesNothingOfTheTalk)
{
    Player& agent = FreeAgent(40);
    Open(agent);
    // An odd amount that no market rule would produce, so a refused call that overwrote or cleared
    // the fee would show.
    talk.fee = 1234;
    const State before = talk.currentState;
    Player& theirs = *Other(1)._squad._allPlayers.front();
    Staff& coach = Employ(Other(1), StaffType::Coach, 50);
    EXPECT_FALSE(talk.SetPlayer(&theirs, 0));
    EXPECT_FALSE(talk.SetStaffMember(&coach, 0));
    EXPECT_EQ(talk.player, &agent);
    EXPECT_EQ(talk.staff, nullptr);
    EXPECT_EQ(talk.fee, 1234);
    EXPECT_EQ(talk.currentState, before);
}

TEST_F(ContractTalkTest, AnotherClubsStaffMemberJoinsWithTheTransferMail)
{
    Staff& coach = Employ(Other(1), StaffType::Coach, 50);
    // The user's own coach has to leave the post first, or the signing would end in the warning
    // about a filled position.
    myClub->_staffController->SetStaffMember(StaffType::Coach, nullptr);
    StaffTransferMarket::PlayerBidMade(coach, 20000, true);
    ASSERT_TRUE(talk.SetStaffMember(&coach, 0));
    talk.Open();
    KnownDemands(8500, 44000);
    talk.OnAccept();
    ASSERT_EQ(talk.currentState, State::feeAgreed);
    EXPECT_EQ(coach.GetClub(), myClub);
    EXPECT_EQ(MailsOf(MailType::StaffTransferComplete).size(), 1u);
    EXPECT_FALSE(StaffTransferMarket::HasHadBidAccepted(coach));
}

TEST_F(ContractTalkTest, TheMoraleIconFollowsTheAgentsConfidence)
{
    Player& player = FreeAgent(40);
    Open(player);
    struct Case {
        float confidence;
        int icon;
    };
    // The values sit on both sides of each limit: above 80 is icon 0, from 62 icon 1, from 42 icon
    // 2, from 22 icon 3, and 21 or less icon 4. A talk without a person shows the middle icon, 2.
    for (const Case c : {Case{81, 0}, Case{80, 1}, Case{62, 1}, Case{61, 2}, Case{42, 2}, Case{41, 3}, Case{22, 3},
                         Case{21, 4}, Case{0, 4}}) {
        Utils::SetAgentConfidenceInYou(player, c.confidence);
        EXPECT_EQ(talk.GetMoraleIndex(), c.icon) << c.confidence;
    }
    ContractTalk nobody;
    nobody.Open();
    EXPECT_EQ(nobody.GetMoraleIndex(), 2);
    EXPECT_EQ(nobody.currentState, State::agentIntro);
    nobody.OnAccept();
    EXPECT_TRUE(nobody.dismissed) << "with nobody set the board block only dismisses";
    EXPECT_TRUE(nobody.notice.shown);
    EXPECT_TRUE(PostedMails().empty());
}

TEST_F(ContractTalkTest, TheIntroGivesWayToTheOfferTwoSecondsAfterItIsTyped)
{
    Player& player = FreeAgent(40);
    Open(player);
    ASSERT_EQ(talk.currentState, State::agentIntro);
    talk.speech.Start(std::string(100, 'a'));
    // One long step finishes typing the 100 letters. The two seconds are counted after that: 1.99
    // keeps the intro, and another 0.02 brings the wait to 2.01 and the offer onto the screen.
    talk.Update(1.5f);
    EXPECT_TRUE(talk.speech.Typed());
    talk.Update(1.99f);
    EXPECT_EQ(talk.currentState, State::agentIntro);
    talk.Update(0.02f);
    EXPECT_EQ(talk.currentState, State::makeInitialOffer);
    EXPECT_TRUE(talk.adjustButtonsShown);
    EXPECT_EQ(talk.acceptButtonKey, "SubmitOffer");
}

} // namespace
