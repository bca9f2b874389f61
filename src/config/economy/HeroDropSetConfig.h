#pragma once
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_DROP_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// The heroes one rarity of a hero chest draws from.
class HeroDropSetConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroDropSetConfig, "heroDropSet", EMBER_HERO_DROP_SET_MEMBERS)

    // The "heroDropSetNested" rows whose set is this very row, in file order.
    const std::vector<HeroDropSetNestedConfig*>& Items() const;

private:
    OnceValue<std::vector<HeroDropSetNestedConfig*>> items_;
};

}  // namespace Model::Configs
