#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_CONSTANTS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, MaxMembersCount)                      \
    FIELD(int32_t, NameMinCharacters)                    \
    FIELD(int32_t, NameMaxCharacters)                    \
    FIELD(int32_t, DescriptionMinCharacters)             \
    FIELD(int32_t, DescriptionMaxCharacters)             \
    FIELD(int32_t, ChatMinMessageLength)                 \
    FIELD(int32_t, ChatMaxMessageLength)                 \
    REF(CurrencyConfig, CreateCurrencyId, CurrencyTable) \
    FIELD(int32_t, CreateCurrencyAmount)                 \
    REF(CurrencyConfig, EditCurrencyId, CurrencyTable)   \
    FIELD(int32_t, EditCurrencyAmount)

// The one row of the table "clanConstants": clan limits and the prices of creating and
// editing a clan.
class ClanConstantsConfig final : public IConfig {
    EMBER_CONFIG_ROW(ClanConstantsConfig, "clanConstants", EMBER_CLAN_CONSTANTS_MEMBERS)
};

}  // namespace Model::Configs
