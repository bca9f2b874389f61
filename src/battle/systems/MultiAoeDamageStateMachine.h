#pragma once
// The repeated area damage: one swing, then its hit rows in table order on the multi-hit
// timers. A melee hit grows an area at the pivot named after the ability and the hit index;
// a range hit shoots at where the target stood when the swing began, or at the hit's
// "_final" pivot.

#include <string>

#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/MultiHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class AbilityPivotSharedDataRegistry;
class RangeAttackService;
class UnitDamageOverTimeAoeSystem;

class MultiAoeDamageStateMachine : public MultiHitAttackStateMachine<MultiAoeDamageMachineState> {
public:
    MultiAoeDamageStateMachine();
    void Initialize(IServiceLocator& locator) override;

    bool IsFixedCooldown() const override { return true; }
    // The row's animation; a name that is none is a design error.
    CharacterAnimationType GetAttackAnimation(const MultiAoeDamageMachineState& state) const override;
    // Ulta for a name that is none.
    static CharacterAnimationType ParseCharacterAnimationTypeString(const std::string& name);

protected:
    void PerformSingleAttack(MultiAoeDamageMachineState& state) override;

private:
    static void SetTargetPosition(MultiAoeDamageMachineState& state, AttackState from, AttackState to);

    // Not owned: the battle's locator holds them.
    UnitDamageOverTimeAoeSystem* unitDamageOverTimeAoeSystem_ = nullptr;
    AbilityPivotSharedDataRegistry* abilityPivotStorage_ = nullptr;
    RangeAttackService* rangeAttackService_ = nullptr;
    std::string pivot_;
    std::string pivotFinal_;
};

// Done while the chain runs, else Skipped.
class MultiAoeDamageService final
    : public StateMachineService<MultiAoeDamageMachineState, MultiAoeDamageStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MultiAoeDamageStateMachine, "Battle.MultiAoeDamageStateMachine")
EMBER_TYPE_NAME(Battle::MultiAoeDamageService, "Battle.MultiAoeDamageService")
