#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CARD_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                   \
    FIELD(int32_t, Stars)                            \
    REF(ResourceConfig, ResourceId, ResourceTable)

// A card chest on sale: its star grade, its art and its price steps.
class CardChestConfig : public IConfig {
    EMBER_CONFIG_ROW(CardChestConfig, "cardChest", EMBER_CARD_CHEST_MEMBERS)

    // The "cardChestSequence" rows of this very chest by descending OpenNumber; rows with
    // equal numbers keep their file order. The current step is the first one the purchase
    // count has reached.
    const std::vector<CardChestSequenceConfig*>& SequenceDesc() const;

private:
    OnceValue<std::vector<CardChestSequenceConfig*>> sequenceDesc_;
};

}  // namespace Model::Configs
