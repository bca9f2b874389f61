/*
 * Describes a tournament event as one row of the table "tournament", mixing plain texts with
 * references into four other tables.
 */
#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// FormationKeyPvE is plain optional text, unlike the references around it: no table is tied to it
// here, so a reader has to handle its absence and look the key up itself.
#define EMBER_TOURNAMENT_MEMBERS(FIELD, REF, IDLIST)                                 \
    FIELD(std::string, Key, "key")                                                   \
    REF(FactionConfig, FactionId, FactionTable)                                      \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)                 \
    REF(ResourceBundleTemplateConfig, HeaderTemplateId, ResourceBundleTemplateTable) \
    FIELD(std::optional<std::string>, FormationKeyPvE)                               \
    REF(IBattleFieldAbility, BattlefieldAbilityPvE, BattleFieldAbilityTable)

// A tournament event: its faction, looks and the PvE battles' enemy and battlefield ability.
class TournamentConfig final : public IConfig {
    EMBER_CONFIG_ROW(TournamentConfig, "tournament", EMBER_TOURNAMENT_MEMBERS)
};

}  // namespace Model::Configs
