// Loans outside the offer cycle: the user's players offered to searching clubs or lent by his
// staff, a computer club's prospect lent at once, the end month and the opening loan fee.
#include "MarketWorld.h"

#include "model/MoneyValue.h"
#include "model/SquadStatus.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every draw at the low end of its range.
struct LowDraws : host::Random::Script {
    bool Next(double& value) override
    {
        value = -1e9;
        return true;
    }
};

// Shared setup for the loan tests. All clubs get the same rating, so differences between borrowers
// come from country, division, wages or filed searches.
class LoanMarketTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        for (Club* club : clubs) club->_clubRating = 70;
    }

    Player& Prospect(Club& club)
    {
        // He joins the club's squad as well, so each call makes that squad one player larger.
        Player& player = MakePlayer(&club, PlayingPosition::CM, 70.0f, 19);
        player.SetSquadStatus(SquadStatus::Prospects);
        return player;
    }

    // A set drops repeats, so a test that cares about a club offering twice must also check the
    // number of offers.
    std::set<int32_t> OfferingClubs()
    {
        std::set<int32_t> ids;
        for (const TRVUser::LoanOffer& offer : user().GetLoanOffers()) ids.insert(offer.clubID);
        return ids;
    }
};

TEST_F(LoanMarketTest, ATierTwoPlayerIsOfferedAtHomeOnlyAndATierOnePlayerAbroadToo)
{
    // Clubs are numbered by place: 2 is in the English second division and 4 in the Spanish first.
    // Lender 3 shares the division of club 2, and lender 0 is the user's own club.
    Club& home = Other(2);
    Club& abroad = Other(4);
    FileSearch(home, PlayingPosition::CM);
    FileSearch(abroad, PlayingPosition::CM);
    struct Case {
        size_t lender;
        std::set<int32_t> offering;
    };
    // Club 4 is the English second division's; the user's club the first's.
    for (const Case& c : {Case{3, {home._clubID}}, Case{0, {home._clubID, abroad._clubID}}}) {
        // The searches stay filed between the cases, but the offers must go, or the second case
        // would still hold those of the first.
        user().ClearLoanOffers();
        Player& player = Prospect(Other(c.lender));
        TransferMarket::FindLoanTargetsForPlayer(player, 3);
        EXPECT_EQ(OfferingClubs(), c.offering) << "lender " << c.lender;
    }
}

TEST_F(LoanMarketTest, FiveCandidatesGiveTwoOffersAndASecondRoundAddsNothing)
{
    // Places 1 to 5 cover both countries, giving five searching clubs for a limit of two offers.
    for (size_t i = 1; i <= 5; ++i) FileSearch(Other(i), PlayingPosition::CM);
    Player& player = Prospect(*myClub);
    TransferMarket::FindLoanTargetsForPlayer(player, 3);
    EXPECT_EQ(user().GetLoanOffers().size(), 2u);
    const std::vector<PostedMail> mails = MailsOf(MailType::LoanOffers);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].expiry, 7);
    EXPECT_EQ(mails[0].actionFlag, -1);

    // Drops the five searches so that only the two filed next can answer. The mailbox is not
    // emptied, so the single mail expected at the end spans all three rounds.
    TransferMarket::HardReset();
    user().ClearLoanOffers();
    FileSearch(Other(1), PlayingPosition::CM);
    FileSearch(Other(2), PlayingPosition::CM);
    TransferMarket::FindLoanTargetsForPlayer(player, 3);
    TransferMarket::FindLoanTargetsForPlayer(player, 3);
    EXPECT_EQ(OfferingClubs(), (std::set<int32_t>{Other(1)._clubID, Other(2)._clubID}));
    EXPECT_EQ(user().GetLoanOffers().size(), 2u) << "the same clubs offer once";
    EXPECT_EQ(MailsOf(MailType::LoanOffers).size(), 1u) << "one unread mail at a time";
}

TEST_F(LoanMarketTest, WithLoaningLeftToTheStaffTheBestPayingClubBorrowsAndTheMailFollowsAfterTheDelay)
{
    // With this set the staff complete the loan themselves, which is why no offers may be left for
    // the user at the end.
    user().leaveLoaningOutPlayersToStaff = true;
    Club& poor = Other(1);
    Club& rich = Other(2);
    FileSearch(poor, PlayingPosition::CM);
    FileSearch(rich, PlayingPosition::CM);
    // Everyone at the rich club earns 40000 against 5000 at the poor one, which raises its average
    // wage and with it the fee it offers.
    for (Player* player : rich._squad._allPlayers) player->_wage(40000);
    ASSERT_EQ(rich.GetFinanceController().GetAveragePlayerWageBill(), 40000);
    Player& player = Prospect(*myClub);
    player._wage(10000);
    int32_t steps = 0;
    int32_t most = 0;
    // Checks the premise before acting: the rich club must really bid more. The two output amounts
    // are required by the call but not used here.
    ASSERT_GT(TransferMarket::GetLoanFeeBaseOffer(player, rich, steps, most),
              TransferMarket::GetLoanFeeBaseOffer(player, poor, steps, most));
    ASSERT_TRUE(myClub->_squadController->CanLoanOutPlayer(&player));
    TransferMarket::FindLoanTargetsForPlayer(player, 3);
    EXPECT_TRUE(player.IsOnLoan());
    EXPECT_EQ(player.GetClub(), &rich);
    const std::vector<PostedMail> mails = MailsOf(MailType::ManagerAgreeLoan);
    ASSERT_EQ(mails.size(), 1u);
    // The same 3 that was passed to the search above.
    EXPECT_EQ(mails[0].delay, 3);
    EXPECT_EQ(mails[0].sender, manager->_name);
    EXPECT_EQ(mails[0].clubID, rich._clubID);
    // Only the range is checked, that of a month number, because the end month is drawn at random.
    EXPECT_GE(mails[0].value2, 1);
    EXPECT_LE(mails[0].value2, 12);
    EXPECT_TRUE(user().GetLoanOffers().empty());
}

TEST_F(LoanMarketTest, AQuickLoanPrefersADomesticClubAndNeedsASearchList)
{
    Club& lender = Other(1);
    Player& prospect = Prospect(lender);
    // No search has been filed yet, so neither the quick loan nor the search for the user's own
    // player may find a borrower.
    TransferMarket::QuickLoanPlayer(&prospect);
    EXPECT_FALSE(prospect.IsOnLoan()) << "no club searches for his position";
    TransferMarket::FindLoanTargetsForPlayer(Prospect(*myClub), 3);
    EXPECT_TRUE(user().GetLoanOffers().empty());

    // The two Spanish clubs are filed ahead of the English one, so choosing club 2 cannot be the
    // result of filing order.
    FileSearch(Other(4), PlayingPosition::CM);
    FileSearch(Other(5), PlayingPosition::CM);
    FileSearch(Other(2), PlayingPosition::CM);
    TransferMarket::QuickLoanPlayer(&prospect);
    ASSERT_TRUE(prospect.IsOnLoan());
    EXPECT_EQ(prospect.GetClub(), &Other(2));
    // The borrower has filled its need, so its active search is gone.
    EXPECT_FALSE(Other(2)._squadController->GetActiveSearch());

    // A quick loan leaves the borrower's request filed until the close wipes it.
    TransferMarket::HardReset();
    FileSearch(Other(4), PlayingPosition::CM);
    // A new prospect is needed, as the first is already on loan.
    Player& second = Prospect(lender);
    TransferMarket::QuickLoanPlayer(&second);
    ASSERT_TRUE(second.IsOnLoan()) << "no domestic club left: one abroad";
    EXPECT_EQ(second.GetClub()->_countryID, Country::Spain);
}

TEST_F(LoanMarketTest, TheEndMonthIsDrawnFromTheMonthsTheRulesAllow)
{
    struct Case {
        host::Date date;
        std::set<int32_t> months;
    };
    for (const Case& c : {Case{host::Date(2022, 1, 10), {6, 2}}, Case{host::Date(2021, 10, 10), {11, 1, 6}}}) {
        DateManager::SetDate(c.date);
        std::set<int32_t> drawn;
        // 300 draws leave hardly any chance of missing an allowed month. Comparing whole sets also
        // fails on a month that is not allowed.
        for (int i = 0; i < 300; ++i) drawn.insert(TransferMarket::GetRandomLoanExpireMonth());
        EXPECT_EQ(drawn, c.months) << c.date.ToString();
    }
}

TEST_F(LoanMarketTest, TheOpeningLoanFeeFollowsTheAverageWageWithinItsCapsAndNeverGoesBelowNothing)
{
    Club& club = Other(1);
    club._clubRating = 70;
    // Holds because MakePlayer gives everyone the same 5000; the amounts below are worked out from
    // it.
    ASSERT_EQ(club.GetFinanceController().GetAveragePlayerWageBill(), 5000);
    struct Case {
        const char* what;
        int32_t wage;
        int32_t base, increments, most;
    };
    // Above the wage: 5000 - (5000 - w) / 1.1, to two figures; 0.1 of the cap (or the step) is the
    // increment; the most is 1.1 of the cap for an equal rating.
    for (const Case& c : {Case{"average above the wage", 2000, 2050, 250, 2530},
                          Case{"three times the wage", 100, 250, 50, 330},
                          Case{"no wage (a damaged file): the step's floor, and nothing", 0, 0, 50, 0}}) {
        // The player joins the user's club and not the bidding one, so its average stays at 5000
        // through all cases.
        Player& player = MakePlayer(myClub, PlayingPosition::CM, 70.0f);
        player._wage(c.wage);
        int32_t increments = 0;
        int32_t most = 0;
        ASSERT_EQ(player._wage(), c.wage);
        // For a wage of 2000: 5000 - 3000 / 1.1 is 2273, to two figures 2300. A tenth is 230, in
        // fifties 250, so the base is 2050 and the most 2530. For a wage of 100 the cap is 300,
        // the increment 50, the base 250 and the most 330.
        EXPECT_EQ(TransferMarket::GetLoanFeeBaseOffer(player, club, increments, most), c.base) << c.what;
        EXPECT_EQ(increments, c.increments) << c.what;
        EXPECT_EQ(most, c.most) << c.what;
    }

    // Below the wage the club's own estimate is the amount.
    LowDraws low;
    // The script is a local object, so it is taken out again below before it goes out of scope;
    // nothing in between can leave the test early.
    host::Random::SetScript(&low);
    Player& dear = MakePlayer(myClub, PlayingPosition::CM, 70.0f);
    dear._wage(8000);
    // The estimate involves a draw. With the script in place this call and the one inside the fee
    // calculation get the same value.
    const double estimate = dear.GetWageEstimateForClub(&club);
    // 24000 is three times his wage of 8000, the same limit as in the cases above.
    const int32_t cap = std::min(ToMoney(Utils::RoundToSignificantFigure(estimate)), 24000);
    int32_t increments = 0;
    int32_t most = 0;
    const int32_t base = TransferMarket::GetLoanFeeBaseOffer(dear, club, increments, most);
    host::Random::SetScript(nullptr);
    // The base is the cap less one increment, so adding it back must give the cap.
    EXPECT_EQ(base + increments, cap);
}

} // namespace
