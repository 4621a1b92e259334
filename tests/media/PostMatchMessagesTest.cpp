/*
 * Runs made-up results through the club's post-match check and reads back what it queued:
 * headlines, tickers, achievements, record books and the pending press question. `History` lays
 * down league results ending today, `Check` hands the last one to the club, and `HasHeadline` and
 * `Of` search the queues. `Reset` separates table rows where fixtures and messages would otherwise
 * carry over. Two derived classes reuse this world, one for cup verdicts made directly with the
 * opponent and its rank, the other for the question before a match, where scripted random draws
 * choose the topic.
 */
#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "media/MatchDayPrePressConference.h"
#include "services/StoreManager.h"
#include "model/Achievement.h"
#include "model/NewsPaperHeadline.h"
#include "model/PlayStyle.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Type = TickerTapePanelType;
using Headline = NewsPaperHeadline;


// The user's club and a rival in one league of England's second tier, autumn 2021, each with a
// manager and a physio; the user in the director role.
class PostMatchMessagesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        SetWeek(12);
        club = &AddClub(Country::England, 2, 60);
        rival = &AddClub(Country::England, 2, 60);
        league = &AddLeague({club, rival}, Country::England, 2);
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 50, 3);
        // Morale and the confidences below start at 80, high enough to keep the low-confidence
        // rules quiet. A test that wants such a rule lowers the one reading it needs.
        manager->_morale = 80.0f;
        physio = &AddStaff(*club, StaffType::Physiotherapist, 50);
        AddStaff(*rival, StaffType::Manager, 50);
        club->_expectedRank = 1;
        club->_leagueRank = 1;
        rival->_leagueRank = 2;
        club->_medicalLevel = 3;
        user().userMoraleData.BoardConfidenceInManager(80.0f);
        user().userMoraleData.FansConfidenceInYou(80.0f);
        services.Reset();
        // Emptied last, so that anything queued while the world was being built is not taken for
        // the work of the check.
        EmptyMessageQueues();
    }

    // Week w of the season that began in June 2021.
    static void SetWeek(int w) { DateManager::SetDate(host::Date(2021, 6, 6).AddDays(7 * w)); }

    // A played league match of the user's club, `daysAgo` before today, at home.
    Fixture& Played(int goalsFor, int goalsAgainst, int daysAgo)
    {
        Fixture& f = ::AddPlayedFixture(league->_compID, *club, *rival, DateManager::gameDate.AddDays(-daysAgo), goalsFor,
                                        goalsAgainst);
        f._fixtureType = FixtureType::League;
        return f;
    }
    // Older results first, each a week apart; the last is today's match, which the check reads.
    Fixture& History(const std::vector<int>& results)
    {
        // A win is stored as 2 - 0, a draw as 1 - 1 and a defeat as 0 - 2. With five results the
        // first is dated 7 x 4 = 28 days back and the last today. The list must hold at least one
        // result, because the last fixture is returned by reference.
        Fixture* today = nullptr;
        const int n = static_cast<int>(results.size());
        for (int i = 0; i < n; ++i) {
            const int r = results[static_cast<size_t>(i)];
            today = &Played(r > 0 ? 2 : r == 0 ? 1 : 0, r < 0 ? 2 : r == 0 ? 1 : 0, 7 * (n - 1 - i));
        }
        return *today;
    }
    // The result is given from the side of the user's club: 1 for a win, 0 for a draw, -1 for a
    // defeat. It is passed apart from the score, so callers must keep the two in agreement.
    // `meddling` is the cost that this match adds to the running total.
    void Check(Fixture& fixture, int result, int meddling = 0)
    {
        club->CheckForPostMatchMessages(&fixture, result, 90, meddling);
    }
    Player& Starter(float overall = 60.0f)
    {
        // Full fitness keeps a starter out of the injury rules until `Injure` is called on him. He
        // is added to the eleven already there, so a test that assigns the eleven outright has to
        // do so first.
        Player& p = AddPlayer(club);
        p._overall = overall;
        p._fitness = 100.0f;
        club->_squad._lastStartingEleven.push_back(&p);
        return p;
    }
    // Injured with about that many days to recovery.
    static void Injure(Player& p, int days)
    {
        p._injuryIndex = 0;
        // Recovery time follows from fitness, so fitness is lowered in small steps until the
        // estimate reaches the wanted days. The check after the loop catches an estimate that
        // jumped past the number. Being an ASSERT in a helper, it leaves just this function; the
        // calling test carries on, marked as failed.
        for (p._fitness = 59.9f; p._fitness > 0.0f && p.GetEstimatedDaysLeftUntilRecovery() < days; p._fitness -= 0.05f) {
        }
        ASSERT_EQ(p.GetEstimatedDaysLeftUntilRecovery(), days);
    }

    static std::vector<PendingHeadline> Headlines() { return PendingHeadlineRecords(); }
    // A `param` of -2 matches any value. It cannot be -1, since headlines without a first number
    // carry -1 and a test may want to look for exactly that.
    static bool HasHeadline(Headline kind, int param = -2)
    {
        for (const auto& h : Headlines())
            if (h.headline == static_cast<int32_t>(kind) && (param == -2 || h.intparam1 == param)) return true;
        return false;
    }
    // Matches keep their order in the queue, so a test can index them and also check which message
    // was posted first.
    static std::vector<QueuedTicker> Of(Type type)
    {
        std::vector<QueuedTicker> found;
        for (const auto& t : QueuedTickers())
            if (t.panelType == static_cast<int32_t>(type)) found.push_back(t);
        return found;
    }
    void Reset()
    {
        // Clears what one table row could leave to the next: old fixtures would lengthen a streak,
        // and old records would hide a shorter one. Ranks, tier, date, players and the other
        // message flags stay as they are. Fixture references from before the call must not be used
        // for new checks.
        EmptyMessageQueues();
        services.Reset();
        FixtureManager::HardReset();
        user()._currentClubRecords.reset();
        user()._currentManagerRecords.reset();
        user().userMessageData.PendingPreMatchQuestion = 0;
    }

    Club* club = nullptr;
    Club* rival = nullptr;
    League* league = nullptr;
    Staff* manager = nullptr;
    Staff* physio = nullptr;
};

TEST_F(PostMatchMessagesTest, WinStreaksGiveHeadlinesAtFourAndEvenRunsAndAchievementsAtThreeAndTen)
{
    // The achievements come at exactly 3 and exactly 10, so 4 unlocks neither. The headline starts
    // at 4 and then skips odd runs: 5 and 7 give none, while 6 and 10 do.
    const struct {
        int streak;
        bool headline;
        bool three;
        bool ten;
    } cases[] = {{3, false, true, false}, {4, true, false, false}, {5, false, false, false},
                 {6, true, false, false}, {7, false, false, false}, {10, true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.streak);
        Reset();
        // The opening defeat closes the run at its far end, so the streak is exactly the number of
        // wins added after it.
        std::vector<int> results = {-1};
        results.insert(results.end(), static_cast<size_t>(c.streak), 1);
        Check(History(results), 1);
        EXPECT_EQ(HasHeadline(Headline::WinStreak, c.streak), c.headline);
        EXPECT_EQ(services.Unlocked(Achievement::Win3GamesInARow), c.three);
        EXPECT_EQ(services.Unlocked(Achievement::Win10GamesInARow), c.ten);
        // `Reset` left both record books empty, so these reads also show that the check creates
        // them when they are missing.
        EXPECT_EQ(user()._currentClubRecords->longestwinningStreak, c.streak);
        EXPECT_EQ(user()._currentManagerRecords->longestwinningStreakSeason, 2021);
    }
}

TEST_F(PostMatchMessagesTest, UnbeatenRunsCountDrawsAndEndWithADefeat)
{
    // Six and nine unbeaten make a headline, five do not. The first two rows end in a draw, which
    // must count towards the run even though it ends a winning streak. In the third row six wins
    // are wiped out by today's defeat.
    const struct {
        std::vector<int> results;
        int run; // the headline's run, 0 for none
    } cases[] = {{{-1, 1, 1, 1, 1, 1, 0}, 6}, {{-1, 1, 1, 0, 1, 1, 1, 1, 1, 0}, 9}, {{1, 1, 1, 1, 1, 1, -1}, 0},
                 {{-1, 1, 1, 0, 1, 0}, 0}};
    for (const auto& c : cases) {
        Reset();
        Fixture& today = History(c.results);
        const int result = c.results.back();
        Check(today, result);
        EXPECT_EQ(HasHeadline(Headline::UnbeatenRun), c.run > 0) << c.run;
        if (c.run > 0) {
            EXPECT_TRUE(HasHeadline(Headline::UnbeatenRun, c.run));
        }
        // After a defeat the unbeaten record is left as it was.
        EXPECT_EQ(user()._currentClubRecords->longestUnbeatenStreak, result < 0 ? 0 : static_cast<int>(c.results.size()) - 1);
    }
}

TEST_F(PostMatchMessagesTest, WinlessRunsHeadlineAtFiveAndEveryThreeAfter)
{
    for (int run : {5, 6, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(run);
        Reset();
        std::vector<int> results = {1};
        results.insert(results.end(), static_cast<size_t>(run), -1);
        Check(History(results), -1);
        // The headline comes when the run less 5 divides by 3: 8 - 5 = 3 gives one, 9 - 5 = 4 does
        // not. Each list starts with a win, so the run has exactly the length in the row.
        EXPECT_EQ(HasHeadline(Headline::WinlessRun, run), run == 5 || run == 8 || run == 11);
    }
}

TEST_F(PostMatchMessagesTest, PraiseAfterAWinComesAtWeekTwentyAndThenEverySixWeeksInWinterWithAStreak)
{
    // Expected to avoid relegation (17th of the top tier), standing 6th.
    club->_tier = 1;
    club->_expectedRank = 17;
    club->_leagueRank = 6;
    // In week 20 one win is enough. Week 23 is 3 weeks on and off the six-week beat, so a streak
    // of two does not help. Week 26 is 20 + 6, and there the streak is what decides between the
    // last two rows.
    const struct {
        int week;
        int streak;
        bool praised;
    } cases[] = {{20, 1, true}, {23, 2, false}, {26, 1, false}, {26, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.week);
        Reset();
        SetWeek(c.week);
        std::vector<int> results = {-1};
        results.insert(results.end(), static_cast<size_t>(c.streak), 1);
        ScriptedRandom draws;
        draws.Push({3}); // PlayersAndManagementDeserveCredit
        Check(History(results), 1);
        EXPECT_EQ(HasHeadline(Headline::PlayersAndManagementDeserveCredit, rival->_clubID), c.praised);
        // The press question goes with the headline: both appear or neither. `Reset` clears the
        // pending question, so a praised row cannot pass it on to an unpraised one.
        EXPECT_EQ(MatchDayPrePressConference::PendingQuestion() == PreConferenceType::PressConfQ5, c.praised);
    }
}

TEST_F(PostMatchMessagesTest, InjuredStartersGetNoticesRehabRequestsAndLoaneesGoBack)
{
    Club& owner = AddClub(Country::England, 2);
    Player& loanee = AddPlayer(&owner);
    club->_squadController->Loan(&loanee, 1000, true, false, 0);
    // The return to the owner can be tested only if the loan took effect, so the test stops here
    // otherwise.
    ASSERT_TRUE(loanee.IsOnLoan());
    Player& benchLoanee = AddPlayer(&owner);
    club->_squadController->Loan(&benchLoanee, 1000, true, false, 0);
    // The eleven is assigned before `Starter` is called, because `Starter` appends to it and a
    // later assignment would drop the two regulars.
    club->_squad._lastStartingEleven = {&loanee};
    club->_squad._lastStartingSubs = {&benchLoanee};
    Player& regular = Starter();
    regular._squadStatus = SquadStatus::FirstString;
    Player& fine = Starter();
    // The loanees have 45 days to go, the regular 31 and the last starter 1. The last is too
    // slightly hurt for a notice, and the substitute gets none either, yet he goes back to his
    // owner like the loanee who started.
    Injure(loanee, 45);
    Injure(benchLoanee, 45);
    Injure(regular, 31);
    Injure(fine, 1);

    Check(History({0}), 0);
    const auto notices = Of(Type::PlayerInjured1);
    // The notices come in the order of the eleven and are signed by the physio. A missing one
    // would make the indexing below run past the end, hence ASSERT.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].param1, loanee._pID);
    EXPECT_EQ(notices[0].delay, 1);
    EXPECT_EQ(notices[0].subjectID, physio->_staffID);
    EXPECT_EQ(notices[1].param1, regular._pID);
    EXPECT_EQ(loanee.GetClub(), &owner);
    EXPECT_EQ(benchLoanee.GetClub(), &owner);
    // The director's manager asks for the first-stringer's rehab.
    const auto rehab = Of(Type::ManagerRequestPlayerRehab);
    ASSERT_EQ(rehab.size(), 1u);
    EXPECT_EQ(rehab[0].param1, regular._pID);
    EXPECT_EQ(rehab[0].subjectID, manager->_staffID);
    EXPECT_EQ(rehab[0].backBtnText, "BtnNo");
    EXPECT_EQ(rehab[0].advanceBtnText, "BtnYes");
    EXPECT_EQ(rehab[0].delay, 3);
    // The price is read after the check, while the player is still injured, so both sides are
    // worked out from the same state.
    EXPECT_EQ(rehab[0].param2, StoreManager::GetPlayerRehabPrice(regular));

    // A club with the best medical care asks for no rehab.
    Reset();
    club->_medicalLevel = 5;
    // The regular is still injured from the first half. The notice must come again and the request
    // must not, which leaves the medical level as the cause.
    club->_squad._lastStartingEleven = {&regular};
    club->_squad._lastStartingSubs.clear();
    Check(History({0}), 0);
    EXPECT_EQ(Of(Type::PlayerInjured1).size(), 1u);
    EXPECT_TRUE(Of(Type::ManagerRequestPlayerRehab).empty());
}

TEST_F(PostMatchMessagesTest, TheBoardJudgesTheFormOfTheLastSixEveryEighthMatch)
{
    user()._currentClubRecords = TRVUser::ClubRecord();
    const struct {
        // The newest result is first here. The rows are worth 3 + 1 = 4, 3 + 2 = 5 and 4 x 3 = 12
        // points: five still worries the board, four also turns the fans, and twelve pleases it.
        std::vector<int> lastSix;
        bool concerned;
        bool unrest;
        bool pleased;
    } cases[] = {{{1, 0, -1, -1, -1, -1}, true, true, false},
                 {{1, 0, 0, -1, -1, -1}, true, false, false},
                 {{1, 1, 1, 1, -1, -1}, false, false, true}};
    for (const auto& c : cases) {
        Reset();
        user()._currentClubRecords = TRVUser::ClubRecord();
        // `Reset` has just emptied the record book, so it must be made again before a start date
        // can be put into it.
        user()._currentClubRecords->_startDate = "7/1/2021";
        // Eight played puts today's match on the board's beat; at other counts this judgement
        // would not be due.
        club->_seasonStats.played = 8;
        // Some fixture still to come keeps the season running.
        ::AddFixture(league->_compID, *club, *rival, DateManager::gameDate.AddDays(7));
        std::vector<int> results = c.lastSix;
        // `History` wants the oldest result first. After the reversal the last entry is the
        // newest, and that same result goes to `Check` as `front()`.
        std::reverse(results.begin(), results.end());
        Fixture& today = History(results);
        Check(today, c.lastSix.front());
        const int points = static_cast<int>(std::count(c.lastSix.begin(), c.lastSix.end(), 1)) * 3 +
                           static_cast<int>(std::count(c.lastSix.begin(), c.lastSix.end(), 0));
        SCOPED_TRACE(points);
        EXPECT_EQ(Of(Type::BoardConcernedWithForm).size(), c.concerned ? 1u : 0u);
        EXPECT_EQ(HasHeadline(Headline::FansUnrest), c.unrest);
        EXPECT_EQ(Of(Type::BoardPleasedWithForm).size(), c.pleased ? 1u : 0u);
        const PreConferenceType asked = MatchDayPrePressConference::PendingQuestion();
        if (c.unrest) {
            EXPECT_EQ(asked, PreConferenceType::Points2);
        } else if (c.concerned) {
            // Two questions fit a concerned board and either may be drawn, so both are accepted.
            EXPECT_TRUE(asked == PreConferenceType::Points1 || asked == PreConferenceType::Points3);
        }
    }
}

TEST_F(PostMatchMessagesTest, AWinOverABetterPlacedSideIsExceptionalAndTheManagerSpeaksInsteadOfTheRest)
{
    // A gap of 10 places brings nothing, 11 brings the manager's praise and 18 the headline as
    // well. The rival stands first, so the user's club at 1 + 18 = 19th makes the widest gap.
    const struct {
        int gap;
        bool exceptional;
        bool lads;
    } cases[] = {{10, false, false}, {11, false, true}, {17, false, true}, {18, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        Reset();
        club->_leagueRank = static_cast<int8_t>(1 + c.gap);
        // The expected rank moves with the actual one, so the club stands where it should and
        // rules about falling short do not join in.
        club->_expectedRank = club->_leagueRank;
        rival->_leagueRank = 1;
        // The total starts far above the level at which the manager complains, and a further 10 is
        // added, so his silence in a praised row is not for want of meddling.
        user().TeamMeddlingCostToDate = 500;
        Check(History({1}), 1, 10);
        EXPECT_EQ(HasHeadline(Headline::ExceptionalResult, rival->_clubID), c.exceptional);
        EXPECT_EQ(Of(Type::ManagerLadsPerformedWell).size(), c.lads ? 1u : 0u);
        // The check ends with the manager's word: no meddling warning.
        EXPECT_EQ(Of(Type::ManagerQuitThreatInterference).empty(), c.lads);
    }
}

TEST_F(PostMatchMessagesTest, MeddlingAddsUpAndAnEasygoingManagerWarnsAboveSeventyAndQuitsAboveOneFortyOnce)
{
    manager->_personality = 1;
    // A match without meddling takes 5 off the total, but not below zero: 20 becomes 15 and 3
    // becomes 0. Otherwise the cost is added. The limits are strict, so 70 and 140 say nothing
    // while 71 warns and 141 makes him quit, the latter once a warning has been issued.
    const struct {
        int32_t before;
        int cost;
        bool warned;
        int32_t after;
        bool says;
        Type expected;
    } cases[] = {{3, 0, false, 0, false, {}}, {20, 0, false, 15, false, {}},
                 {60, 10, false, 70, false, {}}, {60, 11, false, 71, true, Type::ManagerQuitThreatInterference},
                 {130, 10, true, 140, false, {}}, {130, 11, true, 141, true, Type::ManagerQuitsInterference}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Reset();
        user().TeamMeddlingCostToDate = c.before;
        user().userMessageData.ManagerQuitThreatInterferenceIssued = c.warned;
        Check(History({0}), 0, c.cost);
        EXPECT_EQ(user().TeamMeddlingCostToDate, c.after);
        // Both kinds are counted together, so a row that should warn fails if the manager quits as
        // well.
        const size_t threats = Of(Type::ManagerQuitThreatInterference).size() + Of(Type::ManagerQuitsInterference).size();
        EXPECT_EQ(threats, c.says ? 1u : 0u);
        if (c.says) {
            EXPECT_EQ(Of(c.expected).size(), 1u);
        }
    }
}

TEST_F(PostMatchMessagesTest, AWeakNextOpponentBringsTheSelectionQuestionTheDayBefore)
{
    Club& minnow = AddClub(Country::England, 4, 60);
    // The next opponent plays two tiers below the user's club. The match is 3 days off, so the
    // question asked the day before has a delay of 3 - 1 = 2.
    Fixture& next = ::AddFixture(league->_compID, *club, minnow, DateManager::gameDate.AddDays(3));
    next._fixtureType = FixtureType::League;
    // The choice belongs to a single match. It is set here to show that the check clears it before
    // the next one is considered.
    user().restPlayersForNextMatch = true;
    Check(History({0}), 0);
    EXPECT_FALSE(user().restPlayersForNextMatch);
    const auto asked = Of(Type::ManagerSelectionQ);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].delay, 2);
    EXPECT_EQ(asked[0].backBtnText, "ManagerSelectionStrongestTeam");
    EXPECT_EQ(asked[0].advanceBtnText, "ManagerSelectionRestPlayers");

    // An assertive manager tells rather than asks; in the manager role nobody speaks of it.
    Reset();
    // `Reset` removed the coming match along with the played ones, so it has to be added again for
    // each part of the test.
    Fixture& again = ::AddFixture(league->_compID, *club, minnow, DateManager::gameDate.AddDays(3));
    again._fixtureType = FixtureType::League;
    manager->_personality = 4;
    Check(History({0}), 0);
    EXPECT_EQ(Of(Type::ManagerSelectionChoice).size(), 1u);
    Reset();
    Fixture& third = ::AddFixture(league->_compID, *club, minnow, DateManager::gameDate.AddDays(3));
    third._fixtureType = FixtureType::League;
    user().PlayingInManagerRole = true;
    // The manager is still the assertive one who spoke a moment ago, so the empty queue comes from
    // the role.
    Check(History({0}), 0);
    EXPECT_TRUE(Of(Type::ManagerSelectionChoice).empty());
}

TEST_F(PostMatchMessagesTest, ASentOffPlayerBannedForThreeIsFinedTwiceHisWages)
{
    Player& culprit = Starter();
    culprit._lastMatchStats._redCards = 1;
    culprit._banDuration = 3;
    culprit._wage(4000);
    culprit._morale = 70.0f;
    // The fine is measured as a difference, so income booked before the match does not matter: 2 x
    // 4000 = 8000.
    const int32_t income = club->GetFinanceController()._twOtherIncome;
    ScriptedRandom draws;
    draws.Push({0}); // below personality x 2 + 2
    Check(History({0}), 0);
    const auto fines = Of(Type::ManagerRedCard);
    ASSERT_EQ(fines.size(), 1u);
    EXPECT_EQ(fines[0].param1, culprit._pID);
    EXPECT_EQ(club->GetFinanceController()._twOtherIncome - income, 8000);
    EXPECT_LT(culprit._morale, 70.0f);
}

TEST_F(PostMatchMessagesTest, RecordBooksKeepTheBiggestWinTheLeadingScorerAndTheMostPlayed)
{
    Player& scorer = AddPlayer(club);
    scorer._playerName = "Scorer";
    scorer._avatarID = 9;
    scorer._seasonStats._leagueGoals = 12;
    scorer._totalMatchesPlayedForClub = 40;
    Fixture& big = History({1});
    // The default 2 - 0 of a win is overwritten before the check, because the record stores both
    // scores and needs numbers that cannot be confused.
    big._homeScore = 5;
    big._awayScore = 1;
    Check(big, 1);
    // One loop serves the club's book and the manager's, which works because both have the same
    // type. The scorer's season is entered as 2022, the year in which the season begun in June
    // 2021 ends.
    for (const auto* book : {&*user()._currentClubRecords, &*user()._currentManagerRecords}) {
        EXPECT_EQ(book->recordWinHomeScore, 5);
        EXPECT_EQ(book->recordWinAwayScore, 1);
        EXPECT_EQ(book->recordWinOpponent, rival->_clubID);
        EXPECT_EQ(book->leadingScorerName, "Scorer");
        EXPECT_EQ(book->leadingScorerGoals, 12);
        EXPECT_EQ(book->leadingScorerSeason, 2022);
        EXPECT_EQ(book->mostPlayedGamesName, "Scorer");
    }
    // A smaller win keeps the record.
    Fixture& small = Played(1, 0, 0);
    Check(small, 1);
    EXPECT_EQ(user()._currentClubRecords->recordWinHomeScore, 5);
}

// ---- Faults mended.

TEST_F(PostMatchMessagesTest, AnUnknownCompetitionIsLoggedAndTheRestOfTheCheckRuns)
{
    Fixture& f = History({0});
    // The ID is changed after the fixture is stored, so the match is found but its competition is
    // not. The injured starter stands for the rules that come after the failed lookup: his notice
    // shows that they still ran.
    f._compID = "NOPE";
    f._fixtureType = FixtureType::DomCup;
    Player& hurt = Starter();
    Injure(hurt, 10);
    EXPECT_NO_THROW(Check(f, 0));
    EXPECT_EQ(Of(Type::PlayerInjured1).size(), 1u);
}

TEST_F(PostMatchMessagesTest, TheCheckReadsTheFixtureItIsGivenAndNothingWithoutTheClub)
{
    Club& other = AddClub();
    // The home side won 3 - 0 and a win is passed in, which would be news if it were the user's
    // match. Since his club plays on neither side, nothing may be queued.
    Fixture& elsewhere = ::AddPlayedFixture(league->_compID, other, *rival, DateManager::gameDate, 3, 0);
    Check(elsewhere, 1);
    EXPECT_TRUE(QueuedTickers().empty());
    EXPECT_TRUE(Headlines().empty());
    club->CheckForPostMatchMessages(nullptr, 1, 90, 0);
    EXPECT_TRUE(QueuedTickers().empty());
}

TEST_F(PostMatchMessagesTest, PickingAPlayerOfAnEmptyElevenPostsNothing)
{
    // A long winless run with a weak manager below expectations would have a starter ask for change.
    manager->_rating = 30;
    // Second place against an expected first puts the club below expectations, one of the
    // conditions for the players to speak.
    club->_leagueRank = 2;
    rival->_leagueRank = 1;
    ::AddFixture(league->_compID, *club, *rival, DateManager::gameDate.AddDays(7));
    // Round brackets make ten defeats; braces would make a list of two numbers, 10 and -1.
    std::vector<int> results(10, -1);
    // The list is not empty but holds no player, so a test of its size alone would let the null
    // through. The shown week must stay 0, or the message would count as given without having been
    // posted.
    club->_squad._lastStartingEleven = {nullptr};
    EXPECT_NO_FATAL_FAILURE(Check(History(results), -1));
    EXPECT_TRUE(Of(Type::PlayersAskforChange).empty());
    EXPECT_EQ(user().userMessageData.PlayersAskforChangeMsgShown, 0);

    Reset();
    ::AddFixture(league->_compID, *club, *rival, DateManager::gameDate.AddDays(7));
    // The null entry is still in the list ahead of this player, so picking a speaker has to pass
    // over it to find him.
    Player& voice = Starter();
    Check(History(results), -1);
    const auto asked = Of(Type::PlayersAskforChange);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].subjectID, voice._pID);
    // The week is stored rather than a plain flag, so the record also tells when the players last
    // spoke.
    EXPECT_EQ(user().userMessageData.PlayersAskforChangeMsgShown, DateManager::GetWeek());
}

} // namespace

namespace {

// ---- Cup headlines.

class CupMessagesTest : public PostMatchMessagesTest {
protected:
    // `replay` holds the game ID of the first leg and so ties the second to it; -1 means there is
    // no earlier leg. The reference to the first leg must be taken before the second is built.
    Fixture& Leg(const std::string& comp, Club& home, Club& away, int homeGoals, int awayGoals, int32_t replay)
    {
        Fixture& f = ::AddPlayedFixture(comp, home, away, DateManager::gameDate, homeGoals, awayGoals, 3);
        f._fixtureType = FixtureType::Champs;
        f._replay = replay;
        return f;
    }
    std::vector<int32_t> Kinds()
    {
        std::vector<int32_t> kinds;
        for (const auto& h : Headlines()) kinds.push_back(h.headline);
        return kinds;
    }
};

TEST_F(CupMessagesTest, TopContinentalTiesAreDecidedOverBothLegsWithAwayGoals)
{
    const int32_t lowRanked = static_cast<int32_t>(Headline::TeamLosesCupGameToLowRankedTeam);
    // The user's club is ranked 20th in each row. In the first it loses 2 - 0 away and wins 1 - 0
    // at home, 1 - 2 in all, to a side at 31; at 30 the gap of 10 is too small for the headline.
    // In the fourth row the tie is 2 - 2, and the one goal scored away takes the user's club
    // through.
    const struct {
        const char* comp;
        int firstHome, firstAway; // the rival at home
        int secondHome, secondAway; // the user's club at home
        bool linked;
        int theirRank;
        std::vector<int32_t> expected;
    } cases[] = {
        {"UEFA_1", 2, 0, 1, 0, true, 31, {lowRanked}},   // out 1-2 on aggregate to a side 11 worse
        {"COPA_1", 2, 0, 1, 0, true, 30, {}},            // only 10 worse
        {"UEFA_1", 1, 1, 1, 1, true, 40, {}},            // level on goals and away goals
        {"UEFA_1", 2, 1, 1, 0, true, 40, {}},            // through on the away goal
        {"UEFA_1", 0, 0, 0, 3, false, 40, {}},           // a first leg: nothing yet
    };
    for (const auto& c : cases) {
        // The trace holds the four scores as digits, first leg first: 2010 for 2 - 0 and 1 - 0.
        SCOPED_TRACE(c.firstHome * 1000 + c.firstAway * 100 + c.secondHome * 10 + c.secondAway);
        Reset();
        Fixture& first = Leg(c.comp, *rival, *club, c.firstHome, c.firstAway, -1);
        Fixture& second = Leg(c.comp, *club, *rival, c.secondHome, c.secondAway, c.linked ? first._gameID : -1);
        // This is the result of the second leg alone. In the first row it is a win although the
        // tie is lost, so the headline has to come from the total and not from this value.
        const int result = c.secondHome > c.secondAway ? 1 : c.secondHome < c.secondAway ? -1 : 0;
        club->CheckForCompetitionMessages(result, &second, 20, rival, c.theirRank);
        EXPECT_EQ(Kinds(), c.expected);
        for (const auto& h : Headlines()) {
            EXPECT_EQ(h.stringParam, c.comp);
            EXPECT_EQ(h.intparam1, -1);
        }
    }
}

TEST_F(CupMessagesTest, OtherCompetitionsGoToTheirOwnRules)
{
    // The cups must be set up before their rounds can be counted. The final is the round whose
    // number equals that count, and the fixture below is placed in it.
    CompetitionManager::InitialiseCups();
    const int finalRound = CompetitionManager::GetRoundCount("E_1C");
    Fixture& final = ::AddPlayedFixture("E_1C", *club, *rival, DateManager::gameDate, 0, 1, finalRound);
    final._fixtureType = FixtureType::DomCup;
    club->CheckForCompetitionMessages(-1, &final, 20, rival, 20);
    EXPECT_TRUE(HasHeadline(Headline::CupFinalLoss, rival->_clubID));
    // Without an opponent nothing is decided.
    Reset();
    club->CheckForCompetitionMessages(-1, &final, 20, nullptr, 20);
    EXPECT_TRUE(Headlines().empty());
}

// ---- The question before the match.

class PreMatchQuestionTest : public PostMatchMessagesTest {
protected:
    Fixture& Today(FixtureType type = FixtureType::League, const std::string& comp = "")
    {
        // Without a competition the match belongs to the user's league. It is added unplayed and
        // dated by the current game date, so a test that moves the date needs a new one.
        Fixture& f = ::AddFixture(comp.empty() ? league->_compID : comp, *club, *rival, DateManager::gameDate);
        f._fixtureType = type;
        return f;
    }
    PreConferenceType Ask(Fixture& f)
    {
        // The return value is dropped because the type already tells whether there is a question:
        // `None` means there is not.
        conference.ShowPressConference(&f);
        return conference.GetConferenceType();
    }
    // Kept for the whole test, so the text, the buttons and the answer can be asked for after the
    // question has been chosen.
    MatchDayPrePressConference conference;
};

TEST_F(PreMatchQuestionTest, AFinalAsksTheBigGameQuestionAndKeepsThePendingOneForLater)
{
    Player& p = AddPlayer(club);
    MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::SoldFirstStringPlayer, p._pID);
    Fixture& playoff = Today(FixtureType::Playoffs);
    ScriptedRandom draws;
    // A draw of 60 gives `BigGame1` and 40 gives `BigGame`. In the manager role the first of these
    // comes without a draw being scripted for it.
    draws.Push({60}); // heads
    EXPECT_EQ(Ask(playoff), PreConferenceType::BigGame1);
    draws.Push({40});
    EXPECT_EQ(Ask(playoff), PreConferenceType::BigGame);
    user().PlayingInManagerRole = true;
    EXPECT_EQ(Ask(playoff), PreConferenceType::BigGame1);
    EXPECT_EQ(MatchDayPrePressConference::PendingQuestion(), PreConferenceType::SoldFirstStringPlayer);

    // The next ordinary match asks it, naming the player, and clears it.
    p._playerName = "Sold Man";
    Fixture& ordinary = Today();
    EXPECT_TRUE(conference.ShowPressConference(&ordinary));
    EXPECT_EQ(conference.GetConferenceType(), PreConferenceType::SoldFirstStringPlayer);
    EXPECT_EQ(MatchDayPrePressConference::PendingQuestion(), PreConferenceType::None);
    EXPECT_NE(conference.GetQuestionText().find("Sold Man"), std::string::npos);
}

TEST_F(PreMatchQuestionTest, ASecondLegAsksAboutTheFirstLegsScore)
{
    // A lead of two, as in 3 - 1, counts as a good one and 2 - 1 as a plain lead; the same holds
    // for being behind. Each state has two questions, and the draw picks between them.
    const struct {
        int ours, theirs;
        PreConferenceType tails;
    } cases[] = {{1, 1, PreConferenceType::PressConf2LevelQ1},
                 {3, 1, PreConferenceType::PressConf2LGoodLeadQ1},
                 {0, 2, PreConferenceType::PressConf2behindalotQ1},
                 {2, 1, PreConferenceType::PressConf2LeadQ1},
                 {0, 1, PreConferenceType::PressConf2behindQ1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ours * 10 + c.theirs);
        Reset();
        // The first leg away, so "ours" is the away score.
        Fixture& first = ::AddPlayedFixture("UEFA_2", *rival, *club, DateManager::gameDate.AddDays(-7), c.theirs, c.ours);
        Fixture& second = Today(FixtureType::Euro, "UEFA_2");
        // This link makes the match a second leg. Without it the earlier score would not be found
        // and the question could not depend on it.
        second._replay = first._gameID;
        ScriptedRandom draws;
        draws.Push({10});
        EXPECT_EQ(Ask(second), c.tails);
        draws.Push({90});
        // The second question is reached by adding one to the first, so each pair must stay next
        // to each other in the enumeration.
        EXPECT_EQ(Ask(second), static_cast<PreConferenceType>(static_cast<int>(c.tails) + 1));
    }
}

TEST_F(PreMatchQuestionTest, TroublesTopicsAreAskedOneInTenEachAndNotAgainWithinFourWeeks)
{
    // Three topics due: low squad morale (below 35: two topics) and the fans' confidence in the user.
    Player& p = AddPlayer(club);
    p._morale = 30.0f;
    user().userMoraleData.FansConfidenceInYou(20.0f);
    user().userMoraleData.BoardConfidenceInYou(80.0f);
    user().userMoraleData.FansConfidenceInManager(80.0f);
    SetWeek(10);
    Fixture& f = Today();
    // Each topic that is due takes 100 of the numbers: 0 to 99 the first, 100 to 199 the second,
    // 200 to 299 the third. From 300 on nothing is asked, and 299 and 300 test that edge.
    const struct {
        int draw;
        PreConferenceType expected;
    } draws[] = {{0, PreConferenceType::LowPlayerMorale1}, {150, PreConferenceType::LowPlayerMorale2},
                 {299, PreConferenceType::FansConfInYou}, {300, PreConferenceType::None}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.draw);
        // A topic asked in one row would be left out of the next and shift the bands, so the weeks
        // are set back to 0, which stands for not yet asked.
        user().userMessageData.PreMatchLowPlayerMorale1Asked = 0;
        user().userMessageData.PreMatchLowPlayerMorale2Asked = 0;
        user().userMessageData.PreMatchFansConfInYouAsked = 0;
        ScriptedRandom script;
        script.Push({static_cast<double>(d.draw)});
        EXPECT_EQ(Ask(f), d.expected);
    }
    // Asked in week 10: in week 13 it is left out (the draw that named it now names nothing), from 14 it is back.
    EXPECT_EQ(user().userMessageData.PreMatchLowPlayerMorale1Asked, 0);
    {
        ScriptedRandom script;
        script.Push({0});
        EXPECT_EQ(Ask(f), PreConferenceType::LowPlayerMorale1);
    }
    EXPECT_EQ(user().userMessageData.PreMatchLowPlayerMorale1Asked, 10);
    // In week 13 the gap is 13 - 10 = 3, so the first topic is out and the second moves into its
    // band; a draw of 0 now names that one. In week 14 the gap is 4 and the first is back.
    for (const auto& [week, expected] : {std::pair{13, PreConferenceType::LowPlayerMorale2}, std::pair{14, PreConferenceType::LowPlayerMorale1}}) {
        SetWeek(week);
        FixtureManager::HardReset();
        Fixture& later = Today();
        // Keeps the second topic due in both weeks, so the first one's gap alone decides the
        // answer.
        user().userMessageData.PreMatchLowPlayerMorale2Asked = 0;
        ScriptedRandom script;
        script.Push({0});
        EXPECT_EQ(Ask(later), expected) << week;
    }
}

TEST_F(PreMatchQuestionTest, TheManagerRoleIsNeverAskedAboutTheManager)
{
    user().userMoraleData.BoardConfidenceInManager(10.0f);
    user().userMoraleData.FansConfidenceInManager(10.0f);
    user().userMoraleData.BoardConfidenceInYou(80.0f);
    Fixture& f = Today();
    user().PlayingInManagerRole = false;
    // Each draw falls in a different band of 100, so all four finding a question means that at
    // least four topics are due for the director.
    for (int draw : {0, 100, 200, 300}) {
        ScriptedRandom script;
        script.Push({static_cast<double>(draw)});
        EXPECT_NE(Ask(f), PreConferenceType::None) << draw;
        // Forgets the weeks in which topics were asked; otherwise each pass would have one topic
        // fewer and the highest draw would find none.
        user().userMessageData = UserMessageData();
    }
    user().PlayingInManagerRole = true;
    // Steps of 50 visit every band of 100 twice. The low confidence in the manager is unchanged,
    // so the role is what removes the topics.
    for (int draw = 0; draw < 1000; draw += 50) {
        ScriptedRandom script;
        script.Push({static_cast<double>(draw)});
        EXPECT_EQ(Ask(f), PreConferenceType::None) << draw;
    }
    // December's first fixture asks the director only about the manager.
    DateManager::SetDate(host::Date(2021, 12, 4));
    Fixture& december1 = ::AddFixture(league->_compID, *club, *rival, host::Date(2021, 12, 1));
    december1._fixtureType = FixtureType::League;
    Fixture& december = Today();
    user().PlayingInManagerRole = false;
    // No draw is scripted for this question, and confidence in the manager is still low: the
    // December rule comes before the drawn topics.
    EXPECT_EQ(Ask(december), PreConferenceType::ThoughtsOnManager);
}

TEST_F(PreMatchQuestionTest, APendingQuestionNamingAGonePlayerOrDamagedIsDroppedAndTheRulesGoOn)
{
    DateManager::SetDate(host::Date(2021, 12, 4));
    Fixture& first = ::AddFixture(league->_compID, *club, *rival, host::Date(2021, 12, 1));
    first._fixtureType = FixtureType::League;
    Fixture& today = Today();
    // The first value is a real question, but its player 999 does not exist; the other two name no
    // question. In each case the pending entry is cleared and the December rule answers in its
    // place.
    for (int32_t pending : {static_cast<int32_t>(PreConferenceType::PressConfQ9), 77, -3}) {
        SCOPED_TRACE(pending);
        user().userMessageData.PendingPreMatchQuestion = pending;
        user().userMessageData.PendingPreMatchParam = 999;
        EXPECT_EQ(Ask(today), PreConferenceType::ThoughtsOnManager);
        EXPECT_EQ(user().userMessageData.PendingPreMatchQuestion, 0);
    }
}

TEST_F(PreMatchQuestionTest, AnswersMoveTheMoraleAndConfidenceTheTableNames)
{
    const float fans = 50.0f;
    user().userMoraleData.FansConfidenceInYou(fans);
    // The type is set directly, so no match is needed and the answer is tested apart from the
    // choice of question.
    conference.SetConferenceType(PreConferenceType::FansConfInYou);
    conference.ApplyAnswer(MatchDayPrePressConference::Answer::Positive);
    EXPECT_GT(user().userMoraleData.FansConfidenceInYou(), fans);
    user().userMoraleData.FansConfidenceInYou(fans);
    conference.ApplyAnswer(MatchDayPrePressConference::Answer::Neutral);
    // An exact comparison is right here, as a neutral answer must not touch the value at all.
    EXPECT_EQ(user().userMoraleData.FansConfidenceInYou(), fans);

    // The positive answer to the sixth question costs its named player; a gone player costs nobody.
    Player& named = AddPlayer(club);
    named._morale = 60.0f;
    // The named player reaches the answer through the pending parameter, which is still stored
    // because no press conference has been shown to clear it.
    MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ6, named._pID);
    conference.SetConferenceType(PreConferenceType::PressConfQ6);
    conference.ApplyAnswer(MatchDayPrePressConference::Answer::Positive);
    EXPECT_LT(named._morale, 60.0f);
    MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ6, 999);
    EXPECT_NO_FATAL_FAILURE(conference.ApplyAnswer(MatchDayPrePressConference::Answer::Positive));

    // Button terms follow the question's number.
    const struct {
        PreConferenceType q;
        const char* positive;
        const char* negative;
    } terms[] = {{PreConferenceType::BigGame, "PressConfBigGamePos", "PressConfBigGameNeg"},
                 {PreConferenceType::ManagerChange, "PressManagerChangePos", "PressManagerChangeNeg"},
                 {PreConferenceType::PressConfQ7, "PressConfQ7Answer1", "PressConfQ7Answer2"},
                 {PreConferenceType::PressConfCanYouKeepStriker, "PressConfCanYouKeepStrikerA1", "PressConfCanYouKeepStrikerA2"},
                 {PreConferenceType::PressConf2LeadQ2, "PressConf2LeadA1", "PressConf2LeadA2"},
                 {PreConferenceType::PressConf2behindalotQ1, "PressConf2behindalotA1", "PressConf2behindalotA2"}};
    for (const auto& t : terms) {
        conference.SetConferenceType(t.q);
        EXPECT_EQ(conference.GetPositiveBtnText(), host::Localisation::Get(t.positive));
        EXPECT_EQ(conference.GetNegativeBtnText(), host::Localisation::Get(t.negative));
        // The comparison above could also hold for a misspelt term, since both sides would look up
        // the same missing key. These checks make sure that the term exists.
        EXPECT_TRUE(host::Localisation::HasTerm(t.positive)) << t.positive;
        EXPECT_TRUE(host::Localisation::HasTerm(t.negative)) << t.negative;
    }
}

} // namespace
