#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/BattleGoldLimitStructureConfig.h"

namespace Model::Configs {

// The one row of the table "constants".
class ConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "constants"; }

    // The per-mode kill gold limits; null when the row has none.
    const BattleGoldLimitStructureConfig* BattleGoldLimit() const { return battleGoldLimit_.get(); }
    void SetBattleGoldLimit(std::unique_ptr<BattleGoldLimitStructureConfig> value) {
        battleGoldLimit_ = std::move(value);
    }

    static const ConfigDeclaration<ConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<ConstantsConfig>;
        static const D declaration{
            D::Field<&ConstantsConfig::battleGoldLimit_>("battleGoldLimit", "BattleGoldLimit"),
        };
        return declaration;
    }

private:
    std::unique_ptr<BattleGoldLimitStructureConfig> battleGoldLimit_;
};

}  // namespace Model::Configs
