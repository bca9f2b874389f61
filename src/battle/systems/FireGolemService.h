#pragma once
// The fire golem: below a share of its health the unit turns into a faster golem (the client
// swaps its view); when it dies it bursts on the enemies around it. It never turns back while
// alive, and a dead golem keeps its modifiers until its disposal.

#include <memory>
#include <string_view>

#include "battle/combat/FireGolemMachineState.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/Services.h"
#include "battle/world/DamageSubscriptions.h"

namespace Battle {

class AbilityManager;
class EffectService;
class EventUnitDisposed;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class UnitAreaOfEffectSystem;

class FireGolemService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    // The key of the golem's attack-speed and move modifiers.
    static constexpr std::string_view EffectId = "FireGolemEffect";

    FireGolemService() = default;
    FireGolemService(const FireGolemService&) = delete;
    FireGolemService& operator=(const FireGolemService&) = delete;
    ~FireGolemService() override;

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void OnDamaged(Unit& unit);
    void ApplyFireGolemEffect(Unit& unit, FireGolemMachineState& state);
    void ResetFireGolemView(EventUnitDisposed& e);

    AbilityManager* abilityManager_ = nullptr;
    HealthService* healthService_ = nullptr;
    EffectService* effectService_ = nullptr;
    UnitAreaOfEffectSystem* areas_ = nullptr;
    IBattleService* battleService_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    DamageSubscriptions damages_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FireGolemService, "Battle.FireGolemService")
