#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/battle/LocationConfig.h"

namespace Model::Configs {

class HeadHunt2LevelSetConfig;

// One battle of a missions level set.
class HeadHunt2LevelConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "headHunt2Level"; }

    // The battle input record carries it as the missions level key.
    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    const std::string& LevelSetId() const { return levelSetId_; }
    void SetLevelSetId(std::string value) { levelSetId_ = std::move(value); }
    HeadHunt2LevelSetConfig* LevelSetIdRef() const {
        return levelSetIdRef_.Get(*this, levelSetId_, &IConfigManager::HeadHunt2LevelSetTable);
    }

    // Read by the prewarm only.
    const std::string& LocationId() const { return locationId_; }
    void SetLocationId(std::string value) { locationId_ = std::move(value); }
    LocationConfig* LocationIdRef() const {
        return locationIdRef_.Get(*this, locationId_, &IConfigManager::LocationTable);
    }

    // Position within the set.
    int32_t Order() const { return order_; }
    void SetOrder(int32_t value) { order_ = value; }

    // Total troop power the enemy army is scaled to.
    int32_t Power() const { return power_; }
    void SetPower(int32_t value) { power_ = value; }

    // Currency rewards, granted when above 0.
    int32_t SoftReward() const { return softReward_; }
    void SetSoftReward(int32_t value) { softReward_ = value; }

    int32_t HardReward() const { return hardReward_; }
    void SetHardReward(int32_t value) { hardReward_ = value; }

    // The enemy formation in the shared battle data.
    const std::string& FormationKey() const { return formationKey_; }
    void SetFormationKey(std::string value) { formationKey_ = std::move(value); }

    static const ConfigDeclaration<HeadHunt2LevelConfig>& Declaration();

private:
    std::string key_;
    std::string levelSetId_;
    std::string locationId_;
    int32_t order_ = 0;
    int32_t power_ = 0;
    int32_t softReward_ = 0;
    int32_t hardReward_ = 0;
    std::string formationKey_;
    LazyRef<HeadHunt2LevelSetConfig> levelSetIdRef_;
    LazyRef<LocationConfig> locationIdRef_;
};

}  // namespace Model::Configs

// Included here, once the class is complete: the two rows name each other.
#include "config/battle/HeadHunt2LevelSetConfig.h"

namespace Model::Configs {

inline const ConfigDeclaration<HeadHunt2LevelConfig>& HeadHunt2LevelConfig::Declaration() {
    using D = ConfigDeclaration<HeadHunt2LevelConfig>;
    using C = HeadHunt2LevelConfig;
    static const D declaration{
        D::Field<&C::key_>("key", "Key"),
        D::Reference<&C::levelSetId_, &C::LevelSetIdRef>("levelSetId", "LevelSetId"),
        D::Reference<&C::locationId_, &C::LocationIdRef>("locationId", "LocationId"),
        D::Field<&C::order_>("order", "Order"),
        D::Field<&C::power_>("power", "Power"),
        D::Field<&C::softReward_>("softReward", "SoftReward"),
        D::Field<&C::hardReward_>("hardReward", "HardReward"),
        D::Field<&C::formationKey_>("formationKey", "FormationKey"),
    };
    return declaration;
}

}  // namespace Model::Configs
