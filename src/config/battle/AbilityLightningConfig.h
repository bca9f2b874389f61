#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityLightning".
class AbilityLightningConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityLightning"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityLightningConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityLightningConfig>;
        static const D declaration{
            D::Field<&AbilityLightningConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
