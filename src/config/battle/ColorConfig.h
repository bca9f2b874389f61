#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/ColorStructureConfig.h"

namespace Model::Configs {

// A named colour that other rows refer to.
class ColorConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "color"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The colour value; null when the row has none (shown as opaque white).
    const ColorStructureConfig* ColorCode() const { return colorCode_.get(); }
    void SetColorCode(std::unique_ptr<ColorStructureConfig> value) { colorCode_ = std::move(value); }

    static const ConfigDeclaration<ColorConfig>& Declaration() {
        using D = ConfigDeclaration<ColorConfig>;
        using C = ColorConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::colorCode_>("colorCode", "ColorCode"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::unique_ptr<ColorStructureConfig> colorCode_;
};

}  // namespace Model::Configs
