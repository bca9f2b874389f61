#include "config/economy/LocalNotificationsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LocalNotificationsConfig, EMBER_LOCAL_NOTIFICATIONS_MEMBERS)

}  // namespace Model::Configs
