/*
 * Maps the exact class of an attack state to the service that performs its attacks. Initialize
 * must run first, as it fills the table GetAttackService reads. The first request for a class runs
 * the table's factory and keeps the result, so later units with a state of that class share one
 * service object.
 */
#pragma once
// Performs default attacks through the attack service of the unit's default machine state's
// exact class, from the default-attack table, resolved once per class.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "base/Exceptions.h"
#include "battle/core/ServiceDelegate.h"
#include "battle/core/Services.h"
#include "battle/units/AttackMachineState.h"
#include "battle/units/Placeholders.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackService : public virtual IServiceLocation {
public:
    using ServiceFactory = std::function<std::shared_ptr<BaseAttackService>()>;
    using Table = Utils::OrderedCollections::OrderedDictionary<std::type_index, ServiceFactory>;
    EMBER_SERVICE_DELEGATE(AttackServiceProvider, Table);

    void Initialize(IServiceLocator& locator) override {
        table_ = (*locator.GetInstance<AttackServiceProvider>())();
    }

    const std::shared_ptr<BaseAttackService>& GetAttackService(const AttackMachineState& state) {
        // typeid of a reference to a polymorphic object gives its runtime class, so a subclass of
        // a listed state does not match its base's row.
        const std::type_index type = typeid(state);
        if (const auto cached = cache_.find(type); cached != cache_.end()) {
            return cached->second;
        }
        if (!table_.ContainsKey(type)) {
            throw Ember::ArgumentException(
                "Attack type '" + std::string(state.MachineStateTypeName()) + "' is not implemented", "state");
        }
        auto service = table_.Item(type)();
        // References into an unordered_map survive rehashing, so the returned one stays good when
        // other classes are added later.
        return cache_.emplace(type, std::move(service)).first->second;
    }

    const Table& Rows() const { return table_; }

private:
    Table table_;
    std::unordered_map<std::type_index, std::shared_ptr<BaseAttackService>> cache_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackService, "Battle.AttackService")
EMBER_TYPE_NAME(Battle::AttackService::AttackServiceProvider, "Battle.AttackService.AttackServiceProvider")
