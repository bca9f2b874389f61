#pragma once
#include <cstdint>
#include <string>

#include "config/economy/IUIReward.h"
#include "records/progression/RewardLineSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class BattlepassTypeConfig;

// Carried by the rows merged into RewardBattlepassTable. The public operations forward to differently
// named hooks, since one row carries all five interfaces and some share a signature.
class IRewardBattlePass {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IRewardBattlePass() = default;

    void SetupView(IUIReward& view) const { SetupRewardView(view); }
    void Reward(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                bool isPremium) const {
        GrantBattlePass(locator, battlepassType, level, isPremium);
    }
    // Throws what Reward would throw for these arguments, before anything is granted.
    void CheckReward(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                     bool isPremium) const {
        CheckBattlePass(locator, battlepassType, level, isPremium);
    }

protected:
    IRewardBattlePass() = default;
    IRewardBattlePass(const IRewardBattlePass&) = default;
    IRewardBattlePass& operator=(const IRewardBattlePass&) = default;

private:
    virtual void SetupRewardView(IUIReward& view) const = 0;
    virtual void GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                                 bool isPremium) const = 0;
    virtual void CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                                 bool isPremium) const = 0;
};

}  // namespace Model::Configs
