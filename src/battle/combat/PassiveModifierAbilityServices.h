#pragma once
// The services of the passive abilities that change a unit's numbers. Each applies its ability
// once, at the unit's first action; everything later is driven by the unit's events.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/combat/DamageTrackedStates.h"
#include "battle/combat/PassiveModifierMachineStates.h"
#include "battle/combat/StateMachineService.h"
#include "battle/kernel/Event.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleRandom;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class IBattleServiceBus;
class ModifierService;
class UnitBatcher;
struct Damage;

// Sets the row's modifiers when a draw at the start of a default attack falls below the row's
// probability; they come off when that attack cools down or holds.
class AddUnitModifierOnAttackService final : public PassiveAbilityService<AddUnitModifierOnAttackMachineState> {
public:
    ~AddUnitModifierOnAttackService() override;
    void Initialize(IServiceLocator& locator) override;

protected:
    void ApplyAbility(AddUnitModifierOnAttackMachineState& state) override;

private:
    struct Tracked {
        AddUnitModifierOnAttackMachineState* State;
        Subscription Disposed;
    };

    void OnUnitAttackStateChanged(AddUnitModifierOnAttackMachineState& state, AttackState to);
    void OnMachineStateDisposed(AttackMachineState& state);
    void OnWarEnded(EventWarManagerWarEnded& event);

    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<BattleRandom> battleRandom_;
    // In order of application.
    std::vector<std::shared_ptr<Tracked>> modifiedStates_;
};

// Gives the owner's killer the row's modifiers for a while, when it passes the row's filters.
class AddKillerModifierService final : public PassiveAbilityService<AddKillerModifierMachineState> {
public:
    static constexpr std::string_view TimerIdFormat = "CancelKillerModifer_{0}";

    ~AddKillerModifierService() override;
    void Initialize(IServiceLocator& locator) override;

protected:
    void ApplyAbility(AddKillerModifierMachineState& state) override;

private:
    UnitBatchParams GetBatchParams(AddKillerModifierMachineState& state);
    void OnDamaged(Unit& owner, const Damage& damage);
    void AddKillerModifier(AddKillerModifierMachineState& state);
    void RemoveKillerModifier(AddKillerModifierMachineState& state);
    void OnWarEnded(EventWarManagerWarEnded& event);

    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<UnitBatcher> unitBatcher_;
    std::shared_ptr<IBattleServiceBus> bus_;
    DamageTrackedStates<AddKillerModifierMachineState> modifiedUnitStates_;
};

// Scales the owner's incoming melee and range damage for its whole life.
class MultiplyDamageAbilityService final : public PassiveAbilityService<MultiplyDamageState> {
public:
    static constexpr std::string_view MeleeDamageModifier = "meleeMultiplyDamageModifier";
    static constexpr std::string_view RangeDamageModifier = "rangeMultiplyDamageModifier";

protected:
    void ApplyAbility(MultiplyDamageState& state) override;
};

// Puts the row's effect on the owner, by the owner, for good.
class InitialEffectService final : public PassiveAbilityService<InitialEffectState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    void ApplyAbility(InitialEffectState& state) override;

private:
    std::shared_ptr<EffectService> effectService_;
};

// Keeps an attack multiplier on the owner that follows its share of health after each damage.
class HpAddModifierService final : public PassiveAbilityService<HpAddModifierMachineState> {
public:
    static constexpr std::string_view ModifierKey = "HpModifier";

    ~HpAddModifierService() override;
    void Initialize(IServiceLocator& locator) override;

protected:
    void ApplyAbility(HpAddModifierMachineState& state) override;

private:
    void UpdateHpModifier(Unit& unit);
    void OnWarEnded(EventWarManagerWarEnded& event);

    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    DamageTrackedStates<HpAddModifierMachineState> modifiedUnitStates_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AddUnitModifierOnAttackService, "Battle.AddUnitModifierOnAttackService")
EMBER_TYPE_NAME(Battle::AddKillerModifierService, "Battle.AddKillerModifierService")
EMBER_TYPE_NAME(Battle::MultiplyDamageAbilityService, "Battle.MultiplyDamageAbilityService")
EMBER_TYPE_NAME(Battle::InitialEffectService, "Battle.InitialEffectService")
EMBER_TYPE_NAME(Battle::HpAddModifierService, "Battle.HpAddModifierService")
