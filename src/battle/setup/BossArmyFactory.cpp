#include "battle/setup/BossArmyFactory.h"

#include <string>
#include <vector>

#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/Formation.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"

namespace Battle {

void BossArmyFactory::Initialize(IServiceLocator& locator) {
    _bossManager = locator.GetInstance<BattleBossManager>();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
    _armyFactory = locator.GetInstance<Setup::ArmyFactory>();
}

std::shared_ptr<UnitArmy> BossArmyFactory::Create() {
    const std::string& bossId = _bossManager->BossId();
    const ::Model::Configs::BossConfig& row = *_configManager->BossTable()->Item(bossId);
    FieldUnit boss(bossId, FixMath::F64Vec3::Zero());
    boss.Stats = UnownedStats(row.LevelStats().Item(StartBossLevel));
    auto formation = std::make_shared<Formation>(std::vector<FieldUnit>{std::move(boss)},
                                                 std::vector<FieldUnit>{}, FormationKey);
    return _armyFactory->Create(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
