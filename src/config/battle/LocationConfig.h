#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "location".
class LocationConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "location"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<LocationConfig>& Declaration() {
        using D = ConfigDeclaration<LocationConfig>;
        static const D declaration{
            D::Field<&LocationConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
