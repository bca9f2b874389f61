#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "communityConstants".
class CommunityConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "communityConstants"; }

    static const ConfigDeclaration<CommunityConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<CommunityConstantsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
