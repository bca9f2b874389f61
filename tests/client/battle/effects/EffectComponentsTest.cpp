// The phased and shaped effect components on hand-made nodes: claw, flame and poison puddle
// phases on game time, the ray's stretch, and followers of units and transforms.

#include "client/battle/effects/EffectComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/world/ITransform.h"
#include "battle/world/Unit.h"
#include "platform/Engine.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

using Platform::Vector3;

class EffectComponentsTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Creates a named node below the parent. The engine owns it, so the reference holds as long as
    // the engine keeps the node.
    Platform::SceneNode& Part(Platform::SceneNode& parent, const std::string& name) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent, false);
        return node;
    }

    // Attaches a default-made component and returns it for the test to fill in. On an active node
    // the fields are therefore set after attachment, which matters for components that act on
    // being enabled.
    template <class T>
    std::shared_ptr<T> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<T>();
        Engine().AddComponent(node, component);
        return component;
    }
};

TEST_F(EffectComponentsTest, AClawEndedBeforeItsStartLengthNeverShowsItsEndlessPart) {
    auto& root = Engine().CreateNode("Claw");
    auto& start = Part(root, "Start");
    auto& endless = Part(root, "Endless");
    auto& end = Part(root, "End");
    auto& base = Part(root, "Base");
    auto claw = Add<ClawVFX>(root);
    claw->startPart_ = start.Handle();
    claw->infinitePart_ = endless.Handle();
    claw->endPart_ = end.Handle();
    claw->intiniteBase_ = base.Handle();
    // A default frame is 0.02 s, so the endless part is due after 25 frames and its turn-off 15
    // frames after StartEnd. The tests run a few frames past each point to stay clear of rounding.
    claw->startLength_ = 0.5f;
    claw->infiniteTurnOffDelay_ = 0.3f;

    // The whole cycle: start, endless from 0.5 s, end, endless off 0.3 s later.
    claw->StartVfx();
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_FALSE(endless.ActiveSelf());
    EXPECT_FALSE(end.ActiveSelf());
    RunFrames(30);
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_TRUE(endless.ActiveSelf());
    EXPECT_TRUE(base.ActiveSelf());
    claw->StartEnd();
    // The base goes off together with StartEnd, while the endless part stays for the delay and
    // overlaps the end part.
    EXPECT_FALSE(base.ActiveSelf());
    EXPECT_TRUE(end.ActiveSelf());
    EXPECT_TRUE(endless.ActiveSelf());
    RunFrames(20);
    EXPECT_FALSE(endless.ActiveSelf());

    // Ended early: the start call is gone.
    claw->StartVfx();
    RunFrames(10);
    claw->StartEnd();
    // Ended 0.2 s in, the start call would have come due 0.3 s later, just when the turn-off delay
    // also runs out. Looking after each frame catches even a part shown for a single frame, which
    // one check at the end would miss.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        EXPECT_FALSE(endless.ActiveSelf()) << i;
    }
}

TEST_F(EffectComponentsTest, APoisonPuddleTurnsToItsEndPartItsEndLengthBeforeItsLifetime) {
    auto& root = Engine().CreateNode("Puddle");
    auto& start = Part(root, "Start");
    auto& idle = Part(root, "Idle");
    auto& end = Part(root, "End");
    auto puddle = Add<PoisonDebuffPuddleVFX>(root);
    puddle->startVfx_ = start.Handle();
    puddle->idleVfx_ = idle.Handle();
    puddle->endVfx_ = end.Handle();
    puddle->startDelay_ = 0.5f;
    puddle->endLength_ = 1.0f;
    // Set before Show, as the end part's time follows from it: 6 - 1 = 5 s. The checks at 4.9 s
    // and 5.1 s bracket that moment.
    puddle->SetLifetime(6.0f);
    puddle->Show();
    EXPECT_TRUE(start.ActiveSelf());
    EXPECT_FALSE(idle.ActiveSelf());
    RunFrames(30);  // 0.6 s
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_TRUE(idle.ActiveSelf());
    RunFrames(215);  // 4.9 s
    EXPECT_TRUE(idle.ActiveSelf());
    EXPECT_FALSE(end.ActiveSelf());
    RunFrames(10);  // 5.1 s
    EXPECT_FALSE(idle.ActiveSelf());
    EXPECT_TRUE(end.ActiveSelf());

    // Disabled, its calls are gone.
    puddle->Show();
    // Disabling the root cancels the pending calls and enabling it does not bring them back. After
    // 300 frames, 6 s, the start part is still on, although idle would have replaced it at 0.5 s.
    // ActiveSelf reads the part's own flag, so switching the root does not alter it.
    Engine().SetActive(root, false);
    Engine().SetActive(root, true);
    RunFrames(300);
    EXPECT_TRUE(start.ActiveSelf());
}

TEST_F(EffectComponentsTest, TheFlameBurnsForItsDelayThenEnds) {
    auto& root = Engine().CreateNode("Flame");
    auto& idle = Part(root, "Idle");
    auto& end = Part(root, "End");
    // The root is off while the component is attached and filled in, because the flame starts on
    // being enabled; no other call sets it going. Attached to an active root, it would start
    // before its parts and delay were set.
    Engine().SetActive(root, false);
    auto flame = Add<FlamePeojectileVFX>(root);
    flame->idleVfx_ = idle.Handle();
    flame->endVfx_ = end.Handle();
    flame->SetDelay(1.0f);
    Engine().SetActive(root, true);
    EXPECT_TRUE(idle.ActiveSelf());
    EXPECT_FALSE(end.ActiveSelf());
    // 0.9 s, just short of the 1 s delay; the next ten frames bring it to 1.1 s.
    RunFrames(45);
    EXPECT_TRUE(idle.ActiveSelf());
    RunFrames(10);
    EXPECT_FALSE(idle.ActiveSelf());
    EXPECT_TRUE(end.ActiveSelf());
}

TEST_F(EffectComponentsTest, ARayStretchesOneUnitPerFifteenMetresTowardItsEnd) {
    struct Case {
        Vector3 start;
        Vector3 final;
        Vector3 scale;
    };
    // The z scale is the distance divided by 15: 30 gives 2 and 7.5 gives 0.5. The slanted ray is
    // a 9-12-15 triangle, so its scale is 1 and its direction (0.6, 0, 0.8). The other two axes
    // keep scale 1.
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 30}, {1, 1, 2}}, Case{{0, 0, 0}, {0, 0, 7.5f}, {1, 1, 0.5f}},
                          Case{{0, 0, 0}, {9, 0, 12}, {1, 1, 1}}}) {
        auto& node = Engine().CreateNode("Ray");
        node.GetTransform().SetPosition(c.start);
        auto ray = Add<RayVFX>(node);
        ray->Initialize(c.start, c.final);
        EXPECT_EQ(node.GetTransform().LocalScale(), c.scale);
        const Vector3 forward = node.GetTransform().Forward();
        const Vector3 expected = (c.final - c.start).Normalized();
        // The direction goes through a normalization and a rotation, so it is compared with a
        // tolerance, while the scales are expected to match exactly.
        EXPECT_NEAR(forward.x, expected.x, 1e-5f);
        EXPECT_NEAR(forward.z, expected.z, 1e-5f);
    }
}

// A battle transform with no simulation behind it: the position is a plain field the test can
// write, the rotation is always identity and setting one is ignored.
class FixedTransform final : public Battle::ITransform {
public:
    FixMath::F64Vec3 Position() const override { return position; }
    void SetPosition(FixMath::F64Vec3 value) override { position = value; }
    FixMath::F64Quat Rotation() const override { return FixMath::F64Quat::Identity(); }
    void SetRotation(FixMath::F64Quat) override {}
    FixMath::F64Vec3 position;
};

TEST_F(EffectComponentsTest, FollowersTrackTheirTargetWithTheOffsetAndStayWithoutOne) {
    Battle::Unit unit;
    unit.Position = FixMath::F64Vec3(FixMath::F64(4), FixMath::F64::Zero, FixMath::F64(2));
    auto& unitNode = Engine().CreateNode("UnitFollower");
    auto byUnit = Add<PositionTargetFollowerVFX>(unitNode);
    byUnit->SetLifetime(-1.0f);
    auto& still = Engine().CreateNode("Still");
    still.GetTransform().SetPosition(Vector3(1, 1, 1));
    // Never initialized with a target, so it must leave its node at (1, 1, 1).
    Add<PositionTargetFollowerVFX>(still)->SetLifetime(-1.0f);
    // The followers receive plain addresses, so the unit, the target and the transform must
    // outlive the frames run below.
    byUnit->Initialize(&unit, Vector3(0, 1, 0));

    auto& target = Engine().CreateNode("Target");
    target.GetTransform().SetPosition(Vector3(-2, 0, 5));
    auto& nodeFollowerNode = Engine().CreateNode("NodeFollower");
    auto byNode = Add<TargetFollowerVFX>(nodeFollowerNode);
    byNode->Initialize(&target.GetTransform(), Vector3(0, 0, 1));

    FixedTransform transform;
    transform.position = FixMath::F64Vec3(FixMath::F64(7), FixMath::F64::Zero, FixMath::F64(-1));
    auto& transformNode = Engine().CreateNode("TransformFollower");
    auto byTransform = Add<TransformTargetFollowerVFX>(transformNode);
    byTransform->SetLifetime(-1.0f);
    byTransform->Initialize(&transform, Vector3(0, 2, 0));

    RunFrames(1);
    // Moved after a first frame, to show that the position is read again each frame and not just
    // once in Initialize. The unit's (6, 0, 2) plus the offset (0, 1, 0) gives (6, 1, 2), and the
    // target's (-3, 0, 5) plus (0, 0, 1) gives (-3, 0, 6).
    unit.Position = FixMath::F64Vec3(FixMath::F64(6), FixMath::F64::Zero, FixMath::F64(2));
    target.GetTransform().SetPosition(Vector3(-3, 0, 5));
    RunFrames(1);
    EXPECT_EQ(unitNode.GetTransform().Position(), Vector3(6, 1, 2));
    EXPECT_EQ(nodeFollowerNode.GetTransform().Position(), Vector3(-3, 0, 6));
    EXPECT_EQ(transformNode.GetTransform().Position(), Vector3(7, 2, -1));
    EXPECT_EQ(still.GetTransform().Position(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace Client::Tests
