/*
 * Expands EMBER_INTERFACE_MEMBERS into the config declaration of InterfaceConfig.
 */
#include "config/economy/InterfaceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(InterfaceConfig, EMBER_INTERFACE_MEMBERS)

}  // namespace Model::Configs
