#pragma once
// Published when a battle's money reward has been credited.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

class EventApplyRewardsForBattleSoft final : public Ember::ClassEvent {
public:
    explicit EventApplyRewardsForBattleSoft(int32_t modifiedAmount) : ModifiedAmount(modifiedAmount) {}

    // The soft currency actually credited.
    int32_t ModifiedAmount;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventApplyRewardsForBattleSoft, "Meta.Managers.EventApplyRewardsForBattleSoft")
