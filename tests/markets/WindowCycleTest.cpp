// The window's five-day cycle on a few clubs: what each step does, who a search finds, and the
// loans, backups and removals of searches that find nobody.
#include "MarketWorld.h"

#include "model/SquadStatus.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each test files searches with File, drives single days with Step and reads the market's static
// state, which outlives a single call. Tests therefore clear s_activeOffers or remove requests
// themselves where an earlier step would blur the result.
class WindowCycleTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // Levels the clubs, so a test can swap one borrower or seller for another without their
        // ratings differing.
        for (Club* club : clubs) club->_clubRating = 70;
        buyer = &Other(1);
    }

    // Hooks the request up at both ends, the club's active search and the market's list, since the
    // tests check each of them. With no backup given, the position itself is passed as the backup.
    PlayerSearchRequestPtr File(Club& club, PlayingPosition position, int minRating, int target, int32_t maxPrice,
                                PlayingPosition backup = PlayingPosition::None)
    {
        auto request = std::make_shared<PlayerSearchRequest>(&club, position, backup == PlayingPosition::None ? position : backup,
                                                             TransferPrio::FirstString, minRating, target, maxPrice);
        club._squadController->SetActiveSearch(request);
        TransferMarket::AddSearchRequest(request);
        return request;
    }

    // Runs the given step of the cycle.
    static void Step(int step)
    {
        // The update advances the day before it ends, so the counter is set one short: Step(3)
        // sets 2 and leaves 3, while Step(5) sets 4 and leaves 0, the cycle's start.
        TransferMarket::s_searchDay = step - 1;
        TransferMarket::TransferWindowUpdate();
    }

    // The players offered for over many first search steps of a fresh cycle.
    static std::set<int32_t> OfferedOver(const PlayerSearchRequestPtr& request, int rounds = 60)
    {
        // A search bids for one of its candidates at a time, so the offers are gathered over many
        // rounds. An exact comparison with the result then also shows who is never chosen.
        std::set<int32_t> offered;
        for (int i = 0; i < rounds; ++i) {
            TransferMarket::s_activeOffers.clear();
            // Without this reset the duration would grow by one a round and reach the loan steps,
            // the move to the backup and finally the removal at 20.
            request->_searchDuration = 0;
            Step(2);
            for (const auto& [id, list] : TransferMarket::s_activeOffers) offered.insert(id);
        }
        return offered;
    }

    Player& FreeAgent(PlayingPosition position, float overall, int age = 26)
    {
        return MakePlayer(nullptr, position, overall, age);
    }

    // Other(1) at the start of each test; the borrowing test points it at a new club for each
    // case.
    Club* buyer = nullptr;
};

TEST_F(WindowCycleTest, DayThreeChangesNothingAndDayFiveOnlyResolves)
{
    Player& free = FreeAgent(PlayingPosition::CF, 70);
    const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 60, 75, 1);
    // Step 4 raises this to 4, still short of the steps at which a search borrows.
    request->_searchDuration = 3;
    // Gives the deadline a running request, so that day three leaving it alone and day four taking
    // one off can both be seen.
    TransferMarket::SetManagerRequest(*World::PlayerByID(1), TransferPrio::FirstString);
    const int32_t deadline = TransferMarket::_manReqDeadline;

    Step(3);
    EXPECT_EQ(request->_searchDuration, 3);
    EXPECT_EQ(TransferMarket::_manReqDeadline, deadline);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_EQ(TransferMarket::s_searchDay, 3);

    Step(4);
    EXPECT_EQ(request->_searchDuration, 4);
    EXPECT_EQ(TransferMarket::_manReqDeadline, deadline - 1);
    ASSERT_EQ(TransferMarket::s_activeOffers.size(), 1u);

    Step(5);
    EXPECT_EQ(TransferMarket::s_searchDay, 0);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    // The offer was made on day four; the signing comes with day five's settling, which also
    // empties the offers.
    EXPECT_EQ(free.GetClub(), buyer) << "the free agent signed";
}

// The best below the target of 75 is 70, so 70, 70 and 69 qualify and 68 is two points short. Were
// 75 allowed, it would be the best and shut out all the others.
TEST_F(WindowCycleTest, FreeAgentsWithinOnePointOfTheBestAndNeverAtTheTarget)
{
    const Player& a = FreeAgent(PlayingPosition::CF, 70);
    const Player& b = FreeAgent(PlayingPosition::CF, 70);
    const Player& c = FreeAgent(PlayingPosition::CF, 69);
    FreeAgent(PlayingPosition::CF, 68);
    FreeAgent(PlayingPosition::CF, 75);
    FreeAgent(PlayingPosition::GK, 70);
    // A price below every base value: the list and the poachable are not looked at.
    const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 60, 75, 1);
    EXPECT_EQ(OfferedOver(request), (std::set<int32_t>{a._pID, b._pID, c._pID}));
}

TEST_F(WindowCycleTest, AListedPlayerAtThePriceIsTakenAndAPoachableOneIsNot)
{
    Club& seller = Other(2);
    while (seller._squad._allPlayers.size() < 24) MakePlayer(&seller, PlayingPosition::GK, 50.0f);
    // Above every player of the fixture.
    Player& listed = MakePlayer(&seller, PlayingPosition::CF, 86.0f);
    // The asking price is read back and used as the search's limit, so the test sits exactly on
    // the boundary: a listed player may cost the full price, a poached one must cost less.
    listed.TransferListPlayer(listed.GetMinTransferFee(true));
    const int32_t price = listed.GetListedValue();
    // The range 85 to 88 admits the 86 and keeps the fixture's other players out, so five rounds
    // are enough.
    const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 85, 88, price);
    EXPECT_EQ(OfferedOver(request, 5), (std::set<int32_t>{listed._pID}));

    listed.Unlist();
    ASSERT_TRUE(listed.IsPoachable());
    // Unlisting must leave the value as it was, or the second half would no longer test a price
    // equal to the limit.
    ASSERT_EQ(listed.GetListedValue(), price);
    EXPECT_TRUE(OfferedOver(request, 5).empty()) << "poached only below the price";
}

// Bidding on day two switches the request off, so day four neither searches nor counts a step. The
// next day two takes it up again and the duration goes from 1 to 2.
TEST_F(WindowCycleTest, ARequestThatBidOnDayTwoSitsOutDayFour)
{
    FreeAgent(PlayingPosition::CF, 70);
    const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 60, 75, 1);
    Step(2);
    EXPECT_FALSE(request->_active);
    EXPECT_EQ(request->_searchDuration, 1);
    // Drops day two's bid, so that an empty map after day four proves no new bid was made.
    TransferMarket::s_activeOffers.clear();
    Step(4);
    EXPECT_EQ(request->_searchDuration, 1);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    Step(2);
    EXPECT_EQ(request->_searchDuration, 2);
}

TEST_F(WindowCycleTest, ASearchWithoutCandidatesBorrowsOnSteps6To9MovesAt10AndGoesAt20)
{
    Club& seller = Other(2);
    while (seller._squad._allPlayers.size() < 24) MakePlayer(&seller, PlayingPosition::GK, 50.0f);
    // Listed above the search's price: only a loan can bring him.
    Player& young = MakePlayer(&seller, PlayingPosition::CF, 72.0f, 19);
    young.TransferListPlayer(young.GetMinTransferFee(true));
    ASSERT_TRUE(young.IsPlayerLoanable());

    struct Case {
        // The step under test is one higher, as the search counts before it acts: 4 runs step 5
        // (too early), 5 and 8 run steps 6 and 9 (the first and last that borrow), 9 runs step 10
        // (too late).
        int32_t durationBefore;
        bool loaned;
        // Index for Other; 0 marks the case that expects no loan and uses club 5 instead.
        size_t borrower;
    };
    // A club he has been at is not a borrower again: each loan has its own.
    for (const Case c : {Case{4, false, 1}, Case{5, true, 1}, Case{8, true, 3}, Case{9, false, 0}}) {
        buyer = &Other(c.borrower == 0 ? 5 : c.borrower);
        const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 71, 74, 1);
        request->_searchDuration = c.durationBefore;
        Step(2);
        EXPECT_EQ(young.IsOnLoan(), c.loaned) << "step " << c.durationBefore + 1;
        if (young.IsOnLoan()) {
            EXPECT_EQ(young.GetClub(), buyer);
            EXPECT_FALSE(buyer->_squadController->GetActiveSearch()) << "borrowing ends the search";
            // Brings him back to the seller and, if need be, onto the list again, so the next case
            // starts from the same position.
            seller._squadController->RetrieveLoan(&young, true);
            if (!young.IsTransferListed()) young.TransferListPlayer(young.GetMinTransferFee(true));
        }
        // A request left behind would search again in the next case's step and could take the
        // player first.
        TransferMarket::RemoveSearchRequest(request);
    }

    buyer = &Other(1);
    // Nobody is rated 90 to 95, so the search runs dry: 9 becomes 10 and moves it to CM, 19
    // becomes 20 and removes it. The CM list itself stays in the map, empty.
    const PlayerSearchRequestPtr moving = File(*buyer, PlayingPosition::CF, 90, 95, 1, PlayingPosition::CM);
    moving->_searchDuration = 9;
    Step(2);
    EXPECT_EQ(moving->_position, PlayingPosition::CM);
    moving->_searchDuration = 19;
    Step(2);
    EXPECT_EQ(TransferMarket::s_searchRequests.find(PlayingPosition::CM)->second.size(), 0u);
}

// The borrower's search weighs the decoy and so counts the seller at 19. If it then borrows, the
// seller has 18, and a count kept from before the loan would let the poacher bid for the target
// all the same.
TEST_F(WindowCycleTest, ASellerThatLendsAPlayerInAStepIsCountedAgainBeforeTheNextSearchPoaches)
{
    constexpr int32_t kPrice = 1'000'000'000;
    Club& seller = Other(2);
    // 16 players plus the three made below give 19, one above the floor at which the seller spares
    // nobody.
    seller._squad._allPlayers.resize(16);
    // Only a loan can bring these two to the borrower: the first is listed above its price, the
    // second is weighed (so his club is counted) but listed above his worth to it.
    Player& young = MakePlayer(&seller, PlayingPosition::CF, 72.0f, 19);
    young.TransferListPlayer(2'000'000'000);
    Player& decoy = MakePlayer(&seller, PlayingPosition::CF, 73.0f, 19);
    decoy._listedValue = kPrice - 1;
    Player& target = MakePlayer(&seller, PlayingPosition::CF, 80.0f);
    target._listedValue = 0;
    ASSERT_EQ(seller._squadController->GetPlayerCount(), 19);

    // The pass without a loan must come first: the loan of the second pass is not undone and
    // leaves the seller at 18.
    for (const bool borrowing : {false, true}) {
        // Otherwise the first pass's bid for the target would still be there when the second pass
        // checks that none was made.
        TransferMarket::s_activeOffers.clear();
        // Filed first, searched last.
        const PlayerSearchRequestPtr poacher = File(Other(1), PlayingPosition::CF, 78, 82, kPrice);
        const PlayerSearchRequestPtr borrower = File(Other(3), PlayingPosition::CF, 71, 74, kPrice);
        // 5 makes this step 6, the first that borrows; 0 makes it step 1, which does not.
        borrower->_searchDuration = borrowing ? 5 : 0;
        Step(2);
        EXPECT_EQ(seller._squadController->GetPlayerCount(), borrowing ? 18 : 19);
        EXPECT_EQ(TransferMarket::s_activeOffers.contains(target._pID), !borrowing)
            << (borrowing ? "a seller down to its floor spares nobody" : "poached while the seller can spare him");
        TransferMarket::RemoveSearchRequest(poacher);
        TransferMarket::RemoveSearchRequest(borrower);
    }
}

// Apart from the wage this is the step 6 case of the borrowing test, where the loan goes through,
// so the wage is what stops it here.
TEST_F(WindowCycleTest, APlayerWithAWageTooSmallToStepIsNotBorrowed)
{
    Club& seller = Other(2);
    while (seller._squad._allPlayers.size() < 24) MakePlayer(&seller, PlayingPosition::GK, 50.0f);
    Player& young = MakePlayer(&seller, PlayingPosition::CF, 72.0f, 19);
    young.TransferListPlayer(young.GetMinTransferFee(true));
    // A wage below 20 (stored as 0) gives no step to bargain in.
    young._wage(19);
    const PlayerSearchRequestPtr request = File(*buyer, PlayingPosition::CF, 71, 74, 1);
    request->_searchDuration = 5;
    Step(2);
    EXPECT_FALSE(young.IsOnLoan());
}

TEST_F(WindowCycleTest, TheUsersPlayerGoesAbroadOnLoanOnlyFromTheTopTier)
{
    Club& spanish = Other(4);
    AddStaff(spanish, StaffType::Manager, 60);
    Player& young = MakePlayer(myClub, PlayingPosition::CF, 72.0f, 19);
    young._countryID = Country::Spain;
    young.TransferListPlayer(young.GetMinTransferFee(true));
    // The same player and search are tried in both tiers. Offers are cleared each time, so each
    // count belongs to its own tier, while the single mail at the end covers both passes.
    for (const int tier : {2, 1}) {
        myClub->_tier = static_cast<int8_t>(tier);
        user().ClearLoanOffers();
        const PlayerSearchRequestPtr request = File(spanish, PlayingPosition::CF, 71, 74, 1);
        request->_searchDuration = 5;
        Step(2);
        EXPECT_EQ(user().GetNumLoanOffersForPlayer(young), tier == 1 ? 1 : 0) << "tier " << tier;
        TransferMarket::RemoveSearchRequest(request);
    }
    EXPECT_EQ(MailsOf(MailType::LoanOffers).size(), 1u);
}

// The same free agent and search make another club bid. For the user's club the search ends at
// once and turns into an active manager request with one mail.
TEST_F(WindowCycleTest, TheUsersClubSearchBecomesARecommendationNotABid)
{
    FreeAgent(PlayingPosition::CF, 70);
    File(*myClub, PlayingPosition::CF, 60, 75, 1);
    Step(2);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_TRUE(TransferMarket::IsManagerReqActive());
    EXPECT_FALSE(myClub->_squadController->GetActiveSearch());
    EXPECT_EQ(MailsOf(MailType::ManagerSigningReq1stString).size(), 1u);
}

TEST_F(WindowCycleTest, AnUnder23RequestIsTriedAtEveryPositionWithAList)
{
    const Player& keeper = FreeAgent(PlayingPosition::GK, 60, 19);
    const Player& forward = FreeAgent(PlayingPosition::CF, 60, 19);
    const Player& midfielder = FreeAgent(PlayingPosition::CM, 60, 19);
    // Indexing the map creates an empty list for the position. GK and CF get one and CM does not,
    // which is why the equally good midfielder is passed over.
    TransferMarket::s_searchRequests[PlayingPosition::GK];
    TransferMarket::s_searchRequests[PlayingPosition::CF];
    auto request = std::make_shared<PlayerSearchRequest>(buyer, PlayingPosition::None, PlayingPosition::None,
                                                         TransferPrio::U23Squad, 55, 65, 1);
    buyer->_squadController->SetActiveSearch(request);
    TransferMarket::AddSearchRequest(request);
    Step(2);
    EXPECT_TRUE(TransferMarket::s_activeOffers.contains(keeper._pID));
    EXPECT_TRUE(TransferMarket::s_activeOffers.contains(forward._pID));
    EXPECT_FALSE(TransferMarket::s_activeOffers.contains(midfielder._pID)) << "no list for the position";
    // One step is counted for each position tried, here GK and CF, so a single day adds 2.
    EXPECT_EQ(request->_searchDuration, 2);
}


// Both offers are settled in one call, so the second must be checked against the squad as the
// first sale left it: 19 becomes 18, and another sale would make 17. Checked against the opening
// 19, both would pass.
TEST_F(WindowCycleTest, OffersSettledTogetherLeaveTheSellerEighteenPlayersOfItsOwn)
{
    Club& seller = Other(2);
    seller._squad._allPlayers.resize(17);
    Player& first = MakePlayer(&seller, PlayingPosition::CF, 60.0f);
    Player& second = MakePlayer(&seller, PlayingPosition::CF, 60.0f);
    ASSERT_EQ(seller._squadController->GetPlayerCount(), 19);
    for (Player* player : {&first, &second}) {
        player->TransferListPlayer(player->GetMinTransferFee(true));
        TransferMarket::MakeOffer(*player, Offer(*buyer, 4000));
    }
    TransferMarket::ProcessOffers(false);
    EXPECT_EQ(first.GetClub(), buyer);
    EXPECT_EQ(second.GetClub(), &seller) << "the second sale would leave 17";
    EXPECT_EQ(seller._squadController->GetPlayerCount(), 18);
}

} // namespace
