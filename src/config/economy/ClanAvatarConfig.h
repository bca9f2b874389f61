#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_AVATAR_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                    \
    FIELD(int32_t, ServerAvatarId)                    \
    REF(ResourceBundleSpriteConfig, IconId, ResourceBundleSpriteTable)

// A clan flag symbol and the number the clan server stores it under.
class ClanAvatarConfig final : public IConfig {
    EMBER_CONFIG_ROW(ClanAvatarConfig, "clanAvatar", EMBER_CLAN_AVATAR_MEMBERS)
};

}  // namespace Model::Configs
