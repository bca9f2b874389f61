#pragma once
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_AVATAR_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                          \
    IDLIST(AvatarConfig, Avatars, AvatarTable, "avatars")

// The avatars bots draw theirs from; AvatarsList keeps repeats, drops empty and unknown ids.
class AvatarSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(AvatarSetConfig, "avatarSet", EMBER_AVATAR_SET_MEMBERS)
};

}  // namespace Model::Configs
