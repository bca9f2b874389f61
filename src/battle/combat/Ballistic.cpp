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
      _ballisticUpPerMeter(ballisticUpPerMeter),
      _minBallisticUp(minBallisticUp),
      _durationPerMeter(durationPerMeter) {}

void Ballistic::Initialize(F64 distance, Unit* source, ProjectileBehaviourType behaviourType, Unit* target,
                           F64Vec3 launchPosition, F64Quat launchRotation, F64Vec3 targetPosition,
                           IServiceLocator& serviceLocator, std::optional<F64> durPerMeter, bool isTurnOff,
                           bool isSendEvent) {
    BehaviourType = behaviourType;
    if (durPerMeter) {
        _durationPerMeter = *durPerMeter;
    }
    AnimationDuration = _durationPerMeter * (distance + _minBallisticUp * F64::Ratio10(7));
    MaxBallisticUp = _minBallisticUp + _ballisticUpPerMeter * distance;
    SourceCharacter = source;
    TargetCharacter = target;
    if (target != nullptr) {
        TargetGroup = target->Group;
    }
    StartPosition = launchPosition;
    _targetPosition = targetPosition;
    _position = launchPosition;
    _rotation = launchRotation;
    if (isTurnOff) {
        IsActive = false;
    }
    _bus = serviceLocator.GetInstance<IBattleServiceBus>();
    if (isSendEvent) {
        _bus->Publish(BusEvents::EventBallisticActivated(this));
    }
}

void Ballistic::OverrideLaunch(F64Vec3 launchPosition, F64Quat launchRotation) {
    StartPosition = launchPosition;
    _position = launchPosition;
    _rotation = launchRotation;
}

F64 Ballistic::GetProgress() const {
    return ::Core::Utils::MathHelper::InverseLerp(StartPosition, TargetPosition(), _position);
}

void Ballistic::ForceHitEvent() { RaiseOnHit(); }

void Ballistic::RaiseOnHit() {
    if (_onHit.empty()) {
        return;
    }
    // A handler may release the last owner of this flight: it stays until the raise is over.
    const std::shared_ptr<Ballistic> keep = weak_from_this().lock();
    // By index: a handler may add further handlers.
    for (size_t i = 0; i < _onHit.size(); ++i) {
        _onHit[i](*this);
    }
}

void Ballistic::SetActive(bool isActive) {
    IsActive = isActive;
    if (!isActive && _bus) {
        _bus->Publish(BusEvents::Ballistics::EventBallisticDeactivated(this));
    }
}

F64Vec3 BallisticFollow::TargetPosition() const {
    return TargetCharacter != nullptr ? TargetCharacter->Position + _offset : _targetPosition;
}

}  // namespace Battle
