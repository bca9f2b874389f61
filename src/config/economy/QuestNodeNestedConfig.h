#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "questNodeNested".
class QuestNodeNestedConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "questNodeNested"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<QuestNodeNestedConfig>& Declaration() {
        using D = ConfigDeclaration<QuestNodeNestedConfig>;
        static const D declaration{
            D::Field<&QuestNodeNestedConfig::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
