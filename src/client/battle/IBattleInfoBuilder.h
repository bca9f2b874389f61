#pragma once
// Builds a battle input record from the player's current meta state (mode keys, the player's
// formation, level, VIP state, seed). The meta feature that reads that state registers it in
// the locator; the battle itself never reads meta state.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/IServiceLocator.h"

namespace Client {

class IBattleInfoBuilder : public virtual Meta::Core::ServiceLocation::IService {
public:
    virtual std::shared_ptr<Meta::Modes::BattleInfo> Create(
        int64_t timeStamp, std::optional<std::string> battleToken, Meta::Modes::BattleMode mode,
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
        std::optional<Meta::Modes::PvpFormationSquad> enemySquad, std::optional<std::string> bossId,
        std::optional<std::string> autotestKey) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IBattleInfoBuilder, "Client.IBattleInfoBuilder")
