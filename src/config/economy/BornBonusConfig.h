#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A bonus a player receives: once at birth, or, with a named reward, once whenever the
// player lacks that reward, which is then recorded.
#define EMBER_BORN_BONUS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                          \
    FIELD(int32_t, Order)                            \
    REF(BonusConfig, BonusId, BonusTable)            \
    REF(NamedRewardConfig, BonusNamedReward, NamedRewardTable)

// A row of the table "bornBonus".
class BornBonusConfig final : public IConfig {
    EMBER_CONFIG_ROW(BornBonusConfig, "bornBonus", EMBER_BORN_BONUS_MEMBERS)
};

}  // namespace Model::Configs
