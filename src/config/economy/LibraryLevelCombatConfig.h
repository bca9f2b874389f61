#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

// A row of the table "libraryLevelCombat".
class LibraryLevelCombatConfig : public IConfig, public ILibraryLevel {
public:
    std::string_view ConfigName() const override { return "libraryLevelCombat"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<LibraryLevelCombatConfig>& Declaration() {
        using D = ConfigDeclaration<LibraryLevelCombatConfig>;
        static const D declaration{
            D::Field<&LibraryLevelCombatConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
