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

    // A set the file gives no list is empty, rather than failing every walk of the rows.
    AvatarSetConfig() { SetAvatars(std::vector<std::string>{}); }
};

}  // namespace Model::Configs
