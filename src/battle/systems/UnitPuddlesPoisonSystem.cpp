/*
 * Adds puddles whose first hit waits one full interval, and leaves search and damage to the base
 * class. Initialize must run before AddAoePuddle, which reads the battle clock.
 */
#include "battle/systems/UnitPuddlesPoisonSystem.h"

#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleTimeManager.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void UnitPuddlesPoisonSystem::Initialize(IServiceLocator& locator) {
    UnitPuddlesPoisonSystemBase::Initialize(locator);
    battleTimeManager_ = locator.GetInstance<BattleTimeManager>();
}

void UnitPuddlesPoisonSystem::AddAoePuddle(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                           int32_t countLeft, F64 intervalTime, F64 damage,
                                           std::optional<std::string> attackType, PoisonPuddlesMachineState& state) {
    // Cast at time 4 with an interval of 0.5, the puddle is first due at 4.5.
    AddAoe(source, radius, position, targetGroup, countLeft, intervalTime, damage, std::move(attackType),
           battleTimeManager_->time + intervalTime, state, true);
}

}  // namespace Battle
