/*
 * Declares five components that turn an ability's course in the battle into sounds. OnStateChanged
 * brings in each move between attack states, and all but the druid's view also override SetModel
 * and keep a pointer to their unit's machine state. The charmer and water mage views add battle
 * subscriptions for moments inside the ability, while the druid's view takes a form-change event
 * instead. Clip groups and the non-constant timings are public fields, exposed to the resource
 * system through Serialized(). Looping views hold the sound's id between calls, because the call
 * that starts a loop is not the one that ends it.
 */
#pragma once
// Sound views of special attacks: the charmer's spirit, the druid's form, the sand mage's
// sleep, the undead gunner's metamorph and the water mage's puddles. Three keep a looping
// sound under an id for as long as their ability lasts and stop it themselves.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "battle/kernel/Event.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
// Forward declarations are enough here because the views only store pointers to these states. Code
// that reads a state through its pointer must include the full definition.
class MetamorphMachineState;
class SleepMachineState;
class SpiritMachineState;
class WaterPuddlesMachineState;
}  // namespace Battle

namespace BusEvents::Abilities {
class EventSpiritDruidChanged;
}

namespace Client {

// Seconds of the group's first clip; 0 without one.
float FirstClipLength(const std::shared_ptr<const AudioClipsGroup>& group);

// Has no loop to stop: its three handlers cover the spirit's appearing, striking and vanishing,
// each with a subscription of its own.
class CharmerUltaSfxView : public SpecialAttackEffectView {
public:
    ~CharmerUltaSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    bool IsPlayedActivation() const { return isPlayedActivation_; }

    float attackSfxDelay_ = 0.0f;
    std::shared_ptr<const AudioClipsGroup> spawnClip_;
    std::shared_ptr<const AudioClipsGroup> spiritAttackClip_;

    static const Platform::SerializedMembers<CharmerUltaSfxView>& Serialized();

private:
    void OnAppear();
    void OnVanish();
    void OnStrike();

    // A borrowed view of battle state, null until it is assigned. The view neither owns it nor
    // keeps it alive, so it must not be used after the unit's state is gone.
    const Battle::SpiritMachineState* state_ = nullptr;
    // Optional because the view exists before it has a model; resetting one destroys the
    // subscription it holds without touching the other two.
    std::optional<Battle::Subscription> appear_;
    std::optional<Battle::Subscription> vanish_;
    std::optional<Battle::Subscription> strike_;
    bool isPlayedActivation_ = false;
};

// Keeps no battle state and does not override SetModel. The form change arrives as an event, which
// is why this view overrides both OnEnable and OnDisable.
class DruidUltaSfxView : public SpecialAttackEffectView {
public:
    ~DruidUltaSfxView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;

    std::shared_ptr<const AudioClipsGroup> startClip_;
    std::shared_ptr<const AudioClipsGroup> endClip_;

    static const Platform::SerializedMembers<DruidUltaSfxView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFormChanged(const BusEvents::Abilities::EventSpiritDruidChanged& e);
};

class SandMageUltaSfxView : public SpecialAttackEffectView {
public:
    // The same for all instances, unlike the serialized delay and fade below, which can differ
    // from one view to the next.
    static constexpr float DelayToStopLoopClip = 0.5f;

    ~SandMageUltaSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    const std::string& LoopedAudioId() const { return loopedAudioId_; }

    std::shared_ptr<const AudioClipsGroup> startClip_;
    std::shared_ptr<const AudioClipsGroup> loopClip_;
    std::shared_ptr<const AudioClipsGroup> endClip_;
    float audioFadeOutSeconds_ = 0.0f;
    float loopClipDelay_ = 0.0f;

    static const Platform::SerializedMembers<SandMageUltaSfxView>& Serialized();

protected:
    void OnDisable() override;

private:
    void StopLoop();

    const Battle::SleepMachineState* state_ = nullptr;
    // Kept as a member so that a later call, such as the one that stops the loop, can still reach
    // the scheduled sequence.
    Platform::SequenceHandle sequence_;
    std::string loopedAudioId_;
};

class UndeadGunnerUltaSfxView : public SpecialAttackEffectView {
public:
    // The only one of the five that asks its base for per-frame updates; the Update override below
    // depends on this argument.
    UndeadGunnerUltaSfxView() : SpecialAttackEffectView(Platform::ComponentUpdates::Update) {}
    ~UndeadGunnerUltaSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    bool IsPlaying() const { return isPlaying_; }
    const std::string& LoopedSfxId() const { return loopedSfxId_; }

    std::shared_ptr<const AudioClipsGroup> startClip_;
    std::shared_ptr<const AudioClipsGroup> loopClip_;
    std::shared_ptr<const AudioClipsGroup> endClip_;

    static const Platform::SerializedMembers<UndeadGunnerUltaSfxView>& Serialized();

protected:
    void Update() override;
    void OnDisable() override;

private:
    const Battle::MetamorphMachineState* state_ = nullptr;
    bool isPlaying_ = false;
    std::string loopedSfxId_;
};

class WaterMageUltaSfxView : public SpecialAttackEffectView {
public:
    // A share of a clip's length, not a time in seconds like the fade below it.
    static constexpr float EndClipShareLeft = 0.45f;
    static constexpr float LoopFadeOutSeconds = 0.2f;

    ~WaterMageUltaSfxView() override;
    void SetModel(const Battle::Unit& unit) override;
    void ResetView() override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    void HandleDestroyed() override;
    const std::string& LoopedAudioId() const { return loopedAudioId_; }

    std::shared_ptr<const AudioClipsGroup> startClip_;
    std::shared_ptr<const AudioClipsGroup> loopClip_;
    std::shared_ptr<const AudioClipsGroup> endClip_;
    // Starting values for a new view; both are serialized-style public fields, so they are
    // defaults and not fixed timings.
    float loopClipDelay_ = 0.4f;
    float loopClipStopOffsetDelay_ = 0.2f;

    static const Platform::SerializedMembers<WaterMageUltaSfxView>& Serialized();

protected:
    void OnDisable() override;

private:
    void OnPuddlesStarted(int32_t count);
    void StopLoop();

    const Battle::WaterPuddlesMachineState* state_ = nullptr;
    std::optional<Battle::Subscription> puddles_;
    Platform::SequenceHandle sequence_;
    std::string loopedAudioId_;
};

void RegisterAbilitySoundViewTypes();

}  // namespace Client

// These stand outside the namespaces, so the types are written in full. The string joins the parts
// with dots where C++ uses double colons.
EMBER_TYPE_NAME(Client::CharmerUltaSfxView, "Client.CharmerUltaSfxView")
EMBER_TYPE_NAME(Client::DruidUltaSfxView, "Client.DruidUltaSfxView")
EMBER_TYPE_NAME(Client::SandMageUltaSfxView, "Client.SandMageUltaSfxView")
EMBER_TYPE_NAME(Client::UndeadGunnerUltaSfxView, "Client.UndeadGunnerUltaSfxView")
EMBER_TYPE_NAME(Client::WaterMageUltaSfxView, "Client.WaterMageUltaSfxView")
