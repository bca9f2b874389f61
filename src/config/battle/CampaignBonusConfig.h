#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

// A bonus granted for completing a campaign level.
class CampaignBonusConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaignBonus"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The completed level that grants it; a level's rows are gathered by equal Level.
    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    // The bonus script the rule processor runs.
    const std::string& BonusId() const { return bonusId_; }
    void SetBonusId(std::string value) { bonusId_ = std::move(value); }
    BonusConfig* BonusIdRef() const { return bonusIdRef_.Get(*this, bonusId_, &IConfigManager::BonusTable); }

    // Granted when not empty; the catch-up pass tests it.
    const std::string& BonusNamedReward() const { return bonusNamedReward_; }
    void SetBonusNamedReward(std::string value) { bonusNamedReward_ = std::move(value); }
    NamedRewardConfig* BonusNamedRewardRef() const {
        return bonusNamedRewardRef_.Get(*this, bonusNamedReward_, &IConfigManager::NamedRewardTable);
    }

    static const ConfigDeclaration<CampaignBonusConfig>& Declaration() {
        using D = ConfigDeclaration<CampaignBonusConfig>;
        using C = CampaignBonusConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::level_>("level", "Level"),
            D::Reference<&C::bonusId_, &C::BonusIdRef>("bonusId", "BonusId"),
            D::Reference<&C::bonusNamedReward_, &C::BonusNamedRewardRef>("bonusNamedReward",
                                                                         "BonusNamedReward"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t level_ = 0;
    std::string bonusId_;
    std::string bonusNamedReward_;
    LazyRef<BonusConfig> bonusIdRef_;
    LazyRef<NamedRewardConfig> bonusNamedRewardRef_;
};

}  // namespace Model::Configs
