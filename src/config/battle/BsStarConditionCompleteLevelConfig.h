#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IBrambleSiegeStarCondition.h"

namespace Model::Configs {

// A row of the table "bsStarConditionCompleteLevel".
class BsStarConditionCompleteLevelConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionCompleteLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BsStarConditionCompleteLevelConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionCompleteLevelConfig>;
        static const D declaration{
            D::Field<&BsStarConditionCompleteLevelConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
