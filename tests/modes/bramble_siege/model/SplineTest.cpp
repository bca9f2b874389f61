/*
 * Checks the geometry of roads: lengths, positions, directions and travel along splines and their
 * single segments. A Spline turns its knots into segments when they are first needed and caches
 * them, and adding a knot drops that cache. The parameter runs from 0 to 1 over the whole road and
 * is shared among the segments by length. The cusp tests at the end tell which cubic curves Check
 * accepts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BrambleSiegeFixture.h"
#include "modes/bramble_siege/model/Spline.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Platform::Vector3;
using Testing::LinearSpline;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// WarmUp comes last because it works from the points and the type set before it.
SplineSegmentCacheData Cubic(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    SplineSegmentCacheData segment;
    segment.P0 = p0;
    segment.P1 = p1;
    segment.P2 = p2;
    segment.P3 = p3;
    segment.Type = SplineType::Bezier;
    segment.WarmUp();
    return segment;
}

// The road covers 6 in x and 8 in z, so it is 10 long. A quarter of it adds (1.5, 0, 2) to the
// start, and travelling 2.5 moves the parameter by 2.5 / 10.
TEST(SplineTest, StraightRoadLengthPositionAndTravel) {
    const Spline road = LinearSpline({{1, 0, 1}, {7, 0, 9}});
    EXPECT_FALSE(road.IsCached());
    EXPECT_FLOAT_EQ(road.Length(), 10.0f);
    ExpectNear(road.GetPosition(0.25f), {2.5f, 0, 3});
    EXPECT_FLOAT_EQ(road.Travel(0.0f, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(road.Travel(0.9f, 5.0f), 1.0f);  // clamped
}

// The segments are 2 and 6 long out of 8, which gives them 0.25 and 0.75 of the parameter.
TEST(SplineTest, SegmentsSplitTheParameterByLengthAndTravelStopsAtTheirEnd) {
    const Spline road = LinearSpline({{0, 0, 0}, {2, 0, 0}, {2, 0, 6}});
    ASSERT_EQ(road.Segments().size(), 2u);
    EXPECT_FLOAT_EQ(road.Segments()[0].StartOffsetNormalized, 0.0f);
    EXPECT_FLOAT_EQ(road.Segments()[0].NormalizedLengthRatio, 0.25f);
    EXPECT_FLOAT_EQ(road.Segments()[1].StartOffsetNormalized, 0.25f);
    EXPECT_FLOAT_EQ(road.Segments()[1].NormalizedLengthRatio, 0.75f);
    // A parameter on the border belongs to the segment that starts there, and one below 0 falls
    // back to the first segment. Comparing addresses shows that GetSegment refers into the cached
    // list.
    EXPECT_EQ(&road.GetSegment(0.25f), &road.Segments()[1]);
    EXPECT_EQ(&road.GetSegment(-1.0f), &road.Segments()[0]);
    ExpectNear(road.GetPosition(0.25f), {2, 0, 0});
    // The rest of the distance is not carried into the next segment. A caller goes on with another
    // Travel from 0.25, as the next line does: 0.25 + 3 / 8 = 0.625.
    EXPECT_EQ(road.Travel(0.0f, 100.0f), 0.25f);
    EXPECT_FLOAT_EQ(road.Travel(0.25f, 3.0f), 0.625f);
    EXPECT_FLOAT_EQ(road.Length(), 8.0f);
}

TEST(SplineTest, CubicSegmentLengthPositionAndDirection) {
    const auto segment = Cubic({0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0});
    // 7 lies midway between the chord, 4, and the control polygon, 3 + 4 + 3 = 10. The true arc
    // length is about 6.74, so the expected value is an estimate.
    EXPECT_FLOAT_EQ(segment.Length, 7.0f);
    ExpectNear(segment.GetPosition(0.5f), {2, 0, 2.25f});
    // The direction is a difference over a parameter step of 0.01, scaled by 100. At 0.995 a step
    // forward would pass 1, so the step is taken backward.
    const Vector3 backward = (segment.GetPosition(0.995f) - segment.GetPosition(0.985f)) * 100.0f;
    EXPECT_EQ(segment.GetDirection(0.995f), backward);
    const Vector3 forward = (segment.GetPosition(0.51f) - segment.GetPosition(0.5f)) * 100.0f;
    EXPECT_EQ(segment.GetDirection(0.5f), forward);
    // Travel divides by the local rate of change.
    const float step = 0.5f / segment.GetDirection(0.0f).Magnitude();
    EXPECT_FLOAT_EQ(segment.Travel(0.0f, 0.5f), step);
}

// Even without knots there is one segment, with ratio 0 and its start at the origin, so the
// segment list is not empty. A single knot gives one segment of zero length that owns the whole
// parameter range and stays at the knot.
TEST(SplineTest, NoKnotsAndOneKnot) {
    const Spline empty;
    EXPECT_EQ(empty.Length(), 0.0f);
    ASSERT_EQ(empty.Segments().size(), 1u);
    EXPECT_EQ(empty.Segments()[0].Type, SplineType::Linear);
    EXPECT_EQ(empty.Segments()[0].NormalizedLengthRatio, 0.0f);
    EXPECT_EQ(empty.Segments()[0].P0, Vector3());

    const Spline one = LinearSpline({{3, 1, 2}});
    EXPECT_EQ(one.Length(), 0.0f);
    ASSERT_EQ(one.Segments().size(), 1u);
    EXPECT_EQ(one.Segments()[0].NormalizedLengthRatio, 1.0f);
    EXPECT_EQ(one.GetPosition(0.0f), Vector3(3, 1, 2));
    EXPECT_EQ(one.GetPosition(0.7f), Vector3(3, 1, 2));
}

// The pieces of about 0.1, 0.2 and 0.4 do not divide evenly by their sum in floating point. The
// last ratio is expected to be exactly what remains after its start offset, so rounding leaves no
// gap before 1.
TEST(SplineTest, LastSegmentEndsExactlyAtOne) {
    const Spline road = LinearSpline({{0, 0, 0}, {0.1f, 0, 0}, {0.3f, 0, 0}, {0.7f, 0, 0}});
    const auto& last = road.Segments().back();
    EXPECT_EQ(last.NormalizedLengthRatio, 1.0f - last.StartOffsetNormalized);
}

TEST(SplineTest, DirectionLooksAlongTheRoadWithWorldUp) {
    const Spline road = LinearSpline({{0, 0, 0}, {5, 0, 0}});
    const Vector3 forward = road.GetDirection(0.5f) * Vector3::Forward();
    ExpectNear(forward, {1, 0, 0});
    // Two knots at one point have no direction to look along, and the result is the identity
    // rotation.
    EXPECT_EQ(LinearSpline({{1, 1, 1}, {1, 1, 1}}).GetDirection(0.5f), Platform::Quaternion::Identity());
}

// A knot lists position, incoming tangent and outgoing tangent. Walking the road backward
// exchanges the two tangents: the last knot has 6 incoming and 7 outgoing, and as the first
// reversed knot it has 7 incoming and 6 outgoing.
TEST(SplineTest, ReverseSwapsOrderAndTangentsAndAddKnotDropsTheCache) {
    Spline road(SplineType::Bezier);
    road.AddKnot({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    road.AddKnot({{5, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    road.AddKnot({{9, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    const Spline reversed = road.Reverse();
    EXPECT_EQ(reversed.Type(), SplineType::Bezier);
    ASSERT_EQ(reversed.Knots().size(), 3u);
    EXPECT_EQ(reversed.Knots()[0].Position, Vector3(9, 0, 0));
    EXPECT_EQ(reversed.Knots()[0].TangentOut, Vector3(6, 0, 0));
    EXPECT_EQ(reversed.Knots()[0].TangentIn, Vector3(7, 0, 0));
    EXPECT_EQ(reversed.Knots()[2].Position, Vector3(0, 0, 0));

    (void)road.Length();
    EXPECT_TRUE(road.IsCached());
    road.AddKnot({{12, 0, 0}, {}, {}});
    EXPECT_FALSE(road.IsCached());
    // Asking for segments builds them anew from the four knots, which gives three.
    EXPECT_EQ(road.Segments().size(), 3u);
}

TEST(SplineTest, CuspCheck) {
    SplineSegmentCacheData linear;
    EXPECT_TRUE(linear.Check());
    // A gentle arc passes.
    EXPECT_TRUE(Cubic({0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}).Check());
    // d = 0 makes b and q NaN.
    EXPECT_FALSE(Cubic({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}).Check());
    // In the frame of P0 (0,0), P1 (0,1), P2 (1,1) an end at (1, 1) lies on the cusp curve.
    EXPECT_FALSE(Cubic({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 1.04f}).Check());
    // An end at 1.04 is rejected although the curve passes through 1, so Check also refuses curves
    // close to a cusp. At 1.2 the end is far enough away.
    EXPECT_TRUE(Cubic({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 1.2f}).Check());
    Spline road(SplineType::Bezier);
    road.AddKnot({{0, 0, 0}, {}, {0, 0, 1}});
    // Tangents are offsets from their knot: 1.04 - 0.04 puts the third control point at z = 1.
    // This is the same segment as the rejected one above, and a single bad segment makes the whole
    // road fail.
    road.AddKnot({{1, 0, 1.04f}, {0, 0, -0.04f}, {}});
    EXPECT_FALSE(road.Check());
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
