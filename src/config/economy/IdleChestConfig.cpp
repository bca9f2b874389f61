/*
 * Expands the idle chest member list; having no REF entries, it needs no further config headers.
 */
#include "config/economy/IdleChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(IdleChestConfig, EMBER_IDLE_CHEST_MEMBERS)

}  // namespace Model::Configs
