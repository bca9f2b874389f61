#pragma once
// The arena opponent's army: its squads, hero and talents as the server sent them, built like
// a player army for the enemy side.

#include <memory>

#include "battle/kernel/Services.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/UnitArmy.h"

namespace Battle {

class PlayerArmyFactory;

class ArenaArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& serviceLocator) override;

    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;

private:
    std::shared_ptr<PlayerArmyFactory> playerArmyFactory_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ArenaArmyFactory, "Battle.ArenaArmyFactory")
