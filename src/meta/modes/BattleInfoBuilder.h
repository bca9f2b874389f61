#pragma once
// Builds the battle input record from the player's current meta state. It reads the meta
// services, so it lives here, above the plain record; the client reaches it through its own
// builder interface and the battle never links it.

#include <cstdint>
#include <optional>
#include <string>

#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"

namespace Meta::Modes {

class BattleInfoBuilder {
public:
    // Reads only. The location is looked up before the VIP flag and the seed, so a mode without
    // a location fails there; the modes without a battle fail after the player's army.
    static BattleInfo Create(int64_t timeStamp, std::optional<std::string> battleToken, BattleMode mode,
                             Core::ServiceLocation::IServiceLocator& serviceLocator,
                             std::optional<PvpFormationSquad> enemySquad, std::optional<std::string> bossId);

    // The player's army from the current state (and its power in PvP and boss modes); every
    // other field, the seed included, keeps its value.
    static void ResetPlayerArmy(BattleInfo& info, Core::ServiceLocation::IServiceLocator& serviceLocator);
};

}  // namespace Meta::Modes
