#pragma once
// The boss battle set up last: the boss unit, its row and when its war started (device UTC).

#include <optional>

#include "base/TypeName.h"
#include "platform/time/FrameClock.h"

namespace Battle {
class UnitBoss;
}

namespace Model::Configs {
class BossConfig;
}

namespace Client::Boss {

class HonorHuntUnitBattleContext {
public:
    HonorHuntUnitBattleContext(Battle::UnitBoss* unitBoss, const Model::Configs::BossConfig* bossConfig)
        : UnitBoss(unitBoss), BossConfig(bossConfig) {}

    Battle::UnitBoss* UnitBoss;
    const Model::Configs::BossConfig* BossConfig;
    std::optional<Platform::UtcTime> StartTime;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::HonorHuntUnitBattleContext, "Client.Boss.HonorHuntUnitBattleContext")
