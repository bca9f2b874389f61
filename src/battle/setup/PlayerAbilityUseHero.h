#pragma once
// The hero button: fires the active ability of the player's hero (the last player hero made).
// It reads full while hero abilities are switched off on the battlefield and empty once the
// hero is gone; a use hands the ability to the hero's special-attack updater.

#include <memory>
#include <optional>
#include <string>

#include "battle/setup/AbstractPlayerAbility.h"
#include "math/F64.h"

namespace Battle {

class AbilityManager;
class AttackMachineState;
class AwayUnitNavigationSystem;
class BattlefieldDisableHeroAbilityService;
class EventUnitCreated;
class IBattleServiceBus;
class Unit;

class PlayerAbilityUseHero : public AbstractPlayerAbility, public virtual IServiceLocationTear {
public:
    static constexpr std::string_view AbilityKey = "hero";

    ~PlayerAbilityUseHero() override;

    void Initialize(IServiceLocator& serviceLocator) override;
    void TearDown() override;

    std::string Key() const override { return std::string(AbilityKey); }
    // The key of the hero's active ability; none without a hero.
    std::optional<std::string> AbilityName() const override;
    std::optional<std::string> AdditionalInfo() const override { return std::nullopt; }
    FixMath::F64 NormalizedCooldown() const override;
    FixMath::F64 CooldownDuration() const override;
    bool IsCooldownTimerEnabled() const override;
    bool IsReadyToUse() const override;
    void Update() override;
    void Use() override;
    // Keeps the hero.
    void Reset() override { ResetToZeroCurrentReloadTime(); }

    // Null until a player hero is created.
    Unit* Hero() const { return hero_; }

    void OnUnitCreated(const EventUnitCreated& event);

protected:
    void CooldownCompleted() override {}
    void UseEffect() override;

private:
    // The hero's active ability state; null without a hero or without that state.
    AttackMachineState* ActiveAbilityState() const;

    // Not owned: the battle's locator holds the services, the battlefield owner the hero.
    AbilityManager* abilityManager_ = nullptr;
    BattlefieldDisableHeroAbilityService* disableHeroAbilityService_ = nullptr;
    AwayUnitNavigationSystem* awayNavigation_ = nullptr;
    Unit* hero_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PlayerAbilityUseHero, "Battle.PlayerAbilityUseHero")
