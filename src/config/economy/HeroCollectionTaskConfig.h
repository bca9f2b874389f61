#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_COLLECTION_TASK_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key)                                          \
    REF(LocalizationConfig, Description, LocalizationTable)          \
    REF(HeroCollectionConfig, HeroCollectionId, HeroCollectionTable) \
    FIELD(int32_t, TargetLevel)                                      \
    REF(CurrencyConfig, RewardCurrencyId, CurrencyTable)             \
    FIELD(int32_t, RewardAmount)                                     \
    FIELD(float, DamageBonus)                                        \
    FIELD(float, HealthBonus)

// A row of the table "heroCollectionTask": one levelling task of a hero collection, done
// when every hero of the collection has reached TargetLevel. The bonuses are percent and
// reach the battle only through their fixed-point views.
class HeroCollectionTaskConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroCollectionTaskConfig, "heroCollectionTask", EMBER_HERO_COLLECTION_TASK_MEMBERS)
};

}  // namespace Model::Configs
