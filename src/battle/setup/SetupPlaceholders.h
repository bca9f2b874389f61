#pragma once
// Battle setup stand-ins that do not fit the plain pattern: the player's two abilities, the
// services outside the Battle namespace, and the army factory service (Battle::ArmyFactory is
// the factory type the battle context carries).

#include "battle/core/Placeholder.h"
#include "battle/setup/PlayerAbilitiesSystem.h"

namespace Battle {

// Never ready, does nothing.
class PlayerAbilityStandIn : public virtual IPlayerAbility, public virtual IServiceLocation {
public:
    FixMath::F64 NormalizedCooldown() const override { return FixMath::F64::Zero; }
    FixMath::F64 CooldownDuration() const override { return FixMath::F64::Zero; }
    bool IsReadyToUse() const override { return false; }
    bool IsCooldownTimerEnabled() const override { return false; }
    void Update() override {}
    void Use() override {}
    void SetAutoUse(bool /*isAutoUse*/) override {}
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    bool IsEnabled() const override { return false; }
    void Reset() override {}
    void Initialize(IServiceLocator& /*locator*/) override {}
};

class PlayerAbilityFlag : public PlayerAbilityStandIn {
public:
    std::string Key() const override { return "flag"; }
};

class PlayerAbilityUseHero : public PlayerAbilityStandIn {
public:
    std::string Key() const override { return "hero"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilityFlag, "Battle.PlayerAbilityFlag")
EMBER_TYPE_NAME(Battle::PlayerAbilityUseHero, "Battle.PlayerAbilityUseHero")

