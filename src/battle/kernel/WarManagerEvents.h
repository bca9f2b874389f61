#pragma once
// Battle bus events of the war manager's life cycle (model to view).

#include <string_view>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"

namespace Battle {

// The armies are being reset for a new battle: per-battle state is forgotten.
class EventWarManagerResetArmy final : public Ember::ClassEvent {};

// The war has started: step counter and battle clock restart at 0.
class EventWarManagerWarStarted final : public Ember::ClassEvent {};

// The battle is about to end; published just before EventWarManagerWarEnded.
class EventWarManagerPrepareBattleEnd final : public Ember::ClassEvent {};

// The war has ended (fought out or cancelled).
class EventWarManagerWarEnded final : public Ember::ClassEvent {
public:
    EventWarManagerWarEnded() = default;
    explicit EventWarManagerWarEnded(Battle::BattleResult result) : BattleResult(result) {}
    Battle::BattleResult BattleResult;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::EventWarManagerResetArmy, "Battle.EventWarManagerResetArmy")
EMBER_TYPE_NAME(Battle::EventWarManagerWarStarted, "Battle.EventWarManagerWarStarted")
EMBER_TYPE_NAME(Battle::EventWarManagerPrepareBattleEnd, "Battle.EventWarManagerPrepareBattleEnd")
EMBER_TYPE_NAME(Battle::EventWarManagerWarEnded, "Battle.EventWarManagerWarEnded")
