#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_REGION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                    \
    FIELD(bool, IsCountry)                            \
    FIELD(std::optional<std::string>, ContryIsoCode)  \
    FIELD(int32_t, Order)                             \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)

// A region or country a clan names as its location; the clan server stores the key.
// ContryIsoCode keeps the data's spelling.
class ClanRegionConfig final : public IConfig {
    EMBER_CONFIG_ROW(ClanRegionConfig, "clanRegion", EMBER_CLAN_REGION_MEMBERS)
};

}  // namespace Model::Configs
