/*
 * Maps a talent's level numbers to its heroTalentLevel rows. Levels gathers the rows that refer to
 * this talent and keeps the map in levels_; LevelRows flattens that map for the child walk of the
 * declaration.
 */
#include "config/battle/HeroTalentConfig.h"

#include <utility>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroTalentConfig, EMBER_HERO_TALENT_MEMBERS, D::Children<&Self::LevelRows>("Levels"))

const HeroTalentConfig::LevelsMap& HeroTalentConfig::Levels() const {
    return levels_.Get([&] {
    LevelsMap levels;
    for (HeroTalentLevelConfig* level :
         Detail::GatherChildren<HeroTalentLevelConfig>(*this, "Levels", &IConfigManager::HeroTalentLevelTable,
                                                       &HeroTalentLevelConfig::HeroTalentIdRef)) {
        // Rows with Level 1, 2 and 2 leave two entries, the second holding the third row.
        levels.SetItem(level->Level(), level);
    }
    return levels;
    });
}

// Goes through the map, so a row replaced there is not walked as a child either.
std::vector<const HeroTalentLevelConfig*> HeroTalentConfig::LevelRows() const {
    std::vector<const HeroTalentLevelConfig*> rows;
    for (auto&& entry : Levels()) rows.push_back(entry.second);
    return rows;
}

}  // namespace Model::Configs
