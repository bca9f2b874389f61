#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A float range; no table of its own.
class MinMaxFloatConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "minMaxFloat"; }

    float Min() const { return min_; }
    void SetMin(float value) { min_ = value; }

    float Max() const { return max_; }
    void SetMax(float value) { max_ = value; }

    static const ConfigDeclaration<MinMaxFloatConfig>& Declaration() {
        using D = ConfigDeclaration<MinMaxFloatConfig>;
        using C = MinMaxFloatConfig;
        static const D declaration{
            D::Field<&C::min_>("min", "Min"),
            D::Field<&C::max_>("max", "Max"),
        };
        return declaration;
    }

private:
    float min_ = 0.0f;
    float max_ = 0.0f;
};

}  // namespace Model::Configs
