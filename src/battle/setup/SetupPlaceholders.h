#pragma once
// Battle setup stand-ins that do not fit the plain pattern: the player's two abilities, the
// services outside the Battle namespace, and the army factory service (Battle::ArmyFactory is
// the factory type the battle context carries).

#include "battle/core/Placeholder.h"
#include "battle/setup/PlayerAbilitiesSystem.h"

namespace Battle {

class PlayerAbilityFlag : public virtual IPlayerAbility, public virtual IServiceLocation {
public:
    void Use() override {}
    void Initialize(IServiceLocator& /*locator*/) override {}
};

class PlayerAbilityUseHero : public virtual IPlayerAbility, public virtual IServiceLocation {
public:
    void Use() override {}
    void Initialize(IServiceLocator& /*locator*/) override {}
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilityFlag, "Battle.PlayerAbilityFlag")
EMBER_TYPE_NAME(Battle::PlayerAbilityUseHero, "Battle.PlayerAbilityUseHero")

EMBER_PLACEHOLDER_SERVICE(Battle::Setup, ArmyFactory, "Battle.Setup.ArmyFactory")
