// Offers between clubs: gathered for each player, resolved together, and the user's part in them.
#include "MarketWorld.h"

#include "host/core/Log.h"
#include "model/FinanceController.h"
#include "model/MoneyValue.h"
#include "model/UserMessageData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts bids into TransferMarket and checks what becomes of the player, the offer lists and the
// user's messages. Most tests prepare clubs and a player, pass bids to MakeOffer and then call
// ProcessOffers to settle them; a bid for a player of myClub is answered by a mail as soon as it
// is made. The offers and the message queues are static state, so the tables that count mails or
// tickers empty both before each case. Expected fees are derived from the player's own valuation
// methods, so the tests pin relations between amounts rather than fixed sums.
class OffersTest : public MarketWorld {
protected:
    // A player of the user's club who joined a year ago.
    Player& OwnPlayer(SquadStatus status = SquadStatus::Surplus, float overall = 70.0f)
    {
        // Position and age are the same for each of these players, so cases differ only in the
        // status and rating they pass.
        Player& player = MakePlayer(myClub, PlayingPosition::CM, overall, 26);
        player.SetSquadStatus(status);
        return player;
    }
    // Returns the first player in the squad, so two calls for one club give the same player until
    // he moves. The squad must not be empty, as front() has no element to return then.
    Player& TheirPlayer(size_t club = 1) { return *Other(club)._squad._allPlayers.front(); }

    // A new case of a table: queues and market emptied, the seller Other(1) at `sellerRating`, the
    // buyer Other(3) a weak club that values players highly.
    void NewCase(int sellerRating)
    {
        // Only the queues, the market and the two ratings are set anew. Players made in earlier
        // cases stay in their squads, so a test that depends on who is in the squad has to deal
        // with them itself.
        EmptyMessageQueues();
        TransferMarket::HardReset();
        Other(1)._clubRating = sellerRating;
        Other(3)._clubRating = 30;
    }

    static size_t Mails(MailType type) { return MailsOf(type).size(); }
    static size_t Tickers(TickerTapePanelType kind) { return TickersOf(kind).size(); }
};

// Walks through three gates in the order a bid meets them: the player's time at the club, the fee
// against his valuation, and a bid that is already open.
TEST_F(OffersTest, ABidForTheUsersPlayerComesAsAMailUnlessHeIsNewOrTheFeeIsLow)
{
    Player& player = OwnPlayer();
    Club& buyer = Other(1);
    // Exactly 90 days still counts as new. The second contract starts one day earlier and ends on
    // the same date, so that day alone lets the bid through.
    player.SetContract(DateManager::gameDate.AddDays(-90), host::Date(2023, 6, 30));
    TransferMarket::MakeOffer(player, Offer(buyer, 4000));
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty()) << "90 days at the club";
    player.SetContract(DateManager::gameDate.AddDays(-91), host::Date(2023, 6, 30));
    TransferMarket::MakeOffer(player, Offer(buyer, 4000));
    const int32_t valuation = player.GetGenericPlayerValuation();
    const int32_t base = player.GetBaseValueToClub(&buyer);
    // Keeps the test on the simple branch, where the fee is the base value itself. A base above
    // the valuation gives a mixed fee, which the next test covers.
    ASSERT_LE(base, valuation) << "the fixture's buyer values him below his valuation";
    // With a valuation of 1000000 the line is at 200000, and a base of 199999 brings neither an
    // offer nor a mail. Both outcomes are accepted here, because the base depends on the clubs'
    // ratings.
    if (base < ToMoney(0.2 * valuation)) {
        EXPECT_TRUE(TransferMarket::s_activeOffers.empty()) << "below 0.2 of the valuation";
        return;
    }
    ASSERT_EQ(TransferMarket::s_activeOffers.size(), 1u);
    const std::vector<PostedMail> mails = MailsOf(MailType::TransferOfferReceived1);
    ASSERT_EQ(mails.size(), 1u);
    // The mail carries the fee in value1 and the offered wage in value2.
    EXPECT_EQ(mails[0].value1, base) << "the base value when it does not exceed the valuation";
    EXPECT_EQ(mails[0].value2, 4000);
    EXPECT_EQ(mails[0].clubID, buyer._clubID);
    EXPECT_EQ(mails[0].expiry, 14);
    EXPECT_EQ(mails[0].actionFlag, 0);
    // Only the range is pinned, so 0, 1 and 2 all pass.
    EXPECT_GE(mails[0].value3, 0);
    EXPECT_LE(mails[0].value3, 2);

    // The later bid comes from another club and offers more than twice the wage, and still it
    // neither replaces the open one nor posts a mail.
    TransferMarket::MakeOffer(player, Offer(Other(2), 9000));
    EXPECT_EQ(TransferMarket::s_activeOffers.begin()->second.offers.size(), 1u) << "a second bid is dropped";
    EXPECT_EQ(Mails(MailType::TransferOfferReceived1), 1u);
}

// A listed player costs his minimum fee. Otherwise the fee is his base value to the buyer, unless
// that exceeds his valuation; then it is the valuation plus a part of the excess, and the part
// grows at a rating of 85.
TEST_F(OffersTest, TheFeeForTheUsersPlayerFollowsHisListingOrHisValueToTheBuyer)
{
    Club& buyer = Other(1);
    struct Case {
        const char* what;
        float overall;
        bool listed;
        int buyerRating;
    };
    for (const Case& c : {Case{"listed", 70, true, 60}, Case{"rated 84, valued above", 84, false, 40},
                          Case{"rated 85, valued above", 85, false, 40}, Case{"valued at most", 70, false, 95}}) {
        EmptyMessageQueues();
        TransferMarket::HardReset();
        // The buyer's rating steers the base value: at 40 the club is meant to value him above his
        // valuation, at 95 at most at it.
        buyer._clubRating = c.buyerRating;
        Player& player = OwnPlayer(SquadStatus::Surplus, c.overall);
        if (c.listed) player.TransferListPlayer(player.GetMinTransferFee(true));
        const int32_t valuation = player.GetGenericPlayerValuation();
        const int32_t base = player.GetBaseValueToClub(&buyer);
        int32_t expected = base;
        if (c.listed) {
            expected = player.GetMinTransferFee(true);
        } else if (base > valuation) {
            // Taken in 64 bits so that neither the difference nor the later sum can overflow an
            // int32_t.
            const int64_t above = static_cast<int64_t>(base) - valuation;
            // With a valuation of 1000000 and a base of 2200000 the excess is 1200000. A player
            // rated 84 adds half, for 1600000; one rated 85 adds 1200000 / 1.2, for 2000000, both
            // before rounding.
            const int64_t d = c.overall >= 85 ? ToMoney(above / 1.2) : above / 2;
            expected = ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(valuation + d)));
        }
        TransferMarket::MakeOffer(player, Offer(buyer, 3000));
        const std::vector<PostedMail> mails = MailsOf(MailType::TransferOfferReceived1);
        // The lower bound is applied only to a player who is not listed. A listed one has to bring
        // a mail whatever his minimum fee is.
        if (!c.listed && expected < ToMoney(0.2 * valuation)) {
            EXPECT_TRUE(mails.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(mails.size(), 1u) << c.what;
        EXPECT_EQ(mails[0].value1, expected) << c.what << " base " << base << " valuation " << valuation;
    }
}

// Each case sits at or beside a limit. With the user's club at 70, a reserve rated 66 brings no
// plea and one rated 67 does; a buyer rated 78 leaves the player unmoved and one rated 79 makes
// him want to go.
TEST_F(OffersTest, TheManagerAsksToKeepFirstTeamPlayersAndGoodReservesAndABigClubTurnsHeads)
{
    const int rating = myClub->GetClubRating();
    Club& buyer = Other(1);
    struct Case {
        const char* what;
        SquadStatus status;
        int overall;
        int buyerAbove;
        size_t dontSell, dontSellRes, wantsToJoin;
    };
    for (const Case& c : {Case{"first string", SquadStatus::FirstString, rating - 10, 0, 1, 0, 0},
                          Case{"reserve at rating - 4", SquadStatus::Reserves, rating - 4, 0, 0, 0, 0},
                          Case{"reserve at rating - 3", SquadStatus::Reserves, rating - 3, 8, 0, 1, 0},
                          Case{"buyer 9 above", SquadStatus::Surplus, rating - 3, 9, 0, 0, 1}}) {
        EmptyMessageQueues();
        TransferMarket::HardReset();
        buyer._clubRating = rating + c.buyerAbove;
        Player& player = OwnPlayer(c.status, static_cast<float>(c.overall));
        // Listing fixes the fee at his minimum, so no case can lose its mail to the lower bound on
        // fees.
        player.TransferListPlayer(player.GetMinTransferFee(true));
        // Set again after the listing, because the tickers depend on the status at the moment of
        // the bid and the case's own status has to be the one in force.
        player.SetSquadStatus(c.status);
        TransferMarket::MakeOffer(player, Offer(buyer, 3000));
        ASSERT_EQ(Mails(MailType::TransferOfferReceived1), 1u) << c.what;
        EXPECT_EQ(Tickers(TickerTapePanelType::ManagerDontSellPlayer), c.dontSell) << c.what;
        EXPECT_EQ(Tickers(TickerTapePanelType::ManagerDontSellPlayerRes), c.dontSellRes) << c.what;
        EXPECT_EQ(Tickers(TickerTapePanelType::PlayerWantsToJoinClub), c.wantsToJoin) << c.what;
    }
    // Each case empties the queue first, so these tickers belong to the last case alone, the one
    // in which the player wants to leave.
    const std::vector<QueuedTicker> pleas = TickersOf(TickerTapePanelType::PlayerWantsToJoinClub);
    ASSERT_EQ(pleas.size(), 1u);
    EXPECT_EQ(pleas[0].param1, buyer._clubID);
    EXPECT_EQ(pleas[0].advanceBtnText, "ButtonOkay");
    EXPECT_TRUE(pleas[0].backBtnText.empty());
}

// The same overdrawn club gets the same kind of bid on two dates. In August the sale goes through
// inside MakeOffer; in October the user is asked by mail as usual.
TEST_F(OffersTest, AClubOverItsBudgetSellsAtOnceInAugustAndJanuaryOnly)
{
    FinanceController& finance = myClub->GetFinanceController();
    finance._balance = -500000000;
    finance._transferBudget = -500000000;
    myClub->_boardStyle = 5;
    finance._financialHealth = 5;
    // A precondition for both dates. Without it the October case would pass merely because the
    // club had no need to sell.
    ASSERT_TRUE(finance.ShouldForceSell());
    user().userMessageData.DaysOverTransferBudget = 1;
    Club& buyer = Other(1);
    for (const host::Date& date : {host::Date(2021, 8, 20), host::Date(2021, 10, 20)}) {
        EmptyMessageQueues();
        TransferMarket::HardReset();
        // Set before the player is made, listed and priced, so that all of this happens on the
        // date of the case.
        DateManager::SetDate(date);
        Player& player = OwnPlayer();
        player.TransferListPlayer(player.GetMinTransferFee(true));
        // Read before the bid, since a sale changes his club and his minimum might then be a
        // different one.
        const int32_t fee = player.GetMinTransferFee(true);
        TransferMarket::MakeOffer(player, Offer(buyer, 3000));
        const bool sold = date.Month() == 8;
        // Exactly one of the two mails is expected: the board's notice takes the place of the
        // offer mail and does not come on top of it.
        EXPECT_EQ(player.GetClub() == &buyer, sold) << date;
        EXPECT_EQ(Mails(MailType::PlayerSoldByBoard), sold ? 1u : 0u) << date;
        EXPECT_EQ(Mails(MailType::TransferOfferReceived1), sold ? 0u : 1u) << date;
        if (sold) {
            EXPECT_EQ(MailsOf(MailType::PlayerSoldByBoard)[0].value1, fee);
        }
    }
}

// Both bids offer 3000, so only the order of arrival separates them, and the first bidder gets the
// player.
TEST_F(OffersTest, AListedPlayerGoesForTheHighestWageTheEarlierOnATie)
{
    Player& player = TheirPlayer(1);
    player.TransferListPlayer(player.GetMinTransferFee(true));
    const int32_t listedValue = player.GetListedValue();
    const auto first = FileSearch(Other(2), PlayingPosition::CM);
    const auto second = FileSearch(Other(3), PlayingPosition::CM);
    // Passing the search with the bid ties the two together, which is how the winner's search can
    // be closed with the transfer.
    TransferMarket::MakeOffer(player, Offer(Other(2), 3000, first));
    TransferMarket::MakeOffer(player, Offer(Other(3), 3000, second));
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(player.GetClub(), &Other(2));
    EXPECT_EQ(player._wage(), ToMoney(Utils::RoundToSignificantFigure(3000)));
    // Compares pointers, so it must be the loser's very own request that is left. If the position
    // had no list, operator[] would create an empty one and the comparison would fail.
    EXPECT_TRUE(TransferMarket::s_searchRequests[PlayingPosition::CM] == std::vector<PlayerSearchRequestPtr>{second})
        << "the winner's search is answered, the loser's goes on";
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    (void)listedValue;
}

// A single bid is not enough if its wage is 0. The player stays without a club, and the resolution
// still discards his offers instead of keeping them for another day.
TEST_F(OffersTest, AFreeAgentWithoutAWageStaysFreeAndHisListGoes)
{
    Player& free = MakePlayer(nullptr, PlayingPosition::GK, 60, 28);
    TransferMarket::MakeOffer(free, Offer(Other(2), 0));
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(free.GetClub(), nullptr);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
}

// Two of the three bids drop out before wages are compared: one club values him too low, the other
// may not pay his minimum. The remaining bid wins with 2000 against 9000.
TEST_F(OffersTest, AContractedPlayerGoesForTheBestBidThatMeetsHisMinimum)
{
    Other(1)._clubRating = 75;
    Player& player = MakePlayer(&Other(1), PlayingPosition::CM, 60, 30);
    const int32_t minimum = player.GetMinTransferFee(false);
    Club& cheap = Other(2);
    Club& keen = Other(3);
    Club& capped = Other(4);
    cheap._clubRating = 99;
    keen._clubRating = 30;
    capped._clubRating = 30;
    // These two checks place the bidders on either side of the minimum. If the ratings stopped
    // doing so, the result would no longer show why a bid counts.
    ASSERT_LE(player.GetBaseValueToClub(&cheap), minimum) << "values him at the minimum or less";
    ASSERT_GT(player.GetBaseValueToClub(&keen), minimum);
    // The limit of this search is one below his minimum fee, which rules the club out although it
    // is rated like the winner and offers more.
    const auto low = FileSearch(capped, PlayingPosition::CM, TransferPrio::FirstString, minimum - 1);
    TransferMarket::MakeOffer(player, Offer(cheap, 9000));
    TransferMarket::MakeOffer(player, Offer(capped, 9000, low));
    // Made last and with the lowest wage, so neither the order nor the wage can explain why it
    // wins.
    TransferMarket::MakeOffer(player, Offer(keen, 2000));
    TransferMarket::ProcessOffers(true);
    EXPECT_EQ(player.GetClub(), &keen) << "the only offer that counts";
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
}

// The club may part with a goalkeeper only while it has another of its own. Listing him does not
// lift the rule, and a borrowed keeper does not count.
TEST_F(OffersTest, AClubKeepsItsLastGoalkeeperOfItsOwn)
{
    struct Case {
        const char* what;
        bool listed;
        int otherKeepers; // 0 none, 1 his own, 2 one on loan from elsewhere
        bool sold;
    };
    for (const Case& c : {Case{"last keeper", false, 0, false}, Case{"last keeper listed", true, 0, false},
                          Case{"a borrowed keeper beside him", false, 2, false},
                          Case{"another keeper of the club's", false, 1, true}}) {
        NewCase(75);
        Club& seller = Other(1);
        Club& buyer = Other(3);
        // Turns the squad's goalkeepers into midfielders, including those left from earlier cases,
        // so that only the keepers made below count.
        for (Player* p : seller._squad._allPlayers)
            if (p->_position == PlayingPosition::GK) p->_position = PlayingPosition::CM;
        // Fills the squad with outfield players, so that its size is not what holds the keeper
        // back.
        for (int i = 0; i < 4; ++i) MakePlayer(&seller, PlayingPosition::CB, 60, 26);
        Player& keeper = MakePlayer(&seller, PlayingPosition::GK, 60, 30);
        if (c.otherKeepers > 0) {
            Player& other = MakePlayer(&seller, PlayingPosition::GK, 55, 27);
            // State 3 marks a player on loan. He stands in the squad list but is not the club's
            // own.
            if (c.otherKeepers == 2) other._transferState = 3;
        }
        if (c.listed) keeper.TransferListPlayer(keeper.GetMinTransferFee(true));
        // Makes sure the bid itself would be good enough, so that a refusal can only come from the
        // rule about keepers.
        ASSERT_GT(keeper.GetBaseValueToClub(&buyer), keeper.GetMinTransferFee(false)) << c.what;
        TransferMarket::MakeOffer(keeper, Offer(buyer, 2000));
        TransferMarket::ProcessOffers(false);
        EXPECT_EQ(keeper.GetClub(), c.sold ? &buyer : &seller) << c.what;
    }
}

// The user loses three times and then wins once. Who writes to him depends on what he was bidding
// for: the selling club for a player under contract, the agent for a listed player or a free
// agent.
TEST_F(OffersTest, TheUserHearsHowHisOfferEnded)
{
    struct Case {
        const char* what;
        int kind; // 0 contracted, 1 listed, 2 free agent
        MailType mail;
    };
    for (const Case& c : {Case{"contracted", 0, MailType::TransferRejectedOutBid},
                          Case{"listed", 1, MailType::ContractRejectedOutBid},
                          Case{"free agent", 2, MailType::ContractRejectedOutBid}}) {
        NewCase(85);
        Club& seller = Other(1);
        Club& winner = Other(3);
        Player& player = c.kind == 2 ? MakePlayer(nullptr, PlayingPosition::CM, 60, 30)
                                     : MakePlayer(&seller, PlayingPosition::CM, 60, 30);
        if (c.kind == 1) player.TransferListPlayer(player.GetMinTransferFee(true));
        // Records the user's bid before his offer is made, so that there is an open bid which the
        // resolution has to close.
        TransferMarket::PlayerTransferBidMade(player, 1, true, true);
        TransferMarket::MakeOffer(player, Offer(*myClub, 100));
        // The wage of 90000 against the user's 100 decides each of the three kinds of player
        // against him.
        TransferMarket::MakeOffer(player, Offer(winner, 90000));
        TransferMarket::ProcessOffers(false);
        ASSERT_EQ(player.GetClub(), &winner) << c.what;
        const std::vector<PostedMail> mails = MailsOf(c.mail);
        ASSERT_EQ(mails.size(), 1u) << c.what;
        EXPECT_EQ(mails[0].sender, c.mail == MailType::TransferRejectedOutBid ? seller._clubName
                                                                                : std::string(Utils::GetAgentName(player, false)))
            << c.what;
        PlayerBidState state = PlayerBidState::wagesProposed;
        EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(player, state)) << c.what << ": the user's bid is over";
    }

    // Now the user is the only bidder. This bid is not recorded with PlayerTransferBidMade, and
    // the acceptance mail still comes.
    EmptyMessageQueues();
    Player& free = MakePlayer(nullptr, PlayingPosition::CM, 60);
    TransferMarket::MakeOffer(free, Offer(*myClub, 4000));
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(free.GetClub(), myClub);
    EXPECT_EQ(Mails(MailType::ContractOfferAccepted), 1u);
}

// A player on loan or locked keeps his club however high the wage. The user's own player stays
// too, but his offers are kept until the user answers or the window closes.
TEST_F(OffersTest, LoanedAndLockedPlayersStayAndOnlyTheUsersPlayersListsOutliveAResolution)
{
    Player& loaned = TheirPlayer(1);
    loaned._transferState = 3;
    Player& locked = TheirPlayer(2);
    locked._transferState = 2;
    Player& own = OwnPlayer();
    own.TransferListPlayer(own.GetMinTransferFee(true));
    TransferMarket::MakeOffer(loaned, Offer(Other(4), 90000));
    TransferMarket::MakeOffer(locked, Offer(Other(4), 90000));
    TransferMarket::MakeOffer(own, Offer(Other(4), 90000));
    // All three bids are taken in. The states 3 and 2 are not weighed when a bid is made, only
    // when the offers are resolved.
    ASSERT_EQ(TransferMarket::s_activeOffers.size(), 3u);
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(loaned.GetClub(), &Other(1));
    EXPECT_EQ(locked.GetClub(), &Other(2));
    EXPECT_EQ(own.GetClub(), myClub) << "the user answers his mail";
    // The offers for the loaned and the locked player are gone although nobody was sold. The
    // remaining entry is keyed by the player's ID.
    ASSERT_EQ(TransferMarket::s_activeOffers.size(), 1u);
    EXPECT_EQ(TransferMarket::s_activeOffers.begin()->first, own._pID);
    // With true the resolution runs as the close of the window, which spares not even the offers
    // for the user's players.
    TransferMarket::ProcessOffers(true);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_EQ(own._transferState, 0) << "the close resets every club's transfer states";
}

// The mail's type selects a row of factors and the offer's type a place in it. A type with no
// factor gives 0 in the two offer mails, while the third mail leaves the sum whole, even for type
// 7.
TEST_F(OffersTest, TheOfferMailsNameAShareOfTheOfferByTheirType)
{
    const auto first = static_cast<int32_t>(MailType::TransferOfferReceived1);
    const auto second = static_cast<int32_t>(MailType::TransferOfferReceived2);
    const auto other = static_cast<int32_t>(MailType::OfferWithNoFee);
    struct Case {
        int32_t mail;
        int32_t type;
        float factor;
    };
    for (const Case c : {Case{first, 0, 1.1f}, Case{first, 1, 0.85f}, Case{first, 2, 0.75f}, Case{first, 3, 0.0f},
                         Case{second, 0, 0.0f}, Case{second, 1, 1.1f}, Case{second, 2, 0.85f}, Case{second, 3, 0.0f},
                         Case{other, 0, 1.0f}, Case{other, 1, 1.0f}, Case{other, 2, 1.0f}, Case{other, 7, 1.0f}}) {
        // Repeats the order of steps: multiply in float, convert to money, round, convert again.
        // For the second mail and type 2, 1234567 x 0.85 is about 1049382 before rounding.
        const int32_t expected = ToMoney(Utils::RoundToSignificantFigure(ToMoney(1234567.0f * c.factor)));
        EXPECT_EQ(TransferMarket::GetTransferNegotiationPayement(c.mail, 1234567, c.type), expected)
            << c.mail << "/" << c.type;
    }
    // The share is written out here, 0.75 of 1000000, so this check does not lean on the factor
    // table above.
    EXPECT_EQ(TransferMarket::GetTransferNegotiationPayement(first, 1000000, 2),
              ToMoney(Utils::RoundToSignificantFigure(750000)));
}

// The first case meets all conditions and each of the others spoils just one, so a failure names
// the condition at fault. AreBoardSellingPlayer both decides and carries out the sale, without
// MakeOffer or ProcessOffers.
TEST_F(OffersTest, TheBoardSellsOverTheUsersHeadOnlyWhenEveryConditionHolds)
{
    FinanceController& finance = myClub->GetFinanceController();
    struct Case {
        const char* what;
        int32_t balanceBelow; // how far below -4 x the fan base
        int health, style;
        int32_t offerAbove; // above twice the valuation
        bool onLoan;
        bool sells;
    };
    for (const Case& c : {Case{"all hold", 1, 3, 2, 1, false, true}, Case{"balance at the limit", 0, 3, 2, 1, false, false},
                          Case{"health 2", 1, 2, 2, 1, false, false}, Case{"style 1", 1, 3, 1, 1, false, false},
                          Case{"offer at twice", 1, 3, 2, 0, false, false}, Case{"on loan", 1, 3, 2, 1, true, false}}) {
        Player& player = OwnPlayer();
        // Set anew in each case, as the finances carry over from the one before. With a fan base
        // of 100000 a balance of -400001 allows the sale and -400000 does not.
        finance._balance = -4 * myClub->_fanbase - c.balanceBelow;
        finance._financialHealth = static_cast<int8_t>(c.health);
        myClub->_boardStyle = static_cast<int8_t>(c.style);
        if (c.onLoan) player._transferState = 3;
        // The offer has to exceed twice the valuation: for a player valued at 1000000, 2000001 is
        // enough and 2000000 is not.
        const int32_t offer = 2 * player.GetGenericPlayerValuation() + c.offerAbove;
        EXPECT_EQ(TransferMarket::AreBoardSellingPlayer(Other(1), player, offer, 3000, 2), c.sells) << c.what;
        EXPECT_EQ(player.GetClub() == &Other(1), c.sells) << c.what;
    }
}

// A default offer names no club. MakeOffer logs one error and leaves the market as it was, without
// even an empty list for the player.
TEST_F(OffersTest, AnOfferWithoutAClubIsRefused)
{
    PlayerTransferOffer offer;
    TransferMarket::MakeOffer(TheirPlayer(), offer);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

} // namespace
