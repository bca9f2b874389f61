#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "luckyChestSequence".
class LuckyChestSequenceConfig : public IConfig {
    EMBER_CONFIG_ROW(LuckyChestSequenceConfig, "luckyChestSequence", EMBER_LUCKY_CHEST_SEQUENCE_MEMBERS)
};

}  // namespace Model::Configs
