#pragma once
// What the wiring tables' sources share: a row's key, the shared stateless criteria, and the
// later rows of the two longest tables, which compile apart from their first ones.

#include <memory>
#include <string_view>

#include "battle/combat/AbilityType.h"
#include "battle/combat/AttackCriteria.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/kernel/Services.h"

namespace Battle::AbilityWiringRows {

template <class T>
AbilityType Key(std::string_view name) {
    return AbilityType::Of<T>(name);
}

using Criteria = std::shared_ptr<const IAttackCriteria>;

template <class T>
Criteria Shared() {
    return StaticStatelessCriteria<T>::Instance();
}

// Appends the rows that follow the first ones, in their fixed order.
void AddLaterMachineStates(AttackMachineStateFactory::Table& table, IServiceLocator& locator);
void AddLaterSpecialAbilityServices(SpecialAttackStateUpdater::Table& table, IServiceLocator& locator);

}  // namespace Battle::AbilityWiringRows
