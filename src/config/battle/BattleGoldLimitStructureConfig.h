#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"

namespace Model::Configs {

// The most kill gold one battle may pay, per mode; held by the constants row.
class BattleGoldLimitStructureConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "battleGoldLimitStructure"; }

    int32_t Campaign() const { return campaign_; }
    void SetCampaign(int32_t value) { campaign_ = value; }

    int32_t Arena() const { return arena_; }
    void SetArena(int32_t value) { arena_ = value; }

    // Missions battles, normal and hard.
    int32_t HeadHunt() const { return headHunt_; }
    void SetHeadHunt(int32_t value) { headHunt_ = value; }

    int32_t Library() const { return library_; }
    void SetLibrary(int32_t value) { library_ = value; }

    static const ConfigDeclaration<BattleGoldLimitStructureConfig>& Declaration() {
        using D = ConfigDeclaration<BattleGoldLimitStructureConfig>;
        using C = BattleGoldLimitStructureConfig;
        static const D declaration{
            D::Field<&C::campaign_>("campaign", "Campaign"),
            D::Field<&C::arena_>("arena", "Arena"),
            D::Field<&C::headHunt_>("headHunt", "HeadHunt"),
            D::Field<&C::library_>("library", "Library"),
        };
        return declaration;
    }

private:
    int32_t campaign_ = 0;
    int32_t arena_ = 0;
    int32_t headHunt_ = 0;
    int32_t library_ = 0;
};

}  // namespace Model::Configs
