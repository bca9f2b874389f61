#pragma once
// Periodic damage (poison, bleed, roots, ...): a fixed number of ticks at a fixed interval
// with source and target effects. The same config object on the same target restarts the
// running one instead of stacking.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/FixedText.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"

namespace Model::Configs {
class EffectConfig;
class IAbility;
}  // namespace Model::Configs

namespace Battle {

class AttackMachineState;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class Unit;
struct Damage;

// A dot's timer id: the longest ("dot_" + a unit id + "_" + a 64-bit counter) fits, so a dot
// allocates nothing for its ids however far the counter runs.
using DotTimerId = Ember::FixedText<48>;

class DotContext {
public:
    DotContext(const ::Model::Configs::IAbility* dotConfig, Unit* target, Unit* source, int32_t damage,
               FixMath::F64 interval, int32_t damageCount, std::optional<std::string> damageType,
               const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
               std::function<void()> onComplete, bool isDefaultAttack, AttackMachineState* state,
               FixMath::F64 unmodifiedDamage)
        : DotConfig(dotConfig),
          Target(target),
          Source(source),
          Damage(damage),
          Interval(interval),
          DamageCount(damageCount),
          DamageType(std::move(damageType)),
          SourceEffect(sourceEffect),
          TargetEffect(targetEffect),
          OnComplete(std::move(onComplete)),
          IsDefaultAttack(isDefaultAttack),
          State(state),
          UnmodifiedDamage(unmodifiedDamage) {}

    // Compared by object, never by key.
    const ::Model::Configs::IAbility* DotConfig;
    Unit* Target;
    Unit* Source;
    int32_t Damage;
    FixMath::F64 Interval;
    int32_t DamageCount;
    std::optional<std::string> DamageType;
    const ::Model::Configs::EffectConfig* SourceEffect;
    const ::Model::Configs::EffectConfig* TargetEffect;
    std::function<void()> OnComplete;
    bool IsDefaultAttack;
    // Set by the service.
    DotTimerId EffectDamageTimerId;
    DotTimerId FinishTimerId;
    AttackMachineState* State;
    FixMath::F64 UnmodifiedDamage;
};

class DamageOverTimeService : public virtual IServiceLocation {
public:
    ~DamageOverTimeService() override;
    void Initialize(IServiceLocator& locator) override;

    // A context from this service's pool: a hit that starts a dot allocates nothing once
    // the pool is warm. The contexts live on the battle thread.
    template <class... Args>
    std::shared_ptr<DotContext> NewContext(Args&&... args) {
        return std::allocate_shared<DotContext>(contextPool_, std::forward<Args>(args)...);
    }

    virtual void AddDot(std::shared_ptr<DotContext> context);
    void Prolong(const std::shared_ptr<DotContext>& context, const std::shared_ptr<DotContext>& previous);
    void StartTimers(const std::shared_ptr<DotContext>& context);
    void StopTimers(const DotContext& context);
    void Finish(const std::shared_ptr<DotContext>& context);
    void OnFinished(const std::shared_ptr<DotContext>& context) { Finish(context); }
    void DealDamage(const Battle::Damage& damage);

    static constexpr std::size_t InitialDotRoom = 256;

    // The running contexts in start order.
    const std::vector<std::shared_ptr<DotContext>>& CurrentDots() const { return currentDots_; }

private:
    void OnWarEnded(EventWarManagerWarEnded& e);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<HealthService> healthService_;
    std::vector<std::shared_ptr<DotContext>> currentDots_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    PoolAllocator<DotContext> contextPool_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DamageOverTimeService, "Battle.DamageOverTimeService")
