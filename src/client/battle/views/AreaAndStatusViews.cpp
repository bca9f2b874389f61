/*
 * Turns the progress of battle units' special attacks into effects, sounds and movement of the
 * units on screen. A view is bound to its unit by SetModel, usually fetches the attack's machine
 * state there, and then reacts to attack state changes, to events, or by polling the state in
 * Update. Delayed steps run as tween sequences or timers, and where their handle or id is kept, a
 * reset or a new cast can cancel them. Effects are either nodes of the view switched on and off,
 * or instances taken from a pool, which have to be given back with the same template they came
 * from.
 */
#include "client/battle/views/AreaAndStatusViews.h"

#include <array>
#include <cmath>
#include <mutex>

#include "base/Guid.h"
#include "battle/combat/AoeAttackReductionMachineState.h"
#include "battle/combat/AuraBlessingMachineState.h"
#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/FearMachineState.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/combat/VortexMachineState.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/LifetimePool2.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/AnimationServiceClient.h"
#include "client/battle/views/CharacterAnimation.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/battle/views/UnitEffectComponents.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewBinding.h"
#include "client/battle/views/ViewPivotSource.h"
#include "client/battle/views/ViewService.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityAoeExtraGoldConfig.h"
#include "config/battle/AbilityAuraBlessingConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilitySunriseConfig.h"
#include "config/battle/AbilityVortexConfig.h"
#include "platform/Engine.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

using AnimationType = Battle::CharacterAnimationType;

// Sets the same scale on all three axes. A handle that resolves to no node is passed over, so
// optional effects need no check by the caller.
void ScaleUniformly(const Platform::NodeHandle& handle, float value) {
    if (Platform::SceneNode* node = handle.Get()) node->GetTransform().SetLocalScale(Platform::Vector3(value, value, value));
}

void ShowGroup(const std::vector<Platform::NodeHandle>& group, bool visible) {
    for (const auto& node : group) ViewBinding::SetActive(node, visible);
}

// Goes off and on again, so an effect that is still showing from an earlier cast starts anew
// instead of simply staying on.
void RestartNode(const Platform::NodeHandle& node) {
    ViewBinding::SetActive(node, false);
    ViewBinding::SetActive(node, true);
}

// An empty id means that no timer is pending. The id is taken by reference and cleared here, so a
// second call for the same member does nothing and the member is free for the next timer.
void KillNamedTimer(std::string& id) {
    if (id.empty()) return;
    // Also a timer still waiting to be added.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(id, false);
    id.clear();
}

// Walks the whole subtree depth first: the node's own particle systems come before those of its
// children. Components of other kinds fail the cast and are left out.
void ForEachParticleSystem(Platform::SceneNode& node, const std::function<void(Platform::ParticleSystem&)>& action) {
    for (const auto& component : node.Components()) {
        if (auto particles = std::dynamic_pointer_cast<Platform::ParticleSystem>(component)) action(*particles);
    }
    for (const auto& child : node.Children()) ForEachParticleSystem(*child, action);
}

}  // namespace

// ClericUltaEffectView

ClericUltaEffectView::~ClericUltaEffectView() = default;

// Places one wave at a world position. Without the effects service or a template there is no wave,
// and the attack itself is not affected.
void ClericUltaEffectView::Wave(FixMath::F64Vec3 position, float radius) const {
    auto effects = Effects();
    if (!effects || !waveTemplate_) return;
    auto wave = effects->CallForEffect(waveTemplate_, F64Convert::ToEngine(position), Platform::Quaternion::Identity(), true);
    if (wave && wave->Node() != nullptr) {
        const float s = WaveVfxScaleFactorToOneMeter * radius;
        // Only x and z follow the radius; y stays at 1, so a larger area widens the wave without
        // making it taller. With a radius of 4 both ground axes get four times the factor for one
        // metre.
        wave->Node()->GetTransform().SetLocalScale(Platform::Vector3(s, 1.0f, s));
    }
}

void ClericUltaEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState /*to*/) {
    // The waves go out on leaving PostAttack, whatever state follows, and not on entering it.
    if (from != Battle::AttackState::PostAttack) return;
    const auto& state = StrictState<Battle::AuraBlessingMachineState>();
    const float radius = state.Config().AoeRadius();
    // The caster gets a wave of its own, then each centre of the ability gets one of the same
    // radius. A null centre is skipped.
    Wave(state.Owner().Position, radius);
    for (const Battle::Unit* centre : state.AoeCenters) {
        if (centre != nullptr) Wave(centre->Position, radius);
    }
}

// The table is built on the first call and shared afterwards. Each string is the name a field goes
// by in the serialized data, so a field can be renamed in the code as long as its string stays the
// same. The two tracking fields are listed here along with the view's own.
const Platform::SerializedMembers<ClericUltaEffectView>& ClericUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<ClericUltaEffectView>;
    static const M members{
        M::Member<&ClericUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&ClericUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&ClericUltaEffectView::waveTemplate_>("_waveTemplate"),
    };
    return members;
}

// NunUltaEffectView

NunUltaEffectView::~NunUltaEffectView() = default;

void NunUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    ResetView();
    state_ = &StrictState<Battle::AoeAttackReductionMachineState>();
}

void NunUltaEffectView::ResetView() {
    Show(strikeVfx_, false);
    Show(explosionVfx_, false);
}

// Runs from the sequence, some time after the attack began, and reads the target position only
// then. So the strike and the explosion each appear where the target position is at their own
// moment.
void NunUltaEffectView::ShowAtTarget(const Platform::NodeHandle& handle) {
    Platform::SceneNode* node = handle.Get();
    if (node == nullptr || state_ == nullptr) return;
    ViewBinding::SetActive(node, true);
    node->GetTransform().SetPosition(F64Convert::ToEngine(state_->TargetPosition()));
    // Left in the world: it stays where it struck while the unit moves.
    Platform::Engine::Current()->SetParent(*node, nullptr, true);
}

// Undoes what ShowAtTarget did: the nodes go back under this view and are switched off. They keep
// their world position when reparented, which leaves a local offset behind; that does no harm,
// because ShowAtTarget sets the world position anew before the next use.
void NunUltaEffectView::HideBoth() {
    for (const Platform::NodeHandle* handle : {&strikeVfx_, &explosionVfx_}) {
        Platform::SceneNode* node = handle->Get();
        if (node == nullptr) continue;
        if (Node() != nullptr) Platform::Engine::Current()->SetParent(*node, Node(), true);
        ViewBinding::SetActive(node, false);
    }
}

void NunUltaEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState /*to*/) {
    if (from != Battle::AttackState::HasTarget) return;
    // The sequence of the previous cast is dropped first, or its HideBoth could switch off the
    // effects of this one halfway.
    Kill(sequence_);
    sequence_ = Platform::Tween::Sequence();
    // The intervals add up. With a strike delay of 0.5 and an explosion delay of 0.3, the strike
    // shows at 0.5 s, the explosion at 0.8 s, and both vanish DeactivateDelay after that. The
    // strike therefore stays visible during the explosion.
    sequence_.AppendInterval(strikeDelay_);
    sequence_.AppendCallback([this] { ShowAtTarget(strikeVfx_); });
    sequence_.AppendInterval(explosionDelay_);
    sequence_.AppendCallback([this] { ShowAtTarget(explosionVfx_); });
    sequence_.AppendInterval(DeactivateDelay);
    sequence_.AppendCallback([this] { HideBoth(); });
}

const Platform::SerializedMembers<NunUltaEffectView>& NunUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<NunUltaEffectView>;
    static const M members{
        M::Member<&NunUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&NunUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&NunUltaEffectView::strikeVfx_>("_strikeVfx"),
        M::Member<&NunUltaEffectView::explosionVfx_>("_explosionVfx"),
        M::Member<&NunUltaEffectView::strikeDelay_>("_strikeDelay"),
        M::Member<&NunUltaEffectView::explosionDelay_>("_explosionDelay"),
    };
    return members;
}

// BaronBenuaUltaEffectView

BaronBenuaUltaEffectView::~BaronBenuaUltaEffectView() = default;

void BaronBenuaUltaEffectView::OnCreate() {
    // The result is dropped on purpose: the call only reaches for the timer service early.
    // KillNamedTimer asks HasInstance first and would not bring the service up by itself.
    CentralizedTimerService::Instance();
    ResetView();
}

// The timers go before the nodes are hidden, so a pending FlashStep cannot light the boom again
// after the reset. An id that is empty costs nothing here.
void BaronBenuaUltaEffectView::ResetView() {
    KillNamedTimer(waveOffTimerId_);
    KillNamedTimer(flashTimerId_);
    KillNamedTimer(boomOffTimerId_);
    KillNamedTimer(flareOffTimerId_);
    Show(wave_, false);
    Show(flare_, false);
    Show(boom_, false);
    Show(weaponGlow_, false);
}

void BaronBenuaUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::ExtraGoldMachineState>();
    // The radius itself is used as the scale, so a node built for a radius of 1 covers exactly the
    // ability's area: a radius of 5 makes it five times as large.
    const float radius = state_->Config().AoeRadius();
    ScaleUniformly(wave_, radius);
    ScaleUniformly(flare_, radius);
    ScaleUniformly(boom_, radius);
    ResetView();
}

void BaronBenuaUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {
    // The parameters are ignored and the machine state is asked directly, so the cast starts only
    // while the attack really has a target.
    if (state_ == nullptr || state_->State() != Battle::AttackState::HasTarget) return;
    Show(weaponGlow_, true);
    // The automatic id is kept nowhere: a reset does not stop the wave.
    CentralizedTimerService::Instance()->RegisterDelayed(waveDelay_, [this] { WaveStep(); }, std::string(), true);
}

// Second step of the cast, waveDelay_ after the weapon began to glow. It starts the wave and the
// flare and sets up the third step. With a wave delay of 1, a flash delay of 0.5 and a flare delay
// of 0.3, the wave starts at 1.0 s, the boom at 1.5 s, and the flare ends at 1.8 s.
void BaronBenuaUltaEffectView::WaveStep() {
    auto timers = CentralizedTimerService::Instance();
    // A turn-off timer left from an earlier cast would hide the wave that is about to be
    // restarted, so it is cancelled first.
    KillNamedTimer(waveOffTimerId_);
    RestartNode(wave_);
    // The GUID keeps the id apart from those of other views of this kind, since the timer service
    // is shared and a plain name would let one unit cancel the timer of another.
    waveOffTimerId_ = "extraGoldWave_" + Ember::NewGuidString();
    timers->RegisterDelayed(
        waveTurnOffDelay_,
        [this] {
            Show(wave_, false);
            // Once the timer has fired its id is forgotten, so a later reset does not ask the
            // service to kill a timer that is done.
            waveOffTimerId_.clear();
        },
        waveOffTimerId_, true);
    RestartNode(flare_);
    flashTimerId_ = "extraGoldFlash_" + Ember::NewGuidString();
    timers->RegisterDelayed(flashDelay_, [this] { FlashStep(); }, flashTimerId_, true);
}

// Last step: the boom starts, the weapon stops glowing, and the boom and the flare each get a
// timer of their own to be hidden by.
void BaronBenuaUltaEffectView::FlashStep() {
    auto timers = CentralizedTimerService::Instance();
    // This very timer has just fired, so its id is stale from here on.
    flashTimerId_.clear();
    RestartNode(boom_);
    KillNamedTimer(boomOffTimerId_);
    boomOffTimerId_ = "extraGoldBoom_" + Ember::NewGuidString();
    timers->RegisterDelayed(
        boomTurnOffDelay_,
        [this] {
            Show(boom_, false);
            boomOffTimerId_.clear();
        },
        boomOffTimerId_, true);
    Show(weaponGlow_, false);
    flareOffTimerId_ = "extraGoldFlare_" + Ember::NewGuidString();
    timers->RegisterDelayed(
        offFlareDelay_,
        [this] {
            Show(flare_, false);
            flareOffTimerId_.clear();
        },
        flareOffTimerId_, true);
}

const Platform::SerializedMembers<BaronBenuaUltaEffectView>& BaronBenuaUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<BaronBenuaUltaEffectView>;
    static const M members{
        M::Member<&BaronBenuaUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&BaronBenuaUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&BaronBenuaUltaEffectView::waveDelay_>("_waveDelay"),
        M::Member<&BaronBenuaUltaEffectView::flashDelay_>("_flashDelay"),
        M::Member<&BaronBenuaUltaEffectView::offFlareDelay_>("_offFlareDelay"),
        M::Member<&BaronBenuaUltaEffectView::waveTurnOffDelay_>("_waveTurnOffDelay"),
        M::Member<&BaronBenuaUltaEffectView::boomTurnOffDelay_>("_boomTurnOffDelay"),
        M::Member<&BaronBenuaUltaEffectView::weaponGlow_>("_weaponGlow"),
        M::Member<&BaronBenuaUltaEffectView::wave_>("_wave"),
        M::Member<&BaronBenuaUltaEffectView::flare_>("_flare"),
        M::Member<&BaronBenuaUltaEffectView::boom_>("_boom"),
    };
    return members;
}

// FireMageSunriseEffectView

FireMageSunriseEffectView::~FireMageSunriseEffectView() = default;

void FireMageSunriseEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    state_ = &StrictState<Battle::SunriseMachineState>();
    // Clears what a former unit may have left, such as a raised animator or a hidden shadow,
    // before the view is used for the new one.
    ResetView();
    const auto flame = static_cast<float>(state_->Config().FlameAoeRadius());
    // The start, idle and end rings show the flame's area, while the release ring shows the area
    // of the buff. The two radii come from separate config values and may differ.
    ScaleUniformly(startGroundRadiusVfx_, flame);
    ScaleUniformly(idleGroundRadiusVfx_, flame);
    ScaleUniformly(endGroundRadiusVfx_, flame);
    ScaleUniformly(releaseGroundRadiusVfx_, static_cast<float>(state_->Config().BuffAoeRadius()));
}

void FireMageSunriseEffectView::HideAllGroups() {
    ShowGroup(startVfxes_, false);
    ShowGroup(idleVfxes_, false);
    ShowGroup(endVfxes_, false);
    ShowGroup(releaseVfxes_, false);
}

// An empty id means that no loop is playing. The id is cleared even if the audio service is gone,
// so a later call does not try to stop the same loop again.
void FireMageSunriseEffectView::StopIdleLoop() {
    if (idleSfxId_.empty()) return;
    if (auto audio = Audio()) audio->StopLoopedSFX(idleSfxId_, 0.0f);
    idleSfxId_.clear();
}

// Brings the unit back to the ground and into its resting look at any point of the cast. The
// shadow has to be restored here, because killing the lowering tween also drops the callback that
// would have shown it again.
void FireMageSunriseEffectView::ResetView() {
    if (auto animator = animator_.lock(); animator && animator->Node() != nullptr) {
        animator->Node()->GetTransform().SetLocalPosition(Platform::Vector3());
    }
    if (auto view = unitView_.lock()) view->SetShadowVisible(true);
    Kill(startSequence_);
    Kill(loweringTween_);
    HideAllGroups();
    // StopSfx covers the sounds by their settings; the idle loop runs under its own id and is
    // stopped separately below.
    if (auto audio = Audio()) {
        for (const auto* group : {&startSfx_, &idleSfx_, &endSfx_}) {
            if (*group) audio->StopSfx(**group);
        }
    }
    StopIdleLoop();
}

Platform::TweenHandle FireMageSunriseEffectView::MoveAnimatorHeight(float height, float duration) {
    auto animator = animator_.lock();
    // Without an animator there is nothing to move, but a tween of the same length is still
    // returned. Its completion comes at the usual time, so Sunrise can hang its start effects on
    // it either way.
    if (!animator || animator->Node() == nullptr) return Platform::Tween::DelayedCall(duration, [] {});
    // The tween can outlive the unit's view, so it holds the animator weakly and checks it on each
    // access.
    std::weak_ptr<UnitAnimator> weak = animator;
    return Platform::Tween::To(
               [weak] {
                   auto a = weak.lock();
                   return a && a->Node() != nullptr ? a->Node()->GetTransform().LocalPosition().y : 0.0f;
               },
               [weak](float y) {
                   auto a = weak.lock();
                   if (!a || a->Node() == nullptr) return;
                   Platform::Transform& t = a->Node()->GetTransform();
                   // Only the height is written; x and z are read back each time, so a sideways
                   // offset set by something else survives the tween.
                   Platform::Vector3 p = t.LocalPosition();
                   p.y = y;
                   t.SetLocalPosition(p);
               },
               height, duration)
        .SetEase(Platform::Ease::Linear);
}

// PreAttack starts the whole timeline at once, and the states in between are not used. None only
// hides the effect groups; the sequence is left to ResetView.
void FireMageSunriseEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::None) {
        HideAllGroups();
    } else if (to == Battle::AttackState::PreAttack) {
        Sunrise();
    }
}

// Lays out the cast in advance, from the start of the pre-attack. With an activation of 1, an idle
// delay of 0.5, a flame of 4, a whole attack of 8 and an ulta animation of 2 seconds, the unit is
// up at 1, idles from 1.5, the flame ends at 5 and the animation starts at 6.
void FireMageSunriseEffectView::Sunrise() {
    if (state_ == nullptr || unit_ == nullptr) return;
    auto animations = Animations();
    // Without the animation service the length counts as zero, and the animation and the lowering
    // both fall on the very end of the attack.
    const float a = animations ? F64Convert::ToEngine(animations->GetAnimationDuration(*unit_, AnimationType::Ulta)) : 0.0f;
    const float activation = F64Convert::ToEngine(Battle::SunriseMachineState::ActivationDelay);
    const float whole = F64Convert::ToEngine(state_->AttackDuration());
    const float flame = state_->Config().FlameDuration();
    if (auto view = unitView_.lock()) view->SetShadowVisible(false);
    // A sequence of an earlier cast plays on.
    startSequence_ = Platform::Tween::Sequence();
    auto lift = MoveAnimatorHeight(yOffset_, activation);
    // The start effects wait until the unit has reached its full height, which is the activation
    // delay after the cast began.
    lift.OnComplete([this] {
        ShowGroup(startVfxes_, true);
        Play(startSfx_);
    });
    startSequence_.Insert(0.0f, lift);
    startSequence_.InsertCallback(activation + idleDelay_, [this] {
        ShowGroup(startVfxes_, false);
        ShowGroup(idleVfxes_, true);
        // Each cast gets an id of its own, so stopping this loop cannot silence that of another
        // unit. StopIdleLoop relies on the id being stored before the sound is played.
        idleSfxId_ = "FireMageSunriseIdleSfx_" + Ember::NewGuidString();
        if (auto audio = Audio(); audio && idleSfx_) audio->PlayLoopedSFX(idleSfxId_, idleSfx_);
    });
    startSequence_.InsertCallback(activation + flame, [this] {
        ShowGroup(idleVfxes_, false);
        ShowGroup(endVfxes_, true);
        StopIdleLoop();
        Play(endSfx_);
    });
    // Started one animation length before the end, so that the animation finishes together with
    // the attack. This overload plays it at its registered length, the same one that was
    // subtracted.
    startSequence_.InsertCallback(whole - a, [this] {
        if (auto service = Animations(); service && unit_ != nullptr) service->SetAnimation(*unit_, AnimationType::Ulta);
    });
    // The descent is timed as a share of the ulta animation, so it stays in step with the movement
    // if the animation gets longer or shorter.
    startSequence_.InsertCallback(whole - LoweringShareOfUlta * a, [this] {
        Kill(loweringTween_);
        // The completion callback takes a weak copy of the view and does not need this object when
        // it runs.
        std::weak_ptr<UnitView> view = unitView_;
        loweringTween_ = MoveAnimatorHeight(0.0f, LoweringDuration);
        loweringTween_.OnComplete([view] {
            if (auto v = view.lock()) v->SetShadowVisible(true);
        });
        ShowGroup(releaseVfxes_, true);
    });
}

const Platform::SerializedMembers<FireMageSunriseEffectView>& FireMageSunriseEffectView::Serialized() {
    using M = Platform::SerializedMembers<FireMageSunriseEffectView>;
    static const M members{
        M::Member<&FireMageSunriseEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&FireMageSunriseEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&FireMageSunriseEffectView::yOffset_>("_yOffset"),
        M::Member<&FireMageSunriseEffectView::unitView_>("_unitView"),
        M::Member<&FireMageSunriseEffectView::animator_>("_animator"),
        M::Member<&FireMageSunriseEffectView::startVfxes_>("_startVfxes"),
        M::Member<&FireMageSunriseEffectView::idleVfxes_>("_idleVfxes"),
        M::Member<&FireMageSunriseEffectView::endVfxes_>("_endVfxes"),
        M::Member<&FireMageSunriseEffectView::releaseVfxes_>("_releaseVfxes"),
        M::Member<&FireMageSunriseEffectView::startGroundRadiusVfx_>("_startGroundRadiusVfx"),
        M::Member<&FireMageSunriseEffectView::idleGroundRadiusVfx_>("_idleGroundRadiusVfx"),
        M::Member<&FireMageSunriseEffectView::endGroundRadiusVfx_>("_endGroundRadiusVfx"),
        M::Member<&FireMageSunriseEffectView::releaseGroundRadiusVfx_>("_releaseGroundRadiusVfx"),
        M::Member<&FireMageSunriseEffectView::idleDelay_>("_idleDelay"),
        M::Member<&FireMageSunriseEffectView::startSfx_>("_startSfx"),
        M::Member<&FireMageSunriseEffectView::idleSfx_>("_idleSfx"),
        M::Member<&FireMageSunriseEffectView::endSfx_>("_endSfx"),
    };
    return members;
}

// SandMageUltaEffectView

SandMageUltaEffectView::~SandMageUltaEffectView() = default;

void SandMageUltaEffectView::OnCreate() {
    // The pool belongs to the template and is shared, so it is only added if no other view has
    // done so already.
    if (sleepAreaVfx_ && LifetimePool2::HasInstance() && !LifetimePool2::Instance()->ContainsPool(*sleepAreaVfx_)) {
        LifetimePool2::Instance()->AddPool<SleepAttackVFX>(sleepAreaVfx_, SleepAreaPoolSize);
    }
}

// The subscriptions last only while the view is enabled. OnDisable has to name the same events and
// methods, or the bus would go on calling this object.
void SandMageUltaEffectView::OnEnable() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<BusEvents::Abilities::EventAbilitySleepStop>(this, &SandMageUltaEffectView::OnSleepStop);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &SandMageUltaEffectView::OnWarEnded);
}

void SandMageUltaEffectView::OnDisable() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<BusEvents::Abilities::EventAbilitySleepStop>(this, &SandMageUltaEffectView::OnSleepStop);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &SandMageUltaEffectView::OnWarEnded);
}

void SandMageUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::SleepMachineState>();
}

// Puts one sleep area on each centre when the attack enters PostAttack. The instances are
// remembered in vfx_ across casts, so that the end of the war can return those still showing.
void SandMageUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::PostAttack || state_ == nullptr || !sleepAreaVfx_ || !LifetimePool2::HasInstance()) {
        return;
    }
    // A state without a config gives a radius of zero and so an area of no size. Otherwise the
    // radius is multiplied by the asset's factor: 3 times 2 gives a scale of 6.
    const float scale = (state_->Config != nullptr ? state_->Config->AoeRadius() : 0.0f) * sleepAreaUniformScale_;
    for (const FixMath::F64Vec3& centre : state_->SleepAreaCenters) {
        auto area = LifetimePool2::Instance()->GetInstance<SleepAttackVFX>(*sleepAreaVfx_, F64Convert::ToEngine(centre),
                                                                           Platform::Quaternion::Identity());
        area->Node()->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, scale));
        area->Initialize(state_, sleepAreaVfx_);
        vfx_.push_back(area);
    }
}

void SandMageUltaEffectView::OnSleepStop(const BusEvents::Abilities::EventAbilitySleepStop& e) {
    // The bus delivers the event to every enabled view of this kind. Comparing the machine state
    // picks out the sleep that this unit caused; the others are left to their own views.
    if (state_ == nullptr || e.MachineState != state_ || e.Unit == nullptr) return;
    auto views = Views();
    // A unit whose view is already gone is passed over quietly, since there is no animation left
    // to remove.
    UnitView* view = nullptr;
    if (!views || !views->TryGetView(*e.Unit, view) || view == nullptr) return;
    if (auto animator = view->Animator()) animator->RemoveAnimation(*e.Unit, AnimationType::Float, true);
}

void SandMageUltaEffectView::OnWarEnded(const Battle::EventWarManagerWarEnded& /*e*/) {
    if (sleepAreaVfx_ && LifetimePool2::HasInstance()) {
        for (const auto& area : vfx_) {
            // One already back in its pool is not returned twice.
            if (area && !area->IsDestroyed() && area->Node()->ActiveSelf()) {
                LifetimePool2::Instance()->RestoreInstance(*sleepAreaVfx_, area);
            }
        }
    }
    // Forgotten in any case, also without a pool, so no area of this war is touched in the next
    // one.
    vfx_.clear();
}

const Platform::SerializedMembers<SandMageUltaEffectView>& SandMageUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<SandMageUltaEffectView>;
    static const M members{
        M::Member<&SandMageUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SandMageUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SandMageUltaEffectView::sleepAreaVfx_>("_sleepAreaVfx"),
        M::Member<&SandMageUltaEffectView::sleepAreaUniformScale_>("_sleepAreaUniformScale"),
    };
    return members;
}

// WindElementalUltaEffectView

WindElementalUltaEffectView::~WindElementalUltaEffectView() = default;

void WindElementalUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // The old subscription is dropped before state_ changes, so the former state can no longer
    // call in while the view is being bound to the new one.
    vortex_.reset();
    state_ = &StrictState<Battle::VortexMachineState>();
    vortex_ = ListenTo(state_->VortexStateChanged, [this](bool inProgress, Battle::Unit* caught) { OnVortex(inProgress, caught); });
    ResetView();
    isMoveDown_ = false;
}

void WindElementalUltaEffectView::SetRendererVisible(bool visible) {
    if (auto renderer = meshRenderer_.lock()) renderer->SetEnabled(visible);
}

// Runs both when the vortex ends and when a new unit is bound, so it must also work if nothing was
// lifted. targetView_ marks whether there is a caught unit to put back.
void WindElementalUltaEffectView::ResetView() {
    SetRendererVisible(true);
    Show(vfxBody_, true);
    Show(shadow_, true);
    // Both tweens write to the caught unit's node, so they are stopped before its position and
    // rotation are restored; otherwise they would overwrite the restored values on the next frame.
    Kill(moveSequence_);
    Kill(rotationTween_);
    if (targetView_ != nullptr) {
        targetView_->SetShadowVisible(true);
        if (Platform::SceneNode* node = targetNode_.Get()) {
            node->GetTransform().SetLocalPosition(targetPrevPos_);
            node->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
        }
        targetView_ = nullptr;
        targetNode_ = Platform::NodeHandle();
    }
}

void WindElementalUltaEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // The listener captures this object, so it must not stay registered once the view is
    // destroyed.
    vortex_.reset();
}

// Left empty because the vortex reports its start and end through VortexStateChanged, which
// OnVortex handles.
void WindElementalUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// The end of a vortex always resets the view. A start without a caught unit shows nothing, so the
// elemental keeps its normal look.
void WindElementalUltaEffectView::OnVortex(bool inProgress, const Battle::Unit* caught) {
    if (!inProgress) {
        ResetView();
    } else if (caught != nullptr) {
        Lift(*caught);
    }
}

// Replaces the elemental's body by the vortex and schedules the caught unit's flight: up at once,
// spinning in Update, down in time to land as the vortex ends.
void WindElementalUltaEffectView::Lift(const Battle::Unit& caught) {
    const float whole = state_ != nullptr && state_->Config != nullptr ? state_->Config->VortexDuration() : 0.0f;
    isMoveDown_ = false;
    SetRendererVisible(false);
    std::shared_ptr<AbstractVFX> vortex = Spawn(vortexVfxTemplate_, F64Convert::ToEngine(caught.Position),
                                                F64Convert::ToEngine(caught.Rotation));
    // The vortex effect is made to last as long as the ability, both as a pooled object and in
    // each of its particle systems, whatever lifetimes were set in the asset.
    if (auto lifetime = std::dynamic_pointer_cast<LifetimeVFX>(vortex)) lifetime->SetLifetime(whole);
    if (vortex && vortex->Node() != nullptr) {
        ForEachParticleSystem(*vortex->Node(), [whole](Platform::ParticleSystem& p) { p.SetStartLifetime(whole); });
    }
    Show(vfxBody_, false);
    Show(shadow_, false);

    auto views = Views();
    if (!views) return;
    // Fails for a unit without a view: the vortex only catches units on the battlefield.
    UnitView& view = views->GetView(caught);
    auto animator = view.Animator();
    if (!animator || animator->Node() == nullptr) return;
    // Recorded only once the unit is known to have an animator. The earlier returns leave these
    // fields alone, so ResetView does not try to restore a unit that was not moved.
    targetView_ = &view;
    targetNode_ = animator->Node()->Handle();
    view.SetShadowVisible(false);
    Platform::Transform& node = animator->Node()->GetTransform();
    // Saved before any tween starts, as the place both the set-down and ResetView bring the unit
    // back to.
    targetPrevPos_ = node.LocalPosition();

    Kill(moveSequence_);
    moveSequence_ = Platform::Tween::Sequence();
    // The end point takes x and z from the node's position now, so the movement is purely
    // vertical.
    const auto height = [](Platform::Transform& t, float y, float duration) {
        Platform::Vector3 end = t.LocalPosition();
        end.y = y;
        return Platform::Tween::LocalMove(t, end, duration).SetEase(Platform::Ease::Linear);
    };
    moveSequence_.Insert(0.0f, height(node, targetPrevPos_.y + MoveUpByDistance, MoveUpTime));
    Platform::Transform* vortexNode = vortex && vortex->Node() != nullptr ? &vortex->Node()->GetTransform() : nullptr;
    if (vortexNode != nullptr) moveSequence_.Insert(0.0f, height(*vortexNode, MoveUpByDistance, MoveUpTime));
    // The descent starts MoveDownTime before the end: a vortex of 5 seconds with a descent of 1
    // starts it at 4. If the vortex is shorter than the descent, the result would be negative and
    // is held at 0.
    const float down = std::max(0.0f, whole - MoveDownTime);
    // The set-down starts from where the lift ended.
    Platform::Vector3 downEnd = targetPrevPos_;
    downEnd.y = targetPrevPos_.y;
    moveSequence_.Insert(down, Platform::Tween::LocalMove(node, downEnd, MoveDownTime).SetEase(Platform::Ease::Linear));
    if (vortexNode != nullptr) {
        Platform::Vector3 ground = vortexNode->LocalPosition() + Platform::Vector3(0, 0, 0);
        ground.y = 0.0f;
        moveSequence_.Insert(down, Platform::Tween::LocalMove(*vortexNode, ground, MoveDownTime).SetEase(Platform::Ease::Linear));
    }
    moveSequence_.InsertCallback(down, [this] {
        // Stops the spin in Update. From here the rotation tween alone turns the unit, and the two
        // would otherwise fight over the same rotation.
        isMoveDown_ = true;
        Platform::SceneNode* caughtNode = targetNode_.Get();
        if (caughtNode == nullptr) return;
        Platform::Transform& t = caughtNode->GetTransform();
        float angle = t.LocalEulerAngles().y;
        while (angle < 0.0f) angle += 360.0f;
        // Picks the next full turn, so the unit goes on turning forward until it faces straight
        // ahead. An angle of 90 gives 360, and one of -90 was first raised to 270 and also gives
        // 360. The small amount taken off keeps an angle that is a full turn but for rounding from
        // going round once more: 0 stays 0.
        const float straight = std::ceil(angle / 360.0f - 1e-5f) * 360.0f;
        Kill(rotationTween_);
        const float from = angle;
        rotationTween_ = Platform::Tween::To(
                             [from] { return from; },
                             [handle = targetNode_](float y) {
                                 // The tween keeps the handle by value and resolves it on each
                                 // step, so a node that has gone in the meantime is simply not
                                 // turned.
                                 if (Platform::SceneNode* n = handle.Get()) {
                                     n->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, y, 0.0f));
                                 }
                             },
                             straight, MoveDownTime)
                             .SetEase(Platform::Ease::Linear);
    });
}

// Spins the caught unit from the moment it is lifted until the set-down begins. The step grows
// with the frame time, so the speed does not depend on the frame rate: 180 degrees a second over a
// frame of 0.02 s turns it by 3.6 degrees.
void WindElementalUltaEffectView::Update() {
    Platform::SceneNode* node = targetNode_.Get();
    if (node == nullptr || isMoveDown_) return;
    Platform::Transform& t = node->GetTransform();
    const float step = Platform::Time::DeltaTime() * unitInVortexSpinSpeed_;
    t.SetLocalRotation(t.LocalRotation() * Platform::Quaternion::Euler(0.0f, step, 0.0f));
}

const Platform::SerializedMembers<WindElementalUltaEffectView>& WindElementalUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<WindElementalUltaEffectView>;
    static const M members{
        M::Member<&WindElementalUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&WindElementalUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&WindElementalUltaEffectView::vortexVfxTemplate_>("_vortexVfxTemplate"),
        M::Member<&WindElementalUltaEffectView::meshRenderer_>("_meshRenderer"),
        M::Member<&WindElementalUltaEffectView::vfxBody_>("_vfxBody"),
        M::Member<&WindElementalUltaEffectView::shadow_>("_shadow"),
        M::Member<&WindElementalUltaEffectView::unitInVortexSpinSpeed_>("_unitInVortexSpinSpeed"),
    };
    return members;
}

// HeadlessUndeadUltaEffectView

EnumNames<HeadlessUndeadUltaEffectView::RayState> SerializedEnumNames(HeadlessUndeadUltaEffectView::RayState) {
    using R = HeadlessUndeadUltaEffectView::RayState;
    // These are the names under which the ray states appear as keys in the serialized data.
    static const std::array<std::pair<std::string_view, R>, 4> names{
        {{"None", R::None}, {"Start", R::Start}, {"Idle", R::Idle}, {"End", R::End}}};
    return names;
}

const Platform::SerializedMembers<HeadlessUndeadUltaEffectView::VfxTuple>& HeadlessUndeadUltaEffectView::VfxTuple::Serialized() {
    using M = Platform::SerializedMembers<VfxTuple>;
    static const M members{
        M::Member<&VfxTuple::Self>("Self"),
        M::Member<&VfxTuple::Ray>("Ray"),
        M::Member<&VfxTuple::Target>("Target"),
    };
    return members;
}

HeadlessUndeadUltaEffectView::~HeadlessUndeadUltaEffectView() = default;

void HeadlessUndeadUltaEffectView::OnCreate() {
    if (!LifetimePool2::HasInstance()) return;
    auto pool = LifetimePool2::Instance();
    for (const auto& pair : vfxTemplates_.KeyValuePairs) {
        for (const EffectTemplateRef* effect : {&pair.Value().Self, &pair.Value().Ray, &pair.Value().Target}) {
            // The same template may serve several ray states or units, so a pool is added only for
            // one that has none yet. Empty slots are skipped.
            if (*effect && !pool->ContainsPool(**effect)) pool->AddPool<LifetimeVFX>(*effect, PoolSizePerTemplate);
        }
    }
}

// The pending call goes first, or it could take new instances from the pool for a view that is
// already disabled.
void HeadlessUndeadUltaEffectView::OnDisable() {
    Kill(call_);
    ReturnActive();
}

void HeadlessUndeadUltaEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::MindControlMachineState>();
    rayState_ = RayState::None;
}

// Empty because the ray follows ControlState, which Update polls each frame.
void HeadlessUndeadUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Takes the three effects of a ray state from their pools. The instances shown before have to be
// returned first, since this overwrites both active_ and the state that tells which templates they
// came from. A state without an entry in the asset throws, while an empty slot in an entry only
// leaves that part out.
void HeadlessUndeadUltaEffectView::ShowTuple(RayState state) {
    rayState_ = state;
    const VfxTuple* tuple = vfxTemplates_.Dictionary()->ValueOrNull(state);
    if (tuple == nullptr) {
        throw Ember::KeyNotFoundException(Ember::Format("HeadlessUndeadUltaEffectView has no effects for ray state {0}",
                                                        static_cast<int32_t>(state)));
    }
    auto pool = LifetimePool2::Instance();
    const EffectTemplateRef* effects[3] = {&tuple->Self, &tuple->Ray, &tuple->Target};
    for (int32_t i = 0; i < 3; ++i) {
        active_[i] = *effects[i] ? pool->GetInstance<LifetimeVFX>(**effects[i]) : nullptr;
    }
}

// Looks up the templates by rayState_, so it must run before ShowTuple changes it. The slots are
// emptied as they are returned, which makes a second call harmless, and rayState_ itself stays as
// it is.
void HeadlessUndeadUltaEffectView::ReturnActive() {
    const VfxTuple* tuple = vfxTemplates_.Dictionary()->ValueOrNull(rayState_);
    if (tuple == nullptr || !LifetimePool2::HasInstance()) return;
    const EffectTemplateRef* effects[3] = {&tuple->Self, &tuple->Ray, &tuple->Target};
    for (int32_t i = 0; i < 3; ++i) {
        if (active_[i] && *effects[i]) LifetimePool2::Instance()->RestoreInstance(**effects[i], active_[i]);
        active_[i].reset();
    }
}

void HeadlessUndeadUltaEffectView::EnableRay() {
    Kill(call_);
    ShowTuple(RayState::Start);
    // The start effects give way to the idle ones after the delay. If control is lost before that,
    // DisableRay kills this call, so the idle ray cannot appear after the end effects.
    call_ = Delay(idleDelay_, [this] {
        ReturnActive();
        ShowTuple(RayState::Idle);
    });
}

void HeadlessUndeadUltaEffectView::DisableRay() {
    Kill(call_);
    ReturnActive();
    ShowTuple(RayState::End);
    // The effects are returned after the delay but the state stays End, from which Update can
    // start a new ray.
    call_ = Delay(endDelay_, [this] { ReturnActive(); });
}

// Compares what the ray shows with what the battle says. Control gained in None or End starts the
// ray, control lost in Start or Idle ends it, and in the other cases the running effects are only
// moved along.
void HeadlessUndeadUltaEffectView::Update() {
    if (state_ == nullptr) return;
    const bool controlling = state_->ControlState == Battle::ControlState::Controlling;
    if ((rayState_ == RayState::None || rayState_ == RayState::End) && controlling) {
        EnableRay();
    } else if ((rayState_ == RayState::Start || rayState_ == RayState::Idle) && !controlling) {
        DisableRay();
    }
    PlaceRay();
}

void HeadlessUndeadUltaEffectView::PlaceRay() {
    const Battle::Unit* target = state_->ControlTarget;
    // Once the target is gone the last known place is used, so the end effects finish where the
    // ray last pointed. Before there has been a target there is nowhere to point and nothing is
    // placed.
    const std::optional<FixMath::F64Vec3> position = target != nullptr ? std::optional(target->Position) : lastTargetPosition_;
    const std::optional<FixMath::F64Quat> rotation = target != nullptr ? std::optional(target->Rotation) : lastTargetRotation_;
    if (!position || !rotation) return;
    if (!active_[0] || !active_[1] || !active_[2] || Node() == nullptr) return;
    // The ray starts at the view's "ray" pivot if it has one, otherwise at the unit view's node,
    // and without a unit view at this node.
    Platform::Vector3 r = Node()->GetTransform().Position();
    if (auto view = view_.lock()) {
        Platform::Transform* pivot = nullptr;
        if (auto pivots = view->PivotSource(); pivots && pivots->TryGetPivot("ray", pivot) && pivot != nullptr) {
            r = pivot->Position();
        } else if (view->Node() != nullptr) {
            r = view->Node()->GetTransform().Position();
        }
    }
    Platform::Vector3 p = F64Convert::ToEngine(*position);
    // The far end is raised or lowered to the height of the origin, so the ray runs level whatever
    // the height of the target.
    p.y = r.y;
    lastTargetPosition_ = position;
    const Platform::Transform& self = Node()->GetTransform();
    active_[0]->Node()->GetTransform().SetPosition(self.Position());
    active_[0]->Node()->GetTransform().SetRotation(self.Rotation());
    Platform::Transform& ray = active_[1]->Node()->GetTransform();
    ray.SetPosition(r);
    // Only the length along z is stretched. A ray effect that is 3 long unscaled gets a scale of 2
    // to span a distance of 6.
    ray.SetLocalScale(Platform::Vector3(1.0f, 1.0f, (r - p).Magnitude() / rayLengthUnscaled_));
    // If both ends coincide there is no direction to look in, so the ray keeps its last rotation.
    if ((r - p).Magnitude() > 1e-6f) ray.LookAt(p);
    Platform::Transform& end = active_[2]->Node()->GetTransform();
    end.SetPosition(p);
    end.SetRotation(F64Convert::ToEngine(*rotation));
    lastTargetRotation_ = rotation;
}

const Platform::SerializedMembers<HeadlessUndeadUltaEffectView>& HeadlessUndeadUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<HeadlessUndeadUltaEffectView>;
    static const M members{
        M::Member<&HeadlessUndeadUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&HeadlessUndeadUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&HeadlessUndeadUltaEffectView::vfxTemplates_>("_vfxTemplates"),
        M::Member<&HeadlessUndeadUltaEffectView::idleDelay_>("_idleDelay"),
        M::Member<&HeadlessUndeadUltaEffectView::rayLengthUnscaled_>("_rayLengthUnscaled"),
        M::Member<&HeadlessUndeadUltaEffectView::endDelay_>("_endDelay"),
        M::Member<&HeadlessUndeadUltaEffectView::view_>("_view"),
    };
    return members;
}

// FlyingMonsterUltaVfxView

FlyingMonsterUltaVfxView::~FlyingMonsterUltaVfxView() = default;

void FlyingMonsterUltaVfxView::SetModel(const Battle::Unit& unit) {
    AttackVfxView::SetModel(unit);
    // The cast also fails when no state is tracked at all, so a wrongly set up asset is reported
    // here, when the unit is bound. The message then gives the state as "(none)".
    if (dynamic_cast<const Battle::FearMachineState*>(AttackMachineState()) == nullptr) {
        throw Ember::InvalidCastException(Ember::Format(
            "The tracked state {0} is not a {1}",
            AttackMachineState() != nullptr ? std::string(AttackMachineState()->MachineStateTypeName()) : "(none)",
            std::string(Ember::TypeName<Battle::FearMachineState>())));
    }
}

// Falls back to zero without a config, which makes the effect vanish instead of showing a wrong
// area.
float FlyingMonsterUltaVfxView::FearRadius() const {
    const auto* fear = dynamic_cast<const Battle::FearMachineState*>(AttackMachineState());
    return fear != nullptr && fear->Config != nullptr ? fear->Config->FearRadius() : 0.0f;
}

void FlyingMonsterUltaVfxView::OnStateChanged(Battle::AttackState from, Battle::AttackState to) {
    // The base class handles the change first, so Vfx is asked for the effect as it stands after
    // that, and a newly attached one gets its scale at once.
    AttackVfxView::OnStateChanged(from, to);
    if (UnitAttackVFX* vfx = Vfx(); vfx != nullptr && vfx->Node() != nullptr) {
        // The scale is set again on each change: a fear radius of 4 with a factor of 0.5 gives 2
        // on all axes.
        const float s = FearRadius() * vfxUniformScaleValue_;
        vfx->Node()->GetTransform().SetLocalScale(Platform::Vector3(s, s, s));
    }
}

const Platform::SerializedMembers<FlyingMonsterUltaVfxView>& FlyingMonsterUltaVfxView::Serialized() {
    using M = Platform::SerializedMembers<FlyingMonsterUltaVfxView>;
    static const M members{
        M::Member<&FlyingMonsterUltaVfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&FlyingMonsterUltaVfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&FlyingMonsterUltaVfxView::vfxTemplate_>("_vfxTemplate"),
        M::Member<&FlyingMonsterUltaVfxView::viewPivotSource_>("_viewPivotSource"),
        M::Member<&FlyingMonsterUltaVfxView::vfxEnableState_>("_vfxEnableState"),
        M::Member<&FlyingMonsterUltaVfxView::vfxUniformScaleValue_>("_vfxUniformScaleValue"),
    };
    return members;
}

// FlyingMonsterAppliedEffectsPivotView

FlyingMonsterAppliedEffectsPivotView::FlyingMonsterAppliedEffectsPivotView() = default;
FlyingMonsterAppliedEffectsPivotView::~FlyingMonsterAppliedEffectsPivotView() = default;

void FlyingMonsterAppliedEffectsPivotView::OnEnable() {
    auto animator = unitAnimator_.lock();
    if (!animator) return;
    // The animator keeps the callback, so it gets only a weak reference; a strong one would keep
    // this view alive as long as the animator. shared_from_this needs the view to be held by a
    // shared pointer already.
    std::weak_ptr<FlyingMonsterAppliedEffectsPivotView> self =
        std::static_pointer_cast<FlyingMonsterAppliedEffectsPivotView>(shared_from_this());
    animator->OnAnimationChanged = [self](const UnitAnimator::AnimationData& data) {
        if (auto view = self.lock(); view && data.animation) view->OnAnimationChanged(data.animation->type);
    };
}

void FlyingMonsterAppliedEffectsPivotView::OnDisable() {
    // The animator has a single callback slot, which is emptied here so that a disabled view no
    // longer moves its target.
    if (auto animator = unitAnimator_.lock()) animator->OnAnimationChanged = nullptr;
}

// Moves the pivot of the applied effects between two fixed local positions, depending on whether
// the new animation is one of the flying ones.
void FlyingMonsterAppliedEffectsPivotView::OnAnimationChanged(Model::Configs::CharacterAnimationType type) {
    Platform::SceneNode* target = targetTransform_.Get();
    if (target == nullptr) return;
    const auto index = static_cast<size_t>(type);
    // The asset lists the flying animations by name, so the type is turned into its name first.
    // The range check guards the table: a type beyond its end gets an empty name and, unless the
    // list has an empty entry, the default position.
    const std::string_view name = index < Model::Configs::CharacterAnimationTypeNames.size()
                                      ? Model::Configs::CharacterAnimationTypeNames[index]
                                      : std::string_view();
    bool flying = false;
    for (const auto& animation : flyingAnimations_) flying = flying || animation == name;
    target->GetTransform().SetLocalPosition(flying ? positionFlying_ : positionDefault_);
}

const Platform::SerializedMembers<FlyingMonsterAppliedEffectsPivotView>& FlyingMonsterAppliedEffectsPivotView::Serialized() {
    using M = Platform::SerializedMembers<FlyingMonsterAppliedEffectsPivotView>;
    static const M members{
        M::Member<&FlyingMonsterAppliedEffectsPivotView::targetTransform_>("_targetTransform"),
        M::Member<&FlyingMonsterAppliedEffectsPivotView::unitAnimator_>("_unitAnimator"),
        M::Member<&FlyingMonsterAppliedEffectsPivotView::flyingAnimations_>("_flyingAnimations"),
        M::Member<&FlyingMonsterAppliedEffectsPivotView::positionDefault_>("_positionDefault"),
        M::Member<&FlyingMonsterAppliedEffectsPivotView::positionFlying_>("_positionFlying"),
    };
    return members;
}

void RegisterAreaAndStatusViewTypes() {
    static std::once_flag once;
    // Repeated calls are harmless: the types are registered the first time only, and callers on
    // other threads wait until that is done.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<ClericUltaEffectView>();
        ResourceTypes::Register<NunUltaEffectView>();
        ResourceTypes::Register<BaronBenuaUltaEffectView>();
        ResourceTypes::Register<FireMageSunriseEffectView>();
        ResourceTypes::Register<SandMageUltaEffectView>();
        ResourceTypes::Register<WindElementalUltaEffectView>();
        ResourceTypes::Register<HeadlessUndeadUltaEffectView>();
        ResourceTypes::Register<FlyingMonsterUltaVfxView>();
        ResourceTypes::Register<FlyingMonsterAppliedEffectsPivotView>();
    });
}

}  // namespace Client
