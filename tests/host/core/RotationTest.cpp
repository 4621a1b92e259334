/*
 * Checks the vector and quaternion arithmetic against results that can be worked out by hand.
 * Vectors are covered first, because the rotation tests compare the axes a quaternion yields with
 * expected vectors. Rotations are built from Euler angles, a direction or an axis, then judged by
 * where they send forward and up, or by the angle between two of them. The comparisons allow a
 * small error where rounding is expected and are exact where a result is held to an end or a zero
 * input has a fixed answer.
 */
#include "host/core/Quaternion.h"
#include "host/core/Vector3.h"

#include <gtest/gtest.h>

using host::Quaternion;
using host::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(Vector3, DistanceAngleAndLerpHeldToItsEnds)
{
    // The differences are 3, 4 and 0, so the distance is the root of 9 + 16, which is 5.
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 3, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 instead of becoming NaN from a
    // division by zero length.
    EXPECT_EQ(Vector3::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 4, 0}, 0.5f), Vector3(5, 2, 0));
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3(0, 0, 0));
    // Equality is exact: a hair off is another point.
    EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1.0f + 1e-6f, 0, 0));
}

// Pitch tips the forward direction down, yaw turns it right, roll turns the up direction.
TEST(Quaternion, EulerTurnsTheAxesAsDegreesSay)
{
    struct Case {
        float pitch, yaw, roll;
        Vector3 forward, up;
    };
    // The sine and cosine of 45 degrees. In the case that uses it, pitch acts before yaw: forward
    // tips to (0, -h, h), and the quarter turn right takes that to (h, -h, 0). In the other order
    // forward would end at (1, 0, 0).
    const float h = 0.70710678f;
    const Case cases[] = {
        {0, 0, 0, {0, 0, 1}, {0, 1, 0}},
        {90, 0, 0, {0, -1, 0}, {0, 0, 1}},
        {0, 90, 0, {1, 0, 0}, {0, 1, 0}},
        {0, 0, 90, {0, 0, 1}, {-1, 0, 0}},
        {45, 90, 0, {h, -h, 0}, {h, h, 0}},
        {0, -90, 0, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.yaw << " " << c.roll);
        const Quaternion q = Quaternion::Euler(c.pitch, c.yaw, c.roll);
        ExpectNear(q.Forward(), c.forward);
        ExpectNear(q.Up(), c.up);
    }
}

TEST(Quaternion, LookRotationFacesTheDirectionUprightOrNearly)
{
    // The directions are not unit length, as {0, -3, 4} has length 5, so the result is compared
    // with the normalised direction. Straight down is parallel to the up axis and leaves the right
    // axis undetermined.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, -3, 4}, {-2, 1, -2}, {0, -1, 0}, {0, 0, -1}};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q.Forward(), d.Normalized());
        // Level right axis unless looking straight down.
        if (d.x != 0 || d.z != 0) {
            EXPECT_NEAR(q.Right().y, 0.0f, 1e-4f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
    // The rotation from Euler is the one LookRotation finds for its forward.
    const Quaternion e = Quaternion::Euler(30, 50, 0);
    // This holds because the roll is 0: a direction says nothing about roll, and LookRotation
    // returns the upright rotation.
    EXPECT_NEAR(Quaternion::Angle(e, Quaternion::LookRotation(e.Forward())), 0.0f, 0.05f);
}

TEST(Quaternion, LerpIsHeldNormalisedAndTakesTheShortWay)
{
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 50, 0);
    // A factor of 5 is held to 1 and gives b; -1 is held to 0 and gives a.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, b, 5.0f), b), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, b, -1.0f), a), 0.0f, 0.05f);
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // A plain average would be too short: the two quaternions are 20 degrees apart, half the turn
    // of 40, so its length would be cos 10, about 0.985.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(mid, Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
    // -b is b's rotation: the way to it is still 40 degrees, not 320.
    const Quaternion minusB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Angle(a, minusB), 40.0f, 0.05f);
    // Blending without first flipping the sign would go the long way round and end at a yaw of 210
    // degrees instead of 30.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, minusB, 0.5f), Quaternion::Euler(0, 30, 0)), 0.0f, 0.05f);
}

TEST(Quaternion, RotatingAndInverting)
{
    const Quaternion q = Quaternion::Euler(20, 70, 10);
    const Vector3 v{1, 2, 3};
    // The product applies the right-hand rotation first, so this turns v by q and then back.
    ExpectNear(q.Inverse() * (q * v), v);
    ExpectNear((q * q.Inverse()) * v, v);
    EXPECT_NEAR((q * v).Length(), v.Length(), 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(25, {0, 1, 0})), 25.0f, 1e-3f);
}
