/*
 * Finds the levels of a troop by scanning the troopsLevel table for rows that refer back to it.
 * Levels and LevelStats each scan and cache separately. The highest level is a by-product of
 * building Levels, so MaxLevel asks for that map before it reads the field.
 */
#include "config/battle/TroopsConfig.h"

#include "config/LocalizationConfig.h"
#include "config/battle/FactionConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

namespace {

// The troopsLevel rows whose TroopIdRef is this very troop, in file order.
template <typename Visit>
void ForEachLevel(const TroopsConfig& troop, std::string_view member, Visit visit) {
    auto* rows = Detail::RowManager(troop, member).TroopsLevelTable();
    // Without a table there is nothing to visit, so the maps come out empty.
    if (rows == nullptr) return;
    for (auto&& entry : *rows) {
        TroopsLevelConfig* level = entry.second;
        // Matched by row address, not by key text.
        if (level != nullptr && level->TroopIdRef() == &troop) visit(level);
    }
}

}  // namespace

const TroopsConfig::LevelsMap& TroopsConfig::Levels() const {
    // Built aside and stored whole, so a failed build leaves nothing half filled behind.
    return levels_.Get([&] {
    LevelsMap levels;
    int32_t maxLevel = std::numeric_limits<int32_t>::min();
    ForEachLevel(*this, "Levels", [&](TroopsLevelConfig* level) {
        levels.Add(level->Level(), level);
        if (level->Level() > maxLevel) maxLevel = level->Level();
    });
    // Stored only once the scan has finished, so a duplicate level that fails the build leaves the
    // earlier value in place.
    maxLevel_ = maxLevel;
    return levels;
    });
}

const TroopsConfig::LevelStatsMap& TroopsConfig::LevelStats() const {
    return levelStats_.Get([&] {
        LevelStatsMap stats;
        ForEachLevel(*this, "LevelStats", [&](TroopsLevelConfig* level) { stats.Add(level->Level(), level); });
        return stats;
    });
}

int32_t TroopsConfig::MaxLevel() const {
    (void)Levels();
    // Valid only after the Levels call above; rows of levels 1, 5 and 2 give 5.
    return maxLevel_;
}

EMBER_CONFIG_DECLARATION(TroopsConfig, EMBER_TROOPS_MEMBERS, D::Children<&Self::LevelStats>("LevelStats"),
                         D::Children<&Self::Levels>("Levels"))

}  // namespace Model::Configs
