#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/IBsTower.h"

namespace Model::Configs {

// A row of the table "bsTowerArcherLevel".
class BsTowerArcherLevelConfig : public IConfig, public IBsTower {
public:
    std::string_view ConfigName() const override { return "bsTowerArcherLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<BsTowerArcherLevelConfig>& Declaration() {
        using D = ConfigDeclaration<BsTowerArcherLevelConfig>;
        static const D declaration{
            D::Field<&BsTowerArcherLevelConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
