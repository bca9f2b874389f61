#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// A row of the table "abilityAddKillerModifier".
class AbilityAddKillerModifierConfig : public IConfig, public IAbility {
public:
    std::string_view ConfigName() const override { return "abilityAddKillerModifier"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AbilityAddKillerModifierConfig>& Declaration() {
        using D = ConfigDeclaration<AbilityAddKillerModifierConfig>;
        static const D declaration{
            D::Field<&AbilityAddKillerModifierConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
