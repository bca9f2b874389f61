/*
 * Expands the resource row's declaration from the member list in its header.
 */
#include "config/economy/ResourceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ResourceConfig, EMBER_RESOURCE_MEMBERS)

}  // namespace Model::Configs
