#pragma once
// The area strike: an ultimate swing whose hit lays an instant area at the caster's melee
// pivot or fires an exploding shot at the target (or where it stood). The area heal is the
// same strike; its service is the strike's too.

#include <string_view>

#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class EffectService;
class RangeAttackService;
class UnitAreaOfEffectSystem;

class AoeDamageStateMachine : public TargetlessSingleHitUltaAttackStateMachine<AoeDamageMachineState> {
public:
    static constexpr std::string_view MeleePivotKey = "meleeAoe";
    static constexpr std::string_view RangePivotKey = "rangeAoe";

    AoeDamageStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(AoeDamageMachineState& state) override;

private:
    void ApplySourceEffect(AoeDamageMachineState& state);
    void RemoveSourceEffect(AoeDamageMachineState& state);

    // Not owned: the locator holds them for the battle.
    RangeAttackService* rangeAttackService_ = nullptr;
    UnitAreaOfEffectSystem* unitAreaOfEffectSystem_ = nullptr;
    AbilityPivotSharedDataRegistry* abilityPivotRegistry_ = nullptr;
    EffectService* effectService_ = nullptr;
};

// Registered, though the heal row is driven through AoeDamageService.
class AoeHealStateMachine : public AoeDamageStateMachine {
protected:
    void PerformAttack(AoeDamageMachineState& state) override;
};

class AoeDamageService : public StateMachineService<AoeDamageMachineState, AoeDamageStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeDamageStateMachine, "Battle.AoeDamageStateMachine")
EMBER_TYPE_NAME(Battle::AoeHealStateMachine, "Battle.AoeHealStateMachine")
EMBER_TYPE_NAME(Battle::AoeDamageService, "Battle.AoeDamageService")
