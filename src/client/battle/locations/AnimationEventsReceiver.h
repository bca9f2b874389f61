#pragma once
// Turns the named events of a boss location's clips into prepared effects: a camera shake,
// objects that shake, move or turn, and objects switched off and on again in sequence. The
// scene as it was at the first battle set-up comes back at every later set-up and when the
// receiver is disabled. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/util/ObjectReference.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class EventBattleSetup;
}

namespace Platform {
class Animator;
class Camera;
class Transform;
}  // namespace Platform

namespace Client {

class ShakingEffectSettings;

// World position and rotation and local scale of a transform.
struct TransformParams {
    TransformParams() = default;
    explicit TransformParams(const Platform::Transform& transform);
    void Set(Platform::Transform& transform) const;

    Platform::Vector3 Position;
    Platform::Quaternion Rotation;
    Platform::Vector3 Scale;
};

// One event key's effect.
struct ShakeEffectSettingsStruct {
    std::string Key;
    std::shared_ptr<const ShakingEffectSettings> ShakingSettings;
    std::vector<ObjectReference> ShakingObjects;
    std::vector<ObjectReference> MoveingObjects;
    std::vector<ObjectReference> RotationObjects;
    std::vector<ObjectReference> GOsForActivate;
    std::vector<ObjectReference> GOsForDeactivate;
    float NextGODelay = 0.0f;
    bool IsBlockOnTransitions = false;
    bool IsDeactivateAllOnActivateGO = false;

    static const Platform::SerializedMembers<ShakeEffectSettingsStruct>& Serialized();
};

class AnimationEventsReceiver : public Platform::Component {
public:
    AnimationEventsReceiver();
    ~AnimationEventsReceiver() override;

    // Plays the entry's shake, move and turn tweens as one sequence, and its restarts.
    void Shake(const std::string& key);
    // Restarts the entry's objects one after another.
    void ActivateGO(const std::string& key);
    // Switches the entry's objects off one after another.
    void DeactivateGO(const std::string& key);
    // Kills the running effect where it stands.
    void KillSequence();
    // A key reference resolves in the current location (failing for a key it lacks); without
    // a current location, and for a direct reference, the node itself.
    Platform::SceneNode* GetObject(const ObjectReference& reference) const;

    bool IsInitialized() const { return isInitialized_; }
    // The id of this receiver's effect tweens.
    Platform::TweenId SequenceId() const;

    // Set in the scene.
    std::weak_ptr<Platform::Camera> camera_;
    std::vector<ShakeEffectSettingsStruct> shakingSettings_;
    std::weak_ptr<Platform::Animator> animator_;
    static const Platform::SerializedMembers<AnimationEventsReceiver>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const ShakeEffectSettingsStruct& Find(const std::string& key) const;
    bool Blocked(const ShakeEffectSettingsStruct& entry) const;
    void NoteRestore(const ObjectReference& reference, bool restore);
    void SaveStartingState();
    void Restore();
    void DeactivateAllRestartObjects();
    void StartSequence(const std::vector<ObjectReference>& list, float delay, bool restart);
    void OnBattleSetup(Battle::EventBattleSetup& event);

    template <class V>
    using ByReference = Battle::Utils::OrderedCollections::OrderedDictionary<const ObjectReference*, V>;

    ByReference<TransformParams> originalTransforms_;
    ByReference<bool> originalActiveStates_;
    std::vector<const ObjectReference*> restoreObjects_;
    Platform::SequenceHandle sequence_;
    bool isInitialized_ = false;
    bool subscribed_ = false;
    std::vector<Platform::HookHandle> eventHandlers_;
};

// A node whose clips the developer scenes play; nothing of its own.
class TestAnimationRunner : public Platform::Component {
public:
    TestAnimationRunner();
    ~TestAnimationRunner() override;
    static const Platform::SerializedMembers<TestAnimationRunner>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ShakeEffectSettingsStruct, "Client.ShakeEffectSettingsStruct")
EMBER_TYPE_NAME(Client::AnimationEventsReceiver, "Client.AnimationEventsReceiver")
EMBER_TYPE_NAME(Client::TestAnimationRunner, "Client.TestAnimationRunner")
