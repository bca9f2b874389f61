#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "idleChest".
class IdleChestConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "idleChest"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<IdleChestConfig>& Declaration() {
        using D = ConfigDeclaration<IdleChestConfig>;
        static const D declaration{
            D::Field<&IdleChestConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
