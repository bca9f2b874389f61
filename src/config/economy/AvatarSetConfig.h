#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "avatarSet".
class AvatarSetConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "avatarSet"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<AvatarSetConfig>& Declaration() {
        using D = ConfigDeclaration<AvatarSetConfig>;
        static const D declaration{
            D::Field<&AvatarSetConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
