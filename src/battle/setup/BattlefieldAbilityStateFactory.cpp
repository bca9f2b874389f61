/*
 * Builds battlefield ability states through a table from a row's runtime class to a lambda. The
 * constructor fills the table and nothing changes it later, so Create and CanCreate agree for any
 * row. A class derived from a registered one is not found.
 */
#include "battle/setup/BattlefieldAbilityStateFactory.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityTypeNames.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityDisableHeroAbilityConfig.h"

namespace Battle {

using ::Model::Configs::AbilityAddUnitModifierConfig;
using ::Model::Configs::AbilityDisableHeroAbilityConfig;
using ::Model::Configs::IBattleFieldAbility;

namespace {

// Serves the error message only. A row that is not an IAbility either gets the interface's name.
std::string TypeNameOf(const IBattleFieldAbility& ability) {
    if (dynamic_cast<const AbilityDisableHeroAbilityConfig*>(&ability) != nullptr) {
        return "Model.Configs.AbilityDisableHeroAbilityConfig";
    }
    if (const auto* row = dynamic_cast<const ::Model::Configs::IAbility*>(&ability)) {
        return std::string(AbilityTypeName(*row));
    }
    return "Model.Configs.IBattleFieldAbility";
}

}  // namespace

BattlefieldAbilityStateFactory::BattlefieldAbilityStateFactory() {
    // The cast is valid because Create picks the lambda by typeid, so it receives only this exact
    // class.
    factories_.Add(typeid(AbilityAddUnitModifierConfig), [](const IBattleFieldAbility& ability) {
        return std::make_shared<BattlefieldAddUnitModifierState>(
            static_cast<const AbilityAddUnitModifierConfig&>(ability));
    });
    // This state keeps the row's address, so the row must outlive it.
    factories_.Add(typeid(AbilityDisableHeroAbilityConfig), [](const IBattleFieldAbility& ability) {
        return std::make_shared<BattlefieldDisableHeroAbilityState>(
            &static_cast<const AbilityDisableHeroAbilityConfig&>(ability));
    });
}

std::shared_ptr<BattlefieldAbilityState> BattlefieldAbilityStateFactory::Create(const IBattleFieldAbility* ability) const {
    if (ability == nullptr) {
        throw Ember::ArgumentNullException("ability");
    }
    // Dereferenced, so that typeid gives the row's dynamic class and not the pointer's type.
    const std::type_index type = typeid(*ability);
    if (!factories_.ContainsKey(type)) {
        throw Ember::ArgumentOutOfRangeException(
            "ability",
            Ember::Format("Ability config '{0}' does not have battlefield ability implementation", TypeNameOf(*ability)));
    }
    return factories_.Item(type)(*ability);
}

bool BattlefieldAbilityStateFactory::CanCreate(const IBattleFieldAbility* ability) const {
    // Null is tested first, since typeid on a dereferenced null pointer throws.
    return ability != nullptr && factories_.ContainsKey(typeid(*ability));
}

}  // namespace Battle
