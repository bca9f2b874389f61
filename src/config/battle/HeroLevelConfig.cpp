/*
 * Answers what a hero level can do and what its upgrade costs, from the heroAbility rows that
 * refer to it and its own columns. EnsureInitialized gathers the results into one Derived value
 * held by derived_, and Abilities, DefaultAbility and HeroUpgradePrice return parts of it.
 * ActiveAbility searches the gathered list and keeps its find apart, in activeAbility_.
 */
#include "config/battle/HeroLevelConfig.h"

#include <utility>

#include "base/Format.h"
// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/HeroAbilityConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IAbility.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroLevelConfig, EMBER_HERO_LEVEL_MEMBERS, D::Children<&Self::Abilities>("Abilities"),
                         D::Children<&Self::ActiveAbility>("ActiveAbility"),
                         D::Children<&Self::DefaultAbility>("DefaultAbility"))

const HeroLevelConfig::Derived& HeroLevelConfig::EnsureInitialized() const {
    return derived_.Get([&] {
    Derived built;
    for (HeroAbilityConfig* row :
         Detail::GatherChildren<HeroAbilityConfig>(*this, "Abilities", &IConfigManager::HeroAbilityTable,
                                                   &HeroAbilityConfig::HeroLevelIdRef)) {
        // Pushed without a null check, so positions match the gathered rows: three rows whose
        // second names no ability give {A, null, C}.
        built.Abilities.push_back(row->AbilityIdRef());
        // Each row overwrites the one before: defaults X and then null leave null, not X.
        built.DefaultAbility = row->DefaultAbilityIdRef();
    }
    built.UpgradePrice = CurrencyPrice{UpgradeCurrencyRef(), UpgradePrice()};
    return built;
    });
}

const std::vector<IAbility*>& HeroLevelConfig::Abilities() const { return EnsureInitialized().Abilities; }

IAbility* HeroLevelConfig::ActiveAbility() const {
    return activeAbility_.Get([&]() -> IAbility* {
        for (IAbility* ability : EnsureInitialized().Abilities) {
            // The data gives every row an ability with a description; skip one that lacks either.
            if (ability == nullptr) continue;
            // The description row is looked up only for this search, so building Derived does not
            // touch it.
            const AbilityInfoConfig* info = ability->AbilityInfoIdRef();
            if (info != nullptr && info->IsActive()) return ability;
        }
        return nullptr;
    });
}

IAbility* HeroLevelConfig::DefaultAbility() const { return EnsureInitialized().DefaultAbility; }

const CurrencyPrice& HeroLevelConfig::HeroUpgradePrice() const { return EnsureInitialized().UpgradePrice; }

std::string HeroLevelConfig::ToString() const { return Ember::Format("Key: {0}", Key()); }

}  // namespace Model::Configs
