#pragma once
// Performs default attacks: the attacker's attack modifiers, then the hit of the attack service
// registered for the exact class of the unit's default machine state, made once per class.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "battle/combat/BaseAttackService.h"
#include "battle/combat/DefaultAttackParameters.h"
#include "battle/kernel/ServiceDelegate.h"
#include "battle/kernel/Services.h"
#include "battle/kernel/TypeKeyedCache.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackMachineState;
class ModifierService;
class Unit;

class AttackService : public virtual IServiceLocation {
public:
    static constexpr std::string_view Melee = "Melee";
    static constexpr std::string_view Range = "Range";

    using ServiceFactory = std::function<std::shared_ptr<BaseAttackService>()>;
    using Table = Utils::OrderedCollections::OrderedDictionary<std::type_index, ServiceFactory>;
    EMBER_SERVICE_DELEGATE(AttackServiceProvider, Table);

    void Initialize(IServiceLocator& locator) override;

    // The attack modifiers in insertion order, then the attack multiplier.
    FixMath::F64 ApplyAttackModifiers(const Unit& source, FixMath::F64 attack) const;
    // An area hit also takes the area multiplier; damage never goes below 0.
    void PerformAttack(DefaultAttackParameters& parameters);

    BaseAttackService& GetAttackService(const Unit& unit);
    const std::shared_ptr<BaseAttackService>& GetAttackService(const AttackMachineState& state);

    const Table& Rows() const { return provider_; }

private:
    std::shared_ptr<ModifierService> modifierService_;
    Table provider_;
    TypeKeyedCache<std::shared_ptr<BaseAttackService>> servicesCache_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackService, "Battle.AttackService")
EMBER_TYPE_NAME(Battle::AttackService::AttackServiceProvider, "Battle.AttackService.AttackServiceProvider")
