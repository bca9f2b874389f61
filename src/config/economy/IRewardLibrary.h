#pragma once
#include <cstdint>
#include <string>

#include "config/economy/IUIReward.h"
#include "records/progression/RewardLineSource.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {

class BattlepassTypeConfig;

// Carried by the rows merged into RewardLibraryTable. The public operations forward to differently
// named hooks, since one row carries all five interfaces and some share a signature.
class IRewardLibrary {
public:
    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    virtual ~IRewardLibrary() = default;

    void SetupView(IUIReward& view) const { SetupRewardView(view); }
    void Reward(Locator& locator, int32_t floor) const { GrantLibrary(locator, floor); }
    // Throws what Reward would throw, before anything is granted.
    void CheckReward(Locator& locator, int32_t floor) const { CheckLibrary(locator, floor); }

protected:
    IRewardLibrary() = default;
    IRewardLibrary(const IRewardLibrary&) = default;
    IRewardLibrary& operator=(const IRewardLibrary&) = default;

private:
    virtual void SetupRewardView(IUIReward& view) const = 0;
    virtual void GrantLibrary(Locator& locator, int32_t floor) const = 0;
    virtual void CheckLibrary(Locator& locator, int32_t floor) const = 0;
};

}  // namespace Model::Configs
