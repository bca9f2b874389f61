#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                             \
    FIELD(int32_t, OpenNumber)                                 \
    FIELD(int32_t, LuckyPointsPrice)                           \
    REF(TroopChestConfig, TroopChestId, TroopChestTable)       \
    REF(ModifierRandomConfig, LuckyModifierId, ModifierRandomTable)

// One step of the lucky chest, in effect from an open count on.
class LuckyChestSequenceConfig : public IConfig {
    EMBER_CONFIG_ROW(LuckyChestSequenceConfig, "luckyChestSequence", EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS)
};

}  // namespace Model::Configs
