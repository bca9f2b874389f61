#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A tower type, named by the level maps and the tower level rows.
class BsTowerIdConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bsTowerId"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BsTowerIdConfig>& Declaration() {
        using D = ConfigDeclaration<BsTowerIdConfig>;
        using C = BsTowerIdConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
