#pragma once
// Lets one of a unit's special abilities act in its step, before the default attack: the
// abilities take turns in the unit's queue, and one already in its swing keeps the turn. Each
// ability's service comes from the special-ability table by the row's exact class.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "battle/combat/AbilityType.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/ServiceDelegate.h"
#include "battle/kernel/Services.h"
#include "battle/kernel/TypeKeyedCache.h"
#include "battle/world/UnitActionResult.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityManager;
class CriteriaChecker;
class IBattleService;
class Unit;

class SpecialAttackStateUpdater : public virtual IServiceLocation {
public:
    using ServiceFactory = std::function<std::shared_ptr<ISpecialAbilityService>()>;
    using Table = Utils::OrderedCollections::OrderedDictionary<AbilityType, ServiceFactory>;
    EMBER_SERVICE_DELEGATE(ServicesProvider, Table);

    void Initialize(IServiceLocator& locator) override;

    // Virtual so that tests of the unit action can script it.
    virtual UnitActionResult SpecialAttack(Unit& unit);

    // A row without an entry fails the table lookup.
    const std::shared_ptr<ISpecialAbilityService>& GetService(const ::Model::Configs::IAbility& ability);

    const Table& Rows() const { return provider_; }

private:
    // The ability at index goes to the end of the queue.
    static void MoveToQueueEnd(Unit& unit, size_t index);

    Table provider_;
    TypeKeyedCache<std::shared_ptr<ISpecialAbilityService>> servicesCache_;
    std::shared_ptr<CriteriaChecker> criteriaChecker_;
    std::shared_ptr<AbilityManager> abilityManager_;
    // Not owned: the battle service holds the battlefield service, which holds this updater.
    IBattleService* battleService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SpecialAttackStateUpdater, "Battle.SpecialAttackStateUpdater")
EMBER_TYPE_NAME(Battle::SpecialAttackStateUpdater::ServicesProvider, "Battle.SpecialAttackStateUpdater.ServicesProvider")
