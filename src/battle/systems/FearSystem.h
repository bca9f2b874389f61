#pragma once
// The fear: the caster flies in and strikes, and after the step every enemy near it is
// frightened for a while. A frightened unit carries the Fear stat through the ability's
// effect; while the stat is positive it stops attacking and runs away from the caster.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/combat/ApproachService.h"
#include "battle/combat/FearMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/AreaEffect.h"
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityFearConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AreaIdSequence;
class BattleTimerService;
class EffectService;
class EventStatChanged;
class EventWarManagerWarEnded;
class IBattleService;
class LocationWrap;
class UnitSystem;

class FearSystem : public JobBaseSystem<GetUnitsInRadiusFromPositionJob> {
public:
    struct FearApplication {
        Unit* Source = nullptr;
        const ::Model::Configs::AbilityFearConfig* Config = nullptr;
    };

    static inline const FixMath::F64 FearMaxRunDistance = FixMath::F64(70);

    FearSystem() = default;
    FearSystem(const FearSystem&) = delete;
    FearSystem& operator=(const FearSystem&) = delete;
    ~FearSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.FearSystem"; }

    void AddFear(Unit& source, const ::Model::Configs::AbilityFearConfig& config);

    // The fear that last frightened the unit, if one still holds it.
    const FearApplication* AppliedFear(Unit& unit) const;

protected:
    void Update() override;
    void ProcessJobResults() override;
    std::unique_ptr<GetUnitsInRadiusFromPositionJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

private:
    void ApplyFear(Unit& unit, const FearApplication& fear);
    void LiftFear(Unit& unit, const FearApplication& fear);
    void OnStatChanged(const EventStatChanged& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    bool Exists(int32_t index) const;
    void Unsubscribe();

    std::vector<FearApplication> currentFears_;
    std::vector<FearApplication> addFears_;
    static constexpr int32_t FearedRoom = 64;
    Utils::OrderedCollections::OrderedDictionary<Unit*, FearApplication> appliedFear_;
    // Not owned: locator services.
    BattleTimerService* battleTimerService_ = nullptr;
    EffectService* effectService_ = nullptr;
    AbilityRestrictionService* abilityRestrictionService_ = nullptr;
    // Handed to the search; stays empty, so nobody is left out.
    std::vector<GetUnitsInRadiusFromPositionJob::AffectedCharacter> affectedCharactersBefore_;
    std::vector<AreaEffect> areaEffects_;
    // The fear each search area was built from, in the areas' order.
    std::vector<FearApplication> areaFears_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleService> battleService_;
    ::Model::Configs::IConfigManager* configManager_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<LocationWrap> locationWrap_;
    std::shared_ptr<AreaIdSequence> areaIdSequence_;
};

class FearStateMachine : public SingleHitAttackStateMachine<FearMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const FearMachineState& /*state*/) const override {
        return CharacterAnimationType::Ulta;
    }
    bool IsFixedCooldown() const override { return true; }

protected:
    bool CanAttackKilledTarget(FearMachineState& /*state*/) override { return true; }
    void PerformAttack(FearMachineState& state) override;

private:
    FearSystem* fearSystem_ = nullptr;
};

class FearService final : public ApproachService<FearMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    UnitActionResult Attack(FearMachineState& state) override;
    UnitActionResult Stop(FearMachineState& state) override;
    CharacterAnimationType ApproachAnimation() const override { return CharacterAnimationType::Fly; }
    std::string_view ServiceName() const override { return "FearService"; }

private:
    FearStateMachine* stateMachine_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::FearSystem, "Battle.FearSystem")
EMBER_TYPE_NAME(Battle::FearStateMachine, "Battle.FearStateMachine")
EMBER_TYPE_NAME(Battle::FearService, "Battle.FearService")
