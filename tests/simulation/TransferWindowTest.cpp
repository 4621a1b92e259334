/*
 * Checks how GameController opens and closes the two transfer windows and what is said about them.
 * The fixture builds one English league of six clubs with the user's club the lowest rated, and
 * each test then sets up the date, the transfer history or the ratings it needs before it calls
 * the controller. Results are read from the step log, which looks at the message queues before it
 * counts a name, and from the game's own state. CreateController has to come before the first use
 * of GameController::Instance; the calendar test needs only static calls.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/App.h"
#include "host/core/Time.h"
#include "markets/transfers/TransferMarket.h"

namespace {

class TransferWindowTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // Ratings run from 70 to 75 and the user takes the first club, so exactly five rivals are
        // rated higher. The summer verdicts rest on that number.
        for (int i = 0; i < 6; ++i) clubs.push_back(&AddClub(Country::England, 1, 70 + i));
        mine = clubs.front();
        AddLeague(clubs);
        SetMyClub(*mine);
        manager = &AddStaff(*mine, StaffType::Manager, 80, 4);
    }

    // The user's transfer history: the given signings, and the moves to other clubs.
    static void History(int signings, const Club& mine, const std::vector<const Club*>& elsewhere = {})
    {
        // The history is shared static state, so it is emptied first: each call leaves only the
        // moves it was given, with nothing carried over from the case before.
        TransferMarket::transferHistory.clear();
        for (int i = 0; i < signings; ++i) TransferMarket::transferHistory.push_back(MoveTo(mine));
        for (const Club* club : elsewhere) TransferMarket::transferHistory.push_back(MoveTo(*club));
    }
    static TransferHistory MoveTo(const Club& club)
    {
        TransferHistory move;
        move.toClubID = club._clubID;
        return move;
    }

    std::vector<Club*> clubs;
    Club* mine = nullptr;
    Staff* manager = nullptr;
};

TEST_F(TransferWindowTest, WindowsFollowTheCalendar)
{
    struct Case {
        host::Date date;
        bool open;
        // Days from the date to the window's last day, so the last day itself counts 0: 1 July
        // gives 30 + 31 = 61. A closed window gives 0 as well, which is why open is checked
        // separately.
        int daysLeft;
    };
    const std::vector<Case> cases = {
        {{2020, 6, 30}, false, 0}, {{2020, 7, 1}, true, 61},  {{2020, 8, 29}, true, 2},
        {{2020, 8, 31}, true, 0},  {{2020, 9, 1}, false, 0},  {{2020, 12, 31}, false, 0},
        {{2021, 1, 1}, true, 30},  {{2021, 1, 29}, true, 2},  {{2021, 1, 31}, true, 0},
        {{2021, 2, 1}, false, 0},  {{2021, 6, 7}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        DateManager::SetDate(c.date);
        EXPECT_EQ(GameController::IsTransferWindowOpen(), c.open);
        EXPECT_EQ(GameController::GetDaysLeftOfTransferWindow(), c.daysLeft);
    }
    // In July the winter window is the next January; in January it is the current one.
    DateManager::SetDate({2020, 7, 10});
    EXPECT_EQ(GameController::GetWinterTransferWindowStartDate(), host::Date(2021, 1, 1));
    DateManager::SetDate({2021, 1, 10});
    EXPECT_EQ(GameController::GetWinterTransferWindowEndDate(), host::Date(2021, 1, 31));
}

TEST_F(TransferWindowTest, TheManagerJudgesTheWindowsBusiness)
{
    struct Case {
        const char* name;
        bool summer;
        int signings;
        int ratingGain;
        int myRank;
        // The summer verdict sets the number of better rated rivals against it (5 against 3 is
        // behind, 5 against 6 is not), the winter verdict the club's rank (6 against 0 is far
        // behind, 2 against 0 is not).
        int expectedFinishLowerBound;
        const char* verdict; // nullptr: nothing said
    };
    const std::vector<Case> cases = {
        {"summer, five signings", true, 5, 0, 1, 1, "ManagerImpressedWithRecruitment"},
        {"summer, two and a gain of exactly 3", true, 2, 3, 1, 1, nullptr},
        {"summer, two and a gain of 4", true, 2, 4, 1, 1, "ManagerImpressedWithRecruitment"},
        // Five rivals rated higher, at least the bound of 3: not impressed.
        {"summer, one signing, behind", true, 1, 0, 1, 3, "ManagerNotImpressedWithSquadInvestment"},
        {"summer, one signing, on target", true, 1, 0, 1, 6, nullptr},
        {"winter, three and a gain", false, 3, 4, 1, 1, "ManagerImpressedWithRecruitment"},
        {"winter, none and far behind", false, 0, 0, 6, 0, "ManagerQuitsNoInvestmentAndBehindTarget"},
        {"winter, none and on target", false, 0, 0, 2, 0, nullptr},
    };
    CreateController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the counts are dropped here. Each case ends with log.Count, which has already
        // looked at the queues, so no message of one case is left to be counted in the next.
        log.calls.clear();
        History(c.signings, *mine, {clubs[1]}); // a sale counts for nothing
        // The squad is rated 70 now, so a gain is made by lowering the remembered start: a gain of
        // 4 stores 66. Two summer signings need a gain above 3 to impress, so 67 brings silence
        // and 66 brings praise.
        user().userMessageData.SquadRatingAtStartOfTransferWindow = 70 - c.ratingGain;
        mine->SetCurrentRank(c.myRank);
        // The thoughts on the summer window count from 2 signings, on the winter window from 3.
        GameController::Instance->ManagersVerdict(5, c.summer ? 2 : 3, c.summer, c.expectedFinishLowerBound);
        for (const char* verdict : {"ManagerImpressedWithRecruitment", "ManagerNotImpressedWithSquadInvestment",
                                    "ManagerQuitsNoInvestmentAndBehindTarget"})
            EXPECT_EQ(log.Count(std::string("Ticker:") + verdict), c.verdict && std::string(c.verdict) == verdict)
                << verdict;
    }
}

TEST_F(TransferWindowTest, TheManagerJudgesEachWindowAtItsCloseAgainstTheBoardsExpectation)
{
    // A top division of 20: the user's club the weakest of the six rated 70 and above.
    League& league = *CompetitionManager::Leagues.front();
    for (int i = 0; i < 14; ++i) league._teams.push_back(&AddClub(Country::England, 1, 60));
    struct Case {
        const char* name;
        host::Date closes;
        int signings;
        int expectedRank;
        const char* verdict; // nullptr: nothing said
    };
    const std::vector<Case> cases = {
        // Summer, fewer than 2 signings: not impressed when at least the lower bound of rivals are rated higher.
        {"summer, expected to win (bound 1)", {2020, 8, 31}, 0, 1, "ManagerNotImpressedWithSquadInvestment"},
        {"summer, expected in Europe (bound 6)", {2020, 8, 31}, 0, 6, nullptr},
        {"summer, two signings are enough", {2020, 8, 31}, 2, 1, nullptr},
        // Winter, fewer than 3 signings: the manager quits when 7th is six places below the bound.
        {"winter, expected to win (bound 1)", {2021, 1, 31}, 0, 1, "ManagerQuitsNoInvestmentAndBehindTarget"},
        {"winter, expected in the top four (bound 4)", {2021, 1, 31}, 0, 4, nullptr},
        {"winter, two signings are not enough", {2021, 1, 31}, 2, 1, "ManagerQuitsNoInvestmentAndBehindTarget"},
    };
    CreateController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.calls.clear();
        DateManager::SetDate(c.closes);
        History(c.signings, *mine);
        user().userMessageData.SquadRatingAtStartOfTransferWindow = 70;
        mine->_expectedRank = static_cast<int8_t>(c.expectedRank);
        // Seventh place against bound 1 is 7 - 1 = 6 places and makes the manager quit in winter;
        // against bound 4 it is 3 and he stays. The summer cases go by ratings instead: five
        // better rivals reach bound 1 but not 6.
        mine->SetCurrentRank(7);
        GameController::Instance->CloseTransferWindow();
        EXPECT_EQ(log.Count("Mail:TransferWindowClosed"), 1);
        for (const char* verdict : {"ManagerImpressedWithRecruitment", "ManagerNotImpressedWithSquadInvestment",
                                    "ManagerQuitsNoInvestmentAndBehindTarget"})
            EXPECT_EQ(log.Count(std::string("Ticker:") + verdict), c.verdict && std::string(c.verdict) == verdict)
                << verdict;
    }
}

TEST_F(TransferWindowTest, ClosingAWindowEndsOptionsToBuyExceptOnLoan)
{
    Player& onLoan = AddPlayer(clubs[2]);
    onLoan._transferState = 3; // out on loan
    Player& other = AddPlayer(clubs[3]);
    // Both players start with the same option, so only the transfer state can account for the
    // difference after the close.
    onLoan._optionToBuy = other._optionToBuy = true;
    CreateController();
    DateManager::SetDate({2020, 8, 31});
    GameController::Instance->CloseTransferWindow();
    EXPECT_TRUE(onLoan._optionToBuy);
    EXPECT_FALSE(other._optionToBuy);
    EXPECT_EQ(log.Count("Mail:TransferWindowClosed"), 1);
}

TEST_F(TransferWindowTest, OpeningAWindowRemembersTheSquadRating)
{
    CreateController();
    DateManager::SetDate({2020, 12, 31});
    const host::TaskHandle opening = GameController::Instance->StartCoroutine(GameController::Instance->OpenTransferWindow({2021, 1, 1}));
    EXPECT_FALSE(opening.IsRunning()) << "without a frame budget the window opens at once";
    EXPECT_EQ(user().userMessageData.SquadRatingAtStartOfTransferWindow, 70);
    EXPECT_EQ(log.Count("Mail:TransferWindowOpenWinter"), 1);
    // Rated 70 under a manager of 80: the papers say the squad is not good enough.
    EXPECT_EQ(log.Count("Headline:24"), 1);
}

// A budget spent by every club spreads the squads' updates over frames, one club a frame; the
// opening says what it says once.
TEST_F(TransferWindowTest, ASpentFrameBudgetSpreadsTheOpeningOverFrames)
{
    CreateController();
    DateManager::SetDate({2020, 12, 31});
    // Far below the time one club's update takes, so the coroutine finds the budget spent after
    // every club and waits for the next frame.
    GameController::FrameBudgetSeconds = 1e-12;
    const int before = host::Time::frameCount;
    const host::TaskHandle opening = GameController::Instance->StartCoroutine(GameController::Instance->OpenTransferWindow({2021, 1, 1}));
    EXPECT_TRUE(host::App::RunUntil([&opening] { return !opening.IsRunning(); }, 100));
    EXPECT_EQ(host::Time::frameCount - before, static_cast<int>(World::Clubs().size()));
    EXPECT_EQ(log.Count("Mail:TransferWindowOpenWinter"), 1);
    EXPECT_EQ(log.Count("Headline:24"), 1);
}

TEST_F(TransferWindowTest, SpringRumoursNameTheBestLeavingManager)
{
    AddStaff(*clubs[3], StaffType::Manager, 70);
    Staff& second = AddStaff(*clubs[2], StaffType::Manager, 83);
    Staff& best = AddStaff(*clubs[1], StaffType::Manager, 85);
    // The end date is counted from the current game date, so set the date before calling this. The
    // 10 spare days carry it past the whole month: 5 gives 160 days, from 5 March to 12 August,
    // five full months and a week.
    auto contractMonths = [](int months) {
        for (const auto& staff : World::StaffList()) staff->_contractEndDate = DateManager::gameDate.AddDays(months * 30 + 10);
    };
    DateManager::SetDate({2021, 3, 5});
    contractMonths(5);
    CreateController();
    GameController::Instance->CheckForStaffAndPlayerRumours({2021, 3, 5});
    EXPECT_EQ(log.Count("Headline:97"), 1);
    EXPECT_EQ(watch.LastHeadlineParam1(), best._staffID) << "March: the best-rated";
    GameController::Instance->CheckForStaffAndPlayerRumours({2021, 4, 2});
    EXPECT_EQ(watch.LastHeadlineParam1(), second._staffID) << "April: the second";
    DateManager::SetDate({2021, 3, 5});
    contractMonths(6);
    // Clear looks at the queues before it empties the counts, so the March and April headlines are
    // taken in first and cannot turn up in the zero expected below.
    log.Clear();
    GameController::Instance->CheckForStaffAndPlayerRumours({2021, 3, 5});
    EXPECT_EQ(log.Count("Headline:97"), 0) << "six months left is no rumour";
    // Contracts are short enough again, so nothing but the date can keep the rumour back: 12 March
    // is past the first week and 5 May is in the wrong month.
    contractMonths(5);
    GameController::Instance->CheckForStaffAndPlayerRumours({2021, 3, 12});
    GameController::Instance->CheckForStaffAndPlayerRumours({2021, 5, 5});
    EXPECT_EQ(log.Count("Headline:97"), 0) << "only the first week of March and April";
}

} // namespace
