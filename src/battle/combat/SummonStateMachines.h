/*
 * Declares two layers for summoning. A state machine overrides PerformAttack for its own machine
 * state type, and for four of the five machines an empty service class ties state and machine
 * together through StateMachineService. The machines reach their collaborators through raw
 * pointers that begin null, and Initialize is the method handed the locator, so it has to run
 * before the first attack. Stones have a system of their own, which records the flights and
 * handles the end of the war, while SummonAfterDeathService implements its ability directly, with
 * no machine.
 */
#pragma once
// The summoning abilities' state machines and services: each hit makes a squad through the
// one spawning path of SummonProjectileService; the stone's flights are kept by their system
// until the war ends.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/SummonProjectileService.h"
#include "battle/kernel/BaseSystem.h"
#include "math/F64.h"

namespace Model::Configs {
// Used below only through pointers, so a declaration is enough and the config headers stay out of
// everything that includes this one.
class EffectConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AbilityPivotSharedDataRegistry;
class Ballistic;
class BattleRandom;
class BattleTimerService;
class DarknessRangeAttackService;
class DefaultShootProjectileHelper;
class EventWarManagerWarEnded;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class PiercingSummonProjectileSystem;
class StatService;
class SummonOwnersService;

class SummonStateMachine : public SingleHitUltaAttackStateMachine<SummonMachineState> {
public:
    // Differs from the root "summon" of SummonMultipleStateMachine, so the two constants are not
    // interchangeable.
    static constexpr std::string_view PivotRootKey = "summonOne";

    SummonStateMachine();
    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(SummonMachineState& state) override;

private:
    // The list and the id arrive by reference and are not kept alive by the call: a deferred
    // caller has to own copies of both, and the summoner must still exist when it runs.
    void Spawn(SummonMachineState& state, Unit& summoner, const std::vector<Unit*>& units, const std::string& timerId);

    // Not owned: the locator keeps them for the battle.
    SummonProjectileService* summons_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    SummonOwnersService* owners_ = nullptr;
    AbilityPivotSharedDataRegistry* pivots_ = nullptr;
};

class SummonMultipleStateMachine : public SingleHitUltaAttackStateMachine<SummonMultipleMachineState> {
public:
    static constexpr std::string_view PivotRootKey = "summon";
    // Also the divisor in SquadsInArea, so it must stay above zero.
    static constexpr int32_t AreasCount = 3;

    void Initialize(IServiceLocator& locator) override;
    // Taken from the ability's row, so two states can play different animations; the projectile
    // machines below answer Ulta for every state.
    CharacterAnimationType GetAttackAnimation(const SummonMultipleMachineState& state) const override {
        return state.Config().GetAnimationType();
    }
    // Squads per area: the first takes the remainder.
    static int32_t SquadsInArea(int32_t numSummons, int32_t area) {
        // The shares add up to numSummons: 8 gives 8 / 3 + 8 % 3 = 4 in area 0 and 2 in each of
        // the others, while 2 puts both squads in area 0 and none elsewhere. The area is not
        // range-checked, so a caller has to stay within 0 to AreasCount - 1 or it hands out extra
        // shares.
        return area == 0 ? numSummons / AreasCount + numSummons % AreasCount : numSummons / AreasCount;
    }

protected:
    void PerformAttack(SummonMultipleMachineState& state) override;

private:
    void BringIn(Unit& summoner, Unit& unit, Battlefield& battlefield);
    void SummonsReady(SummonMultipleMachineState& state);
    // Returns a reference, so the chosen string has to outlive the call; one built inside the
    // method would dangle.
    const std::string& StatId(const Unit& unit, bool invulnerable) const;

    // None of these pointers carries ownership, so the machine must not delete them.
    SummonProjectileService* summons_ = nullptr;
    BattleTimerService* timerService_ = nullptr;
    AbilityPivotSharedDataRegistry* pivots_ = nullptr;
    BattleRandom* random_ = nullptr;
    IAnimationService* animations_ = nullptr;
    StatService* stats_ = nullptr;
};

class SummonProjectileStateMachine : public SingleHitAttackStateMachine<SummonProjectileMachineState> {
public:
    static constexpr std::string_view RangePivotKey = "summonRange";

    void Initialize(IServiceLocator& locator) override;
    // The base is SingleHitAttackStateMachine, not the Ulta variant the squad machines use, so the
    // animation is named here.
    CharacterAnimationType GetAttackAnimation(const SummonProjectileMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    // Constant for the whole machine: neither the state nor its config can switch it off.
    bool IsFixedCooldown() const override { return true; }

protected:
    void PerformAttack(SummonProjectileMachineState& state) override;

private:
    DefaultShootProjectileHelper* helper_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
};

class PiercingSummonProjectileStateMachine
    : public SingleHitAttackStateMachine<PiercingSummonProjectileMachineState> {
public:
    // A separate key from the "summonRange" of SummonProjectileStateMachine, though both belong to
    // projectile summons.
    static constexpr std::string_view PivotKey = "range";

    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const PiercingSummonProjectileMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    bool IsFixedCooldown() const override { return true; }

protected:
    void PerformAttack(PiercingSummonProjectileMachineState& state) override;

private:
    // The machine's only field: it keeps no list of thrown stones, since that record lives in the
    // system.
    PiercingSummonProjectileSystem* system_ = nullptr;
};

class DarknessSummonStateMachine : public SingleHitUltaAttackStateMachine<DarknessSummonMachineState> {
public:
    // Works out to 1.5, made by dividing two F64 values so that no floating-point literal is
    // needed.
    static inline const FixMath::F64 SpawnForwardOffset = FixMath::F64(3) / FixMath::F64(2);

    DarknessSummonStateMachine();
    void Initialize(IServiceLocator& locator) override;
    // Static, and given both ends of a state change, so it can work only from its arguments and
    // cannot reach summons_.
    static void SetTargetPosition(DarknessSummonMachineState& state, AttackState from, AttackState to);

protected:
    void PerformAttack(DarknessSummonMachineState& state) override;

private:
    SummonProjectileService* summons_ = nullptr;
};

// Throws the rolling stones and lands those still rolling when the war ends.
class PiercingSummonProjectileSystem : public BaseSystem {
public:
    // Has to be spelled out, because declaring the copy constructor below, even as deleted,
    // suppresses the implicit default one.
    PiercingSummonProjectileSystem() = default;
    // A copy would share the same ballistics and stones with the original, leaving two systems in
    // charge of one set of flights.
    PiercingSummonProjectileSystem(const PiercingSummonProjectileSystem&) = delete;
    PiercingSummonProjectileSystem& operator=(const PiercingSummonProjectileSystem&) = delete;
    ~PiercingSummonProjectileSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    // Only the length of the list counts: three entries give 3 whatever their paths or damage, so
    // the value tells two runs apart only when their numbers of ballistics differ.
    int32_t GetSystemHashCode() override { return static_cast<int32_t>(ballisticList_.size()); }
    std::string_view GetSystemTypeName() const override { return "Battle.PiercingSummonProjectileSystem"; }

    // Damage, radius, distance and speed share one type, as do the two effects, so swapped
    // arguments still compile; check their order at each call. An absent attackType is distinct
    // from an empty string.
    virtual std::shared_ptr<StoneProjectile> ShootProjectile(
        const std::string& projectileParametersKey, const ::Model::Configs::TroopsConfig* summonedTroop, Unit& source,
        Unit* target, FixMath::F64 damage, FixMath::F64 aoeRadius, std::optional<std::string> attackType,
        FixMath::F64 distance, FixMath::F64 speed, const ::Model::Configs::EffectConfig* sourceEffect,
        const ::Model::Configs::EffectConfig* targetEffect, AttackMachineState& machineState);

    // Every stone thrown this war, in throw order.
    const std::vector<std::shared_ptr<Ballistic>>& Ballistics() const { return ballisticList_; }

private:
    void OnWarEnded(EventWarManagerWarEnded& e);

    // Strong references, unlike stones_: an entry keeps its ballistic alive after landing.
    // Removing finished entries would also change GetSystemHashCode and what Ballistics() shows.
    std::vector<std::shared_ptr<Ballistic>> ballisticList_;
    // A stone keeps itself while it flies; those still out when the battle is torn down are
    // let go then, or they would keep the battle's services alive.
    std::vector<std::weak_ptr<StoneProjectile>> stones_;
    // Shared ownership, where the state machines hold raw pointers: the bus and the helper stay
    // alive at least as long as this system holds them.
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<DefaultShootProjectileHelper> helper_;
};

// The template arguments carry all the behaviour. It is still a class and not an alias, so it can
// have its own type name at the end of the file.
class SummonService final : public StateMachineService<SummonMachineState, SummonStateMachine> {};
class SummonMultipleService final : public StateMachineService<SummonMultipleMachineState, SummonMultipleStateMachine> {};
class PiercingSummonProjectileService final
    : public StateMachineService<PiercingSummonProjectileMachineState, PiercingSummonProjectileStateMachine> {};
class DarknessSummonService final : public StateMachineService<DarknessSummonMachineState, DarknessSummonStateMachine> {};

// The wait of a unit raised by a darkness summon: rooted and invulnerable, then it dies by its
// own hand and raises a darkness-marked squad. Never holds the unit's default attack back.
class SummonAfterDeathService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    // Accepts the base state type while DestroyUnit needs a SummonAfterDeathMachineState, so the
    // service fits only units whose state is of that kind.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;
    void DestroyUnit(SummonAfterDeathMachineState& state);

private:
    BattleTimerService* timerService_ = nullptr;
    HealthService* healthService_ = nullptr;
    StatService* statService_ = nullptr;
    DarknessRangeAttackService* darkness_ = nullptr;
    IBattleService* battleService_ = nullptr;
};

}  // namespace Battle

// These stand outside the namespace, hence the qualified names. The text for
// PiercingSummonProjectileSystem also appears in its GetSystemTypeName, so a rename has to change
// both.
EMBER_TYPE_NAME(Battle::SummonStateMachine, "Battle.SummonStateMachine")
EMBER_TYPE_NAME(Battle::SummonMultipleStateMachine, "Battle.SummonMultipleStateMachine")
EMBER_TYPE_NAME(Battle::SummonProjectileStateMachine, "Battle.SummonProjectileStateMachine")
EMBER_TYPE_NAME(Battle::PiercingSummonProjectileStateMachine, "Battle.PiercingSummonProjectileStateMachine")
EMBER_TYPE_NAME(Battle::DarknessSummonStateMachine, "Battle.DarknessSummonStateMachine")
EMBER_TYPE_NAME(Battle::PiercingSummonProjectileSystem, "Battle.PiercingSummonProjectileSystem")
EMBER_TYPE_NAME(Battle::SummonService, "Battle.SummonService")
EMBER_TYPE_NAME(Battle::SummonMultipleService, "Battle.SummonMultipleService")
EMBER_TYPE_NAME(Battle::PiercingSummonProjectileService, "Battle.PiercingSummonProjectileService")
EMBER_TYPE_NAME(Battle::DarknessSummonService, "Battle.DarknessSummonService")
EMBER_TYPE_NAME(Battle::SummonAfterDeathService, "Battle.SummonAfterDeathService")
