#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "constants".
class ConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "constants"; }

    static const ConfigDeclaration<ConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<ConstantsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
