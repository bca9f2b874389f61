#include "battle/setup/ArenaArmyFactory.h"

#include "base/Exceptions.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/world/IBattleService.h"

namespace Battle {

void ArenaArmyFactory::Initialize(IServiceLocator& serviceLocator) {
    playerArmyFactory_ = serviceLocator.GetInstance<PlayerArmyFactory>();
    battleService_ = serviceLocator.GetInstance<IBattleService>().get();
}

std::shared_ptr<UnitArmy> ArenaArmyFactory::Create() {
    const Meta::Modes::BattleInfo* info = battleService_ != nullptr ? battleService_->GetBattleInfo() : nullptr;
    if (info == nullptr) {
        throw Ember::InvalidOperationException("There is no battle record to build the army from.");
    }
    if (!info->ArenaEnemySquad) {
        throw Ember::ArgumentNullException("ArenaEnemySquad", "The battle record has no arena enemy squad.");
    }
    return playerArmyFactory_->Create(*info->ArenaEnemySquad, CharacterGroup::Enemy);
}

}  // namespace Battle
