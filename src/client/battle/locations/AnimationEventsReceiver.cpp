/*
 * Turns keyed animation events into tweens and node switching. An event's key selects a settings
 * entry; Shake builds one tween sequence from it, while ActivateGO and DeactivateGO walk a list of
 * nodes in a timed task. The first battle setup records the transforms and active states of the
 * listed objects, and later setups and each disable put them back. Those records are keyed by the
 * address of each ObjectReference inside shakingSettings_, so that list must not be resized or
 * replaced once they are taken.
 */
#include "client/battle/locations/AnimationEventsReceiver.h"

#include <algorithm>
#include <cmath>

#include "battle/world/BattleEvents.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/LocationManager.h"
#include "client/config/settings/StyleAssets.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/core/TaskForget.h"
#include "client/core/LogManager.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationRunner.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<AnimationEventsReceiver>();
    return log;
}

// Shakes use the engine's usual vibrato and randomness.
constexpr int32_t Vibrato = 10;
constexpr float Randomness = 90.0f;

void EaseBy(Platform::TweenHandle& tween, bool useEase, Platform::Ease ease, const Platform::AnimationCurve& curve) {
    if (useEase) {
        tween.SetEase(ease);
    } else {
        // The curve is copied into shared storage, so the tween does not depend on the settings
        // object staying alive.
        tween.SetEase(std::make_shared<const Platform::AnimationCurve>(curve));
    }
}

// The entry of a key no entry has: nothing to play.
const ShakeEffectSettingsStruct& EmptyEntry() {
    static const ShakeEffectSettingsStruct empty;
    return empty;
}

void SetActive(Platform::SceneNode& node, bool active) { Platform::Engine::Current()->SetActive(node, active); }

// Waits are whole milliseconds: a fraction of one is dropped.
double WholeMilliseconds(float seconds) { return std::trunc(static_cast<double>(seconds) * 1000.0) / 1000.0; }

Tasks::Task<void> RunSequence(std::weak_ptr<Platform::Component> owner, const AnimationEventsReceiver* receiver,
                              const std::vector<ObjectReference>* list, float delay, bool restart) {
    // A delay of 0.0128 s is 12.8 ms and becomes 0.012 s.
    const double wait = WholeMilliseconds(delay);
    for (size_t i = 0; i < list->size(); ++i) {
        // The list belongs to the receiver: once it is gone the sequence stops.
        if (owner.expired()) {
            co_return;
        }
        if (auto* node = receiver->GetObject((*list)[i])) {
            // With restart set, a node that is already active is switched off and on again, so it
            // goes through a fresh enable. Without it the node just stays off.
            SetActive(*node, false);
            if (restart) {
                SetActive(*node, true);
            }
        }
        // The wait follows each item, the last one included, and also items whose node was not
        // found. Three items with a 0.5 s delay are handled at about 0, 0.5 and 1.0 s, and the
        // task ends at about 1.5 s.
        co_await Tasks::Delay(wait);
    }
}

}  // namespace

TransformParams::TransformParams(const Platform::Transform& transform)
    : Position(transform.Position()), Rotation(transform.Rotation()), Scale(transform.LocalScale()) {}

// Position and rotation are world values but the scale is local, the same mix the constructor
// reads. A node whose parent has moved since goes back to its old world place, not to its old
// offset from the parent.
void TransformParams::Set(Platform::Transform& transform) const {
    transform.SetPosition(Position);
    transform.SetRotation(Rotation);
    transform.SetLocalScale(Scale);
}

const Platform::SerializedMembers<ShakeEffectSettingsStruct>& ShakeEffectSettingsStruct::Serialized() {
    using T = ShakeEffectSettingsStruct;
    using M = Platform::SerializedMembers<T>;
    // The strings name the members in serialized data, so they have to keep their exact spelling,
    // MoveingObjects included, to match what is already saved.
    static const M members{M::Member<&T::Key>("Key"),
                           M::Member<&T::ShakingSettings>("ShakingSettings"),
                           M::Member<&T::ShakingObjects>("ShakingObjects"),
                           M::Member<&T::MoveingObjects>("MoveingObjects"),
                           M::Member<&T::RotationObjects>("RotationObjects"),
                           M::Member<&T::GOsForActivate>("GOsForActivate"),
                           M::Member<&T::GOsForDeactivate>("GOsForDeactivate"),
                           M::Member<&T::NextGODelay>("NextGODelay"),
                           M::Member<&T::IsBlockOnTransitions>("IsBlockOnTransitions"),
                           M::Member<&T::IsDeactivateAllOnActivateGO>("IsDeactivateAllOnActivateGO")};
    return members;
}

const Platform::SerializedMembers<AnimationEventsReceiver>& AnimationEventsReceiver::Serialized() {
    using T = AnimationEventsReceiver;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::camera_>("_camera"), M::Member<&T::shakingSettings_>("_shakingSettings"),
                           M::Member<&T::animator_>("_animator")};
    return members;
}

const Platform::SerializedMembers<TestAnimationRunner>& TestAnimationRunner::Serialized() {
    static const Platform::SerializedMembers<TestAnimationRunner> members{};
    return members;
}

AnimationEventsReceiver::AnimationEventsReceiver() = default;
AnimationEventsReceiver::~AnimationEventsReceiver() = default;
TestAnimationRunner::TestAnimationRunner() = default;
TestAnimationRunner::~TestAnimationRunner() = default;

Platform::TweenId AnimationEventsReceiver::SequenceId() const {
    // The instance id makes the tween id unique to this component, for example
    // "AnimationEventsReceiver:42", so killing one receiver's sequence leaves those of the others
    // running.
    return Platform::TweenId("AnimationEventsReceiver:" + std::to_string(GetInstanceID()));
}

void AnimationEventsReceiver::OnCreate() {
    // An animator set in the serialized data wins; the one on the same node is the fallback.
    if (animator_.expired() && Node() != nullptr) {
        animator_ = Node()->GetComponent<Platform::Animator>();
    }
    // The three event names are matched as text with those fired by the animations, so renaming
    // one here cuts it off from them.
    eventHandlers_.push_back(Platform::AnimationEvents::Add(
        *this, "Shake", std::function<void(const std::string&)>([this](const std::string& key) { Shake(key); })));
    eventHandlers_.push_back(Platform::AnimationEvents::Add(
        *this, "ActivateGO",
        std::function<void(const std::string&)>([this](const std::string& key) { ActivateGO(key); })));
    eventHandlers_.push_back(Platform::AnimationEvents::Add(
        *this, "DeactivateGO",
        std::function<void(const std::string&)>([this](const std::string& key) { DeactivateGO(key); })));
}

void AnimationEventsReceiver::OnEnable() {
    // The flag pairs each subscription with one removal in OnDisable, so repeated enabling cannot
    // register the handler twice.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<Battle::EventBattleSetup>(this, &AnimationEventsReceiver::OnBattleSetup);
        subscribed_ = true;
    }
}

void AnimationEventsReceiver::OnDisable() {
    // The tweens have to stop before Restore, or a running one would move its object away again on
    // its next step.
    KillSequence();
    Restore();
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Battle::EventBattleSetup>(this, &AnimationEventsReceiver::OnBattleSetup);
        subscribed_ = false;
    }
    // This runs after Restore on purpose of the end state: Restore may switch a GOsForActivate
    // node back on because it was active when saved, and this leaves it off while the receiver is
    // disabled.
    DeactivateAllRestartObjects();
}

void AnimationEventsReceiver::OnBattleSetup(Battle::EventBattleSetup&) {
    if (!isInitialized_) {
        // The flag is set only after saving succeeds. If saving throws, the next setup tries
        // again, and transforms already recorded are kept.
        SaveStartingState();
        isInitialized_ = true;
        return;
    }
    Restore();
}

const ShakeEffectSettingsStruct& AnimationEventsReceiver::Find(const std::string& key) const {
    // The first entry with the key wins when keys repeat. An unknown key gives the shared empty
    // entry, so callers need no null check.
    for (const auto& entry : shakingSettings_) {
        if (entry.Key == key) {
            return entry;
        }
    }
    return EmptyEntry();
}

bool AnimationEventsReceiver::Blocked(const ShakeEffectSettingsStruct& entry) const {
    if (!entry.IsBlockOnTransitions) {
        return false;
    }
    auto animator = animator_.lock();
    // The base layer has a next state only while a transition is under way, so a nonzero hash
    // means one is running. With no animator left the entry is not blocked.
    return animator && animator->GetNextAnimatorStateInfo(0).ShortNameHash != 0;
}

Platform::SceneNode* AnimationEventsReceiver::GetObject(const ObjectReference& reference) const {
    // A key is looked up in the current location, which throws when the key is unknown. With no
    // current location, a key reference falls through to its direct object, which may be null.
    if (reference.IsKeyReference()) {
        if (auto* location = ServiceLocator::Instance().GetInstance<LocationManager>()->CurrentLocation()) {
            return &location->GetObjectByKey(reference.Key());
        }
    }
    return reference.Object().Get();
}

void AnimationEventsReceiver::KillSequence() { Platform::Tween::Kill(SequenceId(), false); }

void AnimationEventsReceiver::NoteRestore(const ObjectReference& reference, bool restore) {
    // The address is stored because it is the key originalTransforms_ uses. Two references to the
    // same node therefore count as two entries.
    if (restore && std::find(restoreObjects_.begin(), restoreObjects_.end(), &reference) == restoreObjects_.end()) {
        restoreObjects_.push_back(&reference);
    }
}

void AnimationEventsReceiver::Shake(const std::string& key) {
    const auto& entry = Find(key);
    // A blocked event returns before anything is changed, so a sequence already playing keeps its
    // restore list.
    if (Blocked(entry)) {
        return;
    }
    restoreObjects_.clear();
    // Without settings nothing below happens, and the entry's GOsForActivate are not started from
    // here either.
    if (!entry.ShakingSettings) {
        return;
    }
    const ShakingEffectSettings& settings = *entry.ShakingSettings;
    const bool restore = settings.RestoreChangedObjectsOnFinish();
    // The kill has to come before SetId: the new sequence takes the same id, so a later kill would
    // end it as well.
    KillSequence();
    sequence_ = Platform::Tween::Sequence();
    sequence_.SetId(SequenceId());

    if (settings.ShakeCamDuration() > 0.0f) {
        Platform::SceneNode* shaken = nullptr;
        // An assigned camera is shaken through its own node, otherwise the main camera
        // controller's shake transform is used. With neither, the camera part is skipped and the
        // rest still plays.
        if (auto camera = camera_.lock()) {
            shaken = camera->Node();
        } else if (MainCameraController::HasInstance()) {
            shaken = MainCameraController::Instance()->ShakeTransform();
        }
        if (shaken != nullptr) {
            auto& transform = shaken->GetTransform();
            auto tween = Platform::Tween::ShakePosition(transform, settings.ShakeCamDuration(),
                                                        settings.ShakeCamVector(), Vibrato, Randomness, false, true);
            tween.SetLink(*shaken);
            EaseBy(tween, settings.UseEasyForShakeCam(), settings.CamTweeningEasy(), settings.ShakingCamCurve());
            sequence_.Append(tween);
        }
    }
    for (const auto& reference : entry.MoveingObjects) {
        NoteRestore(reference, restore);
        auto* node = GetObject(reference);
        auto& transform = node->GetTransform();
        // The target is the position at this moment plus the vector. Starting at y 0 with a vector
        // of (0, 1, 0), a first finished move ends at y 1 and a second one, with no restore
        // between, at y 2.
        auto tween = Platform::Tween::Move(transform, transform.Position() + settings.MoveingVector(),
                                           settings.MoveingDuration());
        tween.SetLink(*node);
        EaseBy(tween, settings.UseEasyForMove(), settings.MoveingEasy(), settings.MoveingCurve());
        sequence_.Join(tween);
    }
    for (const auto& reference : entry.RotationObjects) {
        NoteRestore(reference, restore);
        auto* node = GetObject(reference);
        // Unlike the move, the vector is passed as it stands, without adding the node's present
        // rotation.
        auto tween = Platform::Tween::LocalRotate(node->GetTransform(), settings.RotationVector(),
                                                  settings.RotationDuration());
        tween.SetLink(*node);
        EaseBy(tween, settings.UseEasyForRotation(), settings.RotationEasy(), settings.RotationCurve());
        sequence_.Join(tween);
    }
    for (const auto& reference : entry.ShakingObjects) {
        NoteRestore(reference, restore);
        auto* node = GetObject(reference);
        auto& transform = node->GetTransform();
        auto position = Platform::Tween::ShakePosition(transform, settings.ShakeDuration(),
                                                       settings.ShakePositionVector(), Vibrato, Randomness, false, true);
        position.SetLink(*node);
        EaseBy(position, settings.UseEasyForShake(), settings.TweeningEasy(), settings.ShakingCurve());
        sequence_.Join(position);
        auto rotation = Platform::Tween::ShakeRotation(transform, settings.ShakeDuration(), settings.ShakeRotateVector(),
                                                       Vibrato, Randomness, true);
        rotation.SetLink(*node);
        EaseBy(rotation, settings.UseEasyForShake(), settings.TweeningEasy(), settings.ShakingCurve());
        sequence_.Join(rotation);
    }
    if (!entry.GOsForActivate.empty()) {
        // The walk is a task of its own beside the tweens, so KillSequence does not stop it.
        StartSequence(entry.GOsForActivate, entry.NextGODelay, true);
    }
    if (restore) {
        // Appended last, so it runs after the tweens above. It reads restoreObjects_ when it
        // fires, not when the sequence is built.
        sequence_.AppendCallback([this] {
            for (const auto* reference : restoreObjects_) {
                // An object without a saved transform stays where the tweens left it, as happens
                // before the first battle setup.
                if (const auto* saved = originalTransforms_.ValueOrNull(reference)) {
                    if (auto* node = GetObject(*reference)) {
                        saved->Set(node->GetTransform());
                    }
                }
            }
        });
    }
}

void AnimationEventsReceiver::ActivateGO(const std::string& key) {
    const auto& entry = Find(key);
    if (Blocked(entry)) {
        return;
    }
    // This covers the GOsForActivate of every entry, not just this key's. It comes before the walk
    // starts, since afterwards it could switch off nodes the walk had just switched on.
    if (entry.IsDeactivateAllOnActivateGO) {
        DeactivateAllRestartObjects();
    }
    StartSequence(entry.GOsForActivate, entry.NextGODelay, true);
}

void AnimationEventsReceiver::DeactivateGO(const std::string& key) {
    const auto& entry = Find(key);
    if (Blocked(entry)) {
        return;
    }
    StartSequence(entry.GOsForDeactivate, entry.NextGODelay, false);
}

void AnimationEventsReceiver::StartSequence(const std::vector<ObjectReference>& list, float delay, bool restart) {
    if (list.empty()) {
        return;
    }
    // The task keeps the address of the list and reads it after this call has returned, so pass a
    // list stored in shakingSettings_, never a local copy.
    Tasks::Forget(RunSequence(weak_from_this(), this, &list, delay, restart), Log(),
                  restart ? "AnimationEventsReceiver.ActivateGO" : "AnimationEventsReceiver.DeactivateGO");
}

void AnimationEventsReceiver::DeactivateAllRestartObjects() {
    for (const auto& entry : shakingSettings_) {
        for (const auto& reference : entry.GOsForActivate) {
            Platform::SceneNode* node = nullptr;
            // A key missing from the current location throws; catching it per object lets the
            // remaining ones still be switched off.
            try {
                node = GetObject(reference);
            } catch (const std::exception&) {
                node = nullptr;
            }
            if (node != nullptr) {
                SetActive(*node, false);
            }
        }
    }
}

void AnimationEventsReceiver::SaveStartingState() {
    for (const auto& entry : shakingSettings_) {
        for (const auto* list : {&entry.MoveingObjects, &entry.RotationObjects, &entry.ShakingObjects}) {
            for (const auto& reference : *list) {
                // The first recorded transform is kept, while the active state below is
                // overwritten if saving runs again.
                if (!originalTransforms_.ContainsKey(&reference)) {
                    originalTransforms_.Add(&reference, TransformParams(GetObject(reference)->GetTransform()));
                }
            }
        }
        for (const auto& reference : entry.GOsForActivate) {
            originalActiveStates_.SetItem(&reference, GetObject(reference)->ActiveSelf());
        }
    }
}

void AnimationEventsReceiver::Restore() {
    for (const auto& entry : shakingSettings_) {
        for (const auto* list : {&entry.MoveingObjects, &entry.RotationObjects, &entry.ShakingObjects}) {
            for (const auto& reference : *list) {
                // Objects with no record are skipped, so a disable before the first battle setup
                // restores nothing.
                if (const auto* saved = originalTransforms_.ValueOrNull(&reference)) {
                    saved->Set(GetObject(reference)->GetTransform());
                }
            }
        }
        for (const auto& reference : entry.GOsForActivate) {
            if (const auto* active = originalActiveStates_.ValueOrNull(&reference)) {
                SetActive(*GetObject(reference), *active);
            }
        }
    }
}

}  // namespace Client
