/*
 * Plays the effects and sounds that accompany summon, area and death abilities by watching the
 * battle model. SetModel binds a view to its unit, and after that an attack state change, a poll
 * in Update, a bus event or the unit's Damaged signal decides when something is shown. Positions
 * and sizes are read from the model at that moment, and the model is not changed. Work that has to
 * wait is held in a tween handle, which the views cancel in OnDisable because the callbacks use a
 * bare this pointer.
 */
#include "client/battle/views/SummonAndShotViews.h"

#include <mutex>

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/ViewBinding.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/SpecialAttackEffectSettings.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "platform/Engine.h"
#include "platform/render/Particles.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

// Clears the handle as well as killing the call, so a later check does not see a finished call.
// Calling it with an empty or finished handle just leaves an empty handle.
void KillCall(Platform::TweenHandle& call) {
    if (call.IsActive()) call.Kill(false);
    call = Platform::TweenHandle();
}

// The pivot of the source under the key, or the source's own node without one.
const Platform::Transform* PivotOrOwn(const std::weak_ptr<ViewPivotSource>& source, const std::string& key) {
    auto pivots = source.lock();
    // Null means that the source itself is gone. Callers then fall back to the owner's position in
    // the model, so the effect still appears.
    if (!pivots) return nullptr;
    Platform::Transform* pivot = nullptr;
    if (pivots->TryGetPivot(key, pivot) && pivot != nullptr) return pivot;
    return pivots->Node() != nullptr ? &pivots->Node()->GetTransform() : nullptr;
}

}  // namespace

// NecromancerUltaEffectView

NecromancerUltaEffectView::~NecromancerUltaEffectView() = default;

// The base class runs first because StrictState works on what it has bound. The state is a
// reference turned into a pointer, so it is set whenever this method returns normally.
void NecromancerUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::SummonMachineState>();
}

// Waits for PostAttack and reads the list the model has filled by then. A missing list means
// nothing was summoned, and null entries in it are passed over.
void NecromancerUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PostAttack || state_ == nullptr || !state_->SummonedUnits) return;
    const EffectTemplateRef& effect = SummonSettings::Instance()->SummonVfxTemplate();
    // The flashes take the summoner's rotation and not that of each summoned unit, so a group of
    // them all face the same way.
    const Platform::Quaternion rotation = F64Convert::ToEngine(state_->Owner().Rotation);
    for (const Battle::Unit* unit : *state_->SummonedUnits) {
        if (unit != nullptr) Spawn(effect, F64Convert::ToEngine(unit->Position), rotation);
    }
}

const Platform::SerializedMembers<NecromancerUltaEffectView>& NecromancerUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<NecromancerUltaEffectView>;
    static const M members{
        M::Member<&NecromancerUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&NecromancerUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
    };
    return members;
}

// UndeadWarriorUltaEffectView

UndeadWarriorUltaEffectView::~UndeadWarriorUltaEffectView() = default;

// Hides the hand effect on binding, so a reused view does not start with one left from its
// previous unit.
void UndeadWarriorUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::SummonMachineState>();
    Show(handVfx_, false);
}

// Has to cancel the waiting call too, or the summon effects could appear after the view was reset
// or disabled.
void UndeadWarriorUltaEffectView::ResetView() {
    Show(handVfx_, false);
    Kill(summonCall_);
}

void UndeadWarriorUltaEffectView::OnDisable() { ResetView(); }

// Triggered by leaving PreAttack, whatever state comes next. The necromancer's view instead waits
// for the arrival in PostAttack.
void UndeadWarriorUltaEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState /*to*/) {
    if (from != Battle::AttackState::PreAttack || state_ == nullptr) return;
    // Passing through the hidden state makes an effect still shown from an earlier cast start over
    // instead of simply staying on.
    Show(handVfx_, false);
    Show(handVfx_, true);
    // Checked after the hand effect, so the gesture is shown even when there is no summon list;
    // only the delayed part is left out.
    if (!state_->SummonedUnits) return;
    // Real time: it runs on through a pause and does not follow the game speed.
    summonCall_ = Platform::Tween::DelayedCall(summonVfxDelay_, [this] { SpawnSummons(); }, true);
}

void UndeadWarriorUltaEffectView::SpawnSummons() {
    // The call has just fired, so the handle is dropped before anything else. The list is then
    // read again, because the model may have changed during the delay.
    summonCall_ = Platform::TweenHandle();
    // Gone once the state reached CoolDown: nothing is shown then.
    if (state_ == nullptr || !state_->SummonedUnits) return;
    const Platform::Quaternion rotation = F64Convert::ToEngine(state_->Owner().Rotation);
    for (const Battle::Unit* unit : *state_->SummonedUnits) {
        if (unit != nullptr) Spawn(summonVfxTemplate_, F64Convert::ToEngine(unit->Position), rotation);
    }
}

const Platform::SerializedMembers<UndeadWarriorUltaEffectView>& UndeadWarriorUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadWarriorUltaEffectView>;
    static const M members{
        M::Member<&UndeadWarriorUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadWarriorUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadWarriorUltaEffectView::handVfx_>("_handVfx"),
        M::Member<&UndeadWarriorUltaEffectView::summonVfxTemplate_>("_summonVfxTemplate"),
        M::Member<&UndeadWarriorUltaEffectView::summonVfxDelay_>("_summonVfxDelay"),
    };
    return members;
}

// UndeadPestilenceUltaEffectView

UndeadPestilenceUltaEffectView::~UndeadPestilenceUltaEffectView() = default;

void UndeadPestilenceUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::SummonMachineState>();
}

// The tween's completion callback uses this view and its state, so it must not outlive the enabled
// view.
void UndeadPestilenceUltaEffectView::OnDisable() { Kill(moveTween_); }

// Sends a projectile from the caster to the first summoned unit and plays the summon effect on
// landing. The empty list is ruled out here because front() is called further down.
void UndeadPestilenceUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PostAttack || state_ == nullptr || !state_->SummonedUnits ||
        state_->SummonedUnits->empty()) {
        return;
    }
    // Start point in order of preference: the named pivot, the source's own node, then the owner's
    // model position. In the last case there is no node to copy a rotation from, so identity is
    // used.
    const Platform::Transform* pivot = PivotOrOwn(viewPivotSource_, "summonProjectile");
    const Platform::Vector3 from = pivot != nullptr ? pivot->Position() : F64Convert::ToEngine(state_->Owner().Position);
    const Platform::Quaternion rotation = pivot != nullptr ? pivot->Rotation() : Platform::Quaternion::Identity();
    // Through fixed point and back, as the model places it.
    auto projectile = Spawn(projectileVfxTemplate_, F64Convert::ToEngine(F64Convert::ToFixed(from)),
                            F64Convert::ToEngine(F64Convert::ToFixed(rotation)));
    // The flight takes a share of the summon delay: a delay of 2 with a share of 0.75 lands after
    // 1.5. The same value drives both the moving and the waiting branch below.
    const float d = state_->Config().SummonDelay() * percentsProjectileMode_;
    const Battle::SummonMachineState* state = state_;
    // Shared by both branches. It looks the list up again on landing, since the list can be
    // emptied during the flight, and uses the first unit's position at that time. One effect is
    // spawned however many units were summoned.
    const auto land = [this, state] {
        if (!state->SummonedUnits || state->SummonedUnits->empty()) return;
        const Battle::Unit* first = state->SummonedUnits->front();
        if (first != nullptr) {
            Spawn(summonVfxTemplate_, F64Convert::ToEngine(first->Position), F64Convert::ToEngine(state->Owner().Rotation));
        }
    };
    // A new cast replaces the old flight. Its landing effect is dropped with it, because both
    // belong to the same tween.
    Kill(moveTween_);
    // An effect that is not a trail type, or has no node, cannot be moved here. The view then only
    // waits out the flight time, so the landing effect still comes at the same moment.
    auto trail = std::dynamic_pointer_cast<ObjectWithTrailVFX>(projectile);
    if (!trail || trail->Node() == nullptr) {
        moveTween_ = Delay(d, land);
        return;
    }
    // The trail has to fade after the projectile arrives: a flight of 1.5 and a trail time of 0.5
    // give a lifetime of 2. Ending at 1.5 would cut the trail off on landing.
    trail->SetLifetime(d + trail->TrailTime());
    ViewBinding::Restart(trail.get());
    trail->SetLifetime(d + trail->TrailTime());
    const Battle::Unit* first = state_->SummonedUnits->front();
    // The target is fixed at launch and is not followed if the unit moves. With a null first unit
    // the projectile stays at its start for the whole flight.
    const Platform::Vector3 landing = first != nullptr ? F64Convert::ToEngine(first->Position) : from;
    // Linear easing gives a constant speed over d, and the landing effect hangs on the completion
    // of this move.
    moveTween_ = Platform::Tween::Move(trail->Node()->GetTransform(), landing, d).SetEase(Platform::Ease::Linear).OnComplete(land);
}

const Platform::SerializedMembers<UndeadPestilenceUltaEffectView>& UndeadPestilenceUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadPestilenceUltaEffectView>;
    static const M members{
        M::Member<&UndeadPestilenceUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadPestilenceUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadPestilenceUltaEffectView::projectileVfxTemplate_>("_projectileVfxTemplate"),
        M::Member<&UndeadPestilenceUltaEffectView::summonVfxTemplate_>("_summonVfxTemplate"),
        M::Member<&UndeadPestilenceUltaEffectView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&UndeadPestilenceUltaEffectView::percentsProjectileMode_>("_percentsProjectileMode"),
    };
    return members;
}

// WaterMageUltaEffectView

WaterMageUltaEffectView::~WaterMageUltaEffectView() = default;

// The unit is stored for the delayed ShowEffect, which passes it to the effect. The reset then
// hides the effect and drops a call planned for the previous unit.
void WaterMageUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackVfxView::SetModel(unit);
    unit_ = &unit;
    ResetView();
}

void WaterMageUltaEffectView::ResetView() {
    // The effect can be destroyed apart from this view, so the pointer is tested for both null and
    // destroyed before use.
    if (UnitAttackVFX* vfx = Vfx(); vfx != nullptr && !vfx->IsDestroyed()) vfx->Activate(false);
    KillCall(call_);
}

void WaterMageUltaEffectView::OnDisable() { ResetView(); }

void WaterMageUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    // Other changes leave a shown effect alone.
    if (to != vfxEnableState_) return;
    // A second trigger within the delay replaces the first one, so one effect is shown, timed from
    // the latest change.
    KillCall(call_);
    call_ = Platform::Tween::DelayedCall(vfxDelay_, [this] { ShowEffect(); });
}

// Runs after the delay, so everything it relies on is checked again here. The effect instance is
// reused from cast to cast: it is put on its pivot, initialized, restarted and then activated.
void WaterMageUltaEffectView::ShowEffect() {
    call_ = Platform::TweenHandle();
    UnitAttackVFX* vfx = Vfx();
    if (vfx == nullptr || vfx->IsDestroyed() || unit_ == nullptr) return;
    if (auto pivots = viewPivotSource_.lock()) {
        Platform::Transform& pivot = pivots->GetPivot(GetPivotKey());
        // Reparents only if the parent differs, which leaves the hierarchy alone on repeated casts
        // with the same pivot key.
        if (vfx->Node()->Parent() != &pivot.Node()) Platform::Engine::Current()->SetParent(*vfx->Node(), &pivot.Node(), false);
    }
    const Battle::AttackMachineState* state = AttackMachineState();
    // The target is read now and not when the cast began, so the effect gets the one valid at show
    // time, or null without an attack state.
    vfx->Initialize(unit_, state != nullptr ? state->Target() : nullptr);
    // The callback is stored inside the effect it refers to. A strong pointer would form a cycle
    // and keep the effect alive, so a weak one is captured.
    std::weak_ptr<UnitAttackVFX> weak = std::static_pointer_cast<UnitAttackVFX>(vfx->shared_from_this());
    vfx->SetOnAnimationCompleted([weak] {
        if (auto v = weak.lock()) v->Activate(false);
    });
    ViewBinding::Restart(vfx);
    vfx->Activate(true);
}

const Platform::SerializedMembers<WaterMageUltaEffectView>& WaterMageUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<WaterMageUltaEffectView>;
    static const M members{
        M::Member<&WaterMageUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&WaterMageUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&WaterMageUltaEffectView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&WaterMageUltaEffectView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&WaterMageUltaEffectView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&WaterMageUltaEffectView::vfxDelay_>("_vfxDelay"),
    };
    return members;
}

// DebafferOnMauntUltaEffectView

DebafferOnMauntUltaEffectView::~DebafferOnMauntUltaEffectView() = default;

void DebafferOnMauntUltaEffectView::OnCreate() { ResetView(); }

void DebafferOnMauntUltaEffectView::ResetView() { Show(muzzleVfx_, false); }

void DebafferOnMauntUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::PoisonDebuffPuddlesMachineState>();
    // Shot counting begins at 0 for the new unit. If the state is already at another index, the
    // first Update plays one sound and catches up.
    currentShot_ = 0;
    ResetView();
}

// Left empty on purpose of the design in Update: shots fall within one attack state, so state
// changes would not report them.
void DebafferOnMauntUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Polls the model's shot index once per frame. If it jumps from 1 to 3 between two frames, one
// sound is played and the view goes straight to 3.
void DebafferOnMauntUltaEffectView::Update() {
    if (state_ == nullptr || state_->CurrentShootIndex == currentShot_) return;
    // Any change counts, also back to 0 for a new cast.
    Play(shootAudio_);
    currentShot_ = state_->CurrentShootIndex;
}

const Platform::SerializedMembers<DebafferOnMauntUltaEffectView>& DebafferOnMauntUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<DebafferOnMauntUltaEffectView>;
    static const M members{
        M::Member<&DebafferOnMauntUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DebafferOnMauntUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DebafferOnMauntUltaEffectView::muzzleVfx_>("_muzzleVfx"),
        M::Member<&DebafferOnMauntUltaEffectView::shootAudio_>("_shootAudio"),
    };
    return members;
}

// UndeadAoeAfterDeathEffectView

UndeadAoeAfterDeathEffectView::~UndeadAoeAfterDeathEffectView() = default;

void UndeadAoeAfterDeathEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::UndeadAoeAfterDeathMachineState>();
    // SetModel can run again for another unit, and the flag keeps that from adding a second
    // subscription, which would spawn every cloud twice.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<BusEvents::EventVFXCallView>(this, &UndeadAoeAfterDeathEffectView::OnCloud);
        subscribed_ = true;
    }
}

// Can be called repeatedly. Dispose and OnDestroy both come here, in either order, and the second
// call returns at the flag.
void UndeadAoeAfterDeathEffectView::Unsubscribe() {
    if (!subscribed_) return;
    ServiceBus::Instance().Unsubscribe<BusEvents::EventVFXCallView>(this, &UndeadAoeAfterDeathEffectView::OnCloud);
    subscribed_ = false;
}

void UndeadAoeAfterDeathEffectView::Dispose() {
    Unsubscribe();
    ResetView();
}

void UndeadAoeAfterDeathEffectView::OnDestroy() {
    // The bus holds a bare pointer to this view, so the subscription has to end before the object
    // is torn down.
    Unsubscribe();
    AttackEffectView::OnDestroy();
}

// The cloud is started by the bus event instead, which names the state it belongs to.
void UndeadAoeAfterDeathEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void UndeadAoeAfterDeathEffectView::OnCloud(const BusEvents::EventVFXCallView& e) {
    // The bus delivers the calls of every unit to every subscribed view. Comparing the state by
    // address picks out the one from this view's own unit.
    if (state_ == nullptr || e.State != state_) return;
    const Platform::Transform* pivot = PivotOrOwn(viewPivotSource_, "cloudVfx");
    const Platform::Vector3 at = pivot != nullptr ? pivot->Position() : F64Convert::ToEngine(state_->Owner().Position);
    const Platform::Quaternion rotation = pivot != nullptr ? pivot->Rotation() : Platform::Quaternion::Identity();
    auto cloud = Spawn(vfxTemplate_, at, rotation);
    if (!cloud || cloud->Node() == nullptr) return;
    const float radius = state_->Config().AoeRadius();
    // The radius is used directly as the scale on all three axes: a radius of 3 gives (3, 3, 3),
    // so the template has to be built for a radius of 1.
    cloud->Node()->GetTransform().SetLocalScale(Platform::Vector3(radius, radius, radius));
    // Stretched to the sleep of the poison: a cloud that must last twice as long lives twice as long.
    const float duration = state_->Config().AoeDuration();
    // Also keeps the division below from running with zero. The cloud is still shown, with the
    // lifetime it came with.
    if (duration <= 0.0f) return;
    // With a default duration of 4 and a real one of 8 the speed is 0.5, so a default lifetime of
    // 6 becomes 12. A default duration of zero gives speed zero, and the lifetime is then left
    // alone.
    const float speed = defaulVfxDuration_ / duration;
    if (auto lifetime = std::dynamic_pointer_cast<LifetimeVFX>(cloud); lifetime && speed > 0.0f) {
        lifetime->SetLifetime(defaulVfxLifetime_ / speed);
    }
}

const Platform::SerializedMembers<UndeadAoeAfterDeathEffectView>& UndeadAoeAfterDeathEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadAoeAfterDeathEffectView>;
    static const M members{
        M::Member<&UndeadAoeAfterDeathEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadAoeAfterDeathEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadAoeAfterDeathEffectView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&UndeadAoeAfterDeathEffectView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&UndeadAoeAfterDeathEffectView::defaulVfxDuration_>("_defaulVfxDuration"),
        M::Member<&UndeadAoeAfterDeathEffectView::defaulVfxLifetime_>("_defaulVfxLifetime"),
    };
    return members;
}

// UndeadShamanEffectView

UndeadShamanEffectView::~UndeadShamanEffectView() = default;

void UndeadShamanEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    ResetView();
}

// Cancels the spawn tracked by call_, so a view that was disabled or given a new unit does not
// show the old cast.
void UndeadShamanEffectView::ResetView() { Kill(call_); }

void UndeadShamanEffectView::OnDisable() { ResetView(); }

void UndeadShamanEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    const Battle::AttackMachineState* state = AttackMachineState();
    if (to != Battle::AttackState::PreAttack || state == nullptr) return;
    // The state's own duration, without attack-speed modifiers; a pending call plays on.
    const float delay = delayPercent_ * F64Convert::ToEngine(state->AttackDuration());
    // Handle and template are copied into the call, so it works with the values from the start of
    // the attack. The node is looked up only when the call fires: the effect uses the pivot's
    // position at that time, and a destroyed pivot means no effect.
    Platform::NodeHandle pivot = pivot_;
    EffectTemplateRef effect = vfxTemplate_;
    call_ = Delay(delay, [this, pivot, effect] {
        if (Platform::SceneNode* node = pivot.Get()) {
            Spawn(effect, node->GetTransform().Position(), node->GetTransform().Rotation());
        }
    });
}

const Platform::SerializedMembers<UndeadShamanEffectView>& UndeadShamanEffectView::Serialized() {
    using M = Platform::SerializedMembers<UndeadShamanEffectView>;
    static const M members{
        M::Member<&UndeadShamanEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadShamanEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadShamanEffectView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&UndeadShamanEffectView::pivot_>("_pivot"),
        M::Member<&UndeadShamanEffectView::delayPercent_>("_delayPercent"),
    };
    return members;
}

// SpiderBlastUltaEffectView

SpiderBlastUltaEffectView::~SpiderBlastUltaEffectView() = default;

void SpiderBlastUltaEffectView::SetModel(const Battle::Unit& unit) {
    // The old listener goes first, so no damage to the previous unit can reach OnDamaged once
    // unit_ points to the new one.
    damaged_.reset();
    unit_ = &unit;
    damaged_ = ListenTo(unit.Damaged, [this](Battle::Unit&, const Battle::Damage&) { OnDamaged(); });
    // Pools are shared by template, so the first view to need this one creates it and later views
    // find it there. Without the pool service the view still binds and can play its sound.
    if (deathVfxTemplate_ && LifetimePool2::HasInstance() && !LifetimePool2::Instance()->ContainsPool(*deathVfxTemplate_)) {
        LifetimePool2::Instance()->AddPool<LifetimeVFX>(deathVfxTemplate_, BlastPoolSize);
    }
}

// Drops the listener before the unit pointer, after which OnDamaged has nothing left to act on.
void SpiderBlastUltaEffectView::Dispose() {
    damaged_.reset();
    unit_ = nullptr;
}

// Called on every hit and passes only when health is at zero or below, which makes the killing
// blow the trigger. Sound and blast are independent: a missing clip or template leaves out just
// its own part.
void SpiderBlastUltaEffectView::OnDamaged() {
    if (unit_ == nullptr || unit_->Health > FixMath::F64::Zero) return;
    if (audioClip_) {
        if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(audioClip_);
    }
    if (!deathVfxTemplate_ || !LifetimePool2::HasInstance()) return;
    const auto* suicide =
        Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityAoeDamageSuicideConfig, Battle::AoeDamageSuicideMachineState>(
            *unit_);
    auto pool = LifetimePool2::Instance();
    auto blast = pool->GetInstance<LifetimeVFX>(*deathVfxTemplate_, unit_->Position, unit_->Rotation);
    // Without a suicide ability the blast keeps the size it was made with.
    if (suicide != nullptr && suicide->Config != nullptr && radius_ > 0.0f) {
        // Scales from the radius the template was made for to the configured one: 3 over 2 gives
        // 1.5 on each axis. The check that radius_ is positive keeps this from dividing by zero.
        const float s = suicide->Config->AoeRadius() / radius_;
        blast->Node()->GetTransform().SetLocalScale(Platform::Vector3(s, s, s));
    }
    // The blast goes back to its pool after the delay and not at once, so it has time to play. The
    // pool does the waiting, so the blast does not depend on this view staying alive.
    pool->RestoreInstance(*deathVfxTemplate_, blast, BlastReleaseDelay);
}

// Lists no tracking fields, unlike the attack views above, because this one reacts to damage and
// not to an ability's state.
const Platform::SerializedMembers<SpiderBlastUltaEffectView>& SpiderBlastUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<SpiderBlastUltaEffectView>;
    static const M members{
        M::Member<&SpiderBlastUltaEffectView::deathVfxTemplate_>("_deathVfxTemplate"),
        M::Member<&SpiderBlastUltaEffectView::radius_>("_radius"),
        M::Member<&SpiderBlastUltaEffectView::audioClip_>("_audioClip"),
    };
    return members;
}

void RegisterSummonAndShotViewTypes() {
    static std::once_flag once;
    // Later calls do nothing, so any start-up path may call this without registering a type twice.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<NecromancerUltaEffectView>();
        ResourceTypes::Register<UndeadWarriorUltaEffectView>();
        ResourceTypes::Register<UndeadPestilenceUltaEffectView>();
        ResourceTypes::Register<WaterMageUltaEffectView>();
        ResourceTypes::Register<DebafferOnMauntUltaEffectView>();
        ResourceTypes::Register<UndeadAoeAfterDeathEffectView>();
        ResourceTypes::Register<UndeadShamanEffectView>();
        ResourceTypes::Register<SpiderBlastUltaEffectView>();
        // The necromancer's flash comes from this settings asset, also in runs without the game's start-up.
        ResourceTypes::Register<SummonSettings>();
    });
}

}  // namespace Client
