#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "credentials".
class CredentialsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "credentials"; }

    static const ConfigDeclaration<CredentialsConfig>& Declaration() {
        using D = ConfigDeclaration<CredentialsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
