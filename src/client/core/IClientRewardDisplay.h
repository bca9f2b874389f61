#pragma once
// The client's two halves of a reward that flies to the display: the client reward manager
// lists what is still to be shown, and the client wallet hears each piece as it lands.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/RewardManagerSaveData.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Client {

class IDelayedRewardList {
public:
    using DelayedReward = Meta::Managers::SaveData::Reward::IDelayedReward;

    virtual ~IDelayedRewardList();
    // Pending, in the order they were added.
    virtual const std::vector<std::shared_ptr<DelayedReward>>& DelayedRewards() const = 0;
};

class ICurrencyDisplayNotify {
public:
    virtual ~ICurrencyDisplayNotify();
    // A piece of a pending reward reached the display.
    virtual void NotifyCurrencyChanged(const Model::Configs::CurrencyConfig& currency, int32_t count,
                                       const std::optional<Meta::Economy::CurrencyChangeInfo>& changeInfo) = 0;
};

}  // namespace Client
