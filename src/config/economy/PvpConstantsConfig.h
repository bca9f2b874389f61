#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "pvpConstants".
class PvpConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "pvpConstants"; }

    static const ConfigDeclaration<PvpConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<PvpConstantsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
