#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A colour value, always nested in a row: channels 0 to 255.
class ColorStructureConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "colorStructure"; }

    int32_t Red() const { return red_; }
    void SetRed(int32_t value) { red_ = value; }

    int32_t Green() const { return green_; }
    void SetGreen(int32_t value) { green_ = value; }

    int32_t Blue() const { return blue_; }
    void SetBlue(int32_t value) { blue_ = value; }

    // Opacity.
    int32_t Alpha() const { return alpha_; }
    void SetAlpha(int32_t value) { alpha_ = value; }

    static const ConfigDeclaration<ColorStructureConfig>& Declaration() {
        using D = ConfigDeclaration<ColorStructureConfig>;
        using C = ColorStructureConfig;
        static const D declaration{
            D::Field<&C::red_>("red", "Red"),
            D::Field<&C::green_>("green", "Green"),
            D::Field<&C::blue_>("blue", "Blue"),
            D::Field<&C::alpha_>("alpha", "Alpha"),
        };
        return declaration;
    }

private:
    int32_t red_ = 0;
    int32_t green_ = 0;
    int32_t blue_ = 0;
    int32_t alpha_ = 0;
};

}  // namespace Model::Configs
