/*
 * Plays the sounds of five abilities by following a unit's combat state and turning its changes
 * into single clips, delayed clips and loops. In most views SetModel binds the unit and fetches
 * the concrete state that later callbacks read; the druid view relies on state changes and a bus
 * event instead. Loops are started under an id that is kept for stopping them, and disabling a
 * view with a loop stops it. Timed sounds run on tween sequences, which are killed on disable so
 * that no callback starts a sound later. The serialized tables and the registration at the end
 * make the views known to the resource system.
 */
#include "client/battle/views/AbilitySoundViews.h"

#include <mutex>

#include "base/Format.h"
#include "base/Guid.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// Looks at the first clip only. A missing group, an empty group or a null first clip counts as
// zero seconds, so timings built on it simply lose that part.
float FirstClipLength(const std::shared_ptr<const AudioClipsGroup>& group) {
    if (!group || group->clips.empty() || !group->clips.front()) return 0.0f;
    return group->clips.front()->Length;
}

// CharmerUltaSfxView

CharmerUltaSfxView::~CharmerUltaSfxView() = default;

void CharmerUltaSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Old subscriptions are dropped before the new state is fetched, so a view given another unit
    // does not go on reacting to the previous one.
    appear_.reset();
    vanish_.reset();
    strike_.reset();
    state_ = &StrictState<Battle::SpiritMachineState>();
    appear_ = ListenTo(state_->SpiritActivation, [this] { OnAppear(); });
    vanish_ = ListenTo(state_->SpiritDeactivation, [this] { OnVanish(); });
    isPlayedActivation_ = false;
}

// Deliberately empty: the sounds follow the spirit's activation events rather than the unit's own
// attack states.
void CharmerUltaSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

void CharmerUltaSfxView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    // The handlers capture this, so they must not outlive the view.
    appear_.reset();
    vanish_.reset();
    strike_.reset();
}

// The flag lets one activation through until the spirit vanishes, so a repeated event neither
// replays the clip nor subscribes again.
void CharmerUltaSfxView::OnAppear() {
    if (isPlayedActivation_ || state_ == nullptr) return;
    Play(spawnClip_);
    // Strikes are heard only between appearing and vanishing, because this subscription to the
    // spirit's inner state exists only for that time.
    strike_ = ListenTo(state_->Inner().StateChanged, [this](Battle::AttackState /*from*/, Battle::AttackState to) {
        if (to == Battle::AttackState::PreAttack) OnStrike();
    });
    isPlayedActivation_ = true;
}

// A deactivation without a preceding activation is ignored; otherwise strike sounds end here and
// the next activation may play again.
void CharmerUltaSfxView::OnVanish() {
    if (!isPlayedActivation_) return;
    strike_.reset();
    isPlayedActivation_ = false;
}

// The delayed call captures the clip and a weak audio manager instead of this, so it can still
// fire after the view is gone, and it does nothing if the manager is gone too.
void CharmerUltaSfxView::OnStrike() {
    if (!CentralizedTimerService::HasInstance()) return;
    auto clip = spiritAttackClip_;
    std::weak_ptr<AudioManager> audio = Audio();
    CentralizedTimerService::Instance()->RegisterDelayed(
        attackSfxDelay_,
        [clip, audio] {
            if (auto manager = audio.lock(); manager && clip) manager->PlaySFX(clip);
        },
        std::string(), true);
}

const Platform::SerializedMembers<CharmerUltaSfxView>& CharmerUltaSfxView::Serialized() {
    using M = Platform::SerializedMembers<CharmerUltaSfxView>;
    // Built once on the first call and shared afterwards. The quoted names stand apart from the
    // C++ names, so renaming a member does not change its string.
    static const M members{
        M::Member<&CharmerUltaSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&CharmerUltaSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&CharmerUltaSfxView::attackSfxDelay_>("_attackSfxDelay"),
        M::Member<&CharmerUltaSfxView::spawnClip_>("_spawnClip"),
        M::Member<&CharmerUltaSfxView::spiritAttackClip_>("_spiritAttackClip"),
    };
    return members;
}

// DruidUltaSfxView

DruidUltaSfxView::~DruidUltaSfxView() = default;

void DruidUltaSfxView::OnEnable() {
    // Paired with OnDisable, which must name the same object and method to undo it; a disabled
    // view hears no form changes.
    ServiceBus::Instance().Subscribe<BusEvents::Abilities::EventSpiritDruidChanged>(this, &DruidUltaSfxView::OnFormChanged);
}

void DruidUltaSfxView::OnDisable() {
    ServiceBus::Instance().Unsubscribe<BusEvents::Abilities::EventSpiritDruidChanged>(this,
                                                                                     &DruidUltaSfxView::OnFormChanged);
}

// The start clip follows this unit's own state, while the end clip comes from the bus.
void DruidUltaSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to == Battle::AttackState::HasTarget) Play(startClip_);
}

// Every druid's change on the bus, not only this unit's.
void DruidUltaSfxView::OnFormChanged(const BusEvents::Abilities::EventSpiritDruidChanged& /*e*/) { Play(endClip_); }

const Platform::SerializedMembers<DruidUltaSfxView>& DruidUltaSfxView::Serialized() {
    using M = Platform::SerializedMembers<DruidUltaSfxView>;
    static const M members{
        M::Member<&DruidUltaSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&DruidUltaSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&DruidUltaSfxView::startClip_>("_startClip"),
        M::Member<&DruidUltaSfxView::endClip_>("_endClip"),
    };
    return members;
}

// SandMageUltaSfxView

SandMageUltaSfxView::~SandMageUltaSfxView() = default;

void SandMageUltaSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::SleepMachineState>();
    // Stops callbacks that were timed for the previous unit from sounding for the new one.
    Kill(sequence_);
}

// An empty id means there is no loop to stop. The id is cleared even if the audio manager is gone,
// which makes a second call harmless.
void SandMageUltaSfxView::StopLoop() {
    if (loopedAudioId_.empty()) return;
    if (auto audio = Audio()) audio->StopLoopedSFX(loopedAudioId_, audioFadeOutSeconds_);
    loopedAudioId_.clear();
}

// One cast is laid out on a timeline when the target is found. With an area duration of 4 s and an
// end clip of 2 s, end is 4 + 0.1 * 2 = 4.2 s: the end clip starts then, and the loop is stopped
// DelayToStopLoopClip later.
void SandMageUltaSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState to) {
    if (to != Battle::AttackState::HasTarget || state_ == nullptr) return;
    Play(startClip_);
    const float end = (state_->Config != nullptr ? state_->Config->AoeDuration() : 0.0f) + 0.1f * FirstClipLength(endClip_);
    // A sequence still running from an earlier cast plays on.
    sequence_ = Platform::Tween::Sequence();
    sequence_.InsertCallback(loopClipDelay_, [this] {
        // The id is made when the loop starts, not at the cast, so a stop before that moment finds
        // nothing to do.
        loopedAudioId_ = Ember::NewGuidString();
        if (auto audio = Audio(); audio && loopClip_) audio->PlayLoopedSFX(loopedAudioId_, loopClip_);
    });
    sequence_.InsertCallback(end, [this] { Play(endClip_); });
    sequence_.InsertCallback(end + DelayToStopLoopClip, [this] { StopLoop(); });
}

void SandMageUltaSfxView::OnDisable() {
    // The sequence goes first: a pending callback could otherwise start a new loop after the stop.
    Kill(sequence_);
    StopLoop();
}

const Platform::SerializedMembers<SandMageUltaSfxView>& SandMageUltaSfxView::Serialized() {
    using M = Platform::SerializedMembers<SandMageUltaSfxView>;
    static const M members{
        M::Member<&SandMageUltaSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&SandMageUltaSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&SandMageUltaSfxView::startClip_>("_startClip"),
        M::Member<&SandMageUltaSfxView::loopClip_>("_loopClip"),
        M::Member<&SandMageUltaSfxView::endClip_>("_endClip"),
        M::Member<&SandMageUltaSfxView::audioFadeOutSeconds_>("_audioFadeOutSeconds"),
        M::Member<&SandMageUltaSfxView::loopClipDelay_>("_loopClipDelay"),
    };
    return members;
}

// UndeadGunnerUltaSfxView

UndeadGunnerUltaSfxView::~UndeadGunnerUltaSfxView() = default;

void UndeadGunnerUltaSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    state_ = &StrictState<Battle::MetamorphMachineState>();
    // Lets the next Update play the start sounds even if the new unit is already transformed.
    isPlaying_ = false;
}

void UndeadGunnerUltaSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// Polls the state and acts only when it differs from isPlaying_, so each transformation gives one
// start clip and one end clip however many frames it lasts.
void UndeadGunnerUltaSfxView::Update() {
    if (state_ == nullptr) return;
    auto audio = Audio();
    if (state_->IsMetamorph() && !isPlaying_) {
        Play(startClip_);
        // Fixed per unit and loop: the flag keeps a second start away.
        loopedSfxId_ = Ember::Format("{0}_{1}", state_->Owner().Id(), loopClip_ ? loopClip_->Name : std::string());
        if (audio && loopClip_) audio->PlayLoopedSFX(loopedSfxId_, loopClip_);
        // Set even without an audio manager or loop clip, so the start clip is not repeated each
        // frame.
        isPlaying_ = true;
    } else if (!state_->IsMetamorph() && isPlaying_) {
        Play(endClip_);
        if (audio) audio->StopLoopedSFX(loopedSfxId_, 0.0f);
        isPlaying_ = false;
    }
}

void UndeadGunnerUltaSfxView::OnDisable() {
    // The id is first filled when a transformation is seen, so an empty one means that no loop was
    // started.
    if (loopedSfxId_.empty()) return;
    if (auto audio = Audio()) audio->StopLoopedSFX(loopedSfxId_, 0.0f);
}

const Platform::SerializedMembers<UndeadGunnerUltaSfxView>& UndeadGunnerUltaSfxView::Serialized() {
    using M = Platform::SerializedMembers<UndeadGunnerUltaSfxView>;
    static const M members{
        M::Member<&UndeadGunnerUltaSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&UndeadGunnerUltaSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&UndeadGunnerUltaSfxView::startClip_>("_startClip"),
        M::Member<&UndeadGunnerUltaSfxView::loopClip_>("_loopClip"),
        M::Member<&UndeadGunnerUltaSfxView::endClip_>("_endClip"),
    };
    return members;
}

// WaterMageUltaSfxView

WaterMageUltaSfxView::~WaterMageUltaSfxView() = default;

void WaterMageUltaSfxView::SetModel(const Battle::Unit& unit) {
    AttackEffectView::SetModel(unit);
    // Released before the new subscription, so puddles of a previous unit are no longer heard.
    puddles_.reset();
    state_ = &StrictState<Battle::WaterPuddlesMachineState>();
    puddles_ = ListenTo(state_->PuddlesStaredEvent, [this](int32_t count) { OnPuddlesStarted(count); });
}

void WaterMageUltaSfxView::StopLoop() {
    if (loopedAudioId_.empty()) return;
    if (auto audio = Audio()) audio->StopLoopedSFX(loopedAudioId_, LoopFadeOutSeconds);
    loopedAudioId_.clear();
}

// Kills the sequence before stopping the loop, so that no pending callback can start it again.
void WaterMageUltaSfxView::ResetView() {
    Kill(sequence_);
    StopLoop();
}

void WaterMageUltaSfxView::OnDisable() { ResetView(); }

void WaterMageUltaSfxView::HandleDestroyed() {
    AttackEffectView::HandleDestroyed();
    puddles_.reset();
}

void WaterMageUltaSfxView::OnStateChanged(Battle::AttackState /*from*/, Battle::AttackState /*to*/) {}

// f is the time until the last puddle has flowed out. The first starts at once, so only count - 1
// intervals are added: with a flow of 3 s, an interval of 0.5 s and 4 puddles, f is 3 + 0.5 * 3 =
// 4.5 s.
void WaterMageUltaSfxView::OnPuddlesStarted(int32_t count) {
    if (state_ == nullptr || state_->Config == nullptr) return;
    Play(startClip_);
    const float a = FirstClipLength(startClip_);
    const float b = EndClipShareLeft * FirstClipLength(endClip_);
    const float f = state_->Config->FlowDuration() + state_->Config->PuddlesInterval() * static_cast<float>(count - 1);
    // A sequence still running from an earlier cast plays on.
    sequence_ = Platform::Tween::Sequence();
    // Starts the end clip b seconds early, so that this share of it plays before the last puddle
    // ends. With f at 4.5 and b at 0.5 it starts at 4 s.
    sequence_.InsertCallback(f - b, [this] { Play(endClip_); });
    // The same as f - b > a: a loop is worth starting only if the end clip begins after the start
    // clip has finished. With a at 1 and b at 0.5, an f of 1.5 or less plays the two clips without
    // a loop.
    if (f > a + b) {
        sequence_.InsertCallback(loopClipDelay_, [this] {
            loopedAudioId_ = Ember::NewGuidString();
            if (auto audio = Audio(); audio && loopClip_) audio->PlayLoopedSFX(loopedAudioId_, loopClip_);
        });
        // Counted from the start of the end clip, so the offset sets how long the two overlap
        // before the fade begins.
        sequence_.InsertCallback(f - b + loopClipStopOffsetDelay_, [this] { StopLoop(); });
    }
}

const Platform::SerializedMembers<WaterMageUltaSfxView>& WaterMageUltaSfxView::Serialized() {
    using M = Platform::SerializedMembers<WaterMageUltaSfxView>;
    static const M members{
        M::Member<&WaterMageUltaSfxView::trackDefaultAttack_>("_trackDefaultAttack"),
        M::Member<&WaterMageUltaSfxView::trackedAbilityKey_>("_trackedAbilityKey"),
        M::Member<&WaterMageUltaSfxView::startClip_>("_startClip"),
        M::Member<&WaterMageUltaSfxView::loopClip_>("_loopClip"),
        M::Member<&WaterMageUltaSfxView::endClip_>("_endClip"),
        M::Member<&WaterMageUltaSfxView::loopClipDelay_>("_loopClipDelay"),
        M::Member<&WaterMageUltaSfxView::loopClipStopOffsetDelay_>("_loopClipStopOffsetDelay"),
    };
    return members;
}

// May be called repeatedly and from several threads; call_once lets the registrations run a single
// time.
void RegisterAbilitySoundViewTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<CharmerUltaSfxView>();
        ResourceTypes::Register<DruidUltaSfxView>();
        ResourceTypes::Register<SandMageUltaSfxView>();
        ResourceTypes::Register<UndeadGunnerUltaSfxView>();
        ResourceTypes::Register<WaterMageUltaSfxView>();
    });
}

}  // namespace Client
