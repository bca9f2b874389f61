#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The one row of the table "alias".
class AliasConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "alias"; }

    // The type ids of the normal and the arena battle pass.
    const std::string& BattlepassNormalTypeId() const { return battlepassNormalTypeId_; }
    void SetBattlepassNormalTypeId(std::string value) { battlepassNormalTypeId_ = std::move(value); }
    const std::string& BattlepassArenaTypeId() const { return battlepassArenaTypeId_; }
    void SetBattlepassArenaTypeId(std::string value) { battlepassArenaTypeId_ = std::move(value); }

    static const ConfigDeclaration<AliasConfig>& Declaration() {
        using D = ConfigDeclaration<AliasConfig>;
        static const D declaration{
            D::Field<&AliasConfig::battlepassNormalTypeId_>("BattlepassNormalTypeId", "BattlepassNormalTypeId"),
            D::Field<&AliasConfig::battlepassArenaTypeId_>("BattlepassArenaTypeId", "BattlepassArenaTypeId"),
        };
        return declaration;
    }

private:
    std::string battlepassNormalTypeId_;
    std::string battlepassArenaTypeId_;
};

}  // namespace Model::Configs
