#pragma once
// Makes the battlefield ability state of a battle effect row, found by the row's exact class.

#include <functional>
#include <memory>
#include <typeindex>

#include "battle/kernel/Services.h"
#include "battle/setup/BattlefieldAbilityStates.h"
#include "config/battle/IBattleFieldAbility.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattlefieldAbilityStateFactory : public virtual IServiceLocation {
public:
    using Factory = std::function<std::shared_ptr<BattlefieldAbilityState>(const ::Model::Configs::IBattleFieldAbility&)>;

    BattlefieldAbilityStateFactory();

    void Initialize(IServiceLocator& /*locator*/) override {}

    // Fails with ArgumentNullException for a null ability and ArgumentOutOfRangeException for
    // a class without a factory.
    std::shared_ptr<BattlefieldAbilityState> Create(const ::Model::Configs::IBattleFieldAbility* ability) const;
    // The ability is present and its exact class has a factory.
    bool CanCreate(const ::Model::Configs::IBattleFieldAbility* ability) const;

private:
    Utils::OrderedCollections::OrderedDictionary<std::type_index, Factory> factories_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldAbilityStateFactory, "Battle.BattlefieldAbilityStateFactory")
