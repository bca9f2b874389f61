#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IUnit.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class HeroLevelConfig;
class HeroTalentConfig;

// A hero: a unique unit the player collects, levels up, dresses in skins and strengthens
// with talents. Its levels and talents are the rows of their tables that name it.
#define EMBER_HERO_MEMBERS(FIELD, REF, IDLIST)                                            \
    FIELD(std::string, Key)                                                               \
    REF(LocalizationConfig, Name, LocalizationTable)                                      \
    REF(RarityConfig, RarityId, RarityTable)                                              \
    FIELD(float, CollisionRadius)                                                         \
    FIELD(int32_t, Order)                                                                 \
    FIELD(int32_t, KillReward)                                                            \
    FIELD(std::optional<std::string>, AttackType)                                         \
    FIELD(std::optional<std::string>, SquadInfoName)                                      \
    FIELD(bool, IsAvailableForArena)                                                      \
    REF(ResourceBundleTemplateConfig, BattleLogicTemplate, ResourceBundleTemplateTable)   \
    REF(HeroSkinConfig, PrimarySkinId, HeroSkinTable)                                     \
    FIELD(bool, IsDisplayed)                                                              \
    REF(FactionConfig, FactionId, FactionTable)                                           \
    FIELD(int32_t, StoppingDistance)                                                      \
    FIELD(int32_t, NavigationPriority)                                                    \
    FIELD(int32_t, NavigationMask)                                                        \
    FIELD(bool, IsEngagementMovement)

class HeroConfig final : public IConfig, public IUnit {
    EMBER_CONFIG_ROW(HeroConfig, "hero", EMBER_HERO_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeroLevelConfig*>;

    // The heroLevel rows of this hero under their Level, in file order. Two rows of one
    // Level fail with the map's duplicate-key error, on this and every later call.
    const LevelStatsMap& LevelStats() const override;
    const LevelsMap& Levels() const;
    // The highest Level of the hero's rows; 0 without any.
    int32_t MaxLevel() const override;
    // The heroTalent rows of this hero, in file order.
    const std::vector<HeroTalentConfig*>& Talents() const;

    // The icon of the primary skin.
    ResourceBundleSpriteConfig* IconRef() const override;
    ::Meta::Army::SquadType SquadType() const override { return ::Meta::Army::SquadType::HERO; }
    bool IsNavigationStatic() const override { return false; }
    RowClass Class() const override { return RowClass::Hero; }

private:
    struct Derived {
        LevelStatsMap LevelStats;
        LevelsMap Levels;
        int32_t MaxLevel = 0;
        std::vector<HeroTalentConfig*> Talents;
    };

    // Builds the levels and talents once; kept only when the whole build succeeds.
    const Derived& EnsureInitialized() const;
    // The levels as rows, for the walk of the declaration.
    std::vector<const HeroLevelConfig*> LevelRows() const;

    OnceValue<Derived> derived_;
};

}  // namespace Model::Configs
