/*
 * Declares a plain data row that ties ranges of power, points and hero level to a match number and
 * a formation set.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The bounds come in Min and Max pairs, so a change to one usually concerns its partner; whether
// the ends count is up to the reader.
#define EMBER_PVP_MATCHES_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                    \
    FIELD(int32_t, MatchNumber)                       \
    FIELD(int32_t, MinPower)                          \
    FIELD(int32_t, MaxPower)                          \
    FIELD(int32_t, MinPoints)                         \
    FIELD(int32_t, MaxPoints)                         \
    FIELD(int32_t, MinHeroLevel)                      \
    FIELD(int32_t, MaxHeroLevel)                      \
    REF(FormationSetConfig, FormationSetId, FormationSetTable)

// A matchmaking band by match number.
class PvpMatchesConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpMatchesConfig, "pvpMatches", EMBER_PVP_MATCHES_MEMBERS)
};

}  // namespace Model::Configs
