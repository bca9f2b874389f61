/*
 * Turns the loaded boss id into an army: the id selects the boss row, the row supplies the stats,
 * and the general army factory builds the enemy side from a formation made of both. The boss
 * manager must therefore have its boss loaded before Create is called.
 */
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
    bossManager_ = locator.GetInstance<BattleBossManager>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
    armyFactory_ = locator.GetInstance<Setup::ArmyFactory>();
}

// The boss is the one the war manager loaded from the record when it set the battle up.
std::shared_ptr<UnitArmy> BossArmyFactory::Create(const Meta::Modes::BattleInfo& /*battleInfo*/) {
    const std::string& bossId = bossManager_->BossId();
    const ::Model::Configs::BossConfig& row = *configManager_->BossTable()->Item(bossId);
    FieldUnit boss(bossId, FixMath::F64Vec3::Zero());
    boss.Stats = UnownedStats(row.LevelStats().Item(StartBossLevel));
    // The second unit list stays empty, so the boss is the formation's only entry.
    auto formation = std::make_shared<Formation>(std::vector<FieldUnit>{std::move(boss)},
                                                 std::vector<FieldUnit>{}, FormationKey);
    return armyFactory_->Create(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
