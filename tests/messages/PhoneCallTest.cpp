/*
 * Plays phone calls through from ringing to hanging up: loan requests for a player, sponsor offers
 * and the chairman's sacking. A call is opened with Start, picked up with Answer, decided with
 * Agree or Disagree, and finished with a dismissal and then Closed, while the tests read its state
 * and text after each step. ShownPopUps::inPhoneCall is shared by all calls and lets only one run
 * at a time, so tests that start several calls in a row reset it in between.
 */
#include "messages/PhoneCall.h"

#include "markets/MarketWorld.h"
#include "messages/MessageTexts.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/UserMessageData.h"
#include "simulation/SponsorshipManager.h"

#include "support/FixedDraws.h"

#include <gtest/gtest.h>

namespace {

using Type = PhoneCall::Type;
using LoanState = PhoneCall::LoanState;
using SponsorState = PhoneCall::SponsorState;
using MT = Mail::MailType;

class PhoneCallTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // Returning the key itself lets the tests compare text keys and stay independent of the
        // wording.
        MessageTexts::Localise = [](const std::string& key) { return key; };
        ShownPopUps::HardReset();
        StartCareer(user(), myClub);
        GameController::Instance->_myClub = myClub;
        borrower = clubs[1];
        caller = &AddStaff(*borrower, StaffType::Manager, 60);
        caller->_currentClub = borrower;
        // The last squad player is the one asked for; AvailablePlayers takes others away and keeps
        // this one.
        player = myClub->_squad._allPlayers.back();
        player->_wage(2000);
        player->SetSquadStatus(SquadStatus::Reserves);
        commercial = &AddStaff(*myClub, StaffType::CommercialManager, 60);
        commercial->_currentClub = myClub;
    }

    void TearDown() override
    {
        // A failed ASSERT leaves a test early, with the script still pointing at a local
        // FixedDraws, so it is cleared here too.
        host::Random::SetScript(nullptr);
        MessageTexts::Localise = nullptr;
        GameController::Instance = nullptr;
        MarketWorld::TearDown();
    }

    // The fee starts at fee, rises by step with each refusal, and the caller gives up once it
    // passes most.
    ScreenRequest::PhoneCall LoanRequest(int32_t month, int32_t fee, int32_t step, int32_t most) const
    {
        return {static_cast<int32_t>(Type::NegotateLoan), caller->_staffID, player->_pID, -1, month, fee, step, most};
    }

    // The fixed 3 is the length of the contract in years, which the signing test checks. A sponsor
    // call names neither staff nor player, hence the two -1 values.
    ScreenRequest::PhoneCall SponsorRequest(int32_t offer, int32_t remaining) const
    {
        return {static_cast<int32_t>(Type::NegotiateSponsor), -1, -1, kSponsor, kShirt, offer, 3, remaining};
    }

    // The squad cut down to n players who can play.
    void AvailablePlayers(int n)
    {
        auto& squad = myClub->_squad._allPlayers;
        // Counts available players, not squad members, so it may remove more than the difference.
        // It can only shrink the squad: with n or fewer available it does nothing.
        while (myClub->_squadController->GetAvailablePlayerCount() > n) {
            // Steps over the player under negotiation when he is at the front, as the request
            // still refers to him.
            Player* extra = squad.front() == player ? squad[1] : squad.front();
            std::erase(squad, extra);
            extra->SetClub(nullptr);
        }
    }

    static constexpr int32_t kSponsor = 3;
    static constexpr int32_t kShirt = 0;
    Club* borrower = nullptr;
    Staff* caller = nullptr;
    Staff* commercial = nullptr;
    Player* player = nullptr;
    PhoneCall call;
};

TEST_F(PhoneCallTest, EachRefusalRaisesTheLoanFeeUntilTheCallerPullsOut)
{
    ASSERT_TRUE(call.Start(LoanRequest(5, 1000, 200, 1500)));
    EXPECT_TRUE(ShownPopUps::inPhoneCall);
    call.Answer();
    EXPECT_EQ(call.Text(), "Call_LoanOffer2");
    struct Step {
        int32_t fee;
        LoanState state;
        int32_t offer;
        const char* text;
    };
    // From 1000 in steps of 200 the fee becomes 1200, 1400 and 1600. The last is above the limit
    // of 1500, so the caller pulls out, though the fee and the offer number have still gone up.
    for (const Step& step : {Step{1200, LoanState::reOffer, 2, "Call_Reoffer1"}, Step{1400, LoanState::reOffer, 3, "Call_Reoffer2"},
                             Step{1600, LoanState::pullOut, 4, "Call_NoOffer"}}) {
        SCOPED_TRACE(step.fee);
        call.Disagree();
        EXPECT_EQ(call.WeeklyLoanFee(), step.fee);
        EXPECT_EQ(call.GetLoanState(), step.state);
        EXPECT_EQ(call.OfferNumber(), step.offer);
        EXPECT_EQ(call.Text(), step.text);
    }
    // True means that the call ends after this text; false, as for the ultimatum below, means that
    // it goes on.
    EXPECT_TRUE(call.DismissAfterText());
    EXPECT_FALSE(call.AgreeShown());
    EXPECT_FALSE(call.Closed()) << "an answered call is over when its window closes";
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
}

TEST_F(PhoneCallTest, TheLoanIntroCountsTheMonthsToTheLoansEnd)
{
    // Only this key gets a pattern, so that both filled values show up in the text.
    MessageTexts::Localise = [](const std::string& key) { return key == "Call_LoanOffer2" ? std::string("{0} for {1}") : key; };
    DateManager::SetDate(host::Date(2021, 9, 10));
    ASSERT_TRUE(call.Start(LoanRequest(5, 1000, 200, 1500)));
    call.Answer();
    // From September to month 5 the count wraps over the new year: 5 - 9 + 12 = 8.
    EXPECT_EQ(call.Text(), Utils::GetFormattedCurrency(int64_t(1000)) + " for 8");
}

TEST_F(PhoneCallTest, AnAgreedLoanNeedsNineteenAvailablePlayersOutsideTheManagerRole)
{
    // The first loan takes a player away: the second call finds eighteen.
    for (const bool enough : {true, false}) {
        SCOPED_TRACE(enough);
        // The loop never calls Closed(), so the phone is freed by hand for the next pass.
        ShownPopUps::HardReset();
        EmptyMessageQueues();
        AvailablePlayers(enough ? 19 : 18);
        // Chosen afresh each time, because the first pass loans the previous player out.
        // LoanRequest reads this member.
        player = myClub->_squad._allPlayers.back();
        player->_wage(2000);
        player->SetSquadStatus(SquadStatus::Reserves);
        PhoneCall loan;
        ASSERT_TRUE(loan.Start(LoanRequest(5, 1000, 200, 1500)));
        loan.Answer();
        loan.Agree();
        // The call agrees in both passes. The shortage of players shows only afterwards, in the
        // blocked mail and in the player not being on loan.
        EXPECT_EQ(loan.GetLoanState(), LoanState::loanAgreed);
        EXPECT_EQ(loan.Text(), "Call_OfferAgreed");
        EXPECT_TRUE(loan.DismissAfterText());
        EXPECT_EQ(player->IsOnLoan(), enough);
        EXPECT_EQ(MailsOfType(MT::LoanEnquiryPlayerBlocked).size(), enough ? 0u : 1u);
        const auto agreed = MailsOfType(MT::LoanPlayerAgreed);
        ASSERT_EQ(agreed.size(), enough ? 1u : 0u);
        if (enough) {
            EXPECT_EQ(agreed.front()->_value1, 50) << "1,000 of a 2,000 wage";
        }
    }
}

TEST_F(PhoneCallTest, ASponsorAtItsBestOfferRefusedMailsTheNextSponsorsOffer)
{
    // An offer far above the best the sponsor would pay.
    for (const int remaining : {3, 2}) {
        SCOPED_TRACE(remaining);
        ShownPopUps::HardReset();
        EmptyMessageQueues();
        PhoneCall sponsor;
        ASSERT_TRUE(sponsor.Start(SponsorRequest(100000000, remaining)));
        // The offer already exceeds the sponsor's limit at the start, so there is nothing left to
        // raise and the first refusal is final.
        EXPECT_EQ(sponsor.GetSponsorState(), SponsorState::bestOffer);
        sponsor.Answer();
        EXPECT_EQ(sponsor.Text(), "PC_SponsorOfferBest");
        sponsor.Disagree();
        EXPECT_EQ(sponsor.RemainingOffers(), remaining - 1);
        EXPECT_TRUE(sponsor.DismissAfterText());
        // The next offer comes by mail five days on.
        EXPECT_FALSE(MailManager::PendingMail().empty());
    }
}

TEST_F(PhoneCallTest, ARefusalAtTheBestOfferEitherEndsTheCallOrBringsTheUltimatum)
{
    // Offered just below the best: the sponsor's raise reaches it at once.
    const int32_t best = static_cast<int32_t>(1.5 * myClub->GetFinanceController().GetBaseAmountForNewContract(kShirt));
    struct Case {
        double draw;
        SponsorState state;
        const char* text;
        bool ends;
    };
    // The draws sit on either side of the threshold: 51 ends the call, 50 brings the ultimatum.
    for (const Case& c : {Case{51, SponsorState::pullOut, "PC_SponsorNoDeal", true},
                          Case{50, SponsorState::ultimatum, "PC_SponsorUltimatum", false}}) {
        SCOPED_TRACE(c.draw);
        ShownPopUps::HardReset();
        FixedDraws draws(c.draw);
        // The script points at a local of this pass, so it is cleared again before the pass ends.
        host::Random::SetScript(&draws);
        PhoneCall sponsor;
        ASSERT_TRUE(sponsor.Start(SponsorRequest(best - 1, 3)));
        // Start has already made the raise, before the call is even answered.
        ASSERT_EQ(sponsor.GetSponsorState(), SponsorState::increasedOffer);
        ASSERT_GE(sponsor.CurrentOffer(), sponsor.BestOffer());
        sponsor.Answer();
        sponsor.Disagree();
        host::Random::SetScript(nullptr);
        EXPECT_EQ(sponsor.GetSponsorState(), c.state);
        EXPECT_EQ(sponsor.Text(), c.text);
        // The refusal uses up one offer whichever way the draw goes.
        EXPECT_EQ(sponsor.RemainingOffers(), 2);
        EXPECT_EQ(sponsor.DismissAfterText(), c.ends);
    }
}

TEST_F(PhoneCallTest, AnAcceptedSponsorIsSignedAndMailed)
{
    ASSERT_TRUE(call.Start(SponsorRequest(1000, 3)));
    call.Answer();
    // Read before agreeing, to be compared with the amount in the mail.
    const int32_t offer = call.GetActualSponsorshipOffer(false);
    call.Agree();
    EXPECT_EQ(call.GetSponsorState(), SponsorState::offerAccepted);
    EXPECT_EQ(call.Text(), "PC_SponsorOfferAccepted");
    EXPECT_TRUE(call.DismissAfterText());
    bool agreed = false;
    // The mail is looked for among the pending ones, and it must carry the offer, the three years
    // and the commercial manager as sender.
    for (const auto& mail : MailManager::PendingMail())
        if (mail->_mailType == MT::SponsorOfferAgreed) agreed = mail->_value3 == offer && mail->_value4 == 3 && mail->_sender == commercial->_name;
    EXPECT_TRUE(agreed);
    EXPECT_EQ(myClub->GetFinanceController().GetSponsorExpiry(kShirt).Year(), DateManager::gameDate.Year() + 3);
}

TEST_F(PhoneCallTest, TheChairmanRingsTwiceAndTheSackingWaitsForAnAnswer)
{
    const ScreenRequest::PhoneCall sacking{static_cast<int32_t>(Type::SackedByBoard)};
    user().userMessageData.PendingPhoneCall = sacking.callType;
    ASSERT_TRUE(call.Start(sacking));
    // Starting the call takes it off the user's record, so it is not pending any more.
    EXPECT_EQ(user().userMessageData.PendingPhoneCall, 0);
    EXPECT_EQ(call.GetCaller().name, "Chairman");
    call.HangUp();
    // For a call nobody answered, true asks for another ring and the phone stays taken. After the
    // second hang-up the result is false and a ticker message takes over.
    EXPECT_TRUE(call.Closed()) << "the phone rings again";
    EXPECT_TRUE(ShownPopUps::inPhoneCall);
    call.HangUp();
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(TickerTapePanelType::BoardSacksYou));
    EXPECT_FALSE(call.Closed());
    EXPECT_EQ(World::MyClub(), myClub) << "hanging up leaves the sacking to the message";

    PhoneCall answered;
    // Can start only because the first call gave up the phone when it closed.
    ASSERT_TRUE(answered.Start(sacking));
    answered.Answer();
    EXPECT_EQ(answered.Text(), "E_BoardSacksYou");
    EXPECT_FALSE(answered.DisagreeShown());
    answered.Agree();
    EXPECT_TRUE(answered.DismissNow());
    // The sacking takes effect here, on dismissal of the answered call.
    EXPECT_EQ(World::MyClub(), nullptr);
    EXPECT_TRUE(user().firedFromJob);
}

TEST_F(PhoneCallTest, ASecondCallWaitsAndACallWithoutItsCallerIsDropped)
{
    ASSERT_TRUE(call.Start(LoanRequest(5, 1000, 200, 1500)));
    PhoneCall second;
    // Refused because the first call still holds the phone. The reset below removes that reason,
    // so the later refusals come from the requests themselves.
    EXPECT_FALSE(second.Start(SponsorRequest(1000, 3)));
    ShownPopUps::HardReset();
    EXPECT_FALSE(second.Start({static_cast<int32_t>(Type::NegotateLoan), -1, player->_pID, -1, 5, 1000, 200, 1500}));
    // Max is the end marker of the types, not a call.
    EXPECT_FALSE(second.Start({static_cast<int32_t>(Type::Max)}));
    World::SetMyClub(nullptr);
    EXPECT_FALSE(second.Start(SponsorRequest(1000, 3))) << "no club, no commercial manager";
    EXPECT_FALSE(second.Start({static_cast<int32_t>(Type::SackedByBoard)}));
    // A refused Start must not leave the phone marked as taken, or no later call could begin.
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
}

TEST_F(PhoneCallTest, ARaisedSponsorOfferAlwaysShowsAnotherAmount)
{
    // Amounts are shown rounded, so a small raise could look like no raise at all. The values
    // include round ones and ones just below a rounding step, such as 99999.
    for (const int32_t start : {1000, 1049, 99999, 123456789}) {
        const int32_t raised = PhoneCall::GetNewSponsorshipOffer(start);
        EXPECT_GT(raised, start);
        EXPECT_NE(Utils::RoundToSignificantFigure(raised), Utils::RoundToSignificantFigure(start)) << start;
    }
    EXPECT_EQ(PhoneCall::GetNewSponsorshipOffer(0), 0) << "nothing to raise ends at once";
}

} // namespace
