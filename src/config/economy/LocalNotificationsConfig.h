#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One local notification: its texts as localisation rows, its icon and accent colour.
#define EMBER_LOCAL_NOTIFICATIONS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                   \
    REF(LocalizationConfig, Title, LocalizationTable)         \
    REF(LocalizationConfig, Text, LocalizationTable)          \
    FIELD(std::optional<std::string>, IconName)               \
    REF(ColorConfig, ColorId, ColorTable)                     \
    FIELD(std::optional<std::string>, BigPictureName)

// A row of the table "localNotifications".
class LocalNotificationsConfig final : public IConfig {
    EMBER_CONFIG_ROW(LocalNotificationsConfig, "localNotifications", EMBER_LOCAL_NOTIFICATIONS_MEMBERS)
};

}  // namespace Model::Configs
