#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "alias".
class AliasConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "alias"; }

    static const ConfigDeclaration<AliasConfig>& Declaration() {
        using D = ConfigDeclaration<AliasConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
