#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "config/battle/ColorStructureConfig.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CLAN_AVATAR_COLOR_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                          \
    FIELD(int32_t, ServerAvatarColorId)

// A clan flag colour style and the number the clan server stores it under; several rows may
// share a number, and readers take the first in table order.
class ClanAvatarColorConfig : public IConfig {
    EMBER_CONFIG_ROW(ClanAvatarColorConfig, "clanAvatarColor", EMBER_CLAN_AVATAR_COLOR_MEMBERS)

    // The avatar's colour and its outline colour; null when absent. Declared after the list:
    // their getters hand out the record itself, not its owner.
    const ColorStructureConfig* ColorCode() const { return colorCode_.get(); }
    void SetColorCode(std::unique_ptr<ColorStructureConfig> value) { colorCode_ = std::move(value); }
    const ColorStructureConfig* ColorOutlineCode() const { return colorOutlineCode_.get(); }
    void SetColorOutlineCode(std::unique_ptr<ColorStructureConfig> value) {
        colorOutlineCode_ = std::move(value);
    }

private:
    std::unique_ptr<ColorStructureConfig> colorCode_;
    std::unique_ptr<ColorStructureConfig> colorOutlineCode_;
};

}  // namespace Model::Configs
