/*
 * Runs a club's daily message check and its training focus check on chosen dates, then reads back
 * the messages, headlines and stamps they leave. Each test first shapes the club, squad, fixtures
 * and user flags, and scripts the random draws where chance decides the outcome. The date, the
 * fixtures and the user's flags outlive a single check, so tests that loop over cases put back
 * what an earlier case may have changed before they run the next one.
 */
#include "ClubMessagesWorld.h"

#include "model/StaffDataCardTrainingFocus.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "services/StoreManager.h"

#include <algorithm>

namespace {

using Intensity = StaffDataCardTrainingIntensity;
using Focus = StaffDataCardTrainingFocus;

class ClubDailyMessagesTest : public ClubMessagesWorld {
protected:
    // The date has to be set before the check, which reads it to decide what is due. Days need not
    // run forward: one test goes from February back to January.
    void Day(const host::Date& date)
    {
        DateManager::SetDate(date);
        club->CheckDailyMessage();
    }
    // A league of twenty with three relegated: the user's club, the rival and eighteen others.
    void TwentyClubLeague()
    {
        std::vector<Club*> clubs{club, rival};
        for (int i = 0; i < 18; ++i) clubs.push_back(&AddClub(Country::England, 1, 60));
        auto big = std::make_shared<League>("L20", "League", "L", Country::England, 1, 20, 3, 0, "",
                                            League::PlayoffType::None, false, false);
        // The club gets only a raw pointer to the league; the shared pointer added to
        // CompetitionManager::Leagues keeps the league alive after this function returns.
        big->_teams = clubs;
        club->SetCurrentLeague(big.get());
        CompetitionManager::Leagues.push_back(big);
    }
    bool Has(Type type) const { return !Of(type).empty(); }
};

TEST_F(ClubDailyMessagesTest, TheBoardsVerdictWeighsTheExpectedRankAndTheDropZone)
{
    TwentyClubLeague();
    struct Case {
        int rank, expected;
        Type december, january;
    };
    // The allowed gap shrinks near the bottom. Rank 8 against an expected 5 is three places short
    // and still satisfies, and 9 does not; but 16 against 14 is only two short and already worries
    // the board, with the drop zone starting at 18. Meeting the expected rank, as 1 against 1
    // does, is enough to please.
    const Case cases[] = {
        {16, 14, Type::BoardProgressConcernsDec, Type::BoardProgressConcernsJan},
        {15, 14, Type::BoardProgressSatisfiedDec, Type::BoardProgressSatisfiedJan},
        {9, 5, Type::BoardProgressConcernsDec, Type::BoardProgressConcernsJan},
        {8, 5, Type::BoardProgressSatisfiedDec, Type::BoardProgressSatisfiedJan},
        {4, 5, Type::BoardProgressPleasedDec, Type::BoardProgressPleasedJan},
        {1, 1, Type::BoardProgressPleasedDec, Type::BoardProgressPleasedJan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        club->SetCurrentRank(c.rank);
        club->_expectedRank = static_cast<int8_t>(c.expected);
        // The counts below are exact, so messages from the previous day must be gone before each
        // check.
        Clear();
        Day({2021, 12, 2});
        EXPECT_EQ(Of(c.december).size(), 1u);
        Clear();
        Day({2022, 1, 10});  // the second Monday of January
        EXPECT_EQ(Of(c.january).size(), 1u);
    }
}

TEST_F(ClubDailyMessagesTest, CultureHeadlinesNeedSixPlayedMatches)
{
    // No squad: a poor dressing room; well below the expected rank after five defeats.
    club->_expectedRank = 1;
    // Seven places below the expected rank, so only the number of matches can hold the headline
    // back.
    club->SetCurrentRank(8);
    DateManager::SetDate({2021, 12, 15});
    Results({-1, -1, -1, -1, -1});
    club->CheckDailyMessage();
    EXPECT_FALSE(HasHeadline(NewsPaperHeadline::PoorCulture));
    // The sixth match. The date stays the same between the two checks, so the headline that now
    // appears comes from this result and not from a new day.
    Played(0, 3, 42);
    club->CheckDailyMessage();
    EXPECT_TRUE(HasHeadline(NewsPaperHeadline::PoorCulture));
    EXPECT_FALSE(HasHeadline(NewsPaperHeadline::GoodCulture));
}

TEST_F(ClubDailyMessagesTest, TheManagerRoleSilencesTheManagersOwnWords)
{
    TwentyClubLeague();
    // Last of twenty against an expected tenth place, which puts the club inside the three
    // relegation places.
    club->SetCurrentRank(20);
    club->_expectedRank = 10;
    // The pass without the role shows that these days do produce the manager's words; the second
    // pass repeats them with the role on, where their absence then means something.
    for (bool managerRole : {false, true}) {
        SCOPED_TRACE(managerRole);
        user().PlayingInManagerRole = managerRole;
        Clear();
        Day({2022, 1, 9});  // a Sunday from 8 to 14 January
        Day({2022, 2, 6});  // a Sunday from 1 to 7 February
        EXPECT_EQ(HasHeadline(NewsPaperHeadline::ManagerAdmitsWeInDogFight), !managerRole);
        EXPECT_EQ(HasHeadline(NewsPaperHeadline::ManagerAdmitsRelegationFears), !managerRole);
        // Leaves the defeat added next as the only fixture, so the second pass does not pile
        // another on top of the first pass's match.
        FixtureManager::HardReset();
        Played(0, 1, 3);
        Day({2022, 1, 28});  // the last Friday of January
        EXPECT_EQ(Has(Type::TalkToManagerMonthly), !managerRole);
    }
}

TEST_F(ClubDailyMessagesTest, TheTrainingVerdictAfterADefeatDrawsFromItsCandidates)
{
    for (int i = 0; i < 12; ++i) Squad()._morale = 80.0f;
    Played(0, 1, 2);
    struct Case {
        bool managerRole;
        int pick;
        Type expected;
        Staff* from;
    };
    // The candidates depend on the role: the same pick of 2 gives Generic2 from the manager, but
    // Generic3 from the coach when the user plays as manager.
    const Case cases[] = {
        {false, 0, Type::ManagerTrainingVeryGood, manager},
        {false, 2, Type::ManagerTrainingGeneric2, manager},
        {true, 2, Type::ManagerTrainingGeneric3, coach},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        user().PlayingInManagerRole = c.managerRole;
        user().trainingIntensity = Intensity::Relaxed;
        Clear();
        draws.Clear();
        // The first draw, 0, is under 10 and lets a verdict through; the second chooses among the
        // candidates.
        draws.Push({0, static_cast<double>(c.pick), 74});
        Day({2021, 10, 7});  // a Thursday
        ASSERT_EQ(Of(c.expected).size(), 1u);
        EXPECT_EQ(Of(c.expected)[0].subjectID, c.from->_staffID);
    }
    // A draw of 10 or more in [0, 25): no verdict.
    Clear();
    draws.Clear();
    draws.Push({10, 74});
    Day({2021, 10, 7});
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(ClubDailyMessagesTest, TrainingInjuriesFollowTheIntensity)
{
    for (int i = 0; i < 3; ++i) Squad(SquadStatus::FirstString, 60.0f);
    struct Case {
        int intensity;
        int roll;
        bool injury;
    };
    // Each pair sits on both sides of a limit: an injury needs a roll below 3 when relaxed, below
    // 8 when balanced and below 18 when very intense.
    const Case cases[] = {{Intensity::Relaxed, 2, true},      {Intensity::Relaxed, 3, false},
                          {Intensity::Balanced, 7, true},     {Intensity::Balanced, 8, false},
                          {Intensity::VeryIntense, 17, true}, {Intensity::VeryIntense, 18, false}};
    for (const Case& c : cases) {
        // Rolls stay below 100, so this one number shows both the intensity and the roll of a
        // failing case.
        SCOPED_TRACE(c.intensity * 100 + c.roll);
        // Heals the squad, since a player hurt in an earlier case would otherwise still be injured
        // in this one.
        for (Player* p : club->_squad._allPlayers) p->_injuryIndex = -1;
        user().trainingIntensity = c.intensity;
        Clear();
        draws.Clear();
        // The second draw chooses the victim by position, so 1 means the second player in
        // _allPlayers.
        draws.Push({static_cast<double>(c.roll), 1});
        Day({2021, 10, 7});
        const auto injured = Of(Type::PlayerInjuredTraining);
        ASSERT_EQ(injured.size(), c.injury ? 1u : 0u);
        if (c.injury) {
            EXPECT_EQ(injured[0].param1, club->_squad._allPlayers[1]->_pID);
            EXPECT_TRUE(club->_squad._allPlayers[1]->IsInjured());
            EXPECT_EQ(injured[0].subjectID, physio->_staffID);
        }
    }
}

TEST_F(ClubDailyMessagesTest, AHardWeekWithEveryoneInjuredFindsNoOneToMoan)
{
    for (int i = 0; i < 3; ++i) {
        Player& p = Squad(SquadStatus::FirstString, 90.0f);
        // Index 0 already counts as an injury; -1 is the value for a fit player.
        p._injuryIndex = 0;
    }
    user().trainingIntensity = Intensity::VeryIntense;
    // A roll of 0 would cause an injury at this intensity, so the silence below can only come from
    // having no fit player to choose.
    draws.Push({0});
    Day({2021, 10, 7});
    EXPECT_FALSE(Has(Type::PlayerInjuredTraining));
    EXPECT_FALSE(Has(Type::PlayerMoansAboutTrainingToHard));
}

TEST_F(ClubDailyMessagesTest, AFitnessCampRequestEndsTheDay)
{
    for (int i = 0; i < 11; ++i) Squad(SquadStatus::FirstString, 40.0f);
    scientist->_rating = 20;
    const host::Date today(2021, 10, 12);
    AddFixture(*club, *rival, today.AddDays(2));
    const int week = 18;
    struct Case {
        int32_t campStamp;
        bool camp;
    };
    // With a stamp of 0 the camp is requested and the check stops there, so the scientist's stamp
    // stays 0. With this week's stamp the request has already been made, and the check goes on to
    // the scientist's concerns and stamps those with 18 instead.
    for (const Case& c : {Case{0, true}, Case{week, false}}) {
        SCOPED_TRACE(c.campStamp);
        Clear();
        flags().TrainingCampMessageShown = c.campStamp;
        flags().SportsScientistMsgShown = 0;
        Day(today);
        // The stamps are week numbers, so the second case only means "already asked this week" if
        // today really falls in week 18.
        ASSERT_EQ(DateManager::GetWeek(), week);
        EXPECT_EQ(Has(Type::ManagerRequestFitnessCamp), c.camp);
        EXPECT_EQ(Has(Type::ManagerConcernsSportsS), !c.camp);
        EXPECT_EQ(flags().TrainingCampMessageShown, week);
        EXPECT_EQ(flags().SportsScientistMsgShown, c.camp ? 0 : week);
        if (c.camp) {
            EXPECT_EQ(Of(Type::ManagerRequestFitnessCamp)[0].param1,
                      StoreManager::GetBasePrice(StoreManager::PurchaseID::FitnessCamp));
        }
    }
}

TEST_F(ClubDailyMessagesTest, BudgetWarningsFollowTheDaysLeftInTheWindow)
{
    flags().DaysOverBudget = 3;
    flags().DaysOverTransferBudget = 3;
    club->GetFinanceController().Initialise(club);
    struct Case {
        host::Date date;
        std::vector<Type> expected;
        std::vector<Type> absent;
    };
    // Types named in neither list are left unchecked: the winter row, for example, says nothing
    // about OverBudgetAvailableFunds.
    const Case cases[] = {
        // The first Monday of August, in the summer window: the plain warnings only.
        {{2021, 8, 2}, {Type::OverBudget1, Type::OverBudgetAvailableFunds}, {Type::OverBudgetAvailableFunds2}},
        // A week before the summer window closes: the board's confidence falls too.
        {{2021, 8, 24}, {Type::OverBudget1, Type::OverBudgetAvailableFunds2}, {Type::OverBudgetAvailableFunds}},
        // Fourteen days before the winter window closes.
        {{2022, 1, 17}, {Type::OverBudget1}, {Type::OverBudgetAvailableFunds2}},
        // Outside the windows.
        {{2021, 10, 5}, {}, {Type::OverBudget1, Type::OverBudgetAvailableFunds2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        Clear();
        // Cleared for each case, so that a non-zero stamp afterwards proves this day's check gave
        // the warning.
        flags().OverBudgetMessageShown = 0;
        // One of the warnings lowers the confidence, so each case starts again from 80.
        user().userMoraleData.BoardConfidenceInYou(80.0f);
        Day(c.date);
        for (Type t : c.expected) EXPECT_EQ(Of(t).size(), 1u) << static_cast<int>(t);
        for (Type t : c.absent) EXPECT_TRUE(Of(t).empty()) << static_cast<int>(t);
        const bool warned = std::find(c.expected.begin(), c.expected.end(), Type::OverBudget1) != c.expected.end();
        EXPECT_EQ(flags().OverBudgetMessageShown != 0, warned);
    }
}

TEST_F(ClubDailyMessagesTest, ATicketRequestNeedsSeatsToCompareWith)
{
    user().gatePrice = 120;
    club->_fanbase = 1000;
    Day({2021, 10, 26});  // a Tuesday from the 25th of October
    ASSERT_EQ(Of(Type::LowerPricesRequest).size(), 1u);
    EXPECT_EQ(Of(Type::LowerPricesRequest)[0].param1, club->GetOptimalTicketPrice());
    EXPECT_EQ(Of(Type::LowerPricesRequest)[0].backBtnText, "NotNow");
    // A damaged ground's level seats no one: no request, and no division by its capacity.
    Clear();
    // Price, fanbase and date stay as they were, so the missing request comes down to the stadium
    // level alone.
    club->_stadiumLevel = 0;
    Day({2021, 10, 26});
    EXPECT_TRUE(Of(Type::LowerPricesRequest).empty());
}

class TrainingFocusTest : public ClubMessagesWorld {
protected:
    // The first club passed to AddFixture plays at home. The default of three days falls inside
    // the coming week that the focus check looks at; a test passes 8 to land beyond it.
    Fixture& Next(bool home, int inDays = 3)
    {
        const host::Date date = DateManager::gameDate.AddDays(inDays);
        return home ? AddFixture(*club, *rival, date) : AddFixture(*rival, *club, date);
    }
};

TEST_F(TrainingFocusTest, TheFirstRuleThatFitsTheOpponentGivesTheFocus)
{
    struct Case {
        const char* name;
        bool home;
        int theirRating;
        int theirStyle;
        int played;
        int goalsInLastFour;
        int focus;
        Type advice;
    };
    const int possession = static_cast<int>(PlayStyle::Possession);
    const int direct = static_cast<int>(PlayStyle::Direct);
    // Order matters, since several rules can fit one opponent. A rating of 63 calls for defending
    // away, but at home it takes 64. Against an even side at home, three goals in the last four
    // matches ask for finishing and four goals for attacking.
    const Case cases[] = {
        {"stronger visitors' hosts", false, 63, direct, 0, 0, Focus::Defending, Type::ManagerWantsFocusDefending},
        {"slightly stronger guests", true, 63, direct, 0, 0, Focus::Attacking, Type::ManagerWantsFocusAttacking},
        {"stronger guests", true, 64, direct, 0, 0, Focus::Defending, Type::ManagerWantsFocusDefending},
        {"a passing side", true, 60, possession, 0, 0, Focus::Possession, Type::ManagerWantsFocusPossession},
        {"weaker side", false, 57, direct, 0, 0, Focus::Finishing, Type::ManagerWantsFocusFinishing},
        {"no matches away", false, 60, direct, 0, 0, Focus::Possession, Type::ManagerWantsFocusPossession},
        {"few goals", true, 60, direct, 5, 3, Focus::Finishing, Type::ManagerWantsFocusFinishing},
        {"goals enough", true, 60, direct, 5, 4, Focus::Attacking, Type::ManagerWantsFocusAttacking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureManager::HardReset();
        Clear();
        rival->_clubRating = c.theirRating;
        rival->_playingStyle = static_cast<int8_t>(c.theirStyle);
        // The season's count is set by hand and is separate from the fixtures: the rows with 5
        // played get only four matches, a week apart, of which the first goalsInLastFour are won
        // 1-0 and the others end 0-0.
        club->_seasonStats.played = static_cast<int8_t>(c.played);
        if (c.played > 0)
            for (int i = 0; i < 4; ++i) Played(i < c.goalsInLastFour ? 1 : 0, 0, 7 * (i + 1));
        // No focus has the value -1, so whichever advice fits counts as a change and gets sent.
        user().TrainingFocus = -1;
        club->CheckTrainingFocus(&Next(c.home));
        EXPECT_EQ(user().TrainingFocus, c.focus);
        ASSERT_EQ(Kinds().size(), 1u);
        EXPECT_EQ(Kinds()[0], static_cast<int32_t>(c.advice));
        EXPECT_EQ(QueuedTickers()[0].subjectID, manager->_staffID);
    }
}

TEST_F(TrainingFocusTest, TheSameAdviceIsGivenOnceAndOnlyForTheComingWeek)
{
    rival->_clubRating = 70;
    user().TrainingFocus = -1;
    Fixture& next = Next(false);
    club->CheckTrainingFocus(&next);
    // The first call has already set the focus to defending, so the repeat finds nothing to change
    // and stays silent.
    club->CheckTrainingFocus(&next);
    EXPECT_EQ(Of(Type::ManagerWantsFocusDefending).size(), 1u);

    Clear();
    // Finishing differs from the defending that this stronger host calls for, so advice would be
    // due if the match were near enough. Eight days is too far ahead, and a null fixture gives no
    // advice either.
    user().TrainingFocus = Focus::Finishing;
    club->CheckTrainingFocus(&Next(false, 8));
    club->CheckTrainingFocus(nullptr);
    EXPECT_TRUE(Kinds().empty());

    // In the manager role the coach only recommends: the message goes out, but the user's own
    // focus stays at finishing.
    user().PlayingInManagerRole = true;
    club->CheckTrainingFocus(&next);
    ASSERT_EQ(Of(Type::ManagerFocusTraining).size(), 1u);
    EXPECT_EQ(Of(Type::ManagerFocusTraining)[0].subjectID, coach->_staffID);
    EXPECT_EQ(user().TrainingFocus, Focus::Finishing);
}

} // namespace
