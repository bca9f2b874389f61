#pragma once
// The spirit: at the end of the activation swing the spirit leaves its body with extra health
// and a speed of its own and is teleported beside the farthest enemy, where it strikes areas;
// when its time is up it returns with the health it had.

#include <memory>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/SpiritMachineStates.h"

namespace Battle {

class BattleTimerService;
class EffectService;
class HealthService;
class IBattleServiceBus;
class UnitAreaOfEffectSystem;
class UnitSpiritTeleportSystem;

class SpiritActivationStateMachine : public SingleHitUltaAttackStateMachine<SpiritMachineState> {
public:
    // The key of the spirit's health and move modifiers.
    static constexpr std::string_view HealthModifierId = "AbilitySpiritConfig";

    void Initialize(IServiceLocator& locator) override;
    void DeactivateSpirit(SpiritMachineState& state);

protected:
    void PerformAttack(SpiritMachineState& state) override;

private:
    HealthService* healthService_ = nullptr;
    EffectService* effectService_ = nullptr;
    UnitSpiritTeleportSystem* teleportSystem_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    BattleTimerService* timers_ = nullptr;
};

class SpiritAttackStateMachine : public SingleHitUltaAttackStateMachine<SpiritAttackMachineState> {
public:
    // The hit effect key of the strikes.
    static constexpr std::string_view HitEffectKey = "SpiritMachineState";

    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const SpiritAttackMachineState& state) const override {
        return state.IsAttacking() ? CharacterAnimationType::Attack : CharacterAnimationType::Run;
    }
    bool IsFixedCooldown() const override { return false; }

protected:
    void StartSwing(SpiritAttackMachineState& state, AttackState from, AttackState to) override;
    std::optional<FixMath::F64> GetSwingProportion(SpiritAttackMachineState& state) override {
        return state.SwingProportion;
    }
    void PerformAttack(SpiritAttackMachineState& state) override;

private:
    UnitAreaOfEffectSystem* areas_ = nullptr;
};

class SpiritAttackService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    SpiritActivationStateMachine* activation_ = nullptr;
    SpiritAttackStateMachine* strikes_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SpiritActivationStateMachine, "Battle.SpiritActivationStateMachine")
EMBER_TYPE_NAME(Battle::SpiritAttackStateMachine, "Battle.SpiritAttackStateMachine")
EMBER_TYPE_NAME(Battle::SpiritAttackService, "Battle.SpiritAttackService")
