#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/ColorStructureConfig.h"

namespace Model::Configs {

// A row of the table "clanAvatarColor".
class ClanAvatarColorConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "clanAvatarColor"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The avatar's colour and its outline colour; null when absent.
    const ColorStructureConfig* ColorCode() const { return colorCode_.get(); }
    void SetColorCode(std::unique_ptr<ColorStructureConfig> value) { colorCode_ = std::move(value); }
    const ColorStructureConfig* ColorOutlineCode() const { return colorOutlineCode_.get(); }
    void SetColorOutlineCode(std::unique_ptr<ColorStructureConfig> value) {
        colorOutlineCode_ = std::move(value);
    }

    static const ConfigDeclaration<ClanAvatarColorConfig>& Declaration() {
        using D = ConfigDeclaration<ClanAvatarColorConfig>;
        static const D declaration{
            D::Field<&ClanAvatarColorConfig::key_>("key", "Key"),
            D::Field<&ClanAvatarColorConfig::colorCode_>("colorCode", "ColorCode"),
            D::Field<&ClanAvatarColorConfig::colorOutlineCode_>("colorOutlineCode", "ColorOutlineCode"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::unique_ptr<ColorStructureConfig> colorCode_;
    std::unique_ptr<ColorStructureConfig> colorOutlineCode_;
};

}  // namespace Model::Configs
