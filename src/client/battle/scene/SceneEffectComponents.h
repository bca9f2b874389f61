#pragma once
// Small components of scene objects and animation states. Visual only; they read scaled game
// time and the states' normalised time, never the battle's clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/CharacterAnimation.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/anim/Animator.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class EventHeroPositionChanged;
}

namespace Client {

class AudioClipsGroup;
class MainCameraController;
class UnitAnimator;

// Switches its own node off once game time has passed the enable time plus the delay.
class AutoDeactivator final : public Platform::Component {
public:
    AutoDeactivator();
    ~AutoDeactivator() override;

    float delay_ = 0.0f;
    float StartAt() const { return startAt_; }

    static const Platform::SerializedMembers<AutoDeactivator>& Serialized();

protected:
    void OnEnable() override;
    void Update() override;

private:
    float startAt_ = 0.0f;
};

// Relays the clip event "Hit" that the animation of its node fires to its listeners.
class AnimatorEventsHandler final : public Platform::Component {
public:
    using Token = int32_t;

    AnimatorEventsHandler();
    ~AnimatorEventsHandler() override;

    void Hit();
    Token AddHitListener(std::function<void()> listener);
    void RemoveHitListener(Token token);

    static const Platform::SerializedMembers<AnimatorEventsHandler>& Serialized();

protected:
    void OnCreate() override;

private:
    std::vector<std::pair<Token, std::function<void()>>> hitEvent_;
    Token lastToken_ = 0;
    Platform::HookHandle hitHandler_;
};

// Plays its sound group once per entry into the state, once the state's time reaches the start.
class AttackSoundActivator final : public Platform::StateMachineBehaviour {
public:
    ~AttackSoundActivator() override;

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;

    float normalizedTimeStart_ = 0.0f;
    std::shared_ptr<const AudioClipsGroup> audioClip_;
    bool IsActivated() const { return isActivated_; }

private:
    bool isActivated_ = false;
};

// Shows an attack effect under a pivot of the unit's view at a point of each cycle of the
// state (or of its first only), hides it at each cycle's end and when the state is left.
class AttackVFXActivator final : public Platform::StateMachineBehaviour {
public:
    ~AttackVFXActivator() override;

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& info) override;
    // The behaviour was switched off.
    void OnDisable();

    float normalizedTimeStart_ = 0.0f;
    std::string pivotKey_;
    std::shared_ptr<const Platform::NodeTemplate> vfxTemplate_;
    bool isPlayOnce_ = true;
    CharacterAnimationType animationType_ = CharacterAnimationType::Idle;
    bool isDontDeactivate_ = false;
    bool isDeactivateOnEnter_ = true;

    Platform::SceneNode* Effect() const { return vfxEffect_.Get(); }
    bool IsActivated() const { return isActivated_; }

private:
    void Deactivate();
    void Show(bool shown);
    bool TransitionStarted(const Platform::Animator& animator) const;

    Platform::NodeHandle vfxEffect_;
    bool isActivated_ = false;
    int32_t currentLoopIndex_ = 0;
    std::weak_ptr<UnitAnimator> unitAnimator_;
};

// Keeps the scene's fog colour at its own.
class FogColorChanger final : public Platform::Component {
public:
    FogColorChanger();
    ~FogColorChanger() override;

    Platform::Color FogColor;

    static const Platform::SerializedMembers<FogColorChanger>& Serialized();

protected:
    void Update() override;
};

// Restarts its node when a hero changes position, and clears every trail and particle system
// below it, so nothing is drawn across the jump.
class CharacterVFXRestorer final : public Platform::Component {
public:
    CharacterVFXRestorer();
    ~CharacterVFXRestorer() override;

    void OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged& event);

    static const Platform::SerializedMembers<CharacterVFXRestorer>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool restarting_ = false;
};

// Turns about z so that its up axis points at the camera's align target in the x-y plane.
class LookAtCameraZ final : public Platform::Component {
public:
    LookAtCameraZ();
    ~LookAtCameraZ() override;

    static const Platform::SerializedMembers<LookAtCameraZ>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    MainCameraController* mainCameraController_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AutoDeactivator, "Client.AutoDeactivator")
EMBER_TYPE_NAME(Client::AnimatorEventsHandler, "Client.AnimatorEventsHandler")
EMBER_TYPE_NAME(Client::FogColorChanger, "Client.FogColorChanger")
EMBER_TYPE_NAME(Client::CharacterVFXRestorer, "Client.CharacterVFXRestorer")
EMBER_TYPE_NAME(Client::LookAtCameraZ, "Client.LookAtCameraZ")
