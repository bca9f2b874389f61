#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"

namespace Model::Configs {

class HeadHuntModeConfig;

// A level of a first-form head-hunt mode.
class HeadHuntLevelConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHuntLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const std::string& HeadHuntModeId() const { return headHuntModeId_; }
    void SetHeadHuntModeId(std::string value) { headHuntModeId_ = std::move(value); }
    HeadHuntModeConfig* HeadHuntModeIdRef() const {
        return headHuntModeIdRef_.Get(*this, headHuntModeId_, &IConfigManager::HeadHuntModeTable);
    }

    // Level number within the mode.
    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    int32_t Power() const { return power_; }
    void SetPower(int32_t value) { power_ = value; }

    int32_t SoftReward() const { return softReward_; }
    void SetSoftReward(int32_t value) { softReward_ = value; }

    int32_t HardReward() const { return hardReward_; }
    void SetHardReward(int32_t value) { hardReward_ = value; }

    const std::string& FormationKey() const { return formationKey_; }
    void SetFormationKey(std::string value) { formationKey_ = std::move(value); }

    static const ConfigDeclaration<HeadHuntLevelConfig>& Declaration();

private:
    std::string key_;
    std::string headHuntModeId_;
    int32_t level_ = 0;
    int32_t power_ = 0;
    int32_t softReward_ = 0;
    int32_t hardReward_ = 0;
    std::string formationKey_;
    LazyRef<HeadHuntModeConfig> headHuntModeIdRef_;
};

}  // namespace Model::Configs

// Included here, once the class is complete: the two rows name each other.
#include "config/battle/HeadHuntModeConfig.h"

namespace Model::Configs {

inline const ConfigDeclaration<HeadHuntLevelConfig>& HeadHuntLevelConfig::Declaration() {
    using D = ConfigDeclaration<HeadHuntLevelConfig>;
    using C = HeadHuntLevelConfig;
    static const D declaration{
        D::Field<&C::key_>("key", "Key"),
        D::Reference<&C::headHuntModeId_, &C::HeadHuntModeIdRef>("headHuntModeId", "HeadHuntModeId"),
        D::Field<&C::level_>("level", "Level"),
        D::Field<&C::power_>("power", "Power"),
        D::Field<&C::softReward_>("softReward", "SoftReward"),
        D::Field<&C::hardReward_>("hardReward", "HardReward"),
        D::Field<&C::formationKey_>("formationKey", "FormationKey"),
    };
    return declaration;
}

}  // namespace Model::Configs
