#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_AVATAR_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "avatar".
class AvatarConfig : public IConfig {
    EMBER_CONFIG_ROW(AvatarConfig, "avatar", EMBER_AVATAR_MEMBERS)
};

}  // namespace Model::Configs
