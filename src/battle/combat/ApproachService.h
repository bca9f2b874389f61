#pragma once
// Runs an approach ability: while the target is far the unit rushes straight at it in charge
// mode at the ability's own speed, writing its position past the crowd steering; once near
// it hands over to the ability's attack. The charge, fear and shield-dash abilities derive
// from it.

#include <memory>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/ApproachMachineState.h"
#include "battle/combat/ISpecialAbilityService.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "config/IConfigManager.h"
#include "config/battle/EffectConfig.h"
#include "config/battle/EffectStatsConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"
#include "math/OrderedHashSet.h"

namespace Battle {

template <class T>
class ApproachService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    using EventEffectApplied = ::BusEvents::Abilities::Effects::EventEffectApplied;

    ApproachService() = default;
    ApproachService(const ApproachService&) = delete;
    ApproachService& operator=(const ApproachService&) = delete;
    ~ApproachService() override { Unsubscribe(); }

    UnitActionResult Perform(Unit& unit, AttackMachineState& machineState) override {
        auto* cast = dynamic_cast<T*>(&machineState);
        if (cast == nullptr) {
            throw Ember::InvalidCastException(Ember::Format("{0}: the state of unit [{1}] is {2}, not an approach state",
                                                            ServiceName(), unit.ToLogString(),
                                                            machineState.MachineStateTypeName()));
        }
        T& state = *cast;
        const bool far = state.SqDistance() > state.SqAttackRange;
        Unit* target = state.Target();
        const bool allowed =
            target != nullptr && !abilityRestrictionService_->HasRestriction(target, state.TargetApproachRestrictionConfig);
        if (!state.IsApproaching) {
            if (!far || !allowed) {
                return UnitActionResult::Skipped;
            }
            Setup(state);
        }
        if (!far) {
            RestoreSpeed(unit);
            return Attack(state);
        }
        if (!allowed) {
            unit.DefaultAttackState->SetTarget(nullptr);
            unit.DefaultAttackState->SetNextTarget(nullptr);
            RestoreSpeed(unit);
            return Stop(state);
        }
        if (moveService_->CanMove(unit)) {
            Approach(state);
            return UnitActionResult::Done;
        }
        RestoreSpeed(unit);
        return Stop(state);
    }

    void Initialize(IServiceLocator& serviceLocator) override {
        moveService_ = serviceLocator.GetInstance<IMoveService>().get();
        animationService_ = serviceLocator.GetInstance<IAnimationService>().get();
        abilityRestrictionService_ = serviceLocator.GetInstance<AbilityRestrictionService>().get();
        timeManager_ = serviceLocator.GetInstance<BattleTimeManager>().get();
        bus_ = serviceLocator.GetInstance<IBattleServiceBus>();
        configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>().get();
        bus_->template Subscribe<EventEffectApplied>(this, &ApproachService::RestoreSpeedOnControlEffect);
        bus_->template Subscribe<EventBattleSetup>(this, &ApproachService::OnBattleSetup);
    }

    // Back to the stats' speed and out of charge mode, when the unit was rushing.
    void RestoreSpeed(Unit& unit) {
        if (!approachedUnits_.Remove(&unit)) {
            return;
        }
        moveService_->SetChargeMode(unit, false);
        RestoreStatSpeed(unit);
    }
    void RestoreSpeed(T& state) { RestoreSpeed(state.Owner()); }

    // Whether the unit is rushing with its speed overridden.
    bool IsApproachingUnit(Unit& unit) const { return approachedUnits_.Contains(&unit); }

protected:
    virtual UnitActionResult Attack(T& state) = 0;
    virtual UnitActionResult Stop(T& state) = 0;
    virtual CharacterAnimationType ApproachAnimation() const = 0;

    virtual void Setup(T& state) {
        state.IsApproaching = true;
        state.Owner().DefaultAttackState->SetTarget(state.Target());
    }

    // One step of the rush.
    void Approach(T& state) {
        Unit& unit = state.Owner();
        const FixMath::F64 speed = state.ApproachSpeed();
        moveService_->SetChargeMode(unit, true);
        approachedUnits_.Add(&unit);
        unit.SetSpeed(speed);
        // Written past the navigation: the agent learns it at the next flush.
        unit.Position = FixMath::F64Vec3::MoveTowards(
            unit.Position, state.ApproachPosition().value_or(FixMath::F64Vec3::zero), speed * timeManager_->deltaTime);
        if (state.SqDistance() > FixMath::F64::Zero) {
            unit.Rotation = FixMath::F64Quat::LookRotation(state.Delta());
        }
        const CharacterAnimationType animation = ApproachAnimation();
        animationService_->SetAnimation(unit, animation, animationService_->GetAnimationDuration(unit, animation));
    }

    virtual std::string_view ServiceName() const { return "ApproachService"; }

    // Not owned: the special-attack updater holds this service and the battlefield service
    // holds that updater, which the move service reaches through the targeting.
    IMoveService* moveService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    AbilityRestrictionService* abilityRestrictionService_ = nullptr;
    BattleTimeManager* timeManager_ = nullptr;
    // Kept until unsubscribed.
    std::shared_ptr<IBattleServiceBus> bus_;
    ::Model::Configs::IConfigManager* configManager_ = nullptr;

private:
    void RestoreSpeedOnControlEffect(const EventEffectApplied& event) {
        if (event.Unit == nullptr || event.Effect == nullptr) {
            return;
        }
        const ::Model::Configs::StatAliasConfig* alias = configManager_->StatAlias();
        if (alias == nullptr) {
            return;
        }
        for (const auto* row : event.Effect->Stats()) {
            if (row->StatId() && alias->IsControlStat(*row->StatId())) {
                RestoreSpeed(*event.Unit);
                return;
            }
        }
    }

    void OnBattleSetup(const EventBattleSetup& /*event*/) { approachedUnits_.Clear(); }

    void Unsubscribe() {
        if (!bus_) {
            return;
        }
        bus_->template Unsubscribe<EventEffectApplied>(this, &ApproachService::RestoreSpeedOnControlEffect);
        bus_->template Unsubscribe<EventBattleSetup>(this, &ApproachService::OnBattleSetup);
        bus_.reset();
    }

    // Units in charge mode; only membership is asked.
    Utils::OrderedCollections::OrderedHashSet<Unit*> approachedUnits_;
};

}  // namespace Battle
