#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/IBattleFieldAbility.h"

namespace Model::Configs {

// A row of the table "abilityAddUnitModifier".
class AbilityAddUnitModifierConfig : public IConfig, public IAbility, public IBattleFieldAbility {
public:
    std::string_view ConfigName() const override { return "abilityAddUnitModifier"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityAddUnitModifierConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityAddUnitModifierConfig>;
        static const D declaration{
            D::Field<&AbilityAddUnitModifierConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
