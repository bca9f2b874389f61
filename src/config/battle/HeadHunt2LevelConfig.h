#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "headHunt2Level".
class HeadHunt2LevelConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHunt2Level"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<HeadHunt2LevelConfig>& Declaration() {
        using D = ConfigDeclaration<HeadHunt2LevelConfig>;
        static const D declaration{
            D::Field<&HeadHunt2LevelConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
