// The managers' statements after the match on screen: the typed parts in their states, the
// speaker's name coming in with each statement, today's scores scrolling on beside them, and the
// way on to the away manager and then the hub.
#include "ui/DrawnHubWorld.h"

#include "host/core/AsyncOperation.h"
#include "host/core/App.h"
#include "host/core/SceneManager.h"
#include "host/ui/Animator.h"
#include "model/MatchStats.h"
#include "model/SceneID.h"
#include "model/Staff.h"
#include "model/World.h"
#include "screens/media/PMPressConference_Panel.h"
#include "screens/media/PMResults_Panel.h"
#include "screens/media/PostMatchScene.h"
#include "simulation/GameController.h"
#include "support/WorldBuilder.h"
#include "ui/hub/NewsBar.h"

#include <string>

namespace {

using Speech = PMPressConference_Panel::SpeechState;

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

class PostMatchPressScreenTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawHarbourTownScreens({{2020, 10, 3}, 17, 0, 0});
        rivalA->_clubName = "Quay Rovers";
        for (Club* club : {mine, rivalA}) {
            Staff& boss = AddStaff(*club, StaffType::Manager, 60);
            boss._name = club == mine ? "Ada Boss" : "Bo Rival";
            boss._morale = 80.0f;
        }
        // The hub the results scene holds until the press is over.
        host::SceneManager::RegisterScene(SceneName(SceneID::Hub, landscape), [] {});
        Fixture& today = ::AddPlayedFixture(league->_compID, *mine, *rivalA, DateManager::gameDate, 2, 1);
        today._fixtureType = FixtureType::League;
        homeStats._goals = 2;
        homeStats._shotsOnTarget = 6;
        homeStats._possession = 58.0f;
        awayStats._goals = 1;
        awayStats._shotsOnTarget = 3;
        awayStats._possession = 42.0f;
        today.SetMatchStats(&homeStats, &awayStats);
        GameController::Instance->_todaysFixture = &today;
        results = OpenDrawn(PostMatchScene::CreateResults(screens->gameObject(), landscape));
        press = results->_pressConfPanel;
        ASSERT_TRUE(host::App::RunUntil([this] { return results->Ready(); }, 300));
    }

    void RunUntil(Speech state, int limit = 600)
    {
        for (int i = 0; i < limit && press->GetSpeechState() != state; ++i) host::App::Step();
        ASSERT_EQ(press->GetSpeechState(), state);
    }

    // The name's fade: 0 as a statement starts, 1 once it has come in.
    float NameAlpha() const { return press->managersName->gameObject()->GetComponent<host::CanvasGroup>()->alpha(); }

    MatchStats homeStats;
    MatchStats awayStats;
    PMResults_Panel* results = nullptr;
    PMPressConference_Panel* press = nullptr;
};

TEST_P(PostMatchPressScreenTest, EachStatementBringsItsSpeakerInAndTypesBothParts)
{
    results->ContinuePressed();
    host::App::Step();
    ASSERT_NE(press->managersName, nullptr);
    EXPECT_TRUE(press->managersName->IsInState("Play"));
    EXPECT_LT(NameAlpha(), 0.2f);
    EXPECT_EQ(press->GetStatement().speaker, "Ada Boss");
    ASSERT_FALSE(press->GetStatement().part2.empty()) << "a match not decided on penalties has its statistics part";
    EXPECT_FALSE(press->continueButton->activeSelf()) << "continue waits for the whole statement";

    // Each state in its order, the name fully in long before the typing is done.
    for (const Speech state : {Speech::speechPartOne, Speech::speechPause, Speech::speechPartTwo, Speech::speechFinished}) {
        SCOPED_TRACE(static_cast<int>(state));
        RunUntil(state);
    }
    EXPECT_TRUE(press->managersName->IsInState("Idle"));
    EXPECT_FLOAT_EQ(NameAlpha(), 1.0f);
    EXPECT_TRUE(press->continueButton->activeSelf());
    EXPECT_TRUE(results->scoreBar->gameObject()->activeInHierarchy()) << "today's scores scroll on over the statements";
    ExpectGolden(GoldenDir(), "post-match-press-home");

    // The away manager's statement brings his name in afresh.
    press->OnAdvance();
    host::App::Step();
    EXPECT_EQ(press->GetStatement().speaker, "Bo Rival");
    EXPECT_TRUE(press->managersName->IsInState("Play"));
    EXPECT_LT(NameAlpha(), 0.2f);
    EXPECT_EQ(press->GetSpeechState(), Speech::startDelay);
    RunUntil(Speech::speechFinished);

    ASSERT_NE(results->async, nullptr);
    EXPECT_FALSE(results->async->allowSceneActivation);
    press->OnAdvance();
    EXPECT_TRUE(results->async->allowSceneActivation) << "after the away manager the hub comes in";
}

INSTANTIATE_TEST_SUITE_P(Layouts, PostMatchPressScreenTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
