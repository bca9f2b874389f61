#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CARD_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "cardChest".
class CardChestConfig : public IConfig {
    EMBER_CONFIG_ROW(CardChestConfig, "cardChest", EMBER_CARD_CHEST_MEMBERS)
};

}  // namespace Model::Configs
