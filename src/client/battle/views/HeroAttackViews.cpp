/*
 * Plays the visuals and sounds of hero attacks as a unit's attack state machine moves through its
 * phases. Views bind a unit in SetModel, where the AttackEffectView base runs first and
 * AttackMachineState() then gives the tracked state. After that they react in OnStateChanged or
 * poll the state in Update. Delayed effects run through tweens or the central timer service, and
 * pooled rays go back to LifetimePool2 under the template they were taken with. Services come from
 * the service locator, and an effect whose service or template is absent is skipped.
 */
#include "client/battle/views/HeroAttackViews.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/Format.h"
#include "base/Guid.h"
#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/RageMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/StunService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AbilityViewSettings.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/NavigationAgentView.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewBinding.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityRageConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {

using Battle::AttackState;
using ViewBinding::SetActive;

namespace {

// Shorthand for a locator lookup. The result can be empty, which is why the callers test it before
// use.
template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}

Platform::Vector3 PositionOf(const Battle::Unit& unit) { return F64Convert::ToEngine(unit.Position); }

// Drops the request quietly when the service or the template is missing, so callers need to check
// neither. The position is a plain value: the effect is not tied to the unit it was computed from.
void Spawn(const std::shared_ptr<VfxService>& vfx, const EffectTemplateRef& effect, Platform::Vector3 position,
           Platform::Quaternion rotation = Platform::Quaternion::Identity()) {
    if (vfx && effect) vfx->CallForEffect(effect, position, rotation, false);
}

void HideEffect(const std::weak_ptr<UnitAttackVFX>& effect) {
    // Two separate tests: the weak handle may have expired, or the object may still be referenced
    // although it is already marked as destroyed.
    if (auto vfx = effect.lock(); vfx && !vfx->IsDestroyed()) SetActive(vfx->Node(), false);
}

void RestartEffect(const std::weak_ptr<UnitAttackVFX>& effect) {
    if (auto vfx = effect.lock()) ViewBinding::Restart(vfx.get());
}

void KillTween(Platform::TweenHandle& tween) {
    if (tween.IsActive()) tween.Kill(false);
    // The handle is reset as well, so later IsActive() tests no longer refer to the killed tween.
    tween = Platform::TweenHandle();
}

// An empty id means that no timer was registered. The id is cleared even if the timer service is
// already gone, which turns a second call into a no-op.
void KillTimer(std::string& id) {
    if (id.empty()) return;
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(id, false);
    id.clear();
}

template <class T>
void EnsurePool(const EffectTemplateRef& effect, int32_t count) {
    if (!effect || !LifetimePool2::HasInstance()) return;
    // Pools are shared by template, and only the first request decides the size: if one view made
    // a pool of 5, a later request for 8 leaves it as it is.
    if (!LifetimePool2::Instance()->ContainsPool(*effect)) LifetimePool2::Instance()->AddPool<T>(effect, count);
}

}  // namespace

float ViewAttackDuration(const Battle::AttackMachineState& state) { return F64Convert::ToEngine(state.GetAttackDuration()); }

// Returns 0 without an animation service. Delays computed as a share of this length then become 0
// as well.
float AttackAnimationDuration(const Battle::Unit& unit) {
    auto animations = Service<AnimationServiceClient>();
    if (!animations) return 0.0f;
    return F64Convert::ToEngine(animations->GetAnimationDuration(unit, Battle::CharacterAnimationType::Attack));
}

// DoubleShieldDefaultAttackView

DoubleShieldDefaultAttackView::~DoubleShieldDefaultAttackView() = default;

void DoubleShieldDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // Null when the tracked state is of another type. Radius and duration then fall back to 0, and
    // OnHit ignores its events.
    state_ = ViewBinding::TrackedAs<Battle::MeleeMachineState>(AttackMachineState(), "DoubleShieldDefaultAttackView",
                                                               "Battle.MeleeMachineState");
    const float radius = state_ != nullptr ? F64Convert::ToEngine(state_->AoeRadius()) : 0.0f;
    sqrtRadius_ = radius * radius;
    if (!vfxService_) vfxService_ = Service<VfxService>();
    if (!animationService_) animationService_ = Service<AnimationServiceClient>();
    defaultAspd_ = state_ != nullptr && animationService_
                       ? F64Convert::ToEngine(animationService_->GetAnimationDuration(unit, state_->AnimationType()))
                       : 0.0f;
    // The view can be bound again while a swing is still under way, so the remembered targets, the
    // swing flag and the waiting second hit of the former unit are all dropped.
    targetsForHit_.clear();
    isInProgress_ = false;
    KillTween(secondHitTween_);
}

// Paired with OnDisable: hit events arrive only while the view is enabled.
void DoubleShieldDefaultAttackView::OnEnable() {
    ServiceBus::Instance().Subscribe<Battle::EventAoeHitTargets>(this, &DoubleShieldDefaultAttackView::OnHit);
}

void DoubleShieldDefaultAttackView::OnDisable() {
    ServiceBus::Instance().Unsubscribe<Battle::EventAoeHitTargets>(this, &DoubleShieldDefaultAttackView::OnHit);
}

void DoubleShieldDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    if (to == AttackState::PreAttack) {
        // Opens the window in which OnHit accepts events. SecondHit closes it again, or the branch
        // below does when the attack falls back to None.
        isInProgress_ = true;
    } else if (to == AttackState::None && secondHitTween_.IsActive() && secondHitTween_.IsPlaying()) {
        // The attack ended while the second hit was still waiting, so that hit is cancelled and
        // its effect does not appear after the attack is over.
        KillTween(secondHitTween_);
        isInProgress_ = false;
    }
}

// Places the effect one unit above the target's position instead of at its feet. The qualified
// call is needed because this method hides the free function of the same name.
void DoubleShieldDefaultAttackView::Spawn(const Battle::Unit& target) {
    Client::Spawn(vfxService_, hitVfxTemplate_, PositionOf(target) + Platform::Vector3::Up());
}

void DoubleShieldDefaultAttackView::OnHit(const Battle::EventAoeHitTargets& e) {
    // The event travels over a shared bus, so hits by other units are filtered out here, as are
    // hits that arrive outside a swing of this unit.
    if (!isInProgress_ || state_ == nullptr || e.SourceUnit != unit_) return;
    // The list is copied because SecondHit runs after the delay, when the event itself is no
    // longer available.
    targetsForHit_.assign(e.Targets.begin(), e.Targets.end());
    for (const Battle::Unit* target : targetsForHit_) {
        if (target != nullptr) Spawn(*target);
    }
    // The state works out the duration from the default animation length in fixed point. If the
    // result is 1.2 seconds and timeBetweenHitsPercent_ is 0.25, the second hit follows 0.3
    // seconds after the first.
    const FixMath::F64 duration = Battle::AttackMachineStateExtensions::GetAttackDuration(
        *state_, F64Convert::ToFixed(defaultAspd_));
    const float delay = F64Convert::ToEngine(duration) * timeBetweenHitsPercent_;
    // A new hit replaces one that is still waiting. Both use the same target list, which has just
    // been overwritten.
    KillTween(secondHitTween_);
    secondHitTween_ = Platform::Tween::DelayedCall(delay, [this] { SecondHit(); });
}

void DoubleShieldDefaultAttackView::SecondHit() {
    if (unit_ != nullptr) {
        // Positions are read again at this moment, for the attacker as well as the targets, since
        // both may have moved since the first hit.
        const Platform::Vector3 origin = PositionOf(*unit_);
        for (const Battle::Unit* target : targetsForHit_) {
            if (target == nullptr) continue;
            const float distance = (PositionOf(*target) - origin).SqrMagnitude() - F64Convert::ToEngine(target->Radius);
            if (distance <= sqrtRadius_) Spawn(*target);
        }
    }
    targetsForHit_.clear();
    secondHitTween_ = Platform::TweenHandle();
    // Further hit events are ignored until the next PreAttack opens the window again.
    isInProgress_ = false;
}

// The strings tie the fields to serialized data, not the C++ names: a member can be renamed
// freely, a string cannot. The table is built on the first call and shared by all instances. Each
// view's table repeats the two tracking fields, so a new view has to list them too.
const Platform::SerializedMembers<DoubleShieldDefaultAttackView>& DoubleShieldDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<DoubleShieldDefaultAttackView>;
    static const M members{
        M::Member<&DoubleShieldDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DoubleShieldDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DoubleShieldDefaultAttackView::hitVfxTemplate_>("_hitVfxTemplate"),
        M::Member<&DoubleShieldDefaultAttackView::timeBetweenHitsPercent_>("_timeBetweenHitsPercent"),
    };
    return members;
}

// DoubleShieldDefaultAttackSfxView

DoubleShieldDefaultAttackSfxView::~DoubleShieldDefaultAttackSfxView() = default;

void DoubleShieldDefaultAttackSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    audioManager_ = Service<AudioManager>();
}

void DoubleShieldDefaultAttackSfxView::OnStateChanged(AttackState from, AttackState /*to*/) {
    // A swing's sounds are scheduled at the moment the state leaves HasTarget, whatever phase
    // comes next.
    if (from != AttackState::HasTarget || unit_ == nullptr || !audioManager_) return;
    const float d = AttackAnimationDuration(*unit_);
    // An earlier swing's sounds play on: each swing has its own sequence.
    Platform::SequenceHandle sequence = Platform::Tween::Sequence();
    std::weak_ptr<AudioManager> audio = audioManager_;
    // Adds up to two callbacks for one clip, each at a share of the animation length. With d = 1.2
    // and shares of 0.25 and 0.5 the clip plays at 0.3 and 0.6 seconds. A list with fewer shares
    // adds fewer callbacks, and entries after the second are ignored.
    auto add = [&](const std::vector<float>& shares, const std::shared_ptr<const AudioClipsGroup>& clip) {
        for (size_t i = 0; i < 2 && i < shares.size(); ++i) {
            // The callback owns the clip but holds the audio manager weakly, so waiting sounds do
            // not keep the manager alive. It uses no member of the view.
            sequence.InsertCallback(d * shares[i], [audio, clip] {
                if (auto manager = audio.lock(); manager && clip) manager->PlaySFX(clip);
            });
        }
    };
    add(attackDelaysPercent_, attackClip_);
    add(hitDelaysPercent_, hitClip_);
    // Replaces the handle without killing the sequence it held before, so that OnDisable acts on
    // the latest swing.
    tween_ = sequence;
}

void DoubleShieldDefaultAttackSfxView::OnDisable() {
    if (tween_.IsActive()) tween_.Kill(false);
    tween_ = Platform::SequenceHandle();
}

const Platform::SerializedMembers<DoubleShieldDefaultAttackSfxView>& DoubleShieldDefaultAttackSfxView::Serialized() {
    using M = Platform::SerializedMembers<DoubleShieldDefaultAttackSfxView>;
    static const M members{
        M::Member<&DoubleShieldDefaultAttackSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DoubleShieldDefaultAttackSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DoubleShieldDefaultAttackSfxView::attackClip_>("_attackClip"),
        M::Member<&DoubleShieldDefaultAttackSfxView::hitClip_>("_hitClip"),
        M::Member<&DoubleShieldDefaultAttackSfxView::attackDelaysPercent_>("_attackDelaysPercent"),
        M::Member<&DoubleShieldDefaultAttackSfxView::hitDelaysPercent_>("_hitDelaysPercent"),
    };
    return members;
}

// TimedHitsView

TimedHitsView::~TimedHitsView() = default;

// The part of SetModel shared by the views with timed hits. Clearing isWaitForHit_ keeps Update
// from showing a hit that was scheduled for the former unit.
void TimedHitsView::BindHits(const Battle::Unit& unit) {
    unit_ = &unit;
    HideEffect(swingsVfx_);
    isWaitForHit_ = false;
    if (!vfxService_) vfxService_ = Service<VfxService>();
}

void TimedHitsView::RestartSwing() { RestartEffect(swingsVfx_); }

// Reads the target when the hit is shown, not when it was scheduled. The effect therefore appears
// where the target stands now, and nothing appears if the state has no target any more.
void TimedHitsView::ShowHit() {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (state == nullptr || state->Target() == nullptr) return;
    Spawn(vfxService_, hitTemplate_, PositionOf(*state->Target()));
}

// EliteWarriorDefaultAttackView

EliteWarriorDefaultAttackView::~EliteWarriorDefaultAttackView() = default;

void EliteWarriorDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    BindHits(unit);
    hitTime_ = NoHitTime;
}

// One swing has two hit effects from different sources: PreAttack schedules one by time, which
// Update shows, and the step out of PreAttack shows the other directly.
void EliteWarriorDefaultAttackView::OnStateChanged(AttackState from, AttackState to) {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (state == nullptr) return;
    if (to == AttackState::PreAttack) {
        RestartSwing();
        isWaitForHit_ = true;
        // An absolute game time: at time 10, with a share of 0.5 and an attack of 0.8 seconds, the
        // hit is due at 10.4. The duration is asked for at each swing, so a changed attack speed
        // is taken into account.
        hitTime_ = Platform::Time::GameTime() + delayPercentsBetweenHits_ * ViewAttackDuration(*state);
    }
    if (from == AttackState::PreAttack && state->Target() != nullptr) ShowHit();
}

void EliteWarriorDefaultAttackView::Update() {
    // The comparison is strict, so a hit due exactly now waits for the next update.
    if (!isWaitForHit_ || !(hitTime_ < Platform::Time::GameTime())) return;
    // Lowered before the effect is shown, which limits the timed hit to one per swing.
    isWaitForHit_ = false;
    ShowHit();
}

const Platform::SerializedMembers<EliteWarriorDefaultAttackView>& EliteWarriorDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<EliteWarriorDefaultAttackView>;
    static const M members{
        M::Member<&EliteWarriorDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&EliteWarriorDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&EliteWarriorDefaultAttackView::swingsVfx_>("_swingsVfx"),
        M::Member<&EliteWarriorDefaultAttackView::hitTemplate_>("_hitTemplate"),
        M::Member<&EliteWarriorDefaultAttackView::delayPercentsBetweenHits_>("_delayPercentsBetweenHits"),
    };
    return members;
}

// WindElementalDefaultAttackView

WindElementalDefaultAttackView::~WindElementalDefaultAttackView() = default;

void WindElementalDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    BindHits(unit);
    hitTime1_ = NoHitTime;
    hitTime2_ = NoHitTime;
    // Taken once when the unit is bound and reused for each swing, unlike in
    // EliteWarriorDefaultAttackView. It reads the tracked state, so the base SetModel has to come
    // first. Without a state it is 0, and both hits are due at the start of the swing.
    attackDuration_ = AttackMachineState() != nullptr ? ViewAttackDuration(*AttackMachineState()) : 0.0f;
}

void WindElementalDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    if (to != AttackState::PreAttack) return;
    RestartSwing();
    isWaitForHit_ = true;
    const float now = Platform::Time::GameTime();
    // Both times count from the start of the swing. At time 20, with an attack of 1 second and
    // shares of 0.3 and 0.6, the hits are due at 20.3 and 20.6. A new swing overwrites the times
    // of the one before.
    hitTime1_ = now + delayPercentsHit1_ * attackDuration_;
    hitTime2_ = now + delayPercentsHit2_ * attackDuration_;
}

void WindElementalDefaultAttackView::Update() {
    if (!isWaitForHit_) return;
    const float now = Platform::Time::GameTime();
    if (hitTime1_ < now) {
        // isWaitForHit_ has to stay set for the second hit, so the first is disarmed through its
        // own time. Otherwise it would show again on each update until the second hit.
        hitTime1_ = NoHitTime;
        ShowHit();
    }
    if (hitTime2_ < now) {
        // The second hit ends the wait for both, so delayPercentsHit2_ must not be the smaller
        // share: with 0.5 for the first and 0.2 for the second, the first would not be shown. If
        // both fall due in the same update, both appear, because the first is tested before this.
        isWaitForHit_ = false;
        hitTime2_ = NoHitTime;
        ShowHit();
    }
}

const Platform::SerializedMembers<WindElementalDefaultAttackView>& WindElementalDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<WindElementalDefaultAttackView>;
    static const M members{
        M::Member<&WindElementalDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&WindElementalDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&WindElementalDefaultAttackView::swingsVfx_>("_swingsVfx"),
        M::Member<&WindElementalDefaultAttackView::hitTemplate_>("_hitTemplate"),
        M::Member<&WindElementalDefaultAttackView::delayPercentsHit1_>("_delayPercentsHit1"),
        M::Member<&WindElementalDefaultAttackView::delayPercentsHit2_>("_delayPercentsHit2"),
    };
    return members;
}

// MountainsChampionDefaultAttackView

MountainsChampionDefaultAttackView::~MountainsChampionDefaultAttackView() = default;

void MountainsChampionDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // The default attack depends on a different ability of the same unit. When the lookup finds no
    // rage state, rage_ is null, IsAttackBuffApplied stays false and this view shows nothing.
    rage_ = ViewBinding::LookUp<Model::Configs::AbilityRageConfig, Battle::RageMachineState>(
        unit, "MountainsChampionDefaultAttackView", "Battle.RageMachineState");
    ResetView();
    if (!vfxService_) vfxService_ = Service<VfxService>();
}

void MountainsChampionDefaultAttackView::ResetView() { HideEffect(swingsVfx_); }

bool MountainsChampionDefaultAttackView::IsAttackBuffApplied() const { return rage_ != nullptr && rage_->AttackCount > 0; }

void MountainsChampionDefaultAttackView::OnStateChanged(AttackState from, AttackState /*to*/) {
    // The buff is tested at each change of state, not once per swing. If AttackCount drops to 0
    // between the swing and the hit, the swing effect has been shown but the hit effect is left
    // out.
    if (!IsAttackBuffApplied()) return;
    if (from == AttackState::HasTarget) RestartEffect(swingsVfx_);
    const Battle::AttackMachineState* state = AttackMachineState();
    // The hit belongs to the step out of PreAttack, and the swing above to the step out of
    // HasTarget. The target is checked because the attack may have lost it in between.
    if (from == AttackState::PreAttack && state != nullptr && state->Target() != nullptr) {
        Spawn(vfxService_, hitTemplate_, PositionOf(*state->Target()));
    }
}

const Platform::SerializedMembers<MountainsChampionDefaultAttackView>& MountainsChampionDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<MountainsChampionDefaultAttackView>;
    static const M members{
        M::Member<&MountainsChampionDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&MountainsChampionDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&MountainsChampionDefaultAttackView::swingsVfx_>("_swingsVfx"),
        M::Member<&MountainsChampionDefaultAttackView::hitTemplate_>("_hitTemplate"),
    };
    return members;
}

// SkeletonWarriorDefaultAttackView

SkeletonWarriorDefaultAttackView::~SkeletonWarriorDefaultAttackView() = default;

void SkeletonWarriorDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    ResetView();
}

// Cancels the waiting swing as well as hiding the visible one. Hiding alone would let a pending
// delayed call bring the effect back for the newly bound unit.
void SkeletonWarriorDefaultAttackView::ResetView() {
    HideEffect(swingVfx_);
    KillTween(tween_);
}

void SkeletonWarriorDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    if (to == AttackState::PreAttack) {
        KillTween(tween_);
        // The callback captures a copy of the weak handle instead of this, so it uses no member of
        // the view, and RestartEffect does nothing if the effect has expired.
        std::weak_ptr<UnitAttackVFX> swing = swingVfx_;
        tween_ = Platform::Tween::DelayedCall(swingDelay_, [swing] { RestartEffect(swing); });
    } else if (to == AttackState::None) {
        // The attack was given up or is over, so a swing that has not appeared yet is dropped.
        // Changes to phases other than PreAttack and None leave the delay running.
        KillTween(tween_);
    }
}

const Platform::SerializedMembers<SkeletonWarriorDefaultAttackView>& SkeletonWarriorDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<SkeletonWarriorDefaultAttackView>;
    static const M members{
        M::Member<&SkeletonWarriorDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SkeletonWarriorDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SkeletonWarriorDefaultAttackView::swingVfx_>("_swingVfx"),
        M::Member<&SkeletonWarriorDefaultAttackView::swingDelay_>("_swingDelay"),
    };
    return members;
}

// SpiderMeleeAttackView

SpiderMeleeAttackView::~SpiderMeleeAttackView() = default;

// Makes one effect instance that is reused for each attack and stays hidden until the first.
// Without a template vfx_ stays empty, and the methods below skip the swing effect.
void SpiderMeleeAttackView::OnCreate() {
    if (!vfxTemplate_) return;
    Platform::SceneNode& node = Platform::Engine::Current()->Instantiate(*vfxTemplate_);
    vfx_ = node.GetComponent<UnitAttackVFX>();
    SetActive(&node, false);
}

void SpiderMeleeAttackView::OnEnable() { hits_.Enable(); }

void SpiderMeleeAttackView::OnDisable() { hits_.Disable(); }

void SpiderMeleeAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    if (!vfxService_) vfxService_ = Service<VfxService>();
    hits_.Bind(unit, 1.0f);
    // A delayed call from the former binding would otherwise fire with the new unit.
    KillTween(delayVfxTween_);
    ResetView();
}

void SpiderMeleeAttackView::ResetView() {
    if (vfx_ && !vfx_->IsDestroyed()) SetActive(vfx_->Node(), false);
}

void SpiderMeleeAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    // The phase that triggers the effect is a serialized setting, so it is not necessarily
    // PreAttack.
    if (to != vfxEnableState_ || !vfx_) return;
    KillTween(delayVfxTween_);
    delayVfxTween_ = Platform::Tween::DelayedCall(delay_, [this] {
        // Tested again because the effect may have been destroyed during the delay.
        if (!vfx_ || vfx_->IsDestroyed()) return;
        if (auto pivots = viewPivotSource_.lock()) {
            Platform::Transform& pivot = pivots->GetPivot(std::string(DefaultPivotKey));
            // The effect hangs under the pivot so that it moves with it. The parent is compared
            // first, so repeated attacks do not attach it again when it is already in place.
            if (vfx_->Node()->Parent() != &pivot.Node()) {
                Platform::Engine::Current()->SetParent(*vfx_->Node(), &pivot.Node(), false);
            }
        }
        // This is the target held when the delay ends, which can differ from the one at the start
        // of the phase.
        const Battle::AttackMachineState* state = AttackMachineState();
        vfx_->Initialize(unit_, state != nullptr ? state->Target() : nullptr);
        // Comes after Initialize, so that the effect starts with the current unit and target.
        ViewBinding::Restart(vfx_.get());
    });
}

void SpiderMeleeAttackView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // Must come before the effect is released, since the delayed call captures this and works on
    // vfx_.
    KillTween(delayVfxTween_);
    // After an attack the effect's node may sit under a pivot and not under this view, so it is
    // destroyed explicitly.
    if (vfx_ && !vfx_->IsDestroyed() && vfx_->Node() != nullptr) Platform::Engine::Current()->Destroy(*vfx_->Node());
    vfx_.reset();
}

const Platform::SerializedMembers<SpiderMeleeAttackView>& SpiderMeleeAttackView::Serialized() {
    using M = Platform::SerializedMembers<SpiderMeleeAttackView>;
    static const M members{
        M::Member<&SpiderMeleeAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SpiderMeleeAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SpiderMeleeAttackView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&SpiderMeleeAttackView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&SpiderMeleeAttackView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&SpiderMeleeAttackView::delay_>("_delay"),
        M::Member<&SpiderMeleeAttackView::hitVfxTemplate_>("_hitVfxTemplate"),
    };
    return members;
}

// UndeadWarriorDefaultAttackView

UndeadWarriorDefaultAttackView::~UndeadWarriorDefaultAttackView() = default;

void UndeadWarriorDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Only the type of the state matters here. The rest of the view reads the target through the
    // base's AttackMachineState(), and a state of another type turns the view off.
    bound_ = ViewBinding::TrackedAs<Battle::MeleePoisonMachineState>(
                 AttackMachineState(), "UndeadWarriorDefaultAttackView", "Battle.MeleePoisonMachineState") != nullptr;
    targetPosition_ = FixMath::F64Vec3::Zero();
}

void UndeadWarriorDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (!bound_ || state == nullptr) return;
    if (to == AttackState::HasTarget && state->Target() != nullptr) {
        // The position is remembered when the target is acquired and used at PostAttack. The
        // effect therefore appears where the target stood at that time, even if it has moved or is
        // gone by then.
        targetPosition_ = state->Target()->Position;
    } else if (to == AttackState::PostAttack && CentralizedTimerService::HasInstance()) {
        if (pendingHits_.capacity() == 0) pendingHits_.reserve(4);
        // Queued for a timer with zero delay and not spawned on the spot. Hits added before the
        // timer fires are spawned together by one SpawnPendingHits call. The position is stored by
        // value, so a later target does not move a queued hit.
        pendingHits_.push_back(F64Convert::ToEngine(targetPosition_) + Platform::Vector3::Up());
        hitTimer_.Arm(0.0f, [this] { SpawnPendingHits(); });
    }
}

void UndeadWarriorDefaultAttackView::SpawnPendingHits() {
    for (const Platform::Vector3& at : pendingHits_) Spawn(Service<VfxService>(), hitTemplate_, at);
    pendingHits_.clear();
}

void UndeadWarriorDefaultAttackView::OnDisable() {
    // The timer callback captures this, so it is disarmed when the view goes inactive. The queue
    // is emptied too, or the old hits would appear together with the next one after the view is
    // enabled again.
    hitTimer_.Disarm();
    pendingHits_.clear();
}

const Platform::SerializedMembers<UndeadWarriorDefaultAttackView>& UndeadWarriorDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<UndeadWarriorDefaultAttackView>;
    static const M members{
        M::Member<&UndeadWarriorDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadWarriorDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadWarriorDefaultAttackView::hitTemplate_>("_hitTemplate"),
    };
    return members;
}

// VulkanGolemAttackView

VulkanGolemAttackView::~VulkanGolemAttackView() = default;

void VulkanGolemAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    // No target is needed: the effect takes the position and rotation of the view's own node, as
    // they are at the start of the attack.
    if (to != AttackState::PreAttack || Node() == nullptr) return;
    const Platform::Transform& transform = Node()->GetTransform();
    Spawn(Service<VfxService>(), hitVfxTemplate_, transform.Position(), transform.Rotation());
}

const Platform::SerializedMembers<VulkanGolemAttackView>& VulkanGolemAttackView::Serialized() {
    using M = Platform::SerializedMembers<VulkanGolemAttackView>;
    static const M members{
        M::Member<&VulkanGolemAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&VulkanGolemAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&VulkanGolemAttackView::hitVfxTemplate_>("_hitVfxTemplate"),
    };
    return members;
}

// PyrotechnicianDefaultAttackView

PyrotechnicianDefaultAttackView::~PyrotechnicianDefaultAttackView() = default;

void PyrotechnicianDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    ResetView();
}

void PyrotechnicianDefaultAttackView::ResetView() { SetActive(rocket_, false); }

void PyrotechnicianDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    // HasTarget leaves the rocket as it is. PreAttack shows it, and a change to any other phase
    // hides it.
    if (to == AttackState::HasTarget) return;
    SetActive(rocket_, to == AttackState::PreAttack);
}

const Platform::SerializedMembers<PyrotechnicianDefaultAttackView>& PyrotechnicianDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<PyrotechnicianDefaultAttackView>;
    static const M members{
        M::Member<&PyrotechnicianDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&PyrotechnicianDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&PyrotechnicianDefaultAttackView::rocket_>("_rocket"),
    };
    return members;
}

// MageStudentAttackEffectView

MageStudentAttackEffectView::~MageStudentAttackEffectView() = default;

void MageStudentAttackEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    isInProgress_ = false;
    // The node handle is left empty, so the baked LeftHand type is what identifies the pivot when
    // LateUpdate asks for its pose.
    pivotInfoLeftHand_ = PivotInfo{Platform::NodeHandle(), BakedPivotType::LeftHand};
    ResetView();
}

// The idle and the attack fireballs are used as alternatives: this shows the idle pair, and
// PreAttack swaps the two.
void MageStudentAttackEffectView::ResetView() {
    SetActive(leftFireballIdle_, true);
    SetActive(rightFireballIdle_, true);
    SetActive(leftFireball_, false);
    SetActive(rightFireball_, false);
}

void MageStudentAttackEffectView::OnStateChanged(AttackState from, AttackState to) {
    if (to == AttackState::PreAttack) {
        isInProgress_ = true;
        SetActive(leftFireballIdle_, false);
        SetActive(rightFireballIdle_, false);
        SetActive(leftFireball_, true);
        SetActive(rightFireball_, true);
    }
    // The idle pair comes back only when PostAttack is left, so the attack fireballs stay visible
    // throughout PostAttack.
    if (from == AttackState::PostAttack) {
        isInProgress_ = false;
        ResetView();
    }
}

// Places the left attack fireball at the hand on each late update while an attack is in progress.
// The right one is not moved here.
void MageStudentAttackEffectView::LateUpdate() {
    if (!isInProgress_ || unit_ == nullptr) return;
    auto stuns = Service<Battle::StunService>();
    // While the unit is stunned the fireball keeps its last pose.
    if (stuns && stuns->IsStunned(*unit_)) return;
    auto view = unitView_.lock();
    Platform::SceneNode* fireball = leftFireball_.Get();
    if (!view || fireball == nullptr) return;
    const UnitView::PivotPose pose = view->GetPivotPositionAndRotation(pivotInfoLeftHand_);
    fireball->GetTransform().SetPosition(pose.position);
    fireball->GetTransform().SetRotation(pose.rotation);
}

const Platform::SerializedMembers<MageStudentAttackEffectView>& MageStudentAttackEffectView::Serialized() {
    using M = Platform::SerializedMembers<MageStudentAttackEffectView>;
    static const M members{
        M::Member<&MageStudentAttackEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&MageStudentAttackEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&MageStudentAttackEffectView::unitView_>("_unitView"),
        M::Member<&MageStudentAttackEffectView::leftFireballIdle_>("_leftFireballIdle"),
        M::Member<&MageStudentAttackEffectView::rightFireballIdle_>("_rightFireballIdle"),
        M::Member<&MageStudentAttackEffectView::leftFireball_>("_leftFireball"),
        M::Member<&MageStudentAttackEffectView::rightFireball_>("_rightFireball"),
    };
    return members;
}

// RayAttackVfxView

RayAttackVfxView::~RayAttackVfxView() = default;

void RayAttackVfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    ResetView();
}

void RayAttackVfxView::ResetView() {
    // An empty position also switches Update off, so the ray is not moved until the next target is
    // taken.
    targetPosition_.reset();
    SetActive(ray_, false);
    SetActive(explosion_, false);
}

void RayAttackVfxView::TakeTargetPosition() {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (state == nullptr || state->Target() == nullptr) {
        targetPosition_.reset();
        return;
    }
    Platform::Vector3 at = PositionOf(*state->Target());
    // The target's own height is replaced by a fixed one: a target at (4, 0, 7) gives (4, 1, 7).
    at.y = 1.0f;
    targetPosition_ = at;
}

void RayAttackVfxView::OnStateChanged(AttackState /*from*/, AttackState to) {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (to == AttackState::HasTarget) {
        TakeTargetPosition();
    } else if (to == AttackState::PostAttack) {
        // Refreshes the position from HasTarget only if there still is a target.
        // TakeTargetPosition would otherwise clear it, and the ray would have no end point to use.
        if (state != nullptr && state->Target() != nullptr) TakeTargetPosition();
        ViewBinding::Restart(ray_);
        ViewBinding::Restart(explosion_);
    }
}

void RayAttackVfxView::Update() {
    if (!targetPosition_) return;
    Platform::SceneNode* ray = ray_.Get();
    auto view = view_.lock();
    const Battle::AttackMachineState* state = AttackMachineState();
    if (ray == nullptr || !view || state == nullptr) return;
    Platform::Transform& transform = ray->GetTransform();
    // The ray is laid out backwards: its node sits at the target and looks at the attacker's
    // pivot. The pivot is read on each update, so that end follows the attacker, while the target
    // end stays at the stored position.
    transform.SetPosition(*targetPosition_);
    const Platform::Vector3 pivot = view->GetPivot(std::string(state->Pivot())).Position();
    transform.LookAt(pivot);
    // The z scale is the distance itself, which fits a ray model one unit long: 6 units between
    // the ends give a scale of 6.
    transform.SetLocalScale(Platform::Vector3(1.0f, 1.0f, Platform::Vector3::Distance(*targetPosition_, pivot)));
    if (Platform::SceneNode* explosion = explosion_.Get()) explosion->GetTransform().SetPosition(*targetPosition_);
}

const Platform::SerializedMembers<RayAttackVfxView>& RayAttackVfxView::Serialized() {
    using M = Platform::SerializedMembers<RayAttackVfxView>;
    static const M members{
        M::Member<&RayAttackVfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&RayAttackVfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&RayAttackVfxView::ray_>("_ray"),
        M::Member<&RayAttackVfxView::explosion_>("_explosion"),
        M::Member<&RayAttackVfxView::view_>("_view"),
    };
    return members;
}

// CharmerDefaultAttackEffectView

CharmerDefaultAttackEffectView::~CharmerDefaultAttackEffectView() = default;

void CharmerDefaultAttackEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Rays of the former unit go back to the pool before the new state is known. This has to
    // happen even when the new state turns out to be of the wrong type, because Update then
    // returns at once.
    ReturnAll();
    state_ = ViewBinding::TrackedAs<Battle::RayMachineState>(AttackMachineState(), "CharmerDefaultAttackEffectView",
                                                             "Battle.RayMachineState");
    if (state_ == nullptr) return;
    const int32_t count = state_->Config().MaxNumEnemies();
    EnsurePool<LifetimeVFX>(rayTemplate_, count);
    EnsurePool<LifetimeVFX>(explosionTemplate_, count);
    // The clamp matters because a negative count converted to size_t would become a huge
    // reservation.
    activeRays_.reserve(static_cast<size_t>(std::max(count, 0)));
    tempRays_.reserve(static_cast<size_t>(std::max(count, 0)));
}

// Empty on purpose: Update polls both the phase and RayTargets, and so also notices targets that
// come or go within one phase.
void CharmerDefaultAttackEffectView::OnStateChanged(AttackState /*from*/, AttackState /*to*/) {}

// Falls back from the configured spawn node to the view's own node, and to a default vector if the
// view has no node either.
Platform::Vector3 CharmerDefaultAttackEffectView::SpawnPosition() const {
    const Platform::SceneNode* spawn = spawnPosition_.Get();
    return spawn != nullptr ? spawn->GetTransform().Position()
                            : (Node() != nullptr ? Node()->GetTransform().Position() : Platform::Vector3());
}

void CharmerDefaultAttackEffectView::Update() {
    if (state_ == nullptr) return;
    const AttackState phase = state_->State();
    if (phase != AttackState::PreAttack && phase != AttackState::PostAttack) {
        // Outside PreAttack and PostAttack no ray may stay visible, even if the state still lists
        // targets.
        ReturnAll();
        return;
    }
    if (!state_->RayTargets.empty() && activeRays_.empty()) {
        // The whole set is made at once, when targets exist and no ray is up. While rays are up
        // the set is not compared with RayTargets again; UpdateRays only removes those whose unit
        // has become inactive.
        EnableRays();
    } else if (state_->RayTargets.empty() && !activeRays_.empty()) {
        ReturnAll();
    }
    UpdateRays();
}

void CharmerDefaultAttackEffectView::EnableRays() {
    if (!rayTemplate_ || !explosionTemplate_ || !LifetimePool2::HasInstance()) return;
    auto* pool = LifetimePool2::Instance();
    auto views = Service<ViewService>();
    for (const Battle::Unit* target : state_->RayTargets) {
        if (target == nullptr || !target->IsActive()) continue;
        RayRecord record;
        record.Ray = pool->GetInstance<LifetimeVFX>(*rayTemplate_, SpawnPosition(), Platform::Quaternion::Identity());
        record.Explosion =
            pool->GetInstance<LifetimeVFX>(*explosionTemplate_, PositionOf(*target), Platform::Quaternion::Identity());
        // Chosen once per ray, so the end keeps a steady place relative to the target and does not
        // jitter on each update. It lies one unit up, with a scatter of at most 0.3 in any
        // direction.
        record.Offset = Platform::Vector3::Up() + ViewBinding::RandomInsideUnitSphere() * 0.3f;
        record.Unit = target;
        // Stays null if the service is missing or the unit has no view. UpdateRays then uses the
        // model position instead.
        UnitView* view = nullptr;
        if (views) views->TryGetView(*target, view);
        record.View = view;
        activeRays_.push_back(std::move(record));
    }
}

void CharmerDefaultAttackEffectView::UpdateRays() {
    const Platform::Vector3 start = SpawnPosition();
    // The index moves on only when a record is kept. Removing record 1 of 3 shifts record 2 into
    // its place, so the same index has to be looked at again.
    for (size_t i = 0; i < activeRays_.size();) {
        RayRecord& record = activeRays_[i];
        if (record.Unit == nullptr || !record.Unit->IsActive()) {
            // Moved aside, not returned within the loop. ReturnCollected hands back everything
            // gathered in one pass afterwards.
            tempRays_.push_back(std::move(record));
            activeRays_.erase(activeRays_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The view's node is preferred because it is what is drawn on screen, and its position can
        // differ from the model's.
        const Platform::Vector3 base = record.View != nullptr && record.View->Node() != nullptr
                                           ? record.View->Node()->GetTransform().Position()
                                           : PositionOf(*record.Unit);
        const Platform::Vector3 end = base + record.Offset;
        if (record.Ray && record.Ray->Node() != nullptr) {
            Platform::Transform& ray = record.Ray->Node()->GetTransform();
            ray.SetPosition(start);
            // metersInRayUnscaled_ is the ray's length at scale 1: with 2.5, a gap of 10 units
            // gives a z scale of 4.
            ray.SetLocalScale(Platform::Vector3(1.0f, 1.0f, Platform::Vector3::Distance(start, end) / metersInRayUnscaled_));
            ray.LookAt(end);
        }
        if (record.Explosion && record.Explosion->Node() != nullptr) record.Explosion->Node()->GetTransform().SetPosition(end);
        ++i;
    }
    ReturnCollected();
}

void CharmerDefaultAttackEffectView::ReturnCollected() {
    if (tempRays_.empty()) return;
    // Each instance goes back under the template it was taken with, which is the key of its pool.
    // If the pool is already gone, the records are just dropped by the clear below.
    if (LifetimePool2::HasInstance()) {
        auto* pool = LifetimePool2::Instance();
        for (RayRecord& record : tempRays_) {
            if (rayTemplate_ && record.Ray) pool->RestoreInstance<LifetimeVFX>(*rayTemplate_, record.Ray);
            if (explosionTemplate_ && record.Explosion) pool->RestoreInstance<LifetimeVFX>(*explosionTemplate_, record.Explosion);
        }
    }
    tempRays_.clear();
}

void CharmerDefaultAttackEffectView::ReturnAll() {
    // Goes through tempRays_ so that returning a single ray and returning all of them share one
    // path. Calling it with no active rays does nothing.
    for (RayRecord& record : activeRays_) tempRays_.push_back(std::move(record));
    activeRays_.clear();
    ReturnCollected();
}

// The pooled effects are not part of this view, and without further updates nothing else would
// hand them back.
void CharmerDefaultAttackEffectView::OnDisable() { ReturnAll(); }

const Platform::SerializedMembers<CharmerDefaultAttackEffectView>& CharmerDefaultAttackEffectView::Serialized() {
    using M = Platform::SerializedMembers<CharmerDefaultAttackEffectView>;
    static const M members{
        M::Member<&CharmerDefaultAttackEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&CharmerDefaultAttackEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&CharmerDefaultAttackEffectView::rayTemplate_>("_rayTemplate"),
        M::Member<&CharmerDefaultAttackEffectView::explosionTemplate_>("_explosionTemplate"),
        M::Member<&CharmerDefaultAttackEffectView::spawnPosition_>("_spawnPosition"),
        M::Member<&CharmerDefaultAttackEffectView::metersInRayUnscaled_>("_metersInRayUnscaled"),
    };
    return members;
}

// CharmerDefaultAttackSfxView

CharmerDefaultAttackSfxView::~CharmerDefaultAttackSfxView() = default;

void CharmerDefaultAttackSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = ViewBinding::TrackedAs<Battle::RayMachineState>(AttackMachineState(), "CharmerDefaultAttackSfxView",
                                                             "Battle.RayMachineState");
    audioManager_ = Service<AudioManager>();
    isPlaying_ = false;
}

void CharmerDefaultAttackSfxView::OnStateChanged(AttackState /*from*/, AttackState /*to*/) {}

void CharmerDefaultAttackSfxView::Update() {
    if (state_ == nullptr || !audioManager_) return;
    // Acts only on a change between having and not having targets. isPlaying_ holds the last known
    // side, so the start and end clips play once per change and not on each update.
    if (!state_->RayTargets.empty() && !isPlaying_) {
        if (startRayClip_) audioManager_->PlaySFX(startRayClip_);
        // The owner's id is part of the key, so two units that loop the same clip can be stopped
        // separately. Owner 7 and a clip named hum give 7_hum. The key is kept because stopping
        // the loop needs the same string.
        loopedSfxId_ = Ember::Format("{0}_{1}", state_->Owner().Id(), loopRayClip_ ? loopRayClip_->Name : std::string());
        if (loopRayClip_) audioManager_->PlayLoopedSFX(loopedSfxId_, loopRayClip_);
        isPlaying_ = true;
    } else if (state_->RayTargets.empty() && isPlaying_) {
        if (endRayClip_) audioManager_->PlaySFX(endRayClip_);
        audioManager_->StopLoopedSFX(loopedSfxId_, 0.0f);
        isPlaying_ = false;
    }
}

void CharmerDefaultAttackSfxView::OnDisable() {
    // The loop has to be stopped here, because Update is what normally stops it when the targets
    // are gone. The end clip is not played in this case.
    if (!loopedSfxId_.empty() && audioManager_) audioManager_->StopLoopedSFX(loopedSfxId_, 0.0f);
    isPlaying_ = false;
}

const Platform::SerializedMembers<CharmerDefaultAttackSfxView>& CharmerDefaultAttackSfxView::Serialized() {
    using M = Platform::SerializedMembers<CharmerDefaultAttackSfxView>;
    static const M members{
        M::Member<&CharmerDefaultAttackSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&CharmerDefaultAttackSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&CharmerDefaultAttackSfxView::startRayClip_>("_startRayClip"),
        M::Member<&CharmerDefaultAttackSfxView::loopRayClip_>("_loopRayClip"),
        M::Member<&CharmerDefaultAttackSfxView::endRayClip_>("_endRayClip"),
    };
    return members;
}

// ShamanDefaultAttackView

ShamanDefaultAttackView::~ShamanDefaultAttackView() = default;

void ShamanDefaultAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = ViewBinding::TrackedAs<Battle::LightningMachineState>(AttackMachineState(), "ShamanDefaultAttackView",
                                                                   "Battle.LightningMachineState");
    // Rays already in the list when the view is bound count as drawn, so binding does not replay
    // old lightning.
    drawn_ = state_ != nullptr ? state_->Rays.size() : 0;
    if (state_ == nullptr) return;
    const int32_t count = state_->Config().MaxNumEnemies();
    EnsurePool<LifetimeVFX>(lightningTemplate_, count);
    EnsurePool<LifetimeVFX>(explosionTemplate_, count);
}

// New rays are found in Update by comparing list sizes, so changes of phase need no handling.
void ShamanDefaultAttackView::OnStateChanged(AttackState /*from*/, AttackState /*to*/) {}

void ShamanDefaultAttackView::Update() {
    if (state_ == nullptr) return;
    // drawn_ is the list size seen at the last update. With 5 rays and drawn_ at 2, indexes 4, 3
    // and 2 are drawn, newest first. If First() is 3, only 4 and 3 are.
    const auto& rays = state_->Rays;
    if (rays.size() < drawn_) drawn_ = 0;  // the state was reset
    // Rays the list no longer holds are not drawn.
    for (size_t i = rays.size(); i > drawn_ && i > rays.First(); --i) {
        const auto& ray = rays[i - 1];
        Draw(ray.prevTransformPosition, ray.prevTransformRotation, ray.target);
    }
    // Set even when some rays were skipped, so a ray is considered in one update only.
    drawn_ = rays.size();
}

void ShamanDefaultAttackView::Draw(const FixMath::F64Vec3& from, const FixMath::F64Quat& rotation,
                                   const Battle::Unit* target) {
    if (target == nullptr || !lightningTemplate_ || !explosionTemplate_ || !LifetimePool2::HasInstance()) return;
    // The end points are computed in the model's fixed point and converted to engine floats only
    // when they are applied to the node.
    const FixMath::F64Vec3 up = F64Convert::ToFixed(Platform::Vector3::Up());
    const FixMath::F64Vec3 start = from + up;
    // Scatters the end by at most 0.3 around a point one unit above the target, so repeated
    // strikes do not all end at the same spot.
    const FixMath::F64Vec3 offset = F64Convert::ToFixed(ViewBinding::RandomInsideUnitSphere()) * FixMath::F64::FromFloat(0.3f);
    const FixMath::F64Vec3 end = target->Position + up + offset;
    auto* pool = LifetimePool2::Instance();
    auto lightning = pool->GetInstance<LifetimeVFX>(*lightningTemplate_, start, rotation);
    auto explosion = pool->GetInstance<LifetimeVFX>(*explosionTemplate_, end, FixMath::F64Quat::Identity());
    if (lightning && lightning->Node() != nullptr) {
        Platform::Transform& transform = lightning->Node()->GetTransform();
        const float length = F64Convert::ToEngine(FixMath::F64Vec3::Distance(end, start));
        // The z scale stretches the effect to the gap: 6 units with metersInRayUnscaled_ at 3 give
        // a scale of 2. LookAt then turns it towards the end point.
        transform.SetLocalScale(Platform::Vector3(1.0f, 1.0f, length / metersInRayUnscaled_));
        transform.LookAt(F64Convert::ToEngine(end));
        // Handed back right after being taken, with a delay that leaves it time to play. The view
        // therefore keeps no record of its lightning and has nothing to clean up when it is
        // disabled.
        pool->RestoreInstance<LifetimeVFX>(*lightningTemplate_, lightning, restoreProjectileDelay_);
    }
    if (explosion) pool->RestoreInstance<LifetimeVFX>(*explosionTemplate_, explosion, restoreExplosionDelay_);
}

const Platform::SerializedMembers<ShamanDefaultAttackView>& ShamanDefaultAttackView::Serialized() {
    using M = Platform::SerializedMembers<ShamanDefaultAttackView>;
    static const M members{
        M::Member<&ShamanDefaultAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&ShamanDefaultAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&ShamanDefaultAttackView::lightningTemplate_>("_lightningTemplate"),
        M::Member<&ShamanDefaultAttackView::explosionTemplate_>("_explosionTemplate"),
        M::Member<&ShamanDefaultAttackView::metersInRayUnscaled_>("_metersInRayUnscaled"),
        M::Member<&ShamanDefaultAttackView::restoreProjectileDelay_>("_restoreProjectileDelay"),
        M::Member<&ShamanDefaultAttackView::restoreExplosionDelay_>("_restoreExplosionDelay"),
    };
    return members;
}

// DarknessMageDefaultAttackSfxView

DarknessMageDefaultAttackSfxView::~DarknessMageDefaultAttackSfxView() = default;

void DarknessMageDefaultAttackSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    audioManager_ = Service<AudioManager>();
}

void DarknessMageDefaultAttackSfxView::OnStateChanged(AttackState /*from*/, AttackState to) {
    // The cast is made at each change and nothing is cached in SetModel. A state of another type
    // simply leaves the view silent.
    const auto* state = dynamic_cast<const Battle::DarknessRangeMachineState*>(AttackMachineState());
    if (state == nullptr || !audioManager_) return;
    // Read separately for the wind-up and the release, so each clip matches the charge at its own
    // moment.
    const bool charged = state->IsCharged();
    std::shared_ptr<const AudioClipsGroup> clip;
    if (to == AttackState::HasTarget) clip = charged ? preAttackClipCharged_ : preAttackClipNormal_;
    if (to == AttackState::PostAttack) clip = charged ? attackClipCharged_ : attackClipNormal_;
    // Phases other than HasTarget and PostAttack leave the clip empty and play nothing, as does a
    // clip that was not configured.
    if (clip) audioManager_->PlaySFX(clip);
}

const Platform::SerializedMembers<DarknessMageDefaultAttackSfxView>& DarknessMageDefaultAttackSfxView::Serialized() {
    using M = Platform::SerializedMembers<DarknessMageDefaultAttackSfxView>;
    static const M members{
        M::Member<&DarknessMageDefaultAttackSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DarknessMageDefaultAttackSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DarknessMageDefaultAttackSfxView::preAttackClipNormal_>("_preAttackClipNormal"),
        M::Member<&DarknessMageDefaultAttackSfxView::attackClipNormal_>("_attackClipNormal"),
        M::Member<&DarknessMageDefaultAttackSfxView::preAttackClipCharged_>("_preAttackClipCharged"),
        M::Member<&DarknessMageDefaultAttackSfxView::attackClipCharged_>("_attackClipCharged"),
    };
    return members;
}

// DruidDefaultAttackSfxView

DruidDefaultAttackSfxView::~DruidDefaultAttackSfxView() = default;

void DruidDefaultAttackSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    audioManager_ = Service<AudioManager>();
    // Null when the lookup finds no spirit state. The delayed sound then uses the normal attack
    // clip.
    spirit_ = ViewBinding::LookUp<Model::Configs::AbilitySpiritDruidConfig, Battle::SpiritDruidMachineState>(
        unit, "DruidDefaultAttackSfxView", "Battle.SpiritDruidMachineState");
}

void DruidDefaultAttackSfxView::OnStateChanged(AttackState from, AttackState /*to*/) {
    if (from != AttackState::HasTarget || unit_ == nullptr || !audioManager_) return;
    // The first of two sounds in a swing. It is the normal clip whatever the form is; only the
    // delayed one can be the bear's.
    if (attackClip_) audioManager_->PlaySFX(attackClip_);
    if (!CentralizedTimerService::HasInstance()) return;
    // Each swing gets its own id, so the timers of two swings can be pending side by side.
    timerEntryId_ = Ember::NewGuidString();
    // The callback receives copies of what it needs and not this. The weak handle keeps a pending
    // sound from holding the audio manager alive. With an animation of 1 second and a
    // hitDelayPercent_ of 0.4 it fires after 0.4 seconds.
    std::weak_ptr<AudioManager> audio = audioManager_;
    const Battle::SpiritDruidMachineState* spirit = spirit_;
    auto attack = attackClip_;
    auto bear = bearAttackClip_;
    // The form is read when the timer fires, not when the swing began.
    CentralizedTimerService::Instance()->RegisterDelayed(
        AttackAnimationDuration(*unit_) * hitDelayPercent_,
        [audio, spirit, attack, bear] {
            auto manager = audio.lock();
            if (!manager) return;
            const auto& clip = spirit != nullptr && spirit->IsInForm ? bear : attack;
            if (clip) manager->PlaySFX(clip);
        },
        timerEntryId_, true);
}

const Platform::SerializedMembers<DruidDefaultAttackSfxView>& DruidDefaultAttackSfxView::Serialized() {
    using M = Platform::SerializedMembers<DruidDefaultAttackSfxView>;
    static const M members{
        M::Member<&DruidDefaultAttackSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DruidDefaultAttackSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DruidDefaultAttackSfxView::attackClip_>("_attackClip"),
        M::Member<&DruidDefaultAttackSfxView::bearAttackClip_>("_bearAttackClip"),
        M::Member<&DruidDefaultAttackSfxView::hitDelayPercent_>("_hitDelayPercent"),
    };
    return members;
}

// EliteWarriorUltaAttackView

EliteWarriorUltaAttackView::~EliteWarriorUltaAttackView() = default;

void EliteWarriorUltaAttackView::SetShadow(bool visible) const {
    if (auto view = unitView_.lock()) view->SetShadowVisible(visible);
}

void EliteWarriorUltaAttackView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    state_ = ViewBinding::TrackedAs<Battle::PowerJumpMachineState>(AttackMachineState(), "EliteWarriorUltaAttackView",
                                                                   "Battle.PowerJumpMachineState");
    if (!vfxService_) vfxService_ = Service<VfxService>();
    // Puts the view back to its resting look, since the view may have been left in the middle of a
    // jump with the effect on and the shadow hidden.
    if (auto start = startVfx_.lock()) SetActive(start->Node(), false);
    SetShadow(true);
    // Prepares the pool for the ultimate's hit effect ahead of time. This view does not spawn that
    // effect itself, only the ground hit below.
    EnsurePool<AbstractVFX>(PowerJumpSettings::Instance()->ultimateHitVfx_, 10);
}

void EliteWarriorUltaAttackView::OnStateChanged(AttackState /*from*/, AttackState to) {
    if (state_ == nullptr) return;
    if (to == AttackState::PreAttack) {
        if (auto start = startVfx_.lock()) ViewBinding::Restart(start.get());
        SetShadow(false);
        // Fixed at takeoff for the whole jump, so that Update has a constant length to measure
        // progress against.
        jumpDistance_ = F64Convert::ToEngine(FixMath::F64Vec3::Distance(state_->FinalPosition, state_->StartPosition));
    } else if (to == AttackState::PostAttack) {
        if (unit_ != nullptr) {
            Platform::Vector3 at = PositionOf(*unit_);
            // The effect belongs on the ground, so the unit's own height is discarded. The
            // rotation comes from the view, so the effect faces the way the unit is seen to face.
            at.y = 0.0f;
            auto view = unitView_.lock();
            const Platform::Quaternion rotation = view && view->Node() != nullptr ? view->Node()->GetTransform().Rotation()
                                                                                  : Platform::Quaternion::Identity();
            Spawn(vfxService_, ultaGroundHitVfxTemplate_, at, rotation);
        }
        SetShadow(true);
    } else if (to == AttackState::None) {
        if (auto start = startVfx_.lock()) SetActive(start->Node(), false);
        // The jump can end in None without passing through PostAttack, so the shadow is restored
        // here too.
        SetShadow(true);
    }
}

void EliteWarriorUltaAttackView::Update() {
    if (state_ == nullptr || unit_ == nullptr) return;
    const AttackState phase = state_->State();
    if (phase != AttackState::PreAttack && phase != AttackState::PostAttack) return;
    auto view = unitView_.lock();
    if (!view || view->Node() == nullptr) return;
    auto settings = PowerJumpSettings::Instance();
    // A jump whose ends coincide has no arc: the height stays as it is.
    if (settings != nullptr && jumpDistance_ > 1e-4f) {
        Platform::Transform& transform = view->Node()->GetTransform();
        // Only the height is changed below. The horizontal position is read back and kept, and it
        // is also what the progress is measured from.
        Platform::Vector3 p = transform.Position();
        const Platform::Vector3 final = F64Convert::ToEngine(state_->FinalPosition);
        const float dx = final.x - p.x;
        const float dz = final.z - p.z;
        const float horizontal = std::sqrt(dx * dx + dz * dz);
        // Progress is the share of the way already covered: in a jump of 8 units with 2 left, the
        // curve is read at 1 - 2 / 8 = 0.75. It runs from 0 at takeoff to 1 at landing when both
        // ends lie at the same height.
        p.y = settings->YCurve().Evaluate(1.0f - horizontal / jumpDistance_);
        transform.SetPosition(p);
    }
    // Applies only to an agent that exists and is switched off. An enabled agent is left alone.
    if (unit_->NavigationAgent && !unit_->NavigationAgent->enabled()) view->UpdateNavigationAgentXZ();
}

// Update tests unit_ first, so clearing it stops the arc until SetModel binds a unit again.
void EliteWarriorUltaAttackView::OnDisable() { unit_ = nullptr; }

const Platform::SerializedMembers<EliteWarriorUltaAttackView>& EliteWarriorUltaAttackView::Serialized() {
    using M = Platform::SerializedMembers<EliteWarriorUltaAttackView>;
    static const M members{
        M::Member<&EliteWarriorUltaAttackView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&EliteWarriorUltaAttackView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&EliteWarriorUltaAttackView::unitView_>("_unitView"),
        M::Member<&EliteWarriorUltaAttackView::startVfx_>("_startVfx"),
        M::Member<&EliteWarriorUltaAttackView::ultaGroundHitVfxTemplate_>("_ultaGroundHitVfxTemplate"),
    };
    return members;
}

// RingleaderUltaVfxView

RingleaderUltaVfxView::~RingleaderUltaVfxView() = default;

void RingleaderUltaVfxView::SetModel(const Battle::Unit& unit) {
    // The attack effect base only: the effect keeps its place until its timer shows it.
    AttackEffectView::SetModel(unit);
    ringleader_ = &unit;
    state_ = ViewBinding::TrackedAs<Battle::AoeDamageMachineState>(AttackMachineState(), "RingleaderUltaVfxView",
                                                                   "Battle.AoeDamageMachineState");
    if (state_ != nullptr && Vfx() != nullptr) {
        // The radius is used directly as the scale on all three axes, which fits an effect
        // modelled with a radius of 1: an AoeRadius of 3 gives a scale of (3, 3, 3).
        const float radius = F64Convert::ToEngine(state_->AoeRadius);
        Vfx()->Node()->GetTransform().SetLocalScale(Platform::Vector3(radius, radius, radius));
    }
}

void RingleaderUltaVfxView::OnStateChanged(AttackState /*from*/, AttackState to) {
    if (to != AttackState::PreAttack || state_ == nullptr || !CentralizedTimerService::HasInstance()) return;
    // Only the last timer is killed, and only when the view goes: a disable keeps it.
    timerId_ = Ember::NewGuidString();
    // The callback captures this, so the view must not go away while the last timer is pending.
    // HandleDestroyed takes care of that one by its id.
    CentralizedTimerService::Instance()->RegisterDelayed(vfxDelay_, [this] { ShowDelayed(); }, timerId_, true);
}

void RingleaderUltaVfxView::HandleDestroyed() {
    // Comes before the base clean-up, because the timer's callback works on this view and its
    // effect.
    KillTimer(timerId_);
    AttackVfxView::HandleDestroyed();
}

void RingleaderUltaVfxView::ShowDelayed() {
    UnitAttackVFX* vfx = Vfx();
    // The effect may have been destroyed while the timer was running, so it is tested again here.
    if (vfx == nullptr || vfx->IsDestroyed()) return;
    // Switched off first, so an effect still showing from the last attack starts afresh once it
    // has been moved. With an enable state other than PreAttack it simply stays hidden.
    vfx->Activate(false);
    if (vfxEnableState_ != AttackState::PreAttack) return;
    if (auto pivots = viewPivotSource_.lock()) {
        // Only the position is taken from the pivot, at the moment of showing. Rotation and scale
        // stay as they are, so the scale set in SetModel is kept.
        vfx->Node()->GetTransform().SetPosition(pivots->GetPivot(GetPivotKey()).Position());
    }
    // The target is the one held after the delay, and it is passed on before the effect is
    // switched on.
    vfx->Initialize(ringleader_, state_ != nullptr ? state_->Target() : nullptr);
    vfx->Activate(true);
}

void RingleaderUltaVfxView::Dispose() {
    // Hides the effect without destroying it, so it can be shown again.
    if (Vfx() != nullptr && !Vfx()->IsDestroyed()) Vfx()->Activate(false);
}

const Platform::SerializedMembers<RingleaderUltaVfxView>& RingleaderUltaVfxView::Serialized() {
    using M = Platform::SerializedMembers<RingleaderUltaVfxView>;
    static const M members{
        M::Member<&RingleaderUltaVfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&RingleaderUltaVfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&RingleaderUltaVfxView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&RingleaderUltaVfxView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&RingleaderUltaVfxView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&RingleaderUltaVfxView::vfxDelay_>("_vfxDelay"),
    };
    return members;
}

// Makes the view types known to the resource system. call_once lets several callers, also on
// different threads, call this while each type is registered once. A new view in this group has to
// be added to the list as well as given its own Serialized table.
void RegisterHeroAttackViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<DoubleShieldDefaultAttackView>();
        ResourceTypes::Register<DoubleShieldDefaultAttackSfxView>();
        ResourceTypes::Register<EliteWarriorDefaultAttackView>();
        ResourceTypes::Register<WindElementalDefaultAttackView>();
        ResourceTypes::Register<MountainsChampionDefaultAttackView>();
        ResourceTypes::Register<SkeletonWarriorDefaultAttackView>();
        ResourceTypes::Register<SpiderMeleeAttackView>();
        ResourceTypes::Register<UndeadWarriorDefaultAttackView>();
        ResourceTypes::Register<VulkanGolemAttackView>();
        ResourceTypes::Register<PyrotechnicianDefaultAttackView>();
        ResourceTypes::Register<MageStudentAttackEffectView>();
        ResourceTypes::Register<RayAttackVfxView>();
        ResourceTypes::Register<CharmerDefaultAttackEffectView>();
        ResourceTypes::Register<CharmerDefaultAttackSfxView>();
        ResourceTypes::Register<ShamanDefaultAttackView>();
        ResourceTypes::Register<DarknessMageDefaultAttackSfxView>();
        ResourceTypes::Register<DruidDefaultAttackSfxView>();
        ResourceTypes::Register<EliteWarriorUltaAttackView>();
        ResourceTypes::Register<RingleaderUltaVfxView>();
    });
}

}  // namespace Client
