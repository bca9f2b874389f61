#pragma once
// The state of an ability that rushes at a target still far away before striking: how near
// the rush ends, which targets must not be approached, and where the rush aims.

#include <memory>
#include <optional>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "records/modes/BattleMode.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class ApproachMachineState : public AttackMachineState {
public:
    ApproachMachineState(Unit& unit, FixMath::F64 attackDuration, FixMath::F64 attackRange,
                         FixMath::F64 minAttackDistance, const ::Model::Configs::IAbility& config,
                         const ::Model::Configs::AbilityRestrictionConfig* targetApproachRestrictionConfig,
                         FixMath::F64 minRange, IServiceLocator& serviceLocator)
        : AttackMachineState(serviceLocator, unit, config, attackDuration, attackRange, minAttackDistance, true),
          SqAttackRange(minRange * minRange),
          TargetApproachRestrictionConfig(targetApproachRestrictionConfig),
          battleService_(serviceLocator.GetInstance<IBattleService>().get()) {}

    // Units per second while rushing.
    virtual FixMath::F64 ApproachSpeed() const = 0;

    // In a boss fight the unit's overridden move point (else where it stands); otherwise the
    // target's position, none without a target.
    virtual std::optional<FixMath::F64Vec3> GetApproachPosition() const {
        if (Meta::Modes::BattleModeExtensions::IsBoss(battleService_->CurrentBattleMode())) {
            const std::optional<FixMath::F64Vec3>& overridden = Owner().OverriddenMoveTarget();
            return overridden ? *overridden : Owner().Position;
        }
        if (Unit* target = Target()) {
            return target->Position;
        }
        return std::nullopt;
    }
    std::optional<FixMath::F64Vec3> ApproachPosition() const { return GetApproachPosition(); }

    // From the unit to the approach position on the ground; to the origin without one.
    FixMath::F64Vec3 Delta() const {
        const FixMath::F64Vec3 delta = ApproachPosition().value_or(FixMath::F64Vec3::zero) - Owner().Position;
        return FixMath::F64Vec3(delta.X(), FixMath::F64::Zero, delta.Z());
    }
    FixMath::F64 SqDistance() const { return FixMath::F64Vec3::LengthSqr(Delta()); }

    // Losing the target ends the rush.
    void SetTarget(Unit* value) override {
        AttackMachineState::SetTarget(value);
        if (value == nullptr) {
            IsApproaching = false;
        }
    }
    // The plain target change, which leaves IsApproaching as it is.
    void SetTargetKeepingApproach(Unit* target) { AttackMachineState::SetTarget(target); }
    // The next target becomes the current one at once.
    void SetNextTarget(Unit* target) override {
        AttackMachineState::SetNextTarget(target);
        SetTarget(target);
    }

    // Squared distance at which the rush ends.
    FixMath::F64 SqAttackRange;
    bool IsApproaching = false;
    // Targets carrying it are not approached; may be null.
    const ::Model::Configs::AbilityRestrictionConfig* TargetApproachRestrictionConfig = nullptr;

private:
    // Not owned: a shared pointer from a unit's state would keep the locator alive.
    IBattleService* battleService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ApproachMachineState, "Battle.ApproachMachineState")
