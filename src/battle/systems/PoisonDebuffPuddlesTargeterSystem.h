#pragma once
// Picks the enemies a poison debuff puddles volley is thrown at.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/systems/PuddlesTargeterSystem.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

class PoisonDebuffPuddlesTargeterSystem
    : public PuddlesTargeterSystem<PoisonDebuffPuddlesTargeterSystem, PoisonDebuffPuddlesMachineState> {
public:
    std::string_view GetSystemTypeName() const override { return "Battle.PoisonDebuffPuddlesTargeterSystem"; }

protected:
    // Room for one search of every caster over the whole field, taken before the fight; each
    // volley's target list too.
    void ResetValues() override {
        PuddlesTargeterSystem::ResetValues();
        int32_t casters = 0;
        const int32_t units = this->unitSystem_->characters.Count();
        ForEachUnitStateOfKind<PoisonDebuffPuddlesMachineState>(
            *this->unitSystem_, [&casters, units](PoisonDebuffPuddlesMachineState& state) {
                ++casters;
                state.Targets.reserve(static_cast<size_t>(std::max({units, state.NumPuddles(), 0})));
            });
        TakeRoom(casters, units);
    }

    // Also with no targets: the volley then falls back to the default target or ends.
    void OnTargetsChoosed(Unit& /*source*/, std::vector<Unit*>& targets,
                          PoisonDebuffPuddlesMachineState& state) override {
        state.CurrentPhase = PoisonDebuffPuddlesMachineState::Phase::TargetsSearchFinish;
        state.CurrentShootIndex = 0;
        state.Targets.insert(state.Targets.end(), targets.begin(), targets.end());
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesTargeterSystem, "Battle.PoisonDebuffPuddlesTargeterSystem")
