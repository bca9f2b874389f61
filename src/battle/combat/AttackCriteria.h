#pragma once
// When an ability may fire: one small rule per ability kind over its attack state, the unit,
// the battle timers and the battlefield. Each state gets its criterion once, at construction.

#include <cstdint>
#include <memory>

#include "battle/combat/AttackState.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Battle {

class AttackMachineState;
class BattleTimerService;
class BattlefieldOwner;

class IAttackCriteria {
public:
    virtual ~IAttackCriteria() = default;
    virtual bool Check(IServiceLocator& locator, const AttackMachineState& state) const = 0;
};

// The one shared object of a stateless criterion class, made on first use (thread-safe: many
// battles run at once on several threads) and holding no data.
template <class T>
class StaticStatelessCriteria : public IAttackCriteria {
public:
    static const std::shared_ptr<const T>& Instance() {
        static const std::shared_ptr<const T> instance = std::make_shared<const T>();
        return instance;
    }
};

namespace AttackCriteriaRules {
// A delayed switch to the phase is pending and its timer still has time left.
bool IsAttackStateCooldown(const BattleTimerService& timerService, AttackState phase,
                           const AttackMachineState& state);
// Attacking passes (so the swing runs to its end); a pending CoolDown or Hold with time left fails.
bool CooldownRule(IServiceLocator& locator, const AttackMachineState& state);
// With c the default attack's hit count: c > 0 and c >= CurrentTriggerCount + n, or the state
// is in the swing that started on hit c.
bool TriggerNumberRule(const AttackMachineState& state, int32_t triggerNumber);
}  // namespace AttackCriteriaRules

class TrueAttackCriteria final : public StaticStatelessCriteria<TrueAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class AoeSuicideAttackCriteria final : public StaticStatelessCriteria<AoeSuicideAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class FireGolemAttackCriteria final : public StaticStatelessCriteria<FireGolemAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class ResurrectionCriteria final : public StaticStatelessCriteria<ResurrectionCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class SummonCriteria final : public StaticStatelessCriteria<SummonCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
// Holds a slot and never fires.
class FakeAbilityCriteria final : public StaticStatelessCriteria<FakeAbilityCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class DefaultAttackCriteria final : public StaticStatelessCriteria<DefaultAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};

// The cooldown rule. Not final: the metamorph and spirit criteria build on it, one object each.
class CooldownAttackCriteria : public StaticStatelessCriteria<CooldownAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};

class LevelUpCriteria final : public StaticStatelessCriteria<LevelUpCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class MetamorphCriteria final : public CooldownAttackCriteria {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class CooldownSpiritCriteria final : public CooldownAttackCriteria {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class AggressionCriteria final : public StaticStatelessCriteria<AggressionCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
// A passive ability runs once.
class PassiveAbilityAttackCriteria final : public StaticStatelessCriteria<PassiveAbilityAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class RebirthCriteria final : public StaticStatelessCriteria<RebirthCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class MultiShotDebuffAttackCriteria final : public StaticStatelessCriteria<MultiShotDebuffAttackCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
// Never in boss battles, and not again once teleported.
class TeleportCriteria final : public StaticStatelessCriteria<TeleportCriteria> {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};
class TeleportProjectileCriteria final : public IAttackCriteria {
public:
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};

// Fires on every AttackCount-th default-attack hit after its previous use.
class TriggerNumberAttackCriteria : public IAttackCriteria {
public:
    explicit TriggerNumberAttackCriteria(int32_t attackCount) : AttackCount(attackCount) {}
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;

    const int32_t AttackCount;
};

class PowerJumpAttackCriteria final : public TriggerNumberAttackCriteria {
public:
    using TriggerNumberAttackCriteria::TriggerNumberAttackCriteria;
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;
};

class MindControlCriteria final : public TriggerNumberAttackCriteria {
public:
    MindControlCriteria(int32_t attackCount, IServiceLocator& locator);
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;

private:
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

// A charge or fear: starts only from farther than the minimum distance.
class ApproachCriteria final : public IAttackCriteria {
public:
    // The distance is squared once, here.
    explicit ApproachCriteria(FixMath::F64 minChargeRange) : SqMinChargeRange(minChargeRange * minChargeRange) {}
    bool Check(IServiceLocator& locator, const AttackMachineState& state) const override;

    const FixMath::F64 SqMinChargeRange;
};

}  // namespace Battle
