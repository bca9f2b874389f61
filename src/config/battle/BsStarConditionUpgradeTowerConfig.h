#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"

namespace Model::Configs {

// A row of the table "bsStarConditionUpgradeTower".
class BsStarConditionUpgradeTowerConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionUpgradeTower"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BsStarConditionUpgradeTowerConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionUpgradeTowerConfig>;
        static const D declaration{
            D::Field<&BsStarConditionUpgradeTowerConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
