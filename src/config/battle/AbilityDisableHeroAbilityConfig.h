#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IBattleFieldAbility.h"

namespace Model::Configs {

// A row of the table "abilityDisableHeroAbility".
class AbilityDisableHeroAbilityConfig : public IConfig, public IBattleFieldAbility {
public:
    std::string_view ConfigName() const override { return "abilityDisableHeroAbility"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityDisableHeroAbilityConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityDisableHeroAbilityConfig>;
        static const D declaration{
            D::Field<&AbilityDisableHeroAbilityConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
