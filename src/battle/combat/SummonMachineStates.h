/*
 * Holds what each summoning ability must remember about one unit between battle steps. Every state
 * adds its config row to the common attack state, and most add timer ids, unit lists, a chosen
 * spot or a thrown stone. The state machines and the after-death service fill these fields when
 * the ability acts, and the Reset overrides cancel or drop them. Units and config rows are held by
 * plain pointers, so they must outlive their use here.
 */
#pragma once
// The summoning abilities on one unit: the single and multiple summons, the summon shot, the
// rolling stone, the darkness summon and the wait of a unit raised by it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityDarknessSummonConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimerService;
class StoneProjectile;
class Unit;

// A use has two steps: the hit makes the squad and starts a timer, and the timer brings the squad
// onto the battlefield.
class SummonMachineState final : public AttackMachineState {
public:
    SummonMachineState(Unit& unit, const ::Model::Configs::AbilitySummonConfig& config, IServiceLocator& locator);
    // For callers with their own swing time and distances; the shorter constructor forwards to
    // this one.
    SummonMachineState(Unit& unit, const ::Model::Configs::AbilitySummonConfig& config, IServiceLocator& locator,
                       FixMath::F64 attackDuration, FixMath::F64 attackRange, FixMath::F64 minAttackDistance);

    // Printed in the error raised when a service is given a state of another type.
    std::string_view MachineStateTypeName() const override { return "Battle.SummonMachineState"; }
    const ::Model::Configs::AbilitySummonConfig& Config() const { return *config_; }
    void Reset() override;

    // Id of the pending appearance timer; empty when none.
    std::string SummonTimer;
    // The squad of the last use, from the hit until the cooldown starts.
    std::optional<std::vector<Unit*>> SummonedUnits;

private:
    // Points at the row passed to the constructor, which must live as long as the state.
    const ::Model::Configs::AbilitySummonConfig* config_;
    std::shared_ptr<BattleTimerService> timerService_;
};

// Unlike the single summon, its units join the battlefield at the hit itself, but stay frozen
// until one shared timer frees them all.
class SummonMultipleMachineState final : public AttackMachineState {
public:
    SummonMultipleMachineState(Unit& unit, const ::Model::Configs::AbilitySummonMultipleConfig& config,
                               IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.SummonMultipleMachineState"; }
    const ::Model::Configs::AbilitySummonMultipleConfig& Config() const { return *config_; }
    // The squads are placed by the summoner's own pivots and the hit does not read the target, so
    // the target's side has no effect on the result.
    bool IsCanAttackBehindBack() const override { return true; }
    // An interrupted use leaves its units frozen: only the ready timer frees them.
    void Reset() override;
    // Called at the end of the hit, after the units are listed and the ready timer is registered,
    // so listeners can read both. It also runs when no unit was made.
    void SummonStarted() { SummonStartedEvent.Invoke(); }

    // The units of the latest use from all areas, in the order they were made. The first one's
    // spawn animation sets the ready timer's delay.
    std::vector<Unit*> SummonedUnits;
    // Replaced at each use that makes at least one unit.
    std::string SummonsReadyTimer;
    Event<> SummonStartedEvent;

private:
    const ::Model::Configs::AbilitySummonMultipleConfig* config_;
    std::shared_ptr<BattleTimerService> timerService_;
};

// Needs no field for its squad: the hit hands the summoned troop to the projectile, which carries
// it from there.
class SummonProjectileMachineState final : public AttackMachineState {
public:
    SummonProjectileMachineState(Unit& unit, const ::Model::Configs::AbilitySummonProjectileConfig& config,
                                 IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.SummonProjectileMachineState"; }
    const ::Model::Configs::AbilitySummonProjectileConfig& Config() const { return *config_; }

private:
    const ::Model::Configs::AbilitySummonProjectileConfig* config_;
};

class PiercingSummonProjectileMachineState final : public AttackMachineState {
public:
    PiercingSummonProjectileMachineState(Unit& unit,
                                         const ::Model::Configs::AbilityPiercingSummonProjectileConfig& config,
                                         IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.PiercingSummonProjectileMachineState"; }
    const ::Model::Configs::AbilityPiercingSummonProjectileConfig& Config() const { return *config_; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    void Reset() override;

    // Not owned: the stone holds the services that reach this state's unit.
    std::weak_ptr<StoneProjectile> Projectile;

private:
    const ::Model::Configs::AbilityPiercingSummonProjectileConfig* config_;
};

// The spot is fixed when the ability gets its target, not at the hit, so a target that walks away
// in between does not move it.
class DarknessSummonMachineState final : public AttackMachineState {
public:
    DarknessSummonMachineState(Unit& unit, const ::Model::Configs::AbilityDarknessSummonConfig& config,
                               IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.DarknessSummonMachineState"; }
    const ::Model::Configs::AbilityDarknessSummonConfig& Config() const { return *config_; }
    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    FixMath::F64Quat TargetRotation() const { return targetRotation_; }
    // Both are set together because the spawn point is the position plus an offset along the
    // rotation.
    void SetTargetPositionRotation(FixMath::F64Vec3 position, FixMath::F64Quat rotation) {
        targetPosition_ = position;
        targetRotation_ = rotation;
    }
    void Reset() override;

    // The squad of the latest use; empty after a use without an active battlefield.
    std::vector<Unit*> SpawnedUnits;

private:
    const ::Model::Configs::AbilityDarknessSummonConfig* config_;
    FixMath::F64Vec3 targetPosition_;
    // Identity gives the forward offset a valid direction even before a target was stored.
    FixMath::F64Quat targetRotation_ = FixMath::F64Quat::Identity();
};

class SummonAfterDeathMachineState final : public AttackMachineState {
public:
    SummonAfterDeathMachineState(Unit& unit, const ::Model::Configs::AbilitySummonAfterDeathConfig& config,
                                 IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.SummonAfterDeathMachineState"; }
    const ::Model::Configs::AbilitySummonAfterDeathConfig& Config() const { return *config_; }
    // Kills the wait's timer, pending or not; the wait does not start again.
    void Reset() override;

    // Set by the first Perform; later calls see it and do nothing.
    bool IsSubscribed = false;
    // Empty before the wait starts and after a Reset.
    std::string DestroyTimerId;
    // The darkness mage that raised the unit; null unless raised by one.
    Unit* Source = nullptr;

private:
    const ::Model::Configs::AbilitySummonAfterDeathConfig* config_;
    std::shared_ptr<BattleTimerService> timerService_;
};

}  // namespace Battle

// These names equal the MachineStateTypeName results, so a cast error shows both types in the same
// form.
EMBER_TYPE_NAME(Battle::SummonMachineState, "Battle.SummonMachineState")
EMBER_TYPE_NAME(Battle::SummonMultipleMachineState, "Battle.SummonMultipleMachineState")
EMBER_TYPE_NAME(Battle::SummonProjectileMachineState, "Battle.SummonProjectileMachineState")
EMBER_TYPE_NAME(Battle::PiercingSummonProjectileMachineState, "Battle.PiercingSummonProjectileMachineState")
EMBER_TYPE_NAME(Battle::DarknessSummonMachineState, "Battle.DarknessSummonMachineState")
EMBER_TYPE_NAME(Battle::SummonAfterDeathMachineState, "Battle.SummonAfterDeathMachineState")
