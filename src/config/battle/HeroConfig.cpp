/*
 * Derives a hero's levels, top level and talents from the rows that refer to it. The four getters
 * share one lazily built result, so the first of them to be called pays for the whole build, and a
 * duplicate level makes Talents fail as well. The icon is resolved apart from that, through the
 * primary skin.
 */
#include "config/battle/HeroConfig.h"

#include <utility>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/FactionConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroConfig, EMBER_HERO_MEMBERS, D::Children<&Self::LevelStats>("LevelStats"),
                         D::Children<&Self::LevelRows>("Levels"), D::Children<&Self::MaxLevel>("MaxLevel"),
                         D::Unwalked<&Self::Talents>("Talents"), D::Children<&Self::IconRef>("IconRef"))

const HeroConfig::Derived& HeroConfig::EnsureInitialized() const {
    return derived_.Get([&] {
    // Filled as a local and returned whole, so a failing Add leaves no half-built maps behind.
    Derived built;
    for (HeroLevelConfig* level :
         Detail::GatherChildren<HeroLevelConfig>(*this, "Levels", &IConfigManager::HeroLevelTable,
                                                 &HeroLevelConfig::HeroIdRef)) {
        // Both maps hold the same rows under the same keys, one typed for the unit interface and
        // one as hero levels.
        built.LevelStats.Add(level->Level(), level);
        built.Levels.Add(level->Level(), level);
        // File order need not ascend: levels 1, 5, 2 give 5, which is the highest level and not
        // the row count.
        if (level->Level() > built.MaxLevel) built.MaxLevel = level->Level();
    }
    built.Talents = Detail::GatherChildren<HeroTalentConfig>(*this, "Talents", &IConfigManager::HeroTalentTable,
                                                             &HeroTalentConfig::HeroIdRef);
    return built;
    });
}

const IUnit::LevelStatsMap& HeroConfig::LevelStats() const { return EnsureInitialized().LevelStats; }

const HeroConfig::LevelsMap& HeroConfig::Levels() const { return EnsureInitialized().Levels; }

int32_t HeroConfig::MaxLevel() const { return EnsureInitialized().MaxLevel; }

const std::vector<HeroTalentConfig*>& HeroConfig::Talents() const { return EnsureInitialized().Talents; }

ResourceBundleSpriteConfig* HeroConfig::IconRef() const {
    HeroSkinConfig* skin = PrimarySkinIdRef();
    // A hero without a primary skin has no icon, so callers must accept null.
    return skin == nullptr ? nullptr : skin->IconRef();
}

std::vector<const HeroLevelConfig*> HeroConfig::LevelRows() const {
    std::vector<const HeroLevelConfig*> rows;
    for (auto&& entry : Levels()) rows.push_back(entry.second);
    return rows;
}

}  // namespace Model::Configs
