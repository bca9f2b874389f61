/*
 * Defines Declaration() for this migration table, separately from CampaignMigrationConfig's.
 */
#include "config/battle/CampaignMigration_180Config.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignMigration_180Config, EMBER_CAMPAIGN_MIGRATION_180_MEMBERS)

}  // namespace Model::Configs
