/*
 * Runs the calendar strip against the real day loop and checks that the two keep in step. SetUp
 * builds the world and records each date change in `days`, along with whether the strip was
 * mid-step. MakeStrip then adds the controller and the strip, and a test calls BringIn to start
 * the advance. RunDays and RunUntilLeft step the clock frame by frame and count the strip's steps
 * on the way. The strip must exist before either helper runs, since both read it without a null
 * check.
 */
#include "HubWorld.h"

#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "ui/hub/CalendarEntry.h"
#include "ui/hub/ClubBadge.h"

#include <algorithm>
#include <vector>

// The strip over the real day loop, frame by frame on the 60 fps test clock.
class CalendarStripTest : public HubWorld {
protected:
    void SetUp() override
    {
        // The base world comes first, then the screens and the league, because the tests use their
        // clubs and the input lock.
        HubWorld::SetUp();
        MakeScreens();
        MakeLeagueOfThree(today);
        // Dates can change while there is no strip, before MakeStrip or after a scene change, so
        // the pointer is checked before it is asked about its step.
        DateManager::DateChanged.Subscribe([this] { days.push_back({DateManager::gameDate, strip && strip->Tweening()}); });
    }

    // The controller, the strip and the hub's part: the strip finishes when the loop stops.
    void MakeStrip(float fade = 0.0f)
    {
        // The controller is created before the strip, and one frame passes before a test may call
        // BringIn.
        CreateController();
        strip = AddStrip(fade);
        host::App::Step();
        // The check for null matters once a test has dropped the pointer, as the scene change test
        // does before it halts the loop.
        GameController::AdvanceFinished.Subscribe([this] {
            if (strip) strip->Finish();
        });
    }

    // Frames until the strip has left; the frames in which a step started are counted.
    bool RunUntilLeft(int maxFrames = 20000)
    {
        // The exit test comes before the step, so a strip that has already left costs no frame.
        // Both the strip's own state and the static flag must be clear.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!strip->IsActive() && !CalendarDisplay::_isActive) return true;
            // Compares the state on either side of one frame, so a step that lasts 15 frames is
            // counted once, in the frame it starts.
            const bool wasTweening = strip->Tweening();
            host::App::Step();
            if (!wasTweening && strip->Tweening()) ++steps;
        }
        return false;
    }

    // Frames until the loop has run `count` days in all.
    bool RunDays(size_t count)
    {
        // `count` is the total in `days`, not a number of further days: after RunDays(2), a call
        // of RunDays(3) waits for one more.
        return host::App::RunUntil(
            [&] {
                // The last state is a member so that a step still running when one call ends is
                // not counted again by the next call.
                if (strip->Tweening() && !lastTweening) ++steps;
                lastTweening = strip->Tweening();
                return days.size() >= count;
            },
            20000);
    }

    std::vector<CalendarEntry*> CellsLeftToRight() const
    {
        // Sorts a copy: cells are reused in a ring, so their index does not tell their place on
        // screen, and the strip's own order must stay as it is.
        std::vector<CalendarEntry*> cells = strip->_entries;
        std::sort(cells.begin(), cells.end(), [](CalendarEntry* a, CalendarEntry* b) { return a->GetPosition().x < b->GetPosition().x; });
        return cells;
    }

    // One date change: the new date, and whether the strip was still moving when the change was
    // announced.
    struct Day {
        host::Date date;
        bool duringStep;
    };
    const host::Date today{2020, 7, 28};
    CalendarDisplay* strip = nullptr;
    // Holds the changes since SetUp or the last clear; the start date itself is not in it.
    std::vector<Day> days;
    int steps = 0;
    bool lastTweening = false;
};

// Checks the hand-over in both directions: the loop waits for the strip to arrive, then each date
// change waits for the step before it.
TEST_F(CalendarStripTest, TheLoopStartsOnArrivalAndWaitsForEachDaysStep)
{
    // A fade of 0.2 s takes 12 frames at 60 fps, so the check after 6 frames falls in the middle
    // of the arrival.
    MakeStrip(0.2f);
    strip->BringIn();
    EXPECT_TRUE(CalendarDisplay::_isActive);
    EXPECT_TRUE(ScreenRequests::CalendarStripActive()) << "the loop's question is answered by the strip";
    host::App::RunFrames(6);
    EXPECT_FALSE(GameController::Instance->IsAdvancing()) << "not before the strip has arrived";
    ASSERT_TRUE(host::App::RunUntil([] { return GameController::Instance->IsAdvancing(); }, 60));

    // Each date change waits for the step of the day before: one 0.25 s step and the loop's 0.1 s.
    int lastChangeFrame = 0;
    // The first change only sets the starting frame, so four days give three gaps.
    std::vector<int> gaps;
    DateManager::DateChanged.Subscribe([&] {
        if (lastChangeFrame) gaps.push_back(host::Time::frameCount - lastChangeFrame);
        lastChangeFrame = host::Time::frameCount;
    });
    ASSERT_TRUE(RunDays(4));
    for (size_t i = 0; i < days.size(); ++i) {
        // The first entry is the day after the start: i = 0 gives 29 July, i = 3 gives 1 August.
        EXPECT_EQ(days[i].date, today.AddDays(static_cast<int>(i) + 1));
        EXPECT_FALSE(days[i].duringStep) << "day " << i << " ran while the last one was still shown";
    }
    ASSERT_EQ(gaps.size(), 3u);
    // At 60 fps, 0.25 s is 15 frames and 0.1 s is 6, which makes 21 the least gap allowed.
    for (int gap : gaps) EXPECT_GE(gap, 21) << "15 frames of step and 6 of the loop's wait";
    EXPECT_EQ(steps, 3) << "the fourth day's step has not begun yet";
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0) << host::Log::LastMessage(host::Log::Level::Error);
}

// Follows one touch through to the end: the loop stops, the strip finishes its step, and only then
// does it leave and release the input.
TEST_F(CalendarStripTest, ATouchStopsTheLoopAtTheEndOfTheDayAndTheStripLeavesAfterItsStep)
{
    MakeStrip();
    strip->BringIn();
    ASSERT_TRUE(RunDays(2));
    Touch();
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_EQ(days.size(), 2u) << "the day touched is the last";
    EXPECT_TRUE(strip->IsActive());
    // The loop stops before the strip begins to leave, so the exit needs a wait of its own.
    ASSERT_TRUE(host::App::RunUntil([&] { return strip->Exiting(); }, 120));
    EXPECT_FALSE(strip->Tweening()) << "the day's step was finished first";
    EXPECT_EQ(strip->_entries[strip->ActiveIndex()]->_date, DateManager::gameDate);
    // A touch while it leaves halts nothing.
    Touch();
    // 0.3 s is 18 frames: the strip must still be there after 16 and be gone after 20.
    host::App::RunFrames(16);
    EXPECT_TRUE(strip->IsActive()) << "it leaves 0.3 s after its last step";
    host::App::RunFrames(4);
    EXPECT_FALSE(strip->IsActive());
    EXPECT_FALSE(CalendarDisplay::_isActive);
    EXPECT_FALSE(lock->InputLocked());
    EXPECT_FALSE(GameController::Instance->IsAdvancing());
}

// A quick tap gives its press and release in one frame; the release clicks the advance button,
// whose strip arrives at once and must not take that press for a touch that stops the days.
TEST_F(CalendarStripTest, TheTapThatBringsTheStripInDoesNotStopTheLoop)
{
    MakeStrip();
    host::RectTransform* button = host::RectTransform::CreateObject("Advance", canvasRect->gameObject());
    button->gameObject()->AddComponent<host::Image>();
    // BringIn runs inside the click handler, so the strip becomes active in the same frame that
    // still reports the tap's press.
    button->gameObject()->AddComponent<host::Button>()->onClick.Subscribe([this] { strip->BringIn(); });
    host::App::Step();
    host::Input::InjectClick(button->WorldRect().Center());
    host::App::Step();
    ASSERT_TRUE(CalendarDisplay::_isActive);
    ASSERT_TRUE(RunDays(3));
    EXPECT_TRUE(GameController::Instance->IsAdvancing()) << "the loop was halted by the tap that started it";
    // A separate, later touch must still stop the days, which shows that only the opening tap is
    // passed over.
    Touch();
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(days.size(), 3u);
}

// With a match today the loop has no day to run, so the strip must leave without any date change
// to prompt it.
TEST_F(CalendarStripTest, OnTheUsersMatchDayTheStripPlaysNoStepAndLeaves)
{
    AddFixture(*mine, *rivalA, today, league->_compID);
    MakeStrip();
    strip->BringIn();
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_TRUE(days.empty());
    EXPECT_EQ(steps, 0);
    // Slot 1 holds today and slot 0 yesterday when the strip is laid out; with no step played the
    // active slot has not moved.
    EXPECT_EQ(strip->ActiveIndex(), 1);
    EXPECT_TRUE(GameController::Instance->IsMatchDay());
    EXPECT_FALSE(lock->InputLocked());
}

TEST_F(CalendarStripTest, PastTheLengthOfTheRingCellsAreRecycledAndStayEdgeToEdge)
{
    // A vacant manager's post would bring the board's warning, the 31 July hint, the new job's
    // welcome (due over the next days) and a low-spirited manager their pop-ups: each stops the days.
    AddStaff(*mine, StaffType::Manager, 70)._morale = 100.0f;
    // Four days after 28 July is 1 August, past the hint of 31 July.
    const host::Date start = today.AddDays(4);
    DateManager::SetDate(start);
    // Drops anything the jump to the new start recorded, since RunDays counts the whole vector.
    days.clear();
    MakeStrip();
    TickerTapeList::ClearAllMessages();
    strip->BringIn();
    const int n = static_cast<int>(strip->_entries.size());
    // Three days more than the ring has cells, so the active slot passes the end of the ring and
    // wraps.
    const int k = n + 3;
    ASSERT_TRUE(RunDays(k));
    GameController::Instance->HaltAdvance();
    ASSERT_TRUE(RunUntilLeft());
    // The active slot starts at 1 and moves on by one a day: (1 + n + 3) % n is 4 % n, so a ring
    // of 9 would end on slot 4.
    EXPECT_EQ(strip->ActiveIndex(), (1 + k) % n);
    EXPECT_EQ(strip->_entries[strip->ActiveIndex()]->_date, start.AddDays(k));
    const std::vector<CalendarEntry*> cells = CellsLeftToRight();
    for (size_t i = 1; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Each cell must begin where its left neighbour ends. The neighbour's own width is used
        // because the selected cell and the ordinary ones have separate widths.
        EXPECT_NEAR(cells[i]->GetPosition().x, cells[i - 1]->GetPosition().x + cells[i - 1]->GetSize().x, 0.01f);
        EXPECT_EQ(cells[i]->_date, cells[i - 1]->_date.AddDays(1));
    }
    EXPECT_EQ(cells[0]->_date, start.AddDays(k - 1)) << "yesterday on the left";
    EXPECT_NEAR(cells[1]->GetPosition().x, strip->SelectedWidth() - strip->SelectedWidth() + strip->StandardWidth(), 0.01f)
        << "today's cell sits one ordinary width in";
    // The start plus k days stays within August for a ring of up to 27 cells; a longer one would
    // need another month here.
    EXPECT_EQ(strip->_monthText->text(), "August 2020");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0) << host::Log::LastMessage(host::Log::Level::Error);
}

// A scene change mid-advance takes the strip away: nothing waits for it any longer.
TEST_F(CalendarStripTest, ASceneChangeMidAdvanceReleasesTheLoopAndThePopUps)
{
    // An empty scene is enough: loading it removes the strip and puts no other in its place.
    host::SceneManager::RegisterScene(SceneName(SceneID::Loading), [] {});
    MakeStrip();
    strip->BringIn();
    ASSERT_TRUE(RunDays(1));
    host::SceneManager::LoadScene(SceneName(SceneID::Loading));
    // Cleared before the next frame, because the date and finish handlers from SetUp and MakeStrip
    // still read this pointer.
    strip = nullptr;  // gone with its scene
    host::App::Step();
    EXPECT_FALSE(CalendarDisplay::_isActive);
    EXPECT_FALSE(ScreenRequests::CalendarStripActive());
    // Counts from here, so only a day that runs after the strip has gone satisfies the wait.
    const size_t before = days.size();
    ASSERT_TRUE(host::App::RunUntil([&] { return days.size() > before; }, 300)) << "the loop goes on by itself";
    GameController::Instance->HaltAdvance();
    EXPECT_TRUE(RunUntilStopped(2000));
}

// A strip whose loop cannot start leaves at once and gives the input back.
class StripWithoutLoopTest : public CalendarStripTest {
protected:
    // Adds the strip directly instead of through MakeStrip, which would create a controller and
    // call Finish when the loop ends. Here the strip has to notice by itself that no loop has
    // started.
    void ExpectLeavesAtOnce()
    {
        strip = AddStrip();
        host::App::Step();
        strip->BringIn();
        EXPECT_TRUE(RunUntilLeft(60)) << "within a second";
        EXPECT_FALSE(lock->InputLocked());
        EXPECT_TRUE(days.empty());
    }
};

TEST_F(StripWithoutLoopTest, NoController) { ExpectLeavesAtOnce(); }

TEST_F(StripWithoutLoopTest, AdvanceRefused)
{
    // The mail is in place before the controller is created, so the advance is refused from the
    // first request.
    MailManager::AddMail(MailType::PlayerWantsDeal, "Agent", 14, 0, 0);
    CreateController();
    ExpectLeavesAtOnce();
}

// Sends one cell through dates that differ in transfer window and opponent, using both forms of
// SetDate, which must agree.
TEST_F(CalendarStripTest, ACellShowsItsDayTheWindowAndTheOpponentOfThatDay)
{
    AddFixture(*mine, *rivalA, {2020, 8, 3}, league->_compID);
    // The user's club is the away side here and the match is already played; the cell must still
    // name the other club.
    Fixture& played = AddFixture(*rivalB, *mine, {2020, 9, 5}, league->_compID);
    played._played = true;
    // A match between two other clubs: 9 September must show no opponent although a fixture falls
    // on that day.
    AddFixture(*rivalA, *rivalB, {2020, 9, 9}, league->_compID);
    MakeStrip();
    // One cell serves all the cases, so a badge, text or window mark left over from the case
    // before would show up as a failure.
    CalendarEntry& cell = *strip->_entries[0];
    struct Case {
        host::Date date;
        const char* text;
        bool window;
        const Club* opponent;
    };
    // Alone (a recycled cell) and from the club's fixtures gathered once (the whole strip laid out).
    const std::vector<Fixture*> gathered = FixtureManager::GetAllFixturesForClub(mine);
    for (const bool fromGathered : {false, true}) {
        for (const Case c : {Case{{2020, 8, 3}, "Mon 03", true, rivalA}, Case{{2020, 9, 5}, "Sat 05", false, rivalB},
                             Case{{2020, 9, 9}, "Wed 09", false, nullptr}, Case{{2021, 1, 31}, "Sun 31", true, nullptr},
                             Case{{2020, 6, 30}, "Tue 30", false, nullptr}}) {
            SCOPED_TRACE(std::string(c.text) + (fromGathered ? " from the club's fixtures" : ""));
            if (fromGathered) cell.SetDate(c.date, gathered);
            else cell.SetDate(c.date);
            EXPECT_EQ(cell._date, c.date);
            EXPECT_EQ(cell._dateText->text(), c.text);
            EXPECT_EQ(cell._transferActive->activeSelf(), c.window);
            EXPECT_EQ(cell._badge->gameObject()->activeSelf(), c.opponent != nullptr);
            // The badge is asked for its club only when one is expected; otherwise its object
            // being hidden is all that counts.
            if (c.opponent) {
                EXPECT_EQ(cell._badge->ShownClub(), c.opponent);
            }
            EXPECT_EQ(cell._opponentText->text(), c.opponent ? c.opponent->_clubName : "");
        }
    }
    // 3 August showed an opponent above, so an empty cell now can only come from the club being
    // gone.
    GameController::Instance->SetClub(nullptr, false, false, false);
    cell.SetDate({2020, 8, 3});
    EXPECT_FALSE(cell._badge->gameObject()->activeSelf()) << "no club, no opponent";
    EXPECT_EQ(cell._opponentText->text(), "");
}

TEST_F(CalendarStripTest, NoDayPassesWhileTheDaysNotifiedSaveIsWrittenOverFrames)
{
    DateManager::SetDate({2020, 7, 15}); // the day ends with a notified save on 16 July
    MakeStrip();
    strip->BringIn();
    ASSERT_TRUE(host::App::RunUntil([] { return DataManager::Instance->SaveOverFramesRunning(); }, 2000));
    const host::Date saved = DateManager::gameDate;
    EXPECT_EQ(saved, host::Date(2020, 7, 16));
    int frames = 0;
    // The limit of 500 frames ends the test if the save never finishes.
    for (; DataManager::Instance->SaveOverFramesRunning() && frames < 500; ++frames) {
        EXPECT_TRUE(ScreenRequests::NotifiedSavePending());
        host::App::Step();
        // Checked after the frame has run, so a day that slipped through during the save is caught
        // in the frame where it happens.
        EXPECT_EQ(DateManager::gameDate, saved) << "frame " << frames;
    }
    EXPECT_GT(frames, 5) << "the save took frames of its own";
    EXPECT_EQ(PrefKeys::LastSave.Get(), 1) << host::Log::LastMessage(host::Log::Level::Error);
    // RunDays takes a total, so one more than the present count means exactly the next day.
    const size_t daysBefore = days.size();
    ASSERT_TRUE(RunDays(daysBefore + 1)) << "the loop goes on once the save is written";
    EXPECT_EQ(DateManager::gameDate, saved.AddDays(1));
}
