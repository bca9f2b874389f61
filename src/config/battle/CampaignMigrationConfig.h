#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/ICampaignMigration.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_MIGRATION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                  \
    FIELD(int32_t, OldLevelFromIn)                           \
    FIELD(int32_t, OldLevelToIn)                             \
    FIELD(int32_t, NewLevelFromIn)                           \
    FIELD(int32_t, NewLevelToIn)

// Maps a range of old campaign levels onto a range of new ones.
class CampaignMigrationConfig final : public IConfig, public ICampaignMigration {
    EMBER_CONFIG_ROW(CampaignMigrationConfig, "campaignMigration", EMBER_CAMPAIGN_MIGRATION_MEMBERS)
};

}  // namespace Model::Configs
