#pragma once
// The Kraken's tentacle ability on one boss: where it may strike, where it strikes next, and
// the units it holds and has eaten.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class TentacleMachineState : public AttackMachineState {
public:
    // Range and minimum distance 999: the tentacle reaches the whole field.
    TentacleMachineState(Unit& unit, const ::Model::Configs::AbilityTentacleConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64(999), FixMath::F64(999), true),
          Config(&config) {
        // Room for a strike's catch and for what several strikes eat.
        GrabbedUnits.reserve(static_cast<size_t>(std::max(config.MaxEnemies(), 0)));
        EatenUnits.reserve(EatenRoom);
    }
    static constexpr size_t EatenRoom = 32;

    std::string_view MachineStateTypeName() const override { return "Battle.TentacleMachineState"; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta2; }
    bool IsCanAttackBehindBack() const override { return true; }

    // The same ability at another level keeps the grid, the strike point and every held unit.
    void OnMachineStateUpdated(AttackMachineState& previous) override {
        auto* old = dynamic_cast<TentacleMachineState*>(&previous);
        if (old == nullptr) {
            return;
        }
        Points = old->Points;
        TargetAoePosition = old->TargetAoePosition;
        GrabbedUnits.insert(GrabbedUnits.end(), old->GrabbedUnits.begin(), old->GrabbedUnits.end());
        EatenUnits.insert(EatenUnits.end(), old->EatenUnits.begin(), old->EatenUnits.end());
    }

    const ::Model::Configs::AbilityTentacleConfig* Config;
    // Candidate strike points, computed at the first search; empty until then.
    std::vector<FixMath::F64Vec3> Points;
    // The zero vector until a search chooses a point.
    FixMath::F64Vec3 TargetAoePosition = FixMath::F64Vec3::Zero();
    // In the order they were caught.
    std::vector<Unit*> GrabbedUnits;
    std::vector<Unit*> EatenUnits;
    // Battle time of the last catch.
    FixMath::F64 GrabStartTime = FixMath::F64::Zero;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TentacleMachineState, "Battle.TentacleMachineState")
