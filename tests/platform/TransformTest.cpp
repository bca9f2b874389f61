// Transforms through the hierarchy, reparenting, and the single-precision maths under them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/math/Bounds.h"
#include "platform/math/FloatMath.h"
#include "platform/math/Rect.h"
#include "platform/math/RecentResults.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::FloatMath;
using Platform::Quaternion;
using Platform::SceneNode;
using Platform::Vector3;

// Largest error allowed in each component. Checks that need identical values use EXPECT_EQ or
// compare bytes instead.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

// A quaternion and its negation describe the same rotation, so only the size of the dot product
// counts. For unit quaternions it is the cosine of half the angle between them, so the tolerance
// of 1e-4 lets through a difference of about 1.6 degrees. A result that is not normalised fails
// too, as its length scales the dot product.
void ExpectSameRotation(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, kTolerance) << what;
}

// Gives each test its own headless engine, whose nodes are created, reparented and destroyed
// through Engine(). Tests of plain maths further down use TEST and need no engine.
class TransformTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(TransformTest, WorldPlacementGoesThroughEveryParent) {
    struct Case {
        const char* name;
        Vector3 parentPosition;
        Vector3 parentEuler;
        Vector3 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // Scale applies first, then rotation, then position. In the last case (1, 0, 0) is stretched
    // to (2, 0, 0) and then turned to (0, 0, -2); turning first would leave the stretch on an axis
    // where the point is 0 and give (0, 0, -1).
    const Case cases[] = {
        {"turned 90 about y", {10, 0, 0}, {0, 90, 0}, {1, 1, 1}, {1, 0, 0}, {10, 0, -1}},
        {"turned 90 about x", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},
        {"turned 90 about z", {0, 5, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 6, 0}},
        {"scaled", {1, 1, 1}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {3, 4, 5}},
        {"scaled then turned", {0, 0, 0}, {0, 90, 0}, {2, 1, 1}, {1, 0, 0}, {0, 0, -2}},
    };
    for (const auto& c : cases) {
        SceneNode& parent = Engine().CreateNode("Parent");
        SceneNode& child = Engine().CreateChild("Child", &parent);
        parent.GetTransform().SetPosition(c.parentPosition);
        parent.GetTransform().SetEulerAngles(c.parentEuler);
        parent.GetTransform().SetLocalScale(c.parentScale);
        child.GetTransform().SetLocalPosition(c.childLocal);

        const auto& transform = child.GetTransform();
        // The same world point is reached in three ways: the child's own position, the parent's
        // mapping of the local point, and the child's matrix applied to its origin. They have to
        // agree, or code mixing them would drift apart.
        ExpectNear(transform.Position(), c.expectedWorld, c.name);
        ExpectNear(parent.GetTransform().TransformPoint(c.childLocal), c.expectedWorld, c.name);
        ExpectNear(transform.LocalToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), c.expectedWorld, c.name);
        // Three different non-zero coordinates, so that a swapped axis or a lost sign shows up in
        // the round trips.
        const Vector3 somewhere{3.0f, -2.0f, 7.5f};
        ExpectNear(transform.InverseTransformPoint(transform.TransformPoint(somewhere)), somewhere, c.name);
        ExpectNear(transform.WorldToLocalMatrix().MultiplyPoint3x4(transform.TransformPoint(somewhere)), somewhere,
                   c.name);
        ExpectNear(transform.InverseTransformDirection(transform.TransformDirection(Vector3::Forward())),
                   Vector3::Forward(), c.name);
        Engine().Destroy(parent);
        Engine().EndFrame();
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    SceneNode& from = Engine().CreateNode("From");
    SceneNode& to = Engine().CreateNode("To");
    from.GetTransform().SetPosition({1, 2, 3});
    from.GetTransform().SetEulerAngles({0, 45, 0});
    to.GetTransform().SetPosition({-4, 0, 8});
    to.GetTransform().SetEulerAngles({30, -60, 10});
    to.GetTransform().SetLocalScale({2, 2, 2});
    SceneNode& node = Engine().CreateChild("Node", &from);
    // With the parent at (1, 2, 3) turned 45 degrees about y, the five units along z put the node
    // at about (4.54, 2, 6.54) in the world.
    node.GetTransform().SetLocalPosition({0, 0, 5});
    node.GetTransform().SetLocalEulerAngles({10, 20, 30});

    const Vector3 position = node.GetTransform().Position();
    const Quaternion rotation = node.GetTransform().Rotation();
    // Without a third argument the world placement is kept, so the local values must be recomputed
    // for the new parent.
    Engine().SetParent(node, &to);
    EXPECT_EQ(node.Parent(), &to);
    ExpectNear(node.GetTransform().Position(), position, "world kept");
    ExpectSameRotation(node.GetTransform().Rotation(), rotation, "world kept");
    // The new parent is scaled by 2, so a world scale of 1 means the node's local scale has become
    // 0.5. The parent's scale is the same on all axes, so its rotation brings in no shear.
    ExpectNear(node.GetTransform().LossyScale(), Vector3::One(), "world kept");

    const Vector3 local = node.GetTransform().LocalPosition();
    // With false the local values stay as they are and the node moves in the world along with its
    // new parent.
    Engine().SetParent(node, &from, false);
    ExpectNear(node.GetTransform().LocalPosition(), local, "local kept");
    Engine().SetParent(node, nullptr);
    EXPECT_EQ(node.Parent(), nullptr);
    ExpectNear(node.GetTransform().LocalPosition(), node.GetTransform().Position(), "at the root");
}

TEST_F(TransformTest, ANodeCannotGoUnderItsOwnSubtree) {
    SceneNode& top = Engine().CreateNode("Top");
    SceneNode& middle = Engine().CreateChild("Middle", &top);
    SceneNode& bottom = Engine().CreateChild("Bottom", &middle);
    top.GetTransform().SetPosition({1, 1, 1});
    // The targets are the grandchild, the child and the node itself. Any of them would close a
    // loop, and a walk up the parents would then never end.
    for (SceneNode* target : {&bottom, &middle, &top}) {
        EXPECT_THROW(Engine().SetParent(top, target), Ember::InvalidOperationException) << target->Name();
    }
    // The refusal must come before anything is detached: the parent links, the list of roots and
    // the position all read as they did before the calls.
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(middle.Parent(), &top);
    ASSERT_EQ(Engine().SceneRoots().size(), 1u);
    EXPECT_EQ(Engine().SceneRoots()[0], &top);
    EXPECT_EQ(top.GetTransform().Position(), (Vector3{1, 1, 1}));
}

TEST_F(TransformTest, SiblingIndexFollowsMoves) {
    SceneNode& parent = Engine().CreateNode("P");
    SceneNode& a = Engine().CreateChild("A", &parent);
    SceneNode& b = Engine().CreateChild("B", &parent);
    SceneNode& c = Engine().CreateChild("C", &parent);
    // Starting from A, B, C, moving C to 0 gives C, A, B. Index 99 is past the end and counts as
    // the last place, which gives C, B, A.
    Engine().SetSiblingIndex(c, 0);
    Engine().SetSiblingIndex(a, 99);
    EXPECT_EQ(c.SiblingIndex(), 0);
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_EQ(a.SiblingIndex(), 2);
    EXPECT_EQ(parent.SiblingIndex(), 0);
}

// The placer must leave exactly the bits SetPosition and SetRotation leave, whatever happened to
// the parents since its last call.
TEST_F(TransformTest, WorldPlacerLeavesTheBitsOfSetPositionAndSetRotation) {
    SceneNode& root = Engine().CreateNode("Root");
    SceneNode& middle = Engine().CreateChild("Middle", &root);
    SceneNode& placed = Engine().CreateChild("Placed", &middle);
    SceneNode& reference = Engine().CreateChild("Reference", &middle);
    // Deep0 and five nodes below it. When the loop ends, deep points to the lowest node, so
    // anything placed under it has a chain of six parents.
    SceneNode* deep = &Engine().CreateNode("Deep0");
    for (int i = 1; i < 6; ++i) {
        deep = &Engine().CreateChild("Deep" + std::to_string(i), deep);
        deep->GetTransform().SetLocalPosition({0.5f * i, -1.0f, 2.0f});
        deep->GetTransform().SetLocalEulerAngles({10.0f * i, 20.0f, -5.0f});
    }
    root.GetTransform().SetPosition({3, -1, 2});
    root.GetTransform().SetEulerAngles({0, 30, 0});
    middle.GetTransform().SetLocalPosition({-2, 0.5f, 4});
    middle.GetTransform().SetLocalEulerAngles({5, -70, 12});

    // Both nodes always move together. Their local values can only be compared bit by bit while
    // they share one parent.
    const auto reparent = [&](SceneNode* parent) {
        Engine().SetParent(placed, parent);
        Engine().SetParent(reference, parent);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion turn = Quaternion::Euler(10, 200, -30);
    // change runs before the placement and may alter or swap the parents. With turns false only
    // the position is set, and the rotation is neither passed on nor compared.
    struct Step {
        const char* name;
        std::function<void()> change;
        Vector3 position;
        Quaternion rotation;
        bool turns;
    };
    // The steps build on each other, so their order matters: a change to the middle node or the
    // root stays in force for later steps. Some steps repeat a placement with nothing changed,
    // others change a parent at some level in between, so a remembered result must be used or
    // dropped correctly. The signed zero steps are there because -0.0f == 0.0f holds although the
    // bits differ, and a comparison with == would take one for the other.
    const std::vector<Step> steps{
        {"first", [] {}, {1, 2, 3}, turn, true},
        {"again", [] {}, {1, 2, 3}, turn, true},
        {"position only", [] {}, {1, 2, 3}, turn, false},
        {"parent moved", [&] { middle.GetTransform().SetLocalPosition({-2, 0.5f, 4.25f}); }, {1, 2, 3}, turn, true},
        {"grandparent turned", [&] { root.GetTransform().SetLocalEulerAngles({0, 31, 0}); }, {1, 2, 3}, turn, true},
        {"zero scales", [&] { middle.GetTransform().SetLocalScale({0.0f, -0.0f, 2.0f}); }, {1, 2, 3}, turn, true},
        {"negative zero scale to positive",
         [&] { middle.GetTransform().SetLocalScale({0.0f, 0.0f, 2.0f}); }, {1, 2, 3}, turn, true},
        {"negative zeros in", [] {}, {-0.0f, 0.0f, -0.0f}, {-0.0f, 0.0f, -0.0f, 1.0f}, true},
        {"positive zeros in", [] {}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, true},
        {"not a number", [] {}, {nan, 1, 2}, {nan, 0, 0, 1}, true},
        {"under a deep chain", [&] { reparent(deep); }, {4, 5, 6}, turn, true},
        {"deep again", [] {}, {4, 5, 6}, turn, true},
        {"deep chain moved", [&] { deep->Parent()->GetTransform().SetLocalPosition({9, 9, 9}); }, {4, 5, 6}, turn,
         true},
        {"at the root", [&] { reparent(nullptr); }, {-0.0f, 5, 6}, turn, true},
        {"root again", [] {}, {0.0f, 5, 6}, turn, true},
        {"back under the middle", [&] { reparent(&middle); }, {1, 2, 3}, turn, true},
        {"parent destroyed",
         [&] {
             SceneNode& between = Engine().CreateChild("Between", &root);
             between.GetTransform().SetLocalPosition({1, 1, 1});
             // The nodes pass through a parent that is then destroyed, with no placement made
             // while they are under it. They leave before Destroy, so they are not part of the
             // subtree that goes.
             reparent(&between);
             reparent(&middle);
             Engine().Destroy(between);
             Engine().EndFrame();
         },
         {1, 2, 3}, turn, true},
    };
    // One placer serves all the steps, so whatever it keeps from one step is put to the test by
    // the next.
    Platform::WorldPlacer placer;
    const auto check = [&](const char* name, Vector3 position, Quaternion rotation, bool turns) {
        auto& expected = reference.GetTransform();
        // The reference takes the plain setters and the placed node takes the placer, with the
        // same world values under the same parent.
        expected.SetPosition(position);
        if (turns) {
            expected.SetRotation(rotation);
            placer.SetPositionAndRotation(placed.GetTransform(), position, rotation);
        } else {
            placer.SetPosition(placed.GetTransform(), position);
        }
        const Vector3 wantPosition = expected.LocalPosition();
        const Vector3 gotPosition = placed.GetTransform().LocalPosition();
        // Bytes are compared because == would fail for a NaN against itself and would accept -0.0f
        // for 0.0f.
        EXPECT_EQ(std::memcmp(&wantPosition, &gotPosition, sizeof wantPosition), 0) << name;
        if (turns) {
            const Quaternion want = expected.LocalRotation();
            const Quaternion got = placed.GetTransform().LocalRotation();
            EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << name;
        }
    };
    for (const auto& step : steps) {
        step.change();
        check(step.name, step.position, step.rotation, step.turns);
    }
    // More places in turn than it remembers, twice round.
    for (int round = 0; round < 2; ++round) {
        // Eleven different places in a row: in the second round each one comes back only after ten
        // others, so a result that has been overwritten in the meantime must be worked out afresh.
        for (int i = 0; i < 11; ++i) {
            const float f = static_cast<float>(i);
            check("round", {f, -f, 0.5f * f}, Quaternion::Euler(0, 30.0f * f, 0), true);
        }
    }
}

TEST(RecentResultsTest, FindsOnlyTheExactArgumentsStillKept) {
    // Room for two results, so the third Add has to push one out.
    Platform::RecentResults<float, int, 2> recent;
    EXPECT_EQ(recent.Find(0.0f), nullptr);
    recent.Add(0.0f, 1);
    recent.Add(2.0f, 2);
    ASSERT_NE(recent.Find(0.0f), nullptr);
    EXPECT_EQ(*recent.Find(0.0f), 1);
    EXPECT_EQ(recent.Find(-0.0f), nullptr) << "-0 is another argument";
    // Room is made by order of adding, not of use: 0.0f was looked up after 2.0f was added, and it
    // is still the one to go.
    recent.Add(3.0f, 3);
    EXPECT_EQ(recent.Find(0.0f), nullptr) << "the oldest makes room";
    ASSERT_NE(recent.Find(2.0f), nullptr);
    EXPECT_EQ(*recent.Find(2.0f), 2);
    recent.Clear();
    EXPECT_EQ(recent.Find(3.0f), nullptr);
}

TEST(QuaternionLerp, TakesTheShorterArcNormalisedAndClampsT) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The plain average of the two is (0, 0.354, 0, 0.854) with a length of about 0.92. Without
    // normalising, the dot product would be 0.92 and the check would fail.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0), "half-way");
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};  // the same rotation, the other sign
    // The flipped quaternion has a negative dot product with a. Blending without turning its sign
    // would go the long way round and end at -135 degrees about y instead of 45.
    ExpectSameRotation(Quaternion::Lerp(a, flipped, 0.5f), Quaternion::Euler(0, 45, 0), "shorter arc");
    ExpectSameRotation(Quaternion::Lerp(a, b, 3.0f), b, "t above 1");
    ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a, "t below 0");
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    struct Case {
        Vector3 from;
        Vector3 target;
    };
    // The last two targets lie straight above and straight below, where the viewing direction is
    // parallel to the up axis and the two alone do not fix a sideways axis.
    for (const auto& c : {Case{{0, 0, 0}, {0, 0, 5}}, Case{{1, 2, 3}, {-4, 2, 3}}, Case{{0, 0, 0}, {3, 4, 0}},
                          Case{{0, 0, 0}, {0, 10, 0}}, Case{{5, 5, 5}, {5, -5, 5}}}) {
        SceneNode& node = Engine().CreateNode("Eye");
        node.GetTransform().SetPosition(c.from);
        node.GetTransform().LookAt(c.target);
        ExpectNear(node.GetTransform().Forward(), (c.target - c.from).Normalized(), "look at");
        const Quaternion before = node.GetTransform().Rotation();
        // The direction to its own position has no length and cannot be normalised, so the old
        // rotation has to stay exactly as it was.
        node.GetTransform().LookAt(c.from);  // its own position: no change
        EXPECT_EQ(node.GetTransform().Rotation(), before);
    }
}

TEST(RotationTest, EulerAnglesGoBothWays) {
    // The x angles stay within 90 degrees of level, 300 counting as -60. An x of 120 is the same
    // rotation as 60 with y and z each turned by 180, so such angles could not be expected back as
    // they were given.
    for (const Vector3 angles : {Vector3{0, 0, 0}, Vector3{10, 20, 30}, Vector3{80, 200, 350}, Vector3{0, 270, 0},
                                 Vector3{300, 0, 45}}) {
        const Quaternion q = Quaternion::Euler(angles);
        ExpectNear(q.EulerAngles(), angles, "euler");
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q, "euler");
    }
    // At the pole the turn about z folds into y, the rotation stays the same.
    const Quaternion pole = Quaternion::Euler(90, 30, 20);
    // Only the rotation is compared here, since many pairs of y and z describe it equally well at
    // the pole.
    ExpectSameRotation(Quaternion::Euler(pole.EulerAngles()), pole, "pole");
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up())), 90.0f, 1e-3f);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f),
                       Quaternion::Euler(0, 45, 0), "slerp");
}

TEST(FloatMathTest, SmoothDampArrivesWithoutOvershootWithinItsSpeedLimit) {
    struct Case {
        float from, to, smoothTime, maxSpeed;
    };
    for (const auto& c : {Case{0, 10, 0.3f, 1000}, Case{0, 10, 0.3f, 4}, Case{5, -3, 1.0f, 2},
                          Case{0, 1, 0.05f, 100}}) {
        float value = c.from;
        // SmoothDamp updates the velocity through the reference, and the value must be carried
        // from frame to frame. It starts at 0 for a movement from rest.
        float velocity = 0.0f;
        const float dt = 0.02f;
        // 2000 frames are 40 s. The slowest case has 8 units to go at no more than 2 a second, so
        // even that one has ample time to settle.
        for (int frame = 0; frame < 2000; ++frame) {
            const float next = FloatMath::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
            // At a limit of 4 a frame may move at most 4 * 0.02 = 0.08. The factor allows for
            // rounding.
            ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt * 1.0001f) << "too fast at frame " << frame;
            // Progress as a share of the whole way works in both directions: from 5 to -3, a value
            // of 0 gives -5 / -8 = 0.625. Anything above 1 has passed the target, and no slack is
            // allowed.
            ASSERT_LE((next - c.from) / (c.to - c.from), 1.0f) << "overshoot at frame " << frame;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(FloatMathTest, TheSmallHelpers) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(FloatMath::Round(2.5f), 2.0f);
    EXPECT_EQ(FloatMath::Round(3.5f), 4.0f);
    EXPECT_EQ(FloatMath::Round(-2.5f), -2.0f);
    EXPECT_EQ(FloatMath::RoundToInt(2.6f), 3);
    // The result is the shorter signed turn: from 350 to 10 is 20 forward across 360, and the way
    // back is -20. A half turn comes out as +180.
    EXPECT_EQ(FloatMath::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(FloatMath::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(FloatMath::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(FloatMath::Repeat(-1.0f, 3.0f), 2.0f);
    // A step longer than the remaining way stops at the target instead of going past it.
    EXPECT_EQ(FloatMath::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(FloatMath::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    EXPECT_EQ(FloatMath::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    // Both ends are equal, so the usual division would be by zero; the result is 0.
    EXPECT_EQ(FloatMath::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_EQ(FloatMath::Clamp(-3, 0, 5), 0);

    const Platform::Rect rect(0, 0, 10, 5);
    EXPECT_TRUE(rect.Contains({0, 0}));
    // The lower edges belong to the rectangle and the upper ones do not. For the same reason two
    // rectangles that only share the edge x = 10 do not overlap.
    EXPECT_FALSE(rect.Contains({10, 2}));
    EXPECT_FALSE(rect.Overlaps(Platform::Rect(10, 0, 5, 5)));
    // The arguments are centre and size, so the box runs from -1 to 1 on each axis. Taking in (3,
    // 0, 0) moves only the upper x to 3, and the closest point is then clamped axis by axis: 5 to
    // 3, 0 stays, -9 to -1.
    Platform::Bounds bounds({0, 0, 0}, {2, 2, 2});
    bounds.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(bounds.Max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(bounds.ClosestPoint({5, 0, -9}), (Vector3{3, 0, -1}));
}

}  // namespace
}  // namespace PlatformTests
