#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CARD_CHEST_SEQUENCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                            \
    FIELD(int32_t, OpenNumber)                                \
    REF(CardChestConfig, CardChestId, CardChestTable)         \
    REF(TroopChestConfig, TroopChestId, TroopChestTable)      \
    FIELD(int32_t, PriceSoft)

// One price step of a card chest, in effect from a purchase count on.
class CardChestSequenceConfig : public IConfig {
    EMBER_CONFIG_ROW(CardChestSequenceConfig, "cardChestSequence", EMBER_CARD_CHEST_SEQUENCE_MEMBERS)
};

}  // namespace Model::Configs
