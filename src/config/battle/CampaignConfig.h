#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

// One campaign level: the enemy formation, the power it is scaled to and the
// level's extra reward.
class CampaignConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaign"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The level number; the level service takes the first row of a level.
    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    // Total troop power the enemy army is scaled to.
    int32_t Power() const { return power_; }
    void SetPower(int32_t value) { power_ = value; }

    // Level of the enemy heroes.
    int32_t HeroLevel() const { return heroLevel_; }
    void SetHeroLevel(int32_t value) { heroLevel_ = value; }

    // The enemy formation in the shared battle data.
    const std::string& FormationKey() const { return formationKey_; }
    void SetFormationKey(std::string value) { formationKey_ = std::move(value); }

    // The level's extra reward, paid only with a non-empty id and a non-zero amount.
    const std::string& ExtraCurrencyTypeId() const { return extraCurrencyTypeId_; }
    void SetExtraCurrencyTypeId(std::string value) { extraCurrencyTypeId_ = std::move(value); }
    CurrencyConfig* ExtraCurrencyTypeIdRef() const {
        return extraCurrencyTypeIdRef_.Get(*this, extraCurrencyTypeId_, &IConfigManager::CurrencyTable);
    }

    int32_t ExtraCurrencyAmount() const { return extraCurrencyAmount_; }
    void SetExtraCurrencyAmount(int32_t value) { extraCurrencyAmount_ = value; }

    // Stored only: campaign bonuses come from "campaignBonus".
    const std::string& BonusId() const { return bonusId_; }
    void SetBonusId(std::string value) { bonusId_ = std::move(value); }
    BonusConfig* BonusIdRef() const { return bonusIdRef_.Get(*this, bonusId_, &IConfigManager::BonusTable); }

    const std::string& BonusNamedReward() const { return bonusNamedReward_; }
    void SetBonusNamedReward(std::string value) { bonusNamedReward_ = std::move(value); }
    NamedRewardConfig* BonusNamedRewardRef() const {
        return bonusNamedRewardRef_.Get(*this, bonusNamedReward_, &IConfigManager::NamedRewardTable);
    }

    static const ConfigDeclaration<CampaignConfig>& Declaration() {
        using D = ConfigDeclaration<CampaignConfig>;
        using C = CampaignConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Field<&C::level_>("level", "Level"),
            D::Field<&C::power_>("power", "Power"),
            D::Field<&C::heroLevel_>("heroLevel", "HeroLevel"),
            D::Field<&C::formationKey_>("formationKey", "FormationKey"),
            D::Reference<&C::extraCurrencyTypeId_, &C::ExtraCurrencyTypeIdRef>("extraCurrencyTypeId",
                                                                               "ExtraCurrencyTypeId"),
            D::Field<&C::extraCurrencyAmount_>("extraCurrencyAmount", "ExtraCurrencyAmount"),
            D::Reference<&C::bonusId_, &C::BonusIdRef>("bonusId", "BonusId"),
            D::Reference<&C::bonusNamedReward_, &C::BonusNamedRewardRef>("bonusNamedReward",
                                                                         "BonusNamedReward"),
        };
        return declaration;
    }

private:
    std::string key_;
    int32_t level_ = 0;
    int32_t power_ = 0;
    int32_t heroLevel_ = 0;
    std::string formationKey_;
    std::string extraCurrencyTypeId_;
    int32_t extraCurrencyAmount_ = 0;
    std::string bonusId_;
    std::string bonusNamedReward_;
    LazyRef<CurrencyConfig> extraCurrencyTypeIdRef_;
    LazyRef<BonusConfig> bonusIdRef_;
    LazyRef<NamedRewardConfig> bonusNamedRewardRef_;
};

}  // namespace Model::Configs
