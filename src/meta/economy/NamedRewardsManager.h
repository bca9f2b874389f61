#pragma once

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class NamedRewardConfig;
}

namespace Meta::Managers {

namespace SaveData {
class NamedRewardsSaveData;
}

// The one-time named rewards already granted.
class NamedRewardsManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool Contains(const Model::Configs::NamedRewardConfig& namedReward) const;
    // Registers the key once; a second call changes nothing.
    void SetReward(const Model::Configs::NamedRewardConfig& namedReward);

private:
    SaveData::NamedRewardsSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::NamedRewardsManager, "Meta.Managers.NamedRewardsManager")
