/*
 * Passes the battle record's arena squad to the shared PlayerArmyFactory as the enemy side;
 * Initialize must have fetched that factory first.
 */
#include "battle/setup/ArenaArmyFactory.h"

#include "base/Exceptions.h"
#include "battle/setup/PlayerArmyFactory.h"

namespace Battle {

void ArenaArmyFactory::Initialize(IServiceLocator& serviceLocator) {
    playerArmyFactory_ = serviceLocator.GetInstance<PlayerArmyFactory>();
}

std::shared_ptr<UnitArmy> ArenaArmyFactory::Create(const Meta::Modes::BattleInfo& battleInfo) {
    // The squad is optional, so its absence is reported before it is dereferenced.
    if (!battleInfo.ArenaEnemySquad) {
        throw Ember::ArgumentNullException("ArenaEnemySquad", "The battle record has no arena enemy squad.");
    }
    return playerArmyFactory_->Create(*battleInfo.ArenaEnemySquad, CharacterGroup::Enemy,
                                      battleInfo.PlayerLevel);
}

}  // namespace Battle
