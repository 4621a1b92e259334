/*
 * Checks anchor, canvas and letterbox arithmetic, and 2D affine transforms, against results worked
 * out by hand. Child rectangles run from a table, while offsets are converted out and back to show
 * that the two directions agree. The tests share no state, and results are compared within a
 * tolerance wherever rounding can creep in.
 */
#include "host/ui/Affine2D.h"
#include "host/ui/RectMath.h"

#include <gtest/gtest.h>

using host::Rect;
using host::RectMath;
using host::Vector2;

namespace {

// Compares field by field with non-fatal checks, so a failing row reports every wrong number and
// the table carries on.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

} // namespace

// Anchors and pivots -> the child's rectangle in a 200x100 parent whose pivot is its centre.
TEST(RectMath, ChildRectTable)
{
    const Rect parent = RectMath::LocalRect({200, 100}, {0.5f, 0.5f});  // (-100,-50) .. (100,50)
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // Top-left row traced: anchor (0,1) is the parent's corner (-100,50), the position moves the
    // pivot to (-95,45), and a top-left pivot puts the rectangle's bottom 10 lower, at 35. On a
    // stretched axis the size delta adds to the anchor span, so -20 turns 200 into 180.
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}},
        {"moved by anchored position", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {-10, -15, 40, 20}},
        {"top-left corner, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {-95, 35, 30, 10}},
        {"bottom-right pivot at bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {30, 10}, {70, -50, 30, 10}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}},
        {"stretch with inset of 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-90, -40, 180, 80}},
        {"top strip stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-100, 20, 200, 30}},
        {"left column stretched down", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {50, 0}, {-100, -50, 50, 100}},
        {"half-width stretch", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, -50, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(RectMath::ChildRect(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta), c.expected);
    }
}

TEST(RectMath, OffsetsRoundTrip)
{
    // The two axes use different off-centre pivots, so swapped axes or a pivot applied from the
    // wrong side would show up.
    const Vector2 pivot{0.25f, 0.75f};
    const Vector2 pos{12, -7}, size{40, 30};
    Vector2 pos2, size2;
    RectMath::FromOffsets(RectMath::OffsetMin(pos, size, pivot), RectMath::OffsetMax(pos, size, pivot), pivot, pos2,
                          size2);
    EXPECT_NEAR(pos2.x, pos.x, 1e-4f);
    EXPECT_NEAR(pos2.y, pos.y, 1e-4f);
    EXPECT_NEAR(size2.x, size.x, 1e-4f);
    EXPECT_NEAR(size2.y, size.y, 1e-4f);
}

TEST(RectMath, CanvasScaleAndLetterbox)
{
    const Vector2 landscape{1920, 1080};
    EXPECT_FLOAT_EQ(RectMath::CanvasScaleFactor({960, 540}, landscape, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(RectMath::CanvasScaleFactor({1920, 540}, landscape, 0.0f), 1.0f);   // width matched
    EXPECT_FLOAT_EQ(RectMath::CanvasScaleFactor({1920, 540}, landscape, 1.0f), 0.5f);   // height matched
    // A halfway match is the geometric mean of the two ratios, sqrt(1 * 0.5) = 0.7071, not their
    // average of 0.75.
    EXPECT_NEAR(RectMath::CanvasScaleFactor({1920, 540}, landscape, 0.5f), 0.70710677f, 1e-5f);
    EXPECT_FLOAT_EQ(RectMath::CanvasScaleFactor({0, 0}, landscape, 0.5f), 1.0f);        // minimised window

    ExpectRect(RectMath::Letterbox({1920, 1200}, landscape), {0, 60, 1920, 1080});    // bars above and below
    ExpectRect(RectMath::Letterbox({2000, 1080}, landscape), {40, 0, 1920, 1080});    // bars left and right
    // Height limits the scale: 1080 / 1920 = 0.5625, so the width is 1080 * 0.5625 = 607.5 and
    // each side bar is (1080 - 607.5) / 2 = 236.25.
    ExpectRect(RectMath::Letterbox({1080, 1080}, {1080, 1920}), {236.25f, 0, 607.5f, 1080});
}

TEST(Affine2D, ComposeAndInvert)
{
    const host::Affine2D parent = host::Affine2D::TRS({100, 50}, 90, {2, 2});
    const host::Affine2D child = host::Affine2D::TRS({10, 0}, 0, {1, 1});
    // The right-hand transform applies first. In the other order the point would end at (110,52)
    // instead of (100,72).
    const Vector2 p = (parent * child).TransformPoint({1, 0});
    EXPECT_NEAR(p.x, 100, 1e-4f);  // (11,0) scaled to (22,0), turned to (0,22)
    EXPECT_NEAR(p.y, 72, 1e-4f);
    host::Affine2D inv;
    ASSERT_TRUE((parent * child).TryInverse(inv));
    const Vector2 back = inv.TransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-4f);
    EXPECT_NEAR(back.y, 0, 1e-4f);
    EXPECT_FALSE(host::Affine2D::TRS({0, 0}, 0, {0, 1}).TryInverse(inv));  // collapsed: nothing maps back
}
