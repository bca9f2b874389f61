// Special-attack views over scripted ability states: the claws ring and its casts, and the
// strict reading of the tracked state.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/RangeProjectile.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/util/F64Convert.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using Battle::PullClawsMachineState;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

class SpecialAttackViewsTest : public ElementsFixture {
protected:
    std::shared_ptr<Model::Configs::IConfigManager> Configs() const {
        return ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    }
    void RunUntil(float gameTime) {
        while (Platform::Time::GameTime() <= gameTime) RunFrames(1);
    }
    static bool Shown(const Platform::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
};

class ClawsTest : public SpecialAttackViewsTest {
protected:
    // A giant with the claws under "claws" and a claws radius of its own.
    PullClawsMachineState& Giant(float radius) {
        auto& configs = configs_.emplace_back(
            std::make_unique<Model::Configs::AbilityPullClawsConfig>(*Configs()->AbilityPullClawsTable()->Item(
                "ironClutch_pullClaws_1")));
        configs->SetClawsRadius(radius);
        unit_ = &Fighter();
        auto state = std::make_shared<PullClawsMachineState>(*unit_, *configs, ServiceLocator::Instance());
        unit_->SpecialAttackStateMachines.Add("claws", state);
        return *state;
    }

    std::shared_ptr<CursedGiantUltaEffectView> View() {
        auto& root = Engine().CreateNode("ClawsRoot");
        auto& mace = Engine().CreateNode("BigMace");
        auto& hit = Engine().Instantiate(*Template("Battle/Effects/VfxHitSpark"));
        auto& swing = Engine().Instantiate(*Template("Battle/Effects/VfxHitSpark"));
        return Element<CursedGiantUltaEffectView>([&](CursedGiantUltaEffectView& v) {
            v.trackedAbilityKey_ = "claws";
            v.clawsVfx_ = root.Handle();
            v.bigMaceVfx_ = mace.Handle();
            v.hitVfx_ = hit.GetComponent<LifetimeVFX>();
            v.swingHitVfx_ = swing.GetComponent<LifetimeVFX>();
            v.clawTemplate_ = Template("Battle/Effects/VfxClaw");
            v.hitVfxDelayPercent_ = 0.6f;
            v.swingHitVfxDelayPercent_ = 0.4f;
            v.bigMaceVfxDelayPercent_ = 0.2f;
        });
    }

    // Each claw's angle about the vertical, in degrees, in ring order.
    static std::vector<float> Angles(const CursedGiantUltaEffectView& view) {
        std::vector<float> angles;
        for (const auto& claw : view.Claws()) {
            const Vector3 p = claw->Node()->GetTransform().LocalPosition();
            angles.push_back(std::atan2(p.x, p.z) * 180.0f / 3.14159265f);
        }
        return angles;
    }

    Battle::Unit* unit_ = nullptr;
    std::vector<std::unique_ptr<Model::Configs::AbilityPullClawsConfig>> configs_;
};

TEST_F(ClawsTest, TheRingHoldsTwoNPlusOneClawsCentreFirstAtEqualArcs) {
    struct Case {
        float radius;
        std::vector<float> angles;
    };
    const std::vector<Case> cases{
        {3.0f, {0, 35, -35, 70, -70}},
        {1.5f, {0, 70, -70}},
        {1.4f, {0}},
        {6.0f, {0, 17.5f, -17.5f, 35, -35, 52.5f, -52.5f, 70, -70}},
        {4.5f, {0, 23.333f, -23.333f, 46.667f, -46.667f, 70, -70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Giant(c.radius);
        auto view = View();
        view->SetModel(*unit_);
        const auto angles = Angles(*view);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f) << i;
        for (const auto& claw : view->Claws()) {
            EXPECT_NEAR(claw->Node()->GetTransform().LocalPosition().Magnitude(), c.radius, 1e-4f);
        }
    }
}

TEST_F(ClawsTest, ARebindWithTheSameRadiusKeepsTheRingAndADisableRebuildsIt) {
    Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    const auto first = view->Claws();
    view->SetModel(*unit_);
    EXPECT_EQ(view->Claws(), first);
    view->SetEnabled(false);
    EXPECT_TRUE(view->Claws().empty());
    EXPECT_EQ(view->CurrentRadius(), 0.0f);
    view->SetEnabled(true);
    view->SetModel(*unit_);
    EXPECT_EQ(view->Claws().size(), 5u);
}

TEST_F(ClawsTest, ACastShowsTheRingFollowsTheClawsAndEndsThemAtTheHit) {
    auto& state = Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    auto* root = view->clawsVfx_.Get();
    auto* mace = view->bigMaceVfx_.Get();
    EXPECT_FALSE(Shown(root));
    state.StartPosition = F64Vec3(F64(2), F64::Zero, F64(4));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Start);
    EXPECT_TRUE(Shown(root));
    EXPECT_EQ(root->GetTransform().Position(), Vector3(2, 0, 4));
    for (const auto& claw : view->Claws()) EXPECT_TRUE(Shown(claw->startPart_.Get()));

    // The mace calls come at their shares of the swing, in their order, on the game clock.
    const float d = F64Convert::ToEngine(state.GetAttackDuration());
    ASSERT_GT(d, 0.0f);
    const float start = Platform::Time::GameTime();
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(100);  // paused: nothing fires
    EXPECT_FALSE(Shown(mace));
    Platform::Time::SetTimeScale(1.0f);
    RunUntil(start + d * 0.25f);
    EXPECT_TRUE(Shown(mace));
    EXPECT_FALSE(Shown(view->swingHitVfx_.lock()->Node()));
    RunUntil(start + d * 0.45f);
    EXPECT_FALSE(Shown(mace));
    EXPECT_TRUE(Shown(view->swingHitVfx_.lock()->Node()));
    EXPECT_FALSE(Shown(view->hitVfx_.lock()->Node()));
    RunUntil(start + d * 0.65f);
    EXPECT_TRUE(Shown(view->hitVfx_.lock()->Node()));

    // The projectile flies: the root moves the driver's share toward it each frame.
    state.Projectile = std::make_shared<Battle::RangeProjectile>();
    state.Projectile->Ballistic = std::make_shared<Battle::Ballistic>(F64Vec3(F64(10), F64::Zero, F64(4)));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Move);
    updater_->SetInterpolationValue(F64::Half);
    RunFrames(1);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(6, 0, 4));
    RunFrames(1);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(8, 0, 4));

    state.Projectile->Ballistic->ForceHitEvent();
    for (const auto& claw : view->Claws()) EXPECT_TRUE(Shown(claw->endPart_.Get()));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Damage);
    EXPECT_FALSE(Shown(root));
}

TEST_F(ClawsTest, DamageHidesTheRootWithoutAHit) {
    auto& state = Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    state.SetCurrentPhase(PullClawsMachineState::Phase::Start);
    state.SetCurrentPhase(PullClawsMachineState::Phase::Damage);
    EXPECT_FALSE(Shown(view->clawsVfx_.Get()));
}

TEST_F(SpecialAttackViewsTest, ATrackedStateOfAnotherTypeStopsTheBinding) {
    auto& unit = Fighter();
    unit.SpecialAttackStateMachines.Add("claws", unit.DefaultAttackState);
    auto view = Element<CursedGiantUltaEffectView>([](CursedGiantUltaEffectView& v) { v.trackedAbilityKey_ = "claws"; });
    EXPECT_THROW(view->SetModel(unit), Ember::InvalidCastException);
}

}  // namespace
}  // namespace Client::Tests
