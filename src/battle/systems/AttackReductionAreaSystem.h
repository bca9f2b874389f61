#pragma once
// The area of the attack reduction ultimate: delivered once, a step after the cast. Every enemy
// inside takes the ability's damage; each one without the ability's target restriction also
// carries its target effect and a weaker attack for a while.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/systems/PerUnitTable.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"

namespace Model::Configs {
class AbilityAoeAttackReductionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class AoeAttackReductionMachineState;
class BattleTimerService;
class EffectService;
class HealthService;

class AttackReductionAreaSystem : public UnitAreaSystem<AttackReductionAreaSystem> {
public:
    // The key of the weakening in a unit's attack modifiers.
    static constexpr std::string_view DamageModifierId = "attackReduction";

    struct ReductionParameters {
        const ::Model::Configs::AbilityAoeAttackReductionConfig* Config = nullptr;
        Unit* Source = nullptr;
        AoeAttackReductionMachineState* State = nullptr;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.AttackReductionAreaSystem"; }

    virtual void AddAoe(Unit& source, const ::Model::Configs::AbilityAoeAttackReductionConfig& config,
                        FixMath::F64Vec3 position, CharacterGroup targetGroup, AoeAttackReductionMachineState& state);

    void ApplyEffect(Unit& unit, const ReductionParameters& parameters);
    // Takes off the effect of one application; the modifier only when no later application
    // has set it again.
    void RemoveEffect(Unit& unit, const ReductionParameters& parameters, int32_t application);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    void TakeRoom();

    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, ReductionParameters> configs_;
    Utils::OrderedCollections::OrderedHashSet<Unit*> affectedUnits_;
    // The latest application per unit; kept across battles, as older timers may still run.
    PerUnitTable<int32_t> applications_;
    SharedModifiers<MultiplyAttackModifier, FixMath::F64> multipliers_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AttackReductionAreaSystem, "Battle.AttackReductionAreaSystem")
