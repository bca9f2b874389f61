/*
 * Expands the restriction row's declaration from its header's member list.
 */
#include "config/economy/RestrictionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RestrictionConfig, EMBER_RESTRICTION_MEMBERS)

}  // namespace Model::Configs
