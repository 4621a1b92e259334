// The user's approaches to players: the stages, the daily lapse and the fee an offer stands for.
#include "MarketWorld.h"

#include "model/MoneyValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the market's book of open approaches through its public calls and reads the entries back
// by player id. Approaches age only when NextDay is called, so a test decides exactly how many
// days pass between two checks.
class BidsTest : public MarketWorld {
protected:
    // Both indexes reach into the same rival squad, so Theirs() and Theirs(1) are two different
    // players of one club. An index past the squad throws instead of reading on.
    Player& Theirs(size_t i = 0) { return *Other(1)._squad._allPlayers.at(i); }

    // Returns a copy of the entry, so it must be called again after each step; a value kept from
    // before would not show the change.
    static PlayerBidDetails Bid(const Player& player) { return TransferMarket::openPlayerBids[player._pID]; }
    // The date moves before the update runs, so the update already sees the new day.
    static void NextDay()
    {
        DateManager::SetDate(DateManager::gameDate.AddDays(1));
        TransferMarket::DailyUpdate();
    }
};

TEST_F(BidsTest, TheBookFollowsEveryStageOfAnApproach)
{
    Player& player = Theirs();
    // With both flags false, the first bid opens the entry at a count of 1 and the second leaves
    // it there. With both true, the third raises the count to 2 and records the fee as accepted.
    TransferMarket::PlayerTransferBidMade(player, 100000, false, false);
    EXPECT_EQ(Bid(player).numBids, 1) << "a first bid counts even when not new";
    EXPECT_EQ(Bid(player).state, PlayerBidState::none);
    TransferMarket::PlayerTransferBidMade(player, 150000, false, false);
    EXPECT_EQ(Bid(player).numBids, 1);
    TransferMarket::PlayerTransferBidMade(player, 200000, true, true);
    EXPECT_EQ(Bid(player).numBids, 2);
    EXPECT_EQ(Bid(player).state, PlayerBidState::feeAccepted);
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(player), 200000);
    EXPECT_TRUE(TransferMarket::HasHadBidAccepted(player));

    TransferMarket::PlayerWagesProposed(player, false);
    EXPECT_EQ(Bid(player).state, PlayerBidState::wagesProposed);
    EXPECT_EQ(Bid(player).fee, 200000) << "the agreed fee stays for the contract talks";
    TransferMarket::PlayerWagesProposed(player, false);
    EXPECT_EQ(Bid(player).numBids, 2);
    TransferMarket::PlayerWagesRejected(player);
    EXPECT_EQ(Bid(player).state, PlayerBidState::feeAccepted) << "he has a club";

    // The state is also an output: it receives the stage of an open bid and is set back to none
    // once the bid is closed, whatever it held before.
    PlayerBidState state = PlayerBidState::none;
    EXPECT_TRUE(TransferMarket::IsPlayerBidOpen(player, state));
    EXPECT_EQ(state, PlayerBidState::feeAccepted);
    // Clearing ends the approach but not its history: the count stays at 2, and stopping bids for
    // the window then takes it to 3.
    TransferMarket::ClearPlayerBid(player);
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(player, state));
    EXPECT_EQ(state, PlayerBidState::none);
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(player), 2) << "the entry stays with its count";
    TransferMarket::StopPlayerTransferBidsThisWindow(player);
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(player), 3);

    // A free agent has no fee stage, so wage proposals are what his count follows: the rejected
    // one makes it 1, the next one 2. A rejection returns him to none, as there is no agreed fee
    // to fall back to.
    Player& free = MakePlayer(nullptr, PlayingPosition::GK, 60);
    TransferMarket::PlayerWagesProposed(free, true);
    EXPECT_EQ(Bid(free).state, PlayerBidState::none) << "rejected outright";
    EXPECT_EQ(Bid(free).numBids, 1);
    TransferMarket::PlayerWagesProposed(free, false);
    EXPECT_EQ(Bid(free).state, PlayerBidState::wagesProposed);
    EXPECT_EQ(Bid(free).numBids, 2);
    TransferMarket::PlayerWagesRejected(free);
    EXPECT_EQ(Bid(free).state, PlayerBidState::none) << "no club";

    // A player never approached reads as zero bids, zero fee and nothing accepted, and a null
    // player as having no offer.
    Player& nobody = Theirs(1);
    EXPECT_EQ(TransferMarket::GetNumPlayerBids(nobody), 0);
    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(nobody), 0);
    EXPECT_FALSE(TransferMarket::HasHadBidAccepted(nobody));
    EXPECT_FALSE(TransferMarket::HasOfferBeenMadeForPlayer(nullptr));
}

TEST_F(BidsTest, AnIdleApproachLapsesOnTheFourthDayUnlessAnOfferWaits)
{
    Player& player = Theirs();
    Player& waiting = Theirs(1);
    TransferMarket::PlayerTransferBidMade(player, 100000, true, true);
    TransferMarket::PlayerTransferBidMade(waiting, 100000, true, true);
    // The two approaches are otherwise equal, so this offer is the only reason for one to stay
    // when the other lapses.
    TransferMarket::MakeOffer(waiting, Offer(*myClub, 4000));
    // Planted so that the test can see the lapse also take away the player's pending contract
    // mail.
    MailManager::AddMail(MailType::ContractOfferInterested, "agent", 7, 0, -1, &player);
    for (int day = 1; day <= 3; ++day) NextDay();
    EXPECT_TRUE(TransferMarket::HasHadBidAccepted(player)) << "day D + 3";
    EXPECT_TRUE(MailsOf(MailType::YourTransferFailed).empty());
    NextDay();
    EXPECT_FALSE(TransferMarket::openPlayerBids.contains(player._pID)) << "day D + 4";
    const std::vector<PostedMail> failed = MailsOf(MailType::YourTransferFailed);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].playerID, player._pID);
    EXPECT_EQ(failed[0].actionFlag, -2);
    EXPECT_TRUE(MailsOf(MailType::ContractOfferInterested).empty());
    EXPECT_TRUE(TransferMarket::HasHadBidAccepted(waiting)) << "an offer waits for him";
}

TEST_F(BidsTest, AFreeAgentsApproachOutlivesTheWindowsAndOthersStartAgain)
{
    Player& free = MakePlayer(nullptr, PlayingPosition::GK, 60);
    Player& contracted = Theirs();
    Player& joined = Theirs(1);
    TransferMarket::PlayerWagesProposed(free, false);
    TransferMarket::PlayerTransferBidMade(contracted, 100000, true, true);
    TransferMarket::PlayerTransferBidMade(joined, 100000, false, true);
    // Each round clears the bids and then lets ten days pass, well beyond the four-day lapse. The
    // free agent's entry must survive both, while the two contracted players' entries go.
    for (int window = 0; window < 2; ++window) {
        TransferMarket::ClearPlayerBids();
        for (int day = 0; day < 10; ++day) NextDay();
    }
    EXPECT_EQ(TransferMarket::openPlayerBids.size(), 1u);
    EXPECT_EQ(Bid(free).state, PlayerBidState::wagesProposed);

    // Once he has joined the user's club the daily update lets the approach go.
    free.SetClub(myClub);
    free._clubID = myClub->_clubID;
    NextDay();
    EXPECT_TRUE(TransferMarket::openPlayerBids.empty());
}

TEST_F(BidsTest, AnOfferStandsForTheMinimumFeeAndATenthOfTheWorthToTheClub)
{
    Player& player = Theirs();
    Club& bidder = Other(2);
    const int32_t m = player.GetMinTransferFee(false);
    const int32_t v = player.GetBaseValueToClub(&bidder);
    // The expected bid before rounding. With a minimum fee of 1,000,000 and a worth of 2,000,000
    // it is 1,200,000; passing 2 as the last argument raises it by 15% to 1,380,000.
    const int32_t x = ToMoney(static_cast<float>(m) + static_cast<float>(v) / 10.0f);
    const auto rounded = [](int32_t b) { return ToMoney(Utils::RoundToSignificantFigure(b)); };
    EXPECT_EQ(TransferMarket::GetBidAmount(player, Offer(bidder, 1000), 1), rounded(x));
    EXPECT_EQ(TransferMarket::GetBidAmount(player, Offer(bidder, 1000), 2), rounded(ToMoney(x * 1.15f)));
    // The cap on the filed search is half the normal bid, so it has to be the cap that sets the
    // result.
    const auto capped = FileSearch(bidder, PlayingPosition::CM, TransferPrio::Reserve, x / 2);
    EXPECT_EQ(TransferMarket::GetBidAmount(player, Offer(bidder, 1000, capped), 1), rounded(x / 2));

    // An amount that is not round, so any rounding of the user's own fee would show.
    TransferMarket::PlayerTransferBidMade(player, 123457, true, true);
    EXPECT_EQ(TransferMarket::GetBidAmount(player, Offer(*myClub, 1000), 3), 123457) << "the user's own fee, untouched";

    // A free player has no minimum fee: the bid is still a tenth of his worth, not 0.
    Player& free = MakePlayer(nullptr, PlayingPosition::CM, 70);
    ASSERT_EQ(free.GetMinTransferFee(false), 0);
    const int32_t worth = free.GetBaseValueToClub(&bidder);
    // Above 10, a tenth of the worth is more than 1, so a bid that wrongly came out as 0 could not
    // match it.
    ASSERT_GT(worth, 10);
    EXPECT_EQ(TransferMarket::GetBidAmount(free, Offer(bidder, 1000), 1), rounded(ToMoney(worth / 10.0f)));
}

TEST_F(BidsTest, TheManagerSpeaksUpFiftyNinePercentOfTheTimeAndOnlyWhenEveryConditionHolds)
{
    Player& player = Theirs();
    TransferMarket::SetManagerRequest(player, TransferPrio::FirstString);
    // Each try makes an accepted bid and clears it again, so the next one starts from a closed
    // approach. Old tickers are dropped first, and the result counts only those of the asked kind.
    const auto reactions = [&player](int tries, TickerTapePanelType kind = TickerTapePanelType::ManagerUnhappyNoSigning) {
        TickerTapeList::ClearAllMessages();
        for (int i = 0; i < tries; ++i) {
            TransferMarket::PlayerTransferBidMade(player, 1, true, true);
            TransferMarket::ClearPlayerBid(player);
        }
        return TickersOf(kind).size();
    };
    const size_t spoke = reactions(10000);
    // Over 10,000 tries the standard deviation of the share is about 0.005, so the 0.02 margin is
    // some four of them: wide enough for chance, narrow enough to catch a changed rate.
    EXPECT_NEAR(static_cast<double>(spoke) / 10000.0, 0.59, 0.02);
    const std::vector<QueuedTicker> tickers = TickersOf(TickerTapePanelType::ManagerUnhappyNoSigning);
    ASSERT_FALSE(tickers.empty());
    EXPECT_EQ(tickers[0].delay, 1);
    EXPECT_EQ(tickers[0].param1, player._pID);
    EXPECT_EQ(tickers[0].subjectID, manager->_staffID);

    user().PlayingInManagerRole = true;
    // At 59% some 118 of 200 tries would speak, so a count of zero cannot be put down to luck.
    EXPECT_EQ(reactions(200), 0u) << "the user is the manager";
    user().PlayingInManagerRole = false;
    TransferMarket::ClearManagerRequest(false);
    // The current request and the remembered ones are both cleared, so that no earlier wish for
    // this player is left to react to.
    TransferMarket::_prevManagerRequests.clear();
    EXPECT_EQ(reactions(200), 0u) << "not a recent request";
    TransferMarket::SetManagerRequest(player, TransferPrio::Reserve);
    EXPECT_GT(reactions(200, TickerTapePanelType::ManagerDisapointedNoSigning), 0u) << "a reserve he wanted";
    player.SetClub(myClub);
    EXPECT_EQ(reactions(200, TickerTapePanelType::ManagerDisapointedNoSigning), 0u) << "he is at the user's club";
}

} // namespace
