/*
 * Builds the ability lists of one boss level by a single scan of the bossAbility table. The three
 * getters run the same guarded build before they return a member, so whichever is called first
 * fills both lists and the placeholder for the others.
 */
#include "config/battle/BossLevelConfig.h"

#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

void BossLevelConfig::EnsureInitialized() const {
    initialized_.Run([&] {
    std::vector<IAbility*> abilities;
    std::vector<BossAbilityConfig*> bossAbilities;
    // Without a table both lists stay empty, but the placeholder below is still made.
    if (auto* rows = Detail::RowManager(*this, "Abilities").BossAbilityTable()) {
        for (auto&& entry : *rows) {
            BossAbilityConfig* row = entry.second;
            if (row == nullptr || row->BossLevelIdRef() != this) continue;
            // A row whose ability does not resolve is left out of both lists, so index i in one
            // always belongs to index i in the other.
            if (IAbility* ability = row->AbilityIdRef()) {
                abilities.push_back(ability);
                bossAbilities.push_back(row);
            }
        }
    }
    abilities_ = std::move(abilities);
    bossAbilities_ = std::move(bossAbilities);
    if (!defaultAbility_) defaultAbility_ = std::make_unique<AbilityFakeConfig>();
    });
}

const std::vector<IAbility*>& BossLevelConfig::Abilities() const {
    EnsureInitialized();
    return abilities_;
}

const std::vector<BossAbilityConfig*>& BossLevelConfig::BossAbilities() const {
    EnsureInitialized();
    return bossAbilities_;
}

IAbility* BossLevelConfig::DefaultAbility() const {
    EnsureInitialized();
    return defaultAbility_.get();
}

EMBER_CONFIG_DECLARATION(BossLevelConfig, EMBER_BOSS_LEVEL_MEMBERS, D::Children<&Self::Abilities>("Abilities"),
                         D::Children<&Self::BossAbilities>("BossAbilities"),
                         D::Children<&Self::DefaultAbility>("DefaultAbility"))

}  // namespace Model::Configs
