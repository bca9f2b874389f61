#include "config/economy/LocalNotificationsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LocalNotificationsConfig, EMBER_LOCAL_NOTIFICATIONS_MEMBERS)

}  // namespace Model::Configs
