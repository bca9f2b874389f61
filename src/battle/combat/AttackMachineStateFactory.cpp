/*
 * Resolves an ability row to a machine state by its runtime class, and fills a unit's table and
 * queue of special states. CreateMachineState is the shared step: CreateDefault narrows its result
 * to a default attack state, while CreateSpecial reaches it through AddSpecialAttackState and
 * TryAddSpecialState for each non-null ability. During CreateSpecial the states go into a local
 * table but the queue entries go straight onto the unit, so the caller has to store the returned
 * table for the two to match.
 */
#include "battle/combat/AttackMachineStateFactory.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityPetConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using ::Model::Configs::IAbility;

std::unique_ptr<AttackMachineState> AttackMachineStateFactory::CreateMachineState(Unit& unit, const IAbility& ability) {
    // On a reference, typeid gives the dynamic class, so rows of one class share a cache entry
    // whatever their contents.
    const std::type_index type = typeid(ability);
    const AttackMachineStateFactoryDelegate* creator = nullptr;
    if (const auto cached = concreteFactories_.find(type); cached != concreteFactories_.end()) {
        creator = cached->second;
    } else {
        // The first matching key wins and the scan stops, so a key for a specific class has to
        // stand before any broader key that also matches it.
        for (const auto& [key, factory] : abstractFactories_) {
            if (key.IsAssignableFrom(ability)) {
                creator = &factory;
                // The cached pointer refers to an element inside abstractFactories_, so that table
                // has to stay unchanged while entries are held here.
                concreteFactories_.emplace(type, creator);
                break;
            }
        }
    }
    if (creator == nullptr) {
        // A row without an info row is named by its own key.
        const auto* info = ability.AbilityInfoIdRef();
        throw Ember::ArgumentOutOfRangeException(
            "ability", "Could not create attack machine state for ability " + (info != nullptr ? info->Key() : ability.Key()));
    }
    return (*creator)(unit, ability);
}

std::shared_ptr<DefaultAttackMachineState> AttackMachineStateFactory::CreateDefault(Unit& unit) {
    const IAbility* ability = unit.Stats->DefaultAbility();
    if (ability == nullptr) {
        // Stats made in code without a default ability: the unit has no default attack.
        return nullptr;
    }
    std::shared_ptr<AttackMachineState> state = CreateMachineState(unit, *ability);
    // The cast shares ownership instead of taking it, so state still holds the object when the
    // error below asks for its type name.
    auto result = std::dynamic_pointer_cast<DefaultAttackMachineState>(state);
    if (result == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state->MachineStateTypeName()),
                                                        "Battle.DefaultAttackMachineState"));
    }
    return result;
}

Unit::SpecialAttackStates AttackMachineStateFactory::CreateSpecial(Unit& unit) {
    Unit::SpecialAttackStates table;
    for (const IAbility* ability : unit.Stats->Abilities()) {
        if (ability != nullptr) {
            AddSpecialAttackState(unit, *ability, table);
        }
    }
    // Runs after the table is full. Passive states are skipped, so they keep the ShouldAttack =
    // true they were given when added.
    if (unit.Group == CharacterGroup::Player && unit.IsHero()) {
        for (const auto& entry : table) {
            if (!entry.second->IsPassive()) {
                entry.second->ShouldAttack = false;
            }
        }
    }
    return table;
}

void AttackMachineStateFactory::AddSpecialAttackState(Unit& unit, const IAbility& ability,
                                                      Unit::SpecialAttackStates& table) {
    std::shared_ptr<AttackMachineState> state;
    if (!TryAddSpecialState(unit, ability, table, state)) {
        return;
    }
    auto& queue = unit.SpecialAttackStateQueue;
    if (auto* passive = dynamic_cast<PassiveAbilityMachineState*>(state.get())) {
        passive->ShouldAttack = true;
        // Front insertion also reverses the passives among themselves: adding active A, then
        // passives P1 and P2, gives P2, P1, A. The queue keeps the row's address, so the row must
        // outlive its entry.
        queue.insert(queue.begin(), &ability);
    } else {
        queue.push_back(&ability);
    }
}

void AttackMachineStateFactory::AddSpecialAttackState(Unit& unit, const IAbility& ability) {
    // Adds to the unit's live table; unlike CreateSpecial, nothing here switches off a player
    // hero's ability afterwards.
    AddSpecialAttackState(unit, ability, unit.SpecialAttackStateMachines);
}

bool AttackMachineStateFactory::TryAddSpecialState(Unit& unit, const IAbility& ability,
                                                   Unit::SpecialAttackStates& table,
                                                   std::shared_ptr<AttackMachineState>& state) {
    state = nullptr;
    if (dynamic_cast<const ::Model::Configs::AbilityPetConfig*>(&ability) != nullptr) {
        return false;
    }
    std::shared_ptr<AttackMachineState> created = CreateMachineState(unit, ability);
    // The key is worked out before Add runs, so an ability without an info row throws with the
    // table untouched and the out parameter still null.
    table.Add(GetStateKey(ability), created);
    state = std::move(created);
    return true;
}

std::string AttackMachineStateFactory::GetStateKey(const IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    if (info == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Ability '{0}' has no ability info", ability.Key()));
    }
    return info->Key();
}

}  // namespace Battle
