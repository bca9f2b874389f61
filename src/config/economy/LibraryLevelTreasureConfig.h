#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

// A row of the table "libraryLevelTreasure".
class LibraryLevelTreasureConfig : public IConfig, public ILibraryLevel {
public:
    std::string_view ConfigName() const override { return "libraryLevelTreasure"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<LibraryLevelTreasureConfig>& Declaration() {
        using D = ConfigDeclaration<LibraryLevelTreasureConfig>;
        static const D declaration{
            D::Field<&LibraryLevelTreasureConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
