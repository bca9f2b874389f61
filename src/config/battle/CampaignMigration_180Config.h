#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/ICampaignMigration.h"

namespace Model::Configs {

// A second migration table of the same form; only the prewarm reads it.
class CampaignMigration_180Config : public IConfig, public ICampaignMigration {
public:
    std::string_view ConfigName() const override { return "campaignMigration_180"; }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    int32_t OldLevelFromIn() const override { return oldLevelFromIn_; }
    void SetOldLevelFromIn(int32_t value) { oldLevelFromIn_ = value; }

    int32_t OldLevelToIn() const override { return oldLevelToIn_; }
    void SetOldLevelToIn(int32_t value) { oldLevelToIn_ = value; }

    int32_t NewLevelFromIn() const override { return newLevelFromIn_; }
    void SetNewLevelFromIn(int32_t value) { newLevelFromIn_ = value; }

    int32_t NewLevelToIn() const override { return newLevelToIn_; }
    void SetNewLevelToIn(int32_t value) { newLevelToIn_ = value; }

    static const ConfigDeclaration<CampaignMigration_180Config>& Declaration() {
        using D = ConfigDeclaration<CampaignMigration_180Config>;
        using C = CampaignMigration_180Config;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::oldLevelFromIn_>("oldLevelFromIn", "OldLevelFromIn"),
            D::Field<&C::oldLevelToIn_>("oldLevelToIn", "OldLevelToIn"),
            D::Field<&C::newLevelFromIn_>("newLevelFromIn", "NewLevelFromIn"),
            D::Field<&C::newLevelToIn_>("newLevelToIn", "NewLevelToIn"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t oldLevelFromIn_ = 0;
    int32_t oldLevelToIn_ = 0;
    int32_t newLevelFromIn_ = 0;
    int32_t newLevelToIn_ = 0;
};

}  // namespace Model::Configs
