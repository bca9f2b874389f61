// Views of single heroes' attacks, each on a hand-made node over a scripted state: what they
// show at which phase, when their timed hits come, and what they leave of the model.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ElementsFixture.h"
#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Modifiers.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/FindService.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/scene/DruidAttackView.h"
#include "client/battle/scene/SceneEffectComponents.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/HeroAttackViews.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/core/CentralizedTimerService.h"
#include "client/util/F64Convert.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityAoeDamageConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityLightningConfig.h"
#include "config/battle/AbilityMeleePoisonConfig.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilityRayConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "platform/Engine.h"
#include "platform/render/Audio.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using Battle::AttackState;
using Battle::CharacterGroup;
using FixMath::F64;
using FixMath::F64Vec3;
using Platform::Vector3;

class HeroAttackViewsTest : public ElementsFixture {
protected:
    // Swaps the unit's default attack for a state of another type and hands it back typed. Call it
    // before SetModel, since views look at the state when they bind. Afterwards State must not be
    // used on the unit, because its cast assumes the melee type.
    template <class TState, class TRow>
    TState& Track(Battle::Unit& unit, const TRow& row) {
        auto state = std::make_shared<TState>(unit, row, ServiceLocator::Instance());
        unit.DefaultAttackState = state;
        return *state;
    }
    // A node of the element's own, with the effect of the template on it.
    std::weak_ptr<UnitAttackVFX> OwnEffect(const std::string& path) {
        // The scene node owns the effect; the weak pointer returned does not keep it alive, so
        // users lock it at each access.
        auto& node = Engine().Instantiate(*Template(path));
        return node.GetComponent<UnitAttackVFX>();
    }

    // The instances of the template's lifetime pool now in use.
    static int32_t PoolShown(const std::string& name) {
        // Instances sit one level below a holder node named after the template. Returned instances
        // stay there inactive, which is why the active flag is counted and not the children.
        int32_t count = 0;
        for (const auto& holder : LifetimePool2::Instance()->Node()->Children()) {
            if (holder->Name().find(name) == std::string::npos) continue;
            for (const auto& child : holder->Children()) count += child->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    AudioManager& Audio() {
        auto& locator = ServiceLocator::Instance();
        // Plays comes through here on each call, so the manager is registered once and the same
        // one, with its recorded calls, is returned from then on.
        RegisterSettingsAssetTypes();
        if (!FindService<AudioManager>(locator)) locator.Register<AudioManager>(std::make_shared<AudioManager>());
        return *locator.GetInstance<AudioManager>();
    }
    // One-shot plays of the clip on every effect source so far.
    size_t Plays(const std::string& clip) {
        size_t count = 0;
        for (const auto& node : Audio().Root()->Children()) {
            if (node->Name() != AudioManager::SfxSourceName) continue;
            // Reads the recorded calls, not what sounds at the moment, so the count never drops
            // when a clip ends. Tests compare running totals.
            for (const auto& call : node->GetComponent<Platform::AudioSource>()->Calls()) {
                if (call.Kind != Platform::AudioCallKind::Stop && call.Clip == clip) ++count;
            }
        }
        return count;
    }
    // A group of one clip of that name; group plays wait for the timers.
    static std::shared_ptr<const AudioClipsGroup> Group(const std::string& name, bool loop = false) {
        // The result is not needed; the call makes sure the timer service is there before a group
        // play relies on it.
        CentralizedTimerService::Instance();
        auto clip = std::make_shared<Platform::Clip>();
        clip->Name = name;
        clip->Length = 0.1f;
        auto group = std::make_shared<AudioClipsGroup>();
        // The group's name differs from its clip's: "loop" gives "loopGroup". Plays matches the
        // clip name, while loop ids are built from the group name.
        group->Name = name + "Group";
        group->clips.push_back(clip);
        group->isLoop = loop;
        return group;
    }
};

// One area hit event gives two rounds of sparks: at once for the listed targets, then after half
// the attack animation for those still within reach.
TEST_F(HeroAttackViewsTest, DoubleShieldHitsTwiceOnlyInItsSwingAndTheSecondTimeOnTargetsStillNear) {
    auto& unit = Fighter();
    auto& other = Fighter();
    auto& near = Fighter(CharacterGroup::Enemy, F64Vec3(F64(1), F64::Zero, F64::Zero));
    auto& far = Fighter(CharacterGroup::Enemy, F64Vec3(F64(1), F64::Zero, F64::Zero));
    auto view = Element<DoubleShieldDefaultAttackView>([this](DoubleShieldDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.timeBetweenHitsPercent_ = 0.5f;
    });
    view->SetModel(unit);
    // The row's area radius is 0, so only a target's own radius brings it within reach.
    near.Radius = F64(2);
    far.Radius = F64(2);
    // From the attack animation, not the state's own duration.
    const float second = AttackAnimationDuration(unit) * 0.5f;
    ASSERT_GT(second, 0.0f);

    // The unit is still in None here, so its own event must be ignored.
    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&unit, {&near}));  // outside a swing
    Move(unit, AttackState::PreAttack);
    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&other, {&near}));  // another unit's
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);

    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&unit, {&near, &far}));
    // Both targets stand at (1, 0, 0), and sparks are raised to height 1.
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1, 1, 0}, {1, 1, 0}}));
    // Reach is now the target's radius of 2, so at distance 50 this target drops out of the second
    // round: 2 sparks plus 1 makes 3.
    far.Position = F64Vec3(F64(50), F64::Zero, F64::Zero);
    const float start = Platform::Time::GameTime();
    // RunUntil may overshoot by a frame of 0.02 s, so aiming 0.05 s early still ends about 0.03 s
    // before the second round.
    RunUntil(start + second - 0.05f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 2);
    RunUntil(start + second + 0.02f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 3);
    // The second round ends the view's work even though the state is still in PreAttack.
    EXPECT_FALSE(view->IsInProgress());

    // Back to None before the second hit: it never comes.
    RunFrames(200);
    Move(unit, AttackState::PreAttack);
    ServiceBus::Instance().Publish(Battle::EventAoeHitTargets(&unit, {&near}));
    Move(unit, AttackState::None);
    EXPECT_FALSE(view->IsInProgress());
    // Taken after this swing's first spark, so an equal count later means that the cancelled
    // second round added nothing.
    const int32_t shown = ActiveEffects("VfxHitSpark");
    RunUntil(Platform::Time::GameTime() + second + 0.1f);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), shown);
}

TEST_F(HeroAttackViewsTest, DoubleShieldSoundsPlayAtTheFourFractionsOfTheAttackAnimation) {
    auto& unit = Fighter();
    // Registers the audio manager before the sound view exists and can ask for it.
    Audio();
    auto sfx = Element<DoubleShieldDefaultAttackSfxView>([](DoubleShieldDefaultAttackSfxView& v) {
        v.trackDefaultAttack_ = true;
        v.attackClip_ = Group("swing");
        v.hitClip_ = Group("hit");
        v.attackDelaysPercent_ = {0.0f, 0.5f};
        v.hitDelaysPercent_ = {0.25f, 0.75f};
    });
    sfx->SetModel(unit);
    const std::string swing = "swing";
    const std::string hit = "hit";
    const float d = AttackAnimationDuration(unit);
    ASSERT_GT(d, 0.0f);

    // The unit goes from None straight to PreAttack. The sounds are scheduled by the step from
    // HasTarget to PreAttack, so a full animation length passes in silence.
    Move(unit, AttackState::PreAttack);  // not from HasTarget: nothing
    RunUntil(Platform::Time::GameTime() + d);
    EXPECT_EQ(Plays(swing) + Plays(hit), 0u);

    Move(unit, AttackState::HasTarget);
    Move(unit, AttackState::PreAttack);
    const float start = Platform::Time::GameTime();
    // Each group play lands a frame or two after its call.
    const std::vector<std::tuple<float, size_t, size_t>> checks{
        {0.15f, 1, 0}, {0.4f, 1, 1}, {0.65f, 2, 1}, {0.9f, 2, 2}};
    // Swings are due at 0 and 0.5 of the animation, hits at 0.25 and 0.75. Each check falls 0.15
    // after one of them, leaving time for the delayed play: at 0.65 both swings and the first hit
    // have sounded, giving 2 and 1.
    for (const auto& [share, swings, hits] : checks) {
        RunUntil(start + d * share);
        EXPECT_EQ(Plays(swing), swings) << share;
        EXPECT_EQ(Plays(hit), hits) << share;
    }
}

// Two hits per swing: one the moment PreAttack is left, one at a share of the duration counted
// from the start of PreAttack.
TEST_F(HeroAttackViewsTest, EliteWarriorHitsOnLeavingTheSwingAndAtItsShareOfTheModifiedDuration) {
    // Each pass builds a fresh unit and view in the same scene, so effects are compared with a
    // count taken at its start and not with zero.
    for (const float multiplier : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE(multiplier);
        auto& unit = Fighter();
        auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64(3)));
        if (multiplier != 1.0f) {
            // Added before binding and before the swing, so the duration the view reads already
            // includes it.
            unit.AspdModifiers.Add("test", std::make_shared<Battle::MultiplyAspdModifier>(false, F64::FromFloat(multiplier)));
        }
        auto view = Element<EliteWarriorDefaultAttackView>([this](EliteWarriorDefaultAttackView& v) {
            v.trackDefaultAttack_ = true;
            v.swingsVfx_ = OwnEffect("Battle/Effects/VfxAttackSwing");
            v.hitTemplate_ = Template("Battle/Effects/VfxAttackTarget");
            v.delayPercentsBetweenHits_ = 0.4f;
        });
        view->SetModel(unit);
        // Binding schedules nothing; the time is set when the swing starts.
        EXPECT_EQ(view->HitTime(), NoHitTime);
        State(unit).SetTarget(&target);
        const int32_t before = ActiveEffects("VfxAttackTarget");
        Move(unit, AttackState::PreAttack);
        // The duration is read from the live state, so the expectation follows the modifier. At a
        // duration of 1 s the second hit would be due 0.4 s after the swing began.
        const float expected = Platform::Time::GameTime() + 0.4f * ViewAttackDuration(*unit.DefaultAttackState);
        EXPECT_FLOAT_EQ(view->HitTime(), expected);
        // No frame runs before the next check, so the first hit comes from the phase change
        // itself. The timed one stays pending through PostAttack.
        Move(unit, AttackState::PostAttack);
        EXPECT_EQ(ActiveEffects("VfxAttackTarget"), before + 1);
        // Even with a frame of overshoot the clock stops about 0.01 s short of the second hit.
        RunUntil(expected - 0.03f);
        EXPECT_EQ(ActiveEffects("VfxAttackTarget"), before + 1);
        RunUntil(expected + 0.02f);
        EXPECT_EQ(ActiveEffects("VfxAttackTarget"), before + 2);
        RunFrames(200);
    }
}

// Unlike the elite warrior's view, this one fixes its duration in SetModel, and later changes of
// attack speed do not move its hits.
TEST_F(HeroAttackViewsTest, WindElementalKeepsTheDurationItComputedWhenBound) {
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64(3)));
    auto view = Element<WindElementalDefaultAttackView>([this](WindElementalDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitTemplate_ = Template("Battle/Effects/VfxAttackTarget");
        v.delayPercentsHit1_ = 0.2f;
        v.delayPercentsHit2_ = 0.6f;
    });
    view->SetModel(unit);
    const float bound = view->AttackDuration();
    // Added after binding on purpose. If the duration were read again at the swing, the hits would
    // leave the 0.2 and 0.6 marks of the bound duration checked below.
    unit.AspdModifiers.Add("slow", std::make_shared<Battle::MultiplyAspdModifier>(false, F64(3)));
    State(unit).SetTarget(&target);
    Move(unit, AttackState::PreAttack);
    const float start = Platform::Time::GameTime();
    RunUntil(start + 0.2f * bound + 0.01f);
    EXPECT_EQ(ActiveEffects("VfxAttackTarget"), 1);
    // The clock stands just short of the second mark, so the count shows the first hit alone,
    // still active.
    RunUntil(start + 0.6f * bound - 0.03f);
    EXPECT_EQ(ActiveEffects("VfxAttackTarget"), 1);
    RunUntil(start + 0.6f * bound + 0.01f);
    EXPECT_EQ(ActiveEffects("VfxAttackTarget"), 2);
}

// The view is bound to the default attack but also looks at the unit's rage ability, so the same
// swing is run twice, without and with a rage count.
TEST_F(HeroAttackViewsTest, MountainsChampionShowsNothingWithoutActiveRage) {
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64(3)));
    // The ability is added before SetModel, so it is there when the view binds.
    auto& rage = Special<Battle::RageMachineState>(unit, "rage", *Configs()->AbilityRageTable()->Item("bogWitch_rage"));
    auto view = Element<MountainsChampionDefaultAttackView>([this](MountainsChampionDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.swingsVfx_ = OwnEffect("Battle/Effects/VfxAttackSwing");
        v.hitTemplate_ = Template("Battle/Effects/VfxAttackTarget");
    });
    view->SetModel(unit);
    State(unit).SetTarget(&target);
    // Walks one whole attack and ends in None, so that it can be run again from the same starting
    // phase.
    auto swing = [&] {
        Move(unit, AttackState::HasTarget);
        Move(unit, AttackState::PreAttack);
        Move(unit, AttackState::PostAttack);
        Move(unit, AttackState::None);
    };
    swing();
    EXPECT_FALSE(view->swingsVfx_.lock()->Node()->ActiveSelf());
    EXPECT_EQ(ActiveEffects("VfxAttackTarget"), 0);
    // The single change between the two swings: a rage attack count above zero is what lets the
    // view show its effects.
    rage.AttackCount = 1;
    swing();
    EXPECT_TRUE(view->swingsVfx_.lock()->Node()->ActiveSelf());
    // This effect stands at the target's own position, with no lift in height.
    EXPECT_EQ(EffectPositions("VfxAttackTarget"), (std::vector<Vector3>{{2, 0, 3}}));
}

// The hit position is taken on entering HasTarget; the effect follows a few frames after the swing
// ends.
TEST_F(HeroAttackViewsTest, UndeadWarriorHitsWhereTheTargetStoodWhenTheSwingBegan) {
    CentralizedTimerService::Instance();
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64(3)));
    // This view works on the poison state; on a plain melee state it would bind with a warning and
    // show nothing.
    Track<Battle::MeleePoisonMachineState>(unit, *Configs()->AbilityMeleePoisonTable()->Item("ghouls_poison_1"));
    auto view = Element<UndeadWarriorDefaultAttackView>([this](UndeadWarriorDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    view->SetModel(unit);
    // Goes through the base pointer because Track replaced the melee state that State would cast
    // to.
    unit.DefaultAttackState->SetTarget(&target);
    Move(unit, AttackState::HasTarget);
    // Moved after HasTarget and before PreAttack. The effect at (2, 1, 3) and not at (9, 1, 9)
    // shows that the earlier position was kept.
    target.Position = F64Vec3(F64(9), F64::Zero, F64(9));
    Move(unit, AttackState::PreAttack);
    Move(unit, AttackState::PostAttack);
    // Nothing appears within the phase change itself; the hit needs frames to arrive.
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    RunFrames(3);
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{2, 1, 3}}));
}

// The same ability runs twice, and the views differ in nothing but the phase that enables the
// effect. The strike is taken to PreAttack and no further by hand.
TEST_F(HeroAttackViewsTest, RingleaderWithTheEnablePhaseLeftAtPostAttackNeverShows) {
    CentralizedTimerService::Instance();
    for (const AttackState enable : {AttackState::PostAttack, AttackState::PreAttack}) {
        auto& unit = Fighter();
        // The key must equal the view's trackedAbilityKey_, which is how the view finds this
        // ability among the unit's special ones.
        auto& strike = Special<Battle::AoeDamageMachineState>(
            unit, "aoe", *Configs()->AbilityAoeDamageTable()->Item("cinderWarden_aoeDamage"));
        auto view = Element<RingleaderUltaVfxView>([&](RingleaderUltaVfxView& v) {
            v.trackedAbilityKey_ = "aoe";
            v.vfxTemplate_ = Template("Battle/Effects/VfxAttackSwing");
            v.vfxEnableState_ = enable;
            v.vfxDelay_ = 0.1f;
        });
        view->SetModel(unit);
        strike.SetState(AttackState::PreAttack);
        // Ten frames are 0.2 s, twice the effect's delay, so an effect still hidden by now was not
        // merely late.
        RunFrames(10);
        EXPECT_EQ(view->Vfx()->Node()->ActiveSelf(), enable == AttackState::PreAttack);
        const float radius = F64Convert::ToEngine(strike.AoeRadius);
        // The scale follows the strike's radius on all three axes, whether or not the effect was
        // shown.
        EXPECT_EQ(view->Vfx()->Node()->GetTransform().LocalScale(), Vector3(radius, radius, radius));
    }
}

TEST_F(HeroAttackViewsTest, PyrotechnicianShowsItsRocketOnlyInPreAttack) {
    auto& unit = Fighter();
    auto& rocket = Engine().CreateNode("Rocket");
    auto view = Element<PyrotechnicianDefaultAttackView>([&](PyrotechnicianDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.rocket_ = rocket.Handle();
    });
    view->SetModel(unit);
    // Binding alone hides the rocket, before any phase change.
    EXPECT_FALSE(rocket.ActiveSelf());
    // PreAttack is entered anew before each hiding phase, so that PostAttack, CoolDown, Hold and
    // None are each proved to hide a visible rocket. HasTarget leaves a shown rocket as it was.
    const std::vector<std::pair<AttackState, bool>> steps{{AttackState::PreAttack, true},
                                                          {AttackState::HasTarget, true},
                                                          {AttackState::PostAttack, false},
                                                          {AttackState::PreAttack, true},
                                                          {AttackState::CoolDown, false},
                                                          {AttackState::PreAttack, true},
                                                          {AttackState::Hold, false},
                                                          {AttackState::PreAttack, true},
                                                          {AttackState::None, false}};
    for (const auto& [phase, shown] : steps) {
        Move(unit, phase);
        EXPECT_EQ(rocket.ActiveSelf(), shown) << static_cast<int>(phase);
    }
}

// The ray node sits at the target's end, looks back at the pivot, and is stretched along its z
// axis to cover the distance.
TEST_F(HeroAttackViewsTest, TheRayStretchesFromTheRangePivotToTheTargetAtHeightOne) {
    auto& unit = Fighter();
    // The height of 3 must not reach the ray: its end is expected at (0, 1, 6), keeping x and z
    // and replacing y.
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(0), F64(3), F64(6)));
    UnitView& unitView = ViewOf(unit);
    auto& ray = Engine().CreateNode("Ray");
    auto& explosion = Engine().CreateNode("Explosion");
    auto view = Element<RayAttackVfxView>([&](RayAttackVfxView& v) {
        v.trackDefaultAttack_ = true;
        v.ray_ = ray.Handle();
        v.explosion_ = explosion.Handle();
        v.view_ = std::static_pointer_cast<UnitView>(unitView.shared_from_this());
    });
    view->SetModel(unit);
    EXPECT_FALSE(ray.ActiveSelf());
    State(unit).SetTarget(&target);
    Move(unit, AttackState::HasTarget);
    Move(unit, AttackState::PostAttack);
    RunFrames(1);
    // Read after the frame that placed the ray, so both come from the same pose of the unit's
    // view.
    const Vector3 pivot = unitView.GetPivot("range").Position();
    EXPECT_TRUE(ray.ActiveSelf());
    EXPECT_EQ(ray.GetTransform().Position(), Vector3(0, 1, 6));
    EXPECT_EQ(explosion.GetTransform().Position(), Vector3(0, 1, 6));
    const Vector3 scale = ray.GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    // The z scale is the distance in world units, while x keeps a thickness of 1.
    EXPECT_FLOAT_EQ(scale.z, Vector3::Distance(Vector3(0, 1, 6), pivot));
    const Vector3 forward = ray.GetTransform().Forward();
    // From the target towards the pivot, which is the direction the ray's node must face.
    const Vector3 toward = (pivot - Vector3(0, 1, 6)).Normalized();
    EXPECT_NEAR(forward.x, toward.x, 1e-4f);
    EXPECT_NEAR(forward.z, toward.z, 1e-4f);
}

// Adds a unit whose default attack is a ray state, with its target list open for tests to fill by
// hand.
class CharmerTest : public HeroAttackViewsTest {
protected:
    void SetUp() override {
        // Must come first: the lines after it already need the fixture's units and configs.
        HeroAttackViewsTest::SetUp();
        unit_ = &Fighter();
        state_ = &Track<Battle::RayMachineState>(*unit_, *Configs()->AbilityRayTable()->Item("sunAcolyte_ray_1"));
    }
    Battle::Unit* unit_ = nullptr;
    // Not owned here. The unit's default attack keeps the state alive, so putting another state on
    // the unit would leave this pointer dangling.
    Battle::RayMachineState* state_ = nullptr;
};

// Rays follow both the phase and the target list: they exist from PreAttack until the swing is
// over, and a new set is made only when none is active.
TEST_F(CharmerTest, RaysLiveOnlyInTheSwingAndATargetThatDiesGoesBackAlone) {
    auto& a = Fighter(CharacterGroup::Enemy, F64Vec3(F64(3), F64::Zero, F64::Zero));
    auto& b = Fighter(CharacterGroup::Enemy, F64Vec3(F64(-3), F64::Zero, F64::Zero));
    auto& c = Fighter(CharacterGroup::Enemy, F64Vec3(F64(0), F64::Zero, F64(3)));
    auto view = Element<CharmerDefaultAttackEffectView>([this](CharmerDefaultAttackEffectView& v) {
        v.trackDefaultAttack_ = true;
        v.rayTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.explosionTemplate_ = Template("Battle/Effects/VfxDeathPuff");
    });
    view->SetModel(*unit_);
    state_->RayTargets = {&a, &b};
    Move(*unit_, AttackState::HasTarget);
    RunFrames(1);
    // Two targets are listed, yet HasTarget is too early for rays.
    EXPECT_TRUE(view->ActiveRays().empty());
    Move(*unit_, AttackState::PreAttack);
    RunFrames(1);
    ASSERT_EQ(view->ActiveRays().size(), 2u);
    // Deactivating a target takes back its own ray on the next frame, although it is still in the
    // list; the other one is untouched.
    a.SetIsActive(false);
    RunFrames(1);
    ASSERT_EQ(view->ActiveRays().size(), 1u);
    EXPECT_EQ(view->ActiveRays()[0].Unit, &b);
    // Added while rays are active: none until all went back.
    state_->RayTargets.push_back(&c);
    // PostAttack still counts as part of the swing, so the ray on b stays, and c, listed just
    // before, gets none.
    Move(*unit_, AttackState::PostAttack);
    RunFrames(1);
    EXPECT_EQ(view->ActiveRays().size(), 1u);
    // An empty list takes back the last ray, and that allows the next list to be picked up.
    state_->RayTargets.clear();
    RunFrames(1);
    EXPECT_TRUE(view->ActiveRays().empty());
    // Still in PostAttack, and both get rays at once, c included this time.
    state_->RayTargets = {&b, &c};
    RunFrames(1);
    EXPECT_EQ(view->ActiveRays().size(), 2u);
    // The list still holds two targets here, so it is the phase that ends the rays.
    Move(*unit_, AttackState::CoolDown);
    RunFrames(1);
    EXPECT_TRUE(view->ActiveRays().empty());
}

// The unit's phase is never changed in this test: the sound starts and stops with the target list.
TEST_F(CharmerTest, TheLoopSoundRunsUnderTheUnitAndClipNameWhileThereAreTargets) {
    auto& a = Fighter(CharacterGroup::Enemy, F64Vec3(F64(3), F64::Zero, F64::Zero));
    auto& audio = Audio();
    auto sfx = Element<CharmerDefaultAttackSfxView>([](CharmerDefaultAttackSfxView& v) {
        v.trackDefaultAttack_ = true;
        v.startRayClip_ = Group("start");
        v.loopRayClip_ = Group("loop", true);
        v.endRayClip_ = Group("end");
    });
    sfx->SetModel(*unit_);
    RunFrames(1);
    EXPECT_FALSE(sfx->IsPlaying());
    state_->RayTargets = {&a};
    RunFrames(3);
    // The id joins the unit's id and the group's name, so unit 7 would loop under "7_loopGroup".
    // Units playing the same clip therefore keep separate loops.
    const std::string id = std::to_string(unit_->Id()) + "_loopGroup";
    EXPECT_EQ(sfx->LoopedSfxId(), id);
    EXPECT_TRUE(audio.IsLoopPlaying(id));
    state_->RayTargets.clear();
    RunFrames(1);
    EXPECT_FALSE(sfx->IsPlaying());
    EXPECT_FALSE(audio.IsLoopPlaying(id));
    // The loop stops at once, while the end clip is a group play and lands a frame or two later.
    RunFrames(3);
    EXPECT_EQ(Plays("end"), 1u);
}

// The view remembers how far into the state's list it has drawn and shows what lies beyond. The
// list belongs to the model, so the view must not remove entries.
TEST_F(HeroAttackViewsTest, TheShamanDrawsEachRecordedRayOnceAndLeavesTheModelsList) {
    auto& unit = Fighter();
    auto& state = Track<Battle::LightningMachineState>(unit,
                                                       *Configs()->AbilityLightningTable()->Item("emberSage_lightning_1"));
    auto& a = Fighter(CharacterGroup::Enemy, F64Vec3(F64(3), F64::Zero, F64::Zero));
    auto& b = Fighter(CharacterGroup::Enemy, F64Vec3(F64(-3), F64::Zero, F64::Zero));
    auto view = Element<ShamanDefaultAttackView>([this](ShamanDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.lightningTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.explosionTemplate_ = Template("Battle/Effects/VfxDeathPuff");
    });
    state.Rays.push_back({F64Vec3::Zero(), FixMath::F64Quat::Identity(), &a, &unit});  // before binding
    view->SetModel(unit);
    // Lightnings first, explosions second, both counted in their pools.
    const auto shown = [] { return std::make_pair(PoolShown("VfxHitSpark"), PoolShown("VfxDeathPuff")); };
    RunFrames(1);
    // The entry recorded before binding is skipped, so a view bound late does not replay old rays.
    EXPECT_EQ(shown(), std::make_pair(0, 0));
    state.Rays.push_back({F64Vec3::Zero(), FixMath::F64Quat::Identity(), &a, &unit});
    state.Rays.push_back({F64Vec3::Zero(), FixMath::F64Quat::Identity(), &b, &unit});
    RunFrames(1);
    EXPECT_EQ(shown(), std::make_pair(2, 2));
    // One ray from before binding and two new ones: drawing removed none of them.
    EXPECT_EQ(state.Rays.size(), 3u);
    // A second frame over the same list must not draw its rays again.
    RunFrames(1);
    EXPECT_EQ(shown(), std::make_pair(2, 2));
    RunFrames(100);  // 2 s: the lightnings are back
    EXPECT_EQ(shown(), std::make_pair(0, 2));
    RunFrames(150);  // 5 s: the explosions too
    EXPECT_EQ(shown(), std::make_pair(0, 0));
    // A reset list starts the count again.
    state.Rays.clear();
    // One entry is fewer than the three already passed. The view has to notice the shorter list
    // and start from its beginning, or this ray would be missed.
    state.Rays.push_back({F64Vec3::Zero(), FixMath::F64Quat::Identity(), &b, &unit});
    RunFrames(1);
    EXPECT_EQ(shown(), std::make_pair(1, 1));
}

// The jump's height comes from a shared curve, evaluated at the share of the jump already covered
// by the view's position.
TEST_F(HeroAttackViewsTest, ThePowerJumpArcFollowsTheCurveAndHidesTheShadowUntilTheLanding) {
    auto& unit = Fighter();
    UnitView& unitView = ViewOf(unit);
    auto& jump = Special<Battle::PowerJumpMachineState>(
        unit, "jump", *Configs()->AbilityPowerJumpTable()->Item("stormLeaper_powerJump_1"));
    auto view = Element<EliteWarriorUltaAttackView>([&](EliteWarriorUltaAttackView& v) {
        v.trackedAbilityKey_ = "jump";
        v.unitView_ = std::static_pointer_cast<UnitView>(unitView.shared_from_this());
        v.ultaGroundHitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    view->SetModel(unit);
    EXPECT_TRUE(unitView.IsShadowVisible());
    unitView.SetTransformSyncEnabled(false);  // the view stands where the test puts it
    // Both ends are set before PreAttack, because the view measures the jump distance on entering
    // that phase.
    jump.StartPosition = F64Vec3::Zero();
    jump.FinalPosition = F64Vec3(F64(8), F64::Zero, F64::Zero);
    jump.SetState(AttackState::PreAttack);
    EXPECT_FALSE(unitView.IsShadowVisible());
    EXPECT_FLOAT_EQ(view->JumpDistance(), 8.0f);
    const auto& curve = PowerJumpSettings::Instance()->YCurve();
    for (const float x : {0.0f, 2.0f, 4.0f, 8.0f}) {
        SCOPED_TRACE(x);
        // The height is put back to 0 for each sample, so what is read after the frame was set by
        // the view and is not left from the sample before.
        unitView.Node()->GetTransform().SetPosition(Vector3(x, 0, 0));
        RunFrames(1);
        // Progress is one minus the remaining share: at x = 2 it is 1 - 6/8 = 0.25, at 4 it is 0.5
        // and at 8 the curve's end, 1.
        EXPECT_NEAR(unitView.Node()->GetTransform().Position().y, curve.Evaluate(1.0f - (8.0f - x) / 8.0f), 1e-5f);
    }
    jump.SetState(AttackState::PostAttack);
    // The landing on PostAttack brings the shadow back and leaves a single ground hit, without
    // waiting for a frame.
    EXPECT_TRUE(unitView.IsShadowVisible());
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 1);

    // Ends that coincide leave the height as it is.
    jump.SetState(AttackState::None);
    // Equal to the start, so the jump distance is 0 and dividing by it could give NaN, which would
    // then spread into the node's position.
    jump.FinalPosition = F64Vec3::Zero();
    jump.SetState(AttackState::PreAttack);
    unitView.Node()->GetTransform().SetPosition(Vector3(0, 0.5f, 0));
    RunFrames(1);
    EXPECT_FALSE(std::isnan(unitView.Node()->GetTransform().Position().y));
}

// The unit keeps its melee state, while one view expects rays and the other poison. Binding must
// not throw, and the phases that follow must pass without effect.
TEST_F(HeroAttackViewsTest, AViewOfAnotherStateTypeBindsWarnsOnceAndShowsNothing) {
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(3), F64::Zero, F64::Zero));
    // A baseline, since setting up the scene may already have written to the console.
    const size_t before = Engine().ConsoleLines().size();
    auto charmer = Element<CharmerDefaultAttackEffectView>([this](CharmerDefaultAttackEffectView& v) {
        v.trackDefaultAttack_ = true;
        v.rayTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.explosionTemplate_ = Template("Battle/Effects/VfxDeathPuff");
    });
    auto undead = Element<UndeadWarriorDefaultAttackView>([this](UndeadWarriorDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    charmer->SetModel(unit);
    undead->SetModel(unit);
    // One line from each view, counted before any phase change.
    EXPECT_EQ(Engine().ConsoleLines().size(), before + 2);
    State(unit).SetTarget(&target);
    Move(unit, AttackState::HasTarget);
    Move(unit, AttackState::PreAttack);
    Move(unit, AttackState::PostAttack);
    // As many frames as the undead warrior's hit is given in its own test, so a delayed effect
    // would have shown by now.
    RunFrames(3);
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 0);
    EXPECT_TRUE(charmer->ActiveRays().empty());
}


// The animators' hit events drive this view. Each event shows an effect at the entries of HitUnits
// from the swing's start index onward, and after numHits_ events that index moves to the end of
// the list.
TEST_F(HeroAttackViewsTest, TheDruidShowsEachHitEventAtTheUnitsTheSwingBledAndLeavesTheList) {
    auto& unit = Fighter();
    auto& bleed = Track<Battle::BleedMachineState>(unit, *Configs()->AbilityBleedTable()->Item("bloodReaver_bleed_1"));
    auto& spirit = Special<Battle::SpiritDruidMachineState>(
        unit, "spirit", *Configs()->AbilitySpiritDruidTable()->Item("wildDruid_spiritDruid_1"));
    auto& a = Fighter(CharacterGroup::Enemy, F64Vec3(F64(1), F64::Zero, F64::Zero));
    auto& b = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64::Zero));
    auto& old = Fighter(CharacterGroup::Enemy, F64Vec3(F64(9), F64::Zero, F64::Zero));
    auto& handlerNode = Engine().CreateNode("DruidAnimator");
    auto druid = std::make_shared<AnimatorEventsHandler>();
    Engine().AddComponent(handlerNode, druid);
    auto& bearNode = Engine().CreateNode("BearAnimator");
    auto bear = std::make_shared<AnimatorEventsHandler>();
    Engine().AddComponent(bearNode, bear);
    bleed.HitUnits.push_back(&old);  // an earlier swing, before binding
    auto view = Element<DruidDefaultAttackView>([&](DruidDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitTemplate_ = Template("Battle/Effects/VfxHitSpark");
        v.hitBearTemplate_ = Template("Battle/Effects/VfxDeathPuff");
        v.numHits_ = 3;
        v.animatorEventsHandlerDruid_ = druid;
        v.animatorEventsHandlerBear_ = bear;
    });
    view->SetModel(unit);
    // The one entry present at binding is skipped, so the unit at (9, 0, 0) gets no effect.
    EXPECT_EQ(view->SwingStart(), 1u);
    bleed.HitUnits.push_back(&a);
    druid->Hit();
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1, 1, 0}}));
    bleed.HitUnits.push_back(&b);
    // In spirit form the bear's animator reports the hits, and they use the bear's template.
    spirit.IsInForm = true;
    bear->Hit();
    // Each event covers the whole swing so far, so both a and b get an effect, not just the unit
    // added last.
    EXPECT_EQ(ActiveEffects("VfxDeathPuff"), 2);
    spirit.IsInForm = false;
    druid->Hit();  // the third: the next swing starts after these entries
    // One spark from the first event and two from this one. No frames run in this test, so none
    // has expired.
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 3);
    EXPECT_EQ(view->SwingStart(), 3u);
    // The old entry, a and b are still there: the view moves its index and leaves the list alone.
    EXPECT_EQ(bleed.HitUnits.size(), 3u);
    // The start index equals the list's size, so this event finds nothing to show.
    druid->Hit();
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 3);
    // A reset list starts again from its beginning.
    bleed.HitUnits.clear();
    // The size of 1 is now below the start index of 3; the view must fall back to 0 to show b,
    // which brings the sparks to 4.
    bleed.HitUnits.push_back(&b);
    druid->Hit();
    EXPECT_EQ(ActiveEffects("VfxHitSpark"), 4);
}


TEST_F(HeroAttackViewsTest, TheSkeletonSwingsAfterItsDelayUnlessTheSwingEndsFirst) {
    auto& unit = Fighter();
    auto view = Element<SkeletonWarriorDefaultAttackView>([this](SkeletonWarriorDefaultAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.swingVfx_ = OwnEffect("Battle/Effects/VfxAttackSwing");
        v.swingDelay_ = 0.1f;
    });
    view->SetModel(unit);
    // A plain pointer to a node held by the scene, so it outlives the temporary lock.
    auto* swing = view->swingVfx_.lock()->Node();
    EXPECT_FALSE(swing->ActiveSelf());
    Move(unit, AttackState::PreAttack);
    // Three frames are 0.06 s, short of the 0.1 s delay; the four that follow bring it to 0.14 s.
    RunFrames(3);
    EXPECT_FALSE(swing->ActiveSelf());
    RunFrames(4);
    EXPECT_TRUE(swing->ActiveSelf());
    view->SetModel(unit);  // bound again: hidden
    EXPECT_FALSE(swing->ActiveSelf());
    Move(unit, AttackState::PostAttack);
    Move(unit, AttackState::PreAttack);
    // Leaving for None before any frame has run must cancel the pending swing.
    Move(unit, AttackState::None);
    // 0.2 s, twice the delay, so a swing that had not been cancelled would be visible.
    RunFrames(10);
    EXPECT_FALSE(swing->ActiveSelf());
}

TEST_F(HeroAttackViewsTest, TheSpiderShowsItsEffectOnTheAttackPivotAfterItsDelayAtItsPhase) {
    auto& unit = Fighter();
    auto& target = Fighter(CharacterGroup::Enemy, F64Vec3(F64(2), F64::Zero, F64::Zero));
    auto& pivotsNode = Engine().CreateNode("Pivots");
    auto& claw = Engine().CreateNode("Claw");
    Engine().SetParent(claw, &pivotsNode, false);
    auto pivots = std::make_shared<ViewPivotSource>();
    // The key is what ties the view to this node; the effect is later expected as a child of the
    // claw.
    pivots->pivots_ = {{"defaultAttack", claw.Handle()}};
    Engine().AddComponent(pivotsNode, pivots);
    auto view = Element<SpiderMeleeAttackView>([&](SpiderMeleeAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.vfxTemplate_ = Template("Battle/Effects/VfxAttackSwing");
        v.viewPivotSource_ = pivots;
        v.delay_ = 0.1f;
    });
    view->SetModel(unit);
    // The instance is made when binding and kept hidden, so the phase has only to reveal it.
    ASSERT_NE(view->Vfx(), nullptr);
    State(unit).SetTarget(&target);
    // The delay of 0.1 s starts here, with 0.06 s and then 0.14 s passed at the two checks.
    Move(unit, AttackState::PostAttack);
    RunFrames(3);
    EXPECT_FALSE(view->Vfx()->Node()->ActiveSelf());
    RunFrames(4);
    EXPECT_TRUE(view->Vfx()->Node()->ActiveSelf());
    EXPECT_EQ(view->Vfx()->Node()->Parent(), &claw);
    // The effect is handed the unit's current target, which is why the target is set before the
    // phase change.
    EXPECT_EQ(view->Vfx()->Target(), &target);
    Move(unit, AttackState::CoolDown);  // other phases leave it shown
    EXPECT_TRUE(view->Vfx()->Node()->ActiveSelf());
}

// Two views are bound to one unit, so a single phase change drives both.
TEST_F(HeroAttackViewsTest, TheMageStudentSwapsItsFireballsForTheSwingAndTheGolemHitsFromItsNode) {
    auto& unit = Fighter();
    std::vector<Platform::SceneNode*> nodes;
    // The order matters: the two idle fireballs come first, then the two of the swing, and the
    // lists compared below follow it.
    for (const char* name : {"LeftIdle", "RightIdle", "Left", "Right"}) nodes.push_back(&Engine().CreateNode(name));
    auto mage = Element<MageStudentAttackEffectView>([&](MageStudentAttackEffectView& v) {
        v.trackDefaultAttack_ = true;
        v.leftFireballIdle_ = nodes[0]->Handle();
        v.rightFireballIdle_ = nodes[1]->Handle();
        v.leftFireball_ = nodes[2]->Handle();
        v.rightFireball_ = nodes[3]->Handle();
    });
    auto golem = Element<VulkanGolemAttackView>([this](VulkanGolemAttackView& v) {
        v.trackDefaultAttack_ = true;
        v.hitVfxTemplate_ = Template("Battle/Effects/VfxHitSpark");
    });
    // Away from the unit and with no target set, so a hit at (1, 2, 3) can only come from the
    // golem view's own node.
    golem->Node()->GetTransform().SetPosition(Vector3(1, 2, 3));
    mage->SetModel(unit);
    golem->SetModel(unit);
    const auto shown = [&nodes] {
        std::vector<bool> result;
        for (auto* node : nodes) result.push_back(node->ActiveSelf());
        return result;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    Move(unit, AttackState::PreAttack);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(mage->IsInProgress());
    EXPECT_EQ(EffectPositions("VfxHitSpark"), (std::vector<Vector3>{{1, 2, 3}}));
    Move(unit, AttackState::PostAttack);
    // The swing's fireballs stay through PostAttack; the idle ones return with CoolDown, which
    // also ends the view's progress.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
    Move(unit, AttackState::CoolDown);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(mage->IsInProgress());
}

}  // namespace
}  // namespace Client::Tests
