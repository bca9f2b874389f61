#include "config/battle/TroopsLevelConfig.h"

#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/TroopsAbilityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

void TroopsLevelConfig::EnsureInitialized() const {
    initialized_.Run([&] {
    std::vector<IAbility*> abilities;
    IAbility* defaultAbility = nullptr;
    if (auto* rows = Detail::RowManager(*this, "Abilities").TroopsAbilityTable()) {
        for (auto&& entry : *rows) {
            TroopsAbilityConfig* row = entry.second;
            if (row == nullptr || row->TroopLevelIdRef() != this) continue;
            if (IAbility* ability = row->AbilityIdRef()) abilities.push_back(ability);
            if (IAbility* ability = row->DefaultAbilityIdRef()) defaultAbility = ability;
        }
    }
    abilities_ = std::move(abilities);
    defaultAbility_ = defaultAbility;
    });
}

const std::vector<IAbility*>& TroopsLevelConfig::Abilities() const {
    EnsureInitialized();
    return abilities_;
}

IAbility* TroopsLevelConfig::DefaultAbility() const {
    EnsureInitialized();
    return defaultAbility_;
}

IAbility* TroopsLevelConfig::ActiveAbility() const {
    return activeAbility_.Get([&]() -> IAbility* {
        EnsureInitialized();
        for (IAbility* ability : abilities_) {
            // An ability without a description row counts as passive.
            const AbilityInfoConfig* info = ability->AbilityInfoIdRef();
            if (info != nullptr && info->IsActive()) return ability;
        }
        return nullptr;
    });
}

EMBER_CONFIG_DECLARATION(TroopsLevelConfig, EMBER_TROOPS_LEVEL_MEMBERS, D::Children<&Self::Abilities>("Abilities"),
                         D::Children<&Self::ActiveAbility>("ActiveAbility"),
                         D::Children<&Self::DefaultAbility>("DefaultAbility"))

}  // namespace Model::Configs
