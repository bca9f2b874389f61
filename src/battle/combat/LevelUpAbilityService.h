#pragma once
// The level-up: whenever its cooldown allows, the unit climbs one level within the battle. Its
// stats, its default attack and its other abilities become those of the next level, running
// cooldowns carried over; the level-up keeps its own state.

#include <memory>
#include <vector>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/LevelUpMachineState.h"
#include "battle/kernel/Services.h"

namespace Battle {

class AbilityManager;
class AttackMachineStateFactory;
class BattleTimerService;
class IBattleServiceBus;

class LevelUpAbilityService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;
    void LevelUp(Unit& unit, AttackMachineState& state);

private:
    // The new state takes the old one's remaining cooldown or hold, then the old one is reset.
    void UpdateState(AttackMachineState& previous, AttackMachineState& next);

    AbilityManager* abilityManager_ = nullptr;
    AttackMachineStateFactory* factory_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    // The replaced states stay alive for the battle: shots and areas in flight still point at them.
    std::vector<std::shared_ptr<AttackMachineState>> replaced_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LevelUpAbilityService, "Battle.LevelUpAbilityService")
