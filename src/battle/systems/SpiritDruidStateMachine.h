#pragma once
// The spirit druid: at the end of its swing it takes an animal form with extra attack, attack
// speed, health and a speed of its own, and buffs the allies around it; when the form ends it
// changes back, unable to move or attack until the change-back animation has played.

#include <memory>
#include <string>
#include <string_view>

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/StateMachineService.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class HealthService;
class IBattleServiceBus;
class StatService;
class UnitSpiritDruidBuffAreaSystem;

class SpiritDruidStateMachine : public SingleHitUltaAttackStateMachine<SpiritDruidMachineState> {
public:
    // The key of the form's attack, attack-speed, health and move modifiers.
    static constexpr std::string_view ModifierId = "spiritDruid";

    void Initialize(IServiceLocator& locator) override;

    void ActivateForm(SpiritDruidMachineState& state);
    void DeactivateForm(SpiritDruidMachineState& state);
    void OnFormDeactivationFinish(SpiritDruidMachineState& state);

protected:
    void PerformAttack(SpiritDruidMachineState& state) override;

private:
    const std::string& CanNotMoveStat() const;
    void StartFormTimer(SpiritDruidMachineState& state, FixMath::F64 delay, void (SpiritDruidStateMachine::*then)(SpiritDruidMachineState&));

    HealthService* healthService_ = nullptr;
    EffectService* effectService_ = nullptr;
    StatService* statService_ = nullptr;
    UnitSpiritDruidBuffAreaSystem* buffAreas_ = nullptr;
    ::Model::Configs::IConfigManager* configManager_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    BattleTimerService* timers_ = nullptr;
};

// Done while the druid swings, else Skipped.
class SpiritDruidService final : public StateMachineService<SpiritDruidMachineState, SpiritDruidStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SpiritDruidStateMachine, "Battle.SpiritDruidStateMachine")
EMBER_TYPE_NAME(Battle::SpiritDruidService, "Battle.SpiritDruidService")
