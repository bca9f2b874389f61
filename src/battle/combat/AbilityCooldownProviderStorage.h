#pragma once
// The cooldown duration of an ability, in seconds of battle time, from the cooldown table by
// the row's exact class.

#include <functional>
#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityType.h"
#include "battle/combat/AbilityTypeNames.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityCooldownProviderStorage : public virtual IServiceLocation {
public:
    using AbilityCooldownProvider = std::function<FixMath::F64(const ::Model::Configs::IAbility& ability)>;

    // The table, registered as a service built by its own creation function.
    class Table final : public virtual IService {
    public:
        Utils::OrderedCollections::OrderedDictionary<AbilityType, AbilityCooldownProvider> Rows;
    };

    void Initialize(IServiceLocator& locator) override { table_ = locator.GetInstance<Table>(); }

    FixMath::F64 GetAbilityCooldown(const ::Model::Configs::IAbility* ability) const {
        if (ability == nullptr) {
            throw Ember::ArgumentNullException("ability");
        }
        const AbilityType type = AbilityType::OfRow(*ability);
        if (!table_->Rows.ContainsKey(type)) {
            throw Ember::ArgumentOutOfRangeException(
                "ability", Ember::Format("Unknown cooldown provider for {0}", AbilityTypeName(*ability)));
        }
        return table_->Rows.Item(type)(*ability);
    }

private:
    std::shared_ptr<Table> table_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AbilityCooldownProviderStorage, "Battle.AbilityCooldownProviderStorage")
EMBER_TYPE_NAME(Battle::AbilityCooldownProviderStorage::Table, "Battle.AbilityCooldownProviderStorage.Table")
