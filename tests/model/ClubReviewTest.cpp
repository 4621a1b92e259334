/*
 * Drives a club through the end of a season and the periodic updates around it, and checks what
 * the board decides. The fixture puts a recording finance controller into the club and hands the
 * club to the user; a test then sets figures, ranks and ratings, calls a review or an update, and
 * reads the outcome from the queued tickers and mails, the user's fields and the recorded finance
 * calls. Queues, fixtures, competitions and the date are global, so a test with several cases has
 * to reset those it uses, or an earlier case shows in the next.
 */
#include "ClubTestWorld.h"

#include "host/core/GameObject.h"
#include "model/Achievement.h"
#include "model/ConstructionJob.h"
#include "model/ClubMessages.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "simulation/ConstructionController.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace {

using Type = TickerTapePanelType;

// Finance whose review figures the test sets, recording what the season's end asks of it.
class RecordingFinance : public FinanceController {
public:
    // A lower number is better health. The review compares this figure with the stored
    // _financialHealth, which SetUp puts at 3, so 2 means improved and 4 worsened.
    int GetCurrentFinancialHealth() const override { return currentHealth; }
    int32_t GetAnnualNet() const override { return net; }
    int32_t GetThreshold() const override { return threshold; }
    int32_t GetRemainingTransferBudget(bool) const override { return remaining; }
    int32_t GetWeeklyWageBudget() const override { return weeklyWageBudget; }
    int32_t GetTotalWageBill(bool) const override { return wageBill; }
    int64_t GetTransferProfitLoss() const override { return profit; }
    void SpendDevFunds(int32_t amount) override { calls.push_back("dev " + std::to_string(amount)); }
    void ProcessEndOfSeasonCosts(bool develop) override { calls.push_back(std::string("costs ") + (develop ? "1" : "0")); }
    void UpdateBalance(int64_t amount) override { calls.push_back("balance " + std::to_string(amount)); }
    void ReceiveFunds(int32_t amount) override { calls.push_back("funds " + std::to_string(amount)); }
    // Overwrites the stored health with the test's figure during the season's final update, so a
    // value set by hand is lost there unless healthAfterSeason agrees with it.
    void AdjustFinancialHealth() override { _financialHealth = static_cast<int8_t>(healthAfterSeason); }

    int currentHealth = 3;
    int healthAfterSeason = 3;
    int32_t net = 0;
    int32_t threshold = 0;
    int32_t remaining = 0;
    int32_t weeklyWageBudget = 0;
    int32_t wageBill = 0;
    int64_t profit = 0;
    std::vector<std::string> calls;
};

// Every draw at its lowest: each chance the rules roll for comes up.
class LowestDraws : public host::Random::Script {
public:
    bool Next(double& value) override
    {
        value = -1e9;
        return true;
    }
};

class ClubReviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingFinance>();
        // The plain pointer is taken before the move. From then on the club owns the object, and
        // the tests reach it through this pointer.
        finance = owned.get();
        club._financeController = std::move(owned);
        club._financeController->_financialHealth = 3;
        world.ManagedByUser();
        // The user's spell began the summer before; a top division of 20, the board expecting mid-table.
        world.user()._currentClubRecords = TRVUser::ClubRecord();
        // Month first: 1 July 2021, early enough for a full review. A start in March 2022 gets
        // none.
        world.user()._currentClubRecords->_startDate = "7/1/2021";
        world.user().contractExpiry = 2024;
        // A finish on target and a user rated like the club make the starting score 14, with no
        // other term.
        club._tier = 1;
        club._expectedRank = 12;
        club._leagueRank = 12;
        club._clubRating = 50;
        SetUserRating(50);
    }

    // Both figures are set alike because the score takes their mean, which is then the rating
    // itself.
    void SetUserRating(int rating)
    {
        world.user().reputation = static_cast<float>(rating);
        world.user().managerialRating = rating;
    }
    // Scores of 0 to 24 from the finish and the user's rating against the club's (a fifth of the
    // difference); above 24 the stadium upgrade adds 10.
    void ScoreBecomes(int score)
    {
        // For 17, twelfth place gives 14 and a user rated 65 gives (65 - 50) / 5 = 3. For 28 the
        // stadium comes in: 14 + 10, and 4 from a rating of 70. Without it a score of 25 would
        // already need a rating of 105. Below 6, thirteenth place removes the 14 and the rating
        // supplies the rest.
        const bool upgraded = score > 24;
        world.user().upgradesThisSeason[0] = upgraded;
        const int base = score >= 6 ? 14 + (upgraded ? 10 : 0) : 0;
        club._leagueRank = static_cast<int8_t>(score >= 6 ? 12 : 13);
        SetUserRating(50 + 5 * (score - base));
    }
    // The queue without the board's season-start messages, which follow the review's own.
    std::vector<QueuedTicker> Tickers()
    {
        using K = TickerTapePanelType;
        static const std::vector<int32_t> seasonStart = {static_cast<int32_t>(K::BoardTargetsIntro), static_cast<int32_t>(K::BoardTargetSet),
                                                         static_cast<int32_t>(K::BoardTargetForSlot), static_cast<int32_t>(K::BoardBudgetsSet),
                                                         static_cast<int32_t>(K::AgentOffer)};
        std::vector<QueuedTicker> own;
        for (const QueuedTicker& t : QueuedTickers())
            if (std::find(seasonStart.begin(), seasonStart.end(), t.panelType) == seasonStart.end()) own.push_back(t);
        return own;
    }
    std::vector<int32_t> TickerTypes()
    {
        std::vector<int32_t> types;
        for (const auto& t : Tickers()) types.push_back(t.panelType);
        return types;
    }
    const QueuedTicker& Last() { return ScreenRequests::Recorded().empty() ? empty : last = Tickers().back(); }

    // The world is declared first because club and rival are references into it, and members are
    // initialised in the order of their declaration.
    ClubWorld world;
    Club& club = *world.club;
    // The other side of the finals and play-offs.
    Club& rival = AddClubInTier(world.store.world, 8, Country::England, 3);
    RecordingFinance* finance = nullptr;
    QueuedTicker last;
    QueuedTicker empty;
};

int32_t T(Type type) { return static_cast<int32_t>(type); }

TEST_F(ClubReviewTest, TheScoreOfAFirstTierChampion)
{
    club._expectedRank = 4;
    club._leagueRank = 1;
    EXPECT_EQ(club.GetSeasonReviewScore(), 29) << "14 for the target, 15 for the title";

    struct Term {
        const char* what;
        std::function<void()> change;
        int score;
    };
    // The differences from 29 give the weights: 8 for better health and -10 for worse, 5 for a net
    // above the threshold and -5 for the loss, 10, 6 and 3 for the main, second and fourth cup, 15
    // and 12 for the continental cups, 10 for the stadium upgrade and 4 for the other one.
    const std::vector<Term> terms = {
        {"health improved", [&] { finance->currentHealth = 2; }, 37},
        {"health worsened", [&] { finance->currentHealth = 4; }, 19},
        {"net above the threshold", [&] { finance->net = 1; }, 34},
        {"a big loss", [&] { finance->net = -1; club._financeController->_transferBudget = 0; }, 24},
        {"the main cup", [&] { AddWonFinal("E_1C", club, rival); }, 39},
        {"the second cup", [&] { AddWonFinal("E_C2", club, rival); }, 35},
        {"the fourth cup", [&] { AddWonFinal("E_C4", club, rival); }, 32},
        {"a cup final lost", [&] { AddWonFinal("E_1C", rival, club); }, 29},
        {"the champions' cup", [&] { AddWonFinal("UEFA_1", club, rival); }, 44},
        {"the second continental cup", [&] { AddWonFinal("UEFA_2", club, rival); }, 41},
        {"a user rated 7.5 below", [&] { SetUserRating(43); }, 28},  // floor((43+43)/2) = 43: -7/5 -> -1
        {"rated 38 below", [&] { SetUserRating(12); }, 22},          // -38 / 5 = -7.6 -> -7
        {"any-club mode ignores the rating", [&] { SetUserRating(12); world.user().playingAnyClubMode = true; }, 29},
        {"upgrades", [&] { world.user().upgradesThisSeason[0] = true; world.user().upgradesThisSeason[3] = true; }, 43},
    };
    for (const Term& t : terms) {
        // Terms are measured one at a time: without this reset a cup won in one row would still
        // count in the next.
        FixtureManager::HardReset();
        finance->currentHealth = 3;
        finance->net = 0;
        SetUserRating(50);
        world.user().playingAnyClubMode = false;
        world.user().upgradesThisSeason = {};
        t.change();
        EXPECT_EQ(club.GetSeasonReviewScore(), t.score) << t.what;
    }
}

TEST_F(ClubReviewTest, TheLowerDivisionsScorePromotionPlayOffsAndRelegation)
{
    AddBuiltInLeague(Country::England, 2, {&club});  // 24 teams, 2 up, 3 down
    struct Case {
        int expected;
        int rank;
        bool wonPlayoff;
        int score;
    };
    // Fifth place appears twice. With the play-off final won it means promotion and 18 points,
    // though the target of 1 is missed; without it, against a target of 14, it scores 22. The
    // fixtures are reset for each row to keep the two apart.
    const Case cases[] = {
        {2, 2, false, 14 + 10},           // promoted on target
        {10, 1, false, 14 + 2 + 8 + 10},  // champion, promoted above target
        {1, 5, true, 18},                 // promoted through the play-off, below target
        {14, 5, false, 14 + 2 + 6},       // reached the play-offs from mid-table
        {14, 7, false, 14 + 1},           // below the play-off places
        {20, 22, false, -5},              // relegated
    };
    for (const Case& c : cases) {
        club._expectedRank = static_cast<int8_t>(c.expected);
        club._leagueRank = static_cast<int8_t>(c.rank);
        FixtureManager::HardReset();
        if (c.wonPlayoff) AddPlayedFixture("E_2_P", club, rival, host::Date(2022, 5, 28), 1, 0, 2);  // the final
        EXPECT_EQ(club.GetSeasonReviewScore(), c.score) << c.expected << "/" << c.rank;
    }
    club._tier = 8;  // outside the pyramid
    EXPECT_EQ(club.GetSeasonReviewScore(), 0);
}

TEST_F(ClubReviewTest, TheContractDecisionAtEveryBoardStyle)
{
    struct Case {
        int style;
        int yearsLeft;
        int score;
        Type message;
        bool acceptDecline;
        ClubMessages::Params params;
    };
    // For style 3 with two years left, 18 brings a new deal, 14 to 17 no deal and 13 dismissal.
    // The compensation is 10,000 for each remaining year, so three years cost 30,000. In the
    // offers the first parameter is the score and the third the length in years.
    std::vector<Case> cases = {
        {3, 2, 17, Type::EndSeasonContractNoDeal, false, {2}},
        {3, 2, 18, Type::EndSeasonContractNewDeal, true, {}},
        {3, 1, 22, Type::ContractNew2YearOffer, false, {22, 0, 2}},
        {3, 1, 21, Type::EndSeasonContractNewDeal, true, {}},
        {3, 3, 13, Type::EndSeasonContractDismiss, false, {30000}},
        {3, 2, 13, Type::EndSeasonContractDismiss, false, {20000}},
        {1, 0, 20, Type::ContractExpireNewDealOffer, false, {20, 0, 3}},
        {1, 0, 16, Type::ContractExpireNewDealOffer, false, {16, 0, 2}},
        {1, 0, 12, Type::EndSeasonContractNewDeal, true, {}},
        {1, 0, 11, Type::EndSeasonExpireDismiss, false, {}},
        {5, 0, 28, Type::ContractExpireNewDealOffer, false, {28, 0, 3}},
        {5, 0, 27, Type::ContractExpireNewDealOffer, false, {27, 0, 2}},
        {5, 2, 18, Type::EndSeasonContractNoDeal, false, {2}},
        // A damaged board style is taken as the most demanding one.
        {0, 2, 17, Type::EndSeasonContractDismiss, false, {20000}},
        {9, 0, 27, Type::ContractExpireNewDealOffer, false, {27, 0, 2}},
    };
    // The limits rise by 2 with the style. A running contract brings a new deal at 12 + 2 x style
    // and is kept down to 8 + 2 x style; an expired one brings a new deal at 10 + 2 x style. For
    // style 5 that is 22, 18 and 20, which is why the damaged style 0 above, taken as 5, dismisses
    // at 17.
    for (int style = 1; style <= 5; ++style) {
        cases.push_back({style, 2, 12 + 2 * style, Type::EndSeasonContractNewDeal, true, {}});
        cases.push_back({style, 2, 11 + 2 * style, Type::EndSeasonContractNoDeal, false, {2}});
        cases.push_back({style, 2, 8 + 2 * style, Type::EndSeasonContractNoDeal, false, {2}});
        cases.push_back({style, 0, 10 + 2 * style, Type::EndSeasonContractNewDeal, true, {}});
    }
    int32_t decided = -1;
    // The handler writes to a local by reference, so it is unsubscribed before the test ends.
    const auto token = Club::ContractDecided.Subscribe([&](int32_t kind) { decided = kind; });
    for (const Case& c : cases) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        decided = -1;
        // The review stores its score as last year's and moves the old one back a year. Both are
        // cleared here, or an earlier case could save the manager from dismissal.
        world.user().reviewScoreOneYearAgo = 0;
        world.user().reviewScoreTwoYearsAgo = 0;
        club._boardStyle = static_cast<int8_t>(c.style);
        world.user().contractExpiry = 2022 + c.yearsLeft;
        ScoreBecomes(c.score);
        ASSERT_EQ(club.GetSeasonReviewScore(), c.score);
        club.EndOfSeasonReview();
        // The decision is the last of the review's messages. It is copied because Tickers()
        // returns a temporary list, and a reference into that would dangle.
        const QueuedTicker decision = Tickers().back();
        SCOPED_TRACE("style " + std::to_string(c.style) + ", " + std::to_string(c.yearsLeft) + " years, score " +
                     std::to_string(c.score));
        EXPECT_EQ(decision.panelType, T(c.message));
        EXPECT_EQ(decision.advanceBtnText, c.acceptDecline ? "Accept" : "ButtonOkay");
        EXPECT_EQ(decision.backBtnText, c.acceptDecline ? "Decline" : "");
        EXPECT_EQ(decision.param1, c.params.param1);
        EXPECT_EQ(decision.param2, c.params.param2);
        EXPECT_EQ(decision.param3, c.params.param3);
        EXPECT_EQ(decision.delay, 8) << "30 May to 7 June";
        EXPECT_EQ(world.user().reviewScoreOneYearAgo, c.score);
        EXPECT_EQ(decided, T(c.message)) << "the decision is announced";
    }
    Club::ContractDecided.Unsubscribe(token);
}

TEST_F(ClubReviewTest, TheReviewHistoryCanSaveAManager)
{
    club._boardStyle = 1;
    struct Case {
        int yearsLeft;
        int oneYearAgo;
        int twoYearsAgo;
        Type message;
    };
    // The weight is half of last year's score plus a fifth of the one before: 24 / 2 = 12, and 20
    // / 2 + 10 / 5 = 12. It has to exceed 11.8 with an expired contract and 10.8 with a running
    // one, so a 22, weighing 11, helps just in the second case.
    const Case cases[] = {
        {0, 22, 0, Type::EndSeasonExpireDismiss},            // weight 11: not above 11.8
        {0, 24, 0, Type::EndOfSeasonBoardBenefit1YearDeal},  // weight 12
        {0, 20, 10, Type::EndOfSeasonBoardBenefit1YearDeal}, // 10 + 2
        {2, 22, 0, Type::EndOfSeasonBoardBenefit},           // running: above 10.8
        {2, 21, 0, Type::EndSeasonContractDismiss},
    };
    for (const Case& c : cases) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        world.user().contractExpiry = 2022 + c.yearsLeft;
        world.user().reviewScoreOneYearAgo = c.oneYearAgo;
        world.user().reviewScoreTwoYearsAgo = c.twoYearsAgo;
        // One point below what style 1 still accepts: 12 with an expired contract, 10 with a
        // running one.
        ScoreBecomes(c.yearsLeft == 0 ? 11 : 9);
        club.EndOfSeasonReview();
        EXPECT_EQ(Tickers().back().panelType, T(c.message)) << c.oneYearAgo << " " << c.twoYearsAgo;
        EXPECT_EQ(world.user().reviewScoreTwoYearsAgo, c.oneYearAgo);
    }
    EXPECT_EQ(Tickers().back().param1, 20000) << "two years' compensation";
}

TEST_F(ClubReviewTest, AnyClubModeTheFoundedClubAndABigWage)
{
    world.user().playingAnyClubMode = true;
    struct Case {
        int rank;
        int upgrades;  // besides the stadium's 10, four each
        int userRating;
        Type message;
    };
    // Rank 12 scores 14, the title 31; the stadium 10 and each other upgrade 4.
    const Case cases[] = {
        {1, 2, 20, Type::ContractExpireNewDealOffer},     // 49
        {12, 5, 45, Type::ContractExpireNewDealOffer},    // 44, rated within 10
        {12, 5, 30, Type::BoardOfferChooseAnyClub},       // 44
        {12, 1, 60, Type::EndSeasonExpireDismiss},        // 28
        {12, 2, 45, Type::EndSeasonExpireDismiss},        // 32, rated within 10
        {12, 2, 30, Type::BoardOfferChooseAnyClubLowOffer},
    };
    for (const Case& c : cases) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        club._leagueRank = static_cast<int8_t>(c.rank);
        world.user().upgradesThisSeason = {};
        // The stadium is upgraded in each case and the loop below starts at 1, so five upgrades
        // mean 10 + 5 x 4 = 30 on top of the 14 for twelfth place.
        world.user().upgradesThisSeason[0] = true;
        for (int i = 1; i <= c.upgrades; ++i) world.user().upgradesThisSeason[static_cast<size_t>(i)] = true;
        // The rating does not enter the score in this mode, but it still decides between outcomes:
        // with 44 points, a user at 45 against the club's 50 gets a new deal, and one at 30 the
        // choice of another club. With 32 points the same two ratings lead to dismissal and to the
        // low offer.
        SetUserRating(c.userRating);
        club.EndOfSeasonReview();
        EXPECT_EQ(Tickers().back().panelType, T(c.message)) << c.rank << " " << c.upgrades << " " << c.userRating;
    }
    EXPECT_EQ(Tickers().back().advanceBtnText, "Accept");
    EXPECT_EQ(Tickers().back().param1, 32);

    world.user().playingAnyClubMode = false;
    // A founded club and, further down, a monthly wage of 6,001 lead to the same message. The
    // custom club is cleared before the wage is tried, so that the wage must be the reason there.
    world.user().CustomClub = club._clubID;
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    club.EndOfSeasonReview();
    EXPECT_EQ(Tickers().back().panelType, T(Type::ChooseAnyClubSalary));
    EXPECT_EQ(Tickers().back().param3, 0);
    const std::vector<int32_t> types = TickerTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), T(Type::EndSeasonReviewSummary)), 0) << "no summary at a founded club";

    world.user().CustomClub = TRVUser::NoCustomClub;
    world.user().monthlyWage = 6001;
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    club.EndOfSeasonReview();
    EXPECT_EQ(Tickers().back().panelType, T(Type::ChooseAnyClubSalary));
}

TEST_F(ClubReviewTest, TheReviewsMessagesInOrder)
{
    club._expectedRank = 4;
    club._leagueRank = 1;
    finance->net = 5;
    finance->threshold = 1;
    AddWonFinal("UEFA_2", club, rival);
    world.user().upgradesThisSeason[2] = true;
    club.EndOfSeasonReview();
    EXPECT_EQ(TickerTypes(), (std::vector<int32_t>{T(Type::EndSeasonReviewIntro), T(Type::EndSeasonReviewFinance1),
                                                   T(Type::EndSeasonReviewLgeWon), T(Type::EndSeasonReviewUpgrades1),
                                                   T(Type::EndSeasonReviewCupWin1), T(Type::EndSeasonReviewSummary),
                                                   T(Type::EndSeasonContractNewDeal)}));
    EXPECT_EQ(Tickers()[4].param1, 1) << "the second continental cup";
    for (const auto& ticker : Tickers()) {
        EXPECT_EQ(ticker.subject, TickerSubject::Club);
        EXPECT_EQ(ticker.subjectID, club._clubID);
    }
    EXPECT_TRUE(world.user().HitTargets);
    EXPECT_TRUE(world.user().FinanceSuitableForJobOffers);
    EXPECT_EQ(world.user().LastSeasonTargetRankDiff, 3);

    struct Case {
        int32_t net;
        int currentHealth;
        int32_t remaining;
        std::vector<Type> finance;
    };
    // The net of 5 above the threshold of 1 gave the first finance message. A net of 1 just equals
    // the threshold and gives the second, 0 the third, worse health the fourth, and a negative
    // remaining budget adds the fifth behind the one already chosen.
    const Case cases[] = {
        {1, 3, 0, {Type::EndSeasonReviewFinance2}},
        {0, 3, 0, {Type::EndSeasonReviewFinance3}},
        {0, 4, 0, {Type::EndSeasonReviewFinance4}},
        {0, 3, -1, {Type::EndSeasonReviewFinance3, Type::EndSeasonReviewFinance5}},
    };
    for (const Case& c : cases) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        finance->net = c.net;
        finance->threshold = 1;
        finance->currentHealth = c.currentHealth;
        finance->remaining = c.remaining;
        club.EndOfSeasonReview();
        const std::vector<int32_t> types = TickerTypes();
        // The intro sits at index 0, so the finance messages start at 1.
        for (size_t i = 0; i < c.finance.size(); ++i) EXPECT_EQ(types[1 + i], T(c.finance[i])) << c.net;
    }

    // With the UEFA_2 final from above there are now two trophies, and they share one message of
    // the second kind.
    AddWonFinal("E_1C", club, rival);
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    club.EndOfSeasonReview();
    const std::vector<int32_t> types = TickerTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), T(Type::EndSeasonReviewCupWin2)), 1);
}

TEST_F(ClubReviewTest, AUserHiredAfterFebruaryGetsNoReviewButHisFlags)
{
    world.user()._currentClubRecords->_startDate = "3/15/2022";
    // Set to true first, so that the false checked below must come from this call: the flags are
    // worked out even when the review is left out.
    world.user().FinanceSuitableForJobOffers = true;
    club._expectedRank = 4;
    club._leagueRank = 3;
    finance->net = 100;
    int decisions = 0;
    const auto token = Club::ContractDecided.Subscribe([&](int32_t) { ++decisions; });
    club.EndOfSeasonReview();
    EXPECT_TRUE(Tickers().empty());
    EXPECT_EQ(decisions, 0);
    EXPECT_TRUE(world.user().HitTargets);
    EXPECT_FALSE(world.user().FinanceSuitableForJobOffers);
    EXPECT_EQ(world.user().reviewScoreOneYearAgo, 0) << "no score without a review";

    // Dropping out of the bottom tier reviews him anyway, and dismisses him.
    AddBuiltInLeague(Country::England, 7, {&club});  // a bottom league of 22, 2 down
    // The last two of 22 go down, so 21st is relegated. That outweighs the late start, and the
    // decision is announced once.
    club._leagueRank = 21;
    club.EndOfSeasonReview();
    EXPECT_EQ(Tickers().back().panelType, T(Type::EndSeasonExpireDismiss));
    EXPECT_FALSE(world.user().HitTargets);
    EXPECT_EQ(decisions, 1);
    Club::ContractDecided.Unsubscribe(token);
}

TEST_F(ClubReviewTest, GermanysSixteenthMeetsItsTargetsOnlyByStayingUp)
{
    AddBuiltInLeague(Country::Germany, 1, {&club});  // 18 clubs, 2 down, the 16th plays off
    club._expectedRank = 17;  // the lowest accepted position is 16
    club._leagueRank = 16;
    club.EndOfSeasonReview();
    EXPECT_TRUE(world.user().HitTargets);
    rival._countryID = Country::Germany;
    rival._tier = 2;
    const host::Date may(2022, 5, 26);
    // Two legs, 0-1 at home and 0-0 away, so the club loses 0-1 overall. The second falls on 30
    // May, four days after the first.
    AddPlayedFixture("G_1_P", club, rival, may, 0, 1);
    AddPlayedFixture("G_1_P", rival, club, may.AddDays(4), 0, 0);
    club.EndOfSeasonReview();
    EXPECT_FALSE(world.user().HitTargets) << "lost the relegation play-off";

    // Removes the lost play-off, so that the failure below can come from the target alone: 16th is
    // worse than 11th.
    FixtureManager::HardReset();
    club._expectedRank = 10;  // the lowest accepted position is 11
    club.EndOfSeasonReview();
    EXPECT_FALSE(world.user().HitTargets) << "staying up does not meet a target of 11th";
}

TEST_F(ClubReviewTest, TheManagerMindsABudgetCut)
{
    Staff& manager = world.Hire(StaffType::Manager, 60);
    // With a contract that runs beyond the summer, health worse than the stored 3 brings his
    // complaint. It comes after the contract decision, at 13 days against 8.
    manager._contractEndDate = host::Date(2023, 6, 30);
    finance->currentHealth = 4;
    club.EndOfSeasonReview();
    const auto tickers = Tickers();
    ASSERT_FALSE(tickers.empty());
    EXPECT_EQ(tickers.back().panelType, T(Type::ManagerUnhappyAtBudgetCut));
    EXPECT_EQ(tickers.back().subjectID, manager._staffID);
    EXPECT_EQ(tickers.back().delay, 13);

    // Either change alone silences the manager: he will not renew anyway, or his contract ends
    // within weeks. Both fields are put back before a change is applied, so the two are tested
    // apart.
    for (auto change : std::vector<std::function<void()>>{[&] { manager._wontRenew = true; },
                                                          [&] { manager._contractEndDate = host::Date(2022, 7, 15); }}) {
        manager._wontRenew = false;
        manager._contractEndDate = host::Date(2023, 6, 30);
        change();
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        club.EndOfSeasonReview();
        EXPECT_NE(Tickers().back().panelType, T(Type::ManagerUnhappyAtBudgetCut));
    }
}

// ---- The periodic steps around the review.

TEST_F(ClubReviewTest, BudgetCountsLengthenOnlyOnTheDailyCall)
{
    club._boardStyle = 3;  // margin 0.07
    EXPECT_FLOAT_EQ(club.GetBudgetMargin(), 0.07f);
    finance->weeklyWageBudget = 100000;
    // With the margin the limit is 100,000 x 1.07 = 107,000: a bill of 107,001 is over it, and
    // 107,000 is not.
    finance->wageBill = 107001;
    int32_t& days = world.user().userMessageData.DaysOverBudget;
    days = 3;
    club.CheckBudgets(false);
    EXPECT_EQ(days, 3);
    club.CheckBudgets(true);
    EXPECT_EQ(days, 4);
    // A bill within the limit clears the count whether the call is the daily one or not, and a
    // bill over it starts a count at 1. A running count grows on the daily call alone; otherwise a
    // second check on the same day would count that day twice.
    finance->wageBill = 107000;
    club.CheckBudgets(false);
    EXPECT_EQ(days, 0);
    finance->wageBill = 200000;
    club.CheckBudgets(false);
    EXPECT_EQ(days, 1) << "any call starts a count";

    int32_t& transferDays = world.user().userMessageData.DaysOverTransferBudget;
    club._financeController->_transferBudget = 1000000;
    // The margin on 1,000,000 is 70,000, so one more is over it. The two daily calls further down
    // then bring the count to 1 and to 2.
    finance->remaining = -70000;
    club.CheckBudgets(true);
    EXPECT_EQ(transferDays, 0) << "within the margin";
    finance->remaining = -70001;
    club.CheckBudgets(true);
    club.CheckBudgets(true);
    EXPECT_EQ(transferDays, 2);

    DateManager::SetDate(host::Date(2022, 7, 3));
    EXPECT_FLOAT_EQ(club.GetBudgetMargin(), 0.2f);
}

TEST_F(ClubReviewTest, AnInjuredPlayerBecomesStaffOnAFreeRecord)
{
    auto staff = [&](int16_t id, int16_t clubID) {
        auto s = std::make_unique<Staff>();
        s->_staffID = id;
        s->_clubID = clubID;
        return world.store.world.AddStaff(std::move(s));
    };
    // Three records that differ in their club: 7 is employed, -2 is still recycling and 0 may be
    // reused. The new staff member takes over the last one together with its ID 12.
    staff(3, 7);
    Staff* recycling = staff(8, -2);
    Staff* retired = staff(12, 0);
    Player player;
    player._playerName = "J. Retired";
    player._nationality = "Welsh";
    player._dateOfBirth = "4/2/1990";
    player._morale = 64.0f;
    player._avatarID = 4242;
    player._overall = 70.0f;

    Staff* made = club.CreateStaffMemberFromPlayer(player);
    EXPECT_EQ(made, retired) << "records still recycling are left alone";
    EXPECT_EQ(made->_staffID, 12);
    EXPECT_EQ(recycling->_clubID, -2);
    EXPECT_EQ(made->_clubID, Club::FREE_AGENT);
    EXPECT_EQ(made->_name, "J. Retired");
    EXPECT_EQ(made->_nationality, "Welsh");
    EXPECT_EQ(made->_avatarID, 4242);
    EXPECT_EQ(made->_wage(), 0);
    // The rating of a player at 70 can vary, so the test holds it to its range, 50 to 84. At an
    // overall of 30, checked last, the range has closed and the result is exactly 50.
    EXPECT_GE(made->_rating, 50);
    EXPECT_LT(made->_rating, 85);

    // The one reusable record has just been taken, so the second call has to add a new one to the
    // store.
    const size_t before = world.store.world.StaffRecords().size();
    Staff* fresh = club.CreateStaffMemberFromPlayer(player);
    EXPECT_EQ(world.store.world.StaffRecords().size(), before + 1);
    EXPECT_EQ(fresh->_staffID, world.store.GetNextFreeStaffID() - 1);
    EXPECT_EQ(world.store.world.FindStaff(fresh->_staffID), fresh);

    player._overall = 30.0f;
    EXPECT_EQ(club.CreateStaffMemberFromPlayer(player)->_rating, 50) << "no range below 36";
}

// A computer club's month: the board reviews its failing manager (who goes, every draw coming up),
// and the squad is assessed before its contracts are renegotiated or its surplus released.
TEST_F(ClubReviewTest, TheMonthlyReviewsByBoardStyle)
{
    struct Case {
        int month;
        int style;
        bool managerSacked;
        bool squadAssessed;
    };
    // Month and style together decide whether the manager is reviewed: in January style 2 acts and
    // style 1 does not, in November 5 but not 4, in December 3 but not 2. The squad is assessed in
    // the February row and both December rows, whatever becomes of the manager.
    const Case cases[] = {
        {1, 1, false, false}, {1, 2, true, false},  {2, 1, false, true},  {11, 4, false, false},
        {11, 5, true, false}, {12, 2, false, true}, {12, 3, true, true},  {6, 5, false, false},
    };
    World::SetMyClub(nullptr);
    LowestDraws lowest;
    // The script is global and points at a local object, so it is removed on the test's last line,
    // before that object goes.
    host::Random::SetScript(&lowest);
    Player& player = world.parPlayer;
    player._overall = 55.0f;
    player._clubID = club._clubID;
    player._currentClub = &club;
    player._contractEndDate = host::Date(2030, 6, 30);
    club._squad._allPlayers = {&player};
    // No point from ten games.
    club._leagueInfo.played = 10;
    Staff& manager = world.Hire(StaffType::Manager, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.style));
        DateManager::SetDate(host::Date(2022, c.month, 28));
        // An earlier row may have sacked him, so he is put back in the post along with his club ID
        // and club pointer. The player's squad status is cleared below for the same reason: a new
        // assessment has to show.
        club._staffController->SetStaffMember(StaffType::Manager, &manager);
        manager._clubID = club._clubID;
        manager._currentClub = &club;
        manager._contractStartDate = host::Date(2000, 7, 1);
        player._squadStatus = SquadStatus::None;
        club._boardStyle = static_cast<int8_t>(c.style);
        // Dropping the cached rating makes the update work out the 55 again from the one player.
        club._clubRating = -1;
        club.MonthlyUpdate();
        // Compares with this manager and not with null, so the check also holds if the post has
        // been filled again.
        EXPECT_EQ(club._allStaff[static_cast<size_t>(StaffType::Manager)] != &manager, c.managerSacked);
        EXPECT_EQ(player._squadStatus != SquadStatus::None, c.squadAssessed);
        EXPECT_EQ(club._clubRating, 55) << "the squad's rating";
    }
    host::Random::SetScript(nullptr);
}

TEST_F(ClubReviewTest, TheFinalWeeklyUpdateMovesTheExpectations)
{
    // Computer clubs move half the way, rounded up, toward the achieved rank.
    World::SetMyClub(nullptr);
    struct Half {
        int expected;
        int rank;
        int moved;
    };
    // The new target is the mean of target and place with the fraction dropped: (10 + 3) / 2 = 6.5
    // gives 6, and (10 + 15) / 2 = 12.5 gives 12. Equal values stay as they are.
    for (const Half& h : {Half{10, 3, 6}, Half{10, 15, 12}, Half{5, 4, 4}, Half{5, 5, 5}}) {
        club._expectedRank = static_cast<int8_t>(h.expected);
        club._leagueRank = static_cast<int8_t>(h.rank);
        club.FinalWeeklyUpdate();
        EXPECT_EQ(club._expectedRank, h.moved) << h.expected << "/" << h.rank;
    }
    EXPECT_TRUE(Tickers().empty());

    world.ManagedByUser();
    struct Case {
        int expected;
        int rank;
        int health;
        int moved;
        float reputation;
    };
    // The bands are the top division's 1, 4, 7, 12 and 16. On target, 12 moves up to 7; with
    // health 4 it is taken back one band, from 7 to 12, while 17 moves to 16 and keeps it. For the
    // smaller gaps the reputation changes by 0.2 plus 0.2 a place: tenth against 12 gives 0.6,
    // fifteenth -0.4.
    const Case cases[] = {
        {12, 3, 3, 3, 1.6f},     // far above: to the rank, within the next band up
        {12, 10, 3, 7, 0.6f},    // above: the next band up
        {12, 12, 3, 7, 0.2f},    // on target: the next band up
        {12, 15, 3, 12, -0.4f},  // below: unchanged
        {12, 12, 4, 12, 0.2f},   // poor finances take the band back down
        {17, 17, 4, 16, 0.2f},   // ... unless it is staying up
    };
    for (const Case& c : cases) {
        club._expectedRank = static_cast<int8_t>(c.expected);
        club._leagueRank = static_cast<int8_t>(c.rank);
        // The targets follow the health after the season's adjustment, so this figure has to be
        // set and not currentHealth.
        finance->healthAfterSeason = c.health;
        world.ReputationAtPar(60.0f);
        club.FinalWeeklyUpdate();
        EXPECT_EQ(club._expectedRank, c.moved) << c.expected << "/" << c.rank << "/" << c.health;
        EXPECT_NEAR(world.user().reputation, 60.0f + c.reputation, 1e-4) << c.expected << "/" << c.rank;
    }
    EXPECT_EQ(club._lastTier, club._tier);
    EXPECT_EQ(club.caclulatedJobDifficulty, -1);
}

TEST_F(ClubReviewTest, TheFinalWeeklyUpdatesMoneyAndTheU23Squad)
{
    // A profit of 50 million reaches both marks, so one update unlocks two achievements.
    finance->profit = 50000000;
    // A fifth of what is left goes to development: 1,000,004 / 5 = 200,000.8, cut to 200,000. It
    // is the first money call, before the season's costs.
    finance->remaining = 1000004;
    Staff& u23 = world.Hire(StaffType::U23Manager, 60);
    // Health 4 is what costs the club its U23 squad. The setting stays in force for the computer
    // club further down, which loses its manager in the same way but without a ticker.
    finance->healthAfterSeason = 4;
    club.FinalWeeklyUpdate();
    EXPECT_EQ(world.services.UnlockedList(),
              (std::vector<Achievement>{Achievement::Generate10MillTransferProfit, Achievement::Generate50MillTransferProfit}));
    EXPECT_EQ(finance->calls.front(), "dev 200000");
    EXPECT_EQ(finance->calls[1], "costs 0");
    const auto tickers = Tickers();
    const auto u23Ticker = std::find_if(tickers.begin(), tickers.end(),
                                        [](const auto& t) { return t.panelType == T(Type::CantAffordU23Squad); });
    ASSERT_NE(u23Ticker, tickers.end());
    EXPECT_EQ(u23Ticker->delay, 0);
    EXPECT_EQ(club._allStaff[static_cast<size_t>(StaffType::U23Manager)], nullptr) << "the squad goes, and its manager";
    EXPECT_EQ(u23._clubID, Club::FREE_AGENT);

    // A computer club fires him without a word.
    World::SetMyClub(nullptr);
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    // The first update released him, so the post and his club ID are both restored before the
    // second.
    club._staffController->SetStaffMember(StaffType::U23Manager, &u23);
    u23._clubID = club._clubID;
    club.FinalWeeklyUpdate();
    EXPECT_TRUE(Tickers().empty());
    EXPECT_EQ(club._allStaff[static_cast<size_t>(StaffType::U23Manager)], nullptr);
    EXPECT_EQ(u23._clubID, Club::FREE_AGENT);
}

TEST_F(ClubReviewTest, TheBoardBuildsANewStadiumOnlyWhenEverythingFits)
{
    // Level 10 (tier 2, seating full, 12,000 seats), 1,000,000 fans wanting 22,500 tickets.
    auto ready = [&] {
        // Sets a state in which the conditions for building hold, so that a spoiler can break one
        // at a time. It also rebuilds the competitions, because the relegation spoiler leaves the
        // club in another league.
        club._stadiumLevel = 10;
        club._fanbase = 1000000;
        club._financeController->_balance = 13000000;  // half the next tier's 26,000,000
        club._financeController->_financialHealth = 2;
        club._expectedRank = 12;
        club._leagueRank = 11;
        world.user().constructionJobs.clear();
        CompetitionManager::HardReset();
        AddBuiltInLeague(Country::England, 1, {&club});
    };
    ready();
    EXPECT_TRUE(club.WillBoardDevelopNewStadiumAfterReview());
    // The limits in numbers: demand must pass 1.3 x 12,000 = 15,600, and 693,333 x 0.0225 is just
    // under it; the balance misses 13,000,000 by one; health 2 passes and 3 does not. In the
    // relegation case the target is 22, so that 21st still beats it and relegation is what stops
    // the building.
    const std::vector<std::pair<const char*, std::function<void()>>> spoilers = {
        {"seating works", [&] { world.user().RegisterConstructionJob(ConstructionJob(club._clubID, ConstructionType::seating, 9, 11, false)); }},
        {"stadium works", [&] { world.user().RegisterConstructionJob(ConstructionJob(club._clubID, ConstructionType::stadium, 9, 11, false)); }},
        {"relegated from the bottom tier", [&] {
             CompetitionManager::HardReset();
             AddBuiltInLeague(Country::England, 7, {&club});
             club._leagueRank = 21;
             club._expectedRank = 22;
         }},
        {"seats to add", [&] { club._stadiumLevel = 9; }},
        {"top tiers", [&] { club._stadiumLevel = 35; }},
        {"demand within 1.3 of capacity", [&] { club._fanbase = 693333; }},
        {"too little money", [&] { club._financeController->_balance = 12999999; }},
        {"weak finances", [&] { club._financeController->_financialHealth = 3; }},
        {"not above the target", [&] { club._leagueRank = 12; }},
    };
    for (const auto& [what, spoil] : spoilers) {
        ready();
        spoil();
        EXPECT_FALSE(club.WillBoardDevelopNewStadiumAfterReview()) << what;
    }

    ready();
    // Without this the update's adjustment would turn the stored health of 2 back into 3 and stop
    // the building.
    finance->healthAfterSeason = 2;
    finance->currentHealth = 2;
    club.FinalWeeklyUpdate();
    EXPECT_EQ(Tickers().front().panelType, T(Type::BoardAnnouncesStadiumBuild));
    EXPECT_EQ(Tickers().front().param1, 26000000);
    EXPECT_EQ(Tickers().front().delay, 8);
    EXPECT_EQ(Tickers()[1].panelType, T(Type::EndSeasonReviewIntro)) << "the review follows";
    // The whole 26,000,000 is charged, although half of it in the bank was enough for the
    // decision.
    EXPECT_NE(std::find(finance->calls.begin(), finance->calls.end(), "balance -26000000"), finance->calls.end());
    const std::vector<ConstructionJob> jobs = ConstructionController::GetActiveJobsForClub(club._clubID);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]._jobType, ConstructionType::stadium);
    EXPECT_EQ(jobs[0]._newLevel, 3);
    EXPECT_FALSE(jobs[0]._expedited);
}

TEST_F(ClubReviewTest, TheNewSeasonsWageMailsAndYouthPromotions)
{
    DateManager::SetDate(host::Date(2022, 6, 7));
    struct Mail {
        int lastTier;
        int tier;
        MailType type;
        int32_t value1;
    };
    // Comparing the last tier with the present one picks the mail: a higher number now means
    // relegation. The figure depends on the divisions and on the direction: 19 from third to
    // fourth, but 20 on the way back.
    for (const Mail& m : {Mail{1, 2, MailType::RelegationWageFall, 50}, Mail{3, 4, MailType::RelegationWageFall, 19},
                          Mail{2, 1, MailType::PromotionWageRise, 50}, Mail{4, 3, MailType::PromotionWageRise, 20}}) {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        club._lastTier = static_cast<int8_t>(m.lastTier);
        club._tier = static_cast<int8_t>(m.tier);
        club.StartOfSeasonUpdate();
        const auto mails = PostedMails();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(m.type));
        EXPECT_EQ(mails[0].sender, "The Board");
        EXPECT_EQ(mails[0].expiry, 7);
        EXPECT_EQ(mails[0].delay, 1);
        EXPECT_EQ(mails[0].actionFlag, -1);
        EXPECT_EQ(mails[0].value1, m.value1);
    }
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    DateManager::SetDate(host::Date(2020, 6, 7));
    club.StartOfSeasonUpdate();
    EXPECT_TRUE(PostedMails().empty()) << "not in the first season";
    // Each youth promoted takes a new player record.
    const auto records = [&] { return static_cast<int>(world.store.world.PlayerRecords().size()); };
    EXPECT_EQ(records(), 0) << "the user picks his own youth";

    World::SetMyClub(nullptr);
    auto promotions = [&](int32_t rating) {
        const int before = records();
        for (int season = 0; season < 200; ++season) {
            // Set again for each season, because the chance depends on the rating and a promotion
            // changes the squad the rating is worked out from.
            club._clubRating = rating;
            club.StartOfSeasonUpdate();
            // The squad starts each season empty again.
            club._squad._allPlayers.clear();
        }
        // The store keeps the promoted players after the squad is cleared, so the growth in
        // records counts the promotions, here as a mean over 200 seasons.
        return (records() - before) / 200.0;
    };
    EXPECT_NEAR(promotions(60), 0.4, 0.1);
    EXPECT_NEAR(promotions(70), 0.9, 0.12);
    EXPECT_NEAR(promotions(80), 1.5, 0.1);
    world.Hire(StaffType::U23Manager, 50);
    // Against 0.4 at the same rating without him, the U23 manager is worth one more youth a
    // season. The tolerance allows for the random draws.
    EXPECT_NEAR(promotions(60), 1.4, 0.1);
}

TEST_F(ClubReviewTest, TelevisionMoney)
{
    AddBuiltInLeague(Country::England, 1, {&club});
    club._financeController->_tvMoney = 2000000.0f;
    // The share falls evenly with the place, (21 - place) / 20 in a league of 20: first gets the
    // full sum, twentieth a twentieth of it, and fourth, below, 17/20 of 2,000,000 = 1,700,000.
    EXPECT_EQ(club.GetTVRewardMoney(1), 2000000);
    EXPECT_EQ(club.GetTVRewardMoney(20), 100000);

    club._leagueRank = 4;
    club.AwardFinalTvMoney();
    EXPECT_EQ(finance->calls, std::vector<std::string>{"funds 1700000"});
    auto mails = PostedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::TVMoneyAwarded));
    EXPECT_EQ(mails[0].clubID, club._clubID);
    EXPECT_EQ(mails[0].value1, 1700000);
    EXPECT_EQ(mails[0].value2, 4);
    EXPECT_EQ(mails[0].expiry, 3);

    ScreenRequests::HardReset();
    EmptyMessageQueues();
    club._financeController->_tvMoney = 150000000.0f;  // 3,000,000,000 for the league: past 32 bits
    club.SendTVMoneyEmail();
    mails = PostedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int32_t>(MailType::TVMoney));
    // The league's total, 20 x 150,000,000, is held at the largest 32-bit value instead of
    // wrapping to a negative one. The fourth value is the bottom club's share, 150,000,000 / 20.
    EXPECT_EQ(mails[0].value1, INT32_MAX);
    EXPECT_EQ(mails[0].value2, 150000000);
    EXPECT_EQ(mails[0].value3, 150000000);
    EXPECT_EQ(mails[0].value4, 7500000);
    EXPECT_EQ(mails[0].delay, 0);

    // Out of the leagues: the computer club gets the flat sum, the user loses his job.
    club._currentLeague = nullptr;
    // Cleared because the comparison below is with the whole list of calls.
    finance->calls.clear();
    club._financeController->_tvMoney = 2000000.0f;
    club.AwardFinalTvMoney();
    EXPECT_EQ(finance->calls, std::vector<std::string>{"funds 2000000"});
    StartCareer(world.user(), &club);
    ASSERT_EQ(World::MyClub(), &club);
    // The call that sent a mail while the club had a league dismisses the user now that it has
    // none.
    club.SendTVMoneyEmail();
    EXPECT_TRUE(world.user().GetFiredFromJob());
    EXPECT_EQ(World::MyClub(), nullptr) << "the career goes on without a club";
    host::GameObject::DestroyAll();
}

} // namespace
