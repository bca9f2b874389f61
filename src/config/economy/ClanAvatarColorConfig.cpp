/*
 * Declares the clan colour row, adding by member pointer the two colour records that its member
 * list leaves out.
 */
#include "config/economy/ClanAvatarColorConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanAvatarColorConfig, EMBER_CLAN_AVATAR_COLOR_MEMBERS,
                         D::Field<&Self::colorCode_>("colorCode", "ColorCode"),
                         D::Field<&Self::colorOutlineCode_>("colorOutlineCode", "ColorOutlineCode"))

}  // namespace Model::Configs
