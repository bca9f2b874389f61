#pragma once
// The repeated area damage on one unit: its row, the hit the chain is at, the pending hit
// timer and where the target stood when the swing began (where range hits fly).

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/IBossAttackMachineState.h"
#include "battle/combat/ICooldownAttackMachineState.h"
#include "config/battle/AbilityMultiAoeDamageConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class AbilityMultiAoeDamageHitConfig;
}

namespace Battle {

class BattleTimerService;

class MultiAoeDamageMachineState : public AttackMachineState,
                                   public IBossAttackMachineState,
                                   public ICooldownAttackMachineState {
public:
    // A boss reaches (and keeps off) the whole field.
    static inline const FixMath::F64 RangeAttackDistance = FixMath::F64(999);

    // A row without hit rows has no reach: a design error naming the ability.
    MultiAoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityMultiAoeDamageConfig& config,
                               IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.MultiAoeDamageMachineState"; }
    const ::Model::Configs::AbilityMultiAoeDamageConfig& Config() const { return *config_; }

    const ::Model::Configs::IAbility& AbilityInfo() const override { return Ability(); }
    FixMath::F64 CooldownDuration() const override { return AttackMachineState::CooldownDuration(); }
    TimerMap& TimerEntries() override { return AttackMachineState::TimerEntries(); }

    bool IsCanAttackBehindBack() const override { return true; }
    // Also stops the chain at once: its pending hit timer goes.
    void Reset() override;

    // The hit row at CurrentHitCount.
    const ::Model::Configs::AbilityMultiAoeDamageHitConfig& CurrentHitCinfig() const;

    FixMath::F64Vec3 StartTargetPosition() const { return startTargetPosition_; }
    void SetStartTargetPosition(FixMath::F64Vec3 value) { startTargetPosition_ = value; }

    // Index of the next hit.
    int32_t CurrentHitCount = 0;
    // The number of hit rows, fixed at construction.
    int32_t MaxHitCount = 0;
    // The pending hit timer; empty for none.
    std::string TimerId;

private:
    const ::Model::Configs::AbilityMultiAoeDamageConfig* config_;
    BattleTimerService* timerService_;
    FixMath::F64Vec3 startTargetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MultiAoeDamageMachineState, "Battle.MultiAoeDamageMachineState")
