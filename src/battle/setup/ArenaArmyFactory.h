#pragma once
// The arena opponent's army: its squads, hero and talents as the server sent them, built like
// a player army for the enemy side.

#include <memory>

#include "battle/kernel/Factory.h"
#include "battle/kernel/Services.h"
#include "battle/world/UnitArmy.h"

namespace Battle {

class IBattleService;
class PlayerArmyFactory;

class ArenaArmyFactory : public IFactory<std::shared_ptr<UnitArmy>>, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& serviceLocator) override;

    std::shared_ptr<UnitArmy> Create() override;

private:
    std::shared_ptr<PlayerArmyFactory> playerArmyFactory_;
    // Not owned: the battle service holds the context that holds this factory.
    IBattleService* battleService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ArenaArmyFactory, "Battle.ArenaArmyFactory")
