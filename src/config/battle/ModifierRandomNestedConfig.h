#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "modifierRandomNested".
class ModifierRandomNestedConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "modifierRandomNested"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<ModifierRandomNestedConfig>& Declaration() {
        using D = ConfigDeclaration<ModifierRandomNestedConfig>;
        static const D declaration{
            D::Field<&ModifierRandomNestedConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
