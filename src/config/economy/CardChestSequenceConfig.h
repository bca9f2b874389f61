#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CARD_CHEST_SEQUENCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "cardChestSequence".
class CardChestSequenceConfig : public IConfig {
    EMBER_CONFIG_ROW(CardChestSequenceConfig, "cardChestSequence", EMBER_CARD_CHEST_SEQUENCE_MEMBERS)
};

}  // namespace Model::Configs
