#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// A row of the table "campaignMigration_180".
class CampaignMigration_180Config : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaignMigration_180"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    static const ConfigDeclaration<CampaignMigration_180Config>& Declaration() {
        using D = ConfigDeclaration<CampaignMigration_180Config>;
        static const D declaration{
            D::Field<&CampaignMigration_180Config::key_>("key", "Key"),
        };
        return declaration;
    }

private:
    std::string key_;
};

}  // namespace Model::Configs
