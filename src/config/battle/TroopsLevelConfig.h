#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "troopsLevel".
class TroopsLevelConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "troopsLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const std::string& TroopId() const { return troopId_; }
    void SetTroopId(std::string value) { troopId_ = std::move(value); }
    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    static const ConfigDeclaration<TroopsLevelConfig>& Declaration() {
        using D = ConfigDeclaration<TroopsLevelConfig>;
        static const D declaration{
            D::Field<&TroopsLevelConfig::key_>("key", "Key"),
            D::Field<&TroopsLevelConfig::troopId_>("TroopId", "TroopId"),
            D::Field<&TroopsLevelConfig::level_>("Level", "Level"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string troopId_;
    int32_t level_ = 0;
};

}  // namespace Model::Configs
