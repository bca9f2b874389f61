// The water puddle's lift of the units it hits, over real unit views, and the sleep area that
// returns itself to its pool once its state has no centres.

#include "client/battle/views/UnitEffectComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ElementsFixture.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/world/BusEvents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitView.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilitySleepConfig.h"

namespace Client::Tests {
namespace {

// Runs the puddle against real views; Height and the frame counts below use steps of 0.02 s.
class UnitEffectComponentsTest : public ElementsFixture {
protected:
    std::shared_ptr<WaterMagePuddleVFX> Puddle(float hitDuration) {
        auto& node = Engine().CreateNode("Puddle");
        auto& hit = Engine().CreateNode("Hit");
        Engine().SetParent(hit, &node, false);
        auto puddle = std::make_shared<WaterMagePuddleVFX>();
        // The handle is set before the component joins its node, as Initialize already switches
        // the hit object off.
        puddle->hitObject_ = hit.Handle();
        Engine().AddComponent(node, puddle);
        puddle->SetLifetime(-1.0f);
        puddle->SetHitDuration(hitDuration);
        puddle->Initialize();
        return puddle;
    }
    // The lift is applied to the animator's node, so its local height is measured and the view's
    // own position is left out.
    static float Height(const UnitView& view) { return view.Animator()->Node()->GetTransform().LocalPosition().y; }
};

// The lift has three parts within a hit of 3 s: up to 7 by 0.52 s, held at 2.28 s, on the way down
// at 2.48 s and back on the ground just after 3 s. The descent therefore ends with the hit instead
// of starting there.
TEST_F(UnitEffectComponentsTest, AHitLiftsSevenMetresAndSetsDownByTheEndOfTheHit) {
    auto& unit = Fighter();
    UnitView& view = ViewOf(unit);
    ASSERT_FLOAT_EQ(Height(view), 0.0f);
    auto puddle = Puddle(3.0f);
    EXPECT_FALSE(puddle->hitObject_.Get()->ActiveSelf());
    puddle->StartHit({&unit});
    EXPECT_TRUE(puddle->hitObject_.Get()->ActiveSelf());
    RunFrames(26);  // 0.52 s
    EXPECT_NEAR(Height(view), 7.0f, 1e-4f);
    RunFrames(88);  // 2.28 s
    EXPECT_NEAR(Height(view), 7.0f, 1e-4f);
    RunFrames(10);  // 2.48 s
    EXPECT_LT(Height(view), 7.0f);
    EXPECT_GT(Height(view), 0.0f);
    RunFrames(27);  // 3.02 s
    EXPECT_NEAR(Height(view), 0.0f, 1e-4f);
}

// After 0.8 s the unit is up. Disabling the puddle must put it down within the call, as no frame
// is run before the check, and drop its tween; otherwise the unit would stay in the air.
TEST_F(UnitEffectComponentsTest, ADisabledPuddleSetsItsUnitsDownAtOnce) {
    auto& unit = Fighter();
    UnitView& view = ViewOf(unit);
    auto puddle = Puddle(3.0f);
    puddle->StartHit({&unit});
    RunFrames(40);
    ASSERT_GT(Height(view), 6.0f);
    Engine().SetActive(*puddle->Node(), false);
    EXPECT_NEAR(Height(view), 0.0f, 1e-4f);
    EXPECT_EQ(puddle->TweenOf(unit), nullptr);
}

TEST_F(UnitEffectComponentsTest, ANewViewMidLiftKeepsMovingAndTheOldOneGoesBack) {
    auto& unit = Fighter();
    UnitView& first = ViewOf(unit);
    auto puddle = Puddle(3.0f);
    puddle->StartHit({&unit});
    RunFrames(10);  // rising
    const float midway = Height(first);
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 7.0f);

    // The new view starts without the lift; it takes over the height when the event below is
    // published.
    UnitView& second = ViewOf(unit);  // the unit's view is replaced
    ASSERT_NE(&second, &first);
    // Handling the event moves the current height to the new view and resets the old one, without
    // waiting for a frame.
    ServiceBus::Instance().Publish(BusEvents::Abilities::EventUnitViewChanged(&unit, std::string("other")));
    EXPECT_NEAR(Height(first), 0.0f, 1e-4f);
    EXPECT_NEAR(Height(second), midway, 1e-4f);
    // 0.6 s after the hit the rise is complete on the new view, while the old one no longer
    // follows the tween.
    RunFrames(20);
    EXPECT_NEAR(Height(second), 7.0f, 1e-4f);
    EXPECT_NEAR(Height(first), 0.0f, 1e-4f);
    // A unit without a record changes nothing.
    auto& other = Fighter();
    ViewOf(other);
    ServiceBus::Instance().Publish(BusEvents::Abilities::EventUnitViewChanged(&other, std::nullopt));
    EXPECT_NEAR(Height(second), 7.0f, 1e-4f);
}

// The area watches the state it was given by address, so emptying the list of centres is enough to
// end it; nothing calls the area directly.
TEST_F(UnitEffectComponentsTest, ASleepAreaGoesBackToItsPoolInTheFirstFrameWithoutCentres) {
    auto& unit = Fighter();
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    Battle::SleepMachineState state(unit, *configs->AbilitySleepTable()->Item("dreamWeaver_sleep"),
                                    ServiceLocator::Instance());
    // One centre is present before the area is initialized, as an empty list would send it back in
    // its first frame.
    state.SleepAreaCenters.push_back(FixMath::F64Vec3::Zero());

    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = "SleepArea";
    original->Components.push_back([] { return std::make_shared<SleepAttackVFX>(); });
    LifetimePool2* pool = LifetimePool2::Instance();
    pool->AddPool<SleepAttackVFX>(original, 1);
    auto area = pool->GetInstance<SleepAttackVFX>(*original, Platform::Vector3(), Platform::Quaternion::Identity());
    area->SetLifetime(-1.0f);
    area->Initialize(&state, original);
    // While a centre exists, running frames must not return the area.
    RunFrames(3);
    EXPECT_TRUE(area->Node()->ActiveSelf());
    state.SleepAreaCenters.clear();
    RunFrames(1);
    EXPECT_FALSE(area->Node()->ActiveSelf());
    // Taken again, it is the same instance.
    EXPECT_EQ(pool->GetInstance<SleepAttackVFX>(*original, Platform::Vector3(), Platform::Quaternion::Identity()), area);
}

}  // namespace
}  // namespace Client::Tests
