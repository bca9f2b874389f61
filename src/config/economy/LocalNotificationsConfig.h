#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LOCAL_NOTIFICATIONS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "localNotifications".
class LocalNotificationsConfig : public IConfig {
    EMBER_CONFIG_ROW(LocalNotificationsConfig, "localNotifications", EMBER_LOCAL_NOTIFICATIONS_MEMBERS)
};

}  // namespace Model::Configs
