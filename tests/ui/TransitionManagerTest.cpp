/*
 * Checks how TransitionManager plays a placement's list of transitions on the object it sits on. A
 * test fills the list, calls PlayTransition with a completion, steps whole frames, then reads
 * position, scale or alpha and how often the completion ran. The cases cover delays, ends that
 * differ by kind, forced ends, replaced and nested plays, empty placements, missing durations and
 * the two clocks.
 */
#include "support/HostFixture.h"

#include "host/core/Time.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/TransitionManager.h"

using Kind = Transition::TransitionType;

namespace {

// Leaves the start and end values and the easing at Transition's defaults, so a caller sets just
// what its kind uses.
Transition Timed(Kind kind, float time, float delay)
{
    Transition t;
    t.m_type = kind;
    t.m_time = time;
    t.m_delay = delay;
    return t;
}

Transition Move(host::Vector2 from, host::Vector2 to, float time, float delay = 0, Tweener::Type easing = Tweener::Type::None)
{
    Transition t = Timed(Kind::Translate, time, delay);
    t.m_startVec2 = from;
    t.m_endVec2 = to;
    t.m_easing = easing;
    return t;
}

Transition Fade(float from, float to, float time, float delay = 0)
{
    Transition t = Timed(Kind::Fade, time, delay);
    t.m_startValue = from;
    t.m_endValue = to;
    return t;
}

// Scale reads the same vector pair as Translate, so a move with its kind swapped is enough.
Transition Grow(host::Vector2 from, host::Vector2 to, float time)
{
    Transition t = Move(from, to, time);
    t.m_type = Kind::Scale;
    return t;
}

} // namespace

// Frames of 1/8 s, exact in binary, so frame counts land on the durations.
class TransitionManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::App::SetFixedDeltaTime(0.125f);
        rect = host::RectTransform::CreateObject("Squad Panel");
        // The group goes on before the manager, so it is there whenever the manager looks for it
        // on its object.
        group = rect->gameObject()->AddComponent<host::CanvasGroup>();
        manager = rect->gameObject()->AddComponent<TransitionManager>();
    }

    std::function<void()> Count(int& counter)
    {
        // The counter is held by reference, so it has to outlive every frame in which the play
        // could still complete.
        return [&counter] { ++counter; };
    }

    host::RectTransform* rect = nullptr;
    host::CanvasGroup* group = nullptr;
    TransitionManager* manager = nullptr;
};

TEST_F(TransitionManagerTest, FindsItsTargetsOnItsObject)
{
    EXPECT_EQ(manager->GetCanvasGroup(), group);
    EXPECT_FALSE(manager->IsTransitioning());
}

TEST_F(TransitionManagerTest, DelayedTransitionLeavesTheObjectAlone)
{
    // The delay takes two frames and the move four, so the end falls on frame six.
    manager->Transitions(TransitionPlacement::BringIn).push_back(Move({0, 0}, {100, 0}, 0.5f, 0.25f));
    // Differs from the move's start value, so a start written too early would show.
    rect->SetLocalPosition({-7, -7});
    manager->PlayTransition(TransitionPlacement::BringIn, nullptr);
    EXPECT_TRUE(manager->IsTransitioning());
    EXPECT_EQ(rect->localPosition(), host::Vector2(-7, -7));  // nothing moves before a frame
    host::App::RunFrames(1);
    EXPECT_EQ(rect->localPosition(), host::Vector2(-7, -7));
    host::App::RunFrames(1);  // 0.25 s: the delay is over, at the start
    EXPECT_EQ(rect->localPosition(), host::Vector2(0, 0));
    host::App::RunFrames(2);  // half way
    EXPECT_FLOAT_EQ(rect->localPosition().x, 50);
    host::App::RunFrames(2);
    EXPECT_EQ(rect->localPosition(), host::Vector2(100, 0));
    EXPECT_FALSE(manager->IsTransitioning());  // a move ends as its time is reached
}

TEST_F(TransitionManagerTest, CompletionWaitsForTheLongestTransition)
{
    auto& list = manager->Transitions(TransitionPlacement::Dismiss);
    list.push_back(Move({0, 0}, {0, 80}, 0.25f));
    list.push_back(Fade(1, 0, 0.5f));
    int done = 0;
    manager->PlayTransition(TransitionPlacement::Dismiss, Count(done));
    // After 0.25 s the move has reached its end while the fade is half way, so the list as a whole
    // is still running.
    host::App::RunFrames(2);
    EXPECT_EQ(rect->localPosition(), host::Vector2(0, 80));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // A fade ends only once its time has passed: at 0.5 s it still stands at its end value.
    host::App::RunFrames(2);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(manager->IsTransitioning());
    // The fifth frame brings the clock to 0.625 s, the first time past the fade's 0.5 s.
    host::App::RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager->IsTransitioning());
    EXPECT_EQ(group->alpha(), 0.0f);
    // More frames after the end must not call the completion again.
    host::App::RunFrames(3);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, ForcedEndJumpsToTheEndOnce)
{
    manager->Transitions(TransitionPlacement::BringIn).push_back(Fade(0, 1, 1.0f, 0.5f));
    manager->Transitions(TransitionPlacement::BringIn).push_back(Grow({0, 0}, {1, 1}, 2.0f));
    int done = 0;
    manager->PlayTransition(TransitionPlacement::BringIn, Count(done));
    // At 0.625 s the fade is 0.125 s past its delay, so its alpha is between the ends, and the
    // scale has most of its 2 s left.
    host::App::RunFrames(5);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    manager->ForceEndTransitions();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(rect->localScale(), host::Vector2(1, 1));
    // The completion runs inside the forced end, not in a later frame.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(manager->IsTransitioning());  // until the next frame finds nothing left
    host::App::RunFrames(1);
    EXPECT_FALSE(manager->IsTransitioning());
    // With nothing running, a forced end has no completion left to call.
    manager->ForceEndTransitions();
    host::App::RunFrames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionManagerTest, ANewPlayReplacesTheRunningCompletion)
{
    manager->Transitions(TransitionPlacement::BringIn).push_back(Fade(0, 1, 0.5f));
    manager->Transitions(TransitionPlacement::Dismiss).push_back(Fade(1, 0, 0.5f));
    int first = 0, second = 0;
    manager->PlayTransition(TransitionPlacement::BringIn, Count(first));
    // The fade in stands at 0.5 when the second play takes over.
    host::App::RunFrames(2);
    manager->PlayTransition(TransitionPlacement::Dismiss, Count(second));
    // Had the clock carried on from 0.25 s, the fade out would be at 0 by now; counted from its
    // own start it is at 0.5.
    host::App::RunFrames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);  // the new play starts from its own beginning
    // Five frames into the second play its fade is past 0.5 s and completes; the first completion
    // has been dropped, not called late.
    host::App::RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(TransitionManagerTest, AnEmptyPlacementCompletesAtOnceAndWarns)
{
    manager->Transitions(TransitionPlacement::BringIn).push_back(Fade(0, 1, 0.5f));
    int running = 0, empty = 0;
    manager->PlayTransition(TransitionPlacement::BringIn, Count(running));
    host::Log::SetMinimumLevel(host::Log::Level::Info);
    manager->PlayTransition(TransitionPlacement::Dismiss, Count(empty));
    // No frame has run since the call, so the completion came from within PlayTransition.
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Warning),
              "No Transition exists on panel: Squad Panel for placement: Dismiss");
    // The running play goes on with its own completion.
    EXPECT_TRUE(manager->IsTransitioning());
    host::App::RunFrames(5);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(group->alpha(), 1.0f);
    manager->PlayTransition(TransitionPlacement::Dismiss, nullptr);  // no completion is fine
}

// With no duration a transition has nothing to ease over: each kind lands on its end value at
// its first update past the delay.
TEST_F(TransitionManagerTest, NoDurationJumpsToTheEnd)
{
    for (float time : {0.0f, -1.0f}) {
        // Taken by value, since the list's elements are const and the delay is changed below.
        for (Transition t : {Move({0, 0}, {30, 40}, time), Grow({0, 0}, {2, 3}, time), Fade(0, 0.75f, time)}) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(t.m_type) << " time " << time);
            // Each kind changes one of the three properties. Resetting them all to values other
            // than the end values shows both that the right one moved and that the other two
            // stayed put.
            rect->SetLocalPosition({0, 0});
            rect->SetLocalScale({1, 1});
            group->SetAlpha(1);
            t.m_delay = 0.125f;  // the update that ends it falls exactly on the delay
            auto& list = manager->Transitions(TransitionPlacement::BringIn);
            // Replaces the transition of the previous round; adding to the list would play the
            // earlier kinds again as well.
            list.assign({t});
            int done = 0;
            manager->PlayTransition(TransitionPlacement::BringIn, Count(done));
            host::App::RunFrames(1);
            // Even the fade is done in this single frame, though a fade with a duration needs one
            // more frame after reaching its end.
            EXPECT_EQ(done, 1);
            EXPECT_EQ(rect->localPosition(), t.m_type == Kind::Translate ? host::Vector2(30, 40) : host::Vector2(0, 0));
            EXPECT_EQ(rect->localScale(), t.m_type == Kind::Scale ? host::Vector2(2, 3) : host::Vector2(1, 1));
            EXPECT_EQ(group->alpha(), t.m_type == Kind::Fade ? 0.75f : 1.0f);
            // Forced, too, whatever the duration.
            manager->PlayTransition(TransitionPlacement::BringIn, Count(done));
            manager->ForceEndTransitions();
            EXPECT_EQ(done, 2);
        }
    }
}

// A completion may start the next play on its own manager; that play keeps its completion.
TEST_F(TransitionManagerTest, CompletionThatPlaysAgainKeepsTheNewCompletion)
{
    manager->Transitions(TransitionPlacement::BringIn).push_back(Fade(0, 1, 0.25f));
    manager->Transitions(TransitionPlacement::Dismiss).push_back(Fade(1, 0, 0.25f));
    int arrived = 0, left = 0;
    manager->PlayTransition(TransitionPlacement::BringIn, [&] {
        ++arrived;
        // Runs while the manager is still finishing the arrival. If the manager cleared its
        // completion after calling it, the one set here would be lost and left would stay 0.
        manager->PlayTransition(TransitionPlacement::Dismiss, Count(left));
    });
    // The fade reaches 0.25 s on the second frame and passes it on the third, which completes the
    // arrival and starts the dismissal. That one needs three frames of its own.
    host::App::RunFrames(3);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(manager->IsTransitioning());
    host::App::RunFrames(3);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(manager->IsTransitioning());

    // The same through a forced end.
    manager->PlayTransition(TransitionPlacement::BringIn, [&] {
        manager->PlayTransition(TransitionPlacement::Dismiss, Count(left));
    });
    // The first call ends the arrival, whose completion starts the dismissal; by the end of the
    // second, left has gone from 1 to 2.
    manager->ForceEndTransitions();
    manager->ForceEndTransitions();
    EXPECT_EQ(left, 2);
}

TEST_F(TransitionManagerTest, ScaledOrUnscaledTime)
{
    // Two managers share one object, each with its own clock. One moves and the other fades, so
    // neither overwrites what the other shows.
    auto* other = rect->gameObject()->AddComponent<TransitionManager>();
    other->m_unscaledTime = true;
    manager->Transitions(TransitionPlacement::BringIn).push_back(Move({0, 0}, {8, 0}, 1.0f));
    other->Transitions(TransitionPlacement::BringIn).push_back(Fade(0, 1, 1.0f));
    host::Time::timeScale = 0.5f;
    manager->PlayTransition(TransitionPlacement::BringIn, nullptr);
    other->PlayTransition(TransitionPlacement::BringIn, nullptr);
    // Four frames are 0.5 s of real time but 0.25 s of game time, so the move stands at 8 x 0.25 =
    // 2.
    host::App::RunFrames(4);
    EXPECT_FLOAT_EQ(rect->localPosition().x, 2);  // a quarter of the game-scaled second
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);        // half of the real one
}

TEST_F(TransitionManagerTest, EasedMove)
{
    manager->Transitions(TransitionPlacement::BringIn).push_back(
        Move({100, 0}, {300, 0}, 1.0f, 0, Tweener::Type::Quadratic_EaseIn));
    manager->PlayTransition(TransitionPlacement::BringIn, nullptr);
    // Half the duration, which the quadratic ease-in turns into 0.5 x 0.5 = 0.25 of the way.
    host::App::RunFrames(4);
    EXPECT_FLOAT_EQ(rect->localPosition().x, 150);  // 100 + 200 x 0.25
}

TEST_F(TransitionManagerTest, AnUnknownKindFinishesUntouched)
{
    // A cast value that no kind is expected to match. It counts as finished on the first frame
    // despite its duration of 1 s, so a bad kind can't hold back the completion.
    manager->Transitions(TransitionPlacement::BringIn).push_back(Timed(static_cast<Kind>(7), 1.0f, 0));
    rect->SetLocalPosition({5, 5});
    int done = 0;
    manager->PlayTransition(TransitionPlacement::BringIn, Count(done));
    host::App::RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rect->localPosition(), host::Vector2(5, 5));
    EXPECT_EQ(group->alpha(), 1.0f);
}
