/*
 * Prepares a projectile's flight, announces its start and end on the battle bus and raises its hit
 * handlers. Initialize fills in path, duration and arc height before it publishes the activation,
 * because the listener copies those values during that call. Hits go through RaiseOnHit, whether
 * forced or raised by the system.
 */
#include "battle/combat/Ballistic.h"

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "math/MathHelper.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

Ballistic::Ballistic(F64 ballisticUpPerMeter, F64 minBallisticUp, F64 durationPerMeter, int32_t instanceId)
    : Id(instanceId),
      ballisticUpPerMeter_(ballisticUpPerMeter),
      minBallisticUp_(minBallisticUp),
      durationPerMeter_(durationPerMeter) {}

void Ballistic::Initialize(F64 distance, Unit* source, ProjectileBehaviourType behaviourType, Unit* target,
                           F64Vec3 launchPosition, F64Quat launchRotation, F64Vec3 targetPosition,
                           IServiceLocator& serviceLocator, std::optional<F64> durPerMeter, bool isTurnOff,
                           bool isSendEvent) {
    BehaviourType = behaviourType;
    if (durPerMeter) {
        durationPerMeter_ = *durPerMeter;
    }
    // The flight takes longer with distance plus 0.7 of the minimum arc. At 0.1 per meter,
    // distance 10 and minimum arc 2, that is 0.1 * (10 + 1.4) = 1.14.
    AnimationDuration = durationPerMeter_ * (distance + minBallisticUp_ * F64::Ratio10(7));
    MaxBallisticUp = minBallisticUp_ + ballisticUpPerMeter_ * distance;
    SourceCharacter = source;
    TargetCharacter = target;
    if (target != nullptr) {
        TargetGroup = target->Group;
    }
    StartPosition = launchPosition;
    targetPosition_ = targetPosition;
    position_ = launchPosition;
    rotation_ = launchRotation;
    // Only ever clears the flag; without isTurnOff it keeps its earlier value.
    if (isTurnOff) {
        IsActive = false;
    }
    bus_ = serviceLocator.GetInstance<IBattleServiceBus>();
    if (isSendEvent) {
        bus_->Publish(BusEvents::EventBallisticActivated(this));
    }
}

void Ballistic::OverrideLaunch(F64Vec3 launchPosition, F64Quat launchRotation) {
    StartPosition = launchPosition;
    position_ = launchPosition;
    rotation_ = launchRotation;
}

F64 Ballistic::GetProgress() const {
    return ::Core::Utils::MathHelper::InverseLerp(StartPosition, TargetPosition(), position_);
}

void Ballistic::ForceHitEvent() { RaiseOnHit(); }

void Ballistic::RaiseOnHit() {
    // AddOnHit fills this slot first, so an empty one means there are no handlers at all.
    if (!firstHit_) {
        return;
    }
    // A handler may release the last owner of this flight: it stays until the raise is over.
    const std::shared_ptr<Ballistic> keep = weak_from_this().lock();
    firstHit_(*this);
    if (secondHit_) {
        secondHit_(*this);
    }
    // By index: a handler may add further handlers.
    for (size_t i = 0; i < onHit_.size(); ++i) {
        onHit_[i](*this);
    }
}

// The flag changes before the event, so listeners already see the flight inactive. Turning it on
// publishes nothing, nor does a flight that was never initialized and has no bus.
void Ballistic::SetActive(bool isActive) {
    IsActive = isActive;
    if (!isActive && bus_) {
        bus_->Publish(BusEvents::Ballistics::EventBallisticDeactivated(this));
    }
}

// Without a target character it falls back to the aim fixed at launch.
F64Vec3 BallisticFollow::TargetPosition() const {
    return TargetCharacter != nullptr ? TargetCharacter->Position + offset_ : targetPosition_;
}

}  // namespace Battle
