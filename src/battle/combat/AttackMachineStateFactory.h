#pragma once
// Makes the attack machine states of a unit's abilities from the machine-state table: the first
// key in table order the row is an instance of (keys include interfaces), remembered per exact
// class; and holds a unit's special states and the order they are tried in.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "battle/combat/AbilityType.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/ServiceDelegate.h"
#include "battle/kernel/Services.h"
#include "battle/world/Unit.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class DefaultAttackMachineState;

class AttackMachineStateFactory : public virtual IServiceLocation {
public:
    using AttackMachineStateFactoryDelegate =
        std::function<std::unique_ptr<AttackMachineState>(Unit& unit, const ::Model::Configs::IAbility& ability)>;
    using Table = Utils::OrderedCollections::OrderedDictionary<AbilityType, AttackMachineStateFactoryDelegate>;
    EMBER_SERVICE_DELEGATE(AttackMachineStateFactoryProvider, Table);

    void Initialize(IServiceLocator& locator) override {
        abstractFactories_ = (*locator.GetInstance<AttackMachineStateFactoryProvider>())();
    }

    std::unique_ptr<AttackMachineState> CreateMachineState(Unit& unit, const ::Model::Configs::IAbility& ability);
    // The state of the unit's default ability; it must be a default attack's.
    std::shared_ptr<DefaultAttackMachineState> CreateDefault(Unit& unit);
    // The states of the unit's abilities, the queue filled as they are added; a player's hero
    // keeps its abilities switched off until the player (or auto use) switches them on.
    Unit::SpecialAttackStates CreateSpecial(Unit& unit);
    // Passive abilities go to the front of the queue, others to its end.
    void AddSpecialAttackState(Unit& unit, const ::Model::Configs::IAbility& ability,
                               Unit::SpecialAttackStates& table);
    void AddSpecialAttackState(Unit& unit, const ::Model::Configs::IAbility& ability);
    // A pet ability has no state: its pet is a squad of its own.
    bool TryAddSpecialState(Unit& unit, const ::Model::Configs::IAbility& ability, Unit::SpecialAttackStates& table,
                            std::shared_ptr<AttackMachineState>& state);
    // The key of an ability's state: its ability info row's key.
    static std::string GetStateKey(const ::Model::Configs::IAbility& ability);

    const Table& Rows() const { return abstractFactories_; }
    // How many exact classes have been looked up so far.
    size_t CachedTypes() const { return concreteFactories_.size(); }

private:
    Table abstractFactories_;
    std::unordered_map<std::type_index, const AttackMachineStateFactoryDelegate*> concreteFactories_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackMachineStateFactory, "Battle.AttackMachineStateFactory")
EMBER_TYPE_NAME(Battle::AttackMachineStateFactory::AttackMachineStateFactoryProvider,
                "Battle.AttackMachineStateFactory.AttackMachineStateFactoryProvider")
