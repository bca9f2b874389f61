/*
 * Defines four event objects, one for each kind of track, that carry the position of a granted
 * reward and its placement token from the publisher to the listeners. Their constructors fill
 * every member, and they have no behaviour of their own. They share no base here beyond
 * ClassEvent, so the kinds are told apart by their type.
 */
#pragma once
// What a progress track publishes when one of its rewards is granted and waits to be shown.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/progression/RewardLineSource.h"

namespace Model::Configs {
// A forward declaration is enough because the event stores only a pointer; code that reads the
// config needs its full definition.
class BattlepassTypeConfig;
}

namespace Meta::BusEvents {

class EventBattlePassDelayedReward final : public Ember::ClassEvent {
public:
    // The token is taken by value and moved into the member, so a caller that moves its own in
    // causes no extra copy.
    EventBattlePassDelayedReward(const Model::Configs::BattlepassTypeConfig* battlepassType, int32_t level,
                                 bool isPremium, Core::PlacementTokenPtr token)
        : BattlepassType(battlepassType), Level(level), IsPremium(isPremium), Token(std::move(token)) {}

    // A raw pointer that the event does not own: the config must outlive every use of the event,
    // including one by a listener that keeps it.
    const Model::Configs::BattlepassTypeConfig* BattlepassType;
    int32_t Level;
    bool IsPremium;
    Core::PlacementTokenPtr Token;
};

class EventGloryRoadDelayedReward final : public Ember::ClassEvent {
public:
    EventGloryRoadDelayedReward(int32_t level, Core::PlacementTokenPtr token)
        : Level(level), Token(std::move(token)) {}

    int32_t Level;
    Core::PlacementTokenPtr Token;
};

class EventRouletteDelayedReward final : public Ember::ClassEvent {
public:
    EventRouletteDelayedReward(int32_t rayIndex, int32_t multiplyCoeff, Core::PlacementTokenPtr token)
        : RayIndex(rayIndex), MultiplyCoeff(multiplyCoeff), Token(std::move(token)) {}

    int32_t RayIndex;
    int32_t MultiplyCoeff;
    Core::PlacementTokenPtr Token;
};

class EventRewardLineDelayed final : public Ember::ClassEvent {
public:
    EventRewardLineDelayed(Progression::RewardLineSource source, int32_t level, Core::PlacementTokenPtr token,
                           std::string rewardKey)
        : Source(source), Level(level), Token(std::move(token)), RewardKey(std::move(rewardKey)) {}

    // Travels with the level because this event type can serve more than one line; a listener has
    // to look at both.
    Progression::RewardLineSource Source;
    int32_t Level;
    Core::PlacementTokenPtr Token;
    std::string RewardKey;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventBattlePassDelayedReward, "Meta.BusEvents.EventBattlePassDelayedReward")
EMBER_TYPE_NAME(Meta::BusEvents::EventGloryRoadDelayedReward, "Meta.BusEvents.EventGloryRoadDelayedReward")
EMBER_TYPE_NAME(Meta::BusEvents::EventRouletteDelayedReward, "Meta.BusEvents.EventRouletteDelayedReward")
EMBER_TYPE_NAME(Meta::BusEvents::EventRewardLineDelayed, "Meta.BusEvents.EventRewardLineDelayed")
