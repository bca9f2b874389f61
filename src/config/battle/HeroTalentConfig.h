#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "math/OrderedDictionary.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class HeroTalentLevelConfig;

// A talent of a hero, unlocked once the hero reaches RequiredLevel.
#define EMBER_HERO_TALENT_MEMBERS(FIELD, REF, IDLIST)                   \
    FIELD(std::string, Key)                                             \
    REF(HeroConfig, HeroId, HeroTable)                                  \
    FIELD(int32_t, RequiredLevel)                                       \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)         \
    REF(LocalizationConfig, Description_Localized, LocalizationTable)   \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)

class HeroTalentConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroTalentConfig, "heroTalent", EMBER_HERO_TALENT_MEMBERS)

    using LevelsMap = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, HeroTalentLevelConfig*>;

    // The heroTalentLevel rows of this talent under their Level; of two rows with one Level
    // the later in file order wins.
    const LevelsMap& Levels() const;

private:
    std::vector<const HeroTalentLevelConfig*> LevelRows() const;

    OnceValue<LevelsMap> levels_;
};

}  // namespace Model::Configs
