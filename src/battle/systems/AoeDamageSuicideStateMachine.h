#pragma once
// The living bomb: a swing that kills the unit itself when it reaches its target, and the
// blast that any lethal damage sets off where it stands.

#include <memory>
#include <string>

#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/SingleHitAttackStateMachine.h"

namespace Battle {

class BattleTimerService;
class HealthService;
class IMoveService;
class UnitAreaOfEffectSystem;

class AoeDamageSuicideStateMachine : public SingleHitAttackStateMachine<AoeDamageSuicideMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const AoeDamageSuicideMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    // The blast.
    void Attack(AoeDamageSuicideMachineState& state);

protected:
    void PerformAttack(AoeDamageSuicideMachineState& state) override;
    bool CanAttackKilledTarget(AoeDamageSuicideMachineState& /*state*/) override { return true; }

private:
    std::shared_ptr<HealthService> healthService_;
    // Not owned: the locator holds it for the battle.
    UnitAreaOfEffectSystem* unitAreaOfEffectSystem_ = nullptr;
};

class AoeDamageSuicideService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void Subscribe(Unit& unit, AoeDamageSuicideMachineState& state);
    void RefreshTarget(Unit& unit, AoeDamageSuicideMachineState& state);
    void OnDamaged(Unit& unit, AoeDamageSuicideMachineState& state);

    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<AoeDamageSuicideStateMachine> stateMachine_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeDamageSuicideStateMachine, "Battle.AoeDamageSuicideStateMachine")
EMBER_TYPE_NAME(Battle::AoeDamageSuicideService, "Battle.AoeDamageSuicideService")
