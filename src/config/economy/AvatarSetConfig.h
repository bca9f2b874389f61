#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_AVATAR_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "avatarSet".
class AvatarSetConfig : public IConfig {
    EMBER_CONFIG_ROW(AvatarSetConfig, "avatarSet", EMBER_AVATAR_SET_MEMBERS)
};

}  // namespace Model::Configs
