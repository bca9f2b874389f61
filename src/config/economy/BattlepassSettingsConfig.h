#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "battlepassSettings".
class BattlepassSettingsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "battlepassSettings"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BattlepassSettingsConfig>& Declaration() {
        using D = ConfigDeclaration<BattlepassSettingsConfig>;
        static const D declaration{
            D::Field<&BattlepassSettingsConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
