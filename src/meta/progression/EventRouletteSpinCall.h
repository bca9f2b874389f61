#pragma once
// Published at a roulette payout, after the reward.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/progression/SpinCallSource.h"

namespace Meta::Managers {

class EventRouletteSpinCall final : public Ember::ClassEvent {
public:
    EventRouletteSpinCall(int32_t result, int32_t itemsCount, Progression::SpinCallSource callSource, int32_t multiplier)
        : Result(result), ItemsCount(itemsCount), CallSource(callSource), Multiplier(multiplier) {}

    // The roll index.
    int32_t Result;
    // The roll reward's count.
    int32_t ItemsCount;
    Progression::SpinCallSource CallSource;
    // The number of spins paid for.
    int32_t Multiplier;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventRouletteSpinCall, "Meta.Managers.EventRouletteSpinCall")
