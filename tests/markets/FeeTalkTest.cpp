// The fee talk with a selling club: the club's answers, the board's limit and the bid book.
#include "MarketWorld.h"

#include "markets/negotiation/FeeTalk.h"
#include "model/MoneyValue.h"
#include "model/ScreenRequests.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using State = FeeTalk::TransferOfferState;

// Fixture with a selling club and an ordinary target. Funds and minimum fees are written straight
// into the fields, so each case can use round numbers.
class FeeTalkTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        ScreenRequests::HardReset();
        seller = &Other(1);
        target = &MakePlayer(seller, PlayingPosition::CM, 45, 24);
    }

    void Funds(int32_t amount) { myClub->GetFinanceController()._transferBudget = amount; }
    // The target must not count as a star, since a star's talk starts at an ultimatum and skips
    // the first submission. A minimum above 0 is needed because several tests submit twice that
    // amount.
    void Open(int32_t start = -1)
    {
        ASSERT_TRUE(talk.SetPlayer(target, start));
        talk.Open();
        ASSERT_FALSE(talk.starPlayer);
        ASSERT_GT(talk.minimumFee, 0);
    }
    int32_t Submit(int32_t amount)
    {
        // Written past the buttons, so a case can submit amounts outside the range the user could
        // reach.
        talk.offer = amount;
        talk.OnAccept();
        return talk.GetActualOffer();
    }
    // The rounding the expected fees are put through before they are compared with the talk's
    // figures.
    static int32_t Round(double amount) { return ToMoney(Utils::RoundToSignificantFigure(amount)); }

    FeeTalk talk;
    Club* seller = nullptr;
    Player* target = nullptr;
};

TEST_F(FeeTalkTest, TheFirstSubmissionIsAnsweredByItsSizeAgainstTheClubsMinimum)
{
    struct Case {
        int32_t amount;
        State expected;
        bool agreed;
    };
    // Against a minimum of 400,000: an ultimatum at 500,000 below 300,000.
    const Case cases[] = {
        {200000, State::ultimatum, false},
        {250000, State::ultimatum, false},
        {300000, State::improveOffer, false},
        {350000, State::improveOffer, false},
        {400000, State::feeAgreed, true},
        {520000, State::feeAgreed, true},
    };
    for (const Case& c : cases) {
        TransferMarket::HardReset();
        EmptyMessageQueues();
        Open();
        // Set after Open, which fills in the club's own minimum.
        talk.minimumFee = 400000;
        Submit(c.amount);
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(talk.currentState, c.expected);
        EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 1);
        // The book keeps the rounded amount even when the club refuses it; only the accepted mark
        // depends on the answer.
        EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*target), Round(c.amount));
        EXPECT_EQ(TransferMarket::HasHadBidAccepted(*target), c.agreed);
        EXPECT_EQ(talk.noticeGiven, c.agreed);
        EXPECT_EQ(MailsOf(MailType::ContractOfferInterested).size(), c.agreed ? 1u : 0u) << "a willing player's agent";
        if (c.expected == State::ultimatum) {
            EXPECT_EQ(talk.offer, 500000);
        }
    }
}

TEST_F(FeeTalkTest, ExactlyThreeQuartersIsImprovedAndExactlyTheMinimumAgreed)
{
    Open();
    talk.minimumFee = 400000;
    // Exactly 300,000 of 400,000 is three quarters and still earns a request to improve; anything
    // less would bring the ultimatum. The second submission replaces the amount in the book and
    // leaves the count at 1.
    Submit(300000);
    EXPECT_EQ(talk.currentState, State::improveOffer);
    Submit(400000);
    EXPECT_EQ(talk.currentState, State::feeAgreed);
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*target), 400000);
    EXPECT_TRUE(TransferMarket::HasHadBidAccepted(*target));
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 1) << "an improvement is no new bid";
}

TEST_F(FeeTalkTest, TheFinalFigureMirrorsTheLastOfferAroundTheMinimum)
{
    Open();
    talk.minimumFee = 500000;
    Submit(450000);
    ASSERT_EQ(talk.currentState, State::improveOffer);
    // A second offer under the minimum brings the final figure. It lies as far above the minimum
    // as the offer lay below it: 500,000 - 400,000 is 100,000, so the club asks 600,000.
    Submit(400000);
    EXPECT_EQ(talk.currentState, State::finalOffer);
    EXPECT_EQ(talk.offer, 600000) << "0.8 of the minimum gives 1.2 of it";
    EXPECT_FALSE(talk.feeButtonsShown);
    EXPECT_EQ(talk.acceptButtonKey, "Accept");
    // Accepting now books the club's 600,000, not the 400,000 last submitted.
    talk.OnAccept();
    EXPECT_EQ(talk.currentState, State::feeAgreed);
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*target), 600000);
    EXPECT_FALSE(talk.noticeGiven) << "the final figure's agreement sends no notification";
}

TEST_F(FeeTalkTest, WithNoFundsTheBoundsAreZeroAndTheClubBreaksOff)
{
    Funds(0);
    Open();
    EXPECT_EQ(talk.minOffer, 0);
    EXPECT_EQ(talk.maxOffer, 0);
    EXPECT_EQ(talk.offer, 0);
    // A fee of 0 is within a limit of 0, so the board lets it through and it is the club that ends
    // the talk. With funds below 0 the board steps in first.
    talk.OnAccept();
    EXPECT_EQ(talk.currentState, State::agentRejected);
    EXPECT_EQ(talk.backButtonKey, "ButtonOkay");
    EXPECT_TRUE(talk.acceptButtonKey.empty());
}

// Remaining funds below 0 gave negative bounds, start and shown fee.
TEST_F(FeeTalkTest, FundsBelowZeroKeepTheFeeAtZeroAndTheBoardBlocksIt)
{
    Funds(-2000000);
    ASSERT_LT(FeeTalk::GetAvailableFunds(), 0);
    Open();
    EXPECT_EQ(talk.minOffer, 0);
    EXPECT_EQ(talk.maxOffer, 0);
    EXPECT_EQ(talk.offer, 0);
    talk.DecreaseOffer();
    EXPECT_EQ(talk.offer, 0);
    // The fee is held at 0, but the board's limit is negative, so even a fee of 0 exceeds it and
    // the talk ends with the blocking mail.
    talk.OnAccept();
    EXPECT_TRUE(talk.dismissed);
    ASSERT_EQ(MailsOf(MailType::YourTransferBlocked).size(), 1u);
    EXPECT_FALSE(TransferMarket::HasHadBidAccepted(*target));
}

// Near the largest sum the 1 % allowance overflowed into a negative limit that blocked every fee.
TEST_F(FeeTalkTest, TheBoardsLimitOfTheLargestFundsStaysAtTheirTop)
{
    Funds(std::numeric_limits<int32_t>::max());
    // The funds must be close to the top of the type for the case to mean anything: one percent of
    // them is over 10 million, which a 32-bit sum could no longer hold on top of the largest
    // value.
    ASSERT_GT(FeeTalk::GetAvailableFunds(), std::numeric_limits<int32_t>::max() / 2);
    EXPECT_GE(FeeTalk::GetBoardLimit(), FeeTalk::GetAvailableFunds());
    Open();
    EXPECT_GT(talk.maxOffer, 0);
    Submit(talk.maxOffer);
    EXPECT_EQ(talk.currentState, State::feeAgreed);
}

TEST_F(FeeTalkTest, TheButtonsKeepTheFeeInsideItsRoundedBounds)
{
    Funds(100000000);
    Open();
    // The fee starts at the valuation unless the funds allow less. The range runs from a rounded
    // fifth of the valuation to at most twice it.
    EXPECT_EQ(talk.offer, std::min(talk.valuation, talk.maxOffer));
    EXPECT_LE(talk.maxOffer, 2 * talk.valuation);
    EXPECT_EQ(Round(talk.maxOffer), talk.maxOffer) << "the highest fee is a rounded one";
    for (int i = 0; i < 200; ++i) talk.IncreaseOffer();
    EXPECT_EQ(talk.offer, talk.maxOffer);
    for (int i = 0; i < 200; ++i) talk.DecreaseOffer();
    EXPECT_EQ(talk.offer, talk.minOffer);
    EXPECT_EQ(talk.minOffer, Round(talk.valuation * 0.2));
}

TEST_F(FeeTalkTest, AnUltimatumAtTheBoardsLimitGoesThroughAndOneMoreIsBlocked)
{
    for (const int32_t over : {0, 1}) {
        TransferMarket::HardReset();
        EmptyMessageQueues();
        Open();
        talk.minimumFee = 400000;
        // Ample funds for the first submission, so that the club answers it; they are cut only
        // once the ultimatum stands.
        Funds(1000000);
        Submit(100000);
        ASSERT_EQ(talk.currentState, State::ultimatum);
        EXPECT_EQ(talk.offer, 500000);
        // Funds whose 1 % allowance ends exactly at the ultimatum's fee, or one below it.
        Funds(static_cast<int32_t>((500000 - over) / 1.01) + (over ? 0 : 1));
        // For 500,000 the funds are 495,049 + 1 = 495,050, and one percent more is 500,000.5,
        // which covers the fee. For the other pass they are 495,048, giving 499,998.48, which does
        // not. The assertion confirms the split before the talk is judged.
        ASSERT_EQ(FeeTalk::GetBoardLimit() >= 500000, over == 0);
        talk.OnAccept();
        SCOPED_TRACE(over);
        EXPECT_EQ(talk.currentState == State::feeAgreed, over == 0);
        EXPECT_EQ(MailsOf(MailType::YourTransferBlocked).size(), over ? 1u : 0u);
        EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 1) << "only the first submission counts as new";
    }
}

TEST_F(FeeTalkTest, AStarStartsAtHisUltimatum)
{
    Player& star = MakePlayer(seller, PlayingPosition::CF, 95, 25);
    ASSERT_TRUE(talk.SetPlayer(&star, -1));
    talk.Open();
    ASSERT_TRUE(talk.starPlayer);
    // A star's club names its price at once, the rounded minimum, and the user has no first offer
    // of his own to make.
    EXPECT_EQ(talk.currentState, State::ultimatumStarPlayer);
    EXPECT_EQ(talk.offer, Round(talk.minimumFee));
    EXPECT_FALSE(talk.feeButtonsShown);
    EXPECT_EQ(talk.backButtonKey, "PullOut");
}

TEST_F(FeeTalkTest, PullingOutOfAnUltimatumEndsTheWindowsBiddingButNotOfAFinalFigure)
{
    Open();
    talk.minimumFee = 400000;
    Submit(100000);
    ASSERT_EQ(talk.currentState, State::ultimatum);
    talk.OnBack();
    EXPECT_TRUE(talk.dismissed);
    // The one bid made becomes 3 on pulling out, which uses up the bids for this player. Leaving
    // at a final figure, below, keeps the count at 1.
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 3);

    TransferMarket::HardReset();
    Open();
    talk.minimumFee = 500000;
    Submit(450000);
    Submit(400000);
    ASSERT_EQ(talk.currentState, State::finalOffer);
    talk.OnBack();
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(*target), 1);
}

TEST_F(FeeTalkTest, OnlyTheFirstSubmissionCountsTowardTheDaysOffers)
{
    Open();
    talk.minimumFee = 500000;
    Submit(450000);
    Submit(420000);
    // This third step accepts the final figure. Neither it nor the improved offer adds to the
    // day's count.
    talk.OnAccept();
    EXPECT_EQ(TransferMarket::offersMadeToday, 1);
}

TEST_F(FeeTalkTest, ATouchShowsTheSpeechWholeAndClosesAnAgreement)
{
    Open();
    ASSERT_GT(talk.speech.Text().size(), 0u);
    EXPECT_EQ(talk.speech.LettersShown(), 0u);
    // The first touch only completes the typing. A touch dismisses the talk once the fee is
    // agreed, and half a second of waiting is not enough to close it by itself.
    talk.OnClickThrough();
    EXPECT_TRUE(talk.speech.Typed());
    EXPECT_FALSE(talk.dismissed);
    Submit(talk.minimumFee * 2);
    ASSERT_EQ(talk.currentState, State::feeAgreed);
    talk.Update(0.5f);
    EXPECT_FALSE(talk.dismissed);
    talk.OnClickThrough();
    EXPECT_TRUE(talk.dismissed);
}

// The speech counted bytes: an accented name typed slower and held the talk's timed moves back.
TEST(SpeechTest, LettersAreCharactersNotBytes)
{
    Speech speech;
    // The text has 16 characters but 20 bytes in UTF-8, since the two accented letters take two
    // bytes each and the dash three.
    speech.Start("Jos\u00e9 M\u00fcller \u2014 ok");
    EXPECT_EQ(speech.Letters(), 16u);
    // Stopping half a letter past the fifteenth keeps the check away from the exact moment a
    // letter appears, where rounding could decide it.
    speech.Advance(15.5f * Speech::timeToNextLetter);
    EXPECT_EQ(speech.LettersShown(), 15u);
    EXPECT_FALSE(speech.Typed());
    speech.Advance(Speech::timeToNextLetter);
    EXPECT_TRUE(speech.Typed());
    // The waiting time counts from the last letter, so the little left over from typing is not yet
    // 0.1 seconds.
    EXPECT_FALSE(speech.ShownFor(0.1f));
    speech.Advance(0.11f);
    EXPECT_TRUE(speech.ShownFor(0.1f));
    speech.SetText("\u00e9t\u00e9");
    EXPECT_EQ(speech.Letters(), 3u);
    speech.Start("");
    // An empty speech has nothing to type and is finished at once, so a timed move cannot hang on
    // it.
    EXPECT_TRUE(speech.Typed());
}

TEST_F(FeeTalkTest, AnAgreementClosesItselfTwoSecondsAfterItsSpeech)
{
    Open();
    Submit(talk.minimumFee * 2);
    // Composed before measuring, so that the letters counted belong to the agreement's text. The
    // updates then end 1.9 and 2.1 seconds after the last letter, on either side of the two-second
    // wait.
    talk.ComposeSpeech();
    const float typed = static_cast<float>(talk.speech.Letters()) * Speech::timeToNextLetter;
    talk.Update(typed + 1.9f);
    EXPECT_FALSE(talk.dismissed);
    talk.Update(0.2f);
    EXPECT_TRUE(talk.dismissed);
}

TEST_F(FeeTalkTest, AnUnwillingPlayerStillHasTheFeeBookedAndSaysNoByMail)
{
    Player& star = MakePlayer(seller, PlayingPosition::CF, 97, 25);
    // The result tells whether the player is willing, not whether the club agreed. His refusal
    // leaves the amount in the book without the accepted mark, so no contract talk can be opened
    // from it.
    EXPECT_FALSE(FeeTalk::SendAcceptableOffer(star, 3000000, true));
    EXPECT_EQ(MailsOf(MailType::NewContractOfferRejected).size(), 1u);
    EXPECT_EQ(MailsOf(MailType::YourTransferFailed).size(), 1u);
    EXPECT_TRUE(MailsOf(MailType::ContractOfferInterested).empty());
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(star), 3000000);
    EXPECT_FALSE(TransferMarket::HasHadBidAccepted(star));
}

TEST_F(FeeTalkTest, APlayerOnLoanOrNotForSaleCannotBeApproached)
{
    for (const int8_t state : {Player::kOnLoan, Player::kNotForSale}) {
        // Cleared on each pass, so that exactly one warning is expected for each state.
        ScreenRequests::HardReset();
        target->_transferState = state;
        EXPECT_FALSE(talk.SetPlayer(target, -1));
        const auto warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings.front().text, "TransferPlayerBlocked");
    }
}

} // namespace
