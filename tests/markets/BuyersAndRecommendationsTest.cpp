// Buyers found at once for the user's players, the staff's recommendations and the youth pool's
// hand-outs.
#include "MarketWorld.h"

#include "model/SquadStatus.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Sets up rival clubs with open searches and a player of the user's, then asks the market for
// buyers at once and reads the answer from the posted mails. Searches have to be filed before the
// market is asked, as they are what brings the buyers.
class BuyersTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // Levels the fixture's clubs at 70. Clubs added later by Searchers are not touched by this
        // and get their own rating of 85.
        for (Club* club : clubs) club->_clubRating = 70;
    }

    // Searching English first-division clubs, each as attractive as the others.
    std::vector<Club*> Searchers(size_t count)
    {
        std::vector<Club*> found;
        for (size_t i = 0; i < count; ++i) {
            Club& club = AddClub(Country::England, 1);
            club._clubRating = 85;
            club._fanbase = 10000000;
            // Close to the top of a signed 32-bit number, so money never holds a buyer back unless
            // a test lowers the budget.
            club.GetFinanceController()._transferBudget = 2000000000;
            // The position matches the one Seller gives its player.
            FileSearch(club, PlayingPosition::CM);
            found.push_back(&club);
        }
        return found;
    }

    // The user's player, settled at the club long enough that no fee is cut for it.
    Player& Seller(float overall, host::Date contractEnd = host::Date(2024, 6, 30))
    {
        Player& player = MakePlayer(myClub, PlayingPosition::CM, overall);
        player.SetContract(DateManager::gameDate.AddDays(-600), contractEnd);
        return player;
    }

    // A player the club values, close enough to its attraction to be asked.
    Player& SellerFor(Club& club, host::Date contractEnd = host::Date(2024, 6, 30))
    {
        // The attraction is cut to a whole number before 7.5 is added, so 72.4 gives a player of
        // 79.5. The half keeps his rating clear of a whole number, where a small float error could
        // move him across a limit.
        return Seller(static_cast<float>(static_cast<int>(club.GetClubAttractiveness()) + 7) + 0.5f, contractEnd);
    }

    // Near what the fixture's buyers value such a player at.
    static constexpr int32_t kValuation = 3000000;

    // Counts offers with and without a fee together, so zero means that no offer came in either
    // form.
    static size_t OfferMails()
    {
        return MailsOf(MailType::TransferOfferReceived1).size() + MailsOf(MailType::OfferWithNoFee).size();
    }
};

TEST_F(BuyersTest, FiveBuyersBringTheThreeBestOffersAsMails)
{
    // The searchers are alike, so a player fitted to the first of them suits all five.
    Player& player = SellerFor(*Searchers(5).front());
    ASSERT_TRUE(TransferMarket::FindImmediateBuyersForPlayer(player, kValuation, false));
    const std::vector<PostedMail> mails = MailsOf(MailType::TransferOfferReceived1);
    ASSERT_EQ(mails.size(), 3u);
    // The mails come in falling order of their amount, so the best offer is the first one posted.
    EXPECT_GE(mails[0].value1, mails[1].value1);
    EXPECT_GE(mails[1].value1, mails[2].value1);
    EXPECT_EQ(mails[0].actionFlag, 0);
    EXPECT_EQ(mails[0].expiry, 7);
}

TEST_F(BuyersTest, ShortContractsBringOffersWithoutAFee)
{
    Club& club = *Searchers(1).front();
    struct Case {
        int months;
        MailType mail;
    };
    // Seven months left is the last length that brings an offer without a fee; at eight the buyer
    // has to offer one.
    for (const Case& c : {Case{7, MailType::OfferWithNoFee}, Case{8, MailType::TransferOfferReceived1}}) {
        // Without this the mails of the earlier case would still be queued and add to the count.
        EmptyMessageQueues();
        // The five extra days keep the end date past the full month, so the remaining time counts
        // as exactly the months of the case.
        Player& player = SellerFor(club, DateManager::gameDate.AddMonths(c.months).AddDays(5));
        ASSERT_EQ(player.GetRemainingContractMonths(), c.months);
        ASSERT_TRUE(TransferMarket::FindImmediateBuyersForPlayer(player, kValuation, false));
        EXPECT_EQ(MailsOf(c.mail).size(), 1u) << c.months << " months";
    }
}

TEST_F(BuyersTest, OnlyClubsCloseToThePlayerInAttractionAreAsked)
{
    Club& club = *Searchers(1).front();
    const int attraction = static_cast<int>(club.GetClubAttractiveness());
    struct Case {
        int gap;
        bool board;
        bool found;
    };
    // The limits are a gap of 8 normally and 2 with the board flag set. For an attraction of 72, a
    // player of 80.5 finds a buyer and one of 81.5 does not; with the flag, 74.5 does and 75.5
    // does not.
    for (const Case c : {Case{8, false, true}, Case{9, false, false}, Case{2, true, true}, Case{3, true, false}}) {
        EmptyMessageQueues();
        Player& player = Seller(static_cast<float>(attraction + c.gap) + 0.5f);
        EXPECT_EQ(TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), c.board),
                  c.found)
            << "gap " << c.gap << (c.board ? " board" : "");
    }
}

TEST_F(BuyersTest, TheScalarMakesEarlyOffersCheaperToAfford)
{
    Club& club = *Searchers(1).front();
    Player& player = SellerFor(club);
    const int32_t valuation = kValuation;
    // The lower of the two amounts a fee may start from. If it is 3,000,000 the budget becomes
    // 2,100,000, which lies between the two bounds of 1,485,000 and 2,700,000.
    const int32_t least = std::min(player.GetBaseValueToClub(&club), valuation);
    // Between 1.1 x 0.45 and 0.9 of the fee's lowest base.
    club.GetFinanceController()._transferBudget = static_cast<int32_t>(0.7 * least);
    struct Case {
        host::Date date;
        bool found;
    };
    // Player, club and budget stay the same, so the date alone turns the July success into a
    // refusal in August and October.
    for (const Case& c : {Case{host::Date(2021, 7, 22), true}, Case{host::Date(2021, 8, 19), false},
                          Case{host::Date(2021, 10, 1), false}}) {
        DateManager::SetDate(c.date);
        EXPECT_EQ(TransferMarket::FindImmediateBuyersForPlayer(player, valuation, false), c.found) << c.date.ToString();
    }
}

TEST_F(BuyersTest, NoBuyerForAPlayerOnLoanNotForSaleOrValuedAtNothing)
{
    Searchers(3);
    Player& player = Seller(70);
    // Three clubs are searching, so a worth of zero or less is refused even with possible buyers
    // about.
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(player, 0, false));
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(player, -5, false));
    player._transferState = 2;
    ASSERT_TRUE(player.IsTransferLocked());
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), false));
    // Unlocks the player again, so that the refusal after the loan is due to the loan alone.
    player._transferState = 0;
    Other(1)._squadController->Loan(&player, 1000, true, false, 0);
    ASSERT_TRUE(player.IsOnLoan());
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), false));
    EXPECT_EQ(OfferMails(), 0u);
}

TEST_F(BuyersTest, APlayerBelowEightySixFindsNoBuyerWithoutASearch)
{
    // Just under the limit of eighty-six, and with no call to Searchers, so no added club is
    // looking for him.
    Player& player = Seller(85.5f);
    EXPECT_FALSE(TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), false));
}

class RecommendationsTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        myClub->_fanbase = 10000000;
        user().managerialRating = 100;
        user().reputation = 100.0f;
        foreign = &Other(4);
        while (foreign->_squad._allPlayers.size() < 24) MakePlayer(foreign, PlayingPosition::GK, 50.0f);
    }

    // The players recommended over many days on which the recommendation is due.
    std::set<int32_t> OverseasPicks()
    {
        // One call does not show the whole band, so the picks of sixty are gathered in a set. The
        // shortlist is emptied each time so that an earlier recommendation does not affect the
        // next.
        std::set<int32_t> picked;
        for (int i = 0; i < 60; ++i) {
            TransferMarket::ClearShortlistedPlayers();
            EmptyMessageQueues();
            TransferMarket::RecommendOverseasPlayer();
            for (const PostedMail& mail : MailsOf(MailType::ScoutPlayerRecommend)) picked.insert(mail.playerID);
        }
        return picked;
    }

    Club* foreign = nullptr;
};

TEST_F(RecommendationsTest, TheOverseasScoutRecommendsWithinTheTargetBandOnDueDaysOnly)
{
    Staff& overseas = AddStaff(*myClub, StaffType::OverseasScout, 60);
    struct Case {
        int club, scout, managerRating;
        std::vector<float> out, in;
    };
    // The first list holds ratings just outside the band and the second its edges: in the first
    // case 68 and 73 may be recommended while 67 and 74 may not. In the second case 81 is in, 80
    // and 98 are out.
    for (const Case& c : {Case{70, 60, 75, {67, 74}, {68, 73}}, Case{78, 86, 86, {80, 98}, {81}}}) {
        myClub->_clubRating = c.club;
        overseas._rating = static_cast<int8_t>(c.scout);
        manager->_rating = static_cast<int8_t>(c.managerRating);
        std::set<int32_t> expected;
        std::vector<Player*> made;
        for (float overall : c.out) made.push_back(&MakePlayer(foreign, PlayingPosition::CB, overall + 0.5f));
        for (float overall : c.in) {
            made.push_back(&MakePlayer(foreign, PlayingPosition::CB, overall + 0.5f));
            expected.insert(made.back()->_pID);
        }
        for (Player* player : made) {
            if (expected.contains(player->_pID)) {
                // If this failed, a missing pick could come from the player's unwillingness to
                // join and not from the band, so it is checked before any pick is made.
                ASSERT_TRUE(player->IsPlayerAttractedToClub(myClub)) << player->_overall;
            }
        }
        // Puts the calendar on a day when the recommendation is due: 70 + 25 - 60 = 35 in the
        // first case and 78 + 25 - 86 = 17 in the second. The interval does not go below 10.
        DateManager::dayIndex = std::max(c.club + 25 - c.scout, 10);
        std::set<int32_t> picked = OverseasPicks();
        // The scout may also pick players the fixture made, whose ratings this test does not
        // control. Only those created for the current case are compared.
        std::erase_if(picked, [&made](int32_t id) {
            return std::none_of(made.begin(), made.end(), [id](const Player* p) { return p->_pID == id; });
        });
        EXPECT_EQ(picked, expected) << "club " << c.club;
        for (Player* player : made) player->_overall = 40.0f;
    }
    DateManager::dayIndex = 0;
    EmptyMessageQueues();
    TransferMarket::RecommendOverseasPlayer();
    EXPECT_TRUE(MailsOf(MailType::ScoutPlayerRecommend).empty()) << "never on day 0";
}

TEST_F(RecommendationsTest, TheScoutsTeenagerHasAtMostAYearLeft)
{
    scout->_rating = 70;
    myClub->GetFinanceController()._transferBudget = 2000000000;
    Player& teen = MakePlayer(&Other(1), PlayingPosition::CM, 50.0f, 17);
    teen._potential = 70.0f;
    // The limit is strict: with exactly 365 days left he is not recommended, with 364 he is.
    for (const int days : {365, 364}) {
        EmptyMessageQueues();
        teen.SetContract(DateManager::gameDate.AddDays(-100), DateManager::gameDate.AddDays(days));
        ASSERT_EQ(teen.GetRemainingContractDays(), days);
        TransferMarket::FindYouthPlayerToRecommend();
        const std::vector<PostedMail> mails = MailsOf(MailType::ScoutYouthPlayerRecommend2);
        EXPECT_EQ(mails.size(), days == 364 ? 1u : 0u) << days;
    }
}

TEST_F(RecommendationsTest, TheUnder23ManagerTakesFreeAgentsOutsideAWindowNeverTheRetiredAndOnceAWindow)
{
    AddStaff(*myClub, StaffType::U23Manager, 60);
    myClub->_clubRating = 60;
    manager->_rating = 60;
    myClub->GetFinanceController()._transferBudget = 2000000000;
    const std::vector<PlayingPosition> needs = myClub->_squadController->GetU23Requirements();
    // Also guards needs.front() below, which must not be called on an empty list.
    if (needs.empty()) GTEST_SKIP() << "the fixture's squad lacks nothing";
    // Makes a player who differs from the others only in where he belongs. For an id that is
    // neither a free agent's nor the rival club's, such as -2, he starts at the rival club, is
    // detached, and then has the id written last so that it stands.
    const auto young = [&](int16_t clubID) -> Player& {
        Player& player = MakePlayer(clubID == Club::FREE_AGENT ? nullptr : &Other(1), needs.front(), 40.0f, 20);
        player._potential = 62.0f;
        if (clubID != Club::FREE_AGENT && clubID != Other(1)._clubID) {
            player.SetClub(nullptr);
            player._clubID = clubID;
        }
        return player;
    };
    Player& free = young(Club::FREE_AGENT);
    Player& retired = young(-2);
    Player& contracted = young(Other(1)._clubID);

    DateManager::SetDate(host::Date(2021, 10, 10));
    std::set<int32_t> picked;
    for (int i = 0; i < 30; ++i) {
        // Forgetting earlier requests lets every round ask afresh; otherwise the once-a-window
        // rule would stop a player from being requested again.
        TransferMarket::_prevManagerRequests.clear();
        EmptyMessageQueues();
        TransferMarket::FindU23PlayerToRecommend(false);
        for (const PostedMail& mail : MailsOf(MailType::U23ManagerSigningReq)) picked.insert(mail.playerID);
    }
    EXPECT_TRUE(picked.contains(free._pID));
    EXPECT_FALSE(picked.contains(retired._pID)) << "a retired player is nobody's to sign";
    EXPECT_FALSE(picked.contains(contracted._pID)) << "outside a window only free agents";

    TransferMarket::_prevManagerRequests.clear();
    EmptyMessageQueues();
    // Here the requests are kept between the five calls, so the rule is in force. A player mailed
    // twice makes the insert below report false.
    for (int i = 0; i < 5; ++i) TransferMarket::FindU23PlayerToRecommend(false);
    std::set<int32_t> once;
    for (const PostedMail& mail : MailsOf(MailType::U23ManagerSigningReq)) EXPECT_TRUE(once.insert(mail.playerID).second);
}

TEST_F(RecommendationsTest, TheYouthPoolHandsOutInTurnUntilAClubIsFull)
{
    Club& pool = AddClub(Country::England, 1);
    pool._clubID = 159;
    // Emptied first, so that the six players of 18 and the one of 23 are all the pool holds.
    pool._squad._allPlayers.clear();
    std::vector<Player*> youth;
    for (int i = 0; i < 6; ++i) youth.push_back(&MakePlayer(&pool, PlayingPosition::CM, 50.0f, 18));
    MakePlayer(&pool, PlayingPosition::CM, 50.0f, 23);
    Club& full = Other(1);
    Club& roomy = Other(2);
    // Both receiving clubs get an under-23 manager, so they differ in squad room and not in staff.
    for (Club* club : {&full, &roomy}) AddStaff(*club, StaffType::U23Manager, 60);
    while (full._squad._allPlayers.size() < 36) MakePlayer(&full, PlayingPosition::GK, 50.0f);
    const size_t roomyBefore = roomy._squad._allPlayers.size();
    TransferMarket::DistributeFreeYouth();
    // The full club goes from 36 to 37 with its one player and drops out. The other takes the
    // remaining five of the six, and the 23-year-old is not handed out, or the two totals would
    // add up to seven.
    EXPECT_EQ(full._squad._allPlayers.size(), 37u) << "one hand-out, then out at 37";
    EXPECT_EQ(roomy._squad._allPlayers.size(), roomyBefore + youth.size() - 1);
}

} // namespace
