#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "statAlias".
class StatAliasConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "statAlias"; }

    static const ConfigDeclaration<StatAliasConfig>& Declaration() {
        using D = ConfigDeclaration<StatAliasConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
