#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "bossLevel".
class BossLevelConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "bossLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BossLevelConfig>& Declaration() {
        using D = ConfigDeclaration<BossLevelConfig>;
        static const D declaration{
            D::Field<&BossLevelConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
