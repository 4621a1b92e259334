// The live pitch: the thirds counted from the home side's view, the chevrons and the arrow as the
// side on the ball advances, the delayed labels of shots and goals, and the card and
// substitution notices with their countdowns.
#include "match/MatchTestSupport.h"

#include "host/core/Localisation.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "screens/matchday/DisplayArrow.h"
#include "screens/matchday/MatchDisplayPanel_Pitch.h"
#include "screens/matchday/PitchDisplay_Card.h"
#include "screens/matchday/PitchDisplay_Sub.h"

#include <gtest/gtest.h>

namespace {

using DisplayEvent = DisplayArrow::DisplayEvent;
using ShotType = MatchEngine::ShotType;

// Builds the pitch panel by hand under one root and drives it through the engine's events. The
// match itself is not played: Tick moves the ball and announces an update, and Frames lets the
// delays and countdowns run.
class PitchDisplayTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        // These names come back in the arrow labels, where they tell the two sides apart.
        home.slot(9)->_playerName = "Striker";
        away.slot(9)->_playerName = "Visitor";
        host::GameObject* root = host::RectTransform::CreateObject("Pitch")->gameObject();
        pitch = root->AddComponent<MatchDisplayPanel_Pitch>();
        pitch->_homeChevronContainer = host::RectTransform::CreateObject("Home Chevrons", root)->gameObject()->AddComponent<host::CanvasGroup>();
        pitch->_awayChevronContainer = host::RectTransform::CreateObject("Away Chevrons", root)->gameObject()->AddComponent<host::CanvasGroup>();
        for (int i = 0; i < MatchDisplayPanel_Pitch::Chevrons; ++i) {
            pitch->_homeChevrons[static_cast<size_t>(i)] = Image("Home Chevron " + std::to_string(i), pitch->_homeChevronContainer->gameObject());
            pitch->_awayChevrons[static_cast<size_t>(i)] = Image("Away Chevron " + std::to_string(i), pitch->_awayChevronContainer->gameObject());
        }
        pitch->_homeArrow = host::RectTransform::CreateObject("Home Arrow", root)->gameObject()->AddComponent<DisplayArrow>();
        pitch->_awayArrow = host::RectTransform::CreateObject("Away Arrow", root)->gameObject()->AddComponent<DisplayArrow>();
        pitch->_cardDisplay = host::RectTransform::CreateObject("Card", root)->gameObject()->AddComponent<PitchDisplay_Card>();
        pitch->_subDisplay = host::RectTransform::CreateObject("Sub", root)->gameObject()->AddComponent<PitchDisplay_Sub>();
        // The notices start hidden, so an active one later in a test must have been shown by the
        // panel or by the test itself.
        pitch->_cardDisplay->gameObject()->SetActive(false);
        pitch->_subDisplay->gameObject()->SetActive(false);
        // The engine is handed over last, when the arrows, chevrons and notices it is to drive are
        // in place.
        pitch->SetEngine(engine);
    }

    static host::Image* Image(const std::string& name, host::GameObject* parent)
    {
        return host::RectTransform::CreateObject(name, parent)->gameObject()->AddComponent<host::Image>();
    }

    // The ball at row y of the side on it, and one tick's update.
    void Tick(int team, int y)
    {
        // The row is counted from the goal of the side on the ball, so the same y means opposite
        // ends of the pitch for the two teams.
        PlaceBall(team, {10, y});
        engine->MatchUpdated_Event.Invoke();
    }

    void Frames(float seconds)
    {
        // Runs whole frames until the time is covered. The small margin keeps rounding in the
        // float sum from adding one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += FrameSeconds) host::App::Step();
    }

    std::string Term(const char* term, const std::string& extra = "") { return host::Localisation::Get(term) + extra; }

    MatchDisplayPanel_Pitch* pitch = nullptr;
};

TEST_F(PitchDisplayTest, ThirdsAreCountedAsSeenFromTheHomeSide)
{
    struct Case {
        int team, y;
        int left, middle, right;
    };
    // For the home side row 9 is still the left third, 10 the middle and 18 the right. The away
    // side's rows are turned round: its row 3 lies in the right third and its row 25 in the left,
    // while 17 falls in the middle.
    const Case cases[] = {
        {1, 3, 0, 0, 1}, {0, 3, 1, 0, 0}, {0, 9, 1, 0, 0}, {0, 10, 0, 1, 0}, {1, 17, 0, 1, 0}, {0, 18, 0, 0, 1}, {1, 25, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team) + " at " + std::to_string(c.y));
        // Each call of UpdateChevrons adds to the counters, so they are cleared to leave exactly
        // one count for each case.
        pitch->_leftThirdCount = pitch->_middleThirdCount = pitch->_rightThirdCount = 0;
        PlaceBall(c.team, {10, c.y});
        pitch->UpdateChevrons();
        EXPECT_EQ(pitch->_leftThirdCount, c.left);
        EXPECT_EQ(pitch->_middleThirdCount, c.middle);
        EXPECT_EQ(pitch->_rightThirdCount, c.right);
    }
    // The start value of -1 cannot be a share, so it would show up if an output were left
    // unwritten.
    float left = -1, middle = -1, right = -1;
    pitch->_leftThirdCount = 1;
    pitch->_middleThirdCount = 1;
    pitch->_rightThirdCount = 1;
    pitch->GetThirdsPosessions(left, middle, right);
    // One count in three gives 33, without the fraction.
    EXPECT_EQ(left, 33.0f);
    EXPECT_EQ(right, 33.0f);
    pitch->_leftThirdCount = pitch->_middleThirdCount = pitch->_rightThirdCount = 0;
    // With nothing counted yet the shares are 0 rather than the result of a division by zero.
    pitch->GetThirdsPosessions(left, middle, right);
    EXPECT_EQ(left + middle + right, 0.0f);
}

TEST_F(PitchDisplayTest, ChevronsGrowWithTheAttackAndTheArrowFollows)
{
    pitch->PanelBringIn();
    // Row 16 lights the first two chevrons; the third needs a deeper attack and is on at row 23.
    Tick(0, 16);
    EXPECT_TRUE(pitch->ChevronOn(0, 0));
    EXPECT_TRUE(pitch->ChevronOn(0, 1));
    EXPECT_FALSE(pitch->ChevronOn(0, 2));
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Attacking"));
    // A change of possession holds the engine a little.
    EXPECT_NEAR(engine->_delay, 0.2f, 1e-6);

    // Chevron 2 coming on leaves the arrow where it was.
    Tick(0, 23);
    EXPECT_TRUE(pitch->ChevronOn(0, 2));
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Attacking"));
    // The home side has kept the ball since the last tick, so the delay stays at 0.2 and does not
    // grow.
    EXPECT_NEAR(engine->_delay, 0.2f, 1e-6);

    // Back into his own half the home side keeps its arrow; the away side loses its own.
    Tick(0, 8);
    EXPECT_TRUE(pitch->_homeArrow->IsShown());
    // The away side now has the ball at its own row 16, far enough for its arrow, and the home
    // arrow is taken away.
    Tick(1, 16);
    EXPECT_FALSE(pitch->_homeArrow->IsShown());
    EXPECT_TRUE(pitch->_awayArrow->IsShown());
    Tick(1, 8);
    EXPECT_FALSE(pitch->_awayArrow->IsShown());
}

TEST_F(PitchDisplayTest, ShotsAndGoalsAreLabelledAfterTheirDelays)
{
    pitch->PanelBringIn();
    // Gives the arrow a known text first, so that the check after 0.7 seconds can tell a late
    // label from a missing one.
    pitch->_homeArrow->SetEvent(nullptr, DisplayEvent::Possession, "");
    engine->ShotMade_Event.Invoke(home.slot(9), false, ShotType::Corner, false);
    // The panel stops following the ball at once, although the label for the shot is still to
    // come.
    EXPECT_TRUE(pitch->skipUpdate);
    Frames(0.7f);
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Possession"));
    // The chance is labelled between 0.7 and 0.8 seconds after the shot. The outcome has followed
    // by 0.75 seconds later, and it replaces the striker's name.
    Frames(0.1f);
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Chance", " - Striker"));
    Frames(0.75f);
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Off Target"));

    engine->GoalScored_Event.Invoke(away.slot(9), ShotType::Penalty);
    // A penalty goal is first labelled as a shot, without the wait seen above, and turns into a
    // goal within 0.52 seconds.
    EXPECT_EQ(pitch->_awayArrow->EventText(), Term("Shot", " - Visitor"));
    Frames(0.52f);
    EXPECT_EQ(pitch->_awayArrow->EventText(), Term("Goal", " - Visitor"));
    // The label has been moved onto the third chevron of the scoring side.
    EXPECT_EQ(pitch->_awayArrow->gameObject()->parent(), pitch->_awayChevrons[2]->gameObject());
}

TEST_F(PitchDisplayTest, AFreeKickOnlyMovesTheArrow)
{
    DisplayArrow* arrow = pitch->_homeArrow;
    arrow->SetEvent(nullptr, DisplayEvent::Corner, "");
    // The free kick takes the arrow to the given chevron, but the old text stays and the extra
    // text is dropped.
    arrow->SetEvent(host::RectTransform::Of(pitch->_homeChevrons[1]->gameObject()), DisplayEvent::FreeKick, " - ignored");
    EXPECT_EQ(arrow->EventText(), Term("Corner"));
    EXPECT_EQ(arrow->gameObject()->parent(), pitch->_homeChevrons[1]->gameObject());
}

TEST_F(PitchDisplayTest, NoticesStayTheirFullTimeAfterTheLatestOne)
{
    PitchDisplay_Card* card = pitch->_cardDisplay;
    card->ShowCardDisplay(home.slot(3), 2);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    Frames(0.8f);
    card->ShowCardDisplay(home.slot(4), 1);
    Frames(0.5f);
    // The first card was shown 1.3 seconds ago, but the second call started the countdown again
    // 0.5 seconds ago. At 1.05 seconds after the second call the notice is gone.
    EXPECT_TRUE(card->gameObject()->activeSelf());
    Frames(0.55f);
    EXPECT_FALSE(card->gameObject()->activeSelf());

    PitchDisplay_Sub* sub = pitch->_subDisplay;
    sub->ShowSubDisplay(home.players[12].get(), home.slot(5));
    Frames(1.5f);
    sub->ShowSubDisplay(home.players[13].get(), home.slot(6));
    Frames(1.0f);
    // The same rule with a longer time: 2.5 seconds after the first notice it is still there, as
    // just 1.0 has passed since the second, and at 2.05 it has gone.
    EXPECT_TRUE(sub->gameObject()->activeSelf());
    Frames(1.05f);
    EXPECT_FALSE(sub->gameObject()->activeSelf());
}

TEST_F(PitchDisplayTest, AShootOutLeavesThePitchToThePenalties)
{
    // The engine and the panel each keep their own shoot-out flag, and setting them by hand skips
    // the way a match would get there.
    engine->_isShootOut = true;
    pitch->_shootout = true;
    pitch->PanelBringIn();
    engine->SubstitutionEvent.Invoke(home.players[12].get(), home.slot(5));
    // During the shoot-out a substitution neither opens its notice nor stops the updates.
    EXPECT_FALSE(pitch->_subDisplay->gameObject()->activeSelf());
    EXPECT_FALSE(pitch->skipUpdate);

    engine->ShotMade_Event.Invoke(home.slot(9), true, ShotType::Penalty, false);
    // The penalty is labelled at once, where the corner in open play had to wait; within 1.02
    // seconds the label gives way to the outcome.
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Shot", " - Striker"));
    Frames(1.02f);
    EXPECT_EQ(pitch->_homeArrow->EventText(), Term("Saved"));

    // Skipped: nothing more is drawn.
    engine->SkipMatch_Event.Invoke();
    // Skipping removes the arrow that is showing, and the goal sent afterwards must not bring up
    // the away side's.
    EXPECT_FALSE(pitch->_homeArrow->IsShown());
    engine->GoalScored_Event.Invoke(away.slot(9), ShotType::Penalty);
    EXPECT_FALSE(pitch->_awayArrow->IsShown());
}

} // namespace
