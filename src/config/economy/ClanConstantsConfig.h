#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "clanConstants".
class ClanConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "clanConstants"; }

    static const ConfigDeclaration<ClanConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<ClanConstantsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
