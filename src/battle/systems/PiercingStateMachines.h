#pragma once
// The piercing volleys as special abilities: the area shot and the flame, one targetless
// ultimate swing each whose hit is the piercing shot, and the ghost ship, launched from behind
// one edge of the field to beyond the other.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultAttackParameters.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/world/CharacterGroup.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class DefaultShootProjectileHelper;
class GhostShipProjectile;
class IBattleServiceBus;
class LocationWrap;
class ProjectileBehaviourTypeConverter;

// The hit: the state's own damage, type and area through the piercing service, not as a
// default attack.
template <class TService>
class PiercingShotStateMachine : public TargetlessSingleHitUltaAttackStateMachine<PiercingAoeMachineState> {
public:
    void Initialize(IServiceLocator& locator) override {
        TargetlessSingleHitUltaAttackStateMachine<PiercingAoeMachineState>::Initialize(locator);
        service_ = locator.GetInstance<TService>();
    }

protected:
    void PerformAttack(PiercingAoeMachineState& state) override {
        DefaultAttackParameters parameters(&state.Owner(), state.Target(), FixMath::F64::FromInt(state.Attack()),
                                           state.AttackType(), state.IsAoe());
        service_->PerformAttack(state, parameters, false);
    }

private:
    std::shared_ptr<TService> service_;
};

class PiercingAoeStateMachine final : public PiercingShotStateMachine<RangePierceAttackService> {};

class PiercingFireStateMachine final : public PiercingShotStateMachine<PierceFireAttackService> {
public:
    CharacterAnimationType GetAttackAnimation(const PiercingAoeMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta2;
    }
};

// Done while the area shot swings, else Skipped.
class PiercingAoeService final : public StateMachineService<PiercingAoeMachineState, PiercingAoeStateMachine> {};

class PiercingShipStateMachine final : public SingleHitUltaAttackStateMachine<PiercingShipMachineState> {
public:
    static constexpr std::string_view RangePivotKey = "range";
    // Beyond the field's -z edge and beyond its +z edge, whichever side launches.
    static const FixMath::F64 NearExtraDistance;
    static const FixMath::F64 FarExtraDistance;

    void Initialize(IServiceLocator& locator) override;

    // On the field's centre line, behind the group's own edge at the start and beyond the
    // other edge at the end. Fails without a location.
    FixMath::F64Vec3 GetBorderPosition(CharacterGroup group, bool isStart) const;

    // The ship from the source's ballistic pivot, started at the group's border by hand.
    std::shared_ptr<GhostShipProjectile> ShootProjectile(
        const std::string& projectileParametersKey, Unit& source, Unit* target, FixMath::F64 damage,
        FixMath::F64 aoeRadius, int32_t damageAngle, FixMath::F64 stunTime, std::optional<std::string> attackType,
        const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
        FixMath::F64Vec3 targetPosition, FixMath::F64 durPerMeter,
        const ::Model::Configs::AbilityPiercingShipConfig& config, PiercingShipMachineState& state);

protected:
    void PerformAttack(PiercingShipMachineState& state) override;

private:
    // Not owned: the battle's locator holds them.
    IServiceLocator* locator_ = nullptr;
    LocationWrap* location_ = nullptr;
    DefaultShootProjectileHelper* helperShoot_ = nullptr;
    ProjectileBehaviourTypeConverter* projectileConverter_ = nullptr;
    IBattleServiceBus* busPublisher_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PiercingAoeStateMachine, "Battle.PiercingAoeStateMachine")
EMBER_TYPE_NAME(Battle::PiercingFireStateMachine, "Battle.PiercingFireStateMachine")
EMBER_TYPE_NAME(Battle::PiercingAoeService, "Battle.PiercingAoeService")
EMBER_TYPE_NAME(Battle::PiercingShipStateMachine, "Battle.PiercingShipStateMachine")
