#pragma once
// Effect components that move or animate the views of units: the water puddle that lifts the
// units it hits and sets them down again, and the sleep area that keeps its sleepers floating
// and returns itself to its pool once the area is gone.

#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "math/OrderedDictionary.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Battle {
class SleepMachineState;
class Unit;
}  // namespace Battle
namespace BusEvents::Abilities {
class EventUnitViewChanged;
}

namespace Client {

class AnimationServiceClient;
class ViewService;

class WaterMagePuddleVFX : public LifetimeVFX {
public:
    static constexpr float MoveUpTime = 0.5f;
    static constexpr float MoveDownTime = 0.7f;
    static constexpr float MoveUpByDistance = 7.0f;

    // One lifted unit: its height sequence, the transform it moves and where that started.
    struct UnitTween {
        Platform::SequenceHandle Tween;
        Platform::NodeHandle ViewTransform;
        float PrevHeight = 0.0f;
        // Completes the sequence: the unit ends at its starting height.
        void Dispose();
    };

    ~WaterMagePuddleVFX() override;
    void Initialize();
    void StartHit(const std::vector<Battle::Unit*>& units);
    void SetHeight(const Battle::Unit* unit, float localHeight);
    float HitDuration() const { return hitDuration_; }
    void SetHitDuration(float seconds) { hitDuration_ = seconds; }
    const UnitTween* TweenOf(const Battle::Unit& unit) const { return unitTweens_.ValueOrNull(&unit); }

    Platform::NodeHandle hitObject_;

    static const Platform::SerializedMembers<WaterMagePuddleVFX>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnitViewChanged(const BusEvents::Abilities::EventUnitViewChanged& e);
    Platform::SceneNode* AnimatorNodeOf(const Battle::Unit& unit) const;

    Battle::Utils::OrderedCollections::OrderedDictionary<const Battle::Unit*, UnitTween> unitTweens_;
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<AnimationServiceClient> animationServiceClient_;
    float hitDuration_ = 0.0f;
};

class SleepAttackVFX : public DefaultAttackVFX {
public:
    ~SleepAttackVFX() override;
    void Initialize(const Battle::SleepMachineState* state, std::shared_ptr<const Platform::NodeTemplate> original);

    static const Platform::SerializedMembers<SleepAttackVFX>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;

private:
    std::shared_ptr<ViewService> viewService_;
    std::shared_ptr<AnimationServiceClient> animationServiceClient_;
    const Battle::SleepMachineState* state_ = nullptr;
    std::shared_ptr<const Platform::NodeTemplate> template_;
};

void RegisterUnitEffectComponentTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::WaterMagePuddleVFX, "Client.WaterMagePuddleVFX")
EMBER_TYPE_NAME(Client::SleepAttackVFX, "Client.SleepAttackVFX")
