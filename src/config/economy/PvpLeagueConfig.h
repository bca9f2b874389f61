/*
 * Declares a plain data row that describes an arena league by its titles, their colors and a
 * linked resource.
 */
#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Both titles are optional, so readers must handle an absent text as well as an empty one.
#define EMBER_PVP_LEAGUE_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key, "key")                          \
    FIELD(std::optional<std::string>, Title_Localized)      \
    REF(ColorConfig, TitleColorId, ColorTable)              \
    FIELD(std::optional<std::string>, TitleRewardLocalized) \
    REF(ColorConfig, TitleRewardColorId, ColorTable)        \
    REF(ResourceConfig, ResourceId, ResourceTable)

// An arena league; readers translate its titles themselves.
class PvpLeagueConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpLeagueConfig, "pvpLeague", EMBER_PVP_LEAGUE_MEMBERS)
};

}  // namespace Model::Configs
