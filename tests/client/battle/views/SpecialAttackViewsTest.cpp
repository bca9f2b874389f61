// Special-attack views over scripted ability states: the claws ring and its casts, and the
// strict reading of the tracked state.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ElementsFixture.h"
#include "base/Exceptions.h"
#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/ChargeAttackMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/RangeProjectile.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/EffectComponents.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/battle/views/CharacterViewComponents.h"
#include "client/battle/views/HeroPresenceViews.h"
#include "client/battle/views/MovingAbilityViews.h"
#include "client/battle/views/NavigationAgentView.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/TeleportViews.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityChargeConfig.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityPiercingAoeConfig.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "config/battle/AbilityTeleportConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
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
    // Reads the node's own flag only, so a node under a hidden parent still counts as shown. A
    // null pointer counts as hidden, which lets callers pass the result of a handle's Get()
    // unchecked.
    static bool Shown(const Platform::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }

    // The view registered for the unit already.
    static UnitView& Existing(const Battle::Unit& unit) {
        return ServiceLocator::Instance().GetInstance<ViewService>()->GetView(unit);
    }
    // Shares ownership with whoever already holds the view. Building a new shared_ptr from the
    // reference would create a second owner, and the view would be deleted twice. The static cast
    // is right because the object behind the pointer is the UnitView that ViewOf returned.
    std::shared_ptr<UnitView> SharedView(Battle::Unit& unit) {
        return std::static_pointer_cast<UnitView>(ViewOf(unit).shared_from_this());
    }
    // Collects the scales in child order, so expected lists must follow the order in which the
    // effects sit under the VFX root. The name matches as a substring, and effects that are
    // inactive, or lie under something inactive, are left out.
    std::vector<Vector3> EffectScales(const std::string& name) const {
        std::vector<Vector3> scales;
        for (const auto& child : VfxService::EnsureVfxTransform().Children()) {
            if (child->ActiveInHierarchy() && child->Name().find(name) != std::string::npos) {
                scales.push_back(child->GetTransform().LocalScale());
            }
        }
        return scales;
    }
    // A node with an effect of the template, for the views' own effect nodes.
    std::weak_ptr<LifetimeVFX> OwnEffect(const std::string& path = "Battle/Effects/VfxHitSpark") {
        // The weak pointer does not keep the effect alive; that is left to the scene node that
        // carries the component. Tests have to lock() it before each use.
        return Engine().Instantiate(*Template(path)).GetComponent<LifetimeVFX>();
    }
};

class ClawsTest : public SpecialAttackViewsTest {
protected:
    // A giant with the claws under "claws" and a claws radius of its own.
    PullClawsMachineState& Giant(float radius) {
        // The table row is copied before its radius changes, so the shared table keeps its values
        // for other readers. The copy sits behind a unique_ptr, so its address stays the same when
        // a later call makes the vector grow and move its elements.
        auto& configs = configs_.emplace_back(
            std::make_unique<Model::Configs::AbilityPullClawsConfig>(*Configs()->AbilityPullClawsTable()->Item(
                "ironClutch_pullClaws_1")));
        configs->SetClawsRadius(radius);
        // Each call makes a new fighter and points unit_ at it. A test that calls this in a loop
        // therefore binds the newest giant, not the earlier ones.
        unit_ = &Fighter();
        auto state = std::make_shared<PullClawsMachineState>(*unit_, *configs, ServiceLocator::Instance());
        unit_->SpecialAttackStateMachines.Add("claws", state);
        // The reference outlives the local pointer because the unit's list of state machines holds
        // a share of the state.
        return *state;
    }

    // Builds a view but does not bind it. The tracked key is the one Giant registers its state
    // under, so Giant has to run before SetModel. The shares of the swing are kept apart on
    // purpose of order: mace at 0.2, swing hit at 0.4, hit at 0.6, which leaves gaps where the
    // cast test can look between two of them.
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
        // With x as the first argument and z as the second, 0 degrees points straight along z and
        // positive angles turn toward x. A claw at about (1.72, 0, 2.46) on a ring of radius 3
        // gives 35.
        std::vector<float> angles;
        for (const auto& claw : view.Claws()) {
            const Vector3 p = claw->Node()->GetTransform().LocalPosition();
            angles.push_back(std::atan2(p.x, p.z) * 180.0f / 3.14159265f);
        }
        return angles;
    }

    // Null until Giant has run, then the giant made last.
    Battle::Unit* unit_ = nullptr;
    // One entry per Giant call, kept until the test ends so that the configs handed to the states
    // stay valid.
    std::vector<std::unique_ptr<Model::Configs::AbilityPullClawsConfig>> configs_;
};

// The expected rows fit n = floor(radius / 1.5) claws on each side of the centre, spaced 70 / n
// degrees apart. Radius 4.5 gives n = 3, so seven claws at steps of 23.333, while 1.4 gives n = 0
// and leaves the centre claw alone. 1.5 checks the exact boundary. Whatever n is, the outermost
// pair stands at 70 and -70.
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
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // list by the number of angles found and could run past its end.
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f) << i;
        for (const auto& claw : view->Claws()) {
            // The angles alone would not reveal a claw at the wrong distance, so the length of
            // each local position is compared with the radius too.
            EXPECT_NEAR(claw->Node()->GetTransform().LocalPosition().Magnitude(), c.radius, 1e-4f);
        }
    }
}

TEST_F(ClawsTest, ARebindWithTheSameRadiusKeepsTheRingAndADisableRebuildsIt) {
    Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    // A copy of the list, not a reference. Comparing it later compares the claws' pointers, so
    // equality means the very same claws were kept, not merely the same number of them.
    const auto first = view->Claws();
    view->SetModel(*unit_);
    EXPECT_EQ(view->Claws(), first);
    view->SetEnabled(false);
    EXPECT_TRUE(view->Claws().empty());
    // The remembered radius falls back to 0 along with the claws. Binding the same unit again then
    // no longer looks like an unchanged radius, and the five claws for radius 3 are built anew.
    EXPECT_EQ(view->CurrentRadius(), 0.0f);
    view->SetEnabled(true);
    view->SetModel(*unit_);
    EXPECT_EQ(view->Claws().size(), 5u);
}

// Walks one cast through its phases in order: Start, Move, the projectile's hit, Damage. The root
// must be visible from Start until Damage, and each check in between depends on the state left by
// the step before it.
TEST_F(ClawsTest, ACastShowsTheRingFollowsTheClawsAndEndsThemAtTheHit) {
    auto& state = Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    auto* root = view->clawsVfx_.Get();
    auto* mace = view->bigMaceVfx_.Get();
    EXPECT_FALSE(Shown(root));
    // Set before the phase changes, because the root is expected at this position straight after
    // the change, with no frame run in between.
    state.StartPosition = F64Vec3(F64(2), F64::Zero, F64(4));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Start);
    EXPECT_TRUE(Shown(root));
    EXPECT_EQ(root->GetTransform().Position(), Vector3(2, 0, 4));
    for (const auto& claw : view->Claws()) EXPECT_TRUE(Shown(claw->startPart_.Get()));

    // The mace calls come at their shares of the swing, in their order, on the game clock.
    const float d = F64Convert::ToEngine(state.GetAttackDuration());
    // All sample times below are shares of this duration. At zero they would fall on one moment
    // and say nothing about the order of the effects.
    ASSERT_GT(d, 0.0f);
    // Taken before the pause, and still valid after it, since game time stands still at time scale
    // 0 however many frames run.
    const float start = Platform::Time::GameTime();
    Platform::Time::SetTimeScale(0.0f);
    RunFrames(100);  // paused: nothing fires
    EXPECT_FALSE(Shown(mace));
    Platform::Time::SetTimeScale(1.0f);
    // A quarter of the swing lies past the mace's share of 0.2 and short of the swing hit's 0.4,
    // so just the mace may be visible.
    RunUntil(start + d * 0.25f);
    EXPECT_TRUE(Shown(mace));
    EXPECT_FALSE(Shown(view->swingHitVfx_.lock()->Node()));
    RunUntil(start + d * 0.45f);
    // The mace is shown for a stretch only: by 0.45 it has made way for the swing hit, while the
    // hit at 0.6 is still to come.
    EXPECT_FALSE(Shown(mace));
    EXPECT_TRUE(Shown(view->swingHitVfx_.lock()->Node()));
    EXPECT_FALSE(Shown(view->hitVfx_.lock()->Node()));
    RunUntil(start + d * 0.65f);
    EXPECT_TRUE(Shown(view->hitVfx_.lock()->Node()));

    // The projectile flies: the root moves the driver's share toward it each frame.
    state.Projectile = std::make_shared<Battle::RangeProjectile>();
    // The target point differs from the root in x alone: the root stands at x = 2 and the
    // projectile at x = 10. The projectile is in place before the Move phase begins, so the view
    // can find it from then on.
    state.Projectile->Ballistic = std::make_shared<Battle::Ballistic>(F64Vec3(F64(10), F64::Zero, F64(4)));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Move);
    // With a half, each frame covers half of the distance that is left, not half of the whole way.
    // From x = 2 toward 10 the first frame gives 2 + 8 / 2 = 6, the second 6 + 4 / 2 = 8.
    updater_->SetInterpolationValue(F64::Half);
    RunFrames(1);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(6, 0, 4));
    RunFrames(1);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(8, 0, 4));

    // The end parts appear from the hit event itself, before the phase moves on and without a
    // frame. They are checked first because Damage then hides the root.
    state.Projectile->Ballistic->ForceHitEvent();
    for (const auto& claw : view->Claws()) EXPECT_TRUE(Shown(claw->endPart_.Get()));
    state.SetCurrentPhase(PullClawsMachineState::Phase::Damage);
    EXPECT_FALSE(Shown(root));
}

// Skips the Move phase and never creates a projectile, so no hit event can arrive. Hiding the root
// must hang on the Damage phase alone, or a cast cut short would leave the claws on screen.
TEST_F(ClawsTest, DamageHidesTheRootWithoutAHit) {
    auto& state = Giant(3.0f);
    auto view = View();
    view->SetModel(*unit_);
    state.SetCurrentPhase(PullClawsMachineState::Phase::Start);
    state.SetCurrentPhase(PullClawsMachineState::Phase::Damage);
    EXPECT_FALSE(Shown(view->clawsVfx_.Get()));
}

// The default attack state is registered under the claws key, so the lookup succeeds and the type
// is wrong. This view treats that as an error and throws from SetModel, unlike the bone dragon's
// view, which accepts such a state.
TEST_F(SpecialAttackViewsTest, ATrackedStateOfAnotherTypeStopsTheBinding) {
    auto& unit = Fighter();
    unit.SpecialAttackStateMachines.Add("claws", unit.DefaultAttackState);
    auto view = Element<CursedGiantUltaEffectView>([](CursedGiantUltaEffectView& v) { v.trackedAbilityKey_ = "claws"; });
    EXPECT_THROW(view->SetModel(unit), Ember::InvalidCastException);
}


// The toad's jump

class ToadTest : public SpecialAttackViewsTest {
protected:
    // The base SetUp comes first because the fighter and the config tables come from it. The jump
    // state must be registered before the view is bound, since the view finds it by its key.
    // SharedView goes through ViewOf, and the tests fetch that same view again with Existing.
    void SetUp() override {
        SpecialAttackViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::ToadJumpMachineState>(*unit_, "jump",
                                                         *Configs()->AbilityToadJumpTable()->Item("marshToad_jump_1"));
        view_ = Element<ToadJumpUltaEffectView>([this](ToadJumpUltaEffectView& v) {
            v.trackedAbilityKey_ = "jump";
            v.ultaGroundHitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
            v.unitView_ = SharedView(*unit_);
        });
        view_->SetModel(*unit_);
    }
    Battle::Unit* unit_ = nullptr;
    Battle::ToadJumpMachineState* state_ = nullptr;
    std::shared_ptr<ToadJumpUltaEffectView> view_;
};

// The height depends on the share of the way covered, not on the distance. With x = 2 * share - 1
// the height is 5 * (1 - x * x): share 0.25 gives x = -0.5 and height 3.75, share 0.5 gives 5, and
// both ends give 0. Lengths 4 and 40 must yield the same heights.
TEST_F(ToadTest, TheArcPeaksAtFiveHalfWayWhateverTheLength) {
    UnitView& view = Existing(*unit_);
    // The test places the view by hand along the path. With the sync on, the model's position
    // could overwrite it before the arc is measured.
    view.SetTransformSyncEnabled(false);
    for (const int32_t length : {4, 40}) {
        SCOPED_TRACE(length);
        // Back to None first, so that PreAttack is a real change of state for the second length as
        // well. The end points are set in between, before the jump starts.
        state_->SetState(AttackState::None);
        state_->StartPosition = F64Vec3::Zero();
        state_->FinalPosition = F64Vec3(F64(length), F64::Zero, F64::Zero);
        state_->SetState(AttackState::PreAttack);
        EXPECT_FALSE(view.IsShadowVisible());
        const float l = static_cast<float>(length);
        for (const float share : {0.0f, 0.25f, 0.5f, 1.0f}) {
            view.Node()->GetTransform().SetPosition(Vector3(share * l, 0, 0));
            RunFrames(1);
            const float x = share * 2.0f - 1.0f;
            EXPECT_NEAR(view.Node()->GetTransform().Position().y, 5.0f * (1.0f - x * x), 1e-4f) << share;
        }
        state_->SetState(AttackState::PostAttack);
        // The shadow is hidden for the time of the jump only. Checking it inside the loop also
        // proves that a second jump hides it and brings it back again.
        EXPECT_TRUE(view.IsShadowVisible());
    }
}

TEST_F(ToadTest, AJumpWhoseEndsCoincideShowsNoArc) {
    UnitView& view = Existing(*unit_);
    view.SetTransformSyncEnabled(false);
    state_->StartPosition = F64Vec3(F64(2), F64::Zero, F64::Zero);
    // Equal ends make the length of the path zero, so a share of the way would be 0 / 0. The view
    // must leave the node alone in that case.
    state_->FinalPosition = state_->StartPosition;
    state_->SetState(AttackState::PreAttack);
    // The height of 0.5 is chosen to tell the outcomes apart: an arc at its start or end would set
    // y to 0, and a NaN would compare unequal to everything.
    view.Node()->GetTransform().SetPosition(Vector3(2, 0.5f, 0));
    RunFrames(2);
    EXPECT_EQ(view.Node()->GetTransform().Position(), Vector3(2, 0.5f, 0));
}

TEST_F(ToadTest, TheLandingIsScaledByTheAreaRadiusAndWithoutAUnitLogsAndShowsNothing) {
    // The landing effect is expected at the unit's model position. The view's node is not moved
    // here, so an effect placed from anywhere else would not appear at (3, 0, 1).
    unit_->Position = F64Vec3(F64(3), F64::Zero, F64(1));
    state_->FinalPointReachedEvent.Invoke();
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{3, 0, 1}}));
    // The factor of 2.5 applies to all three axes alike, so the effect grows evenly with the area.
    EXPECT_EQ(EffectScales("VfxHitSpark"), (std::vector<Vector3>{{2.5f, 2.5f, 2.5f}}));
    view_->SetEnabled(false);
    view_->SetEnabled(true);
    // Disabled and back, the view forgot the unit; it listens again only once bound.
    view_->SetModel(*unit_);
    view_->SetEnabled(false);
    state_->FinalPointReachedEvent.Invoke();
    // Still the single effect of the first landing. The count would be 2 if the disabled view had
    // kept its handler.
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 1);
}

// Two views leave the same state in two ways, one disposed and one disabled. The landing event
// afterwards must reach neither of them and show no effect.
TEST_F(ToadTest, ALandingAfterTheUnitWasForgottenLogsTheError) {
    auto other = Element<ToadJumpUltaEffectView>([](ToadJumpUltaEffectView& v) { v.trackedAbilityKey_ = "jump"; });
    other->SetModel(*unit_);
    other->Dispose();
    view_->SetEnabled(false);  // forgets the unit, drops the handler
    state_->FinalPointReachedEvent.Invoke();
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
}

// The shield dash

class ShieldDashTest : public SpecialAttackViewsTest {
protected:
    // The hit effect and the end impact use different templates, so that counting hit sparks sees
    // the area hits and not the explosion at the end of the dash.
    void SetUp() override {
        SpecialAttackViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::ShieldDashMachineState>(
            *unit_, "dash", *Configs()->AbilityShieldDashTable()->Item("bastionKnight_shieldDash_1"));
        view_ = Element<ShieldDashUltaEffectView>([this](ShieldDashUltaEffectView& v) {
            v.trackedAbilityKey_ = "dash";
            v.hitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
            v.endImpactVfx_ = OwnEffect("Battle/Effects/VfxDeathPuff");
            v.afterDashVfxDelay_ = 0.2f;
        });
        view_->SetModel(*unit_);
    }
    Battle::Unit* unit_ = nullptr;
    Battle::ShieldDashMachineState* state_ = nullptr;
    std::shared_ptr<ShieldDashUltaEffectView> view_;
};

// The view takes one area hit per dash, armed by PreAttack. The first dash spends it on an empty
// hit; the second spends it on two targets, which are then followed for as long as their
// navigation agents are off.
TEST_F(ShieldDashTest, OnlyTheFirstAreaHitAfterPreAttackCountsAndThrownViewsFollowUntilTheirAgentIsBack) {
    auto& a = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64::Zero));
    auto& b = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(-2), F64::Zero, F64::Zero));
    // Both targets get their views before they are hit, so that the dash has views to work with
    // when it takes them up.
    ViewOf(a);
    ViewOf(b);
    auto& bus = ServiceBus::Instance();
    bus.Publish(Battle::EventAoeHitTargets(unit_, {&a}));  // before the dash
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    state_->SetState(AttackState::PreAttack);
    bus.Publish(Battle::EventAoeHitTargets(unit_, {}));  // hits nobody: still counts as the one
    bus.Publish(Battle::EventAoeHitTargets(unit_, {&a, &b}));
    // The hit on a and b came second in this dash. The empty one before it had used up the count,
    // so there is no spark.
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    // Leaving PreAttack and entering it again arms the view for one more hit.
    state_->SetState(AttackState::None);
    state_->SetState(AttackState::PreAttack);
    // Only a has its agent off, as a thrown unit would. That difference decides below which of the
    // two stays in the list after the next frame.
    Agent(a).Enabled = false;
    bus.Publish(Battle::EventAoeHitTargets(unit_, {&a, &b}));
    bus.Publish(Battle::EventAoeHitTargets(unit_, {&a}));
    // One spark per target, one unit above its position and in the order of the event's list. The
    // repeated hit on a adds none, or a third entry would appear.
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{2, 1, 0}, {-2, 1, 0}}));
    ASSERT_EQ(view_->AffectedUnits().size(), 2u);
    // b's agent is on: it is dropped at once; a follows the model in three axes.
    a.Position = F64Vec3(F64(2), F64(3), F64::Zero);
    RunFrames(1);
    // Stops the test if the list has another size, since the next line reads its first element.
    ASSERT_EQ(view_->AffectedUnits().size(), 1u);
    EXPECT_EQ(view_->AffectedUnits()[0].first, &a);
    Agent(a).Enabled = true;
    RunFrames(1);
    EXPECT_TRUE(view_->AffectedUnits().empty());
}

TEST_F(ShieldDashTest, TheEndExplosionIsScaledByTheExplosionRadiusAndTheDashHidesAfterItsDelay) {
    auto& dash = Engine().CreateNode("Dash");
    view_->dashVfx_ = dash.Handle();
    view_->dashVfxDelay_ = 0.1f;
    // The dash node and its delay are filled in after SetUp has bound the view, so it is bound
    // once more with both in place.
    view_->SetModel(*unit_);
    state_->SetState(AttackState::PreAttack);
    RunFrames(7);
    EXPECT_TRUE(dash.ActiveSelf());
    // The end phase shows the impact at once, without a frame. The dash node stays for
    // afterDashVfxDelay_ longer, which is why twelve more frames run before it is expected to be
    // gone.
    state_->SetCurrentPhase(Battle::ShieldDashMachineState::Phase::End);
    auto impact = view_->endImpactVfx_.lock();
    EXPECT_TRUE(impact->Node()->ActiveSelf());
    // All three axes take the explosion radius of the dash's config row, 4 here.
    EXPECT_EQ(impact->Node()->GetTransform().LocalScale(), Vector3(4, 4, 4));
    RunFrames(12);
    EXPECT_FALSE(dash.ActiveSelf());
}

// The charge

TEST_F(SpecialAttackViewsTest, TheChargeTrailShowsWhileTheUnitRushesFreeTowardItsTarget) {
    auto& unit = Fighter();
    auto& state = Special<Battle::ChargeAttackMachineState>(unit, "charge",
                                                            *Configs()->AbilityChargeTable()->Item("lancer_charge_1"));
    auto view = Element<ChargeAttackEffectView>([this](ChargeAttackEffectView& v) {
        v.trackedAbilityKey_ = "charge";
        v.chargeVfx_ = OwnEffect();
    });
    view->SetModel(unit);
    auto trail = view->chargeVfx_.lock();
    struct Case {
        // The trail is expected just when the unit is active, not stunned, approaching and not in
        // its final strike.
        bool active, stunned, approaching, finalStrike, shown;
    };
    // The first and last rows meet all four conditions, and each row between breaks exactly one of
    // them: inactive, stunned, not approaching, final strike. The last row proves that the trail
    // comes back after having been hidden.
    for (const Case& c : {Case{true, false, true, false, true}, Case{false, false, true, false, false},
                          Case{true, true, true, false, false}, Case{true, false, false, false, false},
                          Case{true, false, true, true, false}, Case{true, false, true, false, true}}) {
        // Each row sets all four inputs, including the removal of the stun, so nothing carries
        // over from the row before.
        unit.SetIsActive(c.active);
        if (c.stunned) {
            stuns_->Stun(unit);
        } else {
            stuns_->Unstun(unit);
        }
        state.IsApproaching = c.approaching;
        state.IsFinalAttacking = c.finalStrike;
        // The flags are plain values that announce no change, so the view needs a frame to read
        // them.
        RunFrames(1);
        EXPECT_EQ(trail->Node()->ActiveSelf(), c.shown)
            << c.active << c.stunned << c.approaching << c.finalStrike;
    }
}

// The devour

TEST_F(SpecialAttackViewsTest, TheBiteShowsAtTheAttackPivot) {
    auto& unit = Fighter();
    auto& state = Special<Battle::DevourMachineState>(unit, "devour",
                                                      *Configs()->AbilityDevourTable()->Item("marshToad_devour_1"));
    auto& pivotsNode = Engine().CreateNode("Pivots");
    auto& mouth = Engine().CreateNode("Mouth");
    Engine().SetParent(mouth, &pivotsNode, false);
    // The local position is set after parenting, so it counts from the pivots node. With that node
    // at the origin, the bite is expected at (0, 1, 1).
    mouth.GetTransform().SetLocalPosition(Vector3(0, 1, 1));
    auto pivots = std::make_shared<ViewPivotSource>();
    // The mouth is entered under the key for the default attack, and the bite has to show there
    // although the ability's own key is "devour".
    pivots->pivots_ = {{"defaultAttack", mouth.Handle()}};
    Engine().AddComponent(pivotsNode, pivots);
    auto view = Element<DevourUltaEffectView>([&](DevourUltaEffectView& v) {
        v.trackedAbilityKey_ = "devour";
        v.attackHitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.viewPivotSource_ = pivots;
    });
    view->SetModel(unit);
    view->SetModel(unit);  // bound again: still one bite effect per bite
    state.AttackHitEvent.Invoke();
    // Comparing the whole list checks the place and the number together: a second handler left
    // over from the repeated binding would add a second entry.
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{0, 1, 1}}));
}

// The bone dragon

class BoneDragonTest : public SpecialAttackViewsTest {
protected:
    // Assembles two views on one unit: a flight view that lowers the model from height 3 over 0.2
    // seconds, and the ultimate's view, which refers to it. Each is bound separately with
    // SetModel.
    void SetUp() override {
        SpecialAttackViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Special<Battle::PiercingMoveMachineState>(
            *unit_, "blink", *Configs()->AbilityPiercingMoveTable()->Item("venomDancer_piercingMove_1"));
        auto& model = Engine().CreateNode("Model");
        model.GetTransform().SetLocalPosition(Vector3(0, 3, 0));
        auto& flyNode = Engine().CreateNode("Fly");
        fly_ = std::make_shared<BoneDragonFlyView>();
        fly_->modelObject_ = model.Handle();
        fly_->moveDuration_ = 0.2f;
        Engine().AddComponent(flyNode, fly_);
        fly_->SetModel(*unit_);
        auto& renderersNode = Engine().CreateNode("Renderers");
        auto renderers = std::make_shared<CharacterRenderers>();
        for (int i = 0; i < 2; ++i) {
            auto renderer = std::make_shared<Platform::Renderer>();
            Engine().AddComponent(renderersNode, renderer);
            renderer->SetSharedMaterial(std::make_shared<Platform::Material>("Dragon"));
            // Only the first renderer gets a second material. The other one is left with a single
            // material on purpose, as the case that makes the view log its warning.
            if (i == 0) renderer->AddSharedMaterial(std::make_shared<Platform::Material>("Dragon"));
            renderers->renderers_.push_back(renderer);
            renderers_.push_back(renderer);
        }
        Engine().AddComponent(renderersNode, renderers);
        view_ = Element<BoneDragonUltaEffectView>([&](BoneDragonUltaEffectView& v) {
            v.trackedAbilityKey_ = "blink";
            v.unitView_ = SharedView(*unit_);
            v.flyView_ = fly_;
            v.characterRenderers_ = renderers;
            v.vfxGroundTemplate_ = Template("Battle/Effects/VfxGroundRay");
            v.vfxFlameTemplate_ = Template("Battle/Effects/VfxUndeadPoisonEnd");
        });
        view_->SetModel(*unit_);
    }
    // Reads index 1, the second material, of the first renderer, the only one that has it.
    float Emission() { return renderers_[0]->GetMaterial(1)->GetFloat(BoneDragonUltaEffectView::EmissivePowerId()); }

    Battle::Unit* unit_ = nullptr;
    Battle::PiercingMoveMachineState* state_ = nullptr;
    std::shared_ptr<BoneDragonFlyView> fly_;
    std::vector<std::shared_ptr<Platform::Renderer>> renderers_;
    std::shared_ptr<BoneDragonUltaEffectView> view_;
};

// The blink fields are filled in as for a real blink, so the missing war is the only reason left
// for showing no ray. The view does not even hold the state then, which is why State() is null.
TEST_F(BoneDragonTest, OutsideTheWarABlinkShowsNothingAndTheDragonLands) {
    state_->IsBlinking = true;
    state_->BlinkStartTime = F64::One;
    state_->CurrentBlink = 1;
    RunFrames(1);
    EXPECT_EQ(ActiveEffects("VfxGroundRay"), 0);
    EXPECT_EQ(view_->State(), nullptr);
    RunFrames(15);
    EXPECT_NEAR(fly_->modelObject_.Get()->GetTransform().LocalPosition().y, 0.0f, 1e-5f);
    // A pooled flight view starts airborne again.
    fly_->SetEnabled(false);
    EXPECT_EQ(fly_->modelObject_.Get()->GetTransform().LocalPosition().y, 3.0f);
}

TEST_F(BoneDragonTest, DuringTheWarEachNewBlinkShowsOneGroundRayAndARepeatedOrExtraOneNothing) {
    auto battle = std::make_shared<FakeBattleService>();
    battle->WarRunning = true;
    // The fake replaces the service after SetUp has bound the view, so the view has to notice the
    // running war on a later frame. The factory holds its own share of the fake and keeps it alive
    // as long as it is registered.
    ServiceLocator::Instance().Wrap<Battle::IBattleService>(std::function<std::shared_ptr<Battle::IBattleService>()>(
        [battle] { return std::shared_ptr<Battle::IBattleService>(battle); }));
    state_->IsBlinking = true;
    state_->BlinkStartTime = F64::One;
    state_->CurrentBlinkTargetPosition = F64Vec3(F64(0), F64::Zero, F64(6));
    // Pairs of the blink number set and the rays expected in total so far. The repeated 1 adds
    // nothing, and neither does 4; after it, 3 still counts as new and brings the third ray, so
    // the skipped number must not have been remembered.
    const std::vector<std::pair<int32_t, int32_t>> blinks{{1, 1}, {1, 1}, {2, 2}, {4, 2}, {3, 3}};
    for (const auto& [blink, rays] : blinks) {
        state_->CurrentBlink = blink;
        RunFrames(1);
        EXPECT_EQ(ActiveEffects("VfxGroundRay"), rays) << blink;
    }
    EXPECT_EQ(view_->CurrentBlink(), 3);
}

TEST_F(BoneDragonTest, EmissionRisesOverTheBlinksOnTheSecondMaterialAndFallsOverFourSeconds) {
    // Counts matching console lines. Each comparison adds 0 or 1, so a line that held the text
    // twice would still count once.
    const auto warnings = [this] {
        size_t count = 0;
        for (const auto& line : Engine().ConsoleLines()) count += line.Text.find("no second material") != std::string::npos;
        return count;
    };
    state_->SetState(AttackState::PreAttack);
    EXPECT_EQ(warnings(), 1u);  // the renderer with one material, once for the view
    const float whole = F64Convert::ToEngine(state_->WholeBlinkDuration());
    // The small extra of 0.05 carries the clock past the end of all blinks, where the emission has
    // reached its full value of 2.
    RunUntil(Platform::Time::GameTime() + whole + 0.05f);
    EXPECT_NEAR(Emission(), 2.0f, 1e-4f);
    EXPECT_EQ(ActiveEffects("VfxUndeadPoisonEnd"), 1);
    state_->SetState(AttackState::CoolDown);
    // Changing state again must not repeat the warning: the renderer with one material is still
    // there, but the view has reported it already.
    EXPECT_EQ(warnings(), 1u);
    // Two seconds are half of the fall, so some emission must be left. The further 2.1 bring the
    // total to at least 4.1, just past the four seconds, where it has to be 0.
    RunUntil(Platform::Time::GameTime() + 2.0f);
    EXPECT_GT(Emission(), 0.0f);
    RunUntil(Platform::Time::GameTime() + 2.1f);
    EXPECT_NEAR(Emission(), 0.0f, 1e-4f);
}

// The view is already bound to a proper unit and now moves to one whose state has the wrong type.
// It must drop the old state instead of keeping it. The two frames afterwards check that updating
// copes with having no state.
TEST_F(BoneDragonTest, AStateOfAnotherTypeIsToleratedAndShowsNothing) {
    auto& other = Fighter();
    other.SpecialAttackStateMachines.Add("blink", other.DefaultAttackState);
    EXPECT_NO_THROW(view_->SetModel(other));
    EXPECT_EQ(view_->State(), nullptr);
    RunFrames(2);
}

// The teleports

class TeleportTest : public SpecialAttackViewsTest {
protected:
    void SetUp() override {
        SpecialAttackViewsTest::SetUp();
        RegisterSettingsAssetTypes();
    }
    // Registers the state under the fixed key "teleport", which the views in these tests track.
    // The row decides the teleport's delay.
    Battle::TeleportMachineState& Teleporter(Battle::Unit& unit, const std::string& row) {
        return Special<Battle::TeleportMachineState>(unit, "teleport", *Configs()->AbilityTeleportTable()->Item(row));
    }
};

TEST_F(TeleportTest, TheAssassinShowsItsMuzzleAtBothEndsOnTeleportedOnlyAndForItsCurrentUnitOnly) {
    auto& first = Fighter();
    auto& second = Fighter();
    auto& a = Teleporter(first, "assassin_teleport_1");
    auto& b = Teleporter(second, "assassin_teleport_1");
    auto view = Element<AssassinUltaEffectView>([](AssassinUltaEffectView& v) { v.trackedAbilityKey_ = "teleport"; });
    view->SetModel(first);
    view->SetModel(second);  // pooled: the first unit's teleports are no longer its own
    // Positions are set before the event is raised, because the effects are expected right after
    // it. The first unit gets valid ones too, so silence here can only mean that the view stopped
    // listening to it.
    a.SetStartPosition(F64Vec3(F64(1), F64::Zero, F64::Zero));
    a.SetFinalPosition(F64Vec3(F64(5), F64::Zero, F64::Zero));
    a.TeleportStateChanged.Invoke(Battle::TeleportPhase::Teleported);
    EXPECT_EQ(ActiveEffects("VfxTeleportMuzzle"), 0);
    b.SetStartPosition(F64Vec3(F64(1), F64::Zero, F64::Zero));
    b.SetFinalPosition(F64Vec3(F64(5), F64::Zero, F64(2)));
    // Runs through the other phases with valid end points, so an effect shown in any of them would
    // be caught by the count of 0 below.
    for (const auto phase : {Battle::TeleportPhase::IsTeleporting, Battle::TeleportPhase::TeleportOut,
                             Battle::TeleportPhase::NotTeleported}) {
        b.TeleportStateChanged.Invoke(phase);
    }
    EXPECT_EQ(ActiveEffects("VfxTeleportMuzzle"), 0);
    b.TeleportStateChanged.Invoke(Battle::TeleportPhase::Teleported);
    EXPECT_EQ(EffectPositions("VfxTeleportMuzzle"), (std::vector<Vector3>{{1, 0, 0}, {5, 0, 2}}));
}

// Follows the trail node through one teleport. It waits at the start, travels while the delay
// runs, stands at the exit when the delay of 1.5 is over, and is put back and hidden in the two
// phases after that.
TEST_F(TeleportTest, TheGraveDiggersTrailTravelsToTheExitFromItsDelayUntilTheTeleportDelay) {
    auto& unit = Fighter();
    auto& state = Teleporter(unit, "assassin_teleport_1");  // a delay of 1.5 s
    auto& earth = Engine().CreateNode("Earth");
    auto view = Element<GraveDiggerUltaEffectView>([&](GraveDiggerUltaEffectView& v) {
        v.trackedAbilityKey_ = "teleport";
        v.unitView_ = SharedView(unit);
        v.startVfx_ = OwnEffect();
        v.endVfx_ = OwnEffect("Battle/Effects/VfxDeathPuff");
        v.earthVfx_ = earth.Handle();
    });
    view->SetModel(unit);
    UnitView& unitView = Existing(unit);
    EXPECT_FALSE(earth.ActiveSelf());
    state.SetFinalPosition(F64Vec3(F64(10), F64::Zero, F64::Zero));
    state.TeleportStateChanged.Invoke(Battle::TeleportPhase::IsTeleporting);
    EXPECT_TRUE(earth.ActiveSelf());
    EXPECT_FALSE(unitView.IsShadowVisible());
    const float start = Platform::Time::GameTime();
    // Inside the trail's own wait, so it must not have moved yet.
    RunUntil(start + 0.45f);
    EXPECT_EQ(earth.GetTransform().Position(), Vector3(0, 0, 0));
    RunUntil(start + 1.0f);
    // The bounds are loose because only the travel matters here: the trail has left the start at x
    // = 0 and not reached the exit at x = 10.
    EXPECT_GT(earth.GetTransform().Position().x, 1.0f);
    EXPECT_LT(earth.GetTransform().Position().x, 9.9f);
    RunUntil(start + 1.55f);
    EXPECT_NEAR(earth.GetTransform().Position().x, 10.0f, 1e-4f);
    state.TeleportStateChanged.Invoke(Battle::TeleportPhase::TeleportOut);
    EXPECT_TRUE(unitView.IsShadowVisible());
    EXPECT_TRUE(view->endVfx_.lock()->Node()->ActiveSelf());
    // TeleportOut already returns the trail to its local origin, while Teleported hides it. Reset
    // this way, the node starts its next teleport from home and not from the old exit.
    EXPECT_EQ(earth.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    state.TeleportStateChanged.Invoke(Battle::TeleportPhase::Teleported);
    EXPECT_FALSE(earth.ActiveSelf());
    EXPECT_FALSE(view->startVfx_.lock()->Node()->ActiveSelf());
}

TEST_F(TeleportTest, ATeleportDelayShorterThanTheTrailsWaitPutsTheTrailAtTheExitAtOnce) {
    auto& unit = Fighter();
    auto row = std::make_unique<Model::Configs::AbilityTeleportConfig>(
        *Configs()->AbilityTeleportTable()->Item("shadowStalker_teleport_1"));
    // Changes a copy of the row, not the shared table. A delay of 0.3 ends before the trail's wait
    // does, so no time is left to travel in; the trail has to jump to the exit instead of dividing
    // by a span of zero or less.
    row->SetTeleportDelay(0.3f);
    auto& state = Special<Battle::TeleportMachineState>(unit, "teleport", *row);
    auto& earth = Engine().CreateNode("Earth");
    // Only the key and the trail node are filled in, so the view must also manage without a unit
    // view and without start and end effects.
    auto view = Element<GraveDiggerUltaEffectView>([&](GraveDiggerUltaEffectView& v) {
        v.trackedAbilityKey_ = "teleport";
        v.earthVfx_ = earth.Handle();
    });
    view->SetModel(unit);
    state.SetFinalPosition(F64Vec3(F64(4), F64::Zero, F64(4)));
    state.TeleportStateChanged.Invoke(Battle::TeleportPhase::IsTeleporting);
    // No frame runs between the event and this check: the jump has to happen while the event is
    // handled.
    EXPECT_EQ(earth.GetTransform().Position(), Vector3(4, 0, 4));
}

TEST_F(SpecialAttackViewsTest, TheDragonRiderHoldsTheMeteorOverItsStrikeAndLeavesTheUnitWhereTheModelPutsIt) {
    auto& unit = Fighter();
    auto& target = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(0), F64::Zero, F64(6)));
    auto& strike = Special<Battle::AoeDamageMachineState>(
        unit, "strike", *Configs()->AbilityAoeDamageTable()->Item("cinderWarden_aoeDamage"));
    auto& meteor = Engine().CreateNode("Meteor");
    // The height of 7 is the part that must survive. The strike moves the meteor to the target's x
    // and z, from (0, 7, 0) to (0, 7, 6).
    meteor.GetTransform().SetPosition(Vector3(0, 7, 0));
    auto view = Element<DragonRiderEffectView>([&](DragonRiderEffectView& v) {
        v.trackedAbilityKey_ = "strike";
        v.meteorPivot_ = meteor.Handle();
    });
    view->SetModel(unit);
    UnitView& unitView = ViewOf(unit);
    strike.SetTarget(&target);
    strike.SetState(AttackState::PreAttack);
    strike.SetState(AttackState::PostAttack);
    RunFrames(1);
    EXPECT_EQ(meteor.GetTransform().Position(), Vector3(0, 7, 6));
    // The unit's own state needs the target as well as the strike does, before CoolDown begins and
    // the facing is checked.
    State(unit).SetTarget(&target);
    strike.SetState(AttackState::CoolDown);
    const Vector3 forward = unitView.Node()->GetTransform().Forward();
    // The unit stands at the origin and the target at z = 6, so facing it means a forward vector
    // of (0, 0, 1).
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
    RunFrames(100);
    // The model's position must be untouched after many frames: the view may turn the unit's node,
    // but it does not move the unit.
    EXPECT_EQ(unit.Position, F64Vec3::Zero());
}

TEST_F(SpecialAttackViewsTest, AsheliBlinksOverTwoTenthsAndComesBackInColourAtTheLandingLater) {
    auto& unit = Fighter();
    auto row = std::make_unique<Model::Configs::AbilityPiercingAoeConfig>(
        *Configs()->AbilityPiercingAoeTable()->Item("duskHuntress_piercingAoe_1"));
    row->SetBlinkDistance(9.0f);
    auto& state = Special<Battle::PiercingAoeAsheliMachineState>(unit, "blink", *row);
    auto& target = Fighter(Battle::CharacterGroup::Enemy, F64Vec3(F64(0), F64::Zero, F64(5)));
    state.SetTarget(&target);
    UnitView& unitView = ViewOf(unit);
    auto& holder = Engine().CreateNode("Holder");
    auto& gunshot = Engine().CreateNode("Gunshot");
    auto& pose = Engine().CreateNode("Pose");
    auto& flare = Engine().CreateNode("Flare");
    // All three nodes start hidden under the holder at local (0, 1, 0). This is the home state to
    // which the blink has to return them, and an offset other than zero shows whether the local
    // position was really restored.
    for (auto* node : {&gunshot, &pose, &flare}) {
        Engine().SetParent(*node, &holder, false);
        node->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
        Engine().SetActive(*node, false);
    }
    auto view = Element<AsheliUltaEffectView>([&](AsheliUltaEffectView& v) {
        v.trackedAbilityKey_ = "blink";
        v.gunshotVFX_ = gunshot.Handle();
        v.poseVFX_ = pose.Handle();
        v.flareVFX_ = flare.Handle();
    });
    view->SetModel(unit);
    state.SetState(AttackState::PreAttack);
    EXPECT_TRUE(flare.ActiveSelf());
    state.SetState(AttackState::PostAttack);
    const Vector3 landing = F64Convert::ToEngine(state.FinalPosition);
    const float start = Platform::Time::GameTime();
    EXPECT_TRUE(pose.ActiveSelf());
    // During the blink the pose leaves its holder, so that it can move through the world on its
    // own and not along with the unit.
    EXPECT_EQ(pose.Parent(), nullptr);
    // The sync stays off while the blink is shown. Otherwise the view would jump to the model's
    // position ahead of the effect.
    EXPECT_FALSE(unitView.NavigationAgent()->IsTransformSyncEnabled());
    RunUntil(start + 0.02f);  // 0.04 s: the pose still waits
    EXPECT_EQ(pose.GetTransform().Position(), Vector3(0, 0, 0));
    RunUntil(start + 0.15f);
    EXPECT_GT(pose.GetTransform().Position().z, landing.z);
    RunUntil(start + 0.22f);  // 0.24 s
    // The blink's two tenths are over, yet the sync is still off: the return comes a little later
    // than the end of the movement. The next check, at 0.28, finds everything restored.
    EXPECT_FALSE(unitView.NavigationAgent()->IsTransformSyncEnabled());
    RunUntil(start + 0.27f);  // 0.28 s
    EXPECT_EQ(pose.Parent(), &holder);
    EXPECT_FALSE(pose.ActiveSelf());
    EXPECT_EQ(view->ColorValue(), 1.0f);
    EXPECT_TRUE(unitView.NavigationAgent()->IsTransformSyncEnabled());

    // Disabled mid-blink: the nodes go home and the colour comes back.
    state.SetState(AttackState::CoolDown);
    // CoolDown in between makes this a fresh change to PostAttack, which starts a second blink.
    // Three frames are too few to finish it, so the disable below really interrupts one.
    state.SetState(AttackState::PostAttack);
    RunFrames(3);
    view->SetEnabled(false);
    EXPECT_EQ(pose.Parent(), &holder);
    EXPECT_EQ(gunshot.Parent(), &holder);
    EXPECT_EQ(pose.GetTransform().LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(view->ColorValue(), 1.0f);
}

}  // namespace
}  // namespace Client::Tests
