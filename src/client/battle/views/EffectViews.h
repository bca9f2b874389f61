#pragma once
// Effect objects shown on a unit while it carries an ability effect: one that follows a pivot
// of the unit's view (smoothed or exact), one that hangs under the pivot, and the roots and
// undead poison looks. The effect-key tables of the effect view service are effect
// dictionaries.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/battle/views/AttackEffectView.h"
#include "client/battle/views/ViewElement.h"
#include "client/util/SerializableDictionary.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Client {

class AudioClipsGroup;

// The editor picks an effect dictionary's keys from the keys of the effect table.
struct EffectTableKey {};

// Effect key to effect view template, or to the pivot used instead of the effect key.
template <class TKey, class TValue>
using EffectsSerializableDictionary = SerializableDictionary<TKey, TValue, EffectTableKey>;
template <class TKey, class TValue>
using EffectPair = typename EffectsSerializableDictionary<TKey, TValue>::Pair;

class FollowEffectView : public EffectView {
public:
    FollowEffectView();
    ~FollowEffectView() override;
    void Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) override;
    void ChangePivot(Platform::Transform& effectTransform) override;

    bool isOverridePosition_ = true;
    float smootTimePosition_ = 0.1f;
    bool isDontChangeRotation_ = true;
    bool isOverrideRotation_ = false;

    Platform::SceneNode* Pivot() const { return effectTransform_.Get(); }

    static const Platform::SerializedMembers<FollowEffectView>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle effectTransform_;
    const Battle::Unit* followUnit_ = nullptr;
    Platform::Vector3 currentPosition_;
    Platform::Quaternion currentRotation_;
    Platform::Vector3 velocity_;
};

class ReparentedFollowEffectView : public EffectView {
public:
    ~ReparentedFollowEffectView() override;
    void Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) override;
    void Deactivate() override;
    void ChangePivot(Platform::Transform& effectTransform) override;

    static const Platform::SerializedMembers<ReparentedFollowEffectView>& Serialized();
};

class RootsEffectView : public FollowEffectView {
public:
    ~RootsEffectView() override;
    void Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) override;
    void Deactivate() override;

    Platform::NodeHandle startVfx;
    Platform::NodeHandle idleVfx;
    float idleDelaySec_ = 0.0f;
    std::shared_ptr<const AudioClipsGroup> appearClip_;
    std::shared_ptr<const AudioClipsGroup> disappearClip_;

    static const Platform::SerializedMembers<RootsEffectView>& Serialized();

private:
    Platform::SequenceHandle idleSwitch_;
};

class UndeadPoisonEffectView : public FollowEffectView {
public:
    ~UndeadPoisonEffectView() override;
    void Activate(const Battle::Unit& follow, Platform::Transform& effectTransform) override;
    void Deactivate() override;

    Platform::NodeHandle idleVfx;
    EffectTemplateRef endVfxTemplate_;

    static const Platform::SerializedMembers<UndeadPoisonEffectView>& Serialized();
};

// The effect view kinds as template component types.
void RegisterEffectViewTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::FollowEffectView, "Client.FollowEffectView")
EMBER_TYPE_NAME(Client::ReparentedFollowEffectView, "Client.ReparentedFollowEffectView")
EMBER_TYPE_NAME(Client::RootsEffectView, "Client.RootsEffectView")
EMBER_TYPE_NAME(Client::UndeadPoisonEffectView, "Client.UndeadPoisonEffectView")
