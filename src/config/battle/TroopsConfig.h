#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnit.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class TroopsLevelConfig;

// A troop kind: squads of ordinary units the player collects as cards and levels up.
#define EMBER_TROOPS_MEMBERS(FIELD, REF, IDLIST)                                   \
    FIELD(std::string, Key)                                                        \
    FIELD(std::optional<std::string>, SquadInfoName)                               \
    REF(LocalizationConfig, Name, LocalizationTable)                               \
    REF(LocalizationConfig, Description, LocalizationTable)                        \
    FIELD(float, CollisionRadius)                                                  \
    REF(RarityConfig, RarityId, RarityTable)                                       \
    FIELD(int32_t, Order)                                                          \
    FIELD(int32_t, KillReward)                                                     \
    FIELD(std::optional<std::string>, AttackType)                                  \
    REF(TroopsConfig, LinkedTroopsId, TroopsTable)                                 \
    FIELD(bool, IsDisplayed)                                                       \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)               \
    REF(ResourceBundleTemplateConfig, PlayerTemplate, ResourceBundleTemplateTable) \
    REF(ResourceBundleTemplateConfig, EnemyTemplate, ResourceBundleTemplateTable)  \
    REF(FactionConfig, FactionId, FactionTable)                                    \
    FIELD(int32_t, StoppingDistance)                                               \
    FIELD(int32_t, NavigationPriority)                                             \
    FIELD(int32_t, NavigationMask)                                                 \
    FIELD(bool, IsEngagementMovement)

class TroopsConfig final : public IConfig, public IUnit {
    EMBER_CONFIG_ROW(TroopsConfig, "troops", EMBER_TROOPS_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, TroopsLevelConfig*>;

    // The troopsLevel rows of this troop by Level, each map from its own scan; a level given
    // twice fails the build, on this and every later call.
    const LevelsMap& Levels() const;
    const LevelStatsMap& LevelStats() const override;
    // The highest level once Levels is built; the smallest int without levels.
    int32_t MaxLevel() const override;

    ::Meta::Army::SquadType SquadType() const override { return ::Meta::Army::SquadType::TROOP; }
    bool IsNavigationStatic() const override { return false; }

private:
    OnceValue<LevelsMap> levels_;
    OnceValue<LevelStatsMap> levelStats_;
    mutable int32_t maxLevel_ = std::numeric_limits<int32_t>::min();
};

}  // namespace Model::Configs
