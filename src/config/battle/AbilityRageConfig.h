#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityRage".
class AbilityRageConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityRage"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityRageConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityRageConfig>;
        static const D declaration{
            D::Field<&AbilityRageConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
