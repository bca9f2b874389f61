/*
 * Requests effects from the service and checks where they are placed, when they end and which
 * instance comes back. An effect is taken from the pool of its template, hung under a shared root
 * node and returned when it completes. The pools and the root are reached through static calls, so
 * they outlive a single service object; the fixture therefore clears them, along with the service
 * bus and locator, before and after each test. Lifetimes are stepped through by running frames of
 * half a second.
 */
#include "client/battle/effects/VfxService.h"

#include <gtest/gtest.h>

#include <memory>

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class VfxServiceTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        VfxService::ClearPoolsForTests();
        ServiceBus::Instance().Wipe();
        ServiceLocator::Instance().Wipe();
        lifetime_->Name = "Lifetime";
        // The builder runs for each new copy, so what it sets on the component holds for all
        // copies of that template. Variants with another lifetime therefore get a template of
        // their own.
        lifetime_->Components.push_back([] { return std::make_shared<LifetimeVFX>(); });
        infinite_->Name = "Infinite";
        infinite_->Components.push_back([] { return std::make_shared<InfiniteVFX>(); });
    }
    void TearDown() override {
        ServiceBus::Instance().Wipe();
        ServiceLocator::Instance().Wipe();
        // Pools go before the base teardown, so their instances are released before the fixture
        // ends its own part.
        VfxService::ClearPoolsForTests();
        HeadlessEngineFixture::TearDown();
    }

    VfxService service_;
    std::shared_ptr<Platform::NodeTemplate> lifetime_ = std::make_shared<Platform::NodeTemplate>();
    std::shared_ptr<Platform::NodeTemplate> infinite_ = std::make_shared<Platform::NodeTemplate>();
};

TEST_F(VfxServiceTest, PlacesEffectsPlainOrAlignedToTheRoot) {
    auto& root = VfxService::EnsureVfxTransform();
    // The root is both moved and turned, so that a placement which wrongly includes either of them
    // gives visibly different numbers.
    root.GetTransform().SetPosition(Platform::Vector3(0.0f, 2.0f, 5.0f));
    const auto rootRotation = Platform::Quaternion::Euler(Platform::Vector3(0.0f, 90.0f, 0.0f));
    root.GetTransform().SetRotation(rootRotation);
    const auto given = Platform::Quaternion::Euler(Platform::Vector3(10.0f, 0.0f, 0.0f));

    auto plain = service_.CallForEffect(infinite_, Platform::Vector3(1.0f, 0.0f, 0.0f), given, false);
    EXPECT_EQ(plain->Node()->Parent(), &root);
    EXPECT_TRUE(plain->Node()->ActiveSelf());
    // Without alignment the given position is a world position: x is 1 and z is 0, although the
    // parent stands at z = 5.
    const auto p = plain->Node()->GetTransform().Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);

    auto aligned = service_.CallForEffect(infinite_, Platform::Vector3(1.0f, 0.0f, 0.0f), given, true);
    const auto a = aligned->Node()->GetTransform().Position();
    // Aligned means root position plus offset: (0 + 1, 2 + 0, 5 + 0) = (1, 2, 5).
    EXPECT_NEAR(a.x, 1.0f, 1e-5f);  // the root's rotation does not turn the offset
    EXPECT_NEAR(a.y, 2.0f, 1e-5f);
    EXPECT_NEAR(a.z, 5.0f, 1e-5f);
    const auto r = aligned->Node()->GetTransform().Rotation();
    // The order of the product counts, since quaternion products don't commute. The absolute dot
    // product of the two is 1 when they describe the same rotation, which also accepts a result
    // with all signs flipped.
    const auto expected = given * rootRotation;
    EXPECT_NEAR(std::abs(r.x * expected.x + r.y * expected.y + r.z * expected.z + r.w * expected.w), 1.0f, 1e-5f);
}

TEST_F(VfxServiceTest, RootIsRecreatedWhenDestroyed) {
    auto& first = VfxService::EnsureVfxTransform();
    Engine().Destroy(first);
    // The destruction is carried through before the root is asked for again, so a kept pointer to
    // the old node would show up as destroyed.
    Engine().EndFrame();
    auto& second = VfxService::EnsureVfxTransform();
    EXPECT_EQ(second.Name(), "VfxTransform");
    EXPECT_FALSE(second.IsDestroyed());
}

TEST_F(VfxServiceTest, CompletedEffectsReturnOnceAndAreReused) {
    auto effect = std::static_pointer_cast<LifetimeVFX>(service_.CallForEffect(lifetime_));
    effect->CallOnComplete();
    EXPECT_FALSE(effect->Node()->ActiveSelf());
    effect->CallOnComplete();  // already free: nothing happens
    // If the second completion had put the effect into the pool twice, both requests here would
    // get the same instance. The first must reuse it and the second must not.
    auto again = service_.CallForEffect(lifetime_);
    EXPECT_EQ(again, effect);
    EXPECT_NE(service_.CallForEffect(lifetime_), effect);
}

TEST_F(VfxServiceTest, AnEngineThatWentTakesItsPoolsAlongAndTheNextStartsFresh) {
    // Held weakly, so the test itself doesn't keep the instance or the engine alive and their
    // expiry says something about the pools.
    const std::weak_ptr<AbstractVFX> first = service_.CallForEffect(lifetime_);
    const std::weak_ptr<Platform::HeadlessEngine> firstEngine = engine_;
    InstallEngine(EngineSettings());  // a second run in the same process
    // Pools that kept the old engine alive would make the rest of the test meaningless, so it
    // stops here in that case.
    ASSERT_TRUE(firstEngine.expired());
    VfxService::ResetPools();  // under ASan, releasing the old engine's instances fails here
    EXPECT_TRUE(first.expired()) << "the old engine's pool is gone with its instances";
    const auto next = service_.CallForEffect(lifetime_);
    ASSERT_NE(next->Node(), nullptr);
    EXPECT_TRUE(next->Node()->ActiveSelf());
    EXPECT_EQ(next->Node()->Parent(), &VfxService::EnsureVfxTransform());
}

TEST_F(VfxServiceTest, LifetimeVariantsOnScaledGameTime) {
    // Lifetime 0: no new end time, so a new instance completes at once.
    auto zero = std::make_shared<Platform::NodeTemplate>();
    zero->Name = "Zero";
    zero->Components.push_back([] {
        auto vfx = std::make_shared<LifetimeVFX>();
        vfx->SetLifetime(0.0f);
        return vfx;
    });
    auto never = std::make_shared<Platform::NodeTemplate>();
    never->Name = "Never";
    never->Components.push_back([] {
        auto vfx = std::make_shared<LifetimeVFX>();
        vfx->SetLifetime(-1.0f);
        return vfx;
    });
    auto z = service_.CallForEffect(zero);
    auto n = service_.CallForEffect(never);
    // At half a second a frame, the zero lifetime is over after one frame. The 3 s one is still
    // shown then and is gone after seven frames, 3.5 s. The negative one never ends and is still
    // active after 53.5 s.
    auto l = service_.CallForEffect(lifetime_);  // 3 s
    RunFrames(1, 0.5);
    EXPECT_FALSE(z->Node()->ActiveSelf());
    EXPECT_TRUE(l->Node()->ActiveSelf());
    RunFrames(6, 0.5);
    EXPECT_FALSE(l->Node()->ActiveSelf());
    RunFrames(100, 0.5);
    EXPECT_TRUE(n->Node()->ActiveSelf());
}

TEST_F(VfxServiceTest, TrailVariantHidesItsBaseBeforeTheEnd) {
    auto trail = std::make_shared<Platform::NodeTemplate>();
    trail->Name = "Trail";
    trail->Components.push_back([] {
        auto vfx = std::make_shared<ObjectWithTrailVFX>();
        vfx->SetTrailTime(1.0f);
        return vfx;
    });
    Platform::NodeTemplate base;
    base.Name = "Base";
    trail->Children.push_back(base);
    auto effect = std::static_pointer_cast<ObjectWithTrailVFX>(service_.CallForEffect(trail));
    Platform::SceneNode* baseNode = effect->Node()->Children().front().get();
    // The list needs the handle of this copy's own child, which exists only once the effect has
    // been created. Restart then begins the run anew with the list filled.
    effect->Base.push_back(baseNode->Handle());
    effect->Restart();
    // The base goes one trail time before the end, at 3 - 1 = 2 s. It is still shown at 2.0 s and
    // hidden at 2.5 s, while the node stays active for the trail until after 3 s.
    RunFrames(4, 0.5);  // 2 s of 3
    EXPECT_TRUE(baseNode->ActiveSelf());
    RunFrames(1, 0.5);
    EXPECT_FALSE(baseNode->ActiveSelf());
    EXPECT_TRUE(effect->Node()->ActiveSelf());
    RunFrames(2, 0.5);
    EXPECT_FALSE(effect->Node()->ActiveSelf());
}

}  // namespace
}  // namespace Client::Tests
