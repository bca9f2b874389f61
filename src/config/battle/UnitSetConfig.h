#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "unitSet".
class UnitSetConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "unitSet"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<UnitSetConfig>& Declaration() {
        using D = ConfigDeclaration<UnitSetConfig>;
        static const D declaration{
            D::Field<&UnitSetConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
