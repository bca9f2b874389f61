#pragma once
// The claws' catching areas: each flies with its claws projectile and catches the enemy troops
// it passes, up to the ability's limit; a caught unit is stunned, its attacks and navigation
// off, and dragged along with the claws at its offset from them.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/systems/UnitPiercingSystemBase.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityRestrictionService;
class AttackStateService;
class ClawsProjectile;
class PullClawsMachineState;
class StunService;

struct PullClawsArrowInfo {
    std::weak_ptr<ClawsProjectile> Projectile;
    int32_t AbsorbedCount = 0;
    int32_t MaxEnemies = 0;
    const ::Model::Configs::AbilityRestrictionConfig* RestrictionConfig = nullptr;
    PullClawsMachineState* State = nullptr;
};

class PullClawsSystem : public UnitPiercingSystemBase<PullClawsArrowInfo> {
public:
    using ArrowInfo = PullClawsArrowInfo;

    static constexpr int32_t StunSeconds = 10;

    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.PullClawsSystem"; }

    // Called by the claws projectile when its flight is set up; returns the area's id.
    // Virtual for recording doubles.
    virtual int32_t AddArrow(Unit& source, ClawsProjectile& projectile, PullClawsMachineState& state);
    // The claws have arrived: their area ends at the next update. Units let go while their
    // state waits for no blow of that throw get their navigation back, as the blow would.
    virtual void RemoveArrow(int32_t id);
    // The blow: every unit the state caught is freed, its stun over and its navigation on.
    void RemoveAbsorbUnits(PullClawsMachineState& state);

protected:
    void Update() override;
    void OnUnitAffected(AreaEffectPiercing areaEffect, Unit& target, const ArrowInfo& info) override;

private:
    // Not owned: locator services.
    StunService* stunService_ = nullptr;
    AttackStateService* attackStateService_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullClawsSystem, "Battle.PullClawsSystem")
