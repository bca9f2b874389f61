// The coin burst, the stretching puddle and the rotation copy over a headless engine.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "client/battle/effects/CoinThrowController.h"
#include "client/battle/effects/PuddleVfx.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Particles.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Builds the scene around the coin controller and fills in its settings, but leaves the controller
// off any node. A test sets the burst count first and then calls Attach, so the controller enters
// the engine fully configured.
class CoinThrowTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        coin_->Name = "Coin";
        coin_->Components.push_back([] { return std::make_shared<CoinThrowElement>(); });
        // The throw shows up as velocity and spin on this body, which the burst test reads back.
        coin_->Components.push_back([] { return std::make_shared<Platform::Rigidbody>(); });
        auto& root = Engine().CreateNode("Root");
        auto& spawn = Engine().CreateNode("Spawn");
        spawn.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        auto& target = Engine().CreateNode("Target");
        target.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        shown_ = &Engine().CreateNode("Shown");
        // Starts hidden, since its becoming active is the sign that the whole burst is over.
        Engine().SetActive(*shown_, false);
        controller_ = std::make_shared<CoinThrowController>();
        controller_->template_ = coin_;
        controller_->root_ = root.Handle();
        controller_->spawnPoint_ = spawn.Handle();
        controller_->targetPoint_ = target.Handle();
        controller_->objectToActivate_ = shown_->Handle();
        controller_->forceAmountMin_ = 2.0f;
        controller_->forceAmountMax_ = 4.0f;
        // Equal limits leave no random spread, so the spin can be checked as exactly 1, while the
        // force may fall anywhere from 2 to 4.
        controller_->torqueAmountMin_ = 1.0f;
        controller_->torqueAmountMax_ = 1.0f;
        // Delay and flight add up to 0.8 s, the mark around which the frame counts in the tests
        // are chosen.
        controller_->timeDelay_ = 0.5f;
        controller_->animationTime_ = 0.3f;
        controller_->randomSphereRadius_ = 0.5f;
        root_ = &root;
    }

    void Attach() {
        auto& node = Engine().CreateNode("Coins");
        Engine().AddComponent(node, controller_);
    }

    // Thrown coins become children of the root. The pointers are not owned here and hold only
    // while those nodes live; landed coins are switched off but stay in place, so a list taken
    // before the flight can still be read after it.
    std::vector<Platform::SceneNode*> Coins() const {
        std::vector<Platform::SceneNode*> coins;
        for (const auto& child : root_->Children()) coins.push_back(child.get());
        return coins;
    }

    std::shared_ptr<Platform::NodeTemplate> coin_ = std::make_shared<Platform::NodeTemplate>();
    std::shared_ptr<CoinThrowController> controller_;
    Platform::SceneNode* root_ = nullptr;
    Platform::SceneNode* shown_ = nullptr;
};

TEST_F(CoinThrowTest, ABurstThrowsEachCoinAndFliesItToTheTargetOnRealTime) {
    controller_->burstCount_ = 3;
    Attach();
    controller_->ThrowCoins();
    // Real time runs the flight even with the game paused.
    Platform::Time::SetTimeScale(0.0f);
    const auto coins = Coins();
    ASSERT_EQ(coins.size(), 3U);
    EXPECT_EQ(controller_->CoinsOut(), 3);
    for (auto* coin : coins) {
        EXPECT_TRUE(coin->ActiveSelf());
        auto body = coin->GetComponent<Platform::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // The small margin absorbs float rounding, as the length is computed again from the
        // velocity's parts.
        EXPECT_GE(body->Velocity().Magnitude(), 2.0f - 1e-4f);
        EXPECT_LE(body->Velocity().Magnitude(), 4.0f + 1e-4f);
        EXPECT_NEAR(body->AngularVelocity().Magnitude(), 1.0f, 1e-4f);
        auto element = coin->GetComponent<CoinThrowElement>();
        EXPECT_GE(element->WaitTs(), 0.0f);
    }
    RunFrames(20, 0.02);  // 0.4 s: still waiting
    EXPECT_EQ(controller_->CoinsOut(), 3);
    EXPECT_FALSE(shown_->ActiveSelf());
    // Seventy frames in all make 1.4 s, well past the 0.8 s that delay and flight need, so no coin
    // may still be out.
    RunFrames(50, 0.02);  // past delay and flight
    EXPECT_EQ(controller_->CoinsOut(), 0);
    EXPECT_TRUE(shown_->ActiveSelf());
    for (auto* coin : coins) {
        EXPECT_FALSE(coin->ActiveSelf());
        // A coin lands somewhere in the random sphere around the target and not on its centre, so
        // the distance may be up to the radius of 0.5.
        EXPECT_LE(Platform::Vector3::Distance(coin->GetTransform().Position(), {10.0f, 0.0f, 0.0f}), 0.5f + 1e-3f);
    }
    Platform::Time::SetTimeScale(1.0f);
}

TEST_F(CoinThrowTest, AnEmptyBurstStillShowsTheObjectAfterDelayAndFlight) {
    controller_->burstCount_ = 0;
    Attach();
    EXPECT_NO_THROW(controller_->ThrowCoins());
    // With no coin there is no landing to trigger the end, so the controller must time it by
    // itself: nothing at 0.7 s, shown by 0.9 s, on either side of 0.8 s.
    RunFrames(35, 0.02);  // 0.7 s
    EXPECT_FALSE(shown_->ActiveSelf());
    RunFrames(10, 0.02);
    EXPECT_TRUE(shown_->ActiveSelf());
    EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinThrowTest, AFlyingCoinIgnoresFramesUntilArmedAgain) {
    auto& node = Engine().CreateNode("Lone");
    auto element = std::make_shared<CoinThrowElement>();
    Engine().AddComponent(node, element);
    int calls = 0;
    // No delay, an empty target handle and a flight of 0.1 s: the element must run its course
    // without a target to look up.
    element->SetContent(0.0f, [&] { ++calls; }, Platform::NodeHandle(), 0.0f, 0.1f, std::nullopt);
    RunFrames(1, 0.02);
    // The value -1 marks a wait that is over. It is reached after the first frame, while the
    // flight still runs, and must keep later frames from starting a second flight.
    EXPECT_EQ(element->WaitTs(), -1.0f);
    RunFrames(20, 0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(element->WaitTs(), -1.0f);
    // Arming the same element again starts a new round, so the count goes from 1 to 2 and not
    // further.
    element->SetContent(0.0f, [&] { ++calls; }, Platform::NodeHandle(), 0.0f, 0.1f, std::nullopt);
    RunFrames(20, 0.02);
    EXPECT_EQ(calls, 2);
}

class PuddleVfxTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(PuddleVfxTest, ParticleTimingFollowsTheDurationLastApplied) {
    auto& root = Engine().CreateNode("Puddle");
    // Hidden during the setup, because the duration is applied when the node is shown; otherwise
    // adding the puddle would apply it before the test has set it.
    Engine().SetActive(root, false);
    auto& child = Engine().CreateNode("Drops");
    Engine().SetParent(child, &root);
    auto timed = std::make_shared<Platform::ParticleSystem>();
    auto ranged = std::make_shared<Platform::ParticleSystem>();
    auto untouched = std::make_shared<Platform::ParticleSystem>();
    Engine().AddComponent(child, timed);
    Engine().AddComponent(child, ranged);
    Engine().AddComponent(child, untouched);
    timed->SetDuration(5.0f);
    timed->SetStartLifetime(2.0f);
    ranged->SetStartLifetimeRange(1.0f, 4.0f);
    untouched->SetDuration(5.0f);
    auto puddle = std::make_shared<PuddleVfx>();
    puddle->defaultDuration_ = 5.0f;
    puddle->particlesChangeDuration_ = {timed};
    // One system is in both lists, one only in the lifetime list and one in neither, so each
    // adjustment can be seen apart from the other.
    puddle->particlesChangeStartLifetime_ = {timed, ranged};
    Engine().AddComponent(root, puddle);

    // The change is 8 - 5 = 3 seconds, added to the lifetimes: 2 becomes 5, and the range 1 to 4
    // becomes 4 to 7. The listed duration becomes 8 itself.
    puddle->Duration = 8.0f;
    Engine().SetActive(root, true);
    EXPECT_FLOAT_EQ(timed->Duration(), 8.0f);
    EXPECT_FLOAT_EQ(timed->StartLifetime(), 5.0f);
    // A single lifetime must stay a single value and not turn into a range when it is shifted.
    EXPECT_FALSE(timed->HasStartLifetimeRange());
    EXPECT_FLOAT_EQ(ranged->StartLifetime(), 4.0f);
    EXPECT_FLOAT_EQ(ranged->StartLifetimeMax(), 7.0f);
    EXPECT_FLOAT_EQ(untouched->Duration(), 5.0f);
    EXPECT_TRUE(timed->IsEmitting());
    // Being in neither list leaves the timing alone, but the system still plays with the rest.
    EXPECT_TRUE(untouched->IsEmitting());

    // Shown again unchanged: nothing moves; then shorter, from the last applied.
    Engine().SetActive(root, false);
    Engine().SetActive(root, true);
    EXPECT_FLOAT_EQ(timed->Duration(), 8.0f);
    Engine().SetActive(root, false);
    // The difference is now taken from the 8 applied last, so it is -2: 5 becomes 3 and the upper
    // limit 7 becomes 5. Measured from the default of 5 it would be +1 and the lifetimes would
    // grow.
    puddle->Duration = 6.0f;
    Engine().SetActive(root, true);
    EXPECT_FLOAT_EQ(timed->Duration(), 6.0f);
    EXPECT_FLOAT_EQ(timed->StartLifetime(), 3.0f);
    EXPECT_FLOAT_EQ(ranged->StartLifetimeMax(), 5.0f);
    EXPECT_FLOAT_EQ(puddle->CurrentDuration(), 6.0f);
}

TEST_F(PuddleVfxTest, RotationOverriderCopiesTheLocalRotationWhenShown) {
    auto& source = Engine().CreateNode("Source");
    source.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& node = Engine().CreateNode("Copy");
    Engine().SetActive(node, false);
    auto overrider = std::make_shared<RotationOverrider>();
    overrider->overrideTo_ = source.Handle();
    Engine().AddComponent(node, overrider);
    Engine().SetActive(node, true);
    EXPECT_NEAR(node.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    // Turning the source while the copy is shown changes nothing; the copy keeps 90 degrees until
    // it is hidden and shown again, and then takes 30.
    source.GetTransform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    EXPECT_NEAR(node.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    Engine().SetActive(node, false);
    Engine().SetActive(node, true);
    EXPECT_NEAR(node.GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace Client::Tests
