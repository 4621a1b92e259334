/*
 * Checks how Input turns injected touch events into the list of fingers for a frame. Each step
 * injects events, calls BeginFrame to take them in, and then reads the list with TouchCount and
 * GetTouch. Input keeps its state in statics, so the fixture resets it before and after every
 * test.
 */
#include "host/core/Input.h"

#include <gtest/gtest.h>

using host::Input;
using host::TouchPhase;

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// A finger's life over frames: down, moved twice in one frame, still, lifted, gone.
TEST_F(TouchInputTest, FingersMoveStandAndLeave)
{
    Input::InjectTouch(7, TouchPhase::Began, {10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);

    Input::InjectTouch(7, TouchPhase::Moved, {15, 10});
    // Moves within one frame merge: the last position counts, and the delta runs from the previous
    // frame's place, (25, 4) minus (10, 10).
    Input::InjectTouch(7, TouchPhase::Moved, {25, 4});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, host::Vector2(25, 4));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, host::Vector2(15, -6));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, host::Vector2(0, 0));

    Input::InjectTouch(7, TouchPhase::Ended, {25, 4});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // A lifted finger is listed for one frame as Ended, then dropped.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(TouchInputTest, TwoFingersAndTheMouseAreApart)
{
    Input::InjectPointerDown({5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);  // the mouse is the pointer, not a finger

    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Input::InjectTouch(2, TouchPhase::Began, {100, 0});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    // Past the fingers: a still one, never a read past the list.
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Stationary);
}

TEST_F(TouchInputTest, AMoveOfAnUnseenFingerStartsIt)
{
    Input::InjectTouch(3, TouchPhase::Moved, {8, 8});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // With no earlier position to measure from, the first one gives no movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, host::Vector2(0, 0));
}
