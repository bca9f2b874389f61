#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IUnit.h"

namespace Model::Configs {

// A row of the table "troops".
class TroopsConfig : public IConfig, public IUnit {
public:
    std::string_view ConfigName() const override { return "troops"; }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<TroopsConfig>& Declaration() {
        using D = ConfigDeclaration<TroopsConfig>;
        static const D declaration{
            D::Field<&TroopsConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
