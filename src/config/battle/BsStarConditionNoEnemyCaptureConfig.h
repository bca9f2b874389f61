#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"

namespace Model::Configs {

// A row of the table "bsStarConditionNoEnemyCapture".
class BsStarConditionNoEnemyCaptureConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionNoEnemyCapture"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BsStarConditionNoEnemyCaptureConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionNoEnemyCaptureConfig>;
        static const D declaration{
            D::Field<&BsStarConditionNoEnemyCaptureConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
