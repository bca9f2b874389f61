#pragma once
#include <cstdint>
#include <string>

#include "config/economy/IUIReward.h"
#include "records/progression/RewardLineSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class BattlepassTypeConfig;

// Carried by the rows merged into RewardGloryRoadTable. The public operations forward to differently
// named hooks, since one row carries all five interfaces and some share a signature.
class IRewardGloryRoad {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IRewardGloryRoad() = default;

    void SetupView(IUIReward& view) const { SetupRewardView(view); }
    void Reward(Locator& locator, int32_t level) const { GrantGloryRoad(locator, level); }
    // Runs for every reached level whenever the best score rises, so it must bear repeating.
    void Reach(Locator& locator) const { ReachGloryRoad(locator); }
    // Throws what Reward would throw, before anything is granted.
    void CheckReward(Locator& locator, int32_t level) const { CheckGloryRoad(locator, level); }

protected:
    IRewardGloryRoad() = default;
    IRewardGloryRoad(const IRewardGloryRoad&) = default;
    IRewardGloryRoad& operator=(const IRewardGloryRoad&) = default;

private:
    virtual void SetupRewardView(IUIReward& view) const = 0;
    virtual void GrantGloryRoad(Locator& locator, int32_t level) const = 0;
    virtual void ReachGloryRoad(Locator& locator) const = 0;
    virtual void CheckGloryRoad(Locator& locator, int32_t level) const = 0;
};

}  // namespace Model::Configs
