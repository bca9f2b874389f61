#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "libraryScheduler".
class LibrarySchedulerConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "libraryScheduler"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<LibrarySchedulerConfig>& Declaration() {
        using D = ConfigDeclaration<LibrarySchedulerConfig>;
        static const D declaration{
            D::Field<&LibrarySchedulerConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
