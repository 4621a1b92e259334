/*
 * Runs the club's month-end check with a scripted random source and checks the tickers, headlines
 * and board mails that follow. MonthEnd sets the date, replaces the script and makes the call. The
 * first scripted value selects the behaviour incident, where a roll of n leads to PlayerBehaviour
 * n+1, and a second one can pick the player. Tests about headlines and budgets roll 24 instead.
 * Results have to be added before MonthEnd, because the check reads them.
 */
#include "ClubMessagesWorld.h"

#include "model/MailType.h"

namespace {

class ClubMonthlyMessagesTest : public ClubMessagesWorld {
protected:
    void MonthEnd(const host::Date& date, std::initializer_list<double> scripted)
    {
        DateManager::SetDate(date);
        // Values left over from an earlier call would shift the new script, so they are dropped
        // first.
        draws.Clear();
        draws.Push(scripted);
        club->CheckForMonthlyMessages();
    }
};

TEST_F(ClubMonthlyMessagesTest, AnUnrulyReserveLosesFitnessWhetherOrNotHeIsNamed)
{
    Squad(SquadStatus::FirstString, 80.0f);
    // Roll 3 needs a reserve. With just a first-string player in the squad nothing is posted, and
    // the script has no second value for a choice of player.
    MonthEnd({2021, 10, 31}, {3});
    EXPECT_TRUE(Of(Type::PlayerBehaviour4).empty());

    Player& reserve = Squad(SquadStatus::Reserves, 80.0f);
    MonthEnd({2021, 10, 31}, {3, 0});
    // The loss is applied at once, 80 - 30 = 50, before the user answers the ticker. Its param2
    // carries the same -30.
    EXPECT_EQ(reserve._fitness, 50.0f);
    const auto posted = Of(Type::PlayerBehaviour4);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].param1, reserve._pID);
    EXPECT_EQ(posted[0].param2, -30);
    EXPECT_EQ(posted[0].backBtnText, "Decline");
    EXPECT_EQ(posted[0].advanceBtnText, "AGREE");
    EXPECT_EQ(posted[0].subjectID, manager->_staffID);
}

TEST_F(ClubMonthlyMessagesTest, TheManagerRoleChangesWhoComplains)
{
    Player& p = Squad();
    p._preferredPlaystyle = 3;
    manager->_preferredPlaystyle(1);
    struct Case {
        bool managerRole;
        int roll;
        Type kind;
        Staff* from;  // none: nothing posted
    };
    // A user in the manager role can't get complaints from his own manager. Roll 4 then passes to
    // the coach, while roll 6 has no other sender and posts nothing.
    const Case cases[] = {
        {false, 6, Type::PlayerBehaviour7, manager}, {true, 6, Type::PlayerBehaviour7, nullptr},
        {true, 4, Type::PlayerBehaviour5, coach},    {false, 4, Type::PlayerBehaviour5, manager},
        {true, 0, Type::PlayerBehaviour1, assistant}, {true, 2, Type::PlayerBehaviour3, assistant},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number: roll 4 in the manager role shows as 41.
        SCOPED_TRACE(c.roll * 10 + c.managerRole);
        user().PlayingInManagerRole = c.managerRole;
        Clear();
        MonthEnd({2021, 10, 31}, {static_cast<double>(c.roll), 0});
        const auto posted = Of(c.kind);
        ASSERT_EQ(posted.size(), c.from ? 1u : 0u);
        if (c.from) {
            EXPECT_EQ(posted[0].subjectID, c.from->_staffID);
        }
    }
}

TEST_F(ClubMonthlyMessagesTest, TheLostDressingRoomHeadlineWaitsNineWeeks)
{
    // Low morale, rank 12 against an expected 1, weak board confidence and six straight defeats
    // together make the case for the headline, leaving the wait as the one thing that varies.
    for (int i = 0; i < 3; ++i) Squad()._morale = 20.0f;
    club->_expectedRank = 1;
    club->SetCurrentRank(12);
    user().userMoraleData.BoardConfidenceInManager(20.0f);
    Results({-1, -1, -1, -1, -1, -1});
    // The last headline is put in week 30. Week 38 is 8 weeks later and too soon, week 39 is 9 and
    // allowed.
    flags().ManagerLostDressingRoomHeadline = 30;
    struct Case {
        host::Date date;
        int week;
        bool headline;
    };
    for (const Case& c : {Case{{2022, 2, 28}, 38, false}, Case{{2022, 3, 7}, 39, true}}) {
        SCOPED_TRACE(c.week);
        Clear();
        MonthEnd(c.date, {24, 99});
        // Guards the table: if a date fell in another week, the wait being tested would be a
        // different one.
        ASSERT_EQ(DateManager::GetWeek(), c.week);
        EXPECT_EQ(HasHeadline(NewsPaperHeadline::HasManagerLostDressingRoom), c.headline);
    }
    EXPECT_EQ(flags().ManagerLostDressingRoomHeadline, 39);
}

TEST_F(ClubMonthlyMessagesTest, AMidTableSideFlyingHighIsPraisedUnlessItJustLost)
{
    club->_expectedRank = 12;
    club->SetCurrentRank(3);
    struct Case {
        std::vector<int> newestFirst;
        bool praised;
    };
    // The first and third rows both hold five wins and a draw, so the order decides. A draw six
    // matches ago does no harm, while one in the match before last stops the praise.
    const Case cases[] = {{{1, 1, 1, 1, 1, 0}, true}, {{-1, 1, 1, 1, 1, 1}, false}, {{1, 0, 1, 1, 1, 1}, false}};
    for (const Case& c : cases) {
        Clear();
        // Old fixtures must go, or the results of the case before would be counted with the new
        // ones.
        FixtureManager::HardReset();
        Results(c.newestFirst);
        MonthEnd({2021, 11, 30}, {24});
        EXPECT_EQ(HasHeadline(NewsPaperHeadline::PlayersPraiseManager), c.praised);
    }
    Clear();
    FixtureManager::HardReset();
    Results({1, 1, 1, 1, 1, 0});
    MonthEnd({2021, 11, 30}, {24});
    const auto headlines = PendingHeadlineRecords();
    ASSERT_EQ(headlines.size(), 1u);
    // The headline carries the opponent's ID, not that of the user's club.
    EXPECT_EQ(headlines[0].intparam1, rival->_clubID);
}

TEST_F(ClubMonthlyMessagesTest, TheQuarterlyReviewCutsOnlyInDecemberAndMarch)
{
    FinanceController& finance = club->GetFinanceController();
    finance.Initialise(club);
    // An impatient, privately owned board in good health, the club far below its target, the
    // budgets short of the year's wages.
    finance._financialHealth = 4;
    club->_boardStyle = 4;
    club->_boardType = 2;
    club->_expectedRank = 1;
    club->SetCurrentRank(15);
    Squad()._wage(5000000);
    struct Case {
        host::Date date;
        int32_t value5;
    };
    // Here value5 is 0 for a review without cuts and 1 for one with them. The -1 for October is
    // the table's own mark for no mail.
    for (const Case& c : {Case{{2021, 9, 30}, 0}, Case{{2021, 12, 31}, 1}, Case{{2021, 10, 31}, -1}}) {
        SCOPED_TRACE(c.date.ToString());
        Clear();
        MonthEnd(c.date, {24});
        const auto mails = MailsOfType(MailType::QtrBudgetReview);
        ASSERT_EQ(mails.size(), c.value5 < 0 ? 0u : 1u);
        // Without a mail there is no last element, so back() below must not be reached.
        if (c.value5 < 0) continue;
        const PostedMail mail = PostedMails().back();
        EXPECT_EQ(mail.sender, "The Board");
        EXPECT_EQ(mail.expiry, 7);
        EXPECT_EQ(mail.actionFlag, -1);
        EXPECT_EQ(mail.clubID, club->_clubID);
        EXPECT_EQ(mail.value5, c.value5);
        EXPECT_LT(mail.value4, 0);
        const auto changes = Of(Type::BudgetReviewNewChanges);
        // September's mail also has a negative value4, but just the December cut adds a ticker
        // about new changes.
        ASSERT_EQ(changes.size(), c.value5 ? 1u : 0u);
        if (c.value5) {
            EXPECT_EQ(changes[0].delay, 1);
        }
    }
}

} // namespace
