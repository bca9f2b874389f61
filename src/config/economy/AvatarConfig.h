#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_AVATAR_MEMBERS(FIELD, REF, IDLIST)                                 \
    FIELD(std::string, Key)                                                      \
    REF(ResourceConfig, ResourceId, ResourceTable)                               \
    REF(ResourceBundleSpriteConfig, ResourceBundleId, ResourceBundleSpriteTable) \
    REF(IUnit, RequiredUnitId, UnitTable)

// A profile avatar; Key is what profiles save. Without a RequiredUnitId unit every player has it.
class AvatarConfig final : public IConfig {
    EMBER_CONFIG_ROW(AvatarConfig, "avatar", EMBER_AVATAR_MEMBERS)
};

}  // namespace Model::Configs
