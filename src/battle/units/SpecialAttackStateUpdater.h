#pragma once
// Runs a unit's special abilities through their services: the service of an ability row's
// exact class, from the special-ability table, resolved once per class.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "battle/core/ServiceDelegate.h"
#include "battle/core/Services.h"
#include "battle/units/AbilityType.h"
#include "battle/units/Placeholders.h"
#include "battle/units/UnitActionResult.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class Unit;

class SpecialAttackStateUpdater : public virtual IServiceLocation {
public:
    using ServiceFactory = std::function<std::shared_ptr<ISpecialAbilityService>()>;
    using Table = Utils::OrderedCollections::OrderedDictionary<AbilityType, ServiceFactory>;
    EMBER_SERVICE_DELEGATE(ServicesProvider, Table);

    void Initialize(IServiceLocator& locator) override { table_ = (*locator.GetInstance<ServicesProvider>())(); }

    // Lets one queued special ability of the unit act. Until the abilities run, nothing
    // is performed and the unit may move.
    virtual UnitActionResult SpecialAttack(Unit& /*unit*/) { return UnitActionResult::Skipped; }

    // A row without an entry fails the table lookup.
    const std::shared_ptr<ISpecialAbilityService>& GetService(const ::Model::Configs::IAbility& ability) {
        const std::type_index type = typeid(ability);
        if (const auto cached = cache_.find(type); cached != cache_.end()) {
            return cached->second;
        }
        auto service = table_.Item(AbilityType::OfRow(ability))();
        return cache_.emplace(type, std::move(service)).first->second;
    }

    const Table& Rows() const { return table_; }

private:
    Table table_;
    std::unordered_map<std::type_index, std::shared_ptr<ISpecialAbilityService>> cache_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SpecialAttackStateUpdater, "Battle.SpecialAttackStateUpdater")
EMBER_TYPE_NAME(Battle::SpecialAttackStateUpdater::ServicesProvider, "Battle.SpecialAttackStateUpdater.ServicesProvider")
