#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A missions difficulty; the mode looks up "normal" and "hard".
class HeadHunt2ModeConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHunt2Mode"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Stored only.
    int32_t Order() const { return order_; }
    void SetOrder(int32_t value) { order_ = value; }

    static const ConfigDeclaration<HeadHunt2ModeConfig>& Declaration() {
        using D = ConfigDeclaration<HeadHunt2ModeConfig>;
        using C = HeadHunt2ModeConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::order_>("order", "Order"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t order_ = 0;
};

}  // namespace Model::Configs
