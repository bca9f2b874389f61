#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "localization": a text id and the localisation key of its text.
class LocalizationConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "localization"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The localisation key of the row's text.
    const std::string& RawValue() const { return value_; }
    void SetRawValue(std::string value) { value_ = std::move(value); }

    // The text in the current language, asked of the row's manager on every read.
    std::string Value() const { return Detail::ManagerOf(*this).Localize(value_); }

    static const ConfigDeclaration<LocalizationConfig>& Declaration() {
        using D = ConfigDeclaration<LocalizationConfig>;
        static const D declaration{
            D::Field<&LocalizationConfig::key_>("key", "Key"),
            D::Field<&LocalizationConfig::value_>("value", "_value"),
            D::Children<&LocalizationConfig::Value>("Value"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string value_;
};

}  // namespace Model::Configs
