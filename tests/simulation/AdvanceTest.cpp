/*
 * Drives GameController's day loop through whole days and checks when it stops, waits, recovers
 * and spreads its work over frames. Advance starts the loop, which walks the steps of a day across
 * frames, moves DateManager's date on and goes to the next day until something halts it. The tests
 * observe it through the shared log of step names, the date and a count of AdvanceFinished calls.
 * HaltAdvance works only on a running advance, so tests that want a single day call it straight
 * after Advance.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/Log.h"
#include "host/core/Time.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A season day of the first season with the user's club and two rivals.
class AdvanceTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        mine = &AddClub();
        rivalA = &AddClub();
        rivalB = &AddClub();
        AddLeague({mine, rivalA, rivalB});
        SetMyClub(*mine);
        // Counts the ends of advances, so a test can tell one clean stop from none or from
        // several.
        GameController::AdvanceFinished.Subscribe([this] { ++finished; });
        DateManager::SetDate(today);
    }

    // An advance that runs until it stops by itself.
    void AdvanceUntilStopped()
    {
        GameController::Instance->Advance();
        // A failed ASSERT returns from this helper only, so the calling test carries on to its own
        // checks.
        ASSERT_TRUE(RunUntilStopped());
    }

    // A Saturday. Tests of the weekly work move to Friday the 11th instead.
    const host::Date today{2020, 9, 12};
    Club* mine = nullptr;
    Club* rivalA = nullptr;
    Club* rivalB = nullptr;
    int finished = 0;
};

TEST_F(AdvanceTest, AHaltDuringTheDayStopsAtItsEnd)
{
    GameController& controller = CreateController();
    // Halted as the staff market's step begins, half way through the day.
    log.actions["StaffMarket"] = [&controller] { controller.HaltAdvance(); };
    AdvanceUntilStopped();
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
    EXPECT_EQ(log.Count("FanbaseDaily"), 1) << "the rest of the day still runs";
    EXPECT_EQ(finished, 1);
    // The halt is used up by the stop; left set, it would carry over into the next advance.
    EXPECT_FALSE(controller._haltAdvancement);
}

TEST_F(AdvanceTest, AFailingListenerDoesNotLeaveTheLoopRunning)
{
    GameController& controller = CreateController();
    // Throws from inside Advance. The loop must still start, finish its day and report its end.
    GameController::AdvanceStarted.Subscribe([] { throw std::runtime_error("screen gone"); });
    controller.Advance();
    // Advance has returned with the day still unfinished, so the halt reaches a running loop and
    // ends it after this one day.
    controller.HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_FALSE(controller.IsAdvancing());
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
    EXPECT_EQ(finished, 1);
}

TEST_F(AdvanceTest, HaltOutsideAnAdvanceIsIgnored)
{
    GameController& controller = CreateController();
    controller.HaltAdvance();
    EXPECT_FALSE(controller._haltAdvancement);
}

TEST_F(AdvanceTest, TheUsersMatchDayStopsAtOnceAfterTheOtherMatches)
{
    GameController& controller = CreateController();
    Fixture& other = AddFixture(*rivalA, *rivalB, today);
    // The user's fixture is added last, yet the loop must play the rivals' match first and leave
    // this one for the user.
    Fixture& ours = AddFixture(*mine, *rivalA, today);
    AdvanceUntilStopped();
    EXPECT_TRUE(controller.IsMatchDay());
    EXPECT_EQ(controller.GetTodaysFixture(), &ours);
    EXPECT_TRUE(other._played);
    EXPECT_FALSE(ours._played);
    EXPECT_EQ(DateManager::gameDate, today);
    EXPECT_EQ(log.Count("ClubDailyUpdate"), 0) << "the rest of the day waits for the match";

    // The next press goes to the match and simulates nothing.
    controller.Advance();
    // Loading the match scene uses up the match day state, so the press after it processes the day
    // again.
    EXPECT_EQ(log.Count("LoadScene:5"), 1);
    EXPECT_FALSE(controller.IsMatchDay());
    EXPECT_FALSE(controller.IsAdvancing());

    // After the match the day is processed again, without meeting the fixture.
    ours._played = true;
    controller.Advance();
    controller.HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
    EXPECT_FALSE(controller.IsMatchDay());
    EXPECT_EQ(log.Count("CheckInternationalSchedule"), 1) << "the repeated day does not open twice";
}

TEST_F(AdvanceTest, TheContractTurnoverRunsOnceOnAMatchDay)
{
    GameController& controller = CreateController();
    // The turnover falls on this date. A fixture for the user makes the loop go through the day
    // twice, once up to the match and once after it.
    const host::Date june30{2021, 6, 30};
    DateManager::SetDate(june30);
    Fixture& ours = AddFixture(*mine, *rivalA, june30);
    AdvanceUntilStopped();
    ASSERT_TRUE(controller.IsMatchDay());
    controller.Advance(); // to the match
    ours._played = true;
    controller.Advance();
    controller.HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, june30.AddDays(1));
    // The turnover of every club runs once, however often the day ran.
    EXPECT_EQ(log.Count("SeasonContractUpdates"), 1);
}

TEST_F(AdvanceTest, AMailAwaitingAnAnswerBlocksTheAdvance)
{
    GameController& controller = CreateController();
    // This mail needs an answer from the user, and while it is open Advance does not start the
    // loop.
    MailManager::AddMail(MailType::PlayerWantsDeal, "Agent", 14, 0, 0);
    controller.Advance();
    EXPECT_FALSE(controller.IsAdvancing());
    // Frames are run to show that no day starts later either.
    host::App::RunFrames(60);
    EXPECT_EQ(DateManager::gameDate, today);
}

TEST_F(AdvanceTest, TheCalendarStripPacesTheDays)
{
    GameController& controller = CreateController();
    ui.stripActive = true;
    controller.Advance();
    // Far more frames than one day needs: without the pause the loop would have gone on to further
    // days.
    host::App::RunFrames(120);
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
    EXPECT_TRUE(controller._pauseAdvance) << "waiting for the strip's animation";
    // The halt has to come before the resume, or the released loop would start another day and the
    // date below would be wrong.
    controller.HaltAdvance();
    controller.ResumeAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
}

TEST_F(AdvanceTest, AStripTakenAwayMidDayReleasesTheLoop)
{
    GameController& controller = CreateController();
    ui.stripActive = true;
    controller.Advance();
    host::App::RunFrames(120);
    ASSERT_TRUE(controller._pauseAdvance);
    controller.HaltAdvance();
    // Nobody calls ResumeAdvance here, so the loop has to notice for itself that the strip it
    // waits for is gone.
    ui.stripActive = false;
    ASSERT_TRUE(RunUntilStopped(100));
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
}

TEST_F(AdvanceTest, AForcedLossIsPlayedOnceThenTheMatchDayReturns)
{
    GameController& controller = CreateController();
    ReadMessagesEachDay();
    PrefKeys::ForceLoss.Set(1);
    Fixture& first = AddFixture(*rivalA, *mine, today);
    // A match on the very next day shows whether the loss is forced again: if it were, this
    // fixture would be played and the loop would not stop for it.
    Fixture& second = AddFixture(*mine, *rivalB, today.AddDays(1));
    controller.Advance();
    // Waits only for the date to change, not for a stop, so the first match is checked while the
    // advance is still under way.
    ASSERT_TRUE(host::App::RunUntil([] { return DateManager::gameDate == host::Date(2020, 9, 13); }, 10000));
    EXPECT_TRUE(first._played);
    // The user's club plays away, so the forced loss is a 1-0 win for the home side.
    EXPECT_EQ(first._homeScore, 1);
    EXPECT_EQ(first._awayScore, 0) << "the user's club scores nothing";
    EXPECT_TRUE(ShownPopUps::s_lossForced);

    ASSERT_TRUE(RunUntilStopped());
    EXPECT_GE(log.Count("DoNotifiedSave"), 1) << "a day with ForceLoss set ends with a save";
    EXPECT_TRUE(controller.IsMatchDay()) << "no second forced loss before the save clears it";
    EXPECT_FALSE(second._played);
}

TEST_F(AdvanceTest, AFailingStepStopsTheAdvanceCleanly)
{
    GameController& controller = CreateController();
    int weekly = 0;
    // The weekly update belongs to the Friday set below. The counter tells later whether the step
    // was run a second time.
    log.actions["ClubWeeklyUpdate"] = [&weekly] {
        ++weekly;
        throw std::runtime_error("broken weekly update");
    };
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    DateManager::SetDate({2020, 9, 11}); // a Friday
    // No halt is requested, so it is the failure itself that has to end the advance.
    AdvanceUntilStopped();
    EXPECT_FALSE(controller.IsAdvancing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("Warning:DayAdvanceFailed"), 1);
    // Moving the date on keeps the steps that ran before the failure from being applied twice by
    // the next advance.
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 9, 12)) << "the half-done day is closed";
    EXPECT_GE(host::Log::Count(host::Log::Level::Error), 1);

    // The game stays playable and the failed day is not applied again.
    controller.Advance();
    controller.HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(weekly, 1);
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 9, 13));
}

TEST_F(AdvanceTest, TheNextDayWaitsForTheNotifiedSave)
{
    GameController& controller = CreateController();
    // Keeps the save pending until the test clears savePending, which stretches the wait so that
    // it can be observed.
    ui.holdSaves = true;
    DateManager::SetDate({2020, 6, 30});
    controller.Advance();
    ASSERT_TRUE(host::App::RunUntil([this] { return log.Count("DoNotifiedSave") == 1; }, 10000));
    // The summer window's mail of that day would stop the loop: the user lets it run on.
    controller._haltAdvancement = false;
    // CheckInternationalSchedule runs once as a day opens, so its count tells how many days have
    // been started.
    const int daysSoFar = log.Count("CheckInternationalSchedule");
    host::App::RunFrames(120);
    EXPECT_EQ(log.Count("CheckInternationalSchedule"), daysSoFar) << "no step of 1 July before the save";
    // The date changes before the wait: it is already 1 July, but none of that day's steps has
    // run.
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 7, 1));
    ui.savePending = false;
    // Exactly one more opening, so the halt that follows lands within 1 July and the date ends at
    // 2 July.
    ASSERT_TRUE(host::App::RunUntil([&] { return log.Count("CheckInternationalSchedule") == daysSoFar + 1; }, 100));
    controller.HaltAdvance();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(DateManager::gameDate, host::Date(2020, 7, 2));
}

TEST_F(AdvanceTest, TheWeeklyCatchUpFinishesBeforeTheNextStep)
{
    GameController& controller = CreateController();
    const host::Date friday{2020, 9, 11};
    std::vector<Fixture*> leftOver;
    // Dated three days before the Friday and still unplayed, so they fall to the weekly catch-up.
    for (int i = 0; i < 45; ++i) leftOver.push_back(&AddFixture(*rivalA, *rivalB, friday.AddDays(-3)));
    bool allPlayedByThen = false;
    // Serves as a probe: the action runs when this later step is reached and records whether the
    // catch-up had finished by then.
    log.actions["AgentsConfidence"] = [&] {
        allPlayedByThen = std::all_of(leftOver.begin(), leftOver.end(), [](Fixture* f) { return f->_played; });
    };
    RunOneDay(friday);
    EXPECT_TRUE(allPlayedByThen);
    EXPECT_EQ(controller.fixturesSimulated, 45);
}

// A fixture left over from earlier in the week is played by the catch-up, at its first pass.
TEST_F(AdvanceTest, ACatchUpPlaysAFixtureLeftOver)
{
    GameController& controller = CreateController();
    // Both clubs get players and a stadium level, so the match can be simulated without logging an
    // error.
    for (Club* club : {rivalA, rivalB}) {
        AddSquad(store.world, *club);
        club->_stadiumLevel = 1;
    }
    const host::Date friday{2020, 9, 11};
    Fixture& leftOver = AddFixture(*rivalA, *rivalB, friday.AddDays(-2));
    // Drops errors counted earlier, so that the zero checked below speaks for this day alone.
    host::Log::ResetCounts();
    RunOneDay(friday);
    EXPECT_TRUE(leftOver._played);
    EXPECT_EQ(controller.fixturesSimulated, 1);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
}

TEST_F(AdvanceTest, DestroyingTheControllerClearsTheInstanceAndItsListeners)
{
    GameController& controller = CreateController();
    host::Object::Destroy(controller.gameObject());
    // The destruction is carried out in the frame after the request.
    host::App::RunFrames(1);
    EXPECT_EQ(GameController::Instance, nullptr);
    // SetUp subscribed a counter to this event. It stays at 0 because the listeners went with the
    // controller.
    GameController::AdvanceFinished.Invoke();
    EXPECT_EQ(finished, 0);
}

TEST_F(AdvanceTest, MatchesAreSpreadOverFramesByThoseActuallyPlayed)
{
    GameController& controller = CreateController();
    Club& abroadHome = AddClub(Country::Spain);
    Club& abroadAway = AddClub(Country::Spain);
    for (Club* club : {rivalA, rivalB, &abroadHome, &abroadAway}) AddSquad(store.world, *club);
    struct Case {
        bool ticks;
        int framesWaited;
    };
    // 120 fixtures: a frame after each 50 simulated ones; those settled without ticks (league games
    // abroad) do not count.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.ticks);
        // Without this the second case would still hold the fixtures of the first.
        FixtureManager::AllFixtures.clear();
        for (int i = 0; i < 120; ++i) {
            Fixture& fixture = c.ticks ? AddFixture(*rivalA, *rivalB, today) : AddFixture(abroadHome, abroadAway, today);
            if (!c.ticks) fixture._fixtureType = FixtureType::League;
        }
        const int before = host::Time::frameCount;
        // Runs the match step alone, so the frames counted are not mixed with those of other
        // steps.
        auto handle = controller.StartCoroutine(controller.ProcessMatches(today));
        ASSERT_TRUE(host::App::RunUntil([&handle] { return !handle.IsRunning(); }, 100));
        EXPECT_EQ(host::Time::frameCount - before, c.framesWaited);
    }
}

// The day's matches are all played, however many frames the day spans.
TEST_F(AdvanceTest, OneEngineServesEveryFixtureOfTheDay)
{
    GameController& controller = CreateController();
    AddSquad(store.world, *rivalA);
    AddSquad(store.world, *rivalB);
    for (int i = 0; i < 120; ++i) AddFixture(*rivalA, *rivalB, today);
    auto handle = controller.StartCoroutine(controller.ProcessMatches(today));
    ASSERT_TRUE(host::App::RunUntil([&handle] { return !handle.IsRunning(); }, 100));
    EXPECT_EQ(controller.fixturesSimulated, 120);
    // Equal counts mean that none of the matches was settled without ticks.
    EXPECT_EQ(controller.fixturesTicked, 120);
    for (const auto& fixture : FixtureManager::AllFixtures) EXPECT_TRUE(fixture->_played);
}

// A frame whose budget is spent ends after the step that spent it: the day walks the same steps
// in the same order, over more frames.
TEST_F(AdvanceTest, ASpentFrameBudgetSpreadsADayOverFramesWithTheSameSteps)
{
    CreateController();
    std::set<std::string> rows;
    // The log also holds entries that are not steps, such as saves and warnings. The names in the
    // table serve to filter them out.
    for (const DaySteps::Row& row : DaySteps::Table()) rows.insert(row.name);
    // Runs the same date under a given budget and returns the steps in the order they ran, with
    // the frames used in the second argument. The log is cleared first so that the walks do not
    // mix.
    auto walkTheDay = [&](double budgetSeconds, int& frames) {
        GameController::FrameBudgetSeconds = budgetSeconds;
        log.Clear();
        const int before = host::Time::frameCount;
        RunOneDay(today);
        frames = host::Time::frameCount - before;
        std::vector<std::string> steps;
        for (const std::string& name : log.sequence)
            if (rows.count(name)) steps.push_back(name);
        return steps;
    };
    int counted = 0;
    int budgeted = 0;
    // A budget of 0 sets no time limit, which makes this walk the baseline for both steps and
    // frames.
    const std::vector<std::string> steps = walkTheDay(0.0, counted);
    // Any step takes longer than this budget, so the day should give up the frame again and again
    // without changing the order.
    EXPECT_EQ(walkTheDay(1e-12, budgeted), steps);
    // Asks for half a frame per step beyond the baseline, so 40 steps would need at least 20 extra
    // frames. The margin allows for steps that do not add a frame.
    EXPECT_GE(budgeted, counted + static_cast<int>(steps.size()) / 2) << "a frame after each step";
}

} // namespace
