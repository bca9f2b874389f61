/*
 * Declares the heroSkin row, whose columns are listed once in EMBER_HERO_SKIN_MEMBERS and handed
 * both to the row macro in the class and to the declaration macro in the .cpp. A column added to
 * the list therefore reaches both. A REF to a new type also needs that type's header in the .cpp,
 * where it must be complete.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A look of a hero: its battle, showcase and card-draw models, icon and lobby backdrop.
#define EMBER_HERO_SKIN_MEMBERS(FIELD, REF, IDLIST)                                     \
    FIELD(std::string, Key)                                                             \
    REF(HeroConfig, HeroId, HeroTable)                                                  \
    FIELD(int32_t, Order)                                                               \
    REF(ResourceBundleTemplateConfig, BattleTemplate, ResourceBundleTemplateTable)      \
    REF(ResourceBundleTemplateConfig, ShowcaseTemplate, ResourceBundleTemplateTable)    \
    REF(ResourceBundleTemplateConfig, GachaTemplate, ResourceBundleTemplateTable)       \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)                    \
    REF(LobbyBackgroundConfig, LobbyBackgroundId, LobbyBackgroundTable)

class HeroSkinConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeroSkinConfig, "heroSkin", EMBER_HERO_SKIN_MEMBERS)
};

}  // namespace Model::Configs
