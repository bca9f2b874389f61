/*
 * Flies an effect node along a one-second flight and checks where the controller puts it and when
 * it hides the parts. Fly builds the node, the flight and the controller with a given speed curve.
 * The tests then step the engine by fixed frames, so elapsed time is the frame count times the
 * frame length. The last test needs no flight and calls the controller's static random factor
 * directly.
 */
#include "client/battle/views/VFXProjectileController.h"

#include <gtest/gtest.h>

#include "battle/combat/Ballistic.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

class VFXProjectileControllerTest : public TestSupport::HeadlessEngineFixture {
protected:
    // A flight of one second from the origin to (10, 2, 0), moved by the effect's own node.
    void Fly(std::vector<Platform::Keyframe> speed) {
        auto& engine = *engine_;
        auto& root = engine.CreateNode("Projectile");
        core_ = &engine.CreateNode("Core");
        trail_ = &engine.CreateNode("Trail");
        engine.SetParent(*core_, &root, false);
        engine.SetParent(*trail_, &root, false);
        ballistic_ = std::make_shared<BallisticClient>();
        engine.AddComponent(root, ballistic_);
        model_ = std::make_shared<AimedBallistic>();
        model_->AnimationDuration = FixMath::F64::One;
        model_->Aim({FixMath::F64(10), FixMath::F64(2), FixMath::F64::Zero});
        // The flight is initialised before the controller joins the node, so the controller has a
        // target and a duration from its first frame.
        ballistic_->Initialize(*model_);
        auto config = std::make_shared<VFXProjectileConfig>();
        config->speedCurve_ = Platform::AnimationCurve(std::move(speed));
        config->coreLifetime_ = 0.1f;
        config->trailLifetime_ = 0.3f;
        controller_ = std::make_shared<VFXProjectileController>();
        // All the fields are filled before AddComponent, so a callback run on adding finds them
        // set.
        controller_->ballistic_ = ballistic_;
        controller_->objectToMove_ = root.Handle();
        controller_->projectileCore_ = core_->Handle();
        controller_->projectileTrail_ = trail_->Handle();
        controller_->vfxProjectileConfig_ = config;
        engine.AddComponent(root, controller_);
        root_ = &root;
    }
    Platform::Vector3 Position() const { return root_->GetTransform().Position(); }

    // A model flight standing still at the origin, aimed by hand.
    class AimedBallistic final : public Battle::Ballistic {
    public:
        // The target is a member of the base class, and this subclass gives the test a way to
        // write it.
        void Aim(FixMath::F64Vec3 target) { targetPosition_ = target; }
    };

    std::shared_ptr<AimedBallistic> model_;
    std::shared_ptr<BallisticClient> ballistic_;
    std::shared_ptr<VFXProjectileController> controller_;
    Platform::SceneNode* root_ = nullptr;
    Platform::SceneNode* core_ = nullptr;
    Platform::SceneNode* trail_ = nullptr;
};

TEST_F(VFXProjectileControllerTest, WithoutTheCurvesItFollowsTheLineAtTheSpeedCurvesShare) {
    // Eases in: half the time covers a quarter of the way.
    Fly({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    RunFrames(5, 0.1);
    EXPECT_NEAR(controller_->Progress(), 0.5f, 1e-5f);
    const float share = Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}}).Evaluate(0.5f);
    // At half time the curve gives 0.5 - 0.125 * 2 = 0.25, so the node stands near (2.5, 0.5, 0).
    EXPECT_NEAR(Position().x, 10.0f * share, 1e-4f);
    EXPECT_NEAR(Position().y, 2.0f * share, 1e-4f);
}

TEST_F(VFXProjectileControllerTest, TheShareStaysWithinTheLineWhateverTheCurveGives) {
    Fly({{0.0f, -1.0f, 0.0f, 0.0f}, {0.5f, -1.0f, 0.0f, 0.0f}, {0.6f, 3.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f, 0.0f}});
    RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    // At 0.2 s the curve gives -1, which is held at 0, the origin. Six more frames reach 0.8 s,
    // where it gives 3, held at 1, the target (10, 2, 0).
    RunFrames(6, 0.1);
    EXPECT_FLOAT_EQ(Position().x, 10.0f);
    EXPECT_FLOAT_EQ(Position().y, 2.0f);
}

TEST_F(VFXProjectileControllerTest, TheHitHidesTheCoreAndTheTrailAfterTheirLifetimes) {
    Fly({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    RunFrames(1, 0.1);
    ballistic_->RaiseClientHit();
    // 0.2 s after the hit is past the core's 0.1 s but short of the trail's 0.3 s. Three more
    // frames make 0.5 s and pass both.
    RunFrames(2, 0.1);
    EXPECT_FALSE(core_->ActiveSelf());
    EXPECT_TRUE(trail_->ActiveSelf());
    RunFrames(3, 0.1);
    EXPECT_FALSE(trail_->ActiveSelf());
}

TEST_F(VFXProjectileControllerTest, TheRandomFactorIsTheFlexibilityOrItsComplementUnlessFullyRandom) {
    for (int32_t i = 0; i < 20; ++i) {
        const float factor = VFXProjectileController::RandomFactor(false, 0.2f);
        // Both 0.2 and 1 - 0.2 = 0.8 are accepted on each draw, and the loop repeats because the
        // outcome is random.
        EXPECT_TRUE(factor == 0.2f || factor == 0.8f) << factor;
        const float free = VFXProjectileController::RandomFactor(true, 0.2f);
        EXPECT_GE(free, 0.0f);
        EXPECT_LE(free, 1.0f);
    }
}

}  // namespace Client::Tests
