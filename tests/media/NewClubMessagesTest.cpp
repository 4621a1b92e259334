/*
 * Checks what a user is told on taking a job, at the start of a season's targets and when a new
 * board takes over a club. Take goes through the game controller and so covers the whole change of
 * job, while Employ merely makes the club the user's own, so that one club method can be called by
 * itself. Results are read back as the kinds of queued tickers, headlines and mails. Cases that
 * share a club clear the queues, and the flags or targets they depend on, before each call.
 * SetupNewBoard also depends on BoardTakenOver, which blocks a second takeover in the same job.
 */
#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Type = TickerTapePanelType;
using Headline = NewsPaperHeadline;
using Target = TargetsController::TargetType;

// Two clubs of one top-tier league rated 40, each with a full staff rated 40; the user rated about
// 60, with an agent, and no job yet.
class NewClubMessagesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate({2020, 8, 10});
        // Well below the user: no doubts unless a test raises a rating.
        first = &AddClub(Country::England, 1, 40);
        second = &AddClub(Country::England, 1, 40);
        AddLeague({first, second});
        // Supporters own both: their boards set a league target and the books'.
        for (Club* club : {first, second}) {
            club->_boardType = 1;
            club->_expectedRank = 1;
        }
        // Walks the staff roles by number from 0 to SportsScientist, so it fills each post just as
        // long as the enum stays unbroken in that range.
        for (Club* club : {first, second})
            for (int role = 0; role <= static_cast<int>(StaffType::SportsScientist); ++role)
                AddStaff(*club, static_cast<StaffType>(role), 40);
        user().reputation = 60.0f;
        user().managerialRating = 60;
        // Having an agent keeps the AgentOffer ticker away, which a test below checks.
        user().currentAgent = 1;
        controller = &CreateController();
    }

    void Take(Club& club, bool managerRole = false) { controller->SetClub(&club, false, false, managerRole); }
    // The user at the club without the change of job around it.
    void Employ(Club& club)
    {
        SetMyClub(club);
        World::SetMyClub(&club);
    }

    // Keeps the queue order, so a comparison with a whole list also checks the sequence of the
    // greeting.
    static std::vector<int32_t> TickerKinds()
    {
        std::vector<int32_t> kinds;
        for (const QueuedTicker& t : QueuedTickers()) kinds.push_back(t.panelType);
        return kinds;
    }
    static bool Queued(Type kind) { return !TickerMessagesOfKind(kind).empty(); }
    static std::vector<int32_t> HeadlineKinds()
    {
        std::vector<int32_t> kinds;
        for (const PendingHeadline& h : PendingHeadlineRecords()) kinds.push_back(h.headline);
        return kinds;
    }
    static int K(Type kind) { return static_cast<int>(kind); }
    // One filled slot is enough, whichever it is.
    bool HasTargets()
    {
        for (Target target : user().targets.targets)
            if (target != Target::None) return true;
        return false;
    }

    GameController* controller = nullptr;
    Club* first = nullptr;
    Club* second = nullptr;
};

TEST_F(NewClubMessagesTest, AFirstJobInAugustGreetsTheUserInOrderAndSetsTheTargets)
{
    Take(*first);

    // The appointment headline outlives the clearing of the old job's message data.
    ASSERT_EQ(PendingHeadlineRecords().size(), 1u);
    EXPECT_EQ(PendingHeadlineRecords()[0].headline, static_cast<int>(Headline::YouAppointed));
    EXPECT_EQ(PendingHeadlineRecords()[0].intparam1, 2) << "two years for a job taken in August";

    std::vector<int32_t> expected = {K(Type::ComManagerIntroduction), K(Type::ManagerIntroduction), K(Type::BoardWelcome),
                                     K(Type::BoardTargetsIntro)};
    // Which targets are set is left to the game, so the expected list is built from the slots
    // themselves. A league target has its own ticker, another target the general one, and an empty
    // slot none.
    for (int slot = 0; slot < 2; ++slot) {
        const Target target = user().targets.GetTarget(slot);
        if (target == Target::LeagueTarget) expected.push_back(K(Type::BoardTargetSet));
        else if (target != Target::None) expected.push_back(K(Type::BoardTargetForSlot));
    }
    expected.insert(expected.end(), {K(Type::BoardBudgetsSet), K(Type::BoardSetPhilosophy), K(Type::BoardWelcome1),
                                     K(Type::BoardIntroductionadvice)});
    EXPECT_EQ(TickerKinds(), expected);
    EXPECT_TRUE(HasTargets());

    // First in the queue although its delay is 14, so the position says nothing about when it is
    // due.
    const QueuedTicker commercial = QueuedTickers()[0];
    EXPECT_EQ(commercial.delay, 14);
    EXPECT_EQ(commercial.advanceBtnText, "CommercialProfile");
    EXPECT_EQ(commercial.backBtnText, "ButtonOkay");
    // Outside June the season's routine mails wait for the season's start.
    EXPECT_TRUE(MailsOfType(MailType::AdvertisingEmailGood).empty());
    EXPECT_TRUE(MailsOfType(MailType::AdvertisingEmailGreat).empty());
    EXPECT_TRUE(MailsOfType(MailType::AdvertisingEmailBad).empty());
}

TEST_F(NewClubMessagesTest, TheMonthDecidesBetweenTargetsNowAndLateTargets)
{
    // In April it is too late for targets and the user is told so. June 5 and June 10 both set
    // them, but the season's mails come just on the later day.
    const struct {
        host::Date date;
        bool targets;
        bool seasonMails;
    } cases[] = {{{2021, 4, 10}, false, false}, {{2021, 6, 10}, true, true}, {{2021, 6, 5}, true, false},
                 {{2021, 8, 10}, true, false}};
    Employ(*first);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        DateManager::SetDate(c.date);
        // Targets from the case before would make HasTargets true whatever this call did.
        user().targets.targets.fill(Target::None);
        EmptyMessageQueues();
        first->SetupNewClubMessage(false, 2);
        EXPECT_EQ(Queued(Type::BoardTargetsLateInSeason), !c.targets);
        EXPECT_EQ(Queued(Type::BoardTargetsIntro), c.targets);
        EXPECT_EQ(HasTargets(), c.targets);
        // Which of the three advertising mails arrives isn't at issue here, so they are added up
        // and exactly one is expected.
        const size_t advertising = MailsOfType(MailType::AdvertisingEmailGood).size() +
                                   MailsOfType(MailType::AdvertisingEmailGreat).size() +
                                   MailsOfType(MailType::AdvertisingEmailBad).size();
        EXPECT_EQ(advertising, c.seasonMails ? 1u : 0u);
    }
}

// The season's TV-money round dismisses a user whose club has no league; a June welcome to such a
// club must not end the job it begins.
TEST_F(NewClubMessagesTest, AJuneJobAtAClubWithoutALeagueKeepsTheUser)
{
    // June 10 is the date on which a welcome also brings the season's mails, as the table above
    // shows, so it is the day that could touch a club without a league.
    DateManager::SetDate({2021, 6, 10});
    Club& outside = AddClub(Country::England, 1, 40);
    for (int role = 0; role <= static_cast<int>(StaffType::SportsScientist); ++role)
        AddStaff(outside, static_cast<StaffType>(role), 40);
    Take(outside);
    EXPECT_EQ(World::MyClub(), &outside);
    // Both are needed: the user still has the club, and no dismissal was recorded on the way.
    EXPECT_FALSE(user().firedFromJob);
    EXPECT_TRUE(Queued(Type::BoardTargetsIntro));
}

TEST_F(NewClubMessagesTest, AMoveNamesTheClubLeftAndCostsReputation)
{
    Take(*first);
    // The record belongs to the job just taken, so it can be changed only after Take. The date
    // puts the start more than a year before August 2020.
    user()._currentClubRecords->_startDate = "7/1/2019";
    const float before = user().reputation;
    Take(*second);

    const std::vector<PendingHeadline> headlines = PendingHeadlineRecords();
    // The headline of the first appointment is no longer pending after the second move, so just
    // the one about leaving remains.
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].headline, static_cast<int>(Headline::LeaveClubToJoinClub));
    EXPECT_EQ(headlines[0].intparam1, first->_clubID);
    EXPECT_EQ(headlines[0].delay, 1);
    EXPECT_LT(user().reputation, before);
    EXPECT_FALSE(Queued(Type::BoardIntroductionadvice)) << "a manager with a past is given no first-job advice";
}

TEST_F(NewClubMessagesTest, TheManagerRoleAndABigClubChangeTheWelcome)
{
    // Club ratings are set relative to the user's own, cut to a whole number, so the table holds
    // if the starting rating changes.
    const int u = static_cast<int>(user().GetRating());
    const struct {
        int clubRating;
        bool managerRole;
        int headline; // -1 none
        bool managerIntroduction;
        bool squadConcerns;
    } cases[] = {
        {u, false, static_cast<int>(Headline::YouAppointed), true, false},
        {u, true, -1, false, false},
        {u + 17, true, static_cast<int>(Headline::YouAppointedNeg), false, true},
        {u + 16, false, static_cast<int>(Headline::YouAppointed), true, true},
        {u + 14, false, static_cast<int>(Headline::YouAppointed), true, false},
    };
    Employ(*first);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clubRating);
        SCOPED_TRACE(c.managerRole);
        EmptyMessageQueues();
        first->_clubRating = c.clubRating;
        // Set straight on the user because Employ, unlike Take, has no role to pass.
        user().PlayingInManagerRole = c.managerRole;
        first->SetupNewClubMessage(false, 2);
        EXPECT_EQ(HeadlineKinds(), c.headline < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.headline});
        EXPECT_EQ(Queued(Type::ManagerIntroduction), c.managerIntroduction);
        EXPECT_EQ(Queued(Type::AssistantManPlayerConcerns), c.squadConcerns);
    }
}

TEST_F(NewClubMessagesTest, AnEmptyTargetSlotPostsNothingAndAFilledOneItsOwnMessage)
{
    Employ(*first);
    const struct {
        Target second;
        // Slot 0 holds the league target and uses BoardTargetSet, so a wage target in slot 1 gives
        // the single value 1 here.
        std::vector<int32_t> slots; // param1 of each BoardTargetForSlot
    } cases[] = {{Target::None, {}}, {Target::WageBill, {1}}};
    for (const auto& c : cases) {
        EmptyMessageQueues();
        user().targets.targets.fill(Target::None);
        user().targets.targets[0] = Target::LeagueTarget;
        user().targets.targets[1] = c.second;
        first->ShowNewSeasonMessages(2);
        EXPECT_EQ(TickerMessagesOfKind(Type::BoardTargetSet).size(), 1u);
        std::vector<int32_t> slots;
        for (const QueuedTicker& t : QueuedTickers())
            if (t.panelType == K(Type::BoardTargetForSlot)) slots.push_back(t.param1);
        EXPECT_EQ(slots, c.slots);
        // The 2 passed in as the delay has to reach each ticker of the round.
        for (const QueuedTicker& t : QueuedTickers()) EXPECT_EQ(t.delay, 2);
        EXPECT_FALSE(Queued(Type::AgentOffer)) << "the user has an agent";
    }
}

TEST_F(NewClubMessagesTest, TheNewBoardsStyleFollowsItsDraw)
{
    Employ(*first);
    // Old styles 1 and 2 follow the same bands in these rows: 35 gives 4, 36 and 70 give 5, 71 and
    // 90 keep the old style, and 91 gives 3. Old style 5 turns to 2 at 34 and to 1 at 35.
    const struct {
        int oldStyle;
        int a;
        int newStyle;
    } cases[] = {{1, 35, 4}, {1, 36, 5}, {2, 70, 5}, {1, 71, 1}, {2, 90, 2}, {1, 91, 3}, {5, 34, 2}, {5, 35, 1}, {4, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.a)});
        // The flag must be down before each case, because SetupNewBoard does nothing more once a
        // takeover has been recorded.
        user().userMessageData.BoardTakenOver = false;
        first->_boardStyle = static_cast<int8_t>(c.oldStyle);
        first->SetupNewBoard();
        EXPECT_EQ(first->_boardStyle, c.newStyle);
    }
}

TEST_F(NewClubMessagesTest, AKeptUsersNewBoardInvestsLeavesOrCutsByItsStyle)
{
    Employ(*first);
    // A contract that runs well past the date of 2020 goes with the user who stays. The next test
    // lets it end in 2020 instead.
    user().contractExpiry = 2023;
    FinanceController& finance = first->GetFinanceController();
    // Starting from style 1, a draw of 80 keeps 1 and 50 gives 5. Under style 5 the second draw
    // decides: 100 ends in a cut and 0 in an investment.
    const struct {
        int a;
        double b; // clamped into the style's range
        Type said;
    } cases[] = {{80, 100.0, Type::NewBoardNoInvestment}, {50, 100.0, Type::NewBoardReducedInvestment},
                 {50, 0.0, Type::NewBoardInvestment}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a);
        EmptyMessageQueues();
        user().userMessageData.BoardTakenOver = false;
        first->_boardStyle = 1;
        // The budgets are put back for each case, so that a change made by the board before
        // doesn't become the next one's starting point.
        finance._initialTransferBudget = 4000000;
        finance._wageBudget = 5200000;
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.a), c.b});
        first->SetupNewBoard();
        ASSERT_EQ(TickerKinds(), std::vector<int32_t>{K(c.said)});
        EXPECT_EQ(QueuedTickers()[0].delay, 3);
        EXPECT_EQ(MailsOfType(MailType::NewBoardInstalledAtClub).size(), 1u);
        // Confidence is set anew from the new style and the old value is dropped: style 1 gives 75
        // - 5 = 70 and style 5 gives 75 - 25 = 50.
        EXPECT_FLOAT_EQ(user().userMoraleData.BoardConfidenceInYou(), static_cast<float>(75 - first->_boardStyle * 5));
        EXPECT_TRUE(user().userMessageData.BoardTakenOver);
    }
}

TEST_F(NewClubMessagesTest, ATakeoverAfterAYearWithLowConfidenceWantsANewDirectorOnce)
{
    Take(*first);
    // Take creates the job whose record is dated back here. The old start, the contract ending in
    // 2020 and the confidence of 20 together make the new board want someone else.
    user()._currentClubRecords->_startDate = "8/1/2019";
    user().contractExpiry = 2020;
    user().userMoraleData.BoardConfidenceInYou(20.0f);
    // The greeting for the new job is cleared so that the lists below hold just what the takeover
    // posts.
    EmptyMessageQueues();

    first->SetupNewBoard();
    EXPECT_EQ(HeadlineKinds(), std::vector<int32_t>{static_cast<int>(Headline::NewBoard)});
    EXPECT_EQ(TickerKinds(), std::vector<int32_t>{K(Type::NewBoardWantsNewDirector)});
    // Unlike the user who is kept, this one gets no mail about the new board, only the ticker and
    // the headline.
    EXPECT_TRUE(AllMail().empty());
    EXPECT_TRUE(user().userMessageData.BoardTakenOver);

    // Only the queues are emptied and BoardTakenOver stays true, so the silence of the second call
    // comes from that flag.
    EmptyMessageQueues();
    first->SetupNewBoard();
    EXPECT_TRUE(HeadlineKinds().empty()) << "one takeover a job";
    EXPECT_TRUE(TickerMessages().empty());
}

} // namespace
