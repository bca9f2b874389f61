/*
 * Turns state changes of boss attacks into effects, sounds and bus events. Two of the kraken views
 * publish an event when the attack begins and the third only keeps its typed state, while the
 * spider queen views restart effects, play clips and arm delayed calls. SetModel binds the tracked
 * state in the base class first, and only then is the typed state looked up. A level-up binds
 * again and calls OnStateUpdated, where views that keep a typed state pointer renew it. For the
 * spider queen, ResetView takes back what an attack has shown or started.
 */
#include "client/battle/views/BossAttackViews.h"

#include <mutex>

#include "base/Format.h"
#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/PoisonPuddlesMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/PuddleVfx.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewBinding.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/util/F64Convert.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

namespace {

using LevelUp = BusEvents::Abilities::EventUnitBattleLevelUp;

// A missing battle service counts as no running war, so callers need no null check of their own.
bool WarRunning(const std::shared_ptr<Battle::IBattleService>& battle) { return battle && battle->IsWarRunning(); }

// Plays an effect from its start even if it is still showing: the node is switched off, the effect
// restarted and the node switched on again. An effect that is unset, expired or destroyed is
// passed over.
void RestartShown(const std::weak_ptr<LifetimeVFX>& effect) {
    auto vfx = effect.lock();
    if (!vfx || vfx->IsDestroyed()) return;
    ViewBinding::SetActive(vfx->Node(), false);
    ViewBinding::Restart(vfx.get());
    ViewBinding::SetActive(vfx->Node(), true);
}

void HideWhenDone(const std::weak_ptr<LifetimeVFX>& effect) {
    auto vfx = effect.lock();
    if (!vfx) return;
    // The callback is handed to the effect itself, so it holds a weak pointer; a shared one would
    // make the effect own itself and never be freed.
    std::weak_ptr<LifetimeVFX> weak = vfx;
    vfx->SetOnAnimationCompleted([weak] {
        if (auto v = weak.lock(); v && !v->IsDestroyed()) ViewBinding::SetActive(v->Node(), false);
    });
}

// Ignores an unset, expired or destroyed effect, so reset code can call it before anything was
// shown.
void Hide(const std::weak_ptr<LifetimeVFX>& effect) {
    if (auto vfx = effect.lock(); vfx && !vfx->IsDestroyed()) ViewBinding::SetActive(vfx->Node(), false);
}

}  // namespace

// BossAttackEffectView

BossAttackEffectView::~BossAttackEffectView() = default;

// The unit is kept because a level-up event must look up the tracked state again without a new
// SetModel call.
void BossAttackEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
    // Once for the view's life: pooling and reuse keep the one subscription.
    if (!isSubscribed_) {
        ServiceBus::Instance().Subscribe<LevelUp>(this, &BossAttackEffectView::OnLevelUp);
        isSubscribed_ = true;
    }
}

// Does nothing by default, for views that have no reaction to state changes.
void BossAttackEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void BossAttackEffectView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // Pairs with the subscription in SetModel. Clearing the flag afterwards lets a later SetModel
    // subscribe again.
    ServiceBus::Instance().Unsubscribe<LevelUp>(this, &BossAttackEffectView::OnLevelUp);
    isSubscribed_ = false;
}

void BossAttackEffectView::OnLevelUp(const LevelUp& /*e*/) {
    // Any unit's level-up: the boss's states may have been made anew with it.
    if (unit_ == nullptr) return;
    // Binding comes first: the OnStateUpdated overrides fetch their typed state, and that must be
    // the newly bound one.
    BindTrackedState(*unit_);
    OnStateUpdated();
}

// KrakenDropTentacleUltaEffectView

KrakenDropTentacleUltaEffectView::~KrakenDropTentacleUltaEffectView() = default;

// Reacts to entering PreAttack from whichever state. The view shows nothing itself; subscribers to
// the event do the rest.
void KrakenDropTentacleUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::PreAttack) {
        ServiceBus::Instance().Publish(BusEvents::Abilities::Kraken::EventKrakenDropTentacle());
    }
}

const Platform::SerializedMembers<KrakenDropTentacleUltaEffectView>& KrakenDropTentacleUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<KrakenDropTentacleUltaEffectView>;
    // The two tracking fields come from AttackEffectView, yet each view's list names them again
    // beside its own fields. The list is built on the first call and shared by all later ones.
    static const M members{
        M::Member<&KrakenDropTentacleUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&KrakenDropTentacleUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
    };
    return members;
}

// KrakenGrabTentacleUltaEffectView

KrakenGrabTentacleUltaEffectView::~KrakenGrabTentacleUltaEffectView() = default;

void KrakenGrabTentacleUltaEffectView::SetModel(const Battle::Unit& unit) {
    BossAttackEffectView::SetModel(unit);
    // Has to follow the base call, which binds the state for this unit.
    tentacleMachineState_ = &StrictState<Battle::TentacleMachineState>();
}

void KrakenGrabTentacleUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void KrakenGrabTentacleUltaEffectView::OnStateUpdated() {
    // The level-up has just bound the state again, so the pointer kept from SetModel may refer to
    // the former state and is replaced.
    tentacleMachineState_ = &StrictState<Battle::TentacleMachineState>();
}

const Platform::SerializedMembers<KrakenGrabTentacleUltaEffectView>& KrakenGrabTentacleUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<KrakenGrabTentacleUltaEffectView>;
    static const M members{
        M::Member<&KrakenGrabTentacleUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&KrakenGrabTentacleUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
    };
    return members;
}

// KrakenTentaclesUltaEffectView

KrakenTentaclesUltaEffectView::~KrakenTentaclesUltaEffectView() = default;

void KrakenTentaclesUltaEffectView::SetModel(const Battle::Unit& unit) {
    BossAttackEffectView::SetModel(unit);
    // Taken after the base call has bound the tracked state, and renewed in OnStateUpdated after
    // each level-up.
    multiAoeDamageMachineState_ = &StrictState<Battle::MultiAoeDamageMachineState>();
}

void KrakenTentaclesUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::PreAttack) {
        ServiceBus::Instance().Publish(BusEvents::Abilities::Kraken::EventKrakenTentacles());
    }
}

void KrakenTentaclesUltaEffectView::OnStateUpdated() {
    multiAoeDamageMachineState_ = &StrictState<Battle::MultiAoeDamageMachineState>();
}

const Platform::SerializedMembers<KrakenTentaclesUltaEffectView>& KrakenTentaclesUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<KrakenTentaclesUltaEffectView>;
    static const M members{
        M::Member<&KrakenTentaclesUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&KrakenTentaclesUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&KrakenTentaclesUltaEffectView::unitView_>("_unitView"),
    };
    return members;
}

// AbstractSpiderQueenAttackEffectView

AbstractSpiderQueenAttackEffectView::~AbstractSpiderQueenAttackEffectView() = default;

// One counter serves all the spider queen views, so sound loops and timers of different views
// never share an id. The first result ends in _0, the next in _1, whichever view asks.
std::string AbstractSpiderQueenAttackEffectView::GetNextId() {
    static int32_t internalCounter = 0;
    return Ember::Format("{0}_{1}", std::string("AbstractSpiderQueenAttackEffectView"), internalCounter++);
}

void AbstractSpiderQueenAttackEffectView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    unit_ = &unit;
}

void AbstractSpiderQueenAttackEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Here the level-up subscription lasts while the element is enabled, unlike BossAttackEffectView,
// which keeps its own from SetModel until HandleDestroyed.
void AbstractSpiderQueenAttackEffectView::OnEnable() {
    ServiceBus::Instance().Subscribe<LevelUp>(this, &AbstractSpiderQueenAttackEffectView::OnLevelUp);
}

void AbstractSpiderQueenAttackEffectView::OnDisable() {
    ServiceBus::Instance().Unsubscribe<LevelUp>(this, &AbstractSpiderQueenAttackEffectView::OnLevelUp);
    // ResetView is virtual, so disabling a view also hides or stops what its derived class has
    // running.
    ResetView();
}

// Any unit's level-up arrives here, possibly before a model is set; the null check covers that. As
// in the other boss base, the state is bound again before the derived view is told.
void AbstractSpiderQueenAttackEffectView::OnLevelUp(const LevelUp& /*e*/) {
    if (unit_ == nullptr) return;
    BindTrackedState(*unit_);
    OnStateUpdated();
}

// SpiderQueenAoeAttackEffectView

SpiderQueenAoeAttackEffectView::~SpiderQueenAoeAttackEffectView() = default;

void SpiderQueenAoeAttackEffectView::SetModel(const Battle::Unit& unit) {
    AbstractSpiderQueenAttackEffectView::SetModel(unit);
    ResetView();
}

void SpiderQueenAoeAttackEffectView::ResetView() {
    Hide(slashesVfx_);
    // Without this a slash effect armed before the reset would still appear after it.
    Kill(slashesCall_);
}

// The clip belongs to entering PreAttack and the slashes to leaving HasTarget. A step from
// HasTarget straight to PreAttack therefore does both: the clip plays at once and the slashes
// follow after slashesDelay_.
void SpiderQueenAoeAttackEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState to) {
    if (to == Battle::AttackState::PreAttack) Play(audioClip_);
    if (from == Battle::AttackState::HasTarget) {
        // A newer attack replaces the pending slashes, so two quick attacks do not restart the
        // effect twice.
        Kill(slashesCall_);
        // The delayed call captures only this weak pointer and not the view, so an effect that has
        // gone by then is simply skipped.
        std::weak_ptr<LifetimeVFX> slashes = slashesVfx_;
        slashesCall_ = Delay(slashesDelay_, [slashes] { RestartShown(slashes); });
    }
}

const Platform::SerializedMembers<SpiderQueenAoeAttackEffectView>& SpiderQueenAoeAttackEffectView::Serialized() {
    using M = Platform::SerializedMembers<SpiderQueenAoeAttackEffectView>;
    static const M members{
        M::Member<&SpiderQueenAoeAttackEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SpiderQueenAoeAttackEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SpiderQueenAoeAttackEffectView::slashesVfx_>("_slashesVfx"),
        M::Member<&SpiderQueenAoeAttackEffectView::slashesDelay_>("_slashesDelay"),
        M::Member<&SpiderQueenAoeAttackEffectView::audioClip_>("_audioClip"),
    };
    return members;
}

// SpiderQueenPoisonPuddlesUltaEffectView

SpiderQueenPoisonPuddlesUltaEffectView::~SpiderQueenPoisonPuddlesUltaEffectView() = default;

void SpiderQueenPoisonPuddlesUltaEffectView::SetModel(const Battle::Unit& unit) {
    AbstractSpiderQueenAttackEffectView::SetModel(unit);
    Kill(puddlesCall_);
}

void SpiderQueenPoisonPuddlesUltaEffectView::ResetView() { StopLoop(); }

// An empty id means that no loop is marked as running, so repeated calls do nothing. The id is
// cleared even when there is no audio manager, and the loop fades out over FadeOutDuration instead
// of breaking off.
void SpiderQueenPoisonPuddlesUltaEffectView::StopLoop() {
    if (loopedAudioId_.empty()) return;
    if (auto audio = Audio()) audio->StopLoopedSFX(loopedAudioId_, FadeOutDuration);
    loopedAudioId_.clear();
}

void SpiderQueenPoisonPuddlesUltaEffectView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::PreAttack) {
        Play(audioClip_);
        return;
    }
    if (to != Battle::AttackState::PostAttack) return;
    // Looked up at the moment of use instead of being kept as a pointer, so this view has nothing
    // to renew after a level-up.
    const auto& state = StrictState<Battle::PoisonPuddlesMachineState>();
    loopedAudioId_ = GetNextId();
    if (auto audio = Audio(); audio && puddlesAudioClip_) audio->PlayLoopedSFX(loopedAudioId_, puddlesAudioClip_);
    // The muzzle effect is optional: without a pivot it is left out and the puddles still appear.
    if (Platform::SceneNode* muzzle = muzzlePivot_.Get()) {
        Spawn(muzzleVfxTemplate_, muzzle->GetTransform().Position(), muzzle->GetTransform().Rotation());
    }
    // The time in which all poisonings happen: an interval of 0.5 and a count of 6 give 3. The
    // looped sound is stopped after 3, and each puddle lives 3 plus PuddleExtraLifetime.
    const float d = state.Config().PoisonInterval() * static_cast<float>(state.Config().PoisonCount());
    auto effects = Effects();
    if (effects && puddleVfxTemplate_) {
        for (const FixMath::F64Vec3& position : state.TargetPositions) {
            auto puddle = std::dynamic_pointer_cast<PuddleVfx>(
                effects->CallForEffect(puddleVfxTemplate_, F64Convert::ToEngine(position), Platform::Quaternion::Identity(),
                                       true));
            // Covers both no effect at all and a template whose effect is not a PuddleVfx; the
            // remaining positions are still served.
            if (!puddle) continue;
            // The shared template stays as authored: the instance takes the duration and is
            // shown again, so that its particles stretch to it.
            puddle->Duration = d;
            ViewBinding::Restart(puddle.get());
            puddle->SetLifetime(d + PuddleExtraLifetime);
        }
    }
    // StopLoop reads the id when it fires, not when it is armed. A stop left from an earlier cast
    // would therefore cut off the loop just started.
    Kill(puddlesCall_);
    puddlesCall_ = Delay(d, [this] { StopLoop(); });
}

const Platform::SerializedMembers<SpiderQueenPoisonPuddlesUltaEffectView>&
SpiderQueenPoisonPuddlesUltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<SpiderQueenPoisonPuddlesUltaEffectView>;
    static const M members{
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::muzzleVfxTemplate_>("_muzzleVfxTemplate"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::puddleVfxTemplate_>("_puddleVfxTemplate"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::muzzlePivot_>("_muzzlePivot"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::audioClip_>("_audioClip"),
        M::Member<&SpiderQueenPoisonPuddlesUltaEffectView::puddlesAudioClip_>("_puddlesAudioClip"),
    };
    return members;
}

// SpiderQueenSummonViewBase

SpiderQueenSummonViewBase::~SpiderQueenSummonViewBase() = default;

void SpiderQueenSummonViewBase::Follow() {
    // The old subscription goes before the new lookup, so a summon of the former state can no
    // longer reach this view, even if the lookup fails.
    summonStarted_.reset();
    summonState_ = &StrictState<Battle::SummonMultipleMachineState>();
    summonStarted_ = ListenTo(summonState_->SummonStartedEvent, [this] { OnSummonStarted(); });
}

// The order matters: the base call binds the state, Follow needs it to subscribe, and the virtual
// ResetView then clears effects and timers left from the previous model.
void SpiderQueenSummonViewBase::SetModel(const Battle::Unit& unit) {
    AbstractSpiderQueenAttackEffectView::SetModel(unit);
    Follow();
    ResetView();
}

// After a level-up the summon event must be heard from the newly bound state, so a new pointer
// alone would not do.
void SpiderQueenSummonViewBase::OnStateUpdated() { Follow(); }

void SpiderQueenSummonViewBase::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // Ends the subscription now instead of when the object is freed, so a later summon does not
    // call a destroyed view.
    summonStarted_.reset();
}

void SpiderQueenSummonViewBase::ResetView() {
    if (spawnVfxTimerId_.empty()) return;
    // A timer still waiting to be added is killed too.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(spawnVfxTimerId_, false);
    spawnVfxTimerId_.clear();
}

void SpiderQueenSummonViewBase::OnSummonStarted() {
    // A summon that brought no units, or one outside a running war, arms no timer.
    if (!WarRunning(BattleService()) || summonState_ == nullptr || summonState_->SummonedUnits.empty()) return;
    if (!CentralizedTimerService::HasInstance()) return;
    spawnVfxTimerId_ = GetNextId();
    CentralizedTimerService::Instance()->RegisterDelayed(delaySpawnVfx_, [this] { SpawnEffects(); }, spawnVfxTimerId_,
                                                         true);
}

void SpiderQueenSummonViewBase::SpawnEffects() {
    // Checked again because the war may have ended during the delay. Units and positions are also
    // read only now, so the effects appear where the units stand when the timer fires, not where
    // they were summoned.
    if (!WarRunning(BattleService()) || summonState_ == nullptr) return;
    for (const Battle::Unit* unit : summonState_->SummonedUnits) {
        if (unit != nullptr) Spawn(spawnVfxTemplate_, F64Convert::ToEngine(unit->Position), Platform::Quaternion::Identity());
    }
}

// SpiderQueenSummonMultiple1UltaEffectView

SpiderQueenSummonMultiple1UltaEffectView::~SpiderQueenSummonMultiple1UltaEffectView() = default;

// Hides this view's own three effects; the base call then kills the timer for the spawn effects,
// which would otherwise still fire.
void SpiderQueenSummonMultiple1UltaEffectView::ResetView() {
    Hide(leftHandVfx_);
    Hide(rightHandVfx_);
    Hide(suckingVfx_);
    SpiderQueenSummonViewBase::ResetView();
}

void SpiderQueenSummonMultiple1UltaEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState to) {
    if (to == Battle::AttackState::PreAttack) Play(audioClip_);
    // Leaving PreAttack counts whatever state comes next. The clip was already started on entering
    // it, so sound and hand effects are one state apart.
    if (from == Battle::AttackState::PreAttack) {
        RestartShown(leftHandVfx_);
        RestartShown(rightHandVfx_);
        RestartShown(suckingVfx_);
    }
}

const Platform::SerializedMembers<SpiderQueenSummonMultiple1UltaEffectView>&
SpiderQueenSummonMultiple1UltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<SpiderQueenSummonMultiple1UltaEffectView>;
    static const M members{
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::leftHandVfx_>("_leftHandVfx"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::rightHandVfx_>("_rightHandVfx"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::suckingVfx_>("_suckingVfx"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::spawnVfxTemplate_>("_spawnVfxTemplate"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::delaySpawnVfx_>("_delaySpawnVfx"),
        M::Member<&SpiderQueenSummonMultiple1UltaEffectView::audioClip_>("_audioClip"),
    };
    return members;
}

// SpiderQueenSummonMultiple2UltaEffectView

SpiderQueenSummonMultiple2UltaEffectView::~SpiderQueenSummonMultiple2UltaEffectView() = default;

void SpiderQueenSummonMultiple2UltaEffectView::SetModel(const Battle::Unit& unit) {
    HideWhenDone(screamVfx_);
    // The ground shake belongs to the current location. Dropping the old pointer first means that
    // with no location the view has no shake effect, rather than one from an earlier battle.
    groundshakeVfx_.reset();
    auto locations = FindService<LocationManager>(ServiceLocator::Instance());
    if (AbstractBattleTypeLocation* location = locations ? locations->CurrentLocation() : nullptr) {
        // A location without the object fails here: the spider queen's locations carry it.
        Platform::SceneNode& shake = location->GetObjectByKey(std::string(GroundShakeKey));
        groundshakeVfx_ = shake.GetComponent<LifetimeVFX>();
        HideWhenDone(groundshakeVfx_);
    }
    // Comes last because the base call ends in the virtual ResetView, which hides the ground
    // shake; the effect must have been found by then.
    SpiderQueenSummonViewBase::SetModel(unit);
}

void SpiderQueenSummonMultiple2UltaEffectView::ResetView() {
    Hide(groundshakeVfx_);
    Hide(screamVfx_);
    SpiderQueenSummonViewBase::ResetView();
}

// The clip starts on leaving HasTarget, the scream and the ground shake on leaving PreAttack.
// Passing HasTarget, PreAttack and then PostAttack gives the sound at the first step and both
// effects at the second.
void SpiderQueenSummonMultiple2UltaEffectView::OnStateChanged(Battle::AttackState from, Battle::AttackState /*to*/) {
    if (from == Battle::AttackState::PreAttack) {
        RestartShown(screamVfx_);
        RestartShown(groundshakeVfx_);
    }
    if (from == Battle::AttackState::HasTarget) Play(audioClip_);
}

const Platform::SerializedMembers<SpiderQueenSummonMultiple2UltaEffectView>&
SpiderQueenSummonMultiple2UltaEffectView::Serialized() {
    using M = Platform::SerializedMembers<SpiderQueenSummonMultiple2UltaEffectView>;
    // The ground shake effect is not listed, since SetModel finds it in the location by its key.
    static const M members{
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::screamVfx_>("_screamVfx"),
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::spawnVfxTemplate_>("_spawnVfxTemplate"),
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::delaySpawnVfx_>("_delaySpawnVfx"),
        M::Member<&SpiderQueenSummonMultiple2UltaEffectView::audioClip_>("_audioClip"),
    };
    return members;
}

// May be called repeatedly: call_once lets the registration run a single time, also with several
// threads. The seven views that have their own member list are registered; the shared base classes
// are not.
void RegisterBossAttackViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<KrakenDropTentacleUltaEffectView>();
        ResourceTypes::Register<KrakenGrabTentacleUltaEffectView>();
        ResourceTypes::Register<KrakenTentaclesUltaEffectView>();
        ResourceTypes::Register<SpiderQueenAoeAttackEffectView>();
        ResourceTypes::Register<SpiderQueenPoisonPuddlesUltaEffectView>();
        ResourceTypes::Register<SpiderQueenSummonMultiple1UltaEffectView>();
        ResourceTypes::Register<SpiderQueenSummonMultiple2UltaEffectView>();
    });
}

}  // namespace Client
