#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "localizationLanguage": one language the player can choose.
class LocalizationLanguageConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "localizationLanguage"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The language's name in the language list.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string value) { title_ = std::move(value); }

    // Its place in that list, ascending.
    int32_t Order() const { return order_; }
    void SetOrder(int32_t value) { order_ = value; }

    // The language id: its texts file without ".json".
    const std::string& LocalizationFolder() const { return localizationFolder_; }
    void SetLocalizationFolder(std::string value) { localizationFolder_ = std::move(value); }

    // The platforms that offer the language, such as "android".
    const std::vector<std::string>& AllowedPlatforms() const { return allowedPlatforms_; }
    void SetAllowedPlatforms(std::vector<std::string> value) { allowedPlatforms_ = std::move(value); }

    // Lower-case device system-language names that pick this language by default.
    const std::vector<std::string>& DeviceLocals() const { return deviceLocals_; }
    void SetDeviceLocals(std::vector<std::string> value) { deviceLocals_ = std::move(value); }

    static const ConfigDeclaration<LocalizationLanguageConfig>& Declaration() {
        using D = ConfigDeclaration<LocalizationLanguageConfig>;
        using C = LocalizationLanguageConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::title_>("title", "Title"),
            D::Field<&C::order_>("order", "Order"),
            D::Field<&C::localizationFolder_>("localizationFolder", "LocalizationFolder"),
            D::Field<&C::allowedPlatforms_>("allowedPlatforms", "AllowedPlatforms"),
            D::Field<&C::deviceLocals_>("deviceLocals", "DeviceLocals"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string title_;
    int32_t order_ = 0;
    std::string localizationFolder_;
    std::vector<std::string> allowedPlatforms_;
    std::vector<std::string> deviceLocals_;
};

}  // namespace Model::Configs
