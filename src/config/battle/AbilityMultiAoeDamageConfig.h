#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityMultiAoeDamage".
class AbilityMultiAoeDamageConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityMultiAoeDamage"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityMultiAoeDamageConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityMultiAoeDamageConfig>;
        static const D declaration{
            D::Field<&AbilityMultiAoeDamageConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
