#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A named group of heroes, which hero collections and selectable-hero offers refer to.
#define EMBER_HERO_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class HeroSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroSetConfig, "heroSet", EMBER_HERO_SET_MEMBERS)

    // The heroes of the heroSetNested rows whose SetId is this Key, compared as text with
    // letter case, in file order; null for a member naming no hero. Built once, an empty
    // result included.
    const std::vector<HeroConfig*>& Heroes() const;

private:
    OnceValue<std::vector<HeroConfig*>> heroes_;
};

}  // namespace Model::Configs
