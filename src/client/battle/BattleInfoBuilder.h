#pragma once
// The client's record builder: the meta builder over the player's state. An auto-test key, when
// given, is added after the record is built; the meta builder never sets it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "client/battle/IBattleInfoBuilder.h"
#include "meta/modes/BattleInfoBuilder.h"

namespace Client {

class BattleInfoBuilder final : public IBattleInfoBuilder {
public:
    std::shared_ptr<Meta::Modes::BattleInfo> Create(
        int64_t timeStamp, std::optional<std::string> battleToken, Meta::Modes::BattleMode mode,
        Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
        std::optional<Meta::Modes::PvpFormationSquad> enemySquad, std::optional<std::string> bossId,
        std::optional<std::string> autotestKey) override {
        auto info = std::make_shared<Meta::Modes::BattleInfo>(
            Meta::Modes::BattleInfoBuilder::Create(timeStamp, std::move(battleToken), mode, serviceLocator,
                                                   std::move(enemySquad), std::move(bossId)));
        if (autotestKey.has_value())
            info->AutoTestKey = std::move(autotestKey);
        return info;
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleInfoBuilder, "Client.BattleInfoBuilder")
