#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityAddUnitModifierOnStat".
class AbilityAddUnitModifierOnStatConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityAddUnitModifierOnStat"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityAddUnitModifierOnStatConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityAddUnitModifierOnStatConfig>;
        static const D declaration{
            D::Field<&AbilityAddUnitModifierOnStatConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
