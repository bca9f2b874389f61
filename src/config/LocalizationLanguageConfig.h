#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One language the player can choose: its name in the language list (Title), its place in
// that list, ascending (Order), the language id, which is its texts file without ".json"
// (LocalizationFolder), the platforms that offer it, such as "android" (AllowedPlatforms),
// and the lower-case device system-language names that pick it by default (DeviceLocals).
#define EMBER_LOCALIZATION_LANGUAGE_MEMBERS(FIELD, REF, IDLIST)            \
    FIELD(std::string, Key, "key")                                         \
    FIELD(std::string, Title, "title")                                     \
    FIELD(int32_t, Order, "order")                                         \
    FIELD(std::string, LocalizationFolder, "localizationFolder")           \
    FIELD(std::vector<std::string>, AllowedPlatforms, "allowedPlatforms") \
    FIELD(std::vector<std::string>, DeviceLocals, "deviceLocals")

// A row of the table "localizationLanguage".
class LocalizationLanguageConfig : public IConfig {
    EMBER_CONFIG_ROW(LocalizationLanguageConfig, "localizationLanguage", EMBER_LOCALIZATION_LANGUAGE_MEMBERS)
};

}  // namespace Model::Configs
