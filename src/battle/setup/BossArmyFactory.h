#pragma once
// The enemy army of a boss fight: the loaded boss alone, at its level-1 stats, on the zero
// offset of the enemy frame.

#include <cstdint>
#include <memory>

#include "battle/kernel/Services.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/UnitArmy.h"

namespace Model::Configs {
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class BattleBossManager;
namespace Setup {
class ArmyFactory;
}  // namespace Setup

class BossArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    static constexpr int32_t StartBossLevel = 1;
    static constexpr const char* FormationKey = "boss_formation";

    void Initialize(IServiceLocator& locator) override;

    // A boss id the boss table lacks, or a boss without level-1 stats, fails the lookup.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;

private:
    std::shared_ptr<BattleBossManager> bossManager_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BossArmyFactory, "Battle.BossArmyFactory")
