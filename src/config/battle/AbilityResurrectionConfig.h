#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityResurrection".
class AbilityResurrectionConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityResurrection"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityResurrectionConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityResurrectionConfig>;
        static const D declaration{
            D::Field<&AbilityResurrectionConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
