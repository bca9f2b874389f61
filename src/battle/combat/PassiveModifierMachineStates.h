/*
 * Gives each passive that changes unit numbers a state object tied to its config row. The shared
 * template hands the row to PassiveAbilityMachineState and also keeps it under its exact type, so
 * Config() needs no cast. Three of the kinds add nothing but a type name. The on-attack kind also
 * holds a callback and a subscription, and the killer kind has public fields that other code fills
 * and reads back. No modifier is worked out here: the states only carry data from one event to the
 * next.
 */
#pragma once
// The states of the passive abilities that change a unit's numbers: each keeps its row, and the
// on-attack and killer kinds what their services need between events.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "battle/combat/AttackState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/world/UnitBatcher.h"
#include "config/battle/AbilityAddKillerModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"
#include "config/battle/AbilityHpAddModifierConfig.h"
#include "config/battle/AbilityInitialEffectConfig.h"
#include "config/battle/AbilityMultiplyDamageConfig.h"

namespace Battle {

// The derived states inherit this constructor through their using-declarations, so a further kind
// needs only its config type, its name override and its EMBER_TYPE_NAME line.
template <class TConfig>
class PassiveModifierMachineState : public PassiveAbilityMachineState {
public:
    PassiveModifierMachineState(Unit& unit, const TConfig& config, IServiceLocator& locator)
        : PassiveAbilityMachineState(unit, config, locator), config_(&config) {}

    const TConfig& Config() const { return *config_; }

private:
    // Not owned: the address of the row given to the constructor, which must outlive the state. A
    // temporary row would leave it dangling.
    const TConfig* config_;
};

class AddUnitModifierOnAttackMachineState final
    : public PassiveModifierMachineState<::Model::Configs::AbilityAddUnitModifierOnAttackConfig> {
public:
    using Callback = std::function<void(AddUnitModifierOnAttackMachineState&, AttackState)>;

    using PassiveModifierMachineState::PassiveModifierMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.AddUnitModifierOnAttackMachineState"; }

    // Hands every phase the unit's default attack enters to the callback.
    void TrackDefaultAttackState(Callback callback);

protected:
    void DisposeInternal() override;

private:
    // Receives both ends of the change, while Callback has room for a single phase beside the
    // state itself.
    void OnDefaultAttackChangedState(AttackState from, AttackState to);

    Callback defaultStateChangedCallback_;
    Subscription defaultStateSubscription_;
};

class AddKillerModifierMachineState final
    : public PassiveModifierMachineState<::Model::Configs::AbilityAddKillerModifierConfig> {
public:
    using PassiveModifierMachineState::PassiveModifierMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.AddKillerModifierMachineState"; }

    // Whoever dealt the owner's fatal damage; null until then.
    Unit* Killer = nullptr;
    std::string TimerId;
    // Holds no value until other code stores a batch, so check it before dereferencing.
    std::optional<UnitBatchParamsWithUnits> BatchParamsWithUnits;
};

class MultiplyDamageState final : public PassiveModifierMachineState<::Model::Configs::AbilityMultiplyDamageConfig> {
public:
    using PassiveModifierMachineState::PassiveModifierMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.MultiplyDamageState"; }
};

class InitialEffectState final : public PassiveModifierMachineState<::Model::Configs::AbilityInitialEffectConfig> {
public:
    using PassiveModifierMachineState::PassiveModifierMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.InitialEffectState"; }
};

class HpAddModifierMachineState final
    : public PassiveModifierMachineState<::Model::Configs::AbilityHpAddModifierConfig> {
public:
    using PassiveModifierMachineState::PassiveModifierMachineState;
    std::string_view MachineStateTypeName() const override { return "Battle.HpAddModifierMachineState"; }
};

}  // namespace Battle

// The strings repeat those returned by MachineStateTypeName above, so a rename has to change both
// places. The template itself has no entry.
EMBER_TYPE_NAME(Battle::AddUnitModifierOnAttackMachineState, "Battle.AddUnitModifierOnAttackMachineState")
EMBER_TYPE_NAME(Battle::AddKillerModifierMachineState, "Battle.AddKillerModifierMachineState")
EMBER_TYPE_NAME(Battle::MultiplyDamageState, "Battle.MultiplyDamageState")
EMBER_TYPE_NAME(Battle::InitialEffectState, "Battle.InitialEffectState")
EMBER_TYPE_NAME(Battle::HpAddModifierMachineState, "Battle.HpAddModifierMachineState")
