#pragma once
#include <cstdint>
#include <string>

#include "config/economy/IUIReward.h"
#include "records/progression/RewardLineSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class BattlepassTypeConfig;

// Carried by the rows merged into RewardRouletteTable. The public operations forward to differently
// named hooks, since one row carries all five interfaces and some share a signature.
class IRewardRoulette {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IRewardRoulette() = default;

    virtual std::string CaptionKey() const = 0;
    virtual int32_t RewardCount() const = 0;
    void SetupView(IUIReward& view, int32_t multiplyCoeff) const { SetupRouletteView(view, multiplyCoeff); }
    void Reward(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
        GrantRoulette(locator, rayIndex, multiplyCoeff);
    }
    // Throws what Reward would throw, before anything is granted.
    void CheckReward(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const {
        CheckRoulette(locator, rayIndex, multiplyCoeff);
    }

protected:
    IRewardRoulette() = default;
    IRewardRoulette(const IRewardRoulette&) = default;
    IRewardRoulette& operator=(const IRewardRoulette&) = default;

private:
    virtual void SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const = 0;
    virtual void GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const = 0;
    virtual void CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const = 0;
};

}  // namespace Model::Configs
