// The kraken record through the client with the kraken lair's scene (from the locations
// bundle) attached, with and without the unit views: the scene follows the fight (the tentacle
// reaches and carries the views it grabs, the cannon's projectile flies) and every step still
// hashes as the headless one.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/AnimationEventsReceiver.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/locations/KrakenCannon.h"
#include "client/battle/locations/KrakenController.h"
#include "client/battle/locations/KrakenUnitViews.h"
#include "client/battle/locations/TentacleController.h"
#include "client/core/ServiceBus.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceStore.h"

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

    // The kraken lair's template from the locations bundle, its kraken scene among its nodes.
    void AttachKrakenScene() {
        Platform::RegisterPlatformSceneComponentTypes();
        RegisterLocationTypes();
        RegisterEffectTypes();  // the summons' ground shake
        Platform::ResourceStore bundle(EMBER_SOURCE_DIR "/data/bundles/locations");
        auto lair = std::dynamic_pointer_cast<const Platform::NodeTemplate>(bundle.Load("mirekrakenlair"));
        ASSERT_NE(lair, nullptr);
        auto& root = Engine().Instantiate(*lair);
        tentacle_ = Find(root, "Tentacle")->GetComponent<TentacleController>();
        projectile_ = Find(root, "Projectile")->GetComponent<FXCannonProjectile>();
        kraken_ = Find(root, "Kraken")->GetComponent<KrakenController>();
        ASSERT_NE(tentacle_, nullptr);
        ASSERT_NE(projectile_, nullptr);
        ASSERT_NE(kraken_, nullptr);
        receiver_ = Find(root, "Kraken")->GetComponent<AnimationEventsReceiver>();
        ASSERT_NE(receiver_, nullptr);
        ASSERT_EQ(receiver_->shakingSettings_.size(), 2u);
        EXPECT_EQ(receiver_->shakingSettings_[0].Key, "RestartTentacles");
        ASSERT_EQ(receiver_->shakingSettings_[0].GOsForActivate.size(), 1u);
        EXPECT_EQ(receiver_->GetObject(receiver_->shakingSettings_[0].GOsForActivate[0])->Name(), "Reach");
        ASSERT_EQ(kraken_->AnimationEventsReceivers.size(), 1u);
        EXPECT_EQ(kraken_->AnimationEventsReceivers[0].lock(), receiver_);
    }

    static Platform::SceneNode* Find(Platform::SceneNode& node, const std::string& name) {
        if (node.Name() == name) return &node;
        for (const auto& child : node.Children()) {
            if (auto* found = Find(*child, name)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<IKrakenUnitViews> previousViews_;
    std::shared_ptr<TentacleController> tentacle_;
    std::shared_ptr<FXCannonProjectile> projectile_;
    std::shared_ptr<KrakenController> kraken_;
    std::shared_ptr<AnimationEventsReceiver> receiver_;
};

TEST_F(KrakenSceneHashTest, TheKrakenRecordWithItsSceneAttachedHashesAsTheHeadlessOneStepByStep) {
    AttachKrakenScene();
    bool reached = false;
    bool fired = false;
    const auto watch = Engine().AddFrameHook(Platform::FrameStep::BeforeRender, [&] {
        reached = reached || tentacle_->IsInProgress();
        fired = fired || projectile_->IsMoving();
    });
    // The scene without its door to the views, as in a battle played with no views.
    const HashRun run = BattleHashHarness::Play("boss_mire_kraken", {0.02}, 1, 6000,
                                                [](int32_t) { IKrakenUnitViews::Install(nullptr); });
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_TRUE(reached) << "the tentacle followed the model's reach";
    EXPECT_TRUE(fired) << "the cannon's shot flew";
    EXPECT_TRUE(tentacle_->GrabbedUnitViews().empty()) << "no views attached, none taken";
    EXPECT_NE(kraken_->BossUnit(), nullptr) << "the boss was recognised";
}

// The view service puts its views behind the scene's door, so the tentacle takes and releases
// real views; releasing them reaches the client bus only, and the model never hears of it.
TEST_F(KrakenSceneHashTest, TheTentacleCarriesRealViewsAndTheBattleStillHashesAsHeadless) {
    AttachKrakenScene();
    std::size_t mostGrabbed = 0;
    std::size_t mostEaten = 0;
    bool viewsInstalled = false;
    const auto watch = Engine().AddFrameHook(Platform::FrameStep::BeforeRender, [&] {
        viewsInstalled = viewsInstalled || IKrakenUnitViews::Current() != nullptr;
        mostGrabbed = std::max(mostGrabbed, tentacle_->GrabbedUnitViews().size());
        mostEaten = std::max(mostEaten, tentacle_->EatenUnitViews().size());
    });
    struct Released {
        Released() { ServiceBus::Instance().Subscribe<Battle::EventUnitReturnedToNavMesh>(this, &Released::On); }
        ~Released() { ServiceBus::Instance().Unsubscribe<Battle::EventUnitReturnedToNavMesh>(this, &Released::On); }
        void On(Battle::EventUnitReturnedToNavMesh&) { ++count; }
        int32_t count = 0;
    } released;
    const HashRun run = BattleHashHarness::Play("boss_mire_kraken", {0.02}, 1, 6000);
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_TRUE(viewsInstalled);
    EXPECT_GT(mostGrabbed + mostEaten, 0u) << "the tentacle took views";
    EXPECT_GT(released.count, 0) << "and gave some back";
    EXPECT_EQ(IKrakenUnitViews::Current(), nullptr) << "the view service took its door away with it";
}

// The abyss kraken's flurry under the tentacles view: each cast tells the lair's scene to play
// its tentacles, and the battle still hashes as headless.
TEST_F(KrakenSceneHashTest, TheFlurrysViewTellsTheSceneToPlayItsTentaclesOnEveryCast) {
    AttachKrakenScene();
    struct Told {
        Told() { ServiceBus::Instance().Subscribe<BusEvents::Abilities::Kraken::EventKrakenTentacles>(this, &Told::On); }
        ~Told() { ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::Kraken::EventKrakenTentacles>(this, &Told::On); }
        void On(BusEvents::Abilities::Kraken::EventKrakenTentacles&) { ++count; }
        int32_t count = 0;
    } told;
    const HashRun run = BattleHashHarness::Play("boss_abyss_kraken", {0.02}, 1, 6000);
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    EXPECT_GT(told.count, 0) << "the flurry's casts reached the scene";
    // The model's own notices of overlapping control effects are no view's failure.
    std::vector<std::string> errors = ErrorLines();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected "); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests
