#pragma once
// Published when the idle chest's passive reward was claimed.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

class EventPassiveReward final : public Ember::ClassEvent {
public:
    EventPassiveReward(int32_t softRewardAmount, int32_t hardRewardAmount)
        : SoftRewardAmount(softRewardAmount), HardRewardAmount(hardRewardAmount) {}

    int32_t SoftRewardAmount;
    int32_t HardRewardAmount;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventPassiveReward, "Meta.Managers.EventPassiveReward")
