#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "pvpExtraBattles".
class PvpExtraBattlesConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "pvpExtraBattles"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<PvpExtraBattlesConfig>& Declaration() {
        using D = ConfigDeclaration<PvpExtraBattlesConfig>;
        static const D declaration{
            D::Field<&PvpExtraBattlesConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
