/*
 * Declares a row with the same five members as CampaignMigrationConfig but its own table name, and
 * gives both classes the ICampaignMigration base.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/ICampaignMigration.h"

namespace Model::Configs {

// Each name here is also the member's JSON name, so renaming an entry changes the name its
// declaration uses.
#define EMBER_CAMPAIGN_MIGRATION_180_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                      \
    FIELD(int32_t, OldLevelFromIn)                               \
    FIELD(int32_t, OldLevelToIn)                                 \
    FIELD(int32_t, NewLevelFromIn)                               \
    FIELD(int32_t, NewLevelToIn)

// A second migration table of the same form; only the prewarm reads it.
class CampaignMigration_180Config final : public IConfig, public ICampaignMigration {
    EMBER_CONFIG_ROW(CampaignMigration_180Config, "campaignMigration_180",
                     EMBER_CAMPAIGN_MIGRATION_180_MEMBERS)
};

}  // namespace Model::Configs
