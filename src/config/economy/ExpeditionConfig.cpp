#include "config/economy/ExpeditionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "config/economy/ExpeditionTaskSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ExpeditionConfig, EMBER_EXPEDITION_MEMBERS)

}  // namespace Model::Configs
