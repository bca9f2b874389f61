#pragma once
// Published by the roulette service.

#include <cstdint>
#include <string>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class RouletteConfig;
}

namespace Meta::Managers {

// After an activation, with the activated roulette's row.
class EventRouletteActivated final : public Ember::ClassEvent {
public:
    explicit EventRouletteActivated(const Model::Configs::RouletteConfig* rouletteConfig)
        : RouletteConfig(rouletteConfig) {}

    const Model::Configs::RouletteConfig* RouletteConfig;
};

// At a payout, once the paid spins are counted.
class EventRouletteSpinsCountChanged final : public Ember::ClassEvent {
public:
    EventRouletteSpinsCountChanged(int32_t spinsAmount, int32_t spinsTotal, std::string spinCallSource)
        : SpinsAmount(spinsAmount), SpinsTotal(spinsTotal), SpinCallSource(std::move(spinCallSource)) {}

    // The spins added.
    int32_t SpinsAmount;
    // The new spin count.
    int32_t SpinsTotal;
    // The paying source's name.
    std::string SpinCallSource;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventRouletteActivated, "Meta.Managers.EventRouletteActivated")
EMBER_TYPE_NAME(Meta::Managers::EventRouletteSpinsCountChanged,
                "Meta.Managers.EventRouletteSpinsCountChanged")
