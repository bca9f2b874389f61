#pragma once
// The boss hunt's own battle client for a boss record played from the lobby: the boss controller
// finishes the fight, asking the game server for the battle token and reporting the damage
// through the journal, whose flush brings back the signed result the reward command carries.

#include <memory>

#include "ClientBattleRun.h"

namespace Meta::Core::ServiceLocation {
class ServiceLocatorCore;
}

namespace Ember {

// Lends what the controller reads of the lobby (its game client, command pipeline and journal,
// server clock, army power, reward rows and the current season, already loaded) from the
// services kept aside while the battle runs; the token and finish services are made afresh, as
// the lobby's lost their bus subscriptions when it made way for the battle.
ClientBattleRun::ModeClient BossBattleClient(
    const std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore>& lobbyServices);

}  // namespace Ember
