#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

// A battle location that mode levels name.
class LocationConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "location"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The location's scene template.
    const std::string& LocationTemplateId() const { return locationTemplateId_; }
    void SetLocationTemplateId(std::string value) { locationTemplateId_ = std::move(value); }
    ResourceBundleTemplateConfig* LocationTemplateIdRef() const {
        return locationTemplateIdRef_.Get(*this, locationTemplateId_,
                                          &IConfigManager::ResourceBundleTemplateTable);
    }

    static const ConfigDeclaration<LocationConfig>& Declaration() {
        using D = ConfigDeclaration<LocationConfig>;
        using C = LocationConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::locationTemplateId_, &C::LocationTemplateIdRef>("locationTemplateId",
                                                                             "LocationTemplateId"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string locationTemplateId_;
    LazyRef<ResourceBundleTemplateConfig> locationTemplateIdRef_;
};

}  // namespace Model::Configs
