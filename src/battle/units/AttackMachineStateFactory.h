#pragma once
// Makes the attack machine state of a unit's ability from the machine-state table: the
// entry of the row's exact class when there is one, else the first key in table order the
// row is an instance of (keys include interfaces); the answer is kept per exact class.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "base/Exceptions.h"
#include "battle/core/ServiceDelegate.h"
#include "battle/core/Services.h"
#include "battle/units/AbilityType.h"
#include "battle/units/AttackMachineState.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackMachineStateFactory : public virtual IServiceLocation {
public:
    using Constructor =
        std::function<std::unique_ptr<AttackMachineState>(Unit& unit, const ::Model::Configs::IAbility& ability)>;
    using Table = Utils::OrderedCollections::OrderedDictionary<AbilityType, Constructor>;
    EMBER_SERVICE_DELEGATE(AttackMachineStateFactoryProvider, Table);

    void Initialize(IServiceLocator& locator) override {
        table_ = (*locator.GetInstance<AttackMachineStateFactoryProvider>())();
    }

    std::unique_ptr<AttackMachineState> Create(Unit& unit, const ::Model::Configs::IAbility& ability) {
        return Find(ability)(unit, ability);
    }

    const Table& Rows() const { return table_; }
    // How many exact classes have been looked up so far.
    size_t CachedTypes() const { return cache_.size(); }

private:
    const Constructor& Find(const ::Model::Configs::IAbility& ability) {
        const std::type_index type = typeid(ability);
        if (const auto cached = cache_.find(type); cached != cache_.end()) {
            return *cached->second;
        }
        const Constructor* found = nullptr;
        if (table_.ContainsKey(AbilityType::OfRow(ability))) {
            found = &table_.Item(AbilityType::OfRow(ability));
        } else {
            for (const auto& [key, constructor] : table_) {
                if (key.IsAssignableFrom(ability)) {
                    found = &constructor;
                    break;
                }
            }
        }
        if (found == nullptr) {
            throw Ember::ArgumentException("Could not create attack machine state for ability " + ability.Key(),
                                           "ability");
        }
        cache_.emplace(type, found);
        return *found;
    }

    Table table_;
    std::unordered_map<std::type_index, const Constructor*> cache_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackMachineStateFactory, "Battle.AttackMachineStateFactory")
EMBER_TYPE_NAME(Battle::AttackMachineStateFactory::AttackMachineStateFactoryProvider,
                "Battle.AttackMachineStateFactory.AttackMachineStateFactoryProvider")
