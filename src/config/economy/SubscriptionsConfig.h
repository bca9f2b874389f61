#pragma once
#include <string>
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "subscriptions".
class SubscriptionsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "subscriptions"; }

    static const ConfigDeclaration<SubscriptionsConfig>& Declaration() {
        using D = ConfigDeclaration<SubscriptionsConfig>;
        static const D declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
