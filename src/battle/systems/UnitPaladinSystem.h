#pragma once
// The paladins' aura: every step a parallel query finds, for each unit, the nearest living
// paladin of its side; the next step's update gives covered units the resist and takes it off
// the uncovered ones. A unit keeps the shield of the paladin that first gave it while any
// paladin still covers it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/GetUnitsInRadiusJob.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilityAuraDefenceConfig;
}

namespace Battle {

class AbilityRestrictionService;
class EffectService;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventUnitStatusMindControl;
class IBattleService;
class IBattleServiceBus;
class Unit;
class UnitSystem;

class UnitPaladinSystem : public JobBaseSystem<GetUnitsInRadiusJob> {
public:
    // The key of the resist in a shielded unit's damage modifiers.
    static constexpr std::string_view AppliedEffectId = "AbilityAuraDefenceConfig";

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitPaladinSystem"; }

    static const ::Model::Configs::AbilityAuraDefenceConfig* GetAbilityConfig(const Unit& unit);

    void AddResist(Unit& targetUnit, Unit& auraSource);
    void RemoveResist(Unit& targetUnit);
    void RemoveUnit(Unit& unit);

    const Utils::OrderedCollections::OrderedDictionary<Unit*, Unit*>& ShieldedUnits() const { return shieldedUnits_; }

protected:
    void Update() override;
    std::unique_ptr<GetUnitsInRadiusJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;
    void ProcessJobResults() override;

private:
    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::vector<Unit*> paladins_;
    // Parallel to paladins_; the job reads it in place.
    std::vector<UnitRadius> characterRadiuses_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, const ::Model::Configs::AbilityAuraDefenceConfig*>
        paladinsConfigs_;
    // Shielded unit -> the paladin whose effects it holds.
    Utils::OrderedCollections::OrderedDictionary<Unit*, Unit*> shieldedUnits_;
    size_t shieldNodesMade_ = 0;
    SharedModifiers<DamageResistModifier, FixMath::F64> resists_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPaladinSystem, "Battle.UnitPaladinSystem")
