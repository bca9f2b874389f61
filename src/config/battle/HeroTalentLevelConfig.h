#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One level of a hero talent: its price and the ability it adds to the hero's unit.
#define EMBER_HERO_TALENT_LEVEL_MEMBERS(FIELD, REF, IDLIST)   \
    FIELD(std::string, Key)                                  \
    REF(HeroTalentConfig, HeroTalentId, HeroTalentTable)     \
    FIELD(int32_t, Level)                                    \
    FIELD(int32_t, UpgradePrice)                             \
    REF(CurrencyConfig, UpgradeCurrency, CurrencyTable)      \
    REF(IAbility, AbilityId, AbilityTable)

class HeroTalentLevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroTalentLevelConfig, "heroTalentLevel", EMBER_HERO_TALENT_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
