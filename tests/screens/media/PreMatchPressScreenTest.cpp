// The reporter's question before the match on screen: the speech typed in its states, taps that
// hurry it, the answer's effect once, and the live match after the closing line.
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "model/Staff.h"
#include "model/World.h"
#include "screens/media/MatchDayPrePressConference_Panel.h"

#include <string>

namespace {

using State = MatchDayPrePressConference::ConferenceState;

// Resolves to the golden folder next to this source file, wherever the tests are started from.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Brings up a conference of a fixed type in SetUp, so each test starts with the panel already
// waiting in its first delay. A second panel of the same class takes the place of the match panel,
// which lets a test see whether control is passed on.
class PreMatchPressScreenTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        // Names HubWorld's version directly, so any set-up that DrawnHubWorld adds of its own does
        // not run.
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 18}, 15, 0, 0});
        MakeLeagueOfThree(host::Date(2021, 9, 18));
        World::SetMyClub(mine);
        store.CurrentUser->_firstName = "Ann";
        store.CurrentUser->_lastName = "Lee";
        MakeScreens();
        boss = &AddStaff(*mine, StaffType::Manager, 60);
        boss->_name = "Ada Boss";
        // A middle value, so that the lift from a positive answer can be seen.
        boss->_morale = 50.0f;
        press = MatchDayPrePressConference_Panel::Create(screens->gameObject(), landscape);
        live = MatchDayPrePressConference_Panel::Create(screens->gameObject(), landscape);
        press->activeMatchPanel = live;
        PanelGroup group;
        group.m_groupID = "MatchDay";
        group.m_panels = {press, live};
        // The group is added to the manager before the panel is brought in, so both panels are
        // known to it by then.
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
        // Chosen before BringIn so that the conference opens with its type already fixed.
        press->conference.SetConferenceType(PreConferenceType::BigGame1);
        press->BringIn();
        host::App::RunFrames(2);
    }

    // Frames until the state is reached, at most `limit`.
    void RunUntil(State state, int limit = 400)
    {
        // The state is tested before each step, so a state already reached costs no frame. One
        // already passed cannot be found again, and the check below fails once the limit runs out.
        for (int i = 0; i < limit && press->GetState() != state; ++i) host::App::Step();
        ASSERT_EQ(press->GetState(), state);
    }

    Staff* boss = nullptr;
    MatchDayPrePressConference_Panel* press = nullptr;
    MatchDayPrePressConference_Panel* live = nullptr;
};

TEST_P(PreMatchPressScreenTest, TheConferenceRunsFromItsIntroductionToTheLiveMatch)
{
    EXPECT_EQ(press->GetState(), State::StartDelay);
    EXPECT_FALSE(press->Shown("Press Positive"));
    RunUntil(State::Intro);
    host::App::RunFrames(10);
    // Ten frames into the introduction, some characters are out but not all, which shows that the
    // text is typed and not set at once.
    EXPECT_GT(press->Typing().Typed(), 0u);
    EXPECT_LT(press->Typing().Typed(), press->Typing().Length());
    ExpectGolden(GoldenDir(), "pre-match-press-intro");

    RunUntil(State::WaitForResponse);
    EXPECT_TRUE(press->Shown("Press Positive"));
    EXPECT_EQ(press->TextOf("Press Positive"), press->conference.GetPositiveBtnText());
    EXPECT_EQ(press->TextOf("Press Neutral"), press->conference.GetNeutralBtnText());
    ExpectGolden(GoldenDir(), "pre-match-press-question");

    press->OnPositiveResponse();
    // Taken after the first answer, so the second answer can be compared with it and has to leave
    // it unchanged.
    const float after = boss->_morale;
    EXPECT_GT(after, 50.0f) << "the big game's positive answer lifts the staff";
    EXPECT_EQ(press->GetState(), State::Finish);
    EXPECT_FALSE(press->Shown("Press Positive"));
    press->OnNegativeResponse();
    EXPECT_FLOAT_EQ(boss->_morale, after) << "one answer per conference";
    // A tap hurries the closing line before the picture is taken.
    press->OnClickThrough();
    host::App::RunFrames(2);
    ExpectGolden(GoldenDir(), "pre-match-press-finish");

    RunUntil(State::End);
    // Gives the next panel time to come in after the conference has ended.
    host::App::RunFrames(40);
    EXPECT_TRUE(live->IsActive());
}

TEST_P(PreMatchPressScreenTest, ATapEndsAWaitOrAText)
{
    // Each state tapped on its first frame: the next frame moves on (or does nothing).
    struct Case {
        State tapped;
        State next;
    };
    // Each row's next state is the following row's tapped state, so a single conference walks
    // through the whole table. The order of the rows therefore matters.
    const Case cases[] = {{State::StartDelay, State::Intro}, {State::Intro, State::IntroPause},
                          {State::IntroPause, State::Question}, {State::Question, State::WaitForResponse}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tapped));
        // Returns without stepping from the second row on, because the row before has just checked
        // that very state.
        RunUntil(c.tapped);
        press->OnClickThrough();
        host::App::Step();
        EXPECT_EQ(press->GetState(), c.next);
    }
    // Waiting for an answer is the one state here that a tap must not end, even with 60 frames to
    // react.
    press->OnClickThrough();
    host::App::RunFrames(60);
    EXPECT_EQ(press->GetState(), State::WaitForResponse) << "a tap never answers";
}

// Runs each test once per layout, with true named Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, PreMatchPressScreenTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
