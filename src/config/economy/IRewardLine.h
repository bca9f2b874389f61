#pragma once
#include <cstdint>
#include <string>

#include "config/economy/IUIReward.h"
#include "records/progression/RewardLineSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class BattlepassTypeConfig;

// Carried by the rows merged into RewardLineTable. The public operations forward to differently
// named hooks, since one row carries all five interfaces and some share a signature.
class IRewardLine {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IRewardLine() = default;

    void SetupView(IUIReward& view) const { SetupRewardView(view); }
    void Reward(Locator& locator, Meta::Progression::RewardLineSource source, int32_t level) const {
        GrantLine(locator, source, level);
    }
    // Throws what Reward would throw, before anything is granted.
    void CheckReward(Locator& locator, Meta::Progression::RewardLineSource source, int32_t level) const {
        CheckLine(locator, source, level);
    }

protected:
    IRewardLine() = default;
    IRewardLine(const IRewardLine&) = default;
    IRewardLine& operator=(const IRewardLine&) = default;

private:
    virtual void SetupRewardView(IUIReward& view) const = 0;
    virtual void GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                           int32_t level) const = 0;
    virtual void CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                           int32_t level) const = 0;
};

}  // namespace Model::Configs
