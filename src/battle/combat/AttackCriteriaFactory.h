/*
 * Turns an ability row into the criterion that decides when it may fire. The rows of a separate
 * table service map an exact ability type to a creation function, and a lookup runs that function
 * on the row. Initialize has to run before the first lookup, since it fetches the table.
 */
#pragma once
// The trigger criteria of an ability, from the criteria table by the row's exact class (no
// search through its bases).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityType.h"
#include "battle/combat/AbilityTypeNames.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackCriteriaFactory : public virtual IServiceLocation {
public:
    using AttackCriteriaFactoryDelegate =
        std::function<std::shared_ptr<const IAttackCriteria>(const ::Model::Configs::IAbility& ability)>;

    // The table, registered as a service built by its own creation function.
    class Table final : public virtual IService {
    public:
        // Whether a row's function returns a shared object or a new one is its own choice; callers
        // get a pointer to const either way.
        Utils::OrderedCollections::OrderedDictionary<AbilityType, AttackCriteriaFactoryDelegate> Rows;
    };

    // A positive cooldown wins: the shared cooldown criterion; else a trigger number.
    static std::shared_ptr<const IAttackCriteria> CreateTriggerCooldownCriteria(int32_t triggerNumber,
                                                                               FixMath::F64 cooldown,
                                                                               const std::string& key) {
        // Example: cooldown 4 with trigger number 3 gives the cooldown criterion and the 3 is
        // ignored; cooldown 0 with 3 gives a trigger criterion. Zero or negative values in both
        // throw, and the key serves only to name the ability in that message.
        if (cooldown > FixMath::F64::Zero) {
            return CooldownAttackCriteria::Instance();
        }
        if (triggerNumber > 0) {
            // Made anew for each call because it stores its own count, unlike the cooldown
            // criterion, which holds no data.
            return std::make_shared<const TriggerNumberAttackCriteria>(triggerNumber);
        }
        throw Ember::GameDesignException("Special ability '" + key +
                                         "' has invalid trigger number and cooldown. One of them should be positive");
    }

    void Initialize(IServiceLocator& locator) override { table_ = locator.GetInstance<Table>(); }

    std::shared_ptr<const IAttackCriteria> GetCriteria(const ::Model::Configs::IAbility* ability) const {
        if (ability == nullptr) {
            throw Ember::ArgumentNullException("ability");
        }
        const AbilityType type = AbilityType::OfRow(*ability);
        // Tested before the lookup so that an unregistered type is reported by its ability type
        // name.
        if (!table_->Rows.ContainsKey(type)) {
            throw Ember::ArgumentOutOfRangeException(
                "ability", Ember::Format("Unknown attack criteria for {0}", AbilityTypeName(*ability)));
        }
        return table_->Rows.Item(type)(*ability);
    }

private:
    std::shared_ptr<Table> table_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackCriteriaFactory, "Battle.AttackCriteriaFactory")
EMBER_TYPE_NAME(Battle::AttackCriteriaFactory::Table, "Battle.AttackCriteriaFactory.Table")
