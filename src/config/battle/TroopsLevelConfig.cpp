/*
 * Works out which abilities a troop level has, its default attack and its active ability from the
 * troopsAbility rows that refer to it. The list and the default can be filled by the level's own
 * scan on first read, or for many levels at once by ListAbilitiesOfAll. Both run under
 * initialized_, so the one that completes first settles the level. ActiveAbility is derived from
 * the list and cached separately.
 */
#include "config/battle/TroopsLevelConfig.h"

#include <unordered_map>

#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/TroopsAbilityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

void TroopsLevelConfig::EnsureInitialized() const {
    initialized_.Run([&] {
    // Collected in locals and stored at the end, so a reference read that throws leaves the fields
    // as they were.
    std::vector<IAbility*> abilities;
    IAbility* defaultAbility = nullptr;
    if (auto* rows = Detail::RowManager(*this, "Abilities").TroopsAbilityTable()) {
        for (auto&& entry : *rows) {
            TroopsAbilityConfig* row = entry.second;
            if (row == nullptr || row->TroopLevelIdRef() != this) continue;
            if (IAbility* ability = row->AbilityIdRef()) abilities.push_back(ability);
            // The last row that has a default wins: defaults A, none, B in row order give B.
            if (IAbility* ability = row->DefaultAbilityIdRef()) defaultAbility = ability;
        }
    }
    abilities_ = std::move(abilities);
    defaultAbility_ = defaultAbility;
    });
}

// Replaces one scan per level with a single scan for all: 200 levels and 600 rows take 600 row
// visits instead of 120,000. It helps only levels that have not been read yet.
void TroopsLevelConfig::ListAbilitiesOfAll(IConfigManager& manager) {
    struct Listed {
        std::vector<IAbility*> Abilities;
        IAbility* Default = nullptr;
    };
    // Kept aside until the whole scan has succeeded, so a failure halfway settles no level with a
    // partial list.
    std::unordered_map<const TroopsLevelConfig*, Listed> byLevel;
    ConfigTable<TroopsLevelConfig>* levels = nullptr;
    try {
        levels = manager.TroopsLevelTable();
        auto* rows = manager.TroopsAbilityTable();
        if (levels == nullptr || rows == nullptr) return;
        // The reads each level's own pass makes, in the same row order.
        for (auto&& entry : *rows) {
            TroopsAbilityConfig* row = entry.second;
            if (row == nullptr) continue;
            const TroopsLevelConfig* level = row->TroopLevelIdRef();
            if (level == nullptr) continue;
            Listed& listed = byLevel[level];
            if (IAbility* ability = row->AbilityIdRef()) listed.Abilities.push_back(ability);
            if (IAbility* ability = row->DefaultAbilityIdRef()) listed.Default = ability;
        }
    } catch (...) {
        // The level rows' own reads meet the same failure where they did before.
        return;
    }
    for (auto&& entry : *levels) {
        const TroopsLevelConfig* level = entry.second;
        // A level belonging to another manager is left to its own scan.
        if (level == nullptr || level->ConfigManager() != &manager) continue;
        level->initialized_.Run([&] {
            // A level that no row names is settled as well, with its fields left untouched, so its
            // first read does not scan the table.
            if (auto it = byLevel.find(level); it != byLevel.end()) {
                level->abilities_ = std::move(it->second.Abilities);
                level->defaultAbility_ = it->second.Default;
            }
        });
    }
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
        // Entries need no null check, since both ways of filling the list add only non-null
        // abilities.
        for (IAbility* ability : abilities_) {
            // An ability without a description row counts as passive.
            const AbilityInfoConfig* info = ability->AbilityInfoIdRef();
            // The first active ability in row order is taken: for passive, active, active it is
            // the second.
            if (info != nullptr && info->IsActive()) return ability;
        }
        // Null is a regular result, for a level with no abilities or only passive ones.
        return nullptr;
    });
}

EMBER_CONFIG_DECLARATION(TroopsLevelConfig, EMBER_TROOPS_LEVEL_MEMBERS, D::Children<&Self::Abilities>("Abilities"),
                         D::Children<&Self::ActiveAbility>("ActiveAbility"),
                         D::Children<&Self::DefaultAbility>("DefaultAbility"))

}  // namespace Model::Configs
