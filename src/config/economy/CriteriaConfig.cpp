#include "config/economy/CriteriaConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CriteriaConfig, EMBER_CRITERIA_MEMBERS)

}  // namespace Model::Configs
