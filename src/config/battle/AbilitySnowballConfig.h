#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilitySnowball".
class AbilitySnowballConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilitySnowball"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilitySnowballConfig>& Declaration() {
        using D = ConfigDeclaration<AbilitySnowballConfig>;
        static const D declaration{
            D::Field<&AbilitySnowballConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
