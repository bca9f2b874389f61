/*
 * Defines Declaration() for the migration row from its header's member list.
 */
#include "config/battle/CampaignMigrationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CampaignMigrationConfig, EMBER_CAMPAIGN_MIGRATION_MEMBERS)

}  // namespace Model::Configs
