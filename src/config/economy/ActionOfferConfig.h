#pragma once
#include <string_view>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The record an offer holds inline as its OnCriteria; its name names no table.
class ActionOfferConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "actionOffer"; }

    static const ConfigDeclaration<ActionOfferConfig>& Declaration() {
        static const ConfigDeclaration<ActionOfferConfig> declaration{};
        return declaration;
    }
};

}  // namespace Model::Configs
