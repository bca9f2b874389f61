#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_ROLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                  \
    FIELD(int32_t, Rank)                            \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)

// A clan member role; a higher Rank is a higher role.
class ClanRoleConfig final : public IConfig {
    EMBER_CONFIG_ROW(ClanRoleConfig, "clanRole", EMBER_CLAN_ROLE_MEMBERS)
};

}  // namespace Model::Configs
