// The kraken record through the client with the kraken location's scene components attached
// and no unit views: the scene follows the fight (the tentacle reaches, the cannon's projectile
// flies) and every step still hashes as the headless one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "client/battle/locations/AnimationEventsReceiver.h"
#include "client/battle/locations/KrakenCannon.h"
#include "client/battle/locations/KrakenController.h"
#include "client/battle/locations/KrakenUnitViews.h"
#include "client/battle/locations/TentacleController.h"
#include "platform/anim/Rig.h"
#include "platform/physics/Collider.h"

namespace Client::Tests {
namespace {

class KrakenSceneHashTest : public HashTestFixture {
protected:
    void SetUp() override {
        HashTestFixture::SetUp();
        previousViews_ = IKrakenUnitViews::Install(nullptr);
    }
    void TearDown() override {
        IKrakenUnitViews::Install(previousViews_);
        HashTestFixture::TearDown();
    }

    Platform::SceneNode& Child(Platform::SceneNode& parent, const std::string& name) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent, false);
        return node;
    }

    // The kraken lair's scene parts, as the location's scene holds them.
    void AttachKrakenScene() {
        auto& scene = Engine().CreateNode("KrakenScene");
        auto& tentacleNode = Child(scene, "Tentacle");
        tentacle_ = std::make_shared<TentacleController>();
        tentacle_->targetTransform = Child(tentacleNode, "Target").Handle();
        tentacle_->jawsTransform = Child(tentacleNode, "Jaws").Handle();
        tentacle_->tentacleTransform = Child(tentacleNode, "Root").Handle();
        tentacle_->tentacleTip = Child(tentacleNode, "Tip").Handle();
        auto rig = std::make_shared<Platform::Rig>();
        Engine().AddComponent(Child(tentacleNode, "Rig"), rig);
        tentacle_->rig = rig;
        Engine().AddComponent(tentacleNode, tentacle_);

        auto& views = Child(scene, "Tentacles");
        auto sceneView = std::make_shared<KrakenTentaclesSceneView>();
        sceneView->tentaclesObject_ = Child(views, "Reach").Handle();
        sceneView->dropTentacleObject_ = Child(views, "Drop").Handle();
        sceneView->tentacleController_ = tentacle_;
        Engine().AddComponent(views, sceneView);

        auto& cannonNode = Child(scene, "Cannon");
        projectile_ = std::make_shared<FXCannonProjectile>();
        Engine().AddComponent(Child(cannonNode, "Projectile"), projectile_);
        auto cannon = std::make_shared<KrakenCannon>();
        cannon->projectile_ = projectile_;
        Engine().AddComponent(cannonNode, cannon);

        auto& krakenNode = Child(scene, "Kraken");
        auto receiver = std::make_shared<AnimationEventsReceiver>();
        Engine().AddComponent(Child(krakenNode, "Receiver"), receiver);
        kraken_ = std::make_shared<KrakenController>();
        kraken_->AnimationEventsReceivers = {receiver};
        Engine().AddComponent(krakenNode, kraken_);
    }

    std::shared_ptr<IKrakenUnitViews> previousViews_;
    std::shared_ptr<TentacleController> tentacle_;
    std::shared_ptr<FXCannonProjectile> projectile_;
    std::shared_ptr<KrakenController> kraken_;
};

TEST_F(KrakenSceneHashTest, TheKrakenRecordWithItsSceneAttachedHashesAsTheHeadlessOneStepByStep) {
    AttachKrakenScene();
    bool reached = false;
    bool fired = false;
    const auto watch = Engine().AddFrameHook(Platform::FrameStep::BeforeRender, [&] {
        reached = reached || tentacle_->IsInProgress();
        fired = fired || projectile_->IsMoving();
    });
    const HashRun run = BattleHashHarness::Play("boss_mire_kraken", {0.02}, 1, 6000);
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_TRUE(reached) << "the tentacle followed the model's reach";
    EXPECT_TRUE(fired) << "the cannon's shot flew";
    EXPECT_TRUE(tentacle_->GrabbedUnitViews().empty()) << "no views attached, none taken";
}

}  // namespace
}  // namespace Client::Tests
